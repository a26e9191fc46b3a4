// The problem-cases page and the backward search of the top bar.
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "testsupport.h"
#include "urlcatcher.h"
#include "windowdriver.h"

namespace {

// A page counts as closed when its widget has this empty geometry, so the tests compare rectangles
// and take width() > 0 as shown, rather than asking isVisible().
const QRect collapsed(0, 0, 0, 0);
// One paragraph with the same two letters three times, each in another case.
const QString threeTimes = "xx ab yy Ab zz AB.\n";
// Looks of pushButton_6, pushButton_8 and pushButton_9, in that order. They are compared as whole
// strings, so every blank and the trailing semicolon count.
const QString normalLooks[] = {
    "QPushButton { border-image: url(:/Images/Image/tool.png);}QPushButton:hover:!pressed { color: #00cdff; };",
    "QPushButton { border-image: url(:/Images/Image/ui.png);}QPushButton:hover:!pressed { color: #00cdff; };",
    "QPushButton { border-image: url(:/Images/Image/Mode.png);}QPushButton:hover:!pressed { color: #00cdff; };",
};

// Replaces the problem cases of one language in the fixture tree. The page reads the file when it
// is opened, so call this before openPage() or before a search that opens the page.
void writeCases(bool english, const QString &text)
{
    FixtureTree::write(QString(english ? "english" : "chinese") + "/question/ques.txt", text.toUtf8());
}

// Reads from the sample data, not from the fixture tree, so the text still has to go through
// writeCases() before the window can show it.
QString sampleCases(bool english)
{
    return QString::fromUtf8(readFileBytes(QStringLiteral(VORLA_SAMPLE_DATA "/vorla/")
                                           + (english ? "english" : "chinese") + "/question/ques.txt"));
}

// Starts of every occurrence, not case-sensitive, from the last to the first.
QList<int> occurrencesFromTheEnd(const QString &text, const QString &word)
{
    // For threeTimes and "ab" this gives 15, 9, 3, the order in which repeated searches should
    // select them.
    QList<int> starts;
    // A hit at 0 must end the loop by hand: lastIndexOf() takes a start of -1 as the last
    // character, so going on with at - 1 would begin again from the end and never finish.
    for (int at = text.lastIndexOf(word, -1, Qt::CaseInsensitive); at >= 0;
         at = at == 0 ? -1 : text.lastIndexOf(word, at - 1, Qt::CaseInsensitive))
        starts << at;
    return starts;
}

} // namespace

// Each test slot, and each row of a slot with data, runs between init() and cleanup() and so gets
// newly written problem cases and a new window. The url catcher and the other fixture files are
// set up once and shared by all tests, so whatever gathers in them carries over from one test to
// the next.
class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void problemCasesPage_data();
    void problemCasesPage();
    void missingProblemCases();
    void badByteLeavesTheRestReadable();
    void pressedLook();
    void opensAtTheTop();
    void walksBackwardsThenAroundFromTheEnd();
    void clickAtTheBeginningGoesAroundToTheEnd();
    void sampleTextGoesAround_data();
    void sampleTextGoesAround();
    void notFoundOnlyWhenNowhere_data();
    void notFoundOnlyWhenNowhere();
    void searchFromAnotherPage_data();
    void searchFromAnotherPage();
    void trailingBlankIsSearchedFor();
    void reopeningStartsAtTheEndAgain();
    void searchClosesTheOtherPages();
    void enterSearches();

private:
    // Replaces the text of the field and clicks the find button. To search again for the same
    // text, the tests just click pushButton, which leaves the field as it is.
    void search(const QString &text);
    void openPage() { fixture->driver.click("pushButton_13"); }
    // Start of the selection, or -1 without one.
    int selected() const;
    void expectNotFound(const QString &text, bool english = false);
    void openFirmwarePage();
    // Brings up the page a search is started from; false if it did not show.
    bool showOtherPage(const QString &page);
    QPlainTextEdit *edit() const { return probe().ui()->plainTextEdit; }
    MainWindowProbe &probe() const { return fixture->driver.probe; }

    // Outlives the single tests, so its list of opened links grows over the whole run. Compare it
    // with a count taken shortly before, not with a fixed number.
    UrlCatcher browser;
    std::unique_ptr<ShownWindow> fixture;
};

void TestSearch::initTestCase()
{
    // The link buttons must not start a real browser.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    QDesktopServices::setUrlHandler("http", &browser, "open");
    FixtureTree::clear();
    // Both languages get the same small set of files, so a test can switch the language and still
    // reach the start page, the notes, the introduction and the parameters.
    for (const char *language : {"chinese", "english"}) {
        FixtureTree::write(QString(language) + "/mainInfo.htm", "<html><body>start</body></html>");
        FixtureTree::write(QString(language) + "/VorLaM/firmware/info.txt", "notes\n");
        FixtureTree::write(QString(language) + "/VorLaM/presentation/controlInfo.htm",
                           "<html><body>board</body></html>");
        for (const char *name : {"Delta-Kossel", "XYZ-HBOT-Ultimaker"})
            FixtureTree::write(QString(language) + "/VorLaM/setting/" + name + ".gcode",
                               ";speed\nM1 S&1.00\n");
    }
}

void TestSearch::cleanupTestCase()
{
    // The handlers are registered with a plain pointer to the browser member, so they have to go
    // before this object does.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

void TestSearch::init()
{
    // The matches of "ab" start at 15, 9 and 3 in the Chinese text and at 14, 11 and 8 in the
    // English one. The differing numbers show which file was read.
    writeCases(false, threeTimes);
    writeCases(true, "english ab Ab AB\n");
    // The files are written before the window is made, so the window finds them from its start.
    // Tests that need other text overwrite them before opening the page.
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestSearch::cleanup()
{
    fixture.reset();
}

void TestSearch::search(const QString &text)
{
    // Typing adds to what is in the field, so a second search in the same test needs it emptied
    // first.
    probe().ui()->lineEdit->clear();
    typeText(probe().ui()->lineEdit, text);
    fixture->driver.click("pushButton");
}

int TestSearch::selected() const
{
    // A selection start of 0 is a valid match, which is why "nothing selected" is -1 and callers
    // test for >= 0.
    const QTextCursor cursor = edit()->textCursor();
    return cursor.hasSelection() ? cursor.selectionStart() : -1;
}

void TestSearch::expectNotFound(const QString &text, bool english)
{
    // Expects exactly one box since the prompts were last taken, so a test has to take earlier
    // ones first. A failed check returns from this helper alone; the caller runs on with the test
    // already marked as failed.
    const QList<PromptCall> calls = fixture->prompts.take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().icon, QMessageBox::Warning);
    QCOMPARE(calls.first().title, QString(english ? "Find" : "查找"));
    // The searched text follows the blank unchanged. With an empty text the message therefore ends
    // in that blank.
    QCOMPARE(calls.first().text, (english ? "Cannot find " : "找不到 ") + text);
    QCOMPARE(calls.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestSearch::openFirmwarePage()
{
    // The board comes first, then its firmware list, then the first entry of that list. The width
    // of pushButton_15 tells that the notes page is really up, so a later check that it is
    // collapsed means something.
    QVERIFY(fixture->driver.chooseBoard(2));
    fixture->driver.openFirmwareList();
    fixture->driver.clickPosition(1);
    QVERIFY(probe().ui()->pushButton_15->width() > 0);
}

void TestSearch::problemCasesPage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");

    // The Chinese row has a CRLF and no line end after its last line: the page shows plain line
    // feeds and adds the missing one. The English row has an empty line in the middle, which must
    // be kept.
    QTest::newRow("Chinese") << false << "第一行\r\nsecond line" << "第一行\nsecond line\n";
    QTest::newRow("English") << true << "first\n\nthird\n" << "first\n\nthird\n";
}

void TestSearch::problemCasesPage()
{
    QFETCH(bool, english);
    QFETCH(QString, file);
    QFETCH(QString, shown);

    writeCases(english, file);
    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    // Opens another page first, so that its buttons and panels have a size which opening the
    // problem cases must take away.
    openFirmwarePage();
    // Left from earlier pages.
    probe().webView()->setGeometry(160, 97, 800, 600);
    probe().ui()->label_9->setGeometry(300, 300, 800, 490);
    edit()->setPlainText("left from before");
    openPage();

    const Ui::MainWindow *ui = probe().ui();
    QVERIFY(fixture->prompts.take().isEmpty());
    QCOMPARE(edit()->toPlainText(), shown);
    // Each line feed starts a new block, and the one at the end leaves an empty last block:
    // "first\n\nthird\n" has three line feeds and four blocks.
    QCOMPARE(edit()->document()->blockCount(), shown.count('\n') + 1);
    QVERIFY(edit()->isReadOnly());
    const QWidget *central = ui->centralWidget;
    // The text fills the central widget from 160 to the right edge and from 100 to the bottom,
    // whatever size the window has.
    QCOMPARE(edit()->geometry(), QRect(160, 100, central->width() - 160, central->height() - 100));
    QCOMPARE(ui->pushButton_15->geometry(), collapsed);
    QCOMPARE(ui->pushButton_17->geometry(), collapsed);
    QCOMPARE(ui->pushButton_18->geometry(), collapsed);
    QCOMPARE(ui->label_9->geometry(), collapsed);
    QCOMPARE(probe().webView()->geometry(), collapsed);
    QCOMPARE(probe().selectorPanel()->geometry(), collapsed);
    QVERIFY(probe().firmwarePanelClosed());
    QVERIFY(probe().boardPanelClosed() && probe().languagePanelClosed() && probe().uiPanelClosed()
            && probe().modulePanelClosed());
    QCOMPARE(ui->pushButton_6->styleSheet(), normalLooks[0]);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(fixture->driver.position(n)->styleSheet(), QString("QPushButton {}"));
    // The first search starts at the end.
    QCOMPARE(edit()->textCursor().position(), edit()->document()->characterCount() - 1);
}

void TestSearch::missingProblemCases()
{
    // init() has just written this file. Removing it after the window is up makes the reading fail
    // at the click on the button, not at the start.
    QVERIFY(QFile::remove(FixtureTree::root() + "/vorla/chinese/question/ques.txt"));
    openPage();
    const QList<PromptCall> calls = fixture->prompts.take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().title, QString("Warnning"));
    QCOMPARE(calls.first().text,
             QString("can't open vorla/chinese/question/ques.txt\nNo such file or directory"));
    // The page opens in spite of the failure, but empty, so no text of another page stays in view.
    QCOMPARE(edit()->toPlainText(), QString());
    QVERIFY(edit()->width() > 0);
}

// A Latin-1 byte in a UTF-8 text is one replacement mark; the Chinese around
// it reads, and a search finds what follows it.
void TestSearch::badByteLeavesTheRestReadable()
{
    // Written as bytes and not through writeCases(), because a QString turned to UTF-8 could not
    // hold the lone byte. The blank after \xe9 also ends the hex escape, which would otherwise
    // take in following hex digits.
    FixtureTree::write("chinese/question/ques.txt",
                       QString::fromUtf8("喷头堵塞 caf").toUtf8() + "\xe9 nozzle\r\n"
                               + QString::fromUtf8("热床不加热\r\n").toUtf8());
    openPage();
    QCOMPARE(edit()->toPlainText(), QString::fromUtf8("喷头堵塞 caf\uFFFD nozzle\n热床不加热\n"));
    search("nozzle");
    // Four Chinese characters, a blank, "caf", the replacement mark and a blank make ten
    // characters, so "nozzle" starts at 10. Had the bad byte swallowed a neighbour or become
    // several marks, the number would differ.
    QCOMPARE(selected(), 10);
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestSearch::pressedLook()
{
    QPushButton *button = fixture->driver.button("pushButton_13");
    // Press and release are sent separately, since the pressed look exists just between the two.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(button->styleSheet(),
             QString("QPushButton {border-image: url(:/Images/Image/question.png);background-color: rgb(0,0,0) }"));
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(button->styleSheet(),
             QString("QPushButton {border-image: url(:/Images/Image/question.png);}"
                     "QPushButton:hover:!pressed { color: #00cdff; };"));
}

// A long text opens at its first line; the search still starts at the end.
void TestSearch::opensAtTheTop()
{
    // The word stands in the first and in the last line, with 300 lines between them, so the
    // position found tells from which end the search began.
    QString text = "needle at the top\n";
    for (int line = 0; line < 300; ++line)
        text += QString("line %1\n").arg(line);
    text += "needle at the end\n";
    writeCases(false, text);
    openPage();
    // Lets pending layout and scroll events run before the scroll bar is read.
    QCoreApplication::processEvents();

    QScrollBar *bar = edit()->verticalScrollBar();
    // Without a scroll range the value would be 0 in any case and the next check would prove
    // nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(edit()->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    // characterCount() includes the paragraph separator that ends the document, so the last cursor
    // position is one less. The view is at the top while the cursor is at the end.
    QCOMPARE(edit()->textCursor().position(), edit()->document()->characterCount() - 1);

    search("needle");
    // Positions in the document equal indexes in the text here, since each line feed is one
    // character in both.
    QCOMPARE(selected(), text.lastIndexOf("needle"));
    // The match lies far below the first screen, so the search has to scroll to it, and the cursor
    // must end up inside the viewport.
    QVERIFY(bar->value() > 0);
    QVERIFY(edit()->viewport()->rect().contains(edit()->cursorRect()));
}

void TestSearch::walksBackwardsThenAroundFromTheEnd()
{
    openPage();
    // An inactive highlight of its own, to see the search replace it.
    QPalette palette = edit()->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::red);
    palette.setColor(QPalette::Active, QPalette::Highlight, Qt::darkGreen);
    edit()->setPalette(palette);

    search("ab");
    QVERIFY(fixture->prompts.take().isEmpty());
    QCOMPARE(selected(), 15);
    QCOMPARE(edit()->textCursor().selectedText(), QString("AB"));
    // The search gives all three groups the brush of the active one, so a match looks the same
    // when the text has no focus. Red and dark green differ so that a copy in the wrong direction,
    // or none, would show.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush brush = edit()->palette().brush(group, QPalette::Highlight);
        QCOMPARE(brush.color(), QColor(Qt::darkGreen));
        QCOMPARE(brush.style(), Qt::SolidPattern);
    }

    // The field still holds "ab", and the selection at 15 is where the next search goes on from:
    // it finds 9, then 3.
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 9);
    QCOMPARE(edit()->textCursor().selectedText(), QString("Ab"));
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 3);
    QCOMPARE(edit()->textCursor().selectedText(), QString("ab"));

    // Past the first occurrence the search goes on from the end.
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 15);
    QCOMPARE(edit()->textCursor().selectedText(), QString("AB"));
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestSearch::clickAtTheBeginningGoesAroundToTheEnd()
{
    openPage();
    // Asks the editor where position 0 is drawn instead of assuming a margin, then clicks the
    // middle of that place.
    const QRect start = edit()->cursorRect(QTextCursor(edit()->document()));
    QTest::mouseClick(edit()->viewport(), Qt::LeftButton, {}, start.center());
    // Makes sure the click moved the cursor away from the end. With nothing before position 0, the
    // search can reach 15 only by going around.
    QCOMPARE(edit()->textCursor().position(), 0);
    search("ab");
    QCOMPARE(selected(), 15);
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestSearch::sampleTextGoesAround_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("firstWord");
    QTest::addColumn<QString>("laterWord");

    QTest::newRow("Chinese") << false << "热敏电阻" << "扩展";
    QTest::newRow("English") << true << "thermistor" << "extension";
}

// The sample problem cases name the first word only near the top and the
// later word only further down: after walking up with the first, the later
// one must still be found.
void TestSearch::sampleTextGoesAround()
{
    QFETCH(bool, english);
    QFETCH(QString, firstWord);
    QFETCH(QString, laterWord);

    // Has to come before openPage(), which reads the file. The expected positions are then worked
    // out from the text as shown, so they do not depend on the line ends in the sample file.
    writeCases(english, sampleCases(english));
    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    openPage();
    const QString text = edit()->toPlainText();
    const QList<int> first = occurrencesFromTheEnd(text, firstWord);
    const QList<int> later = occurrencesFromTheEnd(text, laterWord);
    // The first word is searched for twice, so it needs two occurrences. Two of the later word
    // make sure the walk below takes at least one step.
    QVERIFY(first.size() >= 2);
    QVERIFY(later.size() >= 2);

    search(firstWord);
    QCOMPARE(selected(), first.at(0));
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), first.at(1));
    // The list runs from the end, so last() is the topmost occurrence. If even that one lies below
    // the current match, nothing is left above for the later word and it can be found only by
    // going around.
    QVERIFY(later.last() > first.at(1));

    search(laterWord);
    QCOMPARE(selected(), later.at(0));
    QCOMPARE(edit()->textCursor().selectedText().compare(laterWord, Qt::CaseInsensitive), 0);
    // Steps through the remaining occurrences upwards. The click after the loop has none left
    // above it and must return to the last one in the text.
    for (int i = 1; i < later.size(); ++i) {
        fixture->driver.click("pushButton");
        QCOMPARE(selected(), later.at(i));
    }
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), later.at(0));
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestSearch::notFoundOnlyWhenNowhere_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// The box speaks the window's language, and the match found before stays.
void TestSearch::notFoundOnlyWhenNowhere()
{
    QFETCH(bool, english);

    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    openPage();
    // A match has to be selected first: only then can the failed search show that it leaves the
    // selection alone.
    search("ab");
    const int found = selected();
    QVERIFY(found >= 0);
    QVERIFY(fixture->prompts.take().isEmpty());

    search("qq");
    expectNotFound("qq", english);
    // Though the failed search looked through the text from both sides of the cursor, the old
    // match is selected again or still.
    QCOMPARE(selected(), found);
}

// The names are those of the data rows. It returns a bool instead of checking by itself, so that
// the caller's QVERIFY stops the test when the page did not come up; an unknown name fails the
// same way.
bool TestSearch::showOtherPage(const QString &page)
{
    const Ui::MainWindow *ui = probe().ui();
    // A new window shows the start page already, so there is nothing to click.
    if (page == "start page")
        return probe().webView()->width() > 0;
    if (page == "parameters page") {
        if (!fixture->driver.chooseBoard(2))
            return false;
        fixture->driver.click("pushButton_5");
        return ui->tabWidget->width() > 0;
    }
    if (page == "firmware notes") {
        if (!fixture->driver.chooseBoard(2))
            return false;
        fixture->driver.openFirmwareList();
        fixture->driver.clickPosition(1);
        return ui->pushButton_15->width() > 0;
    }
    if (page == "introduction page") {
        if (!fixture->driver.chooseBoard(2))
            return false;
        fixture->driver.click("pushButton_4");
        return probe().webView()->width() > 0;
    }
    if (page == "start page over the problem cases") {
        // The search position is left at the second occurrence; the website
        // link brings the start page over the text without collapsing it.
        openPage();
        search("ab");
        fixture->driver.click("pushButton");
        // Links opened by earlier tests are still in the list, so the click is judged by the
        // difference of one.
        const int linksBefore = browser.opened.size();
        fixture->driver.click("pushButton_11");
        // Confirms the state the row is about: the second match, 9, still selected, and both the
        // text and the web view with a width.
        return selected() == 9 && browser.opened.size() == linksBefore + 1 && edit()->width() > 0
               && probe().webView()->width() > 0;
    }
    return false;
}

void TestSearch::searchFromAnotherPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // selection start, -1: not found

    QTest::newRow("start page") << "start page" << false << false << "ab" << 15;
    QTest::newRow("start page, Enter") << "start page" << false << true << "ab" << 15;
    QTest::newRow("English start page") << "start page" << true << false << "ab" << 14;
    QTest::newRow("parameters page") << "parameters page" << false << false << "ab" << 15;
    QTest::newRow("parameters page, Enter") << "parameters page" << false << true << "ab" << 15;
    // Uses another word than the other rows: "yy" occurs once in the text, at 6.
    QTest::newRow("firmware notes") << "firmware notes" << false << false << "yy" << 6;
    QTest::newRow("introduction page") << "introduction page" << false << true << "ab" << 15;
    // Opened afresh: from the end again, not on from the old position.
    QTest::newRow("start page over the problem cases")
        << "start page over the problem cases" << false << false << "ab" << 15;
    // An empty text counts as not found, yet the page opens all the same.
    QTest::newRow("empty text: nothing after the blank") << "start page" << false << false << "" << -1;
}

// The problem cases open with the result instead of an empty content area.
void TestSearch::searchFromAnotherPage()
{
    QFETCH(QString, page);
    QFETCH(bool, english);
    QFETCH(bool, enter);
    QFETCH(QString, text);
    QFETCH(int, expected);

    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    QVERIFY(showOtherPage(page));
    // Drops any prompts raised on the way to the page, so that the checks below see just those of
    // the search.
    fixture->prompts.take();

    QLineEdit *field = probe().ui()->lineEdit;
    // Types the text itself because search() ends with a click on the button, and this way must do
    // without it.
    if (enter) {
        field->clear();
        typeText(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        search(text);
    }

    const Ui::MainWindow *ui = probe().ui();
    const QWidget *central = ui->centralWidget;
    QCOMPARE(edit()->geometry(), QRect(160, 100, central->width() - 160, central->height() - 100));
    QCOMPARE(edit()->toPlainText(), english ? QString("english ab Ab AB\n") : threeTimes);
    QCOMPARE(probe().webView()->geometry(), collapsed);
    QCOMPARE(ui->tabWidget->geometry(), collapsed);
    QCOMPARE(ui->pushButton_15->geometry(), collapsed);
    // What lies in the middle of the content area is the text.
    const QPoint middle = central->mapTo(&fixture->window, edit()->geometry().center());
    // childAt() gives the innermost widget at that point, so the text passes only if nothing lies
    // over it. A matching geometry alone would not show this.
    QVERIFY(edit()->isAncestorOf(fixture->window.childAt(middle)));
    if (expected < 0) {
        expectNotFound(text, english);
        QCOMPARE(selected(), -1);
    } else {
        QVERIFY(fixture->prompts.take().isEmpty());
        QCOMPARE(selected(), expected);
        // The selection has the letter case of the text, for instance "AB" for a typed "ab".
        QCOMPARE(edit()->textCursor().selectedText().compare(text, Qt::CaseInsensitive), 0);
    }
}

// "ab " is found only where a blank follows: not at the final "AB.".
void TestSearch::trailingBlankIsSearchedFor()
{
    openPage();
    search("ab ");
    // The match at 15 is followed by a full stop and is passed over. If the blank were cut off the
    // typed text, the search would stop there first.
    QCOMPARE(selected(), 9);
    QCOMPARE(edit()->textCursor().selectedText(), QString("Ab "));
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 3);
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 9);
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestSearch::reopeningStartsAtTheEndAgain()
{
    openPage();
    search("ab");
    fixture->driver.click("pushButton");
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 3);

    // Read again from the file, not kept from before.
    writeCases(false, "AB then ab, Ab\n");
    openPage();
    QCOMPARE(edit()->toPlainText(), QString("AB then ab, Ab\n"));
    // Opening the page again leaves the typed "ab" in the field, so a click is enough.
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 12);
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestSearch::searchClosesTheOtherPages()
{
    openFirmwarePage();
    // Gives the parameter tabs a size by hand, so that they are open together with the firmware
    // notes and both have to be closed by one search.
    probe().ui()->tabWidget->setGeometry(160, 100, 600, 600);
    search("zz");

    const Ui::MainWindow *ui = probe().ui();
    QVERIFY(fixture->prompts.take().isEmpty());
    // "zz" occurs once, at 12.
    QCOMPARE(selected(), 12);
    QCOMPARE(ui->tabWidget->geometry(), collapsed);
    QCOMPARE(probe().webView()->geometry(), collapsed);
    QCOMPARE(ui->pushButton_15->geometry(), collapsed);
    QCOMPARE(ui->pushButton_17->geometry(), collapsed);
    QCOMPARE(ui->pushButton_18->geometry(), collapsed);
    QCOMPARE(probe().selectorPanel()->geometry(), collapsed);
    QVERIFY(probe().firmwarePanelClosed());
    QCOMPARE(ui->pushButton_6->styleSheet(), normalLooks[0]);
    QCOMPARE(ui->pushButton_8->styleSheet(), normalLooks[1]);
    QCOMPARE(ui->pushButton_9->styleSheet(), normalLooks[2]);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(fixture->driver.position(n)->styleSheet(), QString("QPushButton {}"));
    // The notes browser is left where it was, under the problem cases.
    QVERIFY(ui->textBrowser_2->width() > 0);

    // The next click on the firmware button opens its list again.
    fixture->driver.openFirmwareList();
    QCOMPARE(probe().selectorPanel()->geometry(),
             fixture->driver.shownPanel(QRect(160, 108, 180, 730)));
}

// Both Enter keys search as the find button does, and the typed text stays.
void TestSearch::enterSearches()
{
    openPage();
    QLineEdit *field = probe().ui()->lineEdit;
    QTest::keyClicks(field, "ab");
    // Key_Return is the main key and Key_Enter the one on the keypad. Qt reports them as different
    // keys, so both are tried: the first selects 15, the second goes on to 9.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(selected(), 15);
    QTest::keyClick(field, Qt::Key_Enter);
    QCOMPARE(selected(), 9);
    QCOMPARE(field->text(), QString("ab"));
    QVERIFY(fixture->prompts.take().isEmpty());

    field->clear();
    QTest::keyClicks(field, "qq");
    QTest::keyClick(field, Qt::Key_Return);
    expectNotFound("qq");
    // The failed search by Enter keeps the earlier match, as one by the button does.
    QCOMPARE(selected(), 9);
}

VORLA_TEST_MAIN(TestSearch)
#include "tst_search.moc"
