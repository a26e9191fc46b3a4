// The resize formulas without a window: sizes and page states in, widget
// geometries out.
#include <QMap>
#include <QTest>

#include "layoutrules.h"

using LayoutRules::PageGeometries;
using LayoutRules::WindowLayout;
using Rects = QMap<QString, QRect>;

namespace {

PageGeometries pageState(const Rects &now)
{
    PageGeometries p;
    p.tabWidget = now.value("tabWidget");
    p.selectorPanel = now.value("selectorPanel");
    p.webView = now.value("webView");
    p.plainTextEdit = now.value("plainTextEdit");
    p.textBrowser_2 = now.value("textBrowser_2");
    p.pushButton_17 = now.value("pushButton_17");
    p.label_9 = now.value("label_9");
    return p;
}

// A rectangle no rule produces: what a widget the layout leaves alone gets.
const QRect untouched(-1, -1, -1, -1);

QRect placed(const WindowLayout &layout, const QString &widget)
{
    for (const LayoutRules::Placement &p : layout.frame) {
        if (widget == p.widget)
            return p.rect;
    }
    const QMap<QString, QRect> pagesPlaced = {
        {"tabWidget", layout.tabWidget},
        {"selectorPanel", layout.selectorPanel},
        {"webView", layout.webView},
        {"plainTextEdit", layout.plainTextEdit},
        {"textBrowser_2", layout.textBrowser_2},
        {"pushButton_15", layout.pushButton_15},
        {"pushButton_17", layout.pushButton_17},
        {"pushButton_18", layout.pushButton_18},
        {"label_9", layout.label_9},
    };
    if (pagesPlaced.contains(widget))
        return pagesPlaced.value(widget);
    const auto &page = layout.parameterPage;
    if (widget == "scrollArea_2" || widget == "scrollArea_3")
        return page ? page->scrollAreas : untouched;
    if (widget == "pushButton_10" || widget == "pushButton_16")
        return page ? page->saveButtons : untouched;
    if (widget == "textBrowser_6" || widget == "textBrowser_7")
        return page ? page->hints : untouched;
    return QRect(-2, -2, -2, -2);
}

// Every page collapsed: what a resize gives each page widget.
Rects allCollapsed()
{
    Rects r;
    for (const char *w : {"tabWidget", "selectorPanel", "webView", "plainTextEdit", "textBrowser_2",
                          "pushButton_15", "pushButton_17", "pushButton_18", "label_9"})
        r.insert(w, QRect(0, 0, 0, 0));
    for (const char *w : {"scrollArea_2", "scrollArea_3", "pushButton_10", "pushButton_16",
                          "textBrowser_6", "textBrowser_7"})
        r.insert(w, untouched);
    return r;
}

Rects with(Rects base, const Rects &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace

class TestLayoutRules : public QObject
{
    Q_OBJECT

private slots:
    void frame_data();
    void frame();
    void pages_data();
    void pages();
};

void TestLayoutRules::frame_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("expected");

    const QList<QPair<const char *, QRect>> fixed = {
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
    for (const auto &f : fixed)
        QTest::addRow("%s", f.first) << 1040 << 850 << f.first << f.second;

    QTest::newRow("lineEdit") << 1040 << 850 << "lineEdit" << QRect(720, 30, 280, 30);
    QTest::newRow("search button") << 1040 << 850 << "pushButton" << QRect(1010, 33, 25, 25);
    QTest::newRow("top bar") << 1040 << 850 << "label" << QRect(0, 0, 1050, 100);
    QTest::newRow("side bar starts at H/50") << 1040 << 850 << "label_2" << QRect(0, 17, 160, 850);
    QTest::newRow("side bar, H/50 truncates") << 1040 << 849 << "label_2" << QRect(0, 16, 160, 849);
    QTest::newRow("background") << 1040 << 850 << "textBrowser_3" << QRect(0, 0, 1040, 850);
    QTest::newRow("lineEdit, other width") << 777 << 600 << "lineEdit" << QRect(457, 30, 280, 30);
    QTest::newRow("top bar, other width") << 777 << 600 << "label" << QRect(0, 0, 787, 100);
    QTest::newRow("background, other size") << 777 << 600 << "textBrowser_3" << QRect(0, 0, 777, 600);
}

void TestLayoutRules::frame()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QString, widget);
    QFETCH(QRect, expected);
    QCOMPARE(placed(LayoutRules::layoutWindow(w, h, false, {}), widget), expected);
}

void TestLayoutRules::pages_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("english");
    QTest::addColumn<Rects>("now");
    QTest::addColumn<Rects>("expected");

    const Rects collapsed = allCollapsed();

    QTest::newRow("nothing open") << 1200 << 800 << false << Rects() << collapsed;

    const Rects parameters = {{"tabWidget", {160, 100, 500, 400}}};
    QTest::newRow("parameters page, Chinese: save buttons left")
        << 1200 << 800 << false << parameters
        << with(collapsed, {{"tabWidget", {160, 100, 1040, 720}},
                            {"scrollArea_2", {0, 0, 1040, 600}},
                            {"scrollArea_3", {0, 0, 1040, 600}},
                            {"pushButton_10", {200, 610, 37, 37}},
                            {"pushButton_16", {200, 610, 37, 37}},
                            {"textBrowser_6", {0, 620, 980, 65}},
                            {"textBrowser_7", {0, 620, 980, 65}}});
    QTest::newRow("parameters page, English: save buttons right")
        << 1200 << 800 << true << parameters
        << with(collapsed, {{"tabWidget", {160, 100, 1040, 720}},
                            {"scrollArea_2", {0, 0, 1040, 600}},
                            {"scrollArea_3", {0, 0, 1040, 600}},
                            {"pushButton_10", {960, 610, 37, 37}},
                            {"pushButton_16", {960, 610, 37, 37}},
                            {"textBrowser_6", {0, 600, 980, 65}},
                            {"textBrowser_7", {0, 600, 980, 65}}});

    QTest::newRow("board list moves beside the side bar")
        << 1200 << 800 << false << Rects{{"selectorPanel", {0, 108, 180, 730}}}
        << with(collapsed, {{"selectorPanel", {160, 108, 180, 730}}});
    QTest::newRow("panel closed at its resting point")
        << 1200 << 800 << false << Rects{{"selectorPanel", {158, 105, 0, 0}}} << collapsed;

    QTest::newRow("start page") << 1300 << 900 << false << Rects{{"webView", {160, 97, 1040, 784}}}
                                << with(collapsed, {{"webView", {160, 97, 1140, 820}}});
    QTest::newRow("introduction page loses its y of 107")
        << 1300 << 900 << false << Rects{{"webView", {160, 107, 1040, 784}}}
        << with(collapsed, {{"webView", {160, 97, 1140, 820}}});
    QTest::newRow("full-width page in a narrow window stays full width")
        << 960 << 700 << false << Rects{{"webView", {160, 97, 840, 620}}}
        << with(collapsed, {{"webView", {160, 97, 800, 620}}});
    QTest::newRow("module page beside the panel")
        << 1200 << 800 << false
        << Rects{{"webView", {340, 107, 860, 784}}, {"selectorPanel", {160, 108, 180, 730}}}
        << with(collapsed, {{"webView", {340, 107, 860, 720}}, {"selectorPanel", {160, 108, 180, 730}}});
    QTest::newRow("module page wider than 900 stays beside the panel")
        << 1500 << 900 << false
        << Rects{{"webView", {340, 107, 1160, 820}}, {"selectorPanel", {160, 108, 180, 730}}}
        << with(collapsed, {{"webView", {340, 107, 1160, 820}}, {"selectorPanel", {160, 108, 180, 730}}});
    QTest::newRow("page beside the board list follows the moved panel")
        << 1200 << 800 << false
        << Rects{{"webView", {180, 107, 1020, 784}}, {"selectorPanel", {0, 108, 180, 730}}}
        << with(collapsed, {{"webView", {340, 107, 860, 720}}, {"selectorPanel", {160, 108, 180, 730}}});

    QTest::newRow("problem cases") << 1200 << 800 << false << Rects{{"plainTextEdit", {160, 100, 10, 10}}}
                                   << with(collapsed, {{"plainTextEdit", {160, 100, 1040, 720}}});

    QTest::newRow("firmware notes keep their 400 pixels")
        << 1201 << 851 << false
        << Rects{{"textBrowser_2", {360, 107, 500, 400}}, {"pushButton_15", {1, 1, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 831, 400}}, {"pushButton_15", {695, 520, 95, 52}}});
    QTest::newRow("screen-UI notes without picture: H/4 and H/3 truncate")
        << 1201 << 851 << false
        << Rects{{"textBrowser_2", {360, 107, 500, 212}}, {"pushButton_15", {1, 1, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 831, 212}}, {"pushButton_15", {695, 333, 95, 52}}});
    QTest::newRow("notes with picture: get button below the old picture height")
        << 1200 << 800 << false
        << Rects{{"textBrowser_2", {360, 107, 500, 200}}, {"label_9", {260, 282, 400, 245}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 830, 200}},
                            {"pushButton_15", {695, 485, 95, 52}},
                            {"label_9", {380, 307, 800, 490}}});
    QTest::newRow("screen-UI page below 1000 wide")
        << 960 << 700 << false
        << Rects{{"textBrowser_2", {360, 107, 500, 200}},
                 {"label_9", {1, 1, 800, 490}},
                 {"pushButton_17", {1, 1, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 590, 175}},
                            {"pushButton_15", {346, 615, 95, 52}},
                            {"pushButton_17", {612, 615, 95, 52}},
                            {"pushButton_18", {878, 615, 95, 52}},
                            {"label_9", {260, 282, 400, 245}}});
    QTest::newRow("screen-UI page at 999 wide")
        << 999 << 700 << false
        << Rects{{"textBrowser_2", {360, 107, 500, 200}},
                 {"label_9", {1, 1, 400, 245}},
                 {"pushButton_17", {1, 1, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 629, 175}},
                            {"pushButton_15", {365, 370, 95, 52}},
                            {"pushButton_17", {631, 370, 95, 52}},
                            {"pushButton_18", {897, 370, 95, 52}},
                            {"label_9", {279, 282, 400, 245}}});
    QTest::newRow("screen-UI page at 1000 wide")
        << 1000 << 700 << false
        << Rects{{"textBrowser_2", {360, 107, 500, 200}},
                 {"label_9", {1, 1, 400, 245}},
                 {"pushButton_17", {1, 1, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 630, 175}},
                            {"pushButton_15", {366, 370, 95, 52}},
                            {"pushButton_17", {632, 370, 95, 52}},
                            {"pushButton_18", {898, 370, 95, 52}},
                            {"label_9", {280, 282, 800, 490}}});
}

void TestLayoutRules::pages()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, english);
    QFETCH(Rects, now);
    QFETCH(Rects, expected);

    const WindowLayout layout = LayoutRules::layoutWindow(w, h, english, pageState(now));
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(placed(layout, it.key()) == it.value(), qPrintable(it.key()));
}

QTEST_APPLESS_MAIN(TestLayoutRules)
#include "tst_layoutrules.moc"
