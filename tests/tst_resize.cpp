// Resizing the real window: each case sets a page state through the widgets'
// geometries, resizes the window to a given central-widget size and reads
// back where the widgets went.
#include <QMap>
#include <QTest>
#include <QWebEngineView>

#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "testsupport.h"

using Rects = QMap<QString, QRect>;

namespace {

// Widgets that move with the page state, in window (selectorPanel, webView)
// or central-widget coordinates.
const char *const pageWidgets[] = {
    "tabWidget",     "selectorPanel", "webView",       "plainTextEdit", "textBrowser_2",
    "pushButton_15", "pushButton_17", "pushButton_18", "label_9",
};
const char *const parameterChildren[] = {
    "scrollArea_2", "scrollArea_3", "pushButton_10", "pushButton_16", "textBrowser_6", "textBrowser_7",
};
// Where a parameter-page child is put before a resize that must leave it alone.
const QRect marker(3, 4, 55, 66);

// The frame widgets that never depend on the size.
Rects fixedFrame()
{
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

Rects with(Rects base, const Rects &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

Rects allCollapsed()
{
    Rects r;
    for (const char *w : pageWidgets)
        r.insert(w, QRect(0, 0, 0, 0));
    for (const char *w : parameterChildren)
        r.insert(w, marker);
    return r;
}

} // namespace

class TestResize : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frame_data();
    void frame();
    void pages_data();
    void pages();
    void modulePageStaysBesidePanelWhileTheWindowGrows();

private:
    QWidget *widget(const QString &name) const;
    // Resizes the window so that its central widget gets w × h.
    void resizeCentral(int w, int h);
    void compareAll(const Rects &expected);

    MainWindow *window = nullptr;
    MainWindowProbe *probe = nullptr;
    RecordingPrompts *prompts = nullptr;
};

void TestResize::init()
{
    FixtureTree::clear();
    FixtureTree::write("chinese/mainInfo.htm", "<html><body>start</body></html>");
    prompts = new RecordingPrompts;
    window = new MainWindow;
    probe = new MainWindowProbe(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestResize::cleanup()
{
    delete probe;
    delete window;
    delete prompts;
}

QWidget *TestResize::widget(const QString &name) const
{
    if (name == "selectorPanel")
        return probe->selectorPanel();
    if (name == "webView")
        return probe->webView();
    return probe->ui()->centralWidget->findChild<QWidget *>(name);
}

void TestResize::resizeCentral(int w, int h)
{
    QWidget *central = probe->ui()->centralWidget;
    const QSize chrome = window->size() - central->size();
    window->resize(QSize(w, h) + chrome);
    QTRY_COMPARE(central->size(), QSize(w, h));
    QCOMPARE(probe->centralWidth(), w);
    QCOMPARE(probe->centralHeight(), h);
}

// Qt never makes a widget smaller than its minimum size (the save buttons
// of the form have 50 × 50), so a rule's size is compared after that bound.
void TestResize::compareAll(const Rects &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QWidget *w = widget(it.key());
        QVERIFY2(w, qPrintable(it.key()));
        QRect rule = it.value();
        if (!rule.isEmpty())
            rule.setSize(rule.size().expandedTo(w->minimumSize()));
        QVERIFY2(w->geometry() == rule,
                 qPrintable(QString("%1: (%2, %3, %4, %5)")
                                .arg(it.key())
                                .arg(w->x())
                                .arg(w->y())
                                .arg(w->width())
                                .arg(w->height())));
    }
}

void TestResize::frame_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<Rects>("expected");

    QTest::newRow("1200 x 800") << 1200 << 800
                                << with(fixedFrame(), {{"lineEdit", {880, 30, 280, 30}},
                                                       {"pushButton", {1170, 33, 25, 25}},
                                                       {"label", {0, 0, 1210, 100}},
                                                       {"label_2", {0, 16, 160, 800}},
                                                       {"textBrowser_3", {0, 0, 1200, 800}}});
    QTest::newRow("1041 x 851") << 1041 << 851
                                << with(fixedFrame(), {{"lineEdit", {721, 30, 280, 30}},
                                                       {"pushButton", {1011, 33, 25, 25}},
                                                       {"label", {0, 0, 1051, 100}},
                                                       {"label_2", {0, 17, 160, 851}},
                                                       {"textBrowser_3", {0, 0, 1041, 851}}});
}

void TestResize::frame()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(Rects, expected);
    resizeCentral(w, h);
    compareAll(expected);
}

void TestResize::pages_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("english");
    QTest::addColumn<Rects>("now");
    QTest::addColumn<Rects>("expected");

    const Rects collapsed = allCollapsed();

    QTest::newRow("nothing open: pages stay collapsed, tab children untouched")
        << 1200 << 800 << false << Rects() << collapsed;
    QTest::newRow("start page only") << 1000 << 700 << false
                                     << Rects{{"webView", {160, 97, 1040, 784}}}
                                     << with(collapsed, {{"webView", {160, 97, 840, 620}}});

    const Rects parameters = {{"tabWidget", {160, 100, 500, 400}}};
    QTest::newRow("parameters page, Chinese")
        << 1200 << 800 << false << parameters
        << with(collapsed, {{"tabWidget", {160, 100, 1040, 720}},
                            {"scrollArea_2", {0, 0, 1040, 600}},
                            {"scrollArea_3", {0, 0, 1040, 600}},
                            {"pushButton_10", {200, 610, 37, 37}},
                            {"pushButton_16", {200, 610, 37, 37}},
                            {"textBrowser_6", {0, 620, 980, 65}},
                            {"textBrowser_7", {0, 620, 980, 65}}});
    QTest::newRow("parameters page, English")
        << 1300 << 900 << true << parameters
        << with(collapsed, {{"tabWidget", {160, 100, 1140, 820}},
                            {"scrollArea_2", {0, 0, 1140, 700}},
                            {"scrollArea_3", {0, 0, 1140, 700}},
                            {"pushButton_10", {1060, 710, 37, 37}},
                            {"pushButton_16", {1060, 710, 37, 37}},
                            {"textBrowser_6", {0, 700, 1080, 65}},
                            {"textBrowser_7", {0, 700, 1080, 65}}});

    QTest::newRow("firmware page, 400-high notes")
        << 1100 << 760 << false
        << Rects{{"textBrowser_2", {360, 107, 500, 400}}, {"pushButton_15", {500, 520, 95, 52}}}
        << with(collapsed, {{"textBrowser_2", {360, 107, 730, 400}}, {"pushButton_15", {645, 520, 95, 52}}});

    const Rects screenUiNarrowPicture = {{"textBrowser_2", {360, 107, 500, 200}},
                                         {"label_9", {200, 300, 400, 245}},
                                         {"pushButton_15", {400, 400, 95, 52}},
                                         {"pushButton_17", {600, 400, 95, 52}},
                                         {"pushButton_18", {800, 400, 95, 52}}};
    QTest::newRow("screen-UI page, below 1000 wide")
        << 960 << 700 << false << screenUiNarrowPicture
        << with(collapsed, {{"textBrowser_2", {360, 107, 590, 175}},
                            {"pushButton_15", {346, 370, 95, 52}},
                            {"pushButton_17", {612, 370, 95, 52}},
                            {"pushButton_18", {878, 370, 95, 52}},
                            {"label_9", {260, 282, 400, 245}}});
    QTest::newRow("screen-UI page, widened past 1000: buttons below the old picture")
        << 1200 << 800 << false << screenUiNarrowPicture
        << with(collapsed, {{"textBrowser_2", {360, 107, 830, 200}},
                            {"pushButton_15", {466, 395, 95, 52}},
                            {"pushButton_17", {732, 395, 95, 52}},
                            {"pushButton_18", {998, 395, 95, 52}},
                            {"label_9", {380, 307, 800, 490}}});

    QTest::newRow("board list open: panel and page move right")
        << 1200 << 800 << false
        << Rects{{"selectorPanel", {0, 108, 180, 730}}, {"webView", {180, 107, 1020, 784}}}
        << with(collapsed, {{"selectorPanel", {160, 108, 180, 730}}, {"webView", {340, 107, 860, 720}}});
    QTest::newRow("firmware list open, pages collapsed")
        << 1200 << 800 << false << Rects{{"selectorPanel", {160, 108, 180, 730}}}
        << with(collapsed, {{"selectorPanel", {160, 108, 180, 730}}});
    QTest::newRow("closed panel goes to the origin")
        << 1200 << 800 << false << Rects{{"selectorPanel", {160, 108, 0, 0}}} << collapsed;

    QTest::newRow("narrow web view: module page beside the panel")
        << 1100 << 800 << false
        << Rects{{"selectorPanel", {160, 108, 180, 730}}, {"webView", {340, 107, 860, 784}}}
        << with(collapsed, {{"selectorPanel", {160, 108, 180, 730}}, {"webView", {340, 107, 760, 720}}});
    QTest::newRow("wide web view: introduction page")
        << 1300 << 900 << false << Rects{{"webView", {160, 107, 1040, 784}}}
        << with(collapsed, {{"webView", {160, 97, 1140, 820}}});

    QTest::newRow("problem cases") << 1200 << 800 << false
                                   << Rects{{"plainTextEdit", {160, 100, 1040, 784}}}
                                   << with(collapsed, {{"plainTextEdit", {160, 100, 1040, 720}}});
}

void TestResize::pages()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, english);
    QFETCH(Rects, now);
    QFETCH(Rects, expected);

    // Settle at another size first so that the resize under test really
    // happens, then set the page state it starts from.
    resizeCentral(w + 37, h + 23);
    probe->englishMode() = english;
    for (const char *name : pageWidgets)
        widget(name)->setGeometry(now.value(name));
    for (const char *name : parameterChildren)
        widget(name)->setGeometry(marker);
    resizeCentral(w, h);
    compareAll(expected);
}

// Dragging the window edge sends many resize events: a page beside the
// panel must not jump over the panel once it has grown past 900 pixels.
void TestResize::modulePageStaysBesidePanelWhileTheWindowGrows()
{
    resizeCentral(1100, 800);
    probe->selectorPanel()->setGeometry(160, 108, 180, 730);
    probe->webView()->setGeometry(340, 107, 760, 720);
    for (int w = 1200; w <= 1500; w += 100) {
        resizeCentral(w, 800);
        compareAll({{"selectorPanel", {160, 108, 180, 730}}, {"webView", {340, 107, w - 340, 720}}});
    }
}

VORLA_TEST_MAIN(TestResize)
#include "tst_resize.moc"
