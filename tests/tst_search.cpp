// The problem-cases page and the backward search of the top bar.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

const QRect collapsed(0, 0, 0, 0);
// One paragraph with the same two letters three times, each in another case.
const QString threeTimes = "xx ab yy Ab zz AB.\n";
const QString normalLooks[] = {
    "QPushButton { border-image: url(:/Images/Image/tool.png);}QPushButton:hover:!pressed { color: #00cdff; };",
    "QPushButton { border-image: url(:/Images/Image/ui.png);}QPushButton:hover:!pressed { color: #00cdff; };",
    "QPushButton { border-image: url(:/Images/Image/Mode.png);}QPushButton:hover:!pressed { color: #00cdff; };",
};

void writeCases(bool english, const QString &text)
{
    FixtureTree::write(QString(english ? "english" : "chinese") + "/question/ques.txt", text.toUtf8());
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void problemCasesPage_data();
    void problemCasesPage();
    void missingProblemCases();
    void badByteLeavesTheRestReadable();
    void pressedLook();
    void walksBackwardsThroughThreeOccurrences();
    void clickAtTheBeginningFindsNothing();
    void searchBeforeThePageWasOpened_data();
    void searchBeforeThePageWasOpened();
    void trailingBlankIsSearchedFor();
    void reopeningStartsAtTheEndAgain();
    void searchClosesTheOtherPages();
    void enterDoesNotSearch();

private:
    void search(const QString &text);
    void openPage() { fixture->driver.click("pushButton_13"); }
    // Start of the selection, or -1 without one.
    int selected() const;
    void expectNotFound(const QString &text);
    void openFirmwarePage();
    QPlainTextEdit *edit() const { return probe().ui()->plainTextEdit; }
    MainWindowProbe &probe() const { return fixture->driver.probe; }

    std::unique_ptr<ShownWindow> fixture;
};

void TestSearch::initTestCase()
{
    FixtureTree::clear();
    for (const char *language : {"chinese", "english"}) {
        FixtureTree::write(QString(language) + "/mainInfo.htm", "<html><body>start</body></html>");
        FixtureTree::write(QString(language) + "/VorLaM/firmware/info.txt", "notes\n");
        FixtureTree::write(QString(language) + "/VorLaM/presentation/controlInfo.htm",
                           "<html><body>board</body></html>");
    }
}

void TestSearch::init()
{
    writeCases(false, threeTimes);
    writeCases(true, "english ab Ab AB\n");
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestSearch::cleanup()
{
    fixture.reset();
}

void TestSearch::search(const QString &text)
{
    probe().ui()->lineEdit->clear();
    QTest::keyClicks(probe().ui()->lineEdit, text);
    fixture->driver.click("pushButton");
}

int TestSearch::selected() const
{
    const QTextCursor cursor = edit()->textCursor();
    return cursor.hasSelection() ? cursor.selectionStart() : -1;
}

void TestSearch::expectNotFound(const QString &text)
{
    const QList<PromptCall> calls = fixture->prompts.take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().icon, QMessageBox::Warning);
    QCOMPARE(calls.first().title, QString("查找"));
    QCOMPARE(calls.first().text, "找不到 " + text);
    QCOMPARE(calls.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestSearch::openFirmwarePage()
{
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
    openFirmwarePage();
    // Left from earlier pages.
    probe().webView()->setGeometry(160, 97, 800, 600);
    probe().ui()->label_9->setGeometry(300, 300, 800, 490);
    edit()->setPlainText("left from before");
    openPage();

    const Ui::MainWindow *ui = probe().ui();
    QVERIFY(fixture->prompts.take().isEmpty());
    QCOMPARE(edit()->toPlainText(), shown);
    QCOMPARE(edit()->document()->blockCount(), shown.count('\n') + 1);
    QVERIFY(edit()->isReadOnly());
    const QWidget *central = ui->centralWidget;
    QCOMPARE(edit()->geometry(), QRect(160, 100, central->width() - 160, central->height() - 80));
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
    QVERIFY(QFile::remove(FixtureTree::root() + "/vorla/chinese/question/ques.txt"));
    openPage();
    const QList<PromptCall> calls = fixture->prompts.take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().title, QString("Warnning"));
    QCOMPARE(calls.first().text, QString("can't open"));
    QCOMPARE(edit()->toPlainText(), QString());
    QVERIFY(edit()->width() > 0);
}

// A Latin-1 byte in a UTF-8 text is one replacement mark; the Chinese around
// it reads, and a search finds what follows it.
void TestSearch::badByteLeavesTheRestReadable()
{
    FixtureTree::write("chinese/question/ques.txt",
                       QString::fromUtf8("喷头堵塞 caf").toUtf8() + "\xe9 nozzle\r\n"
                               + QString::fromUtf8("热床不加热\r\n").toUtf8());
    openPage();
    QCOMPARE(edit()->toPlainText(), QString::fromUtf8("喷头堵塞 caf\uFFFD nozzle\n热床不加热\n"));
    search("nozzle");
    QCOMPARE(selected(), 10);
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestSearch::pressedLook()
{
    QPushButton *button = fixture->driver.button("pushButton_13");
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(button->styleSheet(),
             QString("QPushButton {border-image: url(:/Images/Image/question.png);background-color: rgb(0,0,0) }"));
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(button->styleSheet(),
             QString("QPushButton {border-image: url(:/Images/Image/question.png);}"
                     "QPushButton:hover:!pressed { color: #00cdff; };"));
}

void TestSearch::walksBackwardsThroughThreeOccurrences()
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
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush brush = edit()->palette().brush(group, QPalette::Highlight);
        QCOMPARE(brush.color(), QColor(Qt::darkGreen));
        QCOMPARE(brush.style(), Qt::SolidPattern);
    }

    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 9);
    QCOMPARE(edit()->textCursor().selectedText(), QString("Ab"));
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 3);
    QCOMPARE(edit()->textCursor().selectedText(), QString("ab"));
    QVERIFY(fixture->prompts.take().isEmpty());

    fixture->driver.click("pushButton");
    expectNotFound("ab");
    QCOMPARE(selected(), 3);
    QCOMPARE(edit()->textCursor().selectedText(), QString("ab"));
}

void TestSearch::clickAtTheBeginningFindsNothing()
{
    openPage();
    const QRect start = edit()->cursorRect(QTextCursor(edit()->document()));
    QTest::mouseClick(edit()->viewport(), Qt::LeftButton, {}, start.center());
    QCOMPARE(edit()->textCursor().position(), 0);
    search("ab");
    expectNotFound("ab");
}

void TestSearch::searchBeforeThePageWasOpened_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");

    QTest::newRow("a word") << false << "ab";
    QTest::newRow("English: the same Chinese box") << true << "ab";
    QTest::newRow("empty text: nothing after the blank") << false << "";
}

void TestSearch::searchBeforeThePageWasOpened()
{
    QFETCH(bool, english);
    QFETCH(QString, text);

    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    search(text);
    expectNotFound(text);
    QCOMPARE(edit()->geometry(), collapsed);
    QCOMPARE(edit()->toPlainText(), QString());
}

// "ab " is found only where a blank follows: not at the final "AB.".
void TestSearch::trailingBlankIsSearchedFor()
{
    openPage();
    search("ab ");
    QCOMPARE(selected(), 9);
    QCOMPARE(edit()->textCursor().selectedText(), QString("Ab "));
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 3);
    QVERIFY(fixture->prompts.take().isEmpty());
    fixture->driver.click("pushButton");
    expectNotFound("ab ");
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
    fixture->driver.click("pushButton");
    QCOMPARE(selected(), 12);
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestSearch::searchClosesTheOtherPages()
{
    openFirmwarePage();
    probe().ui()->tabWidget->setGeometry(160, 100, 600, 600);
    search("zz");

    const Ui::MainWindow *ui = probe().ui();
    expectNotFound("zz"); // the page was never opened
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
    // The notes browser is left where it was.
    QVERIFY(ui->textBrowser_2->width() > 0);

    // The next click on the firmware button opens its list again.
    fixture->driver.openFirmwareList();
    QCOMPARE(probe().selectorPanel()->geometry(), QRect(160, 108, 180, 730));
}

void TestSearch::enterDoesNotSearch()
{
    openPage();
    QTest::keyClicks(probe().ui()->lineEdit, "ab");
    QTest::keyClick(probe().ui()->lineEdit, Qt::Key_Return);
    QCOMPARE(selected(), -1);
    QVERIFY(fixture->prompts.take().isEmpty());
}

VORLA_TEST_MAIN(TestSearch)
#include "tst_search.moc"
