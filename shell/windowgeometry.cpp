#include "windowgeometry.h"
#include "ui_mainwindow.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "parameterspage.h"
#include "window.h"

namespace {
// The window manager's frame round the window. Until the manager has told
// it, a title bar and a bottom border of the toolkit's own sizes stand in
// for it; side borders are left out, so that a window as wide as the screen
// keeps its width until the frame is known.
QMargins frameMargins(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!known.isNull())
        return known;
    const QStyle *style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return {0, title + border, 0, border};
}

bool frameKnown(const QWidget &window)
{
    return window.frameGeometry() != window.geometry();
}
} // namespace

WindowGeometry::WindowGeometry(Ui::MainWindow *ui, Window *selectorPanel, QWebEngineView *webView,
                               ParametersPage *parametersPage)
    : ui(ui)
    , selectorPanel(selectorPanel)
    , webView(webView)
    , parametersPage(parametersPage)
{
}

void WindowGeometry::fit(const BoardInfo *shownBoard, bool english)
{
    board = shownBoard;
    englishMode = english;
    const QWidget *central = ui->centralWidget;
    keepMinimum();
    const LayoutRules::Page page =
        LayoutRules::pageShowing(pageGeometries(), board && board->sizeFolders.size() == 1);
    const LayoutRules::WindowLayout layout = LayoutRules::layoutWindow(
        central->width(), central->height(), englishMode, page, central->y(), room);

    for (const LayoutRules::Placement &placement : layout.frame)
        frameWidget(placement.widget)->setGeometry(placement.rect);
    ui->tabWidget->setGeometry(layout.parameters);
    if (layout.parameterPage)
        placeParameterPage(*layout.parameterPage);
    selectorPanel->setGeometry(layout.selectorPanel);
    webView->setGeometry(layout.webView);
    ui->plainTextEdit->setGeometry(layout.problemCases);
    ui->textBrowser_2->setGeometry(layout.notes);
    ui->pushButton_15->setGeometry(layout.getFirst);
    ui->pushButton_17->setGeometry(layout.getSecond);
    ui->pushButton_18->setGeometry(layout.getThird);
    ui->label_9->setGeometry(layout.boardPicture);
}

// Smaller than its minimum, the search field would slide under the top-bar
// buttons and the lowest side buttons leave the window.
void WindowGeometry::openOnScreen()
{
    // The menu and status bars take their heights from the window's layout.
    ui->centralWidget->window()->layout()->activate();
    keepMinimum();
    placeInside();
    ui->centralWidget->window()->installEventFilter(this);
}

bool WindowGeometry::eventFilter(QObject *watched, QEvent *event)
{
    const QWidget *window = ui->centralWidget->window();
    // The manager may keep the place it was asked for, so no move need
    // follow its framing; the first activation or paint after it comes.
    const QEvent::Type type = event->type();
    const bool placing =
        type == QEvent::Move || type == QEvent::WindowActivate || type == QEvent::Paint;
    if (!placedInFrame && watched == window && placing && frameKnown(*window)) {
        placedInFrame = true;
        fit(board, englishMode);
        // The minimum for the known frame takes effect before the window
        // is placed.
        ui->centralWidget->window()->layout()->activate();
        placeInside();
    }
    return QObject::eventFilter(watched, event);
}

// Set again only when the room changes: a minimum set by hand stays.
void WindowGeometry::keepMinimum()
{
    const int now = screenRoom();
    if (now == room)
        return;
    room = now;
    ui->centralWidget->setMinimumSize(LayoutRules::minimumCentralSize(room));
}

int WindowGeometry::screenRoom() const
{
    const QWidget *central = ui->centralWidget;
    const QWidget *window = central->window();
    const QMargins frame = frameMargins(*window);
    const int chrome = window->height() + frame.top() + frame.bottom() - central->height();
    return window->screen()->availableGeometry().height() - chrome;
}

void WindowGeometry::placeInside()
{
    QWidget *window = ui->centralWidget->window();
    window->setGeometry(LayoutRules::openingGeometry(
        window->geometry(), window->screen()->availableGeometry(), frameMargins(*window)));
}

LayoutRules::PageGeometries WindowGeometry::pageGeometries() const
{
    LayoutRules::PageGeometries now;
    now.parameters = ui->tabWidget->geometry();
    now.selectorPanel = selectorPanel->geometry();
    now.webView = webView->geometry();
    now.problemCases = ui->plainTextEdit->geometry();
    now.notes = ui->textBrowser_2->geometry();
    now.getFirst = ui->pushButton_15->geometry();
    now.getSecond = ui->pushButton_17->geometry();
    now.getThird = ui->pushButton_18->geometry();
    now.boardPicture = ui->label_9->geometry();
    return now;
}

void WindowGeometry::placeParameterPage(const LayoutRules::ParameterPage &page)
{
    ui->scrollArea_2->setGeometry(page.scrollAreas);
    ui->scrollArea_3->setGeometry(page.scrollAreas);
    ui->pushButton_10->setGeometry(page.saveButtons);
    ui->pushButton_16->setGeometry(page.saveButtons);
    parametersPage->placeImportButtons(page.openButtons, page.restoreButtons);
    ui->textBrowser_6->setGeometry(page.hints);
    ui->textBrowser_7->setGeometry(page.hints);
    parametersPage->placeSearch();
}

QWidget *WindowGeometry::frameWidget(LayoutRules::FrameWidget role) const
{
    using F = LayoutRules::FrameWidget;
    switch (role) {
    case F::boardButton: return ui->pushButton_2;
    case F::languageButton: return ui->pushButton_7;
    case F::updateButton: return ui->pushButton_3;
    case F::websiteButton: return ui->pushButton_11;
    case F::cloudButton: return ui->pushButton_12;
    case F::shopButton: return ui->pushButton_14;
    case F::searchField: return ui->lineEdit;
    case F::searchButton: return ui->pushButton;
    case F::topBar: return ui->label;
    case F::introductionButton: return ui->pushButton_4;
    case F::parametersSeparator: return ui->label_3;
    case F::parametersButton: return ui->pushButton_5;
    case F::firmwareSeparator: return ui->label_4;
    case F::firmwareButton: return ui->pushButton_6;
    case F::screenUiSeparator: return ui->label_5;
    case F::screenUiButton: return ui->pushButton_8;
    case F::modulesSeparator: return ui->label_6;
    case F::modulesButton: return ui->pushButton_9;
    case F::problemCasesSeparator: return ui->label_7;
    case F::problemCasesButton: return ui->pushButton_13;
    case F::sideBarEnd: return ui->label_8;
    case F::sideBar: return ui->label_2;
    case F::background: return ui->textBrowser_3;
    }
    Q_UNREACHABLE();
}
