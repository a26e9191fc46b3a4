// The selector panel on its own: every list it can show, what each visible
// entry reports when clicked, the highlight, and how it sits in its parent;
// then Escape in the panel of the real window.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QWebEngineView>

#include <memory>
#include <vector>

#include "testsupport.h"
#include "window.h"
#include "windowdriver.h"

// Window::Layout is a pointer to a member function without arguments. Registering it lets a data
// column carry the list to show, which the tests call with (panel->*layout)().
Q_DECLARE_METATYPE(Window::Layout)

namespace {

// Buttons by position 1 … 8, and the top of each position.
const char *const positionNames[] = {"pushButton_2", "pushButton_3", "pushButton_4", "pushButton_5",
                                     "pushButton_6", "pushButton",   "pushButton_7", "pushButton_8"};
// The tops are 68 apart while a shown button is 70 high, so neighbours share two rows of pixels:
// position 1 covers y 0 to 69 and position 2 starts at 68.
const int positionTops[] = {0, 68, 136, 204, 272, 340, 408, 476};

// The order here fixes the order of names in SignalLog::fired, because the spies are created and
// read by the same index.
const QStringList allSignals = {
    "Chinese",      "vorlaR",       "vorlaM",        "English",       "vorlaMLite",  "vorlaMPro407",
    "vorlaMPro446", "vorlaMProX407", "vorlaMProX446", "eightSignal",   "sevenSignal", "sixSignal",
    "fiveSignal",   "fourSignal",   "threeSignal",   "twoSignal",     "oneSignal"};

// Position n of a firmware, screen-UI or module list emits entry n - 1. The board and language
// lists have signals of their own.
const QStringList numberSignals = {"oneSignal",  "twoSignal",   "threeSignal", "fourSignal",
                                   "fiveSignal", "sixSignal",   "sevenSignal", "eightSignal"};

const QString selectedLook =
    "QPushButton {border-image: url(:/Images/Image/talk.png); background-color: rgb(0,0,0) }";
// Set by a reset or by a click on another entry. It is a different string from the form's look, so
// a test can tell an untouched button from a reset one.
const QString neutralLook = "QPushButton {}";
const QString formLook = "border-image: url(:/Images/Image/frame.png);";

// The side buttons of the three lists and the image of their normal look.
struct SideLook
{
    const char *button;
    const char *image;
};
const SideLook sideLooks[] = {{"pushButton_6", "tool"}, {"pushButton_8", "ui"}, {"pushButton_9", "Mode"}};

// The board and language lists hide the arrow; the other three kinds place it at a fixed height of
// their own.
const QRect noArrow(0, 0, 0, 0);
const QRect firmwareArrow(0, 290, 11, 16);
const QRect screenUiArrow(0, 410, 11, 16);
const QRect moduleArrow(0, 530, 11, 16);

// One list of the panel with what it must show and emit. Both string lists have the same length,
// and that length is the number of visible positions.
struct ListCase
{
    const char *name;
    Window::Layout layout;
    QRect arrow;
    QStringList texts;    // captions of the shown positions, from the top
    QStringList signalNames; // what a click on each shown position emits
};

// Takes as many numbered signals as there are captions: three captions give oneSignal, twoSignal
// and threeSignal. Empty captions count, so a pro X list yields all eight.
QStringList numbered(const QStringList &texts)
{
    return numberSignals.mid(0, texts.size());
}

// The single table behind the layout tests, the click tests and the check that lists leave the
// looks alone. A list added here is covered by all three.
QVector<ListCase> listCases()
{
    const QStringList oneEn = {"5-inch screen"};
    const QStringList oneZh = {"5.0英寸屏幕"};
    const QStringList threeEn = {"2.8-inch screen", "3.5-inch screen", "4.3-5.0-inch\n screen"};
    const QStringList threeZh = {"2.8英寸屏幕", "3.5英寸屏幕", "4.3-5.0英寸屏幕"};
    const QStringList fourEn = {"2.8-inch screen", "3.5-inch screen", "4.3-5.0-inch\n screen",
                                "7.0-10.1-inch\n screen"};
    const QStringList fourZh = {"2.8英寸屏幕", "3.5英寸屏幕", "4.3-5.0英寸屏幕", "7.0-10.1英寸屏幕"};

    const QStringList rEn = {"WIFIModule", "High Power\nMotor Drive"};
    const QStringList rZh = {"WIFI模块", "外接驱动器"};
    const QStringList mEn = {"SD card slot", "USB port external", "WIFI Module",
                             "Power Continued\n to Play", "3 in 1 out Module",
                             "Double Nozzles\n Module", "Heated Bed\nPower Expansion",
                             "High Power\nMotor Drive"};
    const QStringList mZh = {"SD卡外接模块", "USB外接模块", "WIFI模块", "断电续打模块",
                             "三进一出模块", "双头模块", "外接大热床模块", "外接驱动器"};
    const QStringList liteEn = {"SD card slot", "USB port external", "WIFI Module",
                                "Power Continued\n to Play"};
    const QStringList liteZh = {"SD卡外接模块", "USB驱动模块", "WIFI模块", "断电续打模块"};
    const QStringList proEn = {"SD card slot", "USB port external", "WIFI Module",
                               "power \ncontinued to play", "Micro-Power \nContinued to Play",
                               "E2 module", "Heated bed \npower expansion", "Z2 module"};
    const QStringList proZh = {"SD卡外接模块", "USB外接模块", "WIFI模块", "大型断电续打",
                               "Mini断电续打", "双头模块", "外接大热床模块", "双Z模块"};
    // The last two captions are empty but still occupy positions 7 and 8, which must be visible
    // and emit sevenSignal and eightSignal.
    const QStringList proXEn = {"SD card slot", "USB port external", "WIFI Module",
                                "power \ncontinued to play", "Micro-Power \nContinued to Play",
                                "Heated bed \npower expansion", "", ""};
    const QStringList proXZh = {"SD卡外接模块", "USB外接模块", "WIFI模块", "大型断电续打",
                                "Mini断电续打", "外接大热床模块", "", ""};

    // The pro X 446 stands before the 407 here, the reverse of the two pro boards above them.
    // boardSignals has to keep the same order, as captions and signals are paired by index.
    const QStringList boards = {"VorLa R", "VorLa M", "VorLa M lite", "VorLa M pro(407)",
                                "VorLa M pro(446)", "VorLa M pro X(446)", "VorLa M pro X(407)"};
    const QStringList boardSignals = {"vorlaR", "vorlaM", "vorlaMLite", "vorlaMPro407",
                                      "vorlaMPro446", "vorlaMProX446", "vorlaMProX407"};

    return {
        {"boardLayout", &Window::boardLayout, noArrow, boards, boardSignals},
        {"languageLayout", &Window::languageLayout, noArrow, {"中文", "English"}, {"Chinese", "English"}},
        {"firmwareLayout1English", &Window::firmwareLayout1English, firmwareArrow, oneEn, numbered(oneEn)},
        {"firmwareLayout3English", &Window::firmwareLayout3English, firmwareArrow, threeEn, numbered(threeEn)},
        {"firmwareLayout4English", &Window::firmwareLayout4English, firmwareArrow, fourEn, numbered(fourEn)},
        {"firmwareLayout1Chinese", &Window::firmwareLayout1Chinese, firmwareArrow, oneZh, numbered(oneZh)},
        {"firmwareLayout3Chinese", &Window::firmwareLayout3Chinese, firmwareArrow, threeZh, numbered(threeZh)},
        {"firmwareLayout4Chinese", &Window::firmwareLayout4Chinese, firmwareArrow, fourZh, numbered(fourZh)},
        {"uiLayout1English", &Window::uiLayout1English, screenUiArrow, oneEn, numbered(oneEn)},
        {"uiLayout3English", &Window::uiLayout3English, screenUiArrow, threeEn, numbered(threeEn)},
        {"uiLayout4English", &Window::uiLayout4English, screenUiArrow, fourEn, numbered(fourEn)},
        {"uiLayout1Chinese", &Window::uiLayout1Chinese, screenUiArrow, oneZh, numbered(oneZh)},
        {"uiLayout3Chinese", &Window::uiLayout3Chinese, screenUiArrow, threeZh, numbered(threeZh)},
        {"uiLayout4Chinese", &Window::uiLayout4Chinese, screenUiArrow, fourZh, numbered(fourZh)},
        {"moduleLayoutREnglish", &Window::moduleLayoutREnglish, moduleArrow, rEn, numbered(rEn)},
        {"moduleLayoutMEnglish", &Window::moduleLayoutMEnglish, moduleArrow, mEn, numbered(mEn)},
        {"moduleLayoutMLiteEnglish", &Window::moduleLayoutMLiteEnglish, moduleArrow, liteEn, numbered(liteEn)},
        {"moduleLayoutMProEnglish", &Window::moduleLayoutMProEnglish, moduleArrow, proEn, numbered(proEn)},
        {"moduleLayoutMProXEnglish", &Window::moduleLayoutMProXEnglish, moduleArrow, proXEn, numbered(proXEn)},
        {"moduleLayoutRChinese", &Window::moduleLayoutRChinese, moduleArrow, rZh, numbered(rZh)},
        {"moduleLayoutMChinese", &Window::moduleLayoutMChinese, moduleArrow, mZh, numbered(mZh)},
        {"moduleLayoutMLiteChinese", &Window::moduleLayoutMLiteChinese, moduleArrow, liteZh, numbered(liteZh)},
        {"moduleLayoutMProChinese", &Window::moduleLayoutMProChinese, moduleArrow, proZh, numbered(proZh)},
        {"moduleLayoutMProXChinese", &Window::moduleLayoutMProXChinese, moduleArrow, proXZh, numbered(proXZh)},
    };
}

// Spies on all 17 signals and names the ones that fired, once per emission.
class SignalLog
{
public:
    explicit SignalLog(Window *panel)
    {
        // The leading "2" is the code that the SIGNAL macro puts before a signature, so
        // "2vorlaM()" equals SIGNAL(vorlaM()). Built by hand, it allows names taken from a list.
        for (const QString &name : allSignals)
            spies.emplace_back(new QSignalSpy(panel, ("2" + name + "()").toLatin1().constData()));
    }

    // A misspelt or missing signal gives an invalid spy that records nothing, which would look
    // like a signal that did not fire. Checking this first rules that out.
    bool valid() const
    {
        for (const auto &spy : spies)
            if (!spy->isValid())
                return false;
        return true;
    }

    // Grouped in the order of allSignals, not by time of emission. A signal emitted twice appears
    // twice, so comparing with a one-element list also catches duplicates.
    QStringList fired() const
    {
        QStringList names;
        for (size_t i = 0; i < spies.size(); ++i)
            for (int n = 0; n < spies[i]->count(); ++n)
                names << allSignals.at(int(i));
        return names;
    }

private:
    // QSignalSpy is a QObject and cannot be copied or moved, so the vector holds pointers to the
    // spies.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

} // namespace

// Most tests use a bare host widget with the panel inside, so lists, signals and looks are checked
// without the main window. The Escape tests near the end build a real window with its driver,
// because closing a list needs the window's flags and side buttons as well.
class PanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formSetUp();
    void isPlainChildWidget();
    void stacking();
    void layouts_data();
    void layouts();
    void clicks_data();
    void clicks();
    void captionsDoNotDecide_data();
    void captionsDoNotDecide();
    void collapsedPositionsIgnoreClicks();
    void highlightFollowsClicks();
    void receiverMayResetLooks();
    void layoutsKeepLooksAndPanel();
    void escapeAsksToClose();
    void escapeClosesTheOpenList_data();
    void escapeClosesTheOpenList();
    void escapeRightAfterTheClick();

private:
    QPushButton *button(int position) const;
    void checkList(const QRect &arrow, const QStringList &texts) const;
    void checkLooks(int selectedPosition) const;

    // Owns the panel as its Qt parent, so panel is just a second pointer and must not be deleted
    // separately.
    QWidget *host = nullptr;
    Window *panel = nullptr;
};

void PanelTest::initTestCase()
{
    FixtureTree::useSample();
}

void PanelTest::init()
{
    host = new QWidget;
    host->resize(400, 800);
    panel = new Window(host);
    // The panel gets its full list size here because its layouts move the buttons and the arrow
    // but leave the panel's own geometry alone.
    panel->setGeometry(0, 0, 180, 730);
    host->show();
    panel->show();
    // Clicks, focus and childAt lookups need a window that is really on screen, so the tests start
    // once the host is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(host));
}

void PanelTest::cleanup()
{
    // Deleting the host deletes the panel with it. Clearing both pointers afterwards keeps a stale
    // address from being used.
    delete host;
    host = nullptr;
    panel = nullptr;
}

QPushButton *PanelTest::button(int position) const
{
    // The name numbers do not match the positions: position 1 is pushButton_2 and position 6 is
    // pushButton. position must lie between 1 and 8.
    return panel->findChild<QPushButton *>(positionNames[position - 1]);
}

// The checks return from this helper when they fail, not from the calling test. Callers that go on
// to further work have to ask currentTestFailed.
void PanelTest::checkList(const QRect &arrow, const QStringList &texts) const
{
    QCOMPARE(panel->findChild<QLabel *>("label_2")->geometry(), arrow);
    for (int k = 1; k <= 8; ++k) {
        const int top = positionTops[k - 1];
        const bool shown = k <= texts.size();
        QPushButton *b = button(k);
        QVERIFY2(b, positionNames[k - 1]);
        // A hidden position keeps its top and loses its size. In a two-entry list, position 3 is
        // at (0, 136) with width and height 0.
        QCOMPARE(b->geometry(), shown ? QRect(0, top, 180, 70) : QRect(0, top, 0, 0));
        QCOMPARE(b->text(), shown ? texts.at(k - 1) : QString());
    }
}

// selectedPosition 0: all eight neutral.
void PanelTest::checkLooks(int selectedPosition) const
{
    // At most one button is highlighted, and the rest must have the neutral sheet. The form's
    // sheet fails here, so this suits panels that have seen a click or a reset.
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(button(k)->styleSheet(), k == selectedPosition ? selectedLook : neutralLook);
}

void PanelTest::formSetUp()
{
    // A panel of its own, unpolished and never given a geometry.
    Window fresh;
    // These values belong to the form alone. The shared panel from init would not do, because it
    // has already been resized and shown.
    QCOMPARE(fresh.objectName(), QString("Window"));
    QCOMPARE(fresh.windowTitle(), QString("Dialog"));
    QCOMPARE(fresh.size(), QSize(213, 513));
    QCOMPARE(fresh.styleSheet(), QString("background-color: rgb(49, 57, 68);"));
    QCOMPARE(fresh.font().family(), QString("微软雅黑"));
    QCOMPARE(fresh.font().pointSize(), 16);

    const QColor dark(49, 57, 68);
    const QColor grey(120, 120, 120);
    const QVector<QPalette::ColorGroup> groups = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    // Each colour group is checked by itself, since a palette set for the active group alone would
    // look right until the window lost focus.
    for (QPalette::ColorGroup group : groups) {
        const bool disabled = group == QPalette::Disabled;
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            QCOMPARE(fresh.palette().color(group, role), dark);
        QCOMPARE(fresh.palette().color(group, QPalette::ButtonText), disabled ? grey : QColor(Qt::white));
    }

    for (const char *name : positionNames) {
        auto *b = fresh.findChild<QPushButton *>(name);
        QVERIFY2(b && b->parent() == &fresh, name);
        QCOMPARE(b->font().family(), QString("微软雅黑"));
        QCOMPARE(b->font().pointSize(), 14);
        QCOMPARE(b->styleSheet(), formLook);
        QVERIFY(b->isFlat());
        QVERIFY(b->text().isEmpty());
        for (QPalette::ColorGroup group : groups) {
            const bool disabled = group == QPalette::Disabled;
            for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
                QCOMPARE(b->palette().color(group, role), dark);
            QCOMPARE(b->palette().color(group, QPalette::ButtonText),
                     disabled ? grey : QColor(168, 176, 201));
        }
    }
    // Of the eight buttons, the first is the one whose Text role is checked in addition to
    // ButtonText.
    auto *first = fresh.findChild<QPushButton *>("pushButton_2");
    QCOMPARE(first->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    QCOMPARE(first->palette().color(QPalette::Inactive, QPalette::Text), QColor(Qt::black));
    QCOMPARE(first->palette().color(QPalette::Disabled, QPalette::Text), grey);

    auto *last = fresh.findChild<QPushButton *>("pushButton_8");
    QVERIFY(last->autoDefault());
    QVERIFY(!last->isDefault());

    auto *arrow = fresh.findChild<QLabel *>("label_2");
    auto *frame = fresh.findChild<QLabel *>("label");
    QVERIFY(arrow && arrow->parent() == &fresh);
    QVERIFY(frame && frame->parent() == &fresh);
    QCOMPARE(arrow->styleSheet(), QString("border-image: url(:/Images/Image/R_L.png);"));
    QCOMPARE(frame->styleSheet(), formLook);
    QVERIFY(arrow->text().isEmpty());
    QVERIFY(frame->text().isEmpty());
    // The constructor hides the arrow and stretches the frame over the panel.
    QCOMPARE(arrow->geometry(), QRect(0, 0, 0, 0));
    // The frame already has the later panel size while the unshown form is 213 by 513, so it does
    // not depend on a resize.
    QCOMPARE(frame->geometry(), QRect(0, 0, 180, 730));
}

void PanelTest::isPlainChildWidget()
{
    // Both flags are mere hints. The window type stays Qt::Widget, so with a parent the panel is
    // an ordinary child and not a window of its own.
    QCOMPARE(panel->windowFlags(), Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    QCOMPARE(panel->windowType(), Qt::Widget);
    QVERIFY(!panel->isWindow());
    QCOMPARE(panel->window(), host);
    QVERIFY(panel->isVisible());
    // A null handle shows that the panel has no native window and is drawn as part of the host.
    QVERIFY(!panel->windowHandle());
    QCOMPARE(panel->mapTo(host, QPoint(0, 0)), QPoint(0, 0));

    // Moving it moves it inside the parent, as the main window does on resize.
    panel->boardLayout();
    panel->setGeometry(160, 108, 180, 730);
    QCOMPARE(panel->mapTo(host, QPoint(0, 0)), QPoint(160, 108));
    // Host point (170, 120) is (10, 12) inside the moved panel and thus within position 1, which
    // covers 180 by 70 from the panel's corner.
    QCOMPARE(host->childAt(170, 120), button(1));
}

void PanelTest::stacking()
{
    QStringList bottomToTop;
    // For sibling widgets the order of children is the stacking order, with the last one on top.
    // Objects that are not widgets are skipped.
    for (QObject *child : panel->children())
        if (child->isWidgetType())
            bottomToTop << child->objectName();
    QCOMPARE(bottomToTop, QStringList({"label", "pushButton_2", "pushButton_3", "pushButton_4",
                                       "pushButton_5", "pushButton_6", "pushButton", "pushButton_7",
                                       "pushButton_8", "label_2"}));

    panel->moduleLayoutMEnglish();
    // The arrow (y 530) lies over position 8 (y 476 … 545), the frame under all.
    QCOMPARE(panel->childAt(5, 535)->objectName(), QString("label_2"));
    // Same height as the point before but right of the 11-pixel arrow, so the button beneath is
    // hit. The last point, y 700, lies below the buttons and reaches the frame.
    QCOMPARE(panel->childAt(90, 535)->objectName(), QString("pushButton_8"));
    QCOMPARE(panel->childAt(90, 35)->objectName(), QString("pushButton_2"));
    QCOMPARE(panel->childAt(90, 700)->objectName(), QString("label"));
}

void PanelTest::layouts_data()
{
    QTest::addColumn<Window::Layout>("layout");
    QTest::addColumn<QRect>("arrow");
    QTest::addColumn<QStringList>("texts");
    for (const ListCase &c : listCases())
        QTest::newRow(c.name) << c.layout << c.arrow << c.texts;
}

void PanelTest::layouts()
{
    QFETCH(Window::Layout, layout);
    QFETCH(QRect, arrow);
    QFETCH(QStringList, texts);

    // Over the form's provisional geometry …
    (panel->*layout)();
    checkList(arrow, texts);
    // checkList can fail without ending this function. Stopping here keeps the second pass from
    // hiding which situation went wrong.
    if (QTest::currentTestFailed())
        return;

    // … and over a list that fills every position.
    panel->moduleLayoutMEnglish();
    (panel->*layout)();
    // The list before it filled all eight positions, so a shorter layout passes only if it also
    // shrinks and empties the positions it does not use.
    checkList(arrow, texts);
}

void PanelTest::clicks_data()
{
    QTest::addColumn<Window::Layout>("layout");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    for (const ListCase &c : listCases())
        for (int k = 1; k <= c.signalNames.size(); ++k)
            QTest::addRow("%s pos %d", c.name, k) << c.layout << k << c.signalNames.at(k - 1);
}

void PanelTest::clicks()
{
    QFETCH(Window::Layout, layout);
    QFETCH(int, position);
    QFETCH(QString, expected);

    (panel->*layout)();
    // Created after the layout call, so the log holds what the click emits and nothing from
    // building the list.
    SignalLog log(panel);
    QVERIFY(log.valid());
    QTest::mouseClick(button(position), Qt::LeftButton);
    // The comparison demands exactly one emission: a second signal or a double one fails as much
    // as a wrong one.
    QCOMPARE(log.fired(), QStringList{expected});
    checkLooks(position);
}

// A click means what the position means in the list shown, whatever its
// caption reads: captions change with the language, the meaning does not.
void PanelTest::captionsDoNotDecide_data()
{
    QTest::addColumn<Window::Layout>("layout");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("language 1 renamed") << &Window::languageLayout << 1 << "Chinese" << "Chinese";
    QTest::newRow("language 2 renamed") << &Window::languageLayout << 2 << "英文" << "English";
    // The caption is that of the other language, so a handler that read the text would emit
    // English.
    QTest::newRow("language 1 named English") << &Window::languageLayout << 1 << "English" << "Chinese";
    QTest::newRow("board 1 renamed") << &Window::boardLayout << 1 << "vorla r" << "vorlaR";
    QTest::newRow("board 3 named another board") << &Window::boardLayout << 3 << "VorLa M" << "vorlaMLite";
    QTest::newRow("board 6 named 407") << &Window::boardLayout << 6 << "VorLa M pro X(407)" << "vorlaMProX446";
    // Even an empty caption must not silence the entry; the position alone decides.
    QTest::newRow("board 7 empty") << &Window::boardLayout << 7 << "" << "vorlaMProX407";
    QTest::newRow("module 1 named Chinese") << &Window::moduleLayoutMEnglish << 1 << "中文" << "oneSignal";
    QTest::newRow("module 2 named English") << &Window::moduleLayoutMEnglish << 2 << "English" << "twoSignal";
    QTest::newRow("module 5 named a board") << &Window::moduleLayoutMEnglish << 5 << "VorLa M pro(446)" << "fiveSignal";
    QTest::newRow("screen 1 named a board") << &Window::uiLayout4Chinese << 1 << "VorLa R" << "oneSignal";
}

void PanelTest::captionsDoNotDecide()
{
    QFETCH(Window::Layout, layout);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    (panel->*layout)();
    // Has to follow the layout call, because that writes the captions and would undo the change.
    button(position)->setText(text);
    SignalLog log(panel);
    QTest::mouseClick(button(position), Qt::LeftButton);
    QCOMPARE(log.fired(), QStringList{expected});
}

void PanelTest::collapsedPositionsIgnoreClicks()
{
    // The language list uses two positions, so 3 to 8 have no size.
    panel->languageLayout();
    SignalLog log(panel);
    for (int k = 3; k <= 8; ++k)
        QTest::mouseClick(button(k), Qt::LeftButton);
    QCOMPARE(log.fired(), QStringList());
    // The buttons must still have the form's sheet. A click that got through would have changed
    // the looks, even one that emitted no signal.
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(button(k)->styleSheet(), formLook);
}

void PanelTest::highlightFollowsClicks()
{
    // Until the first reset or click the buttons keep the form's look.
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(button(k)->styleSheet(), formLook);

    panel->boardLayout();
    QTest::mouseClick(button(1), Qt::LeftButton);
    checkLooks(1);
    QTest::mouseClick(button(7), Qt::LeftButton);
    checkLooks(7);
    // A second click on the highlighted entry keeps it highlighted; the look is not a toggle.
    QTest::mouseClick(button(7), Qt::LeftButton);
    checkLooks(7);
    panel->resetButtonStyles();
    checkLooks(0);
}

void PanelTest::receiverMayResetLooks()
{
    // Choosing a board resets the panel from inside the signal; that must stick.
    connect(panel, &Window::vorlaM, panel, &Window::resetButtonStyles);
    panel->boardLayout();
    QTest::mouseClick(button(2), Qt::LeftButton);
    checkLooks(0);
}

void PanelTest::layoutsKeepLooksAndPanel()
{
    panel->boardLayout();
    QTest::mouseClick(button(3), Qt::LeftButton);
    const QString frameSheet = panel->findChild<QLabel *>("label")->styleSheet();
    for (const ListCase &c : listCases()) {
        (panel->*c.layout)();
        // The highlight belongs to the position and stays at 3 even in lists with fewer than three
        // entries. Removing it is the task of resetButtonStyles.
        checkLooks(3);
        QCOMPARE(panel->geometry(), QRect(0, 0, 180, 730));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->findChild<QLabel *>("label")->geometry(), QRect(0, 0, 180, 730));
        QCOMPARE(panel->findChild<QLabel *>("label")->styleSheet(), frameSheet);
    }
}

// The panel never hides itself: it asks its window to close the list.
void PanelTest::escapeAsksToClose()
{
    panel->firmwareLayout3English();
    QTest::mouseClick(button(2), Qt::LeftButton);
    // The click gave the entry the focus, so the key goes to the button first and must find its
    // way up to the panel.
    QCOMPARE(host->focusWidget(), button(2));
    SignalLog log(panel);
    // closeRequested is not in allSignals, so it needs a spy of its own, while the log shows that
    // Escape chose no entry.
    QSignalSpy closeRequests(panel, &Window::closeRequested);

    QTest::keyClick(host->focusWidget(), Qt::Key_Escape);
    QCOMPARE(closeRequests.count(), 1);
    QCOMPARE(log.fired(), QStringList());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->geometry(), QRect(0, 0, 180, 730));
    checkList(firmwareArrow, {"2.8-inch screen", "3.5-inch screen", "4.3-5.0-inch\n screen"});
    checkLooks(2);
}

void PanelTest::escapeClosesTheOpenList_data()
{
    // Clicked before the list under test, to set up a flag that opening this list does not clear.
    QTest::addColumn<QString>("openedBefore"); // list button clicked first, or ""
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("entry"); // entry clicked before Escape, 0: none

    QTest::newRow("board list") << "" << "pushButton_2" << 0;
    QTest::newRow("language list") << "" << "pushButton_7" << 0;
    QTest::newRow("firmware list, an entry shown") << "" << "pushButton_6" << 1;
    QTest::newRow("screen-UI list, an entry shown") << "" << "pushButton_8" << 2;
    QTest::newRow("module list, an entry shown") << "" << "pushButton_9" << 3;
    QTest::newRow("module list") << "" << "pushButton_9" << 0;
    // The board list leaves the firmware list marked open.
    QTest::newRow("board list over the firmware list") << "pushButton_6" << "pushButton_2" << 0;
}

// The click that opens a list leaves the focus on its button, outside the
// panel; Escape closes the list all the same.
void PanelTest::escapeRightAfterTheClick()
{
    ShownWindow shown;
    QVERIFY(shown.show());
    WindowDriver &driver = shown.driver;
    Window *selector = driver.probe.selectorPanel();
    // With no board the firmware button would raise a message box instead of opening its list.
    QVERIFY(driver.chooseBoard(2));
    for (const char *button : {"pushButton_6", "pushButton_7", "pushButton_2"}) {
        driver.click(button);
        QVERIFY2(selector->width() > 0, button);
        // Confirms the starting point: the focus is outside the panel, so a key handler in the
        // panel alone would miss this Escape.
        QVERIFY(!selector->isAncestorOf(shown.window.focusWidget()));
        // Sent to the native window, so Qt itself picks the receiver, as it would for a real key
        // press.
        QTest::keyClick(shown.window.windowHandle(), Qt::Key_Escape);
        QVERIFY2(selector->geometry().isEmpty(), button);
        QVERIFY(driver.probe.firmwarePanelClosed() && driver.probe.languagePanelClosed()
                && driver.probe.boardPanelClosed());
    }
    // One click must be enough. A flag left over from the lists closed above could turn it into a
    // closing click.
    driver.click("pushButton_9");
    QVERIFY(selector->width() > 0);
}

// Escape leaves the flags as a closing click does, so the next click on any
// list button shows its list.
void PanelTest::escapeClosesTheOpenList()
{
    QFETCH(QString, openedBefore);
    QFETCH(QString, list);
    QFETCH(int, entry);

    ShownWindow shown;
    QVERIFY(shown.show());
    WindowDriver &driver = shown.driver;
    MainWindowProbe &probe = driver.probe;
    Window *selector = probe.selectorPanel();
    const Ui::MainWindow *ui = probe.ui();
    const QWebEngineView *webView = probe.webView();
    // Kept in a variable because the loop further down uses its constData pointer, which would
    // dangle if taken from a temporary.
    const QByteArray listName = list.toLatin1();
    QVERIFY(driver.chooseBoard(2));
    if (!openedBefore.isEmpty())
        driver.click(openedBefore.toLatin1());

    // Moves the focus into the panel where needed, so this test covers Escape from inside;
    // escapeRightAfterTheClick covers the case outside.
    const auto escape = [&] {
        if (!selector->isAncestorOf(shown.window.focusWidget()))
            driver.position(1)->setFocus(); // the user tabbed into the panel
        QTest::keyClick(shown.window.windowHandle(), Qt::Key_Escape);
    };
    // A failed check leaves just this lambda, which is why the calls are followed by a look at
    // currentTestFailed.
    const auto expectAllClosed = [&] {
        // Closed means no size, not hidden: the panel stays visible so that setting a geometry is
        // enough to open it again.
        QVERIFY(selector->isVisible());
        QVERIFY(selector->geometry().isEmpty());
        QVERIFY(probe.boardPanelClosed());
        QVERIFY(probe.languagePanelClosed());
        QVERIFY(probe.firmwarePanelClosed());
        QVERIFY(probe.uiPanelClosed());
        QVERIFY(probe.modulePanelClosed());
        for (const SideLook &side : sideLooks)
            QCOMPARE(driver.button(side.button)->styleSheet(),
                     QString("QPushButton { border-image: url(:/Images/Image/%1.png);}"
                             "QPushButton:hover:!pressed { color: #00cdff; };")
                         .arg(side.image));
    };

    driver.click(listName);
    if (entry) {
        driver.clickPosition(entry);
        // A chosen entry shows its page either in the text browser or in the web view, depending
        // on the list, so one of the two must have a width.
        QVERIFY(ui->textBrowser_2->width() > 0 || webView->width() > 0);
    }
    QVERIFY(selector->width() > 0);
    if (entry)
        QCOMPARE(shown.window.focusWidget(), driver.position(entry));
    escape();
    expectAllClosed();
    if (QTest::currentTestFailed())
        return;
    // Closing also removes the highlight of the chosen entry, so the next list opens without a
    // mark.
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(driver.position(n)->styleSheet(), neutralLook);
    // The page of the chosen entry stays.
    if (entry)
        QVERIFY(ui->textBrowser_2->width() > 0 || webView->width() > 0);

    // Tries the five list buttons and then the list of this row once more. Each starts from the
    // state Escape left, so one wrong flag would make a click close instead of open.
    for (const char *next : {"pushButton_6", "pushButton_8", "pushButton_9", "pushButton_2",
                             "pushButton_7", listName.constData()}) {
        driver.click(next);
        const bool boardList = QByteArray(next) == "pushButton_2";
        QCOMPARE(selector->geometry(), driver.shownPanel(boardList ? QRect(0, 108, 180, 730)
                                                                   : QRect(160, 108, 180, 730)));
        QVERIFY(selector->isVisible());
        // What the user sees at the first position is the list's first entry.
        const QPoint first = selector->geometry().topLeft() + QPoint(90, 35);
        // The point (90, 35) is the middle of the first entry. childAt returns the topmost widget
        // there, so this fails if a page covers the panel even though its geometry is right.
        QCOMPARE(shown.window.childAt(first), driver.position(1));
        QVERIFY(!driver.position(1)->text().isEmpty());
        escape();
        expectAllClosed();
        if (QTest::currentTestFailed())
            return;
    }
    // A board was chosen at the start, so no click along the way may have raised a message box.
    QVERIFY(shown.prompts.take().isEmpty());
}

VORLA_TEST_MAIN(PanelTest)

#include "tst_panel.moc"
