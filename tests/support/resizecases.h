/*
 * Feeds Qt data-driven tests with tables of widget rectangles: addFrameData() fills the rows for
 * the bars and background, addPageData() those for the pages. Each row builds its expected map by
 * laying a few changed rectangles over a full base map, fixedFrame() for the frame and
 * allCollapsed() for the pages, so a widget the row does not name is still expected at its base
 * place. The numbers are written out rather than computed, which keeps them independent of the
 * formulas under test. A changed layout rule therefore means editing by hand every row it touches.
 */
#ifndef RESIZECASES_H
#define RESIZECASES_H

// Resize cases that hold for the formulas alone and for the real window
// alike: the central widget's size, the language and the page geometries
// just before the resize in, where the widgets must stand after it out.
// Geometries are in window (selectorPanel, webView) or central-widget
// coordinates, by object name.
#include <QMap>
#include <QRect>
#include <QString>
#include <QTest>

namespace ResizeCases {

using Rects = QMap<QString, QRect>;

// Where a parameters-page child stands before each resize; one that the
// resize leaves alone is still there after it. No rule produces it.
inline const QRect leftAlone(3, 4, 55, 66);

// Takes base by value, so the caller's map stays as it was and one base can serve many rows. A
// name already in base gets the new rectangle; a name that is not there is added, so a misspelt
// widget name makes an extra entry instead of an error.
inline Rects with(Rects base, const Rects &changes)
{
    // Insert replaces the rectangle stored under an existing key, which is what lets a change win
    // over the base.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Names the widget that stands elsewhere, and where.
inline QByteArray misplaced(const QString &widget, const QRect &r)
{
    // Prints x, y, width and height, the same order as the rectangles in the tables, so a reported
    // place can be compared with its row directly. Each arg() fills the lowest placeholder still
    // open, so the calls must keep this order.
    return QString("%1: (%2, %3, %4, %5)")
        .arg(widget)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toUtf8();
}

// Every page collapsed: what a resize gives each page widget, and where a
// case starts each one it does not name.
inline Rects allCollapsed()
{
    // The map holds two groups: page widgets that a resize sets even when closed, and children of
    // the parameters page that it touches only while that page is open.
    Rects r;
    for (const char *w : {"tabWidget", "selectorPanel", "webView", "plainTextEdit", "textBrowser_2",
                          "pushButton_15", "pushButton_17", "pushButton_18", "label_9"})
        r.insert(w, QRect(0, 0, 0, 0));
    // These start at an odd place instead of at zero, so that a resize which wrongly moves or
    // collapses them shows up as a difference.
    for (const char *w : {"scrollArea_2", "scrollArea_3", "pushButton_10", "pushButton_16",
                          "textBrowser_6", "textBrowser_7"})
        r.insert(w, leftAlone);
    return r;
}

// The frame widgets that never depend on the size.
inline Rects fixedFrame()
{
    // The side bar buttons are 120 high and start at y = 100, so each next one is 120 lower: 100,
    // 220, 340 and so on to 700. Each 3 pixel label lies on the top edge of the following button,
    // the last at 820. These places hold even for a window 600 high.
    return {
        {"pushButton_2", {5, 30, 186, 30}},    {"pushButton_7", {160, 30, 166, 30}},
        {"pushButton_3", {310, 30, 130, 30}},  {"pushButton_11", {440, 30, 130, 30}},
        {"pushButton_12", {570, 30, 150, 30}}, {"pushButton_14", {720, 30, 150, 30}},
        {"pushButton_4", {0, 100, 160, 120}},  {"label_3", {0, 220, 160, 3}},
        {"pushButton_5", {0, 220, 160, 120}},  {"label_4", {0, 340, 160, 3}},
        {"pushButton_6", {0, 340, 160, 120}},  {"label_5", {0, 460, 160, 3}},
        {"pushButton_8", {0, 460, 160, 120}},  {"label_6", {0, 580, 160, 3}},
        {"pushButton_9", {0, 580, 160, 120}},  {"label_7", {0, 700, 160, 3}},
        {"pushButton_13", {0, 700, 160, 120}}, {"label_8", {0, 820, 160, 3}},
    };
}

// Columns w, h, expected: the whole top bar, side bar and background.
inline void addFrameData()
{
    // A test must fetch these by the same names and types, and each row must stream its values in
    // this order.
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<Rects>("expected");

    // The five size-dependent widgets follow the width and height directly: lineEdit starts at w -
    // 320, here 720, pushButton at w - 30, here 1010, and label is w + 10 wide, here 1050. The
    // side bar background label_2 starts at 850 / 50 = 17 and is as high as the window.
    QTest::newRow("1040 x 850: side bar starts at H/50")
        << 1040 << 850
        << with(fixedFrame(), {{"lineEdit", {720, 30, 280, 30}},
                               {"pushButton", {1010, 33, 25, 25}},
                               {"label", {0, 0, 1050, 100}},
                               {"label_2", {0, 17, 160, 850}},
                               {"textBrowser_3", {0, 0, 1040, 850}}});
    // 849 / 50 is 16.98, and the expected 16 fails any code that rounds to 17.
    QTest::newRow("1040 x 849: H/50 truncates")
        << 1040 << 849
        << with(fixedFrame(), {{"lineEdit", {720, 30, 280, 30}},
                               {"pushButton", {1010, 33, 25, 25}},
                               {"label", {0, 0, 1050, 100}},
                               {"label_2", {0, 16, 160, 849}},
                               {"textBrowser_3", {0, 0, 1040, 849}}});
    // One pixel more each way moves the right-hand widgets by one, while 851 / 50 still gives 17.
    QTest::newRow("1041 x 851") << 1041 << 851
                                << with(fixedFrame(), {{"lineEdit", {721, 30, 280, 30}},
                                                       {"pushButton", {1011, 33, 25, 25}},
                                                       {"label", {0, 0, 1051, 100}},
                                                       {"label_2", {0, 17, 160, 851}},
                                                       {"textBrowser_3", {0, 0, 1041, 851}}});
    QTest::newRow("1200 x 800") << 1200 << 800
                                << with(fixedFrame(), {{"lineEdit", {880, 30, 280, 30}},
                                                       {"pushButton", {1170, 33, 25, 25}},
                                                       {"label", {0, 0, 1210, 100}},
                                                       {"label_2", {0, 16, 160, 800}},
                                                       {"textBrowser_3", {0, 0, 1200, 800}}});
    // Smaller than the other rows in both directions: lineEdit still stands at 777 - 320 = 457, so
    // no minimum width stops it from moving left.
    QTest::newRow("777 x 600") << 777 << 600
                               << with(fixedFrame(), {{"lineEdit", {457, 30, 280, 30}},
                                                      {"pushButton", {747, 33, 25, 25}},
                                                      {"label", {0, 0, 787, 100}},
                                                      {"label_2", {0, 12, 160, 600}},
                                                      {"textBrowser_3", {0, 0, 777, 600}}});
}

// Columns w, h, english, board (selectedBoard), now (the page geometries
// before the resize; a page widget not named is collapsed) and expected. The
// central widget's top is 0 in window coordinates, so the status bar begins
// at y = h in both coordinate systems.
inline void addPageData()
{
    // The language and the board are inputs because the same size gives different places for them:
    // the language moves the save buttons and the text below the parameters, the board decides the
    // height of the firmware notes.
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("board");
    QTest::addColumn<Rects>("now");
    QTest::addColumn<Rects>("expected");

    // Shared base of the expected maps below; with() copies it, so no row can alter it for the
    // next.
    const Rects collapsed = allCollapsed();

    // Start and result are the same here: closed pages must not be opened by a resize, and the
    // children of the closed tabWidget keep their leftAlone rectangle.
    QTest::newRow("nothing open: pages stay collapsed, tab children untouched")
        << 1200 << 800 << false << 0 << Rects() << collapsed;

    // The old size of 500 x 400 fits none of the windows below, so an open page that is not
    // resized fails. Only that it is open matters for the result.
    const Rects parameters = {{"tabWidget", {160, 100, 500, 400}}};
    // The page fills what the bars leave, 1200 - 160 = 1040 by 800 - 100 = 700. Its children are
    // in the page's own coordinates: the scroll areas end 256 short of the window height, 544, the
    // buttons stand at 800 - 210 = 590 and the text at 800 - 200 = 600, 1200 - 220 = 980 wide.
    QTest::newRow("parameters page, Chinese: save buttons left")
        << 1200 << 800 << false << 0 << parameters
        << with(collapsed, {{"tabWidget", {160, 100, 1040, 700}},
                            {"scrollArea_2", {0, 0, 1040, 544}},
                            {"scrollArea_3", {0, 0, 1040, 544}},
                            {"pushButton_10", {200, 590, 37, 37}},
                            {"pushButton_16", {200, 590, 37, 37}},
                            {"textBrowser_6", {0, 600, 980, 65}},
                            {"textBrowser_7", {0, 600, 980, 65}}});
    // English differs from the row above in two values only: the buttons stand at x = 1200 - 240 =
    // 960 instead of the fixed 200, and the text begins 20 higher, at 800 - 220 = 580.
    QTest::newRow("parameters page, English: save buttons right")
        << 1200 << 800 << true << 0 << parameters
        << with(collapsed, {{"tabWidget", {160, 100, 1040, 700}},
                            {"scrollArea_2", {0, 0, 1040, 544}},
                            {"scrollArea_3", {0, 0, 1040, 544}},
                            {"pushButton_10", {960, 590, 37, 37}},
                            {"pushButton_16", {960, 590, 37, 37}},
                            {"textBrowser_6", {0, 580, 980, 65}},
                            {"textBrowser_7", {0, 580, 980, 65}}});
    // A second size shows which values follow the window: the buttons move to 1300 - 240 = 1060
    // and 900 - 210 = 690, the text to 900 - 220 = 680. Results fixed to the first size would pass
    // above and fail here.
    QTest::newRow("parameters page, English, other size")
        << 1300 << 900 << true << 0 << parameters
        << with(collapsed, {{"tabWidget", {160, 100, 1140, 800}},
                            {"scrollArea_2", {0, 0, 1140, 644}},
                            {"scrollArea_3", {0, 0, 1140, 644}},
                            {"pushButton_10", {1060, 690, 37, 37}},
                            {"pushButton_16", {1060, 690, 37, 37}},
                            {"textBrowser_6", {0, 680, 1080, 65}},
                            {"textBrowser_7", {0, 680, 1080, 65}}});
    // A width of 0 with a height of 700 still counts as an open page. Code that took an empty
    // rectangle for a closed page would leave it gone for good once the window had been too
    // narrow.
    QTest::newRow("parameters page that lost its width in a tiny window comes back")
        << 1200 << 800 << false << 0 << Rects{{"tabWidget", {160, 100, 0, 700}}}
        << with(collapsed, {{"tabWidget", {160, 100, 1040, 700}},
                            {"scrollArea_2", {0, 0, 1040, 544}},
                            {"scrollArea_3", {0, 0, 1040, 544}},
                            {"pushButton_10", {200, 590, 37, 37}},
                            {"pushButton_16", {200, 590, 37, 37}},
                            {"textBrowser_6", {0, 600, 980, 65}},
                            {"textBrowser_7", {0, 600, 980, 65}}});

    // 800 high, an open panel ends at the status bar, 692 below its top.
    QTest::newRow("board list moves beside the side bar")
        << 1200 << 800 << false << 0 << Rects{{"selectorPanel", {0, 108, 180, 730}}}
        << with(collapsed, {{"selectorPanel", {160, 108, 180, 692}}});
    // The panel already stands at x = 160 and must stay there: the move beside the side bar sets
    // the position and does not add to it.
    QTest::newRow("firmware list open, pages collapsed")
        << 1200 << 800 << false << 0 << Rects{{"selectorPanel", {160, 108, 180, 730}}}
        << with(collapsed, {{"selectorPanel", {160, 108, 180, 692}}});
    // The panel is closed because both its sides are 0, whatever its position; the resize then
    // clears the position too.
    QTest::newRow("panel closed at its resting point goes to the origin")
        << 1200 << 800 << false << 0 << Rects{{"selectorPanel", {158, 105, 0, 0}}} << collapsed;
    // The position is that of an open panel, so only the size tells the two apart.
    QTest::newRow("panel closed in place goes to the origin")
        << 1200 << 800 << false << 0 << Rects{{"selectorPanel", {160, 108, 0, 0}}} << collapsed;

    // With the panel closed, the page takes the whole area right of the side bar: 1300 - 160 =
    // 1140 by 900 - 97 = 803, from y = 97.
    QTest::newRow("start page")
        << 1300 << 900 << false << 0 << Rects{{"webView", {160, 97, 1040, 784}}}
        << with(collapsed, {{"webView", {160, 97, 1140, 803}}});
    // The same rule when the window shrinks: 1000 - 160 = 840 by 700 - 97 = 603.
    QTest::newRow("start page, other size")
        << 1000 << 700 << false << 0 << Rects{{"webView", {160, 97, 1040, 784}}}
        << with(collapsed, {{"webView", {160, 97, 840, 603}}});
    // A full-width page ends at y = 97 wherever it began, so the result equals that of the start
    // page at this size.
    QTest::newRow("introduction page loses its y of 107")
        << 1300 << 900 << false << 0 << Rects{{"webView", {160, 107, 1040, 784}}}
        << with(collapsed, {{"webView", {160, 97, 1140, 803}}});
    // The old width of 840 is below the 860 of a module page in the next row, so width alone
    // cannot tell the two kinds apart. The page starts at x = 160 with the panel closed and so
    // gets 960 - 160 = 800.
    QTest::newRow("full-width page in a narrow window stays full width")
        << 960 << 700 << false << 0 << Rects{{"webView", {160, 97, 840, 620}}}
        << with(collapsed, {{"webView", {160, 97, 800, 603}}});
    // An open panel leaves the page the room right of it: it starts at 160 + 180 = 340 and is 1200
    // - 340 = 860 wide, and from y = 107 it is 800 - 107 = 693 high.
    QTest::newRow("module page beside the panel")
        << 1200 << 800 << false << 0
        << Rects{{"webView", {340, 107, 860, 784}}, {"selectorPanel", {160, 108, 180, 730}}}
        << with(collapsed, {{"webView", {340, 107, 860, 693}}, {"selectorPanel", {160, 108, 180, 692}}});
    // Only the width changes against the row above, to 1100 - 340 = 760.
    QTest::newRow("module page beside the panel, narrower window")
        << 1100 << 800 << false << 0
        << Rects{{"selectorPanel", {160, 108, 180, 730}}, {"webView", {340, 107, 860, 784}}}
        << with(collapsed, {{"selectorPanel", {160, 108, 180, 692}}, {"webView", {340, 107, 760, 693}}});
    // The panel shows its upper limit here: 900 - 108 would allow 792, but it stays 730 high,
    // while the page takes its full 900 - 107 = 793. A page 1160 wide must not be taken for a
    // full-width one, which would put it over the panel.
    QTest::newRow("module page wider than 900 stays beside the panel")
        << 1500 << 900 << false << 0
        << Rects{{"webView", {340, 107, 1160, 820}}, {"selectorPanel", {160, 108, 180, 730}}}
        << with(collapsed, {{"webView", {340, 107, 1160, 793}}, {"selectorPanel", {160, 108, 180, 730}}});
    // As with the parameters page, a width of 0 beside a height that is not 0 means open, and the
    // width comes back as 1200 - 340 = 860.
    QTest::newRow("module page that lost its width comes back beside the panel")
        << 1200 << 800 << false << 0
        << Rects{{"webView", {340, 107, 0, 693}}, {"selectorPanel", {160, 108, 180, 730}}}
        << with(collapsed, {{"webView", {340, 107, 860, 693}}, {"selectorPanel", {160, 108, 180, 692}}});
    // The panel moves from x = 0 to 160, so the page has to go from 180 to 340 in the same resize.
    // Placing it by the panel's old position would leave the two overlapping.
    QTest::newRow("page beside the board list follows the moved panel")
        << 1200 << 800 << false << 0
        << Rects{{"webView", {180, 107, 1020, 784}}, {"selectorPanel", {0, 108, 180, 730}}}
        << with(collapsed, {{"webView", {340, 107, 860, 693}}, {"selectorPanel", {160, 108, 180, 692}}});

    // Grows from 10 x 10 to the same area as the parameters page, 1040 x 700.
    QTest::newRow("problem cases")
        << 1200 << 800 << false << 0 << Rects{{"plainTextEdit", {160, 100, 10, 10}}}
        << with(collapsed, {{"plainTextEdit", {160, 100, 1040, 700}}});
    // Ends at the same place as the row above although it starts larger, so the old size plays no
    // part in the result.
    QTest::newRow("problem cases, full page before")
        << 1200 << 800 << false << 0 << Rects{{"plainTextEdit", {160, 100, 1040, 784}}}
        << with(collapsed, {{"plainTextEdit", {160, 100, 1040, 700}}});

    // Board 1 keeps both the 400 pixel height and the button's y of 520 at any window height; only
    // the horizontal values follow the width. The notes get 1201 - 370 = 831, and the button
    // stands at 1201 / 2 + 95 = 695 after truncation. It starts at (1, 1), so a button that is not
    // placed is noticed.
    QTest::newRow("firmware notes of the one-size board keep their 400 pixels")
        << 1201 << 851 << false << 1
        << Rects{{"textBrowser_2", {360, 107, 500, 400}}, {"pushButton_15", {1, 1, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 831, 400}}, {"pushButton_15", {695, 520, 95, 52}}});
    // At a height of 760 the 400 and the 520 are unchanged, while the button's x becomes 550 + 95
    // = 645.
    QTest::newRow("firmware notes of the one-size board keep their 400 pixels, other size")
        << 1100 << 760 << false << 1
        << Rects{{"textBrowser_2", {360, 107, 500, 400}}, {"pushButton_15", {500, 520, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 730, 400}}, {"pushButton_15", {645, 520, 95, 52}}});
    // The notes are 400 high before the resize, yet board 2 makes them 900 / 4 = 225, with the
    // button at 900 / 3 + 50 = 350. The choice has to come from the selected board and not from
    // the height found on screen.
    QTest::newRow("firmware notes of another board follow the height, even after 400 pixels")
        << 1300 << 900 << false << 2
        << Rects{{"textBrowser_2", {360, 107, 930, 400}}, {"pushButton_15", {745, 583, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 930, 225}}, {"pushButton_15", {745, 350, 95, 52}}});
    // 851 / 4 is 212.75 and gives 212; 851 / 3 is 283.67 and gives 283, plus 50 is 333. Rounding
    // would miss each by one.
    QTest::newRow("firmware notes without picture: H/4 and H/3 truncate")
        << 1201 << 851 << false << 0
        << Rects{{"textBrowser_2", {360, 107, 500, 212}}, {"pushButton_15", {1, 1, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 831, 212}}, {"pushButton_15", {695, 333, 95, 52}}});
    // Only the width is lost; the height of 200 marks the notes as open, and they return to 1200 -
    // 370 = 830.
    QTest::newRow("notes that lost their width come back")
        << 1200 << 800 << false << 2
        << Rects{{"textBrowser_2", {360, 107, 0, 200}}, {"pushButton_15", {695, 316, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 830, 200}}, {"pushButton_15", {695, 316, 95, 52}}});
    // An open label_9 makes this a picture page. The picture begins where the notes end, at 107 +
    // 200 = 307, and grows from 400 x 245 to 800 x 490 because the window is at least 1000 wide.
    // The single button keeps the x of the notes page, 600 + 95 = 695.
    QTest::newRow("screen-UI page with one get button: below the picture at this size")
        << 1200 << 800 << false << 4
        << Rects{{"textBrowser_2", {360, 107, 500, 200}},
                 {"label_9", {260, 282, 400, 245}},
                 {"pushButton_15", {1, 1, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 830, 200}},
                            {"pushButton_15", {695, 730, 95, 52}},
                            {"label_9", {380, 307, 800, 490}}});
    // pushButton_15 is not among the start rectangles, so it is collapsed and must stay so;
    // placing it unconditionally would offer a button for nothing.
    QTest::newRow("screen-UI page without files: no get button appears")
        << 1200 << 800 << false << 4
        << Rects{{"textBrowser_2", {360, 107, 500, 200}}, {"label_9", {260, 282, 400, 245}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 830, 200}},
                            {"label_9", {380, 307, 800, 490}}});

    // Every widget starts open but away from where the rows below expect it, the buttons 200 apart
    // instead of 266, so each one has to be moved to pass.
    const Rects screenUiNarrowPicture = {{"textBrowser_2", {360, 107, 500, 200}},
                                         {"label_9", {200, 300, 400, 245}},
                                         {"pushButton_15", {400, 400, 95, 52}},
                                         {"pushButton_17", {600, 400, 95, 52}},
                                         {"pushButton_18", {800, 400, 95, 52}}};
    // With three buttons, the first stands at 960 / 2 - 134 = 346 and the others follow at steps
    // of 266: 612 and 878. The picture starts at 480 - 220 = 260 and 107 + 175 = 282, and the
    // buttons 88 below its top, at 370.
    QTest::newRow("screen-UI page below 1000 wide")
        << 960 << 700 << false << 0 << screenUiNarrowPicture
        << with(collapsed, {{"textBrowser_2", {360, 107, 590, 175}},
                            {"pushButton_15", {346, 370, 95, 52}},
                            {"pushButton_17", {612, 370, 95, 52}},
                            {"pushButton_18", {878, 370, 95, 52}},
                            {"label_9", {260, 282, 400, 245}}});
    // The same start as the row above in a wider window: the picture doubles to 800 x 490, and the
    // buttons drop to 333 below its top, 307 + 333 = 640. The horizontal rules stay, 600 - 134 =
    // 466 for the first.
    QTest::newRow("screen-UI page widened past 1000: buttons over the large picture")
        << 1200 << 800 << false << 0 << screenUiNarrowPicture
        << with(collapsed, {{"textBrowser_2", {360, 107, 830, 200}},
                            {"pushButton_15", {466, 640, 95, 52}},
                            {"pushButton_17", {732, 640, 95, 52}},
                            {"pushButton_18", {998, 640, 95, 52}},
                            {"label_9", {380, 307, 800, 490}}});
    // Open, since they have a size, but all at one spot that no rule gives.
    const Rects styleButtons = {{"pushButton_15", {1, 1, 95, 52}},
                                {"pushButton_17", {1, 1, 95, 52}},
                                {"pushButton_18", {1, 1, 95, 52}}};
    // The picture is large before the resize and must shrink to 400 x 245, so its size follows the
    // new width of the window and not its old state. The results equal those of the row that began
    // with the small picture.
    QTest::newRow("screen-UI page narrowed below 1000: buttons over the small picture")
        << 960 << 700 << false << 0
        << with(styleButtons,
                {{"textBrowser_2", {360, 107, 500, 200}}, {"label_9", {1, 1, 800, 490}}})
        << with(collapsed, {{"textBrowser_2", {360, 107, 590, 175}},
                            {"pushButton_15", {346, 370, 95, 52}},
                            {"pushButton_17", {612, 370, 95, 52}},
                            {"pushButton_18", {878, 370, 95, 52}},
                            {"label_9", {260, 282, 400, 245}}});
    // The last width with the small picture. 999 / 2 truncates to 499, which puts the picture at
    // 499 - 220 = 279 and the first button at 499 - 134 = 365.
    QTest::newRow("screen-UI page at 999 wide")
        << 999 << 700 << false << 0
        << with(styleButtons,
                {{"textBrowser_2", {360, 107, 500, 200}}, {"label_9", {1, 1, 400, 245}}})
        << with(collapsed, {{"textBrowser_2", {360, 107, 629, 175}},
                            {"pushButton_15", {365, 370, 95, 52}},
                            {"pushButton_17", {631, 370, 95, 52}},
                            {"pushButton_18", {897, 370, 95, 52}},
                            {"label_9", {279, 282, 400, 245}}});
    // The first width with the large picture, so the limit itself belongs to the large side. One
    // pixel more than the row above moves the buttons from 370 to 282 + 333 = 615.
    QTest::newRow("screen-UI page at 1000 wide")
        << 1000 << 700 << false << 0
        << with(styleButtons,
                {{"textBrowser_2", {360, 107, 500, 200}}, {"label_9", {1, 1, 400, 245}}})
        << with(collapsed, {{"textBrowser_2", {360, 107, 630, 175}},
                            {"pushButton_15", {366, 615, 95, 52}},
                            {"pushButton_17", {632, 615, 95, 52}},
                            {"pushButton_18", {898, 615, 95, 52}},
                            {"label_9", {280, 282, 800, 490}}});
}

} // namespace ResizeCases

#endif // RESIZECASES_H
