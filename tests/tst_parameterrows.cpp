// The rows of the parameter page, a text field and a check box per record:
// they look as the version-1 controls styled by the page looked (drawn in
// the same run from rowreference.qml), and they take input as those did.
// Qt 6 has no version-1 controls: there the rows are compared with the
// pictures a Qt 5 run drew of them on the test display, at its 100 DPI,
// stored in rowlooks/ (a Qt 5 run writes them to the folder named by
// VORLA_SAVE_ROW_LOOKS).

#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleHints>

#include <memory>

#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

// Four records in the first view; the second one is switched off.
const QByteArray firstTemplate =
    ";speed\nM100 S&0.0125\n;optional\n~M200 S&1.5\n;steps\nM300 I&7\n;last\nM400 P&\n";
const QByteArray secondTemplate = ";X\nM500 S&2\n";

enum class Look {
    Placeholder,
    Focused,
    Typed,
    TypedAndFocused,
    SelectedByMouse,
    Refused,
    TemplateValue,
    Invalid,
    Searched,
    Unchecked,
    Checked,
    Pressed,
    FocusedBox,
};

// A field and a box of one view, the view they lie in and, on the page, the
// search field.
struct Row
{
    QQuickWidget *view;
    QQuickItem *field;
    QQuickItem *box;
    QLineEdit *search = nullptr;
};

QQuickItem *textInputIn(QQuickItem *item)
{
    for (QQuickItem *child : item->findChildren<QQuickItem *>()) {
        if (child->inherits("QQuickTextInput"))
            return child;
    }
    return nullptr;
}

QPoint centre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void clickOn(QQuickWidget *view, QQuickItem *item)
{
    QTest::mouseClick(view->quickWindow(), Qt::LeftButton, {}, centre(item));
}

void type(QQuickWidget *view, const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(view->quickWindow(), c.toLatin1());
}

// Thirty-one records, far more than a screenful.
QByteArray manyRecords()
{
    QByteArray text;
    for (int k = 0; k < 30; ++k)
        text += ";record " + QByteArray::number(k) + "\nM" + QByteArray::number(100 + k) + " S&1\n";
    return text + ";last\nM999 P&\n";
}

void pressTab(QQuickWidget *view, bool backwards)
{
    QTest::keyClick(view, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

// Wholly inside the view, which shows only the part of its page in sight.
bool inSight(QQuickWidget *view, QQuickItem *item)
{
    if (!item)
        return false;
    const QRectF shown = ParameterPageDriver::sceneRect(item);
    return shown.top() >= 0 && shown.bottom() <= view->height();
}

// Where the text input shows the gap before character position.
QPoint textPosition(QQuickItem *input, int position)
{
    QRectF cursor;
    QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, cursor),
                              Q_ARG(int, position));
    return input->mapToScene(cursor.center()).toPoint();
}

void dragSelect(QQuickWidget *view, QQuickItem *field, int from, int to)
{
    QQuickItem *input = textInputIn(field);
    QTest::mousePress(view->quickWindow(), Qt::LeftButton, {}, textPosition(input, from));
    QTest::mouseMove(view->quickWindow(), textPosition(input, (from + to) / 2));
    QTest::mouseMove(view->quickWindow(), textPosition(input, to));
    QTest::mouseRelease(view->quickWindow(), Qt::LeftButton, {}, textPosition(input, to));
}

// Brings the row into the look by the user's own input; a refused text and
// a box's focus, which other tests reach by input, are set directly. True
// when the look concerns the field, false for the box.
bool bringInto(const Row &row, Look look)
{
    QQuickWindow *window = row.view->quickWindow();
    switch (look) {
    case Look::Placeholder:
        return true;
    case Look::Focused:
        clickOn(row.view, row.field);
        return true;
    case Look::Typed:
    case Look::TemplateValue:
    case Look::Invalid:
        clickOn(row.view, row.field);
        type(row.view, look == Look::Typed ? "12.5" : look == Look::Invalid ? "abc" : "0.0125");
        window->contentItem()->setFocus(false);
        // A marked field shows its tip while the pointer is on it.
        QTest::mouseMove(window, QPoint(1, 1));
        return true;
    case Look::TypedAndFocused:
        clickOn(row.view, row.field);
        type(row.view, "12.5");
        return true;
    case Look::SelectedByMouse:
        clickOn(row.view, row.field);
        type(row.view, "12.5");
        dragSelect(row.view, row.field, 1, 4);
        return true;
    case Look::Refused:
        row.field->setProperty("refused", true);
        return true;
    case Look::Searched:
        if (row.search)
            row.search->setText("speed");
        return true;
    case Look::Unchecked:
        return false;
    case Look::Checked:
        clickOn(row.view, row.box);
        return false;
    case Look::Pressed:
        QTest::mousePress(window, Qt::LeftButton, {}, centre(row.box));
        return false;
    case Look::FocusedBox:
        row.box->forceActiveFocus(Qt::TabFocusReason);
        return false;
    }
    return false;
}

// The item as drawn, with a margin for what a focused box draws beside it;
// below a field, far enough to take in the lower edge of the search frame.
QImage drawn(const Row &row, QQuickItem *item, int below)
{
    QCoreApplication::processEvents();
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                           .toAlignedRect()
                           .adjusted(-3, -3, 3, below);
    return row.view->grabFramebuffer().copy(area);
}

// Each image smoothed over 3 by 3 pixels first, so that an edge drawn a
// fraction of a pixel apart counts little and a missing or recoloured part
// counts fully: the largest difference in any colour channel.
int smoothedDifference(const QImage &a, const QImage &b)
{
    const auto channel = [](const QImage &image, int x, int y, int shift) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                sum += (image.pixel(x + dx, y + dy) >> shift) & 0xff;
        }
        return sum / 9;
    };
    int worst = 0;
    for (int y = 1; y < a.height() - 1; ++y) {
        for (int x = 1; x < a.width() - 1; ++x) {
            for (int shift : {0, 8, 16})
                worst = qMax(worst, qAbs(channel(a, x, y, shift) - channel(b, x, y, shift)));
        }
    }
    return worst;
}

// The data tag as a file name.
QString lookPicture()
{
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    return QString(tag).replace(QRegularExpression("[^A-Za-z0-9]+"), "-") + ".png";
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)

// What the page works out from its lists and the search, the reference row
// is told.
void markAsThePage(QQuickItem *reference, const Row &row, Look look)
{
    if (look == Look::Typed)
        row.field->setProperty("changed", true);
    else if (look == Look::Invalid)
        row.field->setProperty("problem", "not a number");
    else if (look == Look::Searched)
        reference->setProperty("searched", true);
}

// The version-1 row brought into the look by the same input as the page's;
// a null image when it could not be drawn.
QImage drawnByVersion1Controls(Look look, bool field, int below)
{
    QQuickWidget reference;
    reference.setSource(QUrl::fromLocalFile(QFINDTESTDATA("rowreference.qml")));
    QQuickItem *root = reference.rootObject();
    if (!root)
        return QImage();
    root->setProperty("placeholderText", "0.0125");
    reference.show();
    reference.activateWindow();
    const Row before{&reference, root->findChild<QQuickItem *>("field"),
                     root->findChild<QQuickItem *>("box")};
    if (!QTest::qWaitForWindowActive(&reference) || !before.field || !before.box)
        return QImage();
    bringInto(before, look);
    markAsThePage(root, before, look);
    // The version-1 box fades its tick in.
    const QImage then =
        settledImage([&] { return drawn(before, field ? before.field : before.box, below); });
    if (look == Look::Pressed)
        QTest::mouseRelease(reference.quickWindow(), Qt::LeftButton, {}, centre(before.box));
    const QString saveFolder = qEnvironmentVariable("VORLA_SAVE_ROW_LOOKS");
    if (!saveFolder.isEmpty() && !then.save(QDir(saveFolder).filePath(lookPicture())))
        return QImage();
    return then;
}

int lookDifference(const QImage &now, const QImage &then)
{
    return smoothedDifference(now, then);
}

// Both drawn in one run, on one machine.
const int renderingTolerance = 0;

#else

QImage drawnByVersion1Controls(Look, bool, int)
{
    return QImage(QFINDTESTDATA("rowlooks/" + lookPicture()));
}

// The largest difference in any colour channel between a pixel of the first
// image and the closest of the second image's pixels up to one away.
int differenceWithSlack(const QImage &a, const QImage &b)
{
    const auto apart = [](QRgb p, QRgb q) {
        return qMax(qAbs(qRed(p) - qRed(q)),
                    qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
    };
    int worst = 0;
    for (int y = 1; y < a.height() - 1; ++y) {
        for (int x = 1; x < a.width() - 1; ++x) {
            int closest = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    closest = qMin(closest, apart(a.pixel(x, y), b.pixel(x + dx, y + dy)));
            }
            worst = qMax(worst, closest);
        }
    }
    return worst;
}

// Qt 6 rounds the font's metrics its own way: the text and the box's square
// (sized by the font) lie a pixel apart from where Qt 5 drew them. So a pixel
// is matched with the closest one up to a pixel away, both ways: a part moved
// by a pixel counts little, a missing or recoloured one fully.
int lookDifference(const QImage &now, const QImage &then)
{
    const int slack = qMax(differenceWithSlack(now, then), differenceWithSlack(then, now));
    return qMin(slack, smoothedDifference(now, then));
}

// Qt 6's line of the default font is a pixel lower, and so the box's square a
// pixel smaller, with the tick and the focus mark moved along: up to about 90
// in the boxes and the red frame. A missing part or a plainly other colour
// still fails; shades are checked under Qt 5.
const int renderingTolerance = 95;

#endif

} // namespace

Q_DECLARE_METATYPE(Look)

class ParameterRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowLooksAsBefore_data();
    void rowLooksAsBefore();
    void everyWayOfEnteringIsStored_data();
    void everyWayOfEnteringIsStored();
    void mouseSelectionIsReplacedByTyping();
    void tabMovesThroughTheFields_data();
    void tabMovesThroughTheFields();
    void spaceSwitchesAFocusedBox();
    void typingAfterAClickBesideTheRowsGoesNowhere_data();
    void typingAfterAClickBesideTheRowsGoesNowhere();
    void clickedBoxTakesTheKeys();
    void fieldReachedByTabComesIntoSight_data();
    void fieldReachedByTabComesIntoSight();
    void tabAfterAClickBesideGoesOnFromWhatIsInSight_data();
    void tabAfterAClickBesideGoesOnFromWhatIsInSight();
    void typingBringsItsFieldIntoSight();
    void pointerShowsWhereTextGoes();

private:
    bool openPage();
    Row pageRow();
    QString storedValue(int record) { return page().probe.paramValues1().value(record); }
    bool openManyRecords()
    {
        FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", manyRecords());
        return openPage();
    }
    // Scrolls the first view by its bar until the field is the highest in sight.
    void scrollToField(int record)
    {
        QScrollBar *bar = page().scrollArea(1)->verticalScrollBar();
        QQuickItem *field = page().row(1, FieldRows, record);
        bar->setValue(bar->value() + qRound(field->mapToScene(QPointF(0, 0)).y()) - 5);
    }

    ParameterPageDriver &page() { return fixture->page; }

    std::unique_ptr<ParameterPageWindow> fixture;
};

void ParameterRowsTest::initTestCase()
{
    // A blinking cursor would be drawn in one picture and not in the other.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void ParameterRowsTest::init()
{
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate);
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode", secondTemplate);
    fixture.reset(new ParameterPageWindow);
}

void ParameterRowsTest::cleanup()
{
    fixture.reset();
}

bool ParameterRowsTest::openPage()
{
    if (!page().showWindow() || !page().chooseBoard(2))
        return false;
    page().openPage();
    return page().view(1)->isVisible() && page().row(1, FieldRows, 3)
           && page().row(1, BoxRows, 1);
}

// The first record's field and the box of the record that is switched off.
Row ParameterRowsTest::pageRow()
{
    return {page().view(1), page().row(1, FieldRows, 0), page().row(1, BoxRows, 1),
            fixture->window.findChild<QLineEdit *>("parameterSearch")};
}

void ParameterRowsTest::rowLooksAsBefore_data()
{
    QTest::addColumn<Look>("look");
    // Of 255: a border a shade off makes about 9, a placeholder a tenth
    // darker 25, text a pixel aside 40 or more. The tick is two strokes where
    // the controls drew a picture, and differs by about 17.
    QTest::addColumn<int>("tolerance");
    QTest::newRow("field with its placeholder") << Look::Placeholder << 6;
    QTest::newRow("focused field") << Look::Focused << 6;
    QTest::newRow("typed text, taken, so changed from the template") << Look::Typed << 6;
    QTest::newRow("typed text, still focused") << Look::TypedAndFocused << 6;
    QTest::newRow("text selected with the mouse") << Look::SelectedByMouse << 6;
    QTest::newRow("refused text") << Look::Refused << 6;
    QTest::newRow("the template's own value typed") << Look::TemplateValue << 6;
    QTest::newRow("invalid value") << Look::Invalid << 6;
    QTest::newRow("record found by the search") << Look::Searched << 6;
    QTest::newRow("unchecked box") << Look::Unchecked << 6;
    QTest::newRow("checked box, so changed from the template") << Look::Checked << 24;
    QTest::newRow("box held down") << Look::Pressed << 6;
    QTest::newRow("focused box") << Look::FocusedBox << 6;
}

// The page's row and the version-1 row, each brought into the look by the
// same input, must draw alike.
void ParameterRowsTest::rowLooksAsBefore()
{
    QFETCH(Look, look);
    QFETCH(int, tolerance);
    QVERIFY(openPage());
    const Row shown = pageRow();
    QCOMPARE(shown.field->property("placeholderText").toString(), QString("0.0125"));
    QVERIFY(shown.search);
    const bool field = bringInto(shown, look);
    const int below = look == Look::Searched ? 8 : 3;
    const QImage now =
        settledImage([&] { return drawn(shown, field ? shown.field : shown.box, below); });

    const QImage then = drawnByVersion1Controls(look, field, below);
    QVERIFY(!then.isNull());
    if (look == Look::Pressed)
        QTest::mouseRelease(shown.view->quickWindow(), Qt::LeftButton, {}, centre(shown.box));

    QCOMPARE(now.size(), then.size());
    QVERIFY(!blank(now) && !blank(then));
    const int difference = lookDifference(now, then);
    qInfo("smoothed difference %d of 255", difference);
    QVERIFY2(difference <= qMax(tolerance, renderingTolerance),
             qPrintable(QString("differs by %1 of 255").arg(difference)));
}

void ParameterRowsTest::everyWayOfEnteringIsStored_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("finish");
    for (const char *entry : {"keys", "input method", "paste"}) {
        for (const char *finish : {"Enter", "Tab", "click on another field"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(entry, finish))) << entry << finish;
    }
}

// However the text came into the field, finishing it hands it over.
void ParameterRowsTest::everyWayOfEnteringIsStored()
{
    QFETCH(QString, entry);
    QFETCH(QString, finish);
    QVERIFY(openPage());
    QQuickItem *field = page().row(1, FieldRows, 0);
    QQuickItem *next = page().row(1, FieldRows, 1);
    const QString value = "0.5";

    if (entry == "paste") {
        QVERIFY(page().paste(1, 0, value));
    } else if (entry == "keys") {
        page().click(1, field);
        QTRY_VERIFY(field->hasActiveFocus());
        page().keys(1, value);
    } else {
        // Through the widget, which then holds the keyboard focus that the
        // input method's events go to; composing first, as an input method
        // shows what it is building.
        QTest::mouseClick(page().view(1), Qt::LeftButton, {}, centre(field));
        QTRY_VERIFY(field->hasActiveFocus());
        QWidget *focused = QApplication::focusWidget();
        QCOMPARE(focused, page().view(1));
        {
            QInputMethodEvent composing("0.", {});
            QCoreApplication::sendEvent(focused, &composing);
            QInputMethodEvent committed;
            committed.setCommitString(value);
            QCoreApplication::sendEvent(focused, &committed);
        }
    }
    QCOMPARE(field->property("text").toString(), value);
    QCOMPARE(storedValue(0), QString("0.0125"));

    if (finish == "Enter")
        QTest::keyClick(page().view(1)->quickWindow(), Qt::Key_Return);
    else if (finish == "Tab")
        QTest::keyClick(page().view(1)->quickWindow(), Qt::Key_Tab);
    else
        page().click(1, next);
    QTRY_VERIFY(finish == "Enter" || next->hasActiveFocus());

    QCOMPARE(storedValue(0), value);
    QCOMPARE(page().probe.paramValues1().value(0), value);
    QCOMPARE(field->property("placeholderText").toString(), value);
}

// A part chosen with the mouse is what the next key replaces.
void ParameterRowsTest::mouseSelectionIsReplacedByTyping()
{
    QVERIFY(openPage());
    QVERIFY(page().type(1, 0, "12345"));
    QQuickItem *field = page().row(1, FieldRows, 0);

    dragSelect(page().view(1), field, 2, 5);
    QCOMPARE(textInputIn(field)->property("selectedText").toString(), QString("345"));
    page().keys(1, "9");
    QTest::keyClick(page().view(1)->quickWindow(), Qt::Key_Return);

    QCOMPARE(field->property("text").toString(), QString("129"));
    QCOMPARE(storedValue(0), QString("129"));
}

void ParameterRowsTest::tabMovesThroughTheFields_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("to");
    QTest::newRow("first to second") << 0 << false << 1;
    QTest::newRow("second to third") << 1 << false << 2;
    QTest::newRow("third back to second") << 2 << true << 1;
}

void ParameterRowsTest::tabMovesThroughTheFields()
{
    QFETCH(int, from);
    QFETCH(bool, backwards);
    QFETCH(int, to);
    QVERIFY(openPage());
    QQuickItem *start = page().row(1, FieldRows, from);
    QQuickItem *target = page().row(1, FieldRows, to);

    page().click(1, start);
    QTRY_VERIFY(start->hasActiveFocus());
    QTest::keyClick(page().view(1)->quickWindow(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);

    QTRY_VERIFY(target->hasActiveFocus());
    page().keys(1, "3");
    QCOMPARE(target->property("text").toString(), QString("3"));
}

// Tab goes on from the last field to the boxes that show; Space there
// switches the parameter as a click does.
void ParameterRowsTest::spaceSwitchesAFocusedBox()
{
    QVERIFY(openPage());
    QQuickItem *last = page().row(1, FieldRows, 3);
    QQuickItem *box = page().row(1, BoxRows, 1);
    const QString head = page().probe.paramTexts1().at(3);
    QVERIFY(head.startsWith(';'));

    page().click(1, last);
    QTRY_VERIFY(last->hasActiveFocus());
    QTest::keyClick(page().view(1)->quickWindow(), Qt::Key_Tab);
    QTRY_VERIFY(box->hasActiveFocus());
    QTest::keyClick(page().view(1)->quickWindow(), Qt::Key_Space);

    QVERIFY(box->property("checked").toBool());
    QCOMPARE(page().probe.paramTexts1().at(3), head.mid(1));
    QTest::keyClick(page().view(1)->quickWindow(), Qt::Key_Space);
    QVERIFY(!box->property("checked").toBool());
    QCOMPARE(page().probe.paramTexts1().at(3), head);
}

// Clicks and keys go to the view widget, as the user's do, not to the
// window it draws into: the widget's own focus decides where they land.
void ParameterRowsTest::typingAfterAClickBesideTheRowsGoesNowhere_data()
{
    QTest::addColumn<bool>("fieldTypedInFirst");
    QTest::newRow("no field used yet") << false;
    QTest::newRow("after typing in a field") << true;
}

void ParameterRowsTest::typingAfterAClickBesideTheRowsGoesNowhere()
{
    QFETCH(bool, fieldTypedInFirst);
    QVERIFY(openPage());
    QQuickWidget *view = page().view(1);
    QQuickItem *first = page().row(1, FieldRows, 0);
    const QPoint beside = centre(first) + QPoint(int(first->width()) + 150, 60);
    QVERIFY(inSight(view, first));
    QVERIFY(view->rect().contains(beside));
    if (fieldTypedInFirst) {
        QTest::mouseClick(view, Qt::LeftButton, {}, centre(first));
        QTRY_VERIFY(first->hasActiveFocus());
        QTest::keyClicks(view, "5");
    }

    QTest::mouseClick(view, Qt::LeftButton, {}, beside);
    const QStringList before = page().probe.paramValues1();
    QTest::keyClicks(view, "9");
    QTest::keyClick(view, Qt::Key_Return);

    QCOMPARE(page().probe.paramValues1(), before);
    QCOMPARE(before.value(0), QString(fieldTypedInFirst ? "5" : "0.0125"));
    for (int record = 0; record < 4; ++record) {
        QQuickItem *field = page().row(1, FieldRows, record);
        QVERIFY2(!field->property("text").toString().contains('9'),
                 qPrintable(QString::number(record)));
        QVERIFY(!field->hasActiveFocus());
    }
}

// Space after a click on a box switches that box, not a field somewhere.
// Clicks show no focus marks on it, as on the styled box; a key does.
void ParameterRowsTest::clickedBoxTakesTheKeys()
{
    QVERIFY(openPage());
    QQuickWidget *view = page().view(1);
    QQuickItem *box = page().row(1, BoxRows, 1);
    const QString head = page().probe.paramTexts1().at(3);
    const QStringList values = page().probe.paramValues1();
    QVERIFY(inSight(view, box));

    QTest::mouseClick(view, Qt::LeftButton, {}, centre(box));
    QVERIFY(box->property("checked").toBool());
    QTRY_VERIFY(box->hasActiveFocus());
    QTest::mouseClick(view, Qt::LeftButton, {}, centre(box));
    QVERIFY(!box->property("checked").toBool());
    QVERIFY(!box->property("showsFocus").toBool());
    QTest::keyClick(view, Qt::Key_Space);

    QVERIFY(box->property("checked").toBool());
    QVERIFY(box->property("showsFocus").toBool());
    QCOMPARE(page().probe.paramTexts1().at(3), head.mid(1));
    QCOMPARE(page().probe.paramValues1(), values);
    QCOMPARE(page().row(1, FieldRows, 0)->property("text").toString(), QString());
}

// Tab goes forwards, Shift+Tab backwards.
void ParameterRowsTest::fieldReachedByTabComesIntoSight_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// Typing must never go into a field the user cannot see.
void ParameterRowsTest::fieldReachedByTabComesIntoSight()
{
    QFETCH(bool, backwards);
    QVERIFY(openManyRecords());
    QQuickWidget *view = page().view(1);
    if (backwards)
        scrollToField(10);
    // The highest field in sight and the one above it, or the lowest and
    // the one below.
    int shown = 0;
    while (!inSight(view, page().row(1, FieldRows, shown, true)))
        ++shown;
    while (!backwards && inSight(view, page().row(1, FieldRows, shown + 1, true)))
        ++shown;
    const int record = backwards ? shown - 1 : shown + 1;
    QQuickItem *start = page().row(1, FieldRows, shown);
    QQuickItem *target = page().row(1, FieldRows, record);
    QVERIFY(inSight(view, start));
    QVERIFY(!inSight(view, target));

    QTest::mouseClick(view, Qt::LeftButton, {}, centre(start));
    QTRY_VERIFY(start->hasActiveFocus());
    pressTab(view, backwards);

    QTRY_VERIFY(target->hasActiveFocus());
    QTRY_VERIFY(inSight(view, target));
    // With the comment that says what it is.
    QVERIFY(inSight(view, page().row(1, NameRows, 2 * record)));
}

void ParameterRowsTest::tabAfterAClickBesideGoesOnFromWhatIsInSight_data()
{
    fieldReachedByTabComesIntoSight_data();
}

// As after a click in a web page: from the first record in sight, or back
// from the last, and nothing scrolls.
void ParameterRowsTest::tabAfterAClickBesideGoesOnFromWhatIsInSight()
{
    QFETCH(bool, backwards);
    QVERIFY(openManyRecords());
    QQuickWidget *view = page().view(1);
    scrollToField(10);
    QScrollBar *bar = page().scrollArea(1)->verticalScrollBar();
    const int scrolled = bar->value();
    // The first record in sight with its comment and field, and the last.
    int first = 0;
    while (!inSight(view, page().row(1, NameRows, 2 * first, true))
           || !inSight(view, page().row(1, FieldRows, first, true)))
        ++first;
    int last = first;
    while (inSight(view, page().row(1, FieldRows, last + 1, true)))
        ++last;
    QQuickItem *field = page().row(1, FieldRows, first);

    const QPoint beside = centre(field) + QPoint(int(field->width()) + 150, 60);
    QTest::mouseClick(view, Qt::LeftButton, {}, beside);
    pressTab(view, backwards);

    QTRY_VERIFY(page().row(1, FieldRows, backwards ? last : first)->hasActiveFocus());
    QCOMPARE(bar->value(), scrolled);
}

// A field scrolled away from after a click comes back into sight with the
// first key typed into it.
void ParameterRowsTest::typingBringsItsFieldIntoSight()
{
    QVERIFY(openManyRecords());
    QQuickWidget *view = page().view(1);
    QQuickItem *field = page().row(1, FieldRows, 0);
    QVERIFY(inSight(view, field));
    QTest::mouseClick(view, Qt::LeftButton, {}, centre(field));
    QTRY_VERIFY(field->hasActiveFocus());
    QVERIFY(view->hasFocus());
    scrollToField(20);
    QVERIFY(!inSight(view, field));

    QTest::keyClicks(view, "8");

    QCOMPARE(field->property("text").toString(), QString("8"));
    QTRY_VERIFY(inSight(view, field));
    QVERIFY(inSight(view, page().row(1, NameRows, 0)));
}

// Over a field the pointer is a text cursor, elsewhere the arrow. The view
// sets it on the window it is drawn into.
void ParameterRowsTest::pointerShowsWhereTextGoes()
{
    QVERIFY(openPage());
    QQuickWidget *view = page().view(1);
    const auto pointerOver = [view](QQuickItem *item) {
        QTest::mouseMove(view->quickWindow(), centre(item));
        return view->window()->windowHandle()->cursor().shape();
    };
    QCOMPARE(pointerOver(page().row(1, FieldRows, 0)), Qt::IBeamCursor);
    QCOMPARE(pointerOver(page().row(1, BoxRows, 1)), Qt::ArrowCursor);
    QCOMPARE(pointerOver(page().row(1, FieldRows, 2)), Qt::IBeamCursor);
}

VORLA_TEST_MAIN(ParameterRowsTest)
#include "tst_parameterrows.moc"
