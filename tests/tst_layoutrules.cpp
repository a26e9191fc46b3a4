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

// Lets a test column hold this type; openingGeometry() passes the window frame that way.
Q_DECLARE_METATYPE(QMargins)

using LayoutRules::PageGeometries;
using LayoutRules::WindowLayout;
using LayoutSequence::WindowState;
using ResizeCases::leftAlone;
using ResizeCases::Rects;

// Needed for the column of sizes in sequences_data().
Q_DECLARE_METATYPE(QVector<QSize>)

namespace {

// A widget that a case doesn't name gets a null rectangle, so the layout sees it as closed. Cases
// therefore list only what is open.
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
    // The frame is searched first, then the pages, then the parameters page's children, so one
    // name finds its rectangle wherever the layout keeps it.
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
    // Empty unless the layout placed the parameters page's children. The two scroll areas, the two
    // save buttons and the two hints each share one rectangle.
    const auto &page = layout.parameterPage;
    if (widget == "scrollArea_2" || widget == "scrollArea_3")
        return page ? page->scrollAreas : leftAlone;
    if (widget == "pushButton_10" || widget == "pushButton_16")
        return page ? page->saveButtons : leftAlone;
    if (widget == "textBrowser_6" || widget == "textBrowser_7")
        return page ? page->hints : leftAlone;
    // A name that none of the tables knows gets a negative size, which no real geometry equals, so
    // a misspelt widget in a case fails.
    return QRect(-2, -2, -2, -2);
}

bool oneScreenSize(int board)
{
    // A number the catalogue doesn't know gives null and counts as a board without a single screen
    // size.
    const BoardInfo *info = BoardCatalogue::board(board);
    return info && info->sizeFolders.size() == 1;
}

void compareAll(const WindowLayout &layout, const Rects &expected)
{
    // Only the widgets a case names are compared. The first mismatch leaves this function with the
    // failure recorded.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QRect got = placed(layout, it.key());
        QVERIFY2(got == it.value(), ResizeCases::misplaced(it.key(), got).constData());
    }
}

// The children of the parameters page begin as leftAlone, the same mark the cases use for widgets
// that no layout has placed yet.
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
    // A null rectangle neither intersects another nor lies inside one. For a missing widget the
    // overlap test below would pass and the containment test fail.
    return QRect();
}

// Start states as the pages leave them, and as no page ever does: lost
// widths, odd positions, a 400-pixel notes box, every closed panel.
QRect randomPageWidget(QRandomGenerator &g)
{
    // Two draws in five give a closed widget. The others give a width of zero with a height left,
    // a box exactly 400 high near the page's corner, or any rectangle, negative sizes included.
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
    // Three closed panels that differ only in position and two open ones of 180 x 730: closed has
    // to be told by the size, not by where the panel lies.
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
    // The edges follow from the formulas. The notes are w - 370 wide and a quarter of the height:
    // 1200 x 800 gives 830 x 200, a width of 370 gives nothing, and a height of 1600 gives exactly
    // 400.
    static const int widths[] = {0, 1, 159, 160, 161, 339, 340, 341, 369, 370, 371, 999, 1000, 1190};
    static const int heights[] = {0, 1, 79, 80, 97, 100, 107, 819, 820, 1599, 1600, 1601, 1603, 1604};
    const int w = g.bounded(2) ? widths[g.bounded(int(std::size(widths)))] : g.bounded(0, 2500);
    const int h = g.bounded(2) ? heights[g.bounded(int(std::size(heights)))] : g.bounded(0, 2500);
    return QSize(w, h);
}


// The pages as the navigation shows them, one at a time.
QVector<LayoutRules::Page> shownPages()
{
    using LayoutRules::Page;
    // Each Page starts with no flag set and gets only those of its own view. The position in the
    // returned list is the page number in the failure messages.
    Page parameters, web, beside, problems, notes, fixed, styles;
    parameters.parameters = true;
    web.web = true;
    beside.web = beside.webBesidePanel = beside.panelOpen = true;
    problems.problemCases = true;
    notes.notes = notes.getFirst = true;
    // Copied only after the flags of notes are set; the two then differ in fixedNotes alone.
    fixed = notes;
    fixed.fixedNotes = true;
    styles.notes = styles.picture = styles.getFirst = styles.getSecond = styles.getThird = true;
    Page picture = styles;
    picture.getSecond = picture.getThird = false;
    QVector<Page> out;
    for (const Page *page : {&parameters, &web, &beside, &problems, &notes, &fixed, &styles,
                             &picture})
        out.append(*page);
    // The last entry has no flag set: the window with only its frame.
    out.append(Page());
    return out;
}

// A rectangle with its name, so that a failure can say which widget is wrong.
struct Placed
{
    QString name;
    QRect rect;
};

// Every rectangle of the layout in window coordinates but the parameters
// page's children, which are in the page's own.
QVector<Placed> windowRects(const WindowLayout &layout)
{
    // The order depends on the frame's list and the page widgets, not on the sizes. compactFault()
    // and fullRoomChangesNothing() rely on this when they pair two layouts by index.
    QVector<Placed> out;
    for (const LayoutRules::Placement &p : layout.frame)
        out.append({LayoutSequence::formName(p.widget), p.rect});
    for (const LayoutSequence::NamedRect &page : LayoutSequence::pageWidgets(
             {layout.parameters, layout.selectorPanel, layout.webView, layout.problemCases,
              layout.notes, layout.getFirst, layout.getSecond, layout.getThird,
              layout.boardPicture}))
        out.append({page.name, page.rect});
    return out;
}

QString text(const Placed &p)
{
    return QString("%1 (%2, %3, %4 x %5)")
        .arg(p.name).arg(p.rect.x()).arg(p.rect.y()).arg(p.rect.width()).arg(p.rect.height());
}

// What a compact layout at w x h does that the full one does at the same
// width with as much height left below the side bar: a rectangle outside the window, two that
// overlap, the arrow, the hint or the open button outside the page.
QString compactFault(int w, int h, bool english, const LayoutRules::Page &page, int room)
{
    const QRect window(0, 0, w, h);
    const QVector<Placed> compact =
        windowRects(LayoutRules::layoutWindow(w, h, english, page, 0, room));
    // Gives the full layout the same height beyond its minimum as the compact one has. If the full
    // minimum were 820 and the room's 580, a window 600 high would be measured against one 840
    // high, each with 20 to spare.
    const int fullHeight = h + LayoutRules::minimumCentralSize().height()
                           - LayoutRules::minimumCentralSize(room).height();
    const QVector<Placed> full =
        windowRects(LayoutRules::layoutWindow(w, fullHeight, english, page, 0));
    for (int i = 0; i < compact.size(); ++i) {
        // Only faults that are new in the compact layout count. A rectangle that leaves the full
        // window too, or is closed, is passed over.
        const bool fullInside = QRect(0, 0, w, fullHeight).contains(full.at(i).rect);
        if (!compact.at(i).rect.isEmpty() && fullInside && !window.contains(compact.at(i).rect))
            return text(compact.at(i)) + " leaves the window";
        // Starts after i, so each pair is looked at once. Two widgets that overlap in the full
        // layout as well may do so here.
        for (int j = i + 1; j < compact.size(); ++j) {
            if (compact.at(i).rect.intersects(compact.at(j).rect)
                && !full.at(i).rect.intersects(full.at(j).rect))
                return text(compact.at(i)) + " overlaps " + text(compact.at(j));
        }
    }
    const auto children = LayoutRules::layoutWindow(w, h, english, page, 0, room).parameterPage;
    // Other pages have no such children, and then nothing is left to check.
    if (!children)
        return QString();
    // The children's rectangles count from the page's own corner, so the page is moved to (0, 0).
    // They are checked outright, without the full layout as a measure.
    const QRect tabPage(QPoint(0, 0), LayoutRules::contentPage(w, h).size());
    for (const Placed &child : {Placed{"arrow", children->saveButtons},
                                Placed{"hint", children->hints},
                                Placed{"open button", children->openButtons}}) {
        if (!tabPage.contains(child.rect))
            return text(child) + " leaves the page";
    }
    return QString();
}

} // namespace

// Every case is plain calculation: geometries go in as rectangles, results come back as
// rectangles, and no test leaves state for the next.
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
    void compactLayoutKeepsEverythingInside();
    void fullRoomChangesNothing();
    void compactMinimumFitsTheRoom();
    void openingGeometry_data();
    void openingGeometry();
};

void TestLayoutRules::frame()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(Rects, expected);
    // An empty Page, so only the frame is placed and the cases depend on the size alone.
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
    // Which page is open is worked out from the geometries, as nothing else in a case says so. The
    // board matters only through its number of screen sizes.
    const LayoutRules::Page page = LayoutRules::pageShowing(pageState(now), oneScreenSize(board));
    compareAll(LayoutRules::layoutWindow(w, h, english, page, 0), expected);
}

void TestLayoutRules::sequences_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<Rects>("start");
    QTest::addColumn<QVector<QSize>>("sizes");
    QTest::addColumn<Rects>("expected");

    // For a window of 1300 x 900: the width is 1300 - 370 = 930, the height 900 / 4 = 225. The row
    // goes up to 1601 high, where the quarter reaches 400, and must come back to 225.
    const Rects firmwareNotes = {{"textBrowser_2", {360, 107, 930, 225}},
                                 {"pushButton_15", {745, 350, 95, 52}}};
    QTest::newRow("notes of a many-size board past 1600 high, then back")
        << 2 << firmwareNotes << QVector<QSize>{{1300, 1601}, {1300, 900}} << firmwareNotes;
    // At 160 wide the page has no width left, since it begins at 160. It must still count as open,
    // and be 1200 - 160 = 1040 wide again afterwards.
    QTest::newRow("parameters page through a 160-wide window")
        << 2 << Rects{{"tabWidget", {160, 100, 1040, 700}}}
        << QVector<QSize>{{160, 800}, {1200, 800}} << Rects{{"tabWidget", {160, 100, 1040, 700}}};
    // The web view begins at 340, beside the panel of 180 that begins at 160. A window 340 wide
    // leaves it no width, and the way back must give 860 again.
    const Rects modulePage = {{"webView", {340, 107, 860, 693}},
                              {"selectorPanel", {160, 108, 180, 692}}};
    QTest::newRow("module page through a 340-wide window")
        << 2 << modulePage << QVector<QSize>{{340, 800}, {1200, 800}} << modulePage;
    // The notes begin at 360 and end 10 short of the window, so a window 370 wide takes all their
    // width.
    const Rects notes = {{"textBrowser_2", {360, 107, 830, 200}},
                         {"pushButton_15", {695, 316, 95, 52}}};
    QTest::newRow("notes through a 370-wide window")
        << 2 << notes << QVector<QSize>{{370, 800}, {1200, 800}} << notes;
    // The get buttons stand a third of the picture's width apart: 800 / 3 is 266, from 466 to 732
    // to 998. Steps added to the old positions instead of worked out afresh would drift over the
    // three sizes.
    const Rects styles = {{"textBrowser_2", {360, 107, 830, 200}},
                          {"label_9", {380, 307, 800, 490}},
                          {"pushButton_15", {466, 640, 95, 52}},
                          {"pushButton_17", {732, 640, 95, 52}},
                          {"pushButton_18", {998, 640, 95, 52}}};
    QTest::newRow("screen-UI get buttons after a small and a large size")
        << 2 << styles << QVector<QSize>{{960, 700}, {1500, 1000}, {1200, 800}} << styles;
    // The start names no get buttons, so they begin closed. The picture being open must not bring
    // them up on a resize.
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
    // Each result is the start of the next resize, so a width lost at a small size would show in
    // the sizes after it.
    for (const QSize &size : sizes)
        state = LayoutSequence::resized(state, size, conditions);
    // Only page widgets that the row expects are compared; the others are left to checkSequence().
    for (const LayoutSequence::NamedRect &widget : LayoutSequence::pageWidgets(state.pages)) {
        if (expected.contains(widget.name))
            QVERIFY2(widget.rect == expected.value(widget.name),
                     qPrintable(LayoutSequence::describe(widget)));
    }
    // Starts again from the untouched first state, so the loop above has no part in this check.
    const QString fault = LayoutSequence::checkSequence(stateOf(start), sizes, conditions);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Many runs of resizes from many start states: none shows or hides a
// widget, none moves anything on a repeated size, and each ends where a
// single resize to its last size would.
void TestLayoutRules::randomSequences()
{
    // A fixed seed, so the run number in a failure message leads back to the same case. Adding or
    // moving a draw changes all cases after it.
    QRandomGenerator g(1190820);
    for (int run = 0; run < 3000; ++run) {
        const WindowState start = randomStart(g);
        LayoutSequence::Conditions conditions;
        conditions.english = g.bounded(2);
        conditions.oneScreenSize = g.bounded(2);
        // The layout is told how far down the central widget begins, and both a top of 0 and one
        // of 21 must hold.
        conditions.centralTop = g.bounded(2) ? 0 : 21;
        QVector<QSize> sizes;
        // One to nine sizes, since the upper bound of bounded() is left out.
        for (int n = g.bounded(1, 10); n > 0; --n)
            sizes.append(randomSize(g));
        const QString fault = LayoutSequence::checkSequence(start, sizes, conditions);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("run %1: %2").arg(run).arg(fault)));
    }
}

void TestLayoutRules::minimumSizeIsTheSmallestThatKeepsTheFrameClear()
{
    // Both sides must be tight: the minimum itself keeps the frame clear, one pixel less in width
    // puts a top button over the search field, and one pixel less in height pushes a side button
    // out.
    const QSize minimum = LayoutRules::minimumCentralSize();
    // Compares the search field with the buttons of the top bar only.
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
    // Chinese, no page and a top of 0; the minimum is measured on the frame alone.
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
        // Half the runs stay within 100 records, where the board's height often decides; the
        // others go up to 4999, where the records do.
        const int records = g.bounded(2) ? g.bounded(0, 100) : g.bounded(0, 5000);
        const int top = g.bounded(0, 1000);
        // Three runs in four take a height from the list, the rest any value below 30000.
        const int minimum = g.bounded(4) ? boardHeights[g.bounded(int(std::size(boardHeights)))]
                                         : g.bounded(0, 30000);
        const int height = LayoutRules::parameterPageHeight(records, top, minimum);
        const QString c = QString("run %1: %2 records from %3, board height %4: page %5")
                                  .arg(run).arg(records).arg(top).arg(minimum).arg(height);
        QVERIFY2(height >= minimum, qPrintable(c));
        // With no records there is no last one to measure from, and the page must be exactly as
        // high as the minimum.
        if (records == 0) {
            QVERIFY2(height == minimum, qPrintable(c));
            continue;
        }
        // With a pitch of 60, three records from 50 put the last one at 50 + 2 * 60 = 170. The
        // page must then reach 270 and, unless the minimum is higher, may not pass 290.
        const int lastRecordTop = top + (records - 1) * pitch;
        QVERIFY2(lastRecordTop + foundRecordEnd <= height, qPrintable(c));
        QVERIFY2(height == minimum || height <= lastRecordTop + 2 * pitch, qPrintable(c));
        // One more record may leave the height as it is but must never lower it.
        QVERIFY2(LayoutRules::parameterPageHeight(records + 1, top, minimum) >= height,
                 qPrintable(c));
    }
}

// Rooms from a 1280 x 720 screen's with a taskbar (under 600) up to the
// full one, at every size from the room's minimum up.
void TestLayoutRules::compactLayoutKeepsEverythingInside()
{
    const QVector<LayoutRules::Page> pages = shownPages();
    QRandomGenerator g(1280720);
    for (int run = 0; run < 3000; ++run) {
        // The upper bound is left out, so every room here is smaller than the full one and the
        // compact rules are at work.
        const int room = g.bounded(540, LayoutRules::fullRoom);
        const QSize minimum = LayoutRules::minimumCentralSize(room);
        const int w = g.bounded(minimum.width(), 2000);
        // Half the runs use the minimum height, where the space is tightest. Sizes below the
        // minimum aren't drawn, as the layout needn't hold there.
        const int h = g.bounded(2) ? minimum.height() : g.bounded(minimum.height(), room + 200);
        const bool english = g.bounded(2);
        const int page = g.bounded(int(pages.size()));
        const QString fault = compactFault(w, h, english, pages.at(page), room);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("room %1, %2 x %3, page %4: %5")
                                                 .arg(room).arg(w).arg(h).arg(page).arg(fault)));
    }
}

void TestLayoutRules::fullRoomChangesNothing()
{
    const QVector<LayoutRules::Page> pages = shownPages();
    QRandomGenerator g(1200900);
    for (int run = 0; run < 3000; ++run) {
        // A room equal to the full one or larger must act as if no room had been given. Half the
        // runs take the exact limit, where a wrong comparison would show.
        const int room =
            g.bounded(2) ? LayoutRules::fullRoom : g.bounded(LayoutRules::fullRoom, 3000);
        // Takes in sizes below the minimum too, since the two layouts must agree even where
        // widgets have no room.
        const QSize size = randomSize(g);
        const bool english = g.bounded(2);
        const LayoutRules::Page &page = pages.at(g.bounded(int(pages.size())));
        const int top = g.bounded(2) ? 0 : 21;
        const QVector<Placed> today =
            windowRects(LayoutRules::layoutWindow(size.width(), size.height(), english, page, top));
        const QVector<Placed> inRoom = windowRects(LayoutRules::layoutWindow(
            size.width(), size.height(), english, page, top, room));
        // Both lists come from the same page and language, so equal indices mean the same widget.
        for (int i = 0; i < today.size(); ++i)
            QVERIFY2(today.at(i).rect == inRoom.at(i).rect,
                     qPrintable(QString("room %1: %2 became %3")
                                    .arg(room).arg(text(today.at(i)), text(inRoom.at(i)))));
        QCOMPARE(LayoutRules::minimumCentralSize(room), LayoutRules::minimumCentralSize());
    }
}

// The side bar fills its minimum exactly, so a window at its minimum has
// every side button inside; the minimum is no higher than the room.
void TestLayoutRules::compactMinimumFitsTheRoom()
{
    // Tries every room height in turn, as a rounding slip in the spacing of the buttons could show
    // at a single value.
    for (int room = 520; room <= LayoutRules::fullRoom; ++room) {
        const QSize minimum = LayoutRules::minimumCentralSize(room);
        const WindowLayout layout =
            LayoutRules::layoutWindow(minimum.width(), minimum.height(), false, {}, 0, room);
        const QString at = QString("room %1").arg(room);
        QVERIFY2(minimum.height() <= room, qPrintable(at));
        // QRect::bottom() is the last row inside, so one is added to compare it with a height.
        // pushButton_13 is the lowest side button and must end exactly at the window's lower edge.
        QVERIFY2(framePlacement(layout, "pushButton_13").bottom() + 1 == minimum.height(),
                 qPrintable(at));
        // The side bar keeps its top at 100 in every room; only what lies below may move closer
        // together.
        QVERIFY2(framePlacement(layout, "pushButton_4").top() == 100, qPrintable(at));
        // A smaller room asks for less height but never for another width.
        QCOMPARE(minimum.width(), LayoutRules::minimumCentralSize().width());
    }
}

void TestLayoutRules::openingGeometry_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("expected");
    // Left 1, top 20, right 1 and bottom 5, so the frame takes 2 from the width and 25 from the
    // height available.
    const QMargins frame(1, 20, 1, 5);
    QTest::newRow("fits: stays") << QRect(100, 100, 1200, 864) << QRect(0, 0, 1600, 1200)
                                 << frame << QRect(100, 100, 1200, 864);
    // The height left is 720 - 25 = 695, below a title of 20. The width fits, but only with the
    // left edge at 1280 - 1 - 1200 = 79 instead of 100.
    QTest::newRow("too low: shrinks below the title")
        << QRect(100, 100, 1200, 864) << QRect(0, 0, 1280, 720) << frame
        << QRect(79, 20, 1200, 695);
    // The area begins at 32, so the window begins at 32 + 20 = 52 and gets 736 - 25 = 711 of
    // height. The left edge stays at 100, as there is room to the right.
    QTest::newRow("beside a top panel") << QRect(100, 100, 1200, 864) << QRect(0, 32, 1366, 736)
                                        << frame << QRect(100, 52, 1200, 711);
    // The width left is 1024 - 2 = 1022, from 1 on. The height of 600 fits and stays; only the top
    // moves down to 20 for the title.
    QTest::newRow("too wide: narrows") << QRect(0, 0, 1200, 600) << QRect(0, 0, 1024, 768)
                                       << frame << QRect(1, 20, 1022, 600);
    // The wanted place lies left of this screen, so the window moves to its edge plus the frame,
    // 1921, and keeps its height and its top at 100.
    QTest::newRow("second screen") << QRect(100, 100, 1200, 864) << QRect(1920, 0, 1280, 1024)
                                   << frame << QRect(1921, 100, 1200, 864);
}

void TestLayoutRules::openingGeometry()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, expected);
    const QRect placed = LayoutRules::openingGeometry(wanted, available, frame);
    QCOMPARE(placed, expected);
    // Holds for the window with its frame added, so the title bar stays within reach as well.
    QVERIFY(available.contains(placed.marginsAdded(frame)));
}

// Runs without an application object, so a test added here must not create a widget.
QTEST_APPLESS_MAIN(TestLayoutRules)
#include "tst_layoutrules.moc"
