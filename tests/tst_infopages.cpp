// The firmware and screen-UI pages the screen lists open: notes, folders of
// the get buttons, board picture and placement, driven by real clicks.
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

// initTestCase writes notes for every folder named here, in both languages. A board used by a data
// row but absent from this list would have no notes to read, and its page would end in the warning
// that missingNotes expects.
const char *const boardFolders[] = {"VorLaR",       "VorLaM",        "VorLaMlite",   "VorLaMpro407",
                                    "VorLaMpro446", "VorLaMproX407", "VorLaMproX446"};
// Widgets that a page does not use are expected at zero size, so the tests compare geometry
// instead of asking isVisible().
const QRect collapsed(0, 0, 0, 0);
// This is never compared as it stands: the driver's shownPanel() turns it into the rectangle the
// panel is expected to have.
const QRect panelOpen(160, 108, 180, 730);
// The look is compared with styleSheet() character by character, so even the blank before the
// closing brace counts.
const QString selectedLook =
    "QPushButton {border-image: url(:/Images/Image/talk.png); background-color: rgb(0,0,0) }";

// The word serves twice, as a folder name in the fixture tree and as the first word of each notes
// text, so a page that reads the wrong language shows up in its text.
QString language(bool english)
{
    return english ? "english" : "chinese";
}

// Every notes file names its own language, board and kind.
QString notes(bool english, const QString &boardFolder, const QString &kind)
{
    // For board folder VorLaMlite in Chinese and kind "ui" this gives "chinese VorLaMlite ui
    // notes" and a line end. The line end belongs to the expected browser text too.
    return QString("%1 %2 %3 notes\n").arg(language(english), boardFolder, kind);
}

// Paths given to FixtureTree::write() start at the language folder, while this one is the full
// path with "vorla/" in it. It ends in a slash, so a board folder can be appended directly.
QString root(bool english)
{
    return FixtureTree::root() + "/vorla/" + language(english) + "/";
}

} // namespace

// Each test drives a fresh window: choose a language if needed, then a board, open the firmware or
// screen-UI list, click a position, and compare the texts, geometries and stored folders the
// window ends up with. Expected places are computed from the current size of the central widget,
// so the same formulas serve the default and the enlarged window. The fixture files are shared by
// all tests, so a test that alters one must add its board folder to changedFixtures.
class TestInfoPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around every data row, not just once per function, so no
    // row sees the window state of the row before.
    void init();
    void cleanup();
    void firmwarePage_data();
    void firmwarePage();
    void screenUiPage_data();
    void screenUiPage();
    void notesOnlySizeThenAGetSizeAgain();
    void tallBrowserKeepsItsPlaceOnResize();
    void missingNotes_data();
    void missingNotes();
    void notesText_data();
    void notesText();
    void numberWithNoListOpenShowsNothing();

private:
    void writeNotes(bool english, const QString &boardFolder);
    void resizeWindow(const QSize &size);
    // W() and H() ask the live widget at each call, so expectations written after a resize follow
    // the new size.
    int W() const { return probe().ui()->centralWidget->width(); }
    int H() const { return probe().ui()->centralWidget->height(); }
    // This dereferences fixture, which is null outside the span from init() to cleanup();
    // initTestCase() must therefore not use it, nor W() or H().
    MainWindowProbe &probe() const { return fixture->driver.probe; }

    std::unique_ptr<ShownWindow> fixture;
    // Fixture files a test changed, restored after it.
    QStringList changedFixtures;
};

void TestInfoPages::initTestCase()
{
    // Leftovers go first, then the tree is written once for all tests; later changes are undone
    // folder by folder in cleanup().
    FixtureTree::clear();
    for (bool english : {false, true}) {
        FixtureTree::write(language(english) + "/mainInfo.htm", "<html><body>start</body></html>");
        for (const char *folder : boardFolders)
            writeNotes(english, folder);
    }
}

void TestInfoPages::writeNotes(bool english, const QString &boardFolder)
{
    const QString base = language(english) + "/" + boardFolder;
    FixtureTree::write(base + "/presentation/controlInfo.htm", "<html><body>board</body></html>");
    FixtureTree::write(base + "/firmware/info.txt", notes(english, boardFolder, "firmware").toUtf8());
    FixtureTree::write(base + "/UI/info.txt", notes(english, boardFolder, "ui").toUtf8());
    // The 7.0-10.1 size has a notes file of its own with a different text, which lets
    // screenUiPage() tell which of the two UI files was read.
    FixtureTree::write(base + "/UI/7.0-10.1/info.txt",
                       notes(english, boardFolder, "ui 7.0-10.1").toUtf8());
}

void TestInfoPages::init()
{
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestInfoPages::cleanup()
{
    // The window is destroyed before the files are rewritten, so it never sees the restoring.
    fixture.reset();
    // Rewriting the whole board folder brings back a removed file as well as an overwritten one,
    // whichever language or kind it was.
    for (const QString &boardFolder : changedFixtures)
        for (bool english : {false, true})
            writeNotes(english, boardFolder);
    changedFixtures.clear();
}

void TestInfoPages::resizeWindow(const QSize &size)
{
    // Data rows pass a default QSize(), which is -1 by -1 and so counts as empty, to keep the
    // initial window size.
    if (size.isEmpty())
        return;
    // The wait below ends once the size differs from this one, so the requested size must really
    // change the central widget or the wait times out.
    const QSize before = probe().ui()->centralWidget->size();
    fixture->window.resize(size);
    QTRY_VERIFY(probe().ui()->centralWidget->size() != before);
    // The window keeps its own copy of the central size. Waiting until it agrees with the widget
    // ensures that later layouts start from the new numbers.
    QTRY_COMPARE(probe().centralWidth(), W());
    QTRY_COMPARE(probe().centralHeight(), H());
}

// On the boards with several sizes, choices 1 to 4 stand for 2.8, 3.5, 4.3-5.0 and 7.0-10.1, while
// VorLaR has choice 1 for 5.0. Only VorLaR rows set "tall".
void TestInfoPages::firmwarePage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("boardFolder");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("tall");
    QTest::addColumn<QSize>("windowSize");

    QTest::newRow("VorLaR: one size, tall browser") << false << 1 << "VorLaR" << 1 << "5.0" << true << QSize();
    QTest::newRow("VorLaR, English, larger window")
        << true << 1 << "VorLaR" << 1 << "5.0" << true << QSize(1500, 1100);
    QTest::newRow("VorLaM 2.8") << false << 2 << "VorLaM" << 1 << "2.8" << false << QSize();
    QTest::newRow("VorLaM 3.5") << false << 2 << "VorLaM" << 2 << "3.5" << false << QSize();
    QTest::newRow("VorLaM 4.3-5.0") << false << 2 << "VorLaM" << 3 << "4.3-5.0" << false << QSize();
    QTest::newRow("VorLaMlite, English") << true << 3 << "VorLaMlite" << 2 << "3.5" << false << QSize();
    QTest::newRow("VorLaMpro407 7.0-10.1 has firmware")
        << false << 4 << "VorLaMpro407" << 4 << "7.0-10.1" << false << QSize();
    QTest::newRow("VorLaMpro446, larger window")
        << false << 5 << "VorLaMpro446" << 1 << "2.8" << false << QSize(1500, 1100);
    QTest::newRow("VorLaMproX407, English") << true << 6 << "VorLaMproX407" << 3 << "4.3-5.0" << false << QSize();
    QTest::newRow("VorLaMproX446") << false << 7 << "VorLaMproX446" << 4 << "7.0-10.1" << false << QSize();
}

void TestInfoPages::firmwarePage()
{
    QFETCH(bool, english);
    QFETCH(int, board);
    QFETCH(QString, boardFolder);
    QFETCH(int, choice);
    QFETCH(QString, size);
    QFETCH(bool, tall);
    QFETCH(QSize, windowSize);

    // The resize comes before any page is opened, so the page is laid out for the new size from
    // the start and not moved there afterwards.
    resizeWindow(windowSize);
    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    QVERIFY(fixture->driver.chooseBoard(board));
    // The getters return references, so the test can plant marker values. The firmware page must
    // leave folders 17 and 18 alone; the markers would reveal any write, even of an empty string.
    probe().getFolder17() = "kept 17";
    probe().getFolder18() = "kept 18";
    fixture->driver.openFirmwareList();
    // A picture left by an earlier page must go.
    probe().ui()->label_9->setGeometry(300, 300, 800, 490);
    fixture->driver.clickPosition(choice);

    const Ui::MainWindow *ui = probe().ui();
    QVERIFY(fixture->prompts.take().isEmpty());
    QCOMPARE(ui->textBrowser_2->toPlainText(), notes(english, boardFolder, "firmware"));
    // The notes belong to the board, the download folder to the size: board 2 with choice 2 shows
    // the common VorLaM firmware notes but stores ".../chinese/VorLaM/firmware/3.5/".
    QCOMPARE(probe().getFolder15(), root(english) + boardFolder + "/firmware/" + size + "/");
    QCOMPARE(probe().getFolder17(), QString("kept 17"));
    QCOMPARE(probe().getFolder18(), QString("kept 18"));

    if (tall) {
        // Only the width follows the window here. With W() at 1500 the browser is 1130 wide and
        // the button starts at x 845; the browser ends at 507 and the button stays at 520 whatever
        // the height.
        QCOMPARE(ui->textBrowser_2->geometry(), QRect(360, 107, W() - 370, 400));
        QCOMPARE(ui->pushButton_15->geometry(), QRect(W() / 2 + 95, 520, 95, 52));
    } else {
        // Heights use integer division. With H() at 1000 the browser is 250 high and ends at 357,
        // and the button sits at 333 + 50 = 383.
        QCOMPARE(ui->textBrowser_2->geometry(), QRect(360, 107, W() - 370, H() / 4));
        QCOMPARE(ui->pushButton_15->geometry(), QRect(W() / 2 + 95, H() / 3 + 50, 95, 52));
    }
    QCOMPARE(ui->label_9->geometry(), collapsed);
    QCOMPARE(ui->pushButton_17->geometry(), collapsed);
    QCOMPARE(ui->pushButton_18->geometry(), collapsed);

    // The panel stays open on the chosen entry, ready for the next choice.
    QCOMPARE(probe().selectorPanel()->geometry(), fixture->driver.shownPanel(panelOpen));
    QVERIFY(!probe().firmwarePanelClosed());
    QCOMPARE(fixture->driver.position(choice)->styleSheet(), selectedLook);
}

// The "form" column tells how many get buttons the page has: three on VorLaM and VorLaMlite, one
// on the other boards, and none for the 7.0-10.1 rows. Those last rows also expect the "(10)"
// picture.
void TestInfoPages::screenUiPage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("boardFolder");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("form"); // single, triple or none
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("windowSize");

    QTest::newRow("VorLaR, single")
        << false << 1 << "VorLaR" << 1 << "5.0" << "single" << "vorla R.png" << QSize();
    QTest::newRow("VorLaR, English")
        << true << 1 << "VorLaR" << 1 << "5.0" << "single" << "vorlaEnglish R.png" << QSize();
    QTest::newRow("VorLaM 2.8, triple")
        << false << 2 << "VorLaM" << 1 << "2.8" << "triple" << "vorla M.png" << QSize();
    QTest::newRow("VorLaM 4.3-5.0, triple, larger window")
        << false << 2 << "VorLaM" << 3 << "4.3-5.0" << "triple" << "vorla M.png" << QSize(1500, 1100);
    QTest::newRow("VorLaM, English")
        << true << 2 << "VorLaM" << 2 << "3.5" << "triple" << "vorlaEnglish M.png" << QSize();
    QTest::newRow("VorLaMlite 3.5, English")
        << true << 3 << "VorLaMlite" << 2 << "3.5" << "triple" << "vorlaEnglish M lite.png" << QSize();
    QTest::newRow("VorLaMlite 2.8")
        << false << 3 << "VorLaMlite" << 1 << "2.8" << "triple" << "vorla M lite.png" << QSize();
    QTest::newRow("VorLaMpro407 2.8, single")
        << false << 4 << "VorLaMpro407" << 1 << "2.8" << "single" << "vorla M pro.png" << QSize();
    QTest::newRow("VorLaMpro446 7.0-10.1, notes only")
        << false << 5 << "VorLaMpro446" << 4 << "7.0-10.1" << "none" << "vorla M pro(10).png" << QSize();
    QTest::newRow("VorLaMproX407 4.3-5.0, English, larger window")
        << true << 6 << "VorLaMproX407" << 3 << "4.3-5.0" << "single" << "vorlaEnglish M pro.png"
        << QSize(1500, 1100);
    QTest::newRow("VorLaMproX446 3.5")
        << false << 7 << "VorLaMproX446" << 2 << "3.5" << "single" << "vorla M pro.png" << QSize();
    QTest::newRow("VorLaMproX446 7.0-10.1, English")
        << true << 7 << "VorLaMproX446" << 4 << "7.0-10.1" << "none" << "vorlaEnglish M pro(10).png"
        << QSize();
}

void TestInfoPages::screenUiPage()
{
    QFETCH(bool, english);
    QFETCH(int, board);
    QFETCH(QString, boardFolder);
    QFETCH(int, choice);
    QFETCH(QString, size);
    QFETCH(QString, form);
    QFETCH(QString, picture);
    QFETCH(QSize, windowSize);

    resizeWindow(windowSize);
    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    QVERIFY(fixture->driver.chooseBoard(board));
    // Unlike on the firmware page, folder 15 is marked as well, because a notes-only size must not
    // touch any of the three.
    probe().getFolder15() = "kept 15";
    probe().getFolder17() = "kept 17";
    probe().getFolder18() = "kept 18";
    fixture->driver.openScreenUiList();
    fixture->driver.clickPosition(choice);

    const Ui::MainWindow *ui = probe().ui();
    QVERIFY(fixture->prompts.take().isEmpty());
    // Sizes with buttons share the board's UI/info.txt; the notes-only size reads the file in its
    // own folder.
    QCOMPARE(ui->textBrowser_2->toPlainText(),
             notes(english, boardFolder, form == "none" ? "ui 7.0-10.1" : "ui"));
    QCOMPARE(ui->textBrowser_2->geometry(), QRect(360, 107, W() - 370, H() / 4));
    // The picture starts exactly where the browser ends, at 107 + H() / 4. With W() at 1500 and
    // H() at 1000 that is x 530, y 357.
    QCOMPARE(ui->label_9->geometry(), QRect(W() / 2 - 220, H() / 4 + 107, 800, 490));
    QCOMPARE(ui->label_9->styleSheet(), "border-image: url(:/Images/Image/" + picture + ");");

    const QString sizeFolder = root(english) + boardFolder + "/UI/" + size + "/";
    if (form == "single") {
        // The button lies on the picture: 315 to the right of its left edge and 423 below its top,
        // so it ends at 475 of the 490 high picture.
        QCOMPARE(ui->pushButton_15->geometry(), QRect(W() / 2 + 95, H() / 4 + 530, 95, 52));
        QCOMPARE(ui->pushButton_17->geometry(), collapsed);
        QCOMPARE(ui->pushButton_18->geometry(), collapsed);
        QCOMPARE(probe().getFolder15(), sizeFolder);
        QCOMPARE(probe().getFolder17(), QString("kept 17"));
        QCOMPARE(probe().getFolder18(), QString("kept 18"));
    } else if (form == "triple") {
        // The three buttons share one row, 333 below the top of the picture, and are 266 apart, at
        // 86, 352 and 618 from its left edge.
        const int y = H() / 4 + 440;
        QCOMPARE(ui->pushButton_15->geometry(), QRect(W() / 2 - 134, y, 95, 52));
        QCOMPARE(ui->pushButton_17->geometry(), QRect(W() / 2 + 132, y, 95, 52));
        QCOMPARE(ui->pushButton_18->geometry(), QRect(W() / 2 + 398, y, 95, 52));
        // The pairing of buttons and style folders runs left to right: 15 gets Tradition, 17
        // Colourful and 18 Blue.
        QCOMPARE(probe().getFolder15(), sizeFolder + "Tradition/");
        QCOMPARE(probe().getFolder17(), sizeFolder + "Colourful/");
        QCOMPARE(probe().getFolder18(), sizeFolder + "Blue/");
    } else {
        QCOMPARE(ui->pushButton_15->geometry(), collapsed);
        QCOMPARE(ui->pushButton_17->geometry(), collapsed);
        QCOMPARE(ui->pushButton_18->geometry(), collapsed);
        QCOMPARE(probe().getFolder15(), QString("kept 15"));
        QCOMPARE(probe().getFolder17(), QString("kept 17"));
        QCOMPARE(probe().getFolder18(), QString("kept 18"));
    }
    QCOMPARE(probe().selectorPanel()->geometry(), fixture->driver.shownPanel(panelOpen));
    QVERIFY(!probe().uiPanelClosed());
    QCOMPARE(fixture->driver.position(choice)->styleSheet(), selectedLook);
}

// All clicks happen in one window with the list left open, so this checks what one choice leaves
// behind for the next, which the single-click rows cannot show.
void TestInfoPages::notesOnlySizeThenAGetSizeAgain()
{
    QVERIFY(fixture->driver.chooseBoard(5));
    fixture->driver.openScreenUiList();
    fixture->driver.clickPosition(2);
    const QString folder35 = probe().getFolder15();
    fixture->driver.clickPosition(4);
    QCOMPARE(probe().ui()->pushButton_15->geometry(), collapsed);
    // The notes-only page hides the button but keeps the 3.5 folder from the choice before.
    QCOMPARE(probe().getFolder15(), folder35);
    QCOMPARE(probe().ui()->textBrowser_2->toPlainText(), notes(false, "VorLaMpro446", "ui 7.0-10.1"));

    // Going back must undo everything the notes-only page changed: the button returns to its
    // place, the folder moves on to 2.8, and the common notes and the picture without "(10)" come
    // back.
    fixture->driver.clickPosition(1);
    QCOMPARE(probe().ui()->pushButton_15->geometry(), QRect(W() / 2 + 95, H() / 4 + 530, 95, 52));
    QCOMPARE(probe().getFolder15(), root(false) + "VorLaMpro446/UI/2.8/");
    QCOMPARE(probe().ui()->textBrowser_2->toPlainText(), notes(false, "VorLaMpro446", "ui"));
    QCOMPARE(probe().ui()->label_9->styleSheet(),
             QString("border-image: url(:/Images/Image/vorla M pro.png);"));
}

// The resize rules tell the one-size firmware page by its 400-high browser.
void TestInfoPages::tallBrowserKeepsItsPlaceOnResize()
{
    QVERIFY(fixture->driver.chooseBoard(1));
    fixture->driver.openFirmwareList();
    fixture->driver.clickPosition(1);
    // If the page were taken for an ordinary one, an H() of 1000 would give a browser 250 high and
    // a button at 383, instead of 400 and 520.
    resizeWindow(QSize(1400, 1000));
    QCOMPARE(probe().ui()->textBrowser_2->geometry(), QRect(360, 107, W() - 370, 400));
    QCOMPARE(probe().ui()->pushButton_15->geometry(), QRect(W() / 2 + 95, 520, 95, 52));
}

// The test clicks choice 1 and then 2, so lastFolder15 names the 3.5 folder. An empty picture
// means that the style of label_9 is not checked.
void TestInfoPages::missingNotes_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("boardFolder");
    QTest::addColumn<QString>("list"); // firmware or screenUi
    QTest::addColumn<QString>("notesFile");
    QTest::addColumn<QString>("lastFolder15");
    QTest::addColumn<QString>("picture");

    QTest::newRow("firmware notes") << 2 << "VorLaM" << "firmware" << "firmware/info.txt"
                                    << "VorLaM/firmware/3.5/" << "";
    QTest::newRow("screen-UI notes, triple") << 3 << "VorLaMlite" << "screenUi" << "UI/info.txt"
                                             << "VorLaMlite/UI/3.5/Tradition/" << "vorla M lite.png";
    QTest::newRow("screen-UI notes, single") << 6 << "VorLaMproX407" << "screenUi" << "UI/info.txt"
                                             << "VorLaMproX407/UI/3.5/" << "vorla M pro.png";
}

// Each choice warns once and still stores its folders and shows its buttons.
void TestInfoPages::missingNotes()
{
    QFETCH(int, board);
    QFETCH(QString, boardFolder);
    QFETCH(QString, list);
    QFETCH(QString, notesFile);
    QFETCH(QString, lastFolder15);
    QFETCH(QString, picture);

    // The folder is noted before the file is removed, because a failing check returns from the
    // test at once and cleanup() must still restore it.
    changedFixtures << boardFolder;
    QVERIFY(QFile::remove(root(false) + boardFolder + "/" + notesFile));
    QVERIFY(fixture->driver.chooseBoard(board));
    if (list == "firmware")
        fixture->driver.openFirmwareList();
    else
        fixture->driver.openScreenUiList();

    const Ui::MainWindow *ui = probe().ui();
    for (int choice : {1, 2}) {
        // Planted text must be gone after the click: without notes the browser is shown empty, not
        // with the text of an earlier page.
        ui->textBrowser_2->setText("stale notes");
        fixture->driver.clickPosition(choice);
        // take() also empties the record, so the count of one holds for each click separately and
        // the second choice must warn again.
        const QList<PromptCall> calls = fixture->prompts.take();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().kind, PromptCall::Message);
        QCOMPARE(calls.first().icon, QMessageBox::Warning);
        QCOMPARE(calls.first().title, QString("Warnning"));
        // The message names the file by its path from "vorla/" on, not by the full path used above
        // to remove it, and the system's error text follows on a second line.
        QCOMPARE(calls.first().text, "can't open vorla/chinese/" + boardFolder + "/" + notesFile
                                         + "\nNo such file or directory");
        QCOMPARE(calls.first().buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
        QCOMPARE(ui->textBrowser_2->toPlainText(), QString());
        QVERIFY(ui->textBrowser_2->width() > 0);
        QVERIFY(ui->pushButton_15->width() > 0);
    }
    QCOMPARE(probe().getFolder15(), root(false) + lastFolder15);
    if (!picture.isEmpty())
        QCOMPARE(ui->label_9->styleSheet(), "border-image: url(:/Images/Image/" + picture + ");");
}

void TestInfoPages::notesText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");      // what the reader returns
    QTest::addColumn<QString>("shown");     // what the browser holds

    // The reader turns CR LF into a single line feed and ends the last line too, so "one\r\ntwo"
    // comes back as "one\ntwo\n".
    QTest::newRow("CR LF, no line end at the end") << QByteArray("one\r\ntwo") << "one\ntwo\n"
                                                   << "one\ntwo\n";
    // No line end is added when there is no line at all, and an existing empty file differs from a
    // missing one: it raises no warning.
    QTest::newRow("empty file: no warning") << QByteArray() << "" << "";
    const QString chinese = QString::fromUtf8("固件说明");
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + chinese.toUtf8() + "\n" << chinese + "\n" << chinese + "\n";
    QTest::newRow("GB18030") << encodedIn("GB18030", chinese) + "\r\n"
                             << chinese + "\n" << chinese + "\n";
    // One bad byte must not make the whole file count as GB18030: the Chinese text around it stays
    // readable and just that byte becomes U+FFFD.
    QTest::newRow("UTF-8 with one Latin-1 byte")
        << chinese.toUtf8() + " caf\xe9\r\n" + chinese.toUtf8() + "\n"
        << chinese + QString::fromUtf8(" caf\uFFFD\n") + chinese + "\n"
        << chinese + QString::fromUtf8(" caf\uFFFD\n") + chinese + "\n";
    // The reader returns the markup untouched; it is the browser that interprets it, which is why
    // the two expected texts differ.
    QTest::newRow("HTML is shown as rich text")
        << QByteArray("<p>rich <b>notes</b></p>\n") << "<p>rich <b>notes</b></p>\n"
        << "rich notes "; // the line end reads as a blank in HTML
}

void TestInfoPages::notesText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    changedFixtures << "VorLaM";
    FixtureTree::write("chinese/VorLaM/firmware/info.txt", bytes);
    // The reader is checked on its own first, so a later mismatch in the browser points to the
    // display and not to the decoding.
    QCOMPARE(fixture->window.readTextFile(root(false) + "VorLaM/firmware/info.txt"), text);

    QVERIFY(fixture->driver.chooseBoard(2));
    fixture->driver.openFirmwareList();
    // For the empty file this shows that the browser is really cleared, since an untouched browser
    // would still hold this text.
    probe().ui()->textBrowser_2->setText("stale notes");
    fixture->driver.clickPosition(1);
    QVERIFY(fixture->prompts.take().isEmpty());
    QCOMPARE(probe().ui()->textBrowser_2->toPlainText(), shown);
}

// Only a choice from an open screen or module list means anything.
void TestInfoPages::numberWithNoListOpenShowsNothing()
{
    QVERIFY(fixture->driver.chooseBoard(2));
    // The web view's page and place are noted first, because a number without an open list must
    // leave the view as it was, not merely avoid showing notes.
    const QUrl page = probe().webView()->url();
    const QRect pageRect = probe().webView()->geometry();
    // With no list open there is no entry to click, so the panel's signal is raised by name. The
    // check fails if no signal of that name exists.
    QVERIFY(QMetaObject::invokeMethod(probe().selectorPanel(), "twoSignal"));
    QCOMPARE(probe().ui()->textBrowser_2->geometry(), collapsed);
    QCOMPARE(probe().ui()->pushButton_15->geometry(), collapsed);
    QCOMPARE(probe().ui()->label_9->geometry(), collapsed);
    // The window is new and no list choice came before, so folder 15 must still be empty.
    QCOMPARE(probe().getFolder15(), QString());
    QCOMPARE(probe().webView()->url(), page);
    QCOMPARE(probe().webView()->geometry(), pageRect);
    QVERIFY(fixture->prompts.take().isEmpty());
}

VORLA_TEST_MAIN(TestInfoPages)
#include "tst_infopages.moc"
