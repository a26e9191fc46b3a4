// A template of far more records than the board's page height holds: the
// page grows with it, so that its last records can be scrolled to, tabbed
// to, found and typed into as a user does, and the opening stays in
// proportion to the records.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QQuickItem>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

const int records = 2000;
const int lastField = records - 2; // the last record has no value
// Below the document tree's root folder.
const char firstTemplate[] = "chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode";
const char lastComment[] = "Store the parameters above and restart the board";

QString sampleRoot()
{
    return QStringLiteral(VORLA_SAMPLE_DATA "/vorla/");
}

// The sample document tree, copied beside the test to be written into.
void copySampleTree()
{
    FixtureTree::clear();
    QDirIterator files(sampleRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        FixtureTree::write(QDir(sampleRoot()).relativeFilePath(path), readFileBytes(path));
    }
}

// Every third record is optional; the last one stores the parameters, as
// in the sample templates.
QByteArray longTemplate()
{
    QByteArray text;
    for (int k = 0; k < records - 1; ++k) {
        text += ";record " + QByteArray::number(k) + " of the long template\n";
        text += (k % 3 == 1 ? "~M" : "M") + QByteArray::number(5000 + k) + " S&"
                + QByteArray::number(k) + "\n";
    }
    return text + ";" + lastComment + " (no value, must stay last)\nM4999&\n";
}

enum class Way { Wheel, ScrollBar, Tab, Search };

} // namespace

Q_DECLARE_METATYPE(Way)

class LongTemplateTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lastRecordReachedAndTypedInto_data();
    void lastRecordReachedAndTypedInto();
    void unfinishedTypingSurvivesScrollingAway();
    void openingTimeInProportionToTheRecords();

private:
    bool openBoardPage();
    QScrollBar *bar() const { return page->scrollArea(1)->verticalScrollBar(); }
    QRect visibleViewport() const;
    QRect onWindow(QQuickItem *item) const;
    bool inSight(QQuickItem *item) const;
    QString describe(QQuickItem *item) const;
    void dragBarToTheEnd();
    void click(QQuickItem *item);
    void keys(const QString &text);
    bool tabToTheLastField();
    void search(const QString &text);
    struct Times
    {
        double opening;
        double toTheEnd;
    };
    bool boxBuilt(int record) const;
    double msUntilDrawn(const std::function<void()> &action, int record);
    Times times(const QByteArray &templateBytes);

    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<QTemporaryDir> outDir;
};

// VorLa M's first template in the copy replaced by the long one.
void LongTemplateTest::init()
{
    // The export writes a debug line per record.
    QLoggingCategory::setFilterRules("default.debug=false");
    copySampleTree();
    FixtureTree::write(firstTemplate, longTemplate());
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    outDir.reset(new QTemporaryDir);
}

void LongTemplateTest::cleanup()
{
    page.reset();
    window.reset();
    prompts.reset();
    outDir.reset();
}

bool LongTemplateTest::openBoardPage()
{
    window->resize(1600, 1000);
    if (!page->showWindow() || !page->chooseBoard(2))
        return false;
    page->openPage();
    return page->view(1)->status() == QQuickWidget::Ready;
}

// The part of the first view's viewport that is inside every widget it lies
// in, in window coordinates.
QRect LongTemplateTest::visibleViewport() const
{
    QWidget *viewport = page->scrollArea(1)->viewport();
    QRect shown(viewport->mapTo(window.get(), QPoint()), viewport->size());
    for (QWidget *w = viewport->parentWidget(); w && w != window.get(); w = w->parentWidget())
        shown &= QRect(w->mapTo(window.get(), QPoint()), w->size());
    return shown;
}

// Where the user sees the item: its rectangle on the window, whole inside
// the visible viewport.
QRect LongTemplateTest::onWindow(QQuickItem *item) const
{
    const QRect onView = page->sceneRect(item).toAlignedRect();
    return QRect(page->view(1)->mapTo(window.get(), onView.topLeft()), onView.size());
}

bool LongTemplateTest::inSight(QQuickItem *item) const
{
    return item && item->isVisible() && visibleViewport().contains(onWindow(item));
}

QString LongTemplateTest::describe(QQuickItem *item) const
{
    const QRect shown = visibleViewport();
    return QString("item at y %1..%2 on the window, viewport shows %3..%4 (bar %5 of %6)")
        .arg(onWindow(item).top())
        .arg(onWindow(item).bottom())
        .arg(shown.top())
        .arg(shown.bottom())
        .arg(bar()->value())
        .arg(bar()->maximum());
}

// Clicks and keys go to the window, as the display sends them, and reach
// the view through the widgets.
void LongTemplateTest::click(QQuickItem *item)
{
    const QPoint centre = page->sceneRect(item).center().toPoint();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      page->view(1)->mapTo(window.get(), centre));
}

void LongTemplateTest::keys(const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// Pressed on the handle, moved below the bar's end, released: through the
// window, as the display delivers the mouse.
void LongTemplateTest::dragBarToTheEnd()
{
    QScrollBar *scrollBar = bar();
    QStyleOptionSlider option;
    option.initFrom(scrollBar);
    option.subControls = QStyle::SC_All;
    option.orientation = scrollBar->orientation();
    option.minimum = scrollBar->minimum();
    option.maximum = scrollBar->maximum();
    option.sliderPosition = scrollBar->sliderPosition();
    option.sliderValue = scrollBar->value();
    option.singleStep = scrollBar->singleStep();
    option.pageStep = scrollBar->pageStep();
    const QRect handle = scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                            QStyle::SC_ScrollBarSlider, scrollBar);
    QWindow *shown = window->windowHandle();
    const QPoint from = scrollBar->mapTo(window.get(), handle.center());
    const QPoint to =
        scrollBar->mapTo(window.get(), QPoint(handle.center().x(), scrollBar->height() + 50));
    QTest::mousePress(shown, Qt::LeftButton, {}, from);
    QTest::mouseMove(shown, (from + to) / 2);
    QTest::mouseMove(shown, to);
    QTest::mouseRelease(shown, Qt::LeftButton, {}, to);
}

// From the last field in sight near the page's end, Tab by Tab; each field
// the focus reaches must be in sight.
bool LongTemplateTest::tabToTheLastField()
{
    // A few screenfuls above the end.
    bar()->setValue(bar()->maximum() - 4 * page->scrollArea(1)->viewport()->height());
    int start = lastField;
    while (start > 0 && !inSight(page->row(1, FieldRows, start, true)))
        --start;
    if (start == lastField || start == 0)
        return false;
    click(page->row(1, FieldRows, start));
    for (int k = start; k < lastField; ++k) {
        QQuickItem *field = page->row(1, FieldRows, k);
        if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }))
            return false;
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QQuickItem *next = page->row(1, FieldRows, k + 1);
        if (!next->hasActiveFocus() || !inSight(next)) {
            qWarning("field %d after Tab: %s%s", k + 1, next->hasActiveFocus() ? "" : "no focus, ",
                     qPrintable(describe(next)));
            return false;
        }
    }
    return true;
}

// Ctrl+F, the text typed into the search field and Enter.
void LongTemplateTest::search(const QString &text)
{
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    auto *field = window->findChild<QLineEdit *>("parameterSearch");
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void LongTemplateTest::lastRecordReachedAndTypedInto_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("narrowed"); // the window made narrower after the opening

    QTest::newRow("wheel") << Way::Wheel << false;
    QTest::newRow("scroll bar") << Way::ScrollBar << false;
    QTest::newRow("scroll bar, window narrowed") << Way::ScrollBar << true;
    QTest::newRow("Tab") << Way::Tab << false;
    QTest::newRow("search") << Way::Search << false;
}

// The last record shows its rows in the viewport, the last field takes
// typed keys, and the export writes the typed value in its record's line.
void LongTemplateTest::lastRecordReachedAndTypedInto()
{
    QFETCH(Way, way);
    QFETCH(bool, narrowed);
    QVERIFY(openBoardPage());
    QCOMPARE(page->count(1, BoxRows), records);
    // What is left of the page below the last record, with the bar at its end.
    const auto roomBelowLastRecord = [this] {
        bar()->setValue(bar()->maximum());
        QQuickItem *lastHead = page->row(1, NameRows, 2 * records - 1);
        return visibleViewport().bottom() - onWindow(lastHead).bottom();
    };
    int roomBefore = 0;
    if (narrowed) {
        QTRY_VERIFY(bar()->isVisible());
        roomBefore = roomBelowLastRecord();
        bar()->setValue(0);
        // The instructions wrap to more lines and push the rows down.
        const qreal topBefore = page->row(1, NameRows, 0)->mapToScene({0, 0}).y();
        window->resize(window->minimumSize());
        QTRY_VERIFY(page->row(1, NameRows, 0)->mapToScene({0, 0}).y() > topBefore + 20);
    }
    // The scroll area lays its bar out with the page's new height.
    QTRY_VERIFY(bar()->isVisible() && bar()->maximum() > (records - 10) * 120);
    QCOMPARE(bar()->value(), 0);

    switch (way) {
    case Way::Wheel:
        for (int notch = 0; notch < 2 * records && bar()->value() < bar()->maximum(); ++notch)
            page->wheel(1, 1);
        QCOMPARE(bar()->value(), bar()->maximum());
        break;
    case Way::ScrollBar:
        dragBarToTheEnd();
        QCOMPARE(bar()->value(), bar()->maximum());
        break;
    case Way::Tab:
        QVERIFY(tabToTheLastField());
        break;
    case Way::Search:
        search(lastComment);
        QCOMPARE(window->findChild<QLabel *>("parameterSearchCount")->text(), QString("1 / 1"));
        break;
    }
    // The last record's rows, then the rows and field of the record before.
    // Tab stops at fields: the last record, without one, may stay below.
    QList<QQuickItem *> rows;
    for (int row = 2 * records - (way == Way::Tab ? 3 : 1); row >= 2 * lastField; --row)
        rows << page->row(1, NameRows, row);
    QQuickItem *field = page->row(1, FieldRows, lastField);
    QVERIFY(!rows.contains(nullptr) && field);
    for (QQuickItem *row : qAsConst(rows))
        QVERIFY2(inSight(row), qPrintable(describe(row)));
    QVERIFY2(inSight(field), qPrintable(describe(field)));
    if (narrowed)
        QCOMPARE(roomBelowLastRecord(), roomBefore);

    if (way != Way::Tab)
        click(field);
    QTRY_VERIFY(field->hasActiveFocus());
    keys("42.5");
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    QVERIFY(inSight(field));
    const QString path = outDir->filePath("long.gcode");
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(1);
    const QByteArray file = readFileBytes(path, "<not written>");
    QVERIFY2(file.contains("\r\nM6998 S42.5\r\n"), file.right(300).constData());
}

// Rows made on the way down stay: a field typed into, not yet finished,
// keeps its text, and its focus, while the wheel takes the page far down,
// past the rows made at the opening, and back.
void LongTemplateTest::unfinishedTypingSurvivesScrollingAway()
{
    QVERIFY(openBoardPage());
    QQuickItem *field = page->row(1, FieldRows, 0);
    click(field);
    QTRY_VERIFY(field->hasActiveFocus());
    keys("7.5");
    QTRY_VERIFY(bar()->isVisible());

    const int notches = 100; // three records each
    for (int notch = 0; notch < notches; ++notch)
        page->wheel(1, 1);
    QCOMPARE(bar()->value(), notches * 3 * 120);
    QVERIFY(page->row(1, FieldRows, notches * 3));
    QVERIFY(!inSight(field));
    for (int notch = 0; notch < notches; ++notch)
        page->wheel(1, -1);
    QCOMPARE(bar()->value(), 0);

    QCOMPARE(page->row(1, FieldRows, 0), field);
    QVERIFY(inSight(field) && field->hasActiveFocus());
    QCOMPARE(field->property("text").toString(), QString("7.5"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    QCOMPARE(page->probe.paramValues1().at(0), QString("7.5"));
}

// The first view has the box of the record.
bool LongTemplateTest::boxBuilt(int record) const
{
    QQuickItem *boxes = page->list(1);
    QQuickItem *box = nullptr;
    if (boxes)
        QMetaObject::invokeMethod(boxes, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, box),
                                  Q_ARG(int, record));
    return box != nullptr;
}

// From the action until the first view has drawn a frame, after the action,
// with the record's box. A frame is asked for, in case the action has built
// and drawn it all.
double LongTemplateTest::msUntilDrawn(const std::function<void()> &action, int record)
{
    bool acted = false;
    bool drawn = false;
    const QMetaObject::Connection frames = connect(
        page->view(1)->quickWindow(), &QQuickWindow::afterRendering, this,
        [&] { drawn = acted && boxBuilt(record); }, Qt::DirectConnection);
    QElapsedTimer clock;
    clock.start();
    action();
    acted = true;
    // The window's own update reaches no view under Qt 6, an item's does.
    page->view(1)->rootObject()->update();
    const bool done = QTest::qWaitFor([&] { return drawn; }, eventTimeoutMs);
    disconnect(frames);
    return done ? clock.nsecsElapsed() / 1e6 : -1;
}

// Opening the page with fresh lists (the board chosen again), the median of
// three; then the bar dragged to the page's end.
LongTemplateTest::Times LongTemplateTest::times(const QByteArray &templateBytes)
{
    FixtureTree::write(firstTemplate, templateBytes);
    QVector<double> opening;
    for (int i = 0; i < 3; ++i) {
        if (!page->chooseBoard(2))
            return {-1, -1};
        opening << msUntilDrawn([this] { page->openPage(); }, 0);
    }
    std::sort(opening.begin(), opening.end());
    if (opening.first() < 0 || !QTest::qWaitFor([this] { return bar()->isVisible(); }))
        return {-1, -1};
    const int last = page->probe.paramFlags1().size() - 1;
    return {opening[1], msUntilDrawn([this] { dragBarToTheEnd(); }, last)};
}

// The opening makes the rows in sight, and no more, however long the
// template; the rows made on the way to its end cost each about the same,
// however many there are: a cost growing with the square of the records
// would take a hundred times longer per record.
void LongTemplateTest::openingTimeInProportionToTheRecords()
{
    QVERIFY(page->showWindow() && page->chooseBoard(2));
    page->openPage(); // loads the page's types
    const Times sample = times(readFileBytes(sampleRoot() + firstTemplate));
    QVERIFY(sample.opening > 0 && sample.toTheEnd > 0);
    const int sampleRecords = page->count(1, BoxRows);
    const Times long_ = times(longTemplate());
    QVERIFY(long_.opening > 0 && long_.toTheEnd > 0);
    QCOMPARE(page->count(1, BoxRows), records);

    const double recordRatio = double(records) / sampleRecords;
    const double openingRatio = long_.opening / sample.opening;
    const double wholeRatio = (long_.opening + long_.toTheEnd) / (sample.opening + sample.toTheEnd);
    qInfo("%d records against the sample's %d (%.1fx): opening %.0f ms against %.0f ms (%.1fx); "
          "opening and dragging the bar to the end %.0f ms against %.0f ms (%.1fx)",
          records, sampleRecords, recordRatio, long_.opening, sample.opening, openingRatio,
          long_.opening + long_.toTheEnd, sample.opening + sample.toTheEnd, wholeRatio);
    QVERIFY2(openingRatio < recordRatio / 4, qPrintable(QString::number(openingRatio)));
    QVERIFY2(wholeRatio < 10 * recordRatio, qPrintable(QString::number(wholeRatio)));
}

VORLA_TEST_MAIN(LongTemplateTest)
#include "tst_longtemplate.moc"
