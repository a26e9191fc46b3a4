// The expansion-module pages the module list opens in the real web view.
#include <QLabel>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

// The geometry label_9 must have once a module page is shown: zero size at the origin, so it
// covers nothing.
const QRect collapsed(0, 0, 0, 0);
// Nominal place of the open selector panel. modulePage passes it through the driver's shownPanel
// before comparing, so it is not compared raw.
const QRect panelOpen(160, 108, 180, 730);
const QString selectedLook =
    "QPushButton {border-image: url(:/Images/Image/talk.png); background-color: rgb(0,0,0) }";

// Each board's module folders by list position, as the module lists offer them.
const QMap<QString, QStringList> modules = {
    {"VorLaR", {"WIFI", "externalDrive"}},
    {"VorLaM", {"SD", "USB", "WIFI", "continue", "3in1out", "2E", "hotBed", "externalDrive"}},
    {"VorLaMlite", {"SD", "USB", "WIFI", "continue"}},
    {"VorLaMpro407", {"SD", "USB", "WIFI", "continue", "Minicontinue", "2E", "hotBed", "2Z"}},
    {"VorLaMpro446", {"SD", "USB", "WIFI", "continue", "Minicontinue", "2E", "hotBed", "2Z"}},
    {"VorLaMproX407", {"SD", "USB", "WIFI", "continue", "Minicontinue", "hotBed", "2Z"}},
    {"VorLaMproX446", {"SD", "USB", "WIFI", "continue", "Minicontinue", "hotBed", "2Z"}},
};

// The same word serves as folder name and as first word of the page title, so a page from the
// wrong language tree fails both the URL and the title check.
QString language(bool english)
{
    return english ? "english" : "chinese";
}

// Each page's title names its language, board and module.
QString title(bool english, const QString &board, const QString &module)
{
    // The three-argument form of arg fills all markers in one pass. title(false, "VorLaM", "SD")
    // gives "chinese VorLaM SD".
    return QString("%1 %2 %3").arg(language(english), board, module);
}

// From the language folder onward this must stay the same path as the one initTestCase writes;
// otherwise the URL check would name a page that was not created.
QString pagePath(bool english, const QString &board, const QString &module)
{
    return FixtureTree::root() + "/vorla/" + language(english) + "/" + board + "/model/" + module
           + "/info.htm";
}

} // namespace

// Builds a tree of small titled pages once, then opens a new window for each data row, picks
// language, board and module by clicking, and checks which page the web view shows. The title
// written into a page proves that the page was really loaded, which the URL alone would not.
class TestModulePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modulePage_data();
    void modulePage();
    void nextChoiceReplacesThePage();

private:
    // A const method can hand out a non-const probe because the constness of a unique_ptr does not
    // reach its pointee. It dereferences fixture, so it may be called only between init and
    // cleanup.
    MainWindowProbe &probe() const { return fixture->driver.probe; }

    std::unique_ptr<ShownWindow> fixture;
};

void TestModulePages::initTestCase()
{
    // Clearing first keeps pages from an earlier run from standing in for ones this run does not
    // write.
    FixtureTree::clear();
    for (bool english : {false, true}) {
        FixtureTree::write(language(english) + "/mainInfo.htm", "<html><body>start</body></html>");
        for (auto board = modules.cbegin(); board != modules.cend(); ++board) {
            FixtureTree::write(language(english) + "/" + board.key() + "/presentation/controlInfo.htm",
                               "<html><body>board</body></html>");
            // The title is the page's identity: modulePage waits for exactly this text, so it must
            // be built by the same title function.
            for (const QString &module : board.value())
                FixtureTree::write(language(english) + "/" + board.key() + "/model/" + module + "/info.htm",
                                   "<html><head><title>" + title(english, board.key(), module).toUtf8()
                                       + "</title></head><body>module</body></html>");
        }
    }
}

void TestModulePages::init()
{
    // A new window per row means that the board, language and open lists of one row cannot
    // influence the next.
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestModulePages::cleanup()
{
    fixture.reset();
}

void TestModulePages::modulePage_data()
{
    QTest::addColumn<bool>("english");
    // This is the board number, not the position in the board list: 6 goes with VorLaMproX407 and
    // 7 with VorLaMproX446.
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("boardFolder");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("module");

    QTest::newRow("VorLaR 1") << false << 1 << "VorLaR" << 1 << "WIFI";
    QTest::newRow("VorLaR 2") << false << 1 << "VorLaR" << 2 << "externalDrive";
    QTest::newRow("VorLaM 1") << false << 2 << "VorLaM" << 1 << "SD";
    QTest::newRow("VorLaM 5") << false << 2 << "VorLaM" << 5 << "3in1out";
    QTest::newRow("VorLaM 8") << false << 2 << "VorLaM" << 8 << "externalDrive";
    QTest::newRow("VorLaMlite 2") << false << 3 << "VorLaMlite" << 2 << "USB";
    QTest::newRow("VorLaMlite 4") << false << 3 << "VorLaMlite" << 4 << "continue";
    QTest::newRow("VorLaMpro407 5") << false << 4 << "VorLaMpro407" << 5 << "Minicontinue";
    QTest::newRow("VorLaMpro407 8") << false << 4 << "VorLaMpro407" << 8 << "2Z";
    QTest::newRow("VorLaMpro446 6") << false << 5 << "VorLaMpro446" << 6 << "2E";
    QTest::newRow("VorLaMpro446 7") << false << 5 << "VorLaMpro446" << 7 << "hotBed";
    QTest::newRow("VorLaMproX407 6") << false << 6 << "VorLaMproX407" << 6 << "hotBed";
    // On the pro X boards the last positions do not follow the index in the folder list. Position
    // 7 opens hotBed, just as 6 does, and position 8 opens 2Z, which is the seventh folder.
    QTest::newRow("VorLaMproX407 7, empty caption") << false << 6 << "VorLaMproX407" << 7 << "hotBed";
    QTest::newRow("VorLaMproX407 8, empty caption") << false << 6 << "VorLaMproX407" << 8 << "2Z";
    QTest::newRow("VorLaMproX446 3") << false << 7 << "VorLaMproX446" << 3 << "WIFI";
    QTest::newRow("VorLaMproX446 7, empty caption") << false << 7 << "VorLaMproX446" << 7 << "hotBed";
    QTest::newRow("English VorLaR 2") << true << 1 << "VorLaR" << 2 << "externalDrive";
    QTest::newRow("English VorLaM 8") << true << 2 << "VorLaM" << 8 << "externalDrive";
    QTest::newRow("English VorLaMproX446 8, empty caption") << true << 7 << "VorLaMproX446" << 8 << "2Z";
    QTest::newRow("English VorLaMpro407 4") << true << 4 << "VorLaMpro407" << 4 << "continue";
}

void TestModulePages::modulePage()
{
    QFETCH(bool, english);
    QFETCH(int, board);
    QFETCH(QString, boardFolder);
    QFETCH(int, choice);
    QFETCH(QString, module);

    // Chinese is the language of a new window, so only the English rows need a choice.
    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    // The board has to come before the module list, because without one that button brings up a
    // message box instead of entries.
    QVERIFY(fixture->driver.chooseBoard(board));
    fixture->driver.openModuleList();
    // A picture left by an earlier page must go.
    probe().ui()->label_9->setGeometry(300, 300, 800, 490);
    fixture->driver.clickPosition(choice);

    QVERIFY(fixture->prompts.take().isEmpty());
    QWebEngineView *view = probe().webView();
    // Compared without waiting: the click handler itself must set the URL. Loading takes longer
    // and is covered by the title check below.
    QCOMPARE(view->url(), QUrl::fromLocalFile(pagePath(english, boardFolder, module)));
    const QWidget *central = probe().ui()->centralWidget;
    // The page begins at x 340, the right edge of the open panel (160 + 180), and runs to the
    // right and bottom edges. A central widget 1000 wide leaves it 660.
    QCOMPARE(view->geometry(), QRect(340, 107, central->width() - 340, central->height() - 107));
    QCOMPARE(probe().ui()->label_9->geometry(), collapsed);
    // The page really loads: its title comes from the file.
    QTRY_COMPARE(view->title(), title(english, boardFolder, module));

    // Choosing a module leaves the list open and marked open, so another entry can be picked
    // straight away.
    QCOMPARE(probe().selectorPanel()->geometry(), fixture->driver.shownPanel(panelOpen));
    QVERIFY(!probe().modulePanelClosed());
    QCOMPARE(fixture->driver.position(choice)->styleSheet(), selectedLook);
}

void TestModulePages::nextChoiceReplacesThePage()
{
    QVERIFY(fixture->driver.chooseBoard(3));
    fixture->driver.openModuleList();
    fixture->driver.clickPosition(1);
    QCOMPARE(probe().webView()->url(), QUrl::fromLocalFile(pagePath(false, "VorLaMlite", "SD")));
    fixture->driver.clickPosition(3);
    QCOMPARE(probe().webView()->url(), QUrl::fromLocalFile(pagePath(false, "VorLaMlite", "WIFI")));
    // The first page may still be loading when the second is requested, so the title is polled
    // until it is that of the second page.
    QTRY_COMPARE(probe().webView()->title(), title(false, "VorLaMlite", "WIFI"));
    // The entry chosen before loses its highlight but gets this empty rule, not an empty style
    // sheet.
    QCOMPARE(fixture->driver.position(1)->styleSheet(), QString("QPushButton {}"));
    QCOMPARE(fixture->driver.position(3)->styleSheet(), selectedLook);
}

VORLA_TEST_MAIN(TestModulePages)
#include "tst_modulepages.moc"
