// The client as it starts for a user, opening every page once for VorLa M
// (a board with two templates) in Chinese, then again in English: start
// page, introduction, parameters with both tabs shown, firmware notes,
// screen UI, every module page and problem cases. Prints each web page it
// loaded ("page=<file>", for the floor to show the same ones), then its
// memory.
#include <QApplication>
#include <QQuickWindow>
#include <QWebEngineView>

#include <cstdio>

#include "benchprobe.h"
#include "boardcatalogue.h"
#include "clientmain.h"
#include "parameterpagedriver.h"

namespace {

const int board = 2;

bool openEveryPage(ParameterPageDriver &page, bool english)
{
    QWebEngineView *web = page.probe.webView();
    const auto loaded = [web](const std::function<void()> &action) {
        return actAndWait(web, &QWebEngineView::loadFinished, action);
    };
    const auto drawn = [&page](int view, const std::function<void()> &action) {
        return actAndWait(page.view(view)->quickWindow(), &QQuickWindow::afterRendering, action);
    };

    if (english && !loaded([&] { page.chooseLanguage(true); }))
        return false;
    if (!loaded([&] { page.chooseBoard(board); }) || !drawn(1, [&] { page.openPage(); })
        || !drawn(2, [&] { page.showTab(2); }) || !drawn(1, [&] { page.showTab(1); }))
        return false;
    page.openFirmwareList();
    page.clickPosition(1);
    page.openScreenUiList();
    page.clickPosition(1);
    page.openModuleList();
    const QStringList modules = BoardCatalogue::board(board)->moduleFolders;
    for (int k = 1; k <= modules.size(); ++k) {
        if (!modules.at(k - 1).isEmpty() && !loaded([&] { page.clickPosition(k); }))
            return false;
    }
    QTest::mouseClick(page.button("pushButton_13"), Qt::LeftButton);
    return true;
}

void driveWindow()
{
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<MainWindow *>(widget)) {
                ParameterPageDriver page(*window);
                QWebEngineView *web = page.probe.webView();
                QObject::connect(web, &QWebEngineView::loadFinished, [web] {
                    std::printf("page=%s\n", qPrintable(web->url().toLocalFile()));
                });
                if (actAndWait(web, &QWebEngineView::loadFinished, [] {})
                    && openEveryPage(page, false) && openEveryPage(page, true))
                    settleThenReportMemory();
                else
                    QCoreApplication::exit(1);
            }
        }
    });
}
Q_COREAPP_STARTUP_FUNCTION(driveWindow)

} // namespace

int main(int argc, char *argv[])
{
    return runClient(argc, argv);
}
