// The four link buttons: the address each hands to the desktop, the start
// page they leave, what they do to the selector panel, and what the user
// is told when no browser can be started.
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QWebEngineView>

#include <QTemporaryDir>

#include <memory>

#include "mainwindow.h"
#include "testsupport.h"
#include "urlcatcher.h"
#include "weblinkconfig.h"
#include "windowdriver.h"

namespace {

// Drives the main window's link buttons through a window driver and compares what comes out with
// expected addresses, rectangles and style strings. The https and http handlers are pointed at one
// catcher for the whole run, and the page files are written once; each data row then gets a new
// window and an empty list of caught addresses. Tests move widgets to telling places before the
// click, so that a button which leaves them alone cannot pass for one that resets them. The last
// test replaces the catcher with a desktop that has no browser.
const QRect collapsed(0, 0, 0, 0);
const QRect panelOpen(160, 108, 180, 730);
// Not equal to collapsed although both are empty: QRect compares positions too, and this one keeps
// its corner at 160, 108. It tells a panel closed by the firmware button from one put away by a
// link button.
const QRect panelClosedInPlace(160, 108, 0, 0);
// This and firmwareNormal are compared as whole strings, so even a changed space in the window's
// style sheets fails the test.
const QString selectedLook =
    "QPushButton {border-image: url(:/Images/Image/talk.png); background-color: rgb(0,0,0) }";
const QString firmwareNormal = "QPushButton { border-image: url(:/Images/Image/tool.png);}"
                               "QPushButton:hover:!pressed { color: #00cdff; };";

} // namespace

class TestWebLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void configuredAddresses_data();
    void configuredAddresses();
    void opensAddressAndStartPage_data();
    void opensAddressAndStartPage();
    void panelAfterALink_data();
    void panelAfterALink();
    void updateLeavesOnlyTheStartPage();
    void withoutABrowserTheStatusBarSaysSo_data();
    void withoutABrowserTheStatusBarSaysSo();

private:
    QRect startPageRect() const;
    MainWindowProbe &probe() const { return fixture->driver.probe; }

    // Registered with QDesktopServices, which does not own it, so it has to live until
    // cleanupTestCase has removed the handlers.
    UrlCatcher catcher;
    std::unique_ptr<ShownWindow> fixture;
};

void TestWebLinks::initTestCase()
{
    // No real browser may start; http is caught too in case a build sets it.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    FixtureTree::clear();
    // Both languages get the same files because tests switch between them. Paths start below the
    // root's vorla folder: chinese/mainInfo.htm here is the root + /vorla/chinese/mainInfo.htm
    // that the address check expects.
    for (const char *language : {"chinese", "english"}) {
        FixtureTree::write(QString(language) + "/mainInfo.htm", "<html><body>start</body></html>");
        FixtureTree::write(QString(language) + "/VorLaM/firmware/info.txt", "notes\n");
        FixtureTree::write(QString(language) + "/VorLaM/presentation/controlInfo.htm",
                           "<html><body>board</body></html>");
    }
}

void TestWebLinks::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

// Qt Test runs this before each data row, so panel flags, language and caught addresses from one
// row cannot reach the next. If the window does not show, the row fails here and its test body is
// skipped.
void TestWebLinks::init()
{
    catcher.opened.clear();
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestWebLinks::cleanup()
{
    fixture.reset();
}

// Worked out from the central widget's size at the moment of the call, not stored, so it holds for
// whatever size the window got. A central widget of 1200 by 800 gives 1040 by 703 at 160, 97: from
// that corner to the right and bottom edges.
QRect TestWebLinks::startPageRect() const
{
    const QWidget *central = probe().ui()->centralWidget;
    return QRect(160, 97, central->width() - 160, central->height() - 97);
}

void TestWebLinks::configuredAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("web site") << VORLA_WEBSITE_URL;
    QTest::newRow("cloud") << VORLA_CLOUD_URL;
    QTest::newRow("shop") << VORLA_SHOP_URL;
    QTest::newRow("English help") << VORLA_ENGLISH_HELP_URL;
}

// Whatever the build sets, each must be a complete web address.
void TestWebLinks::configuredAddresses()
{
    QFETCH(QString, address);
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(address));
    QCOMPARE(url.scheme(), QString("https"));
    QVERIFY(!url.host().isEmpty());
}

void TestWebLinks::opensAddressAndStartPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("address");

    QTest::newRow("web site") << "pushButton_11" << false << VORLA_WEBSITE_URL;
    QTest::newRow("web site, English") << "pushButton_11" << true << VORLA_WEBSITE_URL;
    QTest::newRow("cloud") << "pushButton_12" << false << VORLA_CLOUD_URL;
    QTest::newRow("cloud, English") << "pushButton_12" << true << VORLA_CLOUD_URL;
    QTest::newRow("shop") << "pushButton_14" << false << VORLA_SHOP_URL;
    // The one button here whose address depends on the language; the other three are listed in
    // both languages with the same address.
    QTest::newRow("help instead of the shop in English")
        << "pushButton_14" << true << VORLA_ENGLISH_HELP_URL;
    QTest::newRow("update") << "pushButton_3" << false << VORLA_WEBSITE_URL;
    QTest::newRow("update, English") << "pushButton_3" << true << VORLA_WEBSITE_URL;
}

void TestWebLinks::opensAddressAndStartPage()
{
    QFETCH(QString, button);
    QFETCH(bool, english);
    QFETCH(QString, address);

    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    QVERIFY(fixture->driver.chooseBoard(2));
    // Another page in the view, placed elsewhere.
    probe().webView()->setGeometry(340, 107, 500, 500);
    fixture->driver.click(button.toLatin1().constData());

    // Comparing the whole list catches a missing, a wrong and a second address alike. Nothing
    // waits here, so the address must have been handed over by the time the click returns.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(address)});
    const QString root = FixtureTree::root() + "/vorla/" + (english ? "english" : "chinese") + "/";
    QCOMPARE(probe().webView()->url(), QUrl::fromLocalFile(root + "mainInfo.htm"));
    QCOMPARE(probe().webView()->geometry(), startPageRect());
    QVERIFY(fixture->prompts.take().isEmpty());
    QVERIFY(probe().ui()->statusBar->currentMessage().isEmpty());
}

void TestWebLinks::panelAfterALink_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("panel");
    // The three flags are expectations after the click: the firmware list still counts as open,
    // position 1 has lost its selected look, and the tab widget has shrunk to nothing.
    QTest::addColumn<bool>("listStaysMarkedOpen");
    QTest::addColumn<bool>("panelLooksReset");
    QTest::addColumn<bool>("parametersCollapsed");

    // The web-site and cloud buttons leave the list open under the web view:
    // the firmware button's next click closes it.
    QTest::newRow("web site") << "pushButton_11" << panelOpen << true << true << true;
    QTest::newRow("cloud") << "pushButton_12" << panelOpen << true << true << true;
    // The shop button puts the panel away but touches neither the look of position 1 nor the tab
    // widget, which is where it differs from the update button.
    QTest::newRow("shop") << "pushButton_14" << collapsed << false << false << false;
    QTest::newRow("update") << "pushButton_3" << collapsed << false << true << true;
}

void TestWebLinks::panelAfterALink()
{
    QFETCH(QString, button);
    QFETCH(QRect, panel);
    QFETCH(bool, listStaysMarkedOpen);
    QFETCH(bool, panelLooksReset);
    QFETCH(bool, parametersCollapsed);

    QVERIFY(fixture->driver.chooseBoard(2));
    fixture->driver.openFirmwareList();
    // Gives position 1 the selected look, so that the rows can tell a reset style from one left as
    // it was.
    fixture->driver.clickPosition(1);
    QVERIFY(fixture->prompts.take().isEmpty());
    // A visible size to start from; without it the tab widget could be collapsed before the click
    // and the last column would prove nothing.
    probe().ui()->tabWidget->setGeometry(160, 100, 600, 600);
    fixture->driver.click(button.toLatin1().constData());

    QCOMPARE(probe().selectorPanel()->geometry(), fixture->driver.shownPanel(panel));
    QCOMPARE(probe().firmwarePanelClosed(), !listStaysMarkedOpen);
    QCOMPARE(probe().ui()->pushButton_6->styleSheet(), firmwareNormal);
    QCOMPARE(fixture->driver.position(1)->styleSheet(),
             panelLooksReset ? QString("QPushButton {}") : selectedLook);
    // Compares two truth values: where no collapse is expected, any other geometry passes, not
    // just the one set above.
    QCOMPARE(probe().ui()->tabWidget->geometry() == collapsed, parametersCollapsed);

    // The firmware button toggles, so the outcome depends on the flag the link left behind. After
    // the web site button the first click closes the list to 160, 108 with no size and the second
    // reopens it; after the shop button the first click already opens it. Both ways end with the
    // list open.
    fixture->driver.openFirmwareList();
    if (listStaysMarkedOpen) {
        QCOMPARE(probe().selectorPanel()->geometry(), panelClosedInPlace);
        QCOMPARE(probe().webView()->geometry(), collapsed);
        QCOMPARE(probe().ui()->textBrowser_2->geometry(), collapsed);
        QVERIFY(probe().firmwarePanelClosed());
        fixture->driver.openFirmwareList();
    }
    QCOMPARE(probe().selectorPanel()->geometry(), fixture->driver.shownPanel(panelOpen));
    QVERIFY(!probe().firmwarePanelClosed());
}

// Collapsed, not just covered by the web view.
void TestWebLinks::updateLeavesOnlyTheStartPage()
{
    QVERIFY(fixture->driver.chooseBoard(2));
    fixture->driver.openFirmwareList();
    fixture->driver.clickPosition(2);
    const Ui::MainWindow *ui = probe().ui();
    // Each of these gets a real size first, so that finding it collapsed afterwards is the
    // button's doing.
    ui->plainTextEdit->setGeometry(160, 100, 600, 600);
    ui->tabWidget->setGeometry(160, 100, 600, 600);
    ui->label_9->setGeometry(300, 300, 800, 490);
    ui->pushButton_17->setGeometry(300, 300, 95, 52);
    ui->pushButton_18->setGeometry(400, 300, 95, 52);
    fixture->driver.click("pushButton_3");

    const QList<QWidget *> pages = {ui->textBrowser_2, ui->pushButton_15, ui->pushButton_17,
                                    ui->pushButton_18,  ui->plainTextEdit, ui->tabWidget,
                                    ui->label_9};
    // The check stops at the first widget that kept its size and puts that widget's object name in
    // the failure message.
    for (QWidget *page : pages)
        QVERIFY2(page->geometry() == collapsed, qPrintable(page->objectName()));
    QCOMPARE(probe().webView()->geometry(), startPageRect());
    QCOMPARE(probe().selectorPanel()->geometry(), collapsed);
    QVERIFY(probe().boardPanelClosed() && probe().languagePanelClosed() && probe().uiPanelClosed()
            && probe().modulePanelClosed() && probe().firmwarePanelClosed());
}

void TestWebLinks::withoutABrowserTheStatusBarSaysSo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");
    // The expected text follows the window's language, with the address filled in for %1.
    const QString chinese = "无法启动网页浏览器打开 %1";
    const QString english = "No web browser could be started to open %1";
    QTest::newRow("web site") << "pushButton_11" << false << chinese.arg(VORLA_WEBSITE_URL);
    QTest::newRow("cloud, English") << "pushButton_12" << true << english.arg(VORLA_CLOUD_URL);
    QTest::newRow("shop") << "pushButton_14" << false << chinese.arg(VORLA_SHOP_URL);
    QTest::newRow("help") << "pushButton_14" << true << english.arg(VORLA_ENGLISH_HELP_URL);
    QTest::newRow("update") << "pushButton_3" << false << chinese.arg(VORLA_WEBSITE_URL);
}

// The desktop's own opener, on a search path with no browser or opener in
// it; the start page is shown all the same.
void TestWebLinks::withoutABrowserTheStatusBarSaysSo()
{
    QFETCH(QString, button);
    QFETCH(bool, english);
    QFETCH(QString, message);

    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    // Named, not a temporary, so that it stays in force through the click and the checks, and ends
    // with the function even when a check returns early.
    const NoBrowser noBrowser(catcher);
    QVERIFY(noBrowser.valid());
    // Has to come before the click that causes the warning. It also demands it: Qt Test fails the
    // row if no warning matching this text arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("web browser"));
    fixture->driver.click(button.toLatin1().constData());

    QCOMPARE(probe().ui()->statusBar->currentMessage(), message);
    QCOMPARE(probe().webView()->geometry(), startPageRect());
    // The status bar is the only place the user is told; no prompt may appear as well.
    QVERIFY(fixture->prompts.take().isEmpty());
}

VORLA_TEST_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
