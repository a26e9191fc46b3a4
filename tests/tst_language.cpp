// The language switch, reached through the real language list.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

using Texts = QList<QPair<QString, QString>>;

// Button texts a switch sets, by object name.
Texts buttonTexts(bool english)
{
    // Compared character by character: the leading newlines, the trailing blanks and the spelling
    // all count. The Chinese names of the same buttons have no trailing blanks, so blanks left
    // over from English would show.
    if (english)
        return {{"pushButton_3", "Update"},
                {"pushButton_7", "Engilsh"},
                {"pushButton_11", "Website"},
                {"pushButton_12", "VorLaCloud  "},
                {"pushButton_14", "Store  "},
                {"pushButton_4", "\n\n\nIntroduction"},
                {"pushButton_5", "\n\n\nMachine Parameters"},
                {"pushButton_6", "\n\n\nFirmware"},
                {"pushButton_8", "\n\n\nScreen UI"},
                {"pushButton_9", "\n\n\nExpansion Module"},
                {"pushButton_13", "\n\n\nProblem Cases"}};
    return {{"pushButton_3", "更新"},
            {"pushButton_7", "中文"},
            {"pushButton_11", "官网"},
            {"pushButton_12", "沃拉云"},
            {"pushButton_14", "购买链接"},
            {"pushButton_4", "\n\n\n主控介绍"},
            {"pushButton_5", "\n\n\n参数设置"},
            {"pushButton_6", "\n\n\n主控固件"},
            {"pushButton_8", "\n\n\n主控界面"},
            {"pushButton_9", "\n\n\n相关模块"},
            {"pushButton_13", "\n\n\n问题案列"}};
}

// In the order of sideNames in switchLanguage(). One set serves both languages, as the switch must
// leave these looks the same. The whole string is compared, down to the last semicolon.
const char *const sideLooks[] = {
    "QPushButton { border-image: url(:/Images/Image/tool.png);}QPushButton:hover:!pressed { color: #00cdff; };",
    "QPushButton { border-image: url(:/Images/Image/ui.png);}QPushButton:hover:!pressed { color: #00cdff; };",
    "QPushButton { border-image: url(:/Images/Image/Mode.png);}QPushButton:hover:!pressed { color: #00cdff; };",
};

} // namespace

// Each data row runs in a new window that init() has already shown, so a row states its full
// starting point: language first, then board.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void getButtonsBeforeAnySwitch();
    void switchLanguage_data();
    void switchLanguage();

private:
    QPushButton *button(const QString &name) const;
    void click(QPushButton *target);
    void chooseLanguage(bool english);

    MainWindowProbe &probe() const { return fixture->driver.probe; }

    std::unique_ptr<ShownWindow> fixture;
};

void TestLanguage::initTestCase()
{
    // The start page differs between the trees, and its path is what shows later which language
    // the web view was sent to.
    FixtureTree::clear();
    FixtureTree::write("chinese/mainInfo.htm", "<html><body>开始</body></html>");
    FixtureTree::write("english/mainInfo.htm", "<html><body>start</body></html>");
}

void TestLanguage::init()
{
    fixture.reset(new ShownWindow);
    // If this fails, QtTest skips the test function for the row, so the tests can count on a
    // window that is shown.
    QVERIFY(fixture->show());
}

void TestLanguage::cleanup()
{
    fixture.reset();
}

QPushButton *TestLanguage::button(const QString &name) const
{
    // Gives null for a name that isn't there; click() turns that into a failure.
    return probe().ui()->centralWidget->findChild<QPushButton *>(name);
}

void TestLanguage::click(QPushButton *target)
{
    // Stops before the click on a null button. Only this function is left, so the caller carries
    // on with the failure recorded.
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
}

void TestLanguage::chooseLanguage(bool english)
{
    // The first click opens the list in the selector panel, the second picks from it. The panel's
    // buttons share names with the window's, so they must be looked up in the panel: there
    // pushButton_3 is English and pushButton_2 Chinese.
    click(button("pushButton_7"));
    click(probe().selectorPanel()->findChild<QPushButton *>(english ? "pushButton_3" : "pushButton_2"));
}

void TestLanguage::getButtonsBeforeAnySwitch()
{
    // Before a switch the style is a bare border-image rule. After one, even back to Chinese, it
    // is wrapped in a QPushButton selector, which switchLanguage() expects.
    for (const char *name : {"pushButton_15", "pushButton_17", "pushButton_18"})
        QCOMPARE(button(name)->styleSheet(), QString("border-image: url(:/Images/Image/get.png);"));
}

void TestLanguage::switchLanguage_data()
{
    // The position counts places in the list and isn't the board's number: the row for board 6
    // clicks place 7, and the row for board 7 clicks place 6.
    QTest::addColumn<int>("boardPosition"); // in the board list; 0: no board
    QTest::addColumn<bool>("fromEnglish");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("boardText");

    QTest::newRow("to English, no board") << 0 << false << true << "VorLa Controller";
    QTest::newRow("to English, board 5") << 5 << false << true << "Vorla M pro(446)";
    QTest::newRow("to English, board 6") << 7 << false << true << "Vorla M pro X(407)";
    QTest::newRow("back to Chinese, no board: no blanks") << 0 << true << false << "沃拉主控";
    QTest::newRow("back to Chinese, board 5") << 5 << true << false << "Vorla M pro(446)";
    QTest::newRow("back to Chinese, board 3") << 3 << true << false << "Vorla M lite";
    QTest::newRow("back to Chinese, board 1") << 1 << true << false << "VorLa R";
    QTest::newRow("Chinese again, board 7") << 6 << false << false << "Vorla M pro X(446)";
    QTest::newRow("English again, board 2") << 2 << true << true << "VorLa M";
    QTest::newRow("English again, board 4") << 4 << true << true << "Vorla M pro(407)";
}

void TestLanguage::switchLanguage()
{
    QFETCH(int, boardPosition);
    QFETCH(bool, fromEnglish);
    QFETCH(bool, english);
    QFETCH(QString, boardText);

    // A new window is in Chinese, so only the rows that start from English need a switch first.
    // With fromEnglish equal to english, the row chooses the language already in use.
    if (fromEnglish)
        chooseLanguage(true);
    int board = 0;
    if (boardPosition) {
        click(button("pushButton_2"));
        // Place 1 is the first name, so place 5 takes index 4, "pushButton_6". Place 6 is the
        // button named plain "pushButton", out of the numbering.
        click(probe().selectorPanel()->findChild<QPushButton *>(
            QStringList{"pushButton_2", "pushButton_3", "pushButton_4", "pushButton_5",
                        "pushButton_6", "pushButton", "pushButton_7"}
                .at(boardPosition - 1)));
        // Kept to show below that the switch doesn't lose the board. Zero means no board, so a
        // click that chose nothing fails here and not later.
        board = probe().selectedBoard();
        QVERIFY(board != 0);
    }
    // The start page must be loaded again, even in the language in use.
    probe().webView()->setUrl(QUrl("about:blank"));
    // Taken after the board is chosen and just before the switch, so that a later difference can
    // only come from the switch.
    const QString hint6 = probe().ui()->textBrowser_6->toHtml();
    const QString hint7 = probe().ui()->textBrowser_7->toHtml();

    chooseLanguage(english);

    QCOMPARE(probe().englishMode(), english);
    // The data folder changes with the language, and the start page is loaded from it by a local
    // file address.
    const QString root = QCoreApplication::applicationDirPath()
                         + (english ? "/data/vorla/english/" : "/data/vorla/chinese/");
    QCOMPARE(probe().dataDir(), root);
    QCOMPARE(probe().selectedBoard(), board);
    QCOMPARE(probe().webView()->url(), QUrl::fromLocalFile(root + "mainInfo.htm"));
    const QWidget *central = probe().ui()->centralWidget;
    // The web view fills what the side bar, 160 wide, and the top bar, 97 high, leave free: a
    // central widget of 1200 x 800 gives 1040 x 703.
    QCOMPARE(probe().webView()->geometry(),
             QRect(160, 97, central->width() - 160, central->height() - 97));

    QCOMPARE(fixture->window.windowTitle(), english ? QString("VorLa Client V1.5") : QString("VorLa 客户端 V1.5"));
    // With a board chosen, the button keeps the board's name in either language; without one, it
    // shows the general text in the new language.
    QCOMPARE(button("pushButton_2")->text(), boardText);
    for (const auto &text : buttonTexts(english))
        QVERIFY2(button(text.first)->text() == text.second, qPrintable(text.first));
    QCOMPARE(probe().ui()->lineEdit->placeholderText(), english ? QString("search...") : QString("搜索..."));

    // Unlike the side buttons, the get buttons have a picture for each language.
    const QString getLook = english ? "QPushButton {border-image: url(:/Images/Image/Englishget.png);}"
                                    : "QPushButton {border-image: url(:/Images/Image/get.png);}";
    for (const char *name : {"pushButton_15", "pushButton_17", "pushButton_18"})
        QVERIFY2(button(name)->styleSheet() == getLook, name);

    // The switch closes the panel and every list.
    QCOMPARE(probe().selectorPanel()->geometry(), QRect(0, 0, 0, 0));
    // The panel's size alone wouldn't do: each list keeps a closed state of its own, and all five
    // must agree with the empty panel.
    QVERIFY(probe().boardPanelClosed() && probe().languagePanelClosed() && probe().uiPanelClosed()
            && probe().modulePanelClosed() && probe().firmwarePanelClosed());
    const char *sideNames[] = {"pushButton_6", "pushButton_8", "pushButton_9"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(button(sideNames[i])->styleSheet(), QString(sideLooks[i]));
    // The notes and their first get button are emptied too, so nothing of an earlier page stays
    // over the start page.
    QCOMPARE(probe().ui()->textBrowser_2->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(probe().ui()->pushButton_15->geometry(), QRect(0, 0, 0, 0));

    // The parameter hints are the parameters page's to set.
    QCOMPARE(probe().ui()->textBrowser_6->toHtml(), hint6);
    QCOMPARE(probe().ui()->textBrowser_7->toHtml(), hint7);
    // The switch must go through without a prompt.
    QVERIFY(fixture->prompts.take().isEmpty());
}

VORLA_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
