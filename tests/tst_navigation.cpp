// Board choice, the five panel buttons and the side-bar looks, driven by
// clicks on the real buttons of the window and of the selector panel.
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

// One click and the state it must leave.
struct Step
{
    // "board", "language", "firmware", "screenUi", "modules", "intro", or
    // "panel N" for the selector panel's position N.
    QString click;
    // Lists marked open (flag false): b board, l language, u screen UI,
    // m modules, f firmware.
    const char *open;
    // Nominal geometry, run through the driver's shownPanel before comparison. Closed panels
    // differ in their top-left corner too, so the value also tells which path closed the panel.
    QRect panel;
    // Looks of pushButton_6, _8, _9: N normal, S normal as the pressed
    // handlers write it (one more blank), A active (black), I the form's own.
    const char *looks;
    // No-board box of this step: "", "zh" or "en".
    const char *message;
};
using Steps = QVector<Step>;

// Translates the step words of the tables into object names. Words of the form "panel N" are not
// looked up here; click handles them separately.
const QMap<QString, QString> sideButtons = {
    {"board", "pushButton_2"},    {"language", "pushButton_7"}, {"firmware", "pushButton_6"},
    {"screenUi", "pushButton_8"}, {"modules", "pushButton_9"},  {"intro", "pushButton_4"},
};

// Builds the exact style sheet for one look. button is the index 0, 1 or 2 in the order of
// Step::looks, and a larger one is out of range for the lists below. look(1, 'N') gives the normal
// sheet with ui.png.
QString look(int button, char code)
{
    const QString image = QStringList{"tool", "ui", "Mode"}.at(button);
    switch (code) {
    case 'N':
        return "QPushButton { border-image: url(:/Images/Image/" + image
               + ".png);}QPushButton:hover:!pressed { color: #00cdff; };";
    // Differs from N by just the blank before the second QPushButton. Both draw alike, but the
    // string comparison keeps them apart and so shows which handler wrote the sheet last.
    case 'S':
        return "QPushButton { border-image: url(:/Images/Image/" + image
               + ".png);} QPushButton:hover:!pressed { color: #00cdff; };";
    // Written out in full instead of built from the image name, because the Mode sheet has a blank
    // before background-color that the other two lack.
    case 'A':
        return QStringList{
            "QPushButton {border-image: url(:/Images/Image/tool.png);background-color: rgb(0,0,0) }",
            "QPushButton {border-image: url(:/Images/Image/ui.png);background-color: rgb(0,0,0) }",
            "QPushButton {border-image: url(:/Images/Image/Mode.png); background-color: rgb(0,0,0) }",
        }.at(button);
    // The form's sheets also differ in line breaks and blanks, for example four line breaks at the
    // end of the ui one, so they cannot share a pattern.
    case 'I':
        return QStringList{
            "\nQPushButton{ border-image: url(:/Images/Image/tool.png); }\nQPushButton:hover:!pressed { color: #00cdff; }\n",
            "\nQPushButton{ border-image: url(:/Images/Image/ui.png); }\nQPushButton:hover:!pressed { color: #00cdff; }\n\n\n\n",
            "\nQPushButton{border-image: url(:/Images/Image/Mode.png);}\nQPushButton:hover:!pressed { color: #00cdff; }\n",
        }.at(button);
    }
    // An unknown code yields a text that equals no real sheet, so it fails to match instead of
    // passing unnoticed.
    return "bad look code";
}

const QRect panelOpen(160, 108, 180, 730);
// The board list opens at the left edge, while the other lists open 160 further right.
const QRect boardListOpen(0, 108, 180, 730);
// Closed form left by a second click on the board or language button, by the introduction button,
// and by a list button that finds no board.
const QRect panelAside(158, 105, 0, 0);
// Closed form left when the firmware, screen-UI or module button closes its own list: the size
// goes but the corner stays where the open list had it.
const QRect panelClosedInPlace(160, 108, 0, 0);
// Closed form left after an entry of the board or language list has been chosen.
const QRect panelReset(0, 0, 0, 0);

// The board list opened and the board at this position chosen.
Steps boardChosen(int position)
{
    // Two steps to put in front of a row. They expect no list to be marked open beforehand, since
    // the first must leave just "b". position counts entries in the panel and is not the board
    // number.
    return {{"board", "b", boardListOpen, "NNN", ""},
            {QString("panel %1").arg(position), "", panelReset, "NNN", ""}};
}

} // namespace

// Lets a whole step list travel through a test data column. The macro specialises a Qt template
// and therefore has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, and init and cleanup around each data row. A slot
    // ending in _data supplies the rows for the slot of the same name without the suffix.
    void initTestCase();
    void init();
    void cleanup();
    void panelFlags_data();
    void panelFlags();
    void boardChoice_data();
    void boardChoice();
    void introduction_data();
    void introduction();
    void listChoice_data();
    void listChoice();
    void introductionAndParametersBlackOnlyWhileHeld_data();
    void introductionAndParametersBlackOnlyWhileHeld();
    void listButtonsWhileHeld_data();
    void listButtonsWhileHeld();

private:
    QPushButton *button(const QString &name) const;
    void click(const QString &what);
    void chooseBoard(int panelPosition);
    void chooseEnglish();
    QString openFlags() const;
    QString sideLooks() const;
    QRect expectedPage(int y) const;

    MainWindowProbe &probe() const { return fixture->driver.probe; }

    std::unique_ptr<ShownWindow> fixture;
};

void TestNavigation::initTestCase()
{
    // The pages are plain placeholders. The tests here compare URLs and geometries and do not look
    // at page content, so a folder needs no more than its controlInfo.htm.
    FixtureTree::clear();
    const char *folders[] = {"VorLaR",       "VorLaM",        "VorLaMlite",   "VorLaMpro407",
                             "VorLaMpro446", "VorLaMproX407", "VorLaMproX446"};
    for (const char *language : {"chinese", "english"}) {
        FixtureTree::write(QString("%1/mainInfo.htm").arg(language), "<html><body>start</body></html>");
        for (const char *folder : folders)
            FixtureTree::write(QString("%1/%2/presentation/controlInfo.htm").arg(language, folder),
                               "<html><body>board</body></html>");
    }
}

void TestNavigation::init()
{
    // Each row starts from a newly built window, which is why the tables can state the looks and
    // flags from the first click on.
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestNavigation::cleanup()
{
    fixture.reset();
}

QPushButton *TestNavigation::button(const QString &name) const
{
    // qPrintable points into a temporary that lives until the end of this full expression, so the
    // pointer is good for the call but must not be stored.
    return fixture->driver.button(qPrintable(name));
}

void TestNavigation::click(const QString &what)
{
    // "panel " has six characters, so mid(6) leaves the number: "panel 7" becomes position 7.
    QPushButton *target = what.startsWith("panel ") ? fixture->driver.position(what.mid(6).toInt())
                                                    : button(sideButtons.value(what));
    // A failure returns from click alone. The calling test runs on with the failure recorded, so
    // its later checks may fail as a consequence.
    QVERIFY2(target, qPrintable(what));
    // A full click, so the pressed and the released handlers of the button both run. The tests of
    // held buttons use mousePress instead.
    QTest::mouseClick(target, Qt::LeftButton);
}

// Takes the position in the list. Positions 6 and 7 belong to boards 7 and 6, so do not pass a
// board number here.
void TestNavigation::chooseBoard(int panelPosition)
{
    click("board");
    click(QString("panel %1").arg(panelPosition));
}

void TestNavigation::chooseEnglish()
{
    click("language");
    // The second entry of the language list is English. The panel reuses the same buttons for its
    // lists, so the language list has to be opened first.
    click("panel 2");
    QVERIFY(probe().englishMode());
}

QString TestNavigation::openFlags() const
{
    // The letters are appended in the fixed order b, l, u, m, f, and the tables must use it as
    // well: "bf" matches but "fb" would not. The probe reports closed flags, hence the negations.
    QString open;
    if (!probe().boardPanelClosed())
        open += 'b';
    if (!probe().languagePanelClosed())
        open += 'l';
    if (!probe().uiPanelClosed())
        open += 'u';
    if (!probe().modulePanelClosed())
        open += 'm';
    if (!probe().firmwarePanelClosed())
        open += 'f';
    return open;
}

// The look codes of pushButton_6, _8 and _9, '?' for a sheet that is none of them.
QString TestNavigation::sideLooks() const
{
    QString codes;
    for (const char *name : {"pushButton_6", "pushButton_8", "pushButton_9"}) {
        const QString sheet = button(name)->styleSheet();
        // The number of codes gathered so far doubles as the button index for look, so the names
        // above have to stay in the order tool, ui, Mode.
        const int i = codes.size();
        char found = '?';
        for (char code : {'N', 'S', 'A', 'I'}) {
            if (sheet == look(i, code))
                found = code;
        }
        codes += found;
    }
    return codes;
}

QRect TestNavigation::expectedPage(int y) const
{
    const QWidget *central = probe().ui()->centralWidget;
    // The page area right of the side bar, down to the lower right corner. With a central widget
    // of 1000 by 800 and y 107 it is 840 by 693.
    return QRect(160, y, central->width() - 160, central->height() - y);
}

void TestNavigation::panelFlags_data()
{
    QTest::addColumn<Steps>("steps");

    QTest::newRow("board list opens and closes without a board")
        << Steps{{"board", "b", boardListOpen, "NNN", ""}, {"board", "", panelAside, "NNN", ""}};
    QTest::newRow("language list opens and closes")
        << Steps{{"language", "l", panelOpen, "NNN", ""}, {"language", "", panelAside, "NNN", ""}};
    // Without a board the click still marks the list open although the panel has no size. The
    // second click therefore takes the closing branch and shows no message, and the third brings
    // the message again.
    QTest::newRow("no board: firmware message, closing branch, message again")
        << Steps{{"firmware", "f", panelAside, "ASS", "zh"},
                 {"firmware", "", panelClosedInPlace, "NSS", ""},
                 {"firmware", "f", panelAside, "ASS", "zh"}};
    // The pressed handlers do not write the same sheets for the neighbours: firmware leaves S on
    // both others, screen UI leaves N on both, and modules leaves N on firmware but S on screen
    // UI.
    QTest::newRow("no board: screen-UI message, closing branch, message again")
        << Steps{{"screenUi", "u", panelAside, "NAN", "zh"},
                 {"screenUi", "", panelClosedInPlace, "NNN", ""},
                 {"screenUi", "u", panelAside, "NAN", "zh"}};
    QTest::newRow("no board: module message, closing branch, message again")
        << Steps{{"modules", "m", panelAside, "NSA", "zh"},
                 {"modules", "", panelClosedInPlace, "NSN", ""},
                 {"modules", "m", panelAside, "NSA", "zh"}};
    // Choosing the language closes the list and switches later messages to English. It does not
    // count as choosing a board.
    QTest::newRow("no board in English")
        << Steps{{"language", "l", panelOpen, "NNN", ""},
                 {"panel 2", "", panelReset, "NNN", ""},
                 {"modules", "m", panelAside, "NSA", "en"}};
    // The plus binds tighter than the stream operator, so the row receives one joined list of
    // seven steps. Opening one side list clears the flags of the other two; the repeated firmware
    // click then closes it.
    QTest::newRow("with a board the side lists replace each other")
        << boardChosen(2) + Steps{{"firmware", "f", panelOpen, "ASS", ""},
                                  {"screenUi", "u", panelOpen, "NAN", ""},
                                  {"modules", "m", panelOpen, "NSA", ""},
                                  {"firmware", "f", panelOpen, "ASS", ""},
                                  {"firmware", "", panelClosedInPlace, "NSS", ""}};
    // Opening the board list does not clear the firmware flag, giving "bf". The next firmware
    // click thus closes instead of opening and leaves b set; the one after it opens the list and
    // clears b.
    QTest::newRow("firmware list left open under the board list")
        << boardChosen(1) + Steps{{"firmware", "f", panelOpen, "ASS", ""},
                                  {"board", "bf", boardListOpen, "NNN", ""},
                                  {"firmware", "b", panelClosedInPlace, "NSS", ""},
                                  {"firmware", "f", panelOpen, "ASS", ""}};
    // The same carry-over with the language list. Since l survives the firmware click, the last
    // language click is a closing one.
    QTest::newRow("firmware list left open under the language list")
        << boardChosen(3) + Steps{{"firmware", "f", panelOpen, "ASS", ""},
                                  {"language", "lf", panelOpen, "NNN", ""},
                                  {"firmware", "l", panelClosedInPlace, "NSS", ""},
                                  {"language", "", panelAside, "NNN", ""}};
    // Unlike firmware, the screen-UI flag is cleared by the board list, so a single click opens
    // the screen-UI list again.
    QTest::newRow("screen-UI list is closed by opening the board list")
        << boardChosen(2) + Steps{{"screenUi", "u", panelOpen, "NAN", ""},
                                  {"board", "b", boardListOpen, "NNN", ""},
                                  {"screenUi", "u", panelOpen, "NAN", ""}};
    // The introduction collapses the panel but keeps the firmware flag, so firmware has to be
    // clicked twice before its list is back.
    QTest::newRow("introduction leaves the firmware list marked open")
        << boardChosen(4) + Steps{{"firmware", "f", panelOpen, "ASS", ""},
                                  {"intro", "f", panelAside, "NNN", ""},
                                  {"firmware", "", panelClosedInPlace, "NSS", ""},
                                  {"firmware", "f", panelOpen, "ASS", ""}};
    QTest::newRow("introduction closes the other lists")
        << boardChosen(5) + Steps{{"modules", "m", panelOpen, "NSA", ""},
                                  {"intro", "", panelAside, "NNN", ""},
                                  {"modules", "m", panelOpen, "NSA", ""}};
    // The introduction button is no toggle: each click without a board gives the message anew and
    // marks no list open.
    QTest::newRow("introduction without a board, twice")
        << Steps{{"intro", "", panelAside, "NNN", "zh"}, {"intro", "", panelAside, "NNN", "zh"}};
    // The contrast to the carry-over rows: choosing an entry resets the firmware flag too, so one
    // click opens the firmware list.
    QTest::newRow("a board choice closes every list, the firmware list too")
        << boardChosen(7) + Steps{{"firmware", "f", panelOpen, "ASS", ""},
                                  {"board", "bf", boardListOpen, "NNN", ""},
                                  {"panel 2", "", panelReset, "NNN", ""},
                                  {"firmware", "f", panelOpen, "ASS", ""}};
    QTest::newRow("a language choice closes every list")
        << boardChosen(1) + Steps{{"firmware", "f", panelOpen, "ASS", ""},
                                  {"language", "lf", panelOpen, "NNN", ""},
                                  {"panel 1", "", panelReset, "NNN", ""},
                                  {"firmware", "f", panelOpen, "ASS", ""}};
}

void TestNavigation::panelFlags()
{
    QFETCH(Steps, steps);
    // Before the first click the three buttons still carry the sheets of the form. The first click
    // on a side button replaces them.
    QCOMPARE(sideLooks(), QString("III"));

    for (int s = 0; s < steps.size(); ++s) {
        const Step &step = steps.at(s);
        // Names the step in failure messages, counted from 1 to match the order in the table; the
        // data row alone would not tell which click went wrong.
        const QByteArray where = QString("step %1 (%2)").arg(s + 1).arg(step.click).toUtf8();
        click(step.click);
        QVERIFY2(openFlags() == step.open, where + " open lists: " + openFlags().toUtf8());
        QVERIFY2(probe().selectorPanel()->geometry() == fixture->driver.shownPanel(step.panel),
                 where + " panel geometry");
        QVERIFY2(sideLooks() == step.looks, where + " looks: " + sideLooks().toUtf8());

        // Taken after every step so that a box is counted for the click that raised it and cannot
        // satisfy a later step.
        const QList<PromptCall> calls = fixture->prompts.take();
        const QString message = step.message;
        QVERIFY2(calls.size() == (message.isEmpty() ? 0 : 1), where + " message boxes");
        if (message.isEmpty())
            continue;
        const PromptCall &box = calls.first();
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.title, message == "en" ? QString("Notice") : QString("提示"));
        // The text is compared exactly, including the two blanks and the line break at the end of
        // the English one.
        QCOMPARE(box.text, message == "en" ? QString("Please choose the  controller\n")
                                           : QString("未选择主板"));
    }
}

void TestNavigation::boardChoice_data()
{
    QTest::addColumn<bool>("english");
    // panelPosition is what gets clicked, and board is the number the window must store. They
    // agree for positions 1 to 5 and cross over for 6 and 7.
    QTest::addColumn<int>("panelPosition");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");

    QTest::newRow("position 1") << false << 1 << 1 << "VorLa R" << "VorLaR";
    QTest::newRow("position 2") << false << 2 << 2 << "VorLa M" << "VorLaM";
    QTest::newRow("position 3: lower-case la") << false << 3 << 3 << "Vorla M lite" << "VorLaMlite";
    QTest::newRow("position 4") << false << 4 << 4 << "VorLa M pro(407)" << "VorLaMpro407";
    QTest::newRow("position 5") << false << 5 << 5 << "VorLa M pro(446)" << "VorLaMpro446";
    QTest::newRow("position 6 is the 446") << false << 6 << 7 << "VorLa M pro X(446)" << "VorLaMproX446";
    QTest::newRow("position 7 is the 407") << false << 7 << 6 << "VorLa M pro X(407)" << "VorLaMproX407";
    QTest::newRow("English, position 7") << true << 7 << 6 << "VorLa M pro X(407)" << "VorLaMproX407";
    QTest::newRow("English, position 3") << true << 3 << 3 << "Vorla M lite" << "VorLaMlite";
}

void TestNavigation::boardChoice()
{
    QFETCH(bool, english);
    QFETCH(int, panelPosition);
    QFETCH(int, board);
    QFETCH(QString, name);
    QFETCH(QString, folder);

    if (english)
        chooseEnglish();
    // Both marks are raised first, since otherwise the checks that a board choice clears them
    // would hold without the choice doing anything.
    probe().edited1() = true;
    probe().edited2() = true;
    chooseBoard(panelPosition);

    QCOMPARE(probe().selectedBoard(), board);
    QCOMPARE(button("pushButton_2")->text(), name);
    QVERIFY(!probe().edited1());
    QVERIFY(!probe().edited2());
    const QString language = english ? "english" : "chinese";
    QCOMPARE(probe().dataDir(), QCoreApplication::applicationDirPath() + "/data/vorla/" + language + "/");
    QCOMPARE(probe().webView()->url(),
             QUrl::fromLocalFile(probe().dataDir() + folder + "/presentation/controlInfo.htm"));
    // After a board choice the page starts at y 97; after the introduction button it starts at y
    // 107.
    QCOMPARE(probe().webView()->geometry(), expectedPage(97));
    QCOMPARE(probe().selectorPanel()->geometry(), panelReset);
    QCOMPARE(openFlags(), QString());
    QVERIFY(fixture->prompts.take().isEmpty());

    // The same board again clears the marks again.
    probe().edited1() = true;
    // Guards against a shortcut that skips the work when the board number does not change.
    chooseBoard(panelPosition);
    QCOMPARE(probe().selectedBoard(), board);
    QVERIFY(!probe().edited1());
}

void TestNavigation::introduction_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("panelPosition"); // 0: no board chosen
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("message");

    QTest::newRow("Chinese, no board") << false << 0 << "chinese/mainInfo.htm" << "zh";
    QTest::newRow("English, no board") << true << 0 << "english/mainInfo.htm" << "en";
    QTest::newRow("board 2, then English")
        << true << 2 << "english/VorLaM/presentation/controlInfo.htm" << "";
    // The row is named after the board number, while the column holds the panel position: position
    // 7 is board 6.
    QTest::newRow("board 6, Chinese")
        << false << 7 << "chinese/VorLaMproX407/presentation/controlInfo.htm" << "";
}

void TestNavigation::introduction()
{
    QFETCH(bool, english);
    QFETCH(int, panelPosition);
    QFETCH(QString, page);
    QFETCH(QString, message);

    // The board is chosen before the language, so the English row with a board also checks that a
    // language change keeps the board.
    if (panelPosition)
        chooseBoard(panelPosition);
    if (english)
        chooseEnglish();
    // Pages the introduction button takes over.
    probe().ui()->plainTextEdit->setGeometry(160, 100, 500, 500);
    probe().ui()->tabWidget->setGeometry(160, 100, 500, 500);
    probe().ui()->label_9->setGeometry(200, 300, 400, 245);
    // A neutral start address. Without it the web view could already show the expected page, and
    // the check would say nothing about the click.
    probe().webView()->setUrl(QUrl("about:blank"));
    fixture->prompts.take();

    // The page must load after the box has closed.
    QUrl urlWhileOpen;
    // Runs while a message box is open and records the page shown at that moment. It captures a
    // local by reference, so it must not be called once this function has returned.
    fixture->prompts.whileOpen = [&](const PromptCall &) { urlWhileOpen = probe().webView()->url(); };
    click("intro");

    const QList<PromptCall> calls = fixture->prompts.take();
    QCOMPARE(calls.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(calls.first().title, message == "en" ? QString("Notice") : QString("提示"));
        // Still the blank page while the box was open, so the load came afterwards. In rows
        // without a message the callback does not run and there is nothing to compare.
        QCOMPARE(urlWhileOpen, QUrl("about:blank"));
    }
    QCOMPARE(probe().webView()->url(), QUrl::fromLocalFile(FixtureTree::root() + "/vorla/" + page));
    QCOMPARE(probe().webView()->geometry(), expectedPage(107));
    QCOMPARE(probe().ui()->plainTextEdit->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(probe().ui()->tabWidget->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(probe().ui()->label_9->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(probe().selectorPanel()->geometry(), panelAside);
}

void TestNavigation::listChoice_data()
{
    QTest::addColumn<int>("panelPosition");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("sideButton");
    QTest::addColumn<QRect>("arrow");
    // The length of this list is also the number of positions that must be visible, so an entry
    // without text needs an empty string here.
    QTest::addColumn<QStringList>("captions");

    // The arrow keeps x and size and moves 120 down from one side button to the next: 290, 410,
    // 530.
    const QRect firmwareArrow(0, 290, 11, 16);
    const QRect screenUiArrow(0, 410, 11, 16);
    const QRect moduleArrow(0, 530, 11, 16);
    const QStringList threeZh = {"2.8英寸屏幕", "3.5英寸屏幕", "4.3-5.0英寸屏幕"};
    const QStringList threeEn = {"2.8-inch screen", "3.5-inch screen", "4.3-5.0-inch\n screen"};

    QTest::newRow("board 1 firmware, Chinese") << 1 << false << "firmware" << firmwareArrow
                                               << QStringList{"5.0英寸屏幕"};
    QTest::newRow("board 1 screen UI, English") << 1 << true << "screenUi" << screenUiArrow
                                                << QStringList{"5-inch screen"};
    QTest::newRow("board 2 firmware, English") << 2 << true << "firmware" << firmwareArrow << threeEn;
    QTest::newRow("board 3 screen UI, Chinese") << 3 << false << "screenUi" << screenUiArrow << threeZh;
    // The shared list is const, so a copy is extended. The parentheses are needed, because
    // otherwise the text would be streamed into the data row as a further column.
    QTest::newRow("board 4 firmware, Chinese")
        << 4 << false << "firmware" << firmwareArrow << (QStringList(threeZh) << "7.0-10.1英寸屏幕");
    // The first value is a panel position. Position 6 is board 7, which is why name and number
    // differ.
    QTest::newRow("board 7 screen UI, English")
        << 6 << true << "screenUi" << screenUiArrow << (QStringList(threeEn) << "7.0-10.1-inch\n screen");
    QTest::newRow("board 1 modules, English") << 1 << true << "modules" << moduleArrow
                                              << QStringList{"WIFIModule", "High Power\nMotor Drive"};
    QTest::newRow("board 2 modules, Chinese")
        << 2 << false << "modules" << moduleArrow
        << QStringList{"SD卡外接模块", "USB外接模块", "WIFI模块", "断电续打模块",
                       "三进一出模块", "双头模块", "外接大热床模块", "外接驱动器"};
    QTest::newRow("board 3 modules, Chinese")
        << 3 << false << "modules" << moduleArrow
        << QStringList{"SD卡外接模块", "USB驱动模块", "WIFI模块", "断电续打模块"};
    QTest::newRow("board 5 modules, English")
        << 5 << true << "modules" << moduleArrow
        << QStringList{"SD card slot", "USB port external", "WIFI Module", "power \ncontinued to play",
                       "Micro-Power \nContinued to Play", "E2 module", "Heated bed \npower expansion",
                       "Z2 module"};
    // Board 6 sits at position 7. The two empty strings at the end bring the count to eight, so
    // positions 7 and 8 must have a width although they show no caption.
    QTest::newRow("board 6 modules, Chinese: two shown without text")
        << 7 << false << "modules" << moduleArrow
        << QStringList{"SD卡外接模块", "USB外接模块", "WIFI模块", "大型断电续打",
                       "Mini断电续打", "外接大热床模块", "", ""};
}

void TestNavigation::listChoice()
{
    QFETCH(int, panelPosition);
    QFETCH(bool, english);
    QFETCH(QString, sideButton);
    QFETCH(QRect, arrow);
    QFETCH(QStringList, captions);

    // The captions have to follow the language chosen last, even though the board was picked while
    // the window was still Chinese.
    chooseBoard(panelPosition);
    if (english)
        chooseEnglish();
    click(sideButton);

    QVERIFY(fixture->prompts.take().isEmpty());
    QCOMPARE(probe().selectorPanel()->geometry(), fixture->driver.shownPanel(panelOpen));
    QVERIFY(probe().selectorPanel()->isVisible());
    QCOMPARE(probe().selectorPanel()->findChild<QWidget *>("label_2")->geometry(), arrow);
    for (int n = 1; n <= 8; ++n) {
        const QPushButton *entry = fixture->driver.position(n);
        const bool shown = n <= captions.size();
        // Visibility is judged by width, since a hidden entry is shrunk to nothing. A hidden entry
        // must have lost its text as well, so nothing from a longer list remains.
        QCOMPARE(entry->width() != 0, shown);
        QCOMPARE(entry->text(), shown ? captions.at(n - 1) : QString());
    }
}

void TestNavigation::introductionAndParametersBlackOnlyWhileHeld_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("released");

    QTest::newRow("introduction")
        << "pushButton_4"
        << "QPushButton {border-image: url(:/Images/Image/state.png);background-color: rgb(0,0,0) }"
        << "QPushButton { border-image: url(:/Images/Image/state.png);}QPushButton:hover:!pressed { color: #00cdff; };";
    QTest::newRow("machine parameters")
        << "pushButton_5"
        << "QPushButton { border-image: url(:/Images/Image/set.png);background-color: rgb(0,0,0)} "
        << "QPushButton { border-image: url(:/Images/Image/set.png);}QPushButton:hover:!pressed { color: #00cdff; };";
}

void TestNavigation::introductionAndParametersBlackOnlyWhileHeld()
{
    QFETCH(QString, name);
    QFETCH(QString, held);
    QFETCH(QString, released);

    QPushButton *b = button(name);
    // Pressed without a release, so the sheet can be read while the button is held. A full click
    // would show just the final sheet.
    QTest::mousePress(b, Qt::LeftButton);
    QCOMPARE(b->styleSheet(), held);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCOMPARE(b->styleSheet(), released);
}

void TestNavigation::listButtonsWhileHeld_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("looks");

    QTest::newRow("firmware") << "pushButton_6" << "ASS";
    QTest::newRow("screen UI") << "pushButton_8" << "NAN";
    QTest::newRow("modules") << "pushButton_9" << "NSA";
}

void TestNavigation::listButtonsWhileHeld()
{
    QFETCH(QString, name);
    QFETCH(QString, looks);

    QPushButton *b = button(name);
    QTest::mousePress(b, Qt::LeftButton);
    // The looks are already complete at the press and equal those after the full click in
    // panelFlags. The press has replaced the form's sheets on the two other buttons as well.
    QCOMPARE(sideLooks(), looks);
    // Completes the click so that the button is not still held when cleanup destroys the window.
    QTest::mouseRelease(b, Qt::LeftButton);
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
VORLA_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
