/*
 * Drives the main window with key presses and checks where the focus lands, that the widgets
 * reached can be seen, and that the focus ring stands out. The data files are written once; each
 * test row then gets a window of its own, which start() must show and activate before a key is
 * sent. Keys go in through press(), and the result is read back as text by focusName() and
 * offScreen(), so a step table can describe a whole journey and walk() can follow Tab round the
 * chain. Focus changes and repaints may come late, so the checks on them are retried until a
 * timeout.
 */
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "colourcontrast.h"
#include "focusmark.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

// Three links, so that the page keeps Tab for a while and must give it back.
const QByteArray startPage = "<html><body><a href='#a'>a</a> <a href='#b'>b</a> "
                             "<a href='#c'>c</a></body></html>";
// The value of a line follows its "&". The journey types 5 into the first field, which holds
// 0.0125 here, and expects "M100 S5" in the exported file, without the sign.
const QByteArray firstTemplate =
    ";speed\nM100 S&0.0125\n;optional\n~M200 S&1.5\n;steps\nM300 I&7\n";
const QByteArray secondTemplate = ";X\nM500 S&2\n";
// Written to both language trees, so the journey can look for "problem" whichever language it runs
// in.
const QByteArray problemCases = "问题 problem\n";

// A key press and the widget that has the keys after it.
struct Step
{
    int key;
    Qt::KeyboardModifiers modifiers;
    // Spelled the way focusName() returns it, such as "panel:pushButton_2" or
    // "quickWidget:field:0". It is also the failure message when that widget is off screen.
    const char *focus;
};

const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers shift = Qt::ShiftModifier;

// Into English by the language list, back to the board button.
const Step toEnglish[] = {
    {Qt::Key_Tab, none, "pushButton_7"},
    {Qt::Key_Space, none, "pushButton_7"},
    {Qt::Key_Down, none, "panel:pushButton_2"},
    {Qt::Key_Down, none, "panel:pushButton_3"},
    {Qt::Key_Return, none, "pushButton_7"},
    {Qt::Key_Tab, shift, "pushButton_2"},
};

// From the board button: VorLa M chosen in the panel, a value typed into the
// first field and exported, the firmware list opened and closed, a search.
const Step journey[] = {
    {Qt::Key_Space, none, "pushButton_2"},
    {Qt::Key_Down, none, "panel:pushButton_2"},
    {Qt::Key_Down, none, "panel:pushButton_3"},
    {Qt::Key_Up, none, "panel:pushButton_2"},
    {Qt::Key_Down, none, "panel:pushButton_3"},
    {Qt::Key_Return, none, "pushButton_2"},
    {Qt::Key_2, ctrl, "pushButton_5"},
    {Qt::Key_Tab, none, "pushButton_6"},
    {Qt::Key_Tab, none, "pushButton_8"},
    {Qt::Key_Tab, none, "pushButton_9"},
    {Qt::Key_Tab, none, "pushButton_13"},
    {Qt::Key_Tab, none, "qt_tabwidget_tabbar"},
    {Qt::Key_Tab, none, "parameterSearch"},
    {Qt::Key_Tab, none, "quickWidget:field:0"},
    {Qt::Key_5, none, "quickWidget:field:0"},
    {Qt::Key_Tab, none, "quickWidget:field:1"},
    {Qt::Key_Tab, shift, "quickWidget:field:0"},
    {Qt::Key_E, ctrl, "pushButton_10"},
    {Qt::Key_3, ctrl, "pushButton_6"},
    {Qt::Key_Down, none, "panel:pushButton_2"},
    {Qt::Key_Escape, none, "pushButton_6"},
    {Qt::Key_Tab, shift, "pushButton_5"},
    {Qt::Key_Tab, shift, "pushButton_4"},
    {Qt::Key_Tab, shift, "pushButton"},
    {Qt::Key_Tab, shift, "lineEdit"},
    {Qt::Key_P, none, "lineEdit"},
    {Qt::Key_Return, none, "lineEdit"},
};

} // namespace

// QtTest runs init() and cleanup() around each data row, so no focus, language or open list is
// carried from one row to the next.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void journeyByKeys_data();
    void journeyByKeys();
    void noTabStopIsOffScreen_data();
    void noTabStopIsOffScreen();
    void tipsNameTheShortcuts_data();
    void tipsNameTheShortcuts();
    void focusRingStandsOut_data();
    void focusRingStandsOut();
    void rowShowsItsFocusRing();

private:
    bool start();
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void run(const Step *steps, int count);
    // Takes the length from the array's type, so a step table can grow without a count to keep in
    // step. It accepts real arrays only, not pointers to steps.
    template<int n>
    void run(const Step (&steps)[n]) { run(steps, n); }
    bool chooseBoardByKeys();
    QString focusName() const;
    QString activeLink() const;
    QString offScreen(const QWidget *widget) const;
    void walk(bool forward);

    Ui::MainWindow *ui() const { return shown->driver.probe.ui(); }

    // Holds a window only between init() and cleanup(); ui() and the helpers use it without a
    // check.
    std::unique_ptr<ShownWindow> shown;
};

// Both languages get the same files, so that the same steps and the same checks fit either of
// them.
void KeyboardTest::initTestCase()
{
    FixtureTree::clear();
    for (const char *language : {"chinese/", "english/"}) {
        const QString root(language);
        FixtureTree::write(root + "mainInfo.htm", startPage);
        // The journey's first field is the M100 line of this template, as the export shows, so
        // changing the template's first record means changing the journey's check too.
        FixtureTree::write(root + "VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate);
        FixtureTree::write(root + "VorLaM/setting/Delta-Kossel.gcode", secondTemplate);
        FixtureTree::write(root + "question/ques.txt", problemCases);
    }
}

// Builds the window without showing it, which leaves a test room to set prompts.fileAnswers before
// it calls start().
void KeyboardTest::init()
{
    shown = std::make_unique<ShownWindow>();
}

void KeyboardTest::cleanup()
{
    shown.reset();
}

// Without an active window there is no focus widget, and focusName() would answer "none" to every
// question. Returns false if the window can't be shown or isn't active in time; the tests stop
// there.
bool KeyboardTest::start()
{
    if (!shown->show())
        return false;
    shown->window.activateWindow();
    return QTest::qWaitForWindowActive(&shown->window);
}

// Through the window system, so the keys go where the focus is.
void KeyboardTest::press(int key, Qt::KeyboardModifiers modifiers)
{
    // windowHandle() is null until the native window exists, so start() has to come first.
    QTest::keyClick(shown->window.windowHandle(), Qt::Key(key), modifiers);
}

// A failed check leaves only this function: the calling test goes on with the failure already
// recorded.
void KeyboardTest::run(const Step *steps, int count)
{
    for (int i = 0; i < count; ++i) {
        press(steps[i].key, steps[i].modifiers);
        // The wait also paces the keys, as the next one is sent only after this one has moved the
        // focus. Where the name stays the same, as after Space on the board button, the check
        // passes at once.
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), QString(steps[i].focus), eventTimeoutMs);
        QVERIFY2(offScreen(QApplication::focusWidget()).isEmpty(), steps[i].focus);
    }
}

// Expects the focus on the board button, where it is after start(). Space opens the list, the two
// Downs reach its second button and Return picks it. Nothing is checked between the keys; the
// selected board becoming 2 shows that all of them arrived.
bool KeyboardTest::chooseBoardByKeys()
{
    for (int key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        press(key);
    return QTest::qWaitFor([this] { return shown->driver.probe.selectedBoard() == 2; });
}

// The widget with the keys by its form's name; the panel's buttons, named
// like the window's, with "panel:"; a declarative view's field or box by
// its row.
QString KeyboardTest::focusName() const
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return "none";
    // Asked before the plain name is used, since "pushButton_2" alone could mean the window's
    // button or the panel's.
    if (shown->driver.probe.selectorPanel()->isAncestorOf(focused))
        return "panel:" + focused->objectName();
    // The focus sits on a widget inside the web view, hence the question about ancestry. Every
    // link gives the same name here; activeLink() tells them apart.
    if (shown->driver.probe.webView()->isAncestorOf(focused))
        return "webView";
    auto *view = qobject_cast<QQuickWidget *>(focused);
    if (!view)
        return focused->objectName();
    QQuickItem *item = view->quickWindow()->activeFocusItem();
    // The item with the focus may be an inner part of a control, so climb to the nearest item that
    // Tab stops at. If there is none, the view's own name is the answer.
    while (item && !item->activeFocusOnTab())
        item = item->parentItem();
    if (!item)
        return view->objectName();
    // An item with a "record" property counts as a field, any other as a box. The row comes from
    // the parent's "number": a field in row 0 gives "quickWidget:field:0", an item without a
    // parent gives -1.
    const bool field = item->property("record").isValid();
    const QQuickItem *record = item->parentItem();
    return QString("%1:%2:%3")
            .arg(view->objectName(), field ? "field" : "box")
            .arg(record ? record->property("number").toInt() : -1);
}

// Returns the markup of the page's focused element. The links of the start page differ in their
// href, so a changed text means that Tab moved within the page. No answer in time gives a null
// string.
QString KeyboardTest::activeLink() const
{
    QString text;
    // A flag of its own, because an empty text is a valid answer and can't serve as the sign that
    // one came.
    bool answered = false;
    shown->driver.probe.webView()->page()->runJavaScript(
        "document.activeElement ? document.activeElement.outerHTML : ''",
        [&](const QVariant &result) {
            text = result.toString();
            answered = true;
        });
    return QTest::qWaitFor([&] { return answered; }, eventTimeoutMs) ? text : QString();
}

// Why the widget is not on screen, or nothing: it and every widget it lies
// in must have an area, inside the window, and no cover (the panel, the web
// view) may lie over it.
QString KeyboardTest::offScreen(const QWidget *widget) const
{
    // isVisible() stays true for a widget squeezed to no size or pushed out of the window, which
    // is why the geometry is checked as well.
    if (!widget || !widget->isVisible())
        return "hidden";
    QMainWindow &window = shown->window;
    // The climb stops at the window, so the widget must be one of its descendants.
    for (const QWidget *outer = widget; outer != &window; outer = outer->parentWidget()) {
        if (outer->size().isEmpty())
            return outer->objectName() + " collapsed";
    }
    const QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    // One shared pixel is enough: a widget partly cut off by the window's edge still passes.
    if (!window.rect().intersects(rect))
        return "outside the window";
    for (const QWidget *cover : {static_cast<const QWidget *>(shown->driver.probe.selectorPanel()),
                                 static_cast<const QWidget *>(shown->driver.probe.webView())}) {
        // A cover counts only when it hides the whole widget, and never for a widget that lies
        // inside it. A closed panel of 0 x 0 contains nothing and so covers nothing.
        const QRect over(cover->mapTo(&window, QPoint(0, 0)), cover->size());
        if (!cover->isAncestorOf(widget) && over.contains(rect))
            return widget->objectName() + " under " + cover->objectName();
    }
    return {};
}

// Tab (or Shift+Tab) round the whole chain back to where it began; a view
// that kept the keys would never get there.
void KeyboardTest::walk(bool forward)
{
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first);
    // Turns a view that never gives the keys back into a failure instead of an endless loop. It
    // has to stay above the number of stops in the longest chain, links and fields included.
    const int most = 80;
    for (int presses = 1; presses <= most; ++presses) {
        const QString before = focusName();
        // Must be read before the key is sent, since inside the web view a different link is the
        // only sign of movement.
        const QString link = before == "webView" ? activeLink() : QString();
        press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(focusName() != before || (before == "webView" && activeLink() != link),
                                 eventTimeoutMs);
        const QString why = offScreen(QApplication::focusWidget());
        QVERIFY2(why.isEmpty(), qPrintable(focusName() + ": " + why));
        // Going from link to link changes neither the focus widget nor the name "webView", so a
        // walk that began in the web view isn't round yet.
        if (QApplication::focusWidget() == first && focusName() == before)
            continue;
        if (QApplication::focusWidget() == first)
            return;
    }
    QFAIL("Tab never came round");
}

void KeyboardTest::journeyByKeys_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("chinese") << false;
    QTest::newRow("english") << true;
}

void KeyboardTest::journeyByKeys()
{
    QFETCH(bool, english);
    QTemporaryDir folder;
    const QString exported = folder.filePath("out.gcode");
    // The export step of the journey asks for a file and gets this path, so it must be set before
    // the keys are sent.
    shown->prompts.fileAnswers = QStringList{exported};
    QVERIFY(start());
    QCOMPARE(focusName(), QString("pushButton_2"));
    if (english)
        run(toEnglish);
    // In the Chinese row this shows that a new window starts in Chinese; in the English row, that
    // the keys alone made the switch.
    QCOMPARE(shown->driver.probe.englishMode(), english);
    run(journey);
    QCOMPARE(shown->driver.probe.selectedBoard(), 2);
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("M100 S5"));
    QVERIFY(shown->driver.probe.selectorPanel()->geometry().isEmpty());
    // The journey's last two keys search for "p", and the page with the problem text may open a
    // little later.
    QTRY_VERIFY(ui()->plainTextEdit->width() > 0);
    QVERIFY(ui()->plainTextEdit->toPlainText().contains("problem"));
}

void KeyboardTest::noTabStopIsOffScreen_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("forward");
    // An int that hides the constant of the same name above, because a row stores key and modifier
    // as one number: Ctrl+1 is 0x04000000 | 0x31 = 0x04000031.
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("start page") << QList<int>{} << true;
    QTest::newRow("start page, Shift+Tab") << QList<int>{} << false;
    QTest::newRow("board list") << QList<int>{Qt::Key_Space} << true;
    QTest::newRow("introduction") << QList<int>{ctrl | Qt::Key_1} << true;
    QTest::newRow("parameters") << QList<int>{ctrl | Qt::Key_2} << true;
    QTest::newRow("parameters, Shift+Tab") << QList<int>{ctrl | Qt::Key_2} << false;
    QTest::newRow("firmware notes beside their list")
        << QList<int>{ctrl | Qt::Key_3, Qt::Key_Down, Qt::Key_Return} << true;
    QTest::newRow("module list") << QList<int>{ctrl | Qt::Key_5} << true;
    QTest::newRow("problem cases") << QList<int>{ctrl | Qt::Key_6} << true;
    QTest::newRow("back to the introduction from the parameters")
        << QList<int>{ctrl | Qt::Key_2, ctrl | Qt::Key_1} << true;
}

void KeyboardTest::noTabStopIsOffScreen()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, forward);
    QVERIFY(start());
    QVERIFY(chooseBoardByKeys());
    for (int key : keys) {
        // Splits the number again: 0x04000031 gives the key 0x31 and the modifier 0x04000000. A
        // plain key such as Space has no modifier bits and passes unchanged.
        press(key & ~Qt::KeyboardModifierMask, Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QTRY_VERIFY(offScreen(QApplication::focusWidget()).isEmpty());
    }
    walk(forward);
}

void KeyboardTest::tipsNameTheShortcuts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    QTest::newRow("introduction") << "pushButton_4" << "主控介绍 (Ctrl+1)" << "Introduction (Ctrl+1)";
    QTest::newRow("parameters") << "pushButton_5" << "参数设置 (Ctrl+2)" << "Machine Parameters (Ctrl+2)";
    QTest::newRow("firmware") << "pushButton_6" << "主控固件 (Ctrl+3)" << "Firmware (Ctrl+3)";
    QTest::newRow("screen UI") << "pushButton_8" << "主控界面 (Ctrl+4)" << "Screen UI (Ctrl+4)";
    QTest::newRow("modules") << "pushButton_9" << "相关模块 (Ctrl+5)" << "Expansion Module (Ctrl+5)";
    QTest::newRow("problem cases") << "pushButton_13" << "问题案列 (Ctrl+6)" << "Problem Cases (Ctrl+6)";
    QTest::newRow("first export arrow") << "pushButton_10" << "导出参数文件 (Ctrl+E, Ctrl+S)"
                                        << "Export the parameter file (Ctrl+E, Ctrl+S)";
    QTest::newRow("second export arrow") << "pushButton_16" << "导出参数文件 (Ctrl+E, Ctrl+S)"
                                         << "Export the parameter file (Ctrl+E, Ctrl+S)";
}

void KeyboardTest::tipsNameTheShortcuts()
{
    QFETCH(QString, button);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    QVERIFY(start());
    // The same widget is kept through both switches, so its tip has to change in place, to English
    // and back.
    const QWidget *tipped = ui()->centralWidget->findChild<QWidget *>(button);
    QVERIFY(tipped);
    QCOMPARE(tipped->toolTip(), chinese);
    QVERIFY(shown->driver.chooseLanguage(true));
    QCOMPARE(tipped->toolTip(), english);
    QVERIFY(shown->driver.chooseLanguage(false));
    QCOMPARE(tipped->toolTip(), chinese);
}

void KeyboardTest::focusRingStandsOut_data()
{
    // Tabs are counted from the board button of a new window with no board chosen. A new stop
    // before the search field or the side button shifts these numbers.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focus");
    QTest::newRow("board button in the top bar") << 0 << "pushButton_2";
    QTest::newRow("search field") << 6 << "lineEdit";
    QTest::newRow("side button") << 8 << "pushButton_4";
}

// The ring is drawn around the widget in the accent colour and stands out
// from what lies just outside it by the ratio controls need.
void KeyboardTest::focusRingStandsOut()
{
    QFETCH(int, tabs);
    QFETCH(QString, focus);
    QVERIFY(start());
    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    QTRY_COMPARE(focusName(), focus);
    const QWidget *focused = QApplication::focusWidget();
    const QRect around(focused->mapTo(&shown->window, QPoint(0, 0)), focused->size());
    // Reaches the outermost row of the ring, which leaves one pixel free around the widget. With a
    // width of 2 and a widget top at 50, the ring takes rows 47 and 48, and rows 46 and 49 are the
    // neighbours compared below.
    const int gap = FocusMark::width + 1;
    const QImage image = settledImage([this] { return shown->window.grab().toImage(); });
    const auto rgb = [&image](QPoint at) {
        const QColor c = image.pixelColor(at);
        return ColourContrast::Rgb{c.red(), c.green(), c.blue()};
    };
    const ColourContrast::Rgb accent{FocusMark::colour.red(), FocusMark::colour.green(),
                                     FocusMark::colour.blue()};
    const QPoint ringTop(around.center().x(), around.top() - gap);
    // At the window's edge the ring lies inside it, past its white line.
    const QPoint ringLeft(qMax(1, around.left() - gap), around.center().y());
    for (const QPoint &ring : {ringTop, ringLeft})
        QVERIFY(rgb(ring) == accent);
    // The band against what lies beside it, outside and inside.
    for (const QPoint &beside : {ringTop - QPoint(0, 1), ringTop + QPoint(0, FocusMark::width)})
        QVERIFY(ColourContrast::ratio(accent, rgb(beside)) >= ColourContrast::controlBoundary);
    // Once the keys go on, the ring goes with them.
    press(Qt::Key_Tab);
    // The grab has to wait for the focus to move, or it could still show the old ring.
    QTRY_VERIFY(QApplication::focusWidget() != focused);
    const QImage after = settledImage([this] { return shown->window.grab().toImage(); });
    QVERIFY(after.pixelColor(ringTop) != FocusMark::colour);
}

// A field reached by Tab shows the ring clear of its own edge, on the
// page's white.
void KeyboardTest::rowShowsItsFocusRing()
{
    QVERIFY(start());
    QVERIFY(chooseBoardByKeys());
    const Step parameters[] = {{Qt::Key_2, ctrl, "pushButton_5"}};
    run(parameters);
    // Seven is the number of Tabs the journey needs from pushButton_5 to the first field. The loop
    // ends early once the field has the keys.
    for (int i = 0; i < 7 && focusName() != "quickWidget:field:0"; ++i)
        press(Qt::Key_Tab);
    QTRY_COMPARE(focusName(), QString("quickWidget:field:0"));
    QQuickWidget *view = ui()->quickWidget;
    QQuickItem *field = view->quickWindow()->activeFocusItem();
    while (!field->activeFocusOnTab())
        field = field->parentItem();
    const QPointF corner = field->mapToScene(QPointF(0, 0));
    // Above the middle of the field's top edge: a field at (100, 40) and 60 wide gives (130, 35).
    // The page colour is then read three pixels higher, at (130, 32).
    const QPoint ring = QPointF(corner.x() + field->width() / 2, corner.y() - 5).toPoint();
    // Each retry grabs a new frame, so a ring painted late is still found. Scene coordinates serve
    // as image pixels, which fits a device pixel ratio of 1.
    QTRY_COMPARE(view->grabFramebuffer().pixelColor(ring), FocusMark::colour);
    const QColor page = view->grabFramebuffer().pixelColor(ring - QPoint(0, 3));
    QVERIFY(ColourContrast::ratio({page.red(), page.green(), page.blue()},
                                  {FocusMark::colour.red(), FocusMark::colour.green(),
                                   FocusMark::colour.blue()})
            >= ColourContrast::controlBoundary);
    press(Qt::Key_Tab);
    QTRY_COMPARE(focusName(), QString("quickWidget:field:1"));
    // Looks at the same point as before, so it fails if the first field keeps its ring after the
    // focus has gone to the next.
    QTRY_VERIFY(view->grabFramebuffer().pixelColor(ring) != FocusMark::colour);
}

VORLA_TEST_MAIN(KeyboardTest)

#include "tst_keyboard.moc"
