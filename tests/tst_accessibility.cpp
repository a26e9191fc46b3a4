// A screen reader learns the window as its accessible tree: every control a
// user can reach has a name in the window's language, the buttons drawn as
// pictures only included, and each parameter row's field and box are named
// by their record's comment and head, the field giving its value.
//
// The tree is read as a reader reads it: from the window's interface down
// through child(i). The declarative views' items hang below their widgets,
// and an item counts as shown when the item itself is.
#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScrollArea>
#include <QLayout>
#include <QScrollBar>

#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

// Comment blocks and heads of the two views' templates.
const QByteArray firstTemplate = ";A\n;B\nM100 I&5\n\n;optional\n~M200 S&1.5\n";
const QByteArray secondTemplate = ";X\n~M400 T&3\n";

// The roles of what a user works: these a reader announces by name.
const QList<QAccessible::Role> controlRoles = {
    QAccessible::PushButton, QAccessible::CheckBox,   QAccessible::RadioButton,
    QAccessible::EditableText, QAccessible::PageTab,  QAccessible::ComboBox,
    QAccessible::SpinBox,     QAccessible::Slider,    QAccessible::Link,
};

struct Node
{
    QAccessibleInterface *interface;
    bool shown;
};

bool shownItself(QAccessibleInterface *interface, const QRect &clip)
{
    if (auto *item = qobject_cast<QQuickItem *>(interface->object()))
        return item->isVisible();
    return !interface->state().invisible && interface->rect().intersects(clip);
}

// Every interface below the root, and whether it shows within every one
// above it.
void collect(QAccessibleInterface *interface, const QRect &clip, bool shown, QList<Node> &nodes)
{
    shown = shown && shownItself(interface, clip);
    nodes.append({interface, shown});
    const QRect inner = qobject_cast<QQuickItem *>(interface->object()) ? clip
                                                                          : clip & interface->rect();
    for (int k = 0; k < interface->childCount(); ++k) {
        if (QAccessibleInterface *child = interface->child(k))
            collect(child, inner, shown, nodes);
    }
}

QList<Node> treeOf(QWidget *window)
{
    QList<Node> nodes;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (root)
        collect(root, root->rect(), true, nodes);
    return nodes;
}

QAccessibleInterface *named(const QList<Node> &nodes, const QString &objectName)
{
    for (const Node &node : nodes) {
        if (node.interface->object() && node.interface->object()->objectName() == objectName)
            return node.interface;
    }
    return nullptr;
}

// The items of a view that have the role, in the view's tree order.
QList<QAccessibleInterface *> itemsOf(QWidget *view, QAccessible::Role role)
{
    QList<QAccessibleInterface *> found;
    QList<Node> nodes;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(view);
    collect(root, root->rect(), true, nodes);
    for (const Node &node : nodes) {
        auto *item = qobject_cast<QQuickItem *>(node.interface->object());
        if (item && item->isVisible() && node.interface->role() == role)
            found.append(node.interface);
    }
    return found;
}

// A template long enough that its first record scrolls out of sight, each
// record's value its number.
QByteArray longTemplate()
{
    QByteArray text;
    for (int k = 0; k < 40; ++k)
        text += QString(";Record %1\n~M%1 S&%1\n").arg(k).toLatin1();
    return text;
}

// The interface that reads the field's value, as found from the root.
QAccessibleInterface *fieldReaderOf(const QList<Node> &nodes, QQuickItem *field)
{
    for (const Node &node : nodes) {
        auto *item = qobject_cast<QQuickItem *>(node.interface->object());
        if (item && item->parentItem() == field && node.interface->role() == QAccessible::EditableText)
            return node.interface;
    }
    return nullptr;
}

bool reaches(QAccessibleInterface *from, QAccessibleInterface *root)
{
    for (int step = 0; from && step < 100; ++step, from = from->parent()) {
        if (from == root)
            return true;
    }
    return false;
}

QRect globalRect(QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint()), widget->size());
}

bool near(const QRect &a, const QRect &b)
{
    const int slack = 2;
    return qAbs(a.left() - b.left()) <= slack && qAbs(a.top() - b.top()) <= slack
            && qAbs(a.right() - b.right()) <= slack && qAbs(a.bottom() - b.bottom()) <= slack;
}

enum class Moment { Started, BoardListOpen, ParametersFirst, ParametersSecond, ProblemCases };

const char *const pictureButtons[] = {"pushButton",    "pushButton_10", "pushButton_16",
                                      "openButton_1",  "openButton_2",  "pushButton_15",
                                      "pushButton_17", "pushButton_18"};

} // namespace

Q_DECLARE_METATYPE(Moment)

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyShownControlIsNamed_data();
    void everyShownControlIsNamed();
    void pictureButtonsAreRenamedByLanguage();
    void rowsAreNamedByTheirRecords_data();
    void rowsAreNamedByTheirRecords();
    void typedValueReachesTheReader();
    void fieldLiesWhereTheViewDrawsIt_data();
    void fieldLiesWhereTheViewDrawsIt();

private:
    ParameterPageDriver &page() { return fixture->page; }
    bool openParameters(bool english);
    std::unique_ptr<ParameterPageWindow> fixture;
};

void AccessibilityTest::initTestCase()
{
    // As when a reader is running: the toolkit then sends it every change.
    QAccessible::setActive(true);
}

void AccessibilityTest::init()
{
    FixtureTree::clear();
    for (const char *language : {"chinese", "english"}) {
        FixtureTree::write(QString("%1/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode").arg(language),
                           firstTemplate);
        FixtureTree::write(QString("%1/VorLaM/setting/Delta-Kossel.gcode").arg(language),
                           secondTemplate);
    }
    fixture.reset(new ParameterPageWindow);
}

void AccessibilityTest::cleanup()
{
    fixture.reset();
}

bool AccessibilityTest::openParameters(bool english)
{
    if (!page().showWindow() || (english && !page().chooseLanguage(true)) || !page().chooseBoard(2))
        return false;
    page().openPage();
    // The second tab takes its lists when it is first shown.
    if (!page().row(1, FieldRows, 1))
        return false;
    page().showTab(2);
    const bool secondShown = page().row(2, FieldRows, 0);
    page().showTab(1);
    return secondShown;
}

void AccessibilityTest::everyShownControlIsNamed_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<bool>("english");
    const std::pair<const char *, Moment> moments[] = {
        {"started", Moment::Started},
        {"board list open", Moment::BoardListOpen},
        {"parameters, first view", Moment::ParametersFirst},
        {"parameters, second view", Moment::ParametersSecond},
        {"problem cases", Moment::ProblemCases},
    };
    for (const auto &[name, moment] : moments) {
        QTest::addRow("%s, in Chinese", name) << moment << false;
        QTest::addRow("%s, in English", name) << moment << true;
    }
}

void AccessibilityTest::everyShownControlIsNamed()
{
    QFETCH(Moment, moment);
    QFETCH(bool, english);
    QVERIFY(openParameters(english));
    switch (moment) {
    case Moment::Started: page().WindowDriver::click("pushButton_4"); break;
    case Moment::BoardListOpen: page().WindowDriver::click("pushButton_2"); break;
    case Moment::ParametersFirst: break;
    case Moment::ParametersSecond: page().showTab(2); break;
    case Moment::ProblemCases: page().WindowDriver::click("pushButton_13"); break;
    }
    QCoreApplication::processEvents();
    QStringList unnamed;
    int controls = 0;
    for (const Node &node : treeOf(&fixture->window)) {
        if (!node.shown || !controlRoles.contains(node.interface->role()))
            continue;
        ++controls;
        if (node.interface->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject *object = node.interface->object();
            unnamed << QString("%1 %2 (role %3)")
                           .arg(object ? object->metaObject()->className() : "?",
                                object ? object->objectName() : QString())
                           .arg(node.interface->role());
        }
    }
    QVERIFY(controls > 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable("unnamed: " + unnamed.join(", ")));
}

// The buttons with no caption say what they do in the window's language, and
// in the other one once the language is switched.
void AccessibilityTest::pictureButtonsAreRenamedByLanguage()
{
    QVERIFY(openParameters(false));
    QMap<QString, QString> chinese;
    const QList<Node> before = treeOf(&fixture->window);
    for (const char *button : pictureButtons) {
        QAccessibleInterface *interface = named(before, button);
        QVERIFY2(interface, button);
        chinese[button] = interface->text(QAccessible::Name);
        QVERIFY2(!chinese[button].isEmpty(), button);
    }
    QVERIFY(page().chooseLanguage(true));
    page().openPage();
    const QList<Node> after = treeOf(&fixture->window);
    for (const char *button : pictureButtons) {
        QAccessibleInterface *interface = named(after, button);
        QVERIFY2(interface, button);
        const QString english = interface->text(QAccessible::Name);
        QVERIFY2(!english.isEmpty() && english != chinese[button],
                 qPrintable(QString("%1: %2, then %3").arg(button, chinese[button], english)));
    }
}

void AccessibilityTest::rowsAreNamedByTheirRecords_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    for (const bool english : {false, true}) {
        const char *language = english ? "in English" : "in Chinese";
        QTest::addRow("first view, %s", language)
            << 1 << english << QStringList{"A B M100 I", "optional M200 S"} << QStringList{"5", "1.5"};
        QTest::addRow("second view, %s", language)
            << 2 << english << QStringList{"X M400 T"} << QStringList{"3"};
    }
}

// Each shown field is an editable text named by its record, its text the
// value it shows; each shown box a check box named alike, checked as it is.
void AccessibilityTest::rowsAreNamedByTheirRecords()
{
    QFETCH(int, view);
    QFETCH(bool, english);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    QVERIFY(openParameters(english));
    page().showTab(view);
    const QList<QAccessibleInterface *> fields = itemsOf(page().view(view), QAccessible::EditableText);
    QCOMPARE(fields.size(), names.size());
    for (int k = 0; k < fields.size(); ++k) {
        QCOMPARE(fields[k]->text(QAccessible::Name), names[k]);
        QCOMPARE(fields[k]->text(QAccessible::Value), values[k]);
    }
    const QList<QAccessibleInterface *> boxes = itemsOf(page().view(view), QAccessible::CheckBox);
    QVERIFY(!boxes.isEmpty());
    for (QAccessibleInterface *box : boxes) {
        QVERIFY2(names.contains(box->text(QAccessible::Name)), qPrintable(box->text(QAccessible::Name)));
        auto *item = qobject_cast<QQuickItem *>(box->object());
        QCOMPARE(bool(box->state().checked), item->property("checked").toBool());
    }
}

// What is typed is what the reader hears, and a value that cannot be
// written is described by why, in the window's language.
void AccessibilityTest::typedValueReachesTheReader()
{
    QVERIFY(openParameters(false));
    QVERIFY(page().type(1, 0, "12x"));
    const QList<QAccessibleInterface *> fields = itemsOf(page().view(1), QAccessible::EditableText);
    QVERIFY(!fields.isEmpty());
    QCOMPARE(fields[0]->text(QAccessible::Value), QString("12x"));
    QTRY_VERIFY(!fields[0]->text(QAccessible::Description).isEmpty());
    QCOMPARE(fields[0]->text(QAccessible::Description),
             page().row(1, FieldRows, 0)->property("problem").toString());
}

void AccessibilityTest::fieldLiesWhereTheViewDrawsIt_data()
{
    QTest::addColumn<bool>("scrolledAway");
    QTest::addColumn<bool>("rebuilt");
    QTest::addRow("in sight") << false << false;
    QTest::addRow("scrolled out of sight") << true << false;
    QTest::addRow("in sight, rows built again") << false << true;
}

// Seen from the window, the first record's field is shown as its item is
// and placed where the view draws it, below the view's widget. Scrolled
// out, it is told as a widget scrolled out of its area is: its state stays,
// its rectangle lies outside the view's. Rows built again in the other
// language replace those a reader has already walked.
void AccessibilityTest::fieldLiesWhereTheViewDrawsIt()
{
    QFETCH(bool, scrolledAway);
    QFETCH(bool, rebuilt);
    for (const char *language : {"chinese", "english"})
        FixtureTree::write(QString("%1/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode").arg(language),
                           longTemplate());
    QVERIFY(openParameters(false));
    QQuickWidget *view = page().view(1);
    auto *area = qobject_cast<QScrollArea *>(view->parentWidget()->parentWidget());
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    // The view makes only the rows in sight and a few beyond: rows scrolled
    // far away are made again when they come back.
    if (rebuilt) {
        QPointer<QQuickItem> walked = page().row(1, FieldRows, 0);
        QVERIFY(fieldReaderOf(treeOf(&fixture->window), walked));
        bar->setValue(bar->maximum());
        QTRY_VERIFY(walked.isNull());
        bar->setValue(0);
    }
    // Just out of sight, where the view still keeps the row.
    if (scrolledAway) {
        QQuickItem *first = page().row(1, FieldRows, 0);
        QVERIFY(first);
        const qreal bottom = first->mapToItem(view->rootObject(), {0, first->height()}).y();
        bar->setValue(area->widget()->layout()->contentsMargins().top() + qRound(bottom) + 20);
        QCoreApplication::processEvents();
    }
    QQuickItem *field = page().row(1, FieldRows, 0, scrolledAway);
    QVERIFY(field);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&fixture->window);
    QAccessibleInterface *reader = fieldReaderOf(treeOf(&fixture->window), field);
    QVERIFY(reader);

    QVERIFY(!reader->state().invisible);
    const QRectF inScene = ParameterPageDriver::sceneRect(field);
    const QRect drawn(view->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
    QVERIFY2(near(reader->rect(), drawn),
             qPrintable(QString("told (%1, %2), drawn (%3, %4)")
                            .arg(reader->rect().x()).arg(reader->rect().y())
                            .arg(drawn.x()).arg(drawn.y())));
    const QRect shown = globalRect(view);
    if (scrolledAway)
        QVERIFY(!shown.intersects(reader->rect()));
    else
        QVERIFY(shown.contains(reader->rect()));
    QVERIFY(reaches(reader, root));

    QCOMPARE(reader->text(QAccessible::Value), QString("0"));
    QAccessibleTextInterface *text = reader->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QString("0"));
}

VORLA_TEST_MAIN(AccessibilityTest)

#include "tst_accessibility.moc"
