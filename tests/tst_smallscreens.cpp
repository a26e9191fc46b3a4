// The window and the import summary on laptop screens: X servers of the
// test's own, 1366 x 768 and 1280 x 720, each with a window manager that
// frames and maximises the window as a desktop's does. The test runs itself
// on each; there every control, the export arrow and the status bar lie
// inside the screen's available area, maximised or not, and so does the
// summary box of a long list with its OK button.
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "importsummary.h"
#include "mainwindow.h"
#include "parameterimport.h"
#include "prompts.h"
#include "templatereader.h"
#include "owndesktop.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

// Set for the runs on the test's own screens.
const char ScreenVariable[] = "VORLA_SMALL_SCREEN";
const char WindowManager[] = "openbox";

// A desktop of its own with the window manager running on it.
class Screen
{
public:
    ~Screen()
    {
        manager.terminate();
        manager.waitForFinished();
    }

    bool start(const QString &size)
    {
        if (!desktop.start(size + "x24"))
            return false;
        manager.setProcessEnvironment(environment());
        manager.start(WindowManager, QStringList());
        return manager.waitForStarted();
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment e = desktop.environment();
        e.insert(ScreenVariable, desktop.display());
        return e;
    }

private:
    OwnDesktop desktop;
    QProcess manager;
};

QRect onScreen(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

QRect available(const QWidget *window)
{
    return window->screen()->availableGeometry();
}

// The window manager has framed the window: its frame shows, and a
// maximised window's frame fills the available area.
bool settled(const QWidget *window, bool maximised)
{
    if (window->frameGeometry() == window->geometry())
        return false;
    return !maximised || window->frameGeometry().size() == available(window).size();
}

QString misplaced(const char *name, const QRect &rect, const QRect &area)
{
    return QString("%1 at (%2, %3, %4 x %5) outside (%6, %7, %8 x %9)")
        .arg(name).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
        .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

// A file with many lines no record knows, as its summary tells it.
QString longSummary()
{
    const ParameterTemplate fresh = TemplateReader::parse(";A\nM100 I&5\n;last\nM300 P&\n");
    QStringList lines{"M100 I7", "M300 P2"};
    for (int i = 0; i < 80; ++i)
        lines << QStringLiteral("M9%1 S1 ; a setting of another board").arg(100 + i);
    const ParameterImport::Result result = ParameterImport::apply(fresh, lines.join('\n'));
    return ImportSummary::text(result, fresh, {}, QStringLiteral("long.gcode"), false);
}

} // namespace

class TestSmallScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void at1366x768() { runOn("1366x768"); }
    void at1280x720() { runOn("1280x720"); }

private:
    void runOn(const QString &size);
};

void TestSmallScreens::initTestCase()
{
    for (const char *program : {"Xvfb", WindowManager})
        if (QStandardPaths::findExecutable(program).isEmpty())
            QSKIP(qPrintable(QString("%1 is needed for the screens of this test").arg(program)));
}

void TestSmallScreens::runOn(const QString &size)
{
    Screen screen;
    QVERIFY(screen.start(size));
    const QString output = OwnDesktop::runThisProgram(screen.environment());
    if (!output.isEmpty())
        QTextStream(stdout) << output;
    QVERIFY(output.isEmpty());
}

// On one of the screens, under the window manager.
class TestOnSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FixtureTree::useSample(); }
    void everythingInside_data();
    void everythingInside();
    void longSummaryFits();
};

void TestOnSmallScreen::everythingInside_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("parameters");
    for (const bool maximised : {false, true}) {
        const char *how = maximised ? "maximised" : "as opened";
        QTest::addRow("start page, %s", how) << maximised << false << false;
        QTest::addRow("parameters, Chinese, %s", how) << maximised << false << true;
        QTest::addRow("parameters, English, %s", how) << maximised << true << true;
    }
}

void TestOnSmallScreen::everythingInside()
{
    QFETCH(bool, maximised);
    QFETCH(bool, english);
    QFETCH(bool, parameters);
    ShownWindow shown;
    if (maximised)
        shown.window.showMaximized();
    QVERIFY(shown.show());
    QVERIFY2(QTest::qWaitFor([&] { return settled(&shown.window, maximised); }, eventTimeoutMs),
             qPrintable(misplaced("the window", shown.window.frameGeometry(),
                                  available(&shown.window))));
    if (english)
        QVERIFY(shown.driver.chooseLanguage(true));
    QStringList names = {"pushButton_2", "pushButton_7", "pushButton_3", "pushButton_11",
                         "pushButton_12", "pushButton_14", "lineEdit", "pushButton",
                         "pushButton_4", "pushButton_5", "pushButton_6", "pushButton_8",
                         "pushButton_9", "pushButton_13", "statusBar"};
    if (parameters) {
        QVERIFY(shown.driver.chooseBoard(2));
        shown.driver.click("pushButton_5");
        names << "pushButton_10" << "textBrowser_6" << "openButton_1" << "restoreButton_1";
    }
    const QRect area = available(&shown.window);
    QVERIFY2(area.contains(shown.window.frameGeometry()),
             qPrintable(misplaced("the window", shown.window.frameGeometry(), area)));
    for (const QString &name : names) {
        const QWidget *widget = shown.window.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        const QRect rect = onScreen(widget);
        QVERIFY2(!rect.isEmpty() && area.contains(rect),
                 qPrintable(misplaced(qPrintable(name), rect, area)));
        const QRect inWindow = onScreen(&shown.window);
        QVERIFY2(inWindow.contains(rect), qPrintable(misplaced(qPrintable(name), rect, inWindow)));
    }
}

// The summary box through the real prompts, over the window.
void TestOnSmallScreen::longSummaryFits()
{
    ShownWindow shown;
    QVERIFY(shown.show());
    QRect box;
    QRect ok;
    QRect area;
    QTimer::singleShot(0, [&] {
        auto *shownBox = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (QTest::qWaitFor([&] {
                shownBox = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                return shownBox && settled(shownBox, false);
            }, eventTimeoutMs)) {
            box = shownBox->frameGeometry();
            ok = onScreen(shownBox->button(QMessageBox::Ok));
            area = available(shownBox);
        }
        if (shownBox)
            shownBox->button(QMessageBox::Ok)->click();
    });
    Prompts real;
    const QString text = longSummary();
    QVERIFY(text.count('\n') > 20);
    QCOMPARE(real.message(&shown.window, QMessageBox::Information, "open", text, QMessageBox::Ok),
             QMessageBox::Ok);
    QVERIFY2(!box.isEmpty(), "the box did not show framed");
    QVERIFY2(area.contains(box), qPrintable(misplaced("the box", box, area)));
    QVERIFY2(area.contains(ok), qPrintable(misplaced("its OK button", ok, area)));
}

VORLA_TEST_MAIN_ON_DESKTOPS(TestSmallScreens, ScreenVariable, TestOnSmallScreen)

#include "tst_smallscreens.moc"
