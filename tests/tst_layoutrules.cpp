// The resize formulas without a window: sizes and page states in, widget
// geometries out. The cases are the ones the real window must pass too; the
// sequences check that a run of resizes leaves the layout of its last size.
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include "boardcatalogue.h"
#include "layoutrules.h"
#include "layoutsequence.h"
#include "resizecases.h"

using LayoutRules::PageGeometries;
using LayoutRules::WindowLayout;
using LayoutSequence::WindowState;
using ResizeCases::leftAlone;
using ResizeCases::Rects;

Q_DECLARE_METATYPE(QVector<QSize>)

namespace {

PageGeometries pageState(const Rects &now)
{
    PageGeometries p;
    p.parameters = now.value("tabWidget");
    p.selectorPanel = now.value("selectorPanel");
    p.webView = now.value("webView");
    p.problemCases = now.value("plainTextEdit");
    p.notes = now.value("textBrowser_2");
    p.getFirst = now.value("pushButton_15");
    p.getSecond = now.value("pushButton_17");
    p.getThird = now.value("pushButton_18");
    p.boardPicture = now.value("label_9");
    return p;
}

// A widget the layout leaves alone keeps the geometry it had, which the cases
// give as leftAlone.
QRect placed(const WindowLayout &layout, const QString &widget)
{
    for (const LayoutRules::Placement &p : layout.frame) {
        if (widget == LayoutSequence::formName(p.widget))
            return p.rect;
    }
    const QMap<QString, QRect> pagesPlaced = {
        {"tabWidget", layout.parameters},
        {"selectorPanel", layout.selectorPanel},
        {"webView", layout.webView},
        {"plainTextEdit", layout.problemCases},
        {"textBrowser_2", layout.notes},
        {"pushButton_15", layout.getFirst},
        {"pushButton_17", layout.getSecond},
        {"pushButton_18", layout.getThird},
        {"label_9", layout.boardPicture},
    };
    if (pagesPlaced.contains(widget))
        return pagesPlaced.value(widget);
    const auto &page = layout.parameterPage;
    if (widget == "scrollArea_2" || widget == "scrollArea_3")
        return page ? page->scrollAreas : leftAlone;
    if (widget == "pushButton_10" || widget == "pushButton_16")
        return page ? page->saveButtons : leftAlone;
    if (widget == "textBrowser_6" || widget == "textBrowser_7")
        return page ? page->hints : leftAlone;
    return QRect(-2, -2, -2, -2);
}

bool oneScreenSize(int board)
{
    const BoardInfo *info = BoardCatalogue::board(board);
    return info && info->sizeFolders.size() == 1;
}

void compareAll(const WindowLayout &layout, const Rects &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QRect got = placed(layout, it.key());
        QVERIFY2(got == it.value(), ResizeCases::misplaced(it.key(), got).constData());
    }
}

WindowState stateOf(const Rects &pages)
{
    WindowState s;
    s.pages = pageState(pages);
    s.scrollAreas = leftAlone;
    s.saveButtons = leftAlone;
    s.hints = leftAlone;
    return s;
}

QRect framePlacement(const WindowLayout &layout, const char *widget)
{
    for (const LayoutRules::Placement &p : layout.frame) {
        if (qstrcmp(LayoutSequence::formName(p.widget), widget) == 0)
            return p.rect;
    }
    return QRect();
}

// Start states as the pages leave them, and as no page ever does: lost
// widths, odd positions, a 400-pixel notes box, every closed panel.
QRect randomPageWidget(QRandomGenerator &g)
{
    switch (g.bounded(5)) {
    case 0:
    case 1:
        return QRect(0, 0, 0, 0);
    case 2:
        return QRect(g.bounded(-20, 1500), g.bounded(-20, 1500), 0, g.bounded(0, 900));
    case 3:
        return QRect(g.bounded(150, 400), g.bounded(90, 110), g.bounded(0, 1500), 400);
    default:
        return QRect(g.bounded(-20, 1500), g.bounded(-20, 1500), g.bounded(-20, 1500),
                     g.bounded(-20, 1500));
    }
}

WindowState randomStart(QRandomGenerator &g)
{
    static const QRect panels[] = {{158, 105, 0, 0}, {160, 108, 0, 0}, {0, 0, 0, 0},
                                   {0, 108, 180, 730}, {160, 108, 180, 730}};
    WindowState s;
    LayoutRules::PageGeometries &p = s.pages;
    for (QRect *r : {&p.parameters, &p.webView, &p.problemCases, &p.notes, &p.getFirst,
                     &p.getSecond, &p.getThird, &p.boardPicture})
        *r = randomPageWidget(g);
    p.selectorPanel = panels[g.bounded(5)];
    s.scrollAreas = randomPageWidget(g);
    s.saveButtons = randomPageWidget(g);
    s.hints = randomPageWidget(g);
    return s;
}

// Half the sizes are the edges where a formula reaches zero, 400 or 1000.
QSize randomSize(QRandomGenerator &g)
{
    static const int widths[] = {0, 1, 159, 160, 161, 339, 340, 341, 369, 370, 371, 999, 1000, 1190};
    static const int heights[] = {0, 1, 79, 80, 97, 100, 107, 819, 820, 1599, 1600, 1601, 1603, 1604};
    const int w = g.bounded(2) ? widths[g.bounded(int(std::size(widths)))] : g.bounded(0, 2500);
    const int h = g.bounded(2) ? heights[g.bounded(int(std::size(heights)))] : g.bounded(0, 2500);
    return QSize(w, h);
}

} // namespace

class TestLayoutRules : public QObject
{
    Q_OBJECT

private slots:
    void frame_data() { ResizeCases::addFrameData(); }
    void frame();
    void pages_data() { ResizeCases::addPageData(); }
    void pages();
    void sequences_data();
    void sequences();
    void randomSequences();
    void minimumSizeIsTheSmallestThatKeepsTheFrameClear();
    void parameterPageHoldsEveryRecord();
};

void TestLayoutRules::frame()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(Rects, expected);
    compareAll(LayoutRules::layoutWindow(w, h, false, {}, 0), expected);
}

void TestLayoutRules::pages()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, english);
    QFETCH(int, board);
    QFETCH(Rects, now);
    QFETCH(Rects, expected);
    const LayoutRules::Page page = LayoutRules::pageShowing(pageState(now), oneScreenSize(board));
    compareAll(LayoutRules::layoutWindow(w, h, english, page, 0), expected);
}

void TestLayoutRules::sequences_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<Rects>("start");
    QTest::addColumn<QVector<QSize>>("sizes");
    QTest::addColumn<Rects>("expected");

    const Rects firmwareNotes = {{"textBrowser_2", {360, 107, 930, 225}},
                                 {"pushButton_15", {745, 350, 95, 52}}};
    QTest::newRow("notes of a many-size board past 1600 high, then back")
        << 2 << firmwareNotes << QVector<QSize>{{1300, 1601}, {1300, 900}} << firmwareNotes;
    QTest::newRow("parameters page through a 160-wide window")
        << 2 << Rects{{"tabWidget", {160, 100, 1040, 700}}}
        << QVector<QSize>{{160, 800}, {1200, 800}} << Rects{{"tabWidget", {160, 100, 1040, 700}}};
    const Rects modulePage = {{"webView", {340, 107, 860, 693}},
                              {"selectorPanel", {160, 108, 180, 692}}};
    QTest::newRow("module page through a 340-wide window")
        << 2 << modulePage << QVector<QSize>{{340, 800}, {1200, 800}} << modulePage;
    const Rects notes = {{"textBrowser_2", {360, 107, 830, 200}},
                         {"pushButton_15", {695, 316, 95, 52}}};
    QTest::newRow("notes through a 370-wide window")
        << 2 << notes << QVector<QSize>{{370, 800}, {1200, 800}} << notes;
    const Rects styles = {{"textBrowser_2", {360, 107, 830, 200}},
                          {"label_9", {380, 307, 800, 490}},
                          {"pushButton_15", {466, 640, 95, 52}},
                          {"pushButton_17", {732, 640, 95, 52}},
                          {"pushButton_18", {998, 640, 95, 52}}};
    QTest::newRow("screen-UI get buttons after a small and a large size")
        << 2 << styles << QVector<QSize>{{960, 700}, {1500, 1000}, {1200, 800}} << styles;
    QTest::newRow("screen-UI page without files keeps its get buttons hidden")
        << 4 << Rects{{"textBrowser_2", {360, 107, 830, 200}}, {"label_9", {380, 307, 800, 490}}}
        << QVector<QSize>{{1300, 900}, {1200, 800}}
        << Rects{{"pushButton_15", {0, 0, 0, 0}},
                 {"pushButton_17", {0, 0, 0, 0}},
                 {"pushButton_18", {0, 0, 0, 0}},
                 {"label_9", {380, 307, 800, 490}}};
}

void TestLayoutRules::sequences()
{
    QFETCH(int, board);
    QFETCH(Rects, start);
    QFETCH(QVector<QSize>, sizes);
    QFETCH(Rects, expected);

    WindowState state = stateOf(start);
    LayoutSequence::Conditions conditions;
    conditions.oneScreenSize = oneScreenSize(board);
    for (const QSize &size : sizes)
        state = LayoutSequence::resized(state, size, conditions);
    for (const LayoutSequence::NamedRect &widget : LayoutSequence::pageWidgets(state.pages)) {
        if (expected.contains(widget.name))
            QVERIFY2(widget.rect == expected.value(widget.name),
                     qPrintable(LayoutSequence::describe(widget)));
    }
    const QString fault = LayoutSequence::checkSequence(stateOf(start), sizes, conditions);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Many runs of resizes from many start states: none shows or hides a
// widget, none moves anything on a repeated size, and each ends where a
// single resize to its last size would.
void TestLayoutRules::randomSequences()
{
    QRandomGenerator g(1190820);
    for (int run = 0; run < 3000; ++run) {
        const WindowState start = randomStart(g);
        LayoutSequence::Conditions conditions;
        conditions.english = g.bounded(2);
        conditions.oneScreenSize = g.bounded(2);
        conditions.centralTop = g.bounded(2) ? 0 : 21;
        QVector<QSize> sizes;
        for (int n = g.bounded(1, 10); n > 0; --n)
            sizes.append(randomSize(g));
        const QString fault = LayoutSequence::checkSequence(start, sizes, conditions);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("run %1: %2").arg(run).arg(fault)));
    }
}

void TestLayoutRules::minimumSizeIsTheSmallestThatKeepsTheFrameClear()
{
    const QSize minimum = LayoutRules::minimumCentralSize();
    const auto searchFieldClear = [](const WindowLayout &layout) {
        const QRect search = framePlacement(layout, "lineEdit");
        for (const char *button : {"pushButton_2", "pushButton_7", "pushButton_3", "pushButton_11",
                                   "pushButton_12", "pushButton_14"}) {
            if (framePlacement(layout, button).intersects(search))
                return false;
        }
        return true;
    };
    const auto sideBarInside = [](const WindowLayout &layout, const QSize &central) {
        for (const char *button : {"pushButton_4", "pushButton_5", "pushButton_6", "pushButton_8",
                                   "pushButton_9", "pushButton_13"}) {
            if (!QRect(QPoint(0, 0), central).contains(framePlacement(layout, button)))
                return false;
        }
        return true;
    };
    const auto at = [](const QSize &s) {
        return LayoutRules::layoutWindow(s.width(), s.height(), false, {}, 0);
    };

    QVERIFY(searchFieldClear(at(minimum)));
    QVERIFY(sideBarInside(at(minimum), minimum));
    const QSize narrower = minimum - QSize(1, 0);
    QVERIFY(!searchFieldClear(at(narrower)));
    const QSize lower = minimum - QSize(0, 1);
    QVERIFY(!sideBarInside(at(lower), lower));
}

// Whatever the records, the columns' top and the board's height: the page
// is never lower than the board's height, reaches below the frame of the
// last record when found and the room the search scrolls to around it, and
// grows by no more than that.
void TestLayoutRules::parameterPageHoldsEveryRecord()
{
    const int pitch = LayoutRules::parameterRecordPitch;
    // The frame of a found record ends 90 pixels below the record's top; the
    // search scrolls 10 pixels beyond it.
    const int foundRecordEnd = 90 + 10;
    const int boardHeights[] = {0, 5500, 7200, 7900, 8300, 9000, 9500, 10100};
    QRandomGenerator g(20000);
    for (int run = 0; run < 20000; ++run) {
        const int records = g.bounded(2) ? g.bounded(0, 100) : g.bounded(0, 5000);
        const int top = g.bounded(0, 1000);
        const int minimum = g.bounded(4) ? boardHeights[g.bounded(int(std::size(boardHeights)))]
                                         : g.bounded(0, 30000);
        const int height = LayoutRules::parameterPageHeight(records, top, minimum);
        const QString c = QString("run %1: %2 records from %3, board height %4: page %5")
                                  .arg(run).arg(records).arg(top).arg(minimum).arg(height);
        QVERIFY2(height >= minimum, qPrintable(c));
        if (records == 0) {
            QVERIFY2(height == minimum, qPrintable(c));
            continue;
        }
        const int lastRecordTop = top + (records - 1) * pitch;
        QVERIFY2(lastRecordTop + foundRecordEnd <= height, qPrintable(c));
        QVERIFY2(height == minimum || height <= lastRecordTop + 2 * pitch, qPrintable(c));
        QVERIFY2(LayoutRules::parameterPageHeight(records + 1, top, minimum) >= height,
                 qPrintable(c));
    }
}

QTEST_APPLESS_MAIN(TestLayoutRules)
#include "tst_layoutrules.moc"
