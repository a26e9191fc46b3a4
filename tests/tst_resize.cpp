// Resizing the real window: each case sets a page state through the widgets'
// geometries, resizes the window to a given central-widget size and reads
// back where the widgets went. The pages opened by their buttons must end at
// the status bar and keep one layout per size, whatever sizes came before.
#include <QLabel>
#include <QLayout>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTest>
#include <QWebEngineView>

#include <memory>

#include "layoutrules.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "resizecases.h"
#include "testsupport.h"
#include "windowdriver.h"

using ResizeCases::Rects;

namespace {

// The widgets of the content area that pages show; all but webView are
// children of the central widget.
const char *const pageWidgetNames[] = {"webView",       "tabWidget",     "plainTextEdit",
                                       "textBrowser_2", "label_9",       "pushButton_15",
                                       "pushButton_17", "pushButton_18"};

// Sizes of the central widget, none below the window's minimum: the notes'
// 400-pixel height, the large picture's edge, a narrow and a tall window.
const QSize centralSizes[] = {{1190, 820}, {1300, 1601}, {1600, 1604}, {1250, 900},
                              {1900, 1000}, {1200, 829}};

} // namespace

class TestResize : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frame_data() { ResizeCases::addFrameData(); }
    void frame();
    void pages_data() { ResizeCases::addPageData(); }
    void pages();
    void modulePageStaysBesidePanelWhileTheWindowGrows();
    void pagesEndAtTheStatusBar_data() { openedPages_data(); }
    void pagesEndAtTheStatusBar();
    void panelEndsAtTheStatusBar_data();
    void panelEndsAtTheStatusBar();
    void layoutDependsOnTheSizeOnly_data() { openedPages_data(); }
    void layoutDependsOnTheSizeOnly();
    void screenUiPageWithoutFilesOffersNoGetButtonAfterAResize();
    void windowKeepsItsMinimumSize();
    void atTheMinimumEveryControlIsReachable();

private:
    void openedPages_data();
    QWidget *widget(const QString &name) const;
    // Resizes the window so that its central widget gets w × h.
    void resizeCentral(int w, int h);
    void resizeCentral(const QSize &size) { resizeCentral(size.width(), size.height()); }
    // The cases hold for every size the formulas are given; a size below the
    // window's minimum is reached by lifting the minimum.
    void allowAnySize();
    void compareAll(const Rects &expected);
    // Opens a page through the buttons, as the named row of openedPages says.
    bool openPage(const QString &journey);
    QRect inWindow(const QWidget *w) const;
    // Every page widget that is not collapsed must end above the status bar,
    // and the parameters page's children inside their tab page.
    void verifyPagesAboveStatusBar(const QString &when);
    // The open panel ends above the status bar and shows its whole list; it
    // is as high as its frame wherever the window leaves room.
    void verifyPanelAboveStatusBar(const QString &when);
    Rects placedWidgets() const;

    MainWindowProbe &probe() const { return fixture->driver.probe; }

    std::unique_ptr<ShownWindow> fixture;
};

void TestResize::init()
{
    FixtureTree::clear();
    FixtureTree::write("chinese/mainInfo.htm", "<html><body>start</body></html>");
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestResize::cleanup()
{
    fixture.reset();
}

QWidget *TestResize::widget(const QString &name) const
{
    if (name == "selectorPanel")
        return probe().selectorPanel();
    if (name == "webView")
        return probe().webView();
    return probe().ui()->centralWidget->findChild<QWidget *>(name);
}

void TestResize::resizeCentral(int w, int h)
{
    QWidget *central = probe().ui()->centralWidget;
    const QSize chrome = fixture->window.size() - central->size();
    fixture->window.resize(QSize(w, h) + chrome);
    QTRY_COMPARE(central->size(), QSize(w, h));
    QCOMPARE(probe().centralWidth(), w);
    QCOMPARE(probe().centralHeight(), h);
}

// Qt never makes a widget smaller than its minimum size (the save buttons
// of the form have 50 × 50), so a rule's size is compared after that bound.
void TestResize::allowAnySize()
{
    probe().ui()->centralWidget->setMinimumSize(0, 0);
    fixture->window.layout()->activate();
}

void TestResize::compareAll(const Rects &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QWidget *w = widget(it.key());
        QVERIFY2(w, qPrintable(it.key()));
        QRect rule = it.value();
        if (!rule.isEmpty())
            rule.setSize(rule.size().expandedTo(w->minimumSize()));
        QVERIFY2(w->geometry() == rule, ResizeCases::misplaced(it.key(), w->geometry()).constData());
    }
}

void TestResize::frame()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(Rects, expected);
    allowAnySize();
    // From another size, so that the resize under test really happens.
    resizeCentral(w + 37, h + 23);
    resizeCentral(w, h);
    compareAll(expected);
}

void TestResize::pages()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, english);
    QFETCH(int, board);
    QFETCH(Rects, now);
    QFETCH(Rects, expected);

    // Settle at another size first so that the resize under test really
    // happens, then set the page state it starts from: the state the
    // formulas are given for the same case.
    allowAnySize();
    resizeCentral(w + 37, h + 23);
    probe().englishMode() = english;
    probe().selectedBoard() = board;
    const Rects start = ResizeCases::with(ResizeCases::allCollapsed(), now);
    for (auto it = start.begin(); it != start.end(); ++it) {
        widget(it.key())->setGeometry(it.value());
        QVERIFY2(widget(it.key())->geometry() == it.value(),
                 ResizeCases::misplaced(it.key(), widget(it.key())->geometry()).constData());
    }
    resizeCentral(w, h);
    compareAll(expected);
}

// Dragging the window edge sends many resize events: a page beside the
// panel must not jump over the panel once it has grown past 900 pixels.
void TestResize::modulePageStaysBesidePanelWhileTheWindowGrows()
{
    allowAnySize();
    resizeCentral(1100, 800);
    probe().selectorPanel()->setGeometry(160, 108, 180, 730);
    probe().webView()->setGeometry(340, 107, 760, 720);
    for (int w = 1200; w <= 1500; w += 100) {
        resizeCentral(w, 800);
        compareAll({{"selectorPanel", {160, 108, 180, 692}}, {"webView", {340, 107, w - 340, 693}}});
    }
}

QRect TestResize::inWindow(const QWidget *w) const
{
    return QRect(w->parentWidget()->mapTo(&fixture->window, w->pos()), w->size());
}

Rects TestResize::placedWidgets() const
{
    Rects placed;
    for (QWidget *w : probe().ui()->centralWidget->findChildren<QWidget *>(
             QString(), Qt::FindDirectChildrenOnly))
        placed.insert(w->objectName(), w->geometry());
    for (const char *child : {"scrollArea_2", "scrollArea_3", "pushButton_10", "pushButton_16",
                              "textBrowser_6", "textBrowser_7"})
        placed.insert(child, widget(child)->geometry());
    placed.insert("selectorPanel", probe().selectorPanel()->geometry());
    placed.insert("webView", probe().webView()->geometry());
    return placed;
}

void TestResize::openedPages_data()
{
    QTest::addColumn<QString>("journey");
    for (const char *journey :
         {"start page", "introduction", "board list", "module page", "problem cases",
          "parameters", "parameters, English", "firmware notes", "firmware notes, one size",
          "screen-UI styles", "screen-UI one package", "screen-UI notes only"})
        QTest::newRow(journey) << QString(journey);
}

bool TestResize::openPage(const QString &journey)
{
    FixtureTree::useSample();
    WindowDriver &d = fixture->driver;
    const auto list = [&](int board, void (WindowDriver::*open)(), int choice) {
        if (!d.chooseBoard(board))
            return false;
        (d.*open)();
        d.clickPosition(choice);
        return true;
    };
    if (journey == "start page")
        return true;
    if (journey == "introduction") {
        const bool chosen = d.chooseBoard(2);
        d.click("pushButton_4");
        return chosen;
    }
    if (journey == "board list") {
        d.click("pushButton_2");
        return true;
    }
    if (journey == "module page")
        return list(2, &WindowDriver::openModuleList, 1);
    if (journey == "problem cases") {
        d.click("pushButton_13");
        return true;
    }
    if (journey.startsWith("parameters")) {
        if (journey.endsWith("English") && !d.chooseLanguage(true))
            return false;
        const bool chosen = d.chooseBoard(2);
        d.click("pushButton_5");
        return chosen;
    }
    if (journey == "firmware notes")
        return list(2, &WindowDriver::openFirmwareList, 2);
    if (journey == "firmware notes, one size")
        return list(1, &WindowDriver::openFirmwareList, 1);
    if (journey == "screen-UI styles")
        return list(2, &WindowDriver::openScreenUiList, 1);
    if (journey == "screen-UI one package")
        return list(4, &WindowDriver::openScreenUiList, 2);
    if (journey == "screen-UI notes only")
        return list(4, &WindowDriver::openScreenUiList, 4);
    return false;
}

void TestResize::verifyPagesAboveStatusBar(const QString &when)
{
    const int statusBarTop = probe().ui()->statusBar->y();
    for (const char *name : pageWidgetNames) {
        const QWidget *w = widget(name);
        if (LayoutRules::collapsed(w->geometry()))
            continue;
        QVERIFY2(inWindow(w).bottom() < statusBarTop,
                 qPrintable(QString("%1: %2 reaches y %3, the status bar begins at %4")
                                .arg(when, name)
                                .arg(inWindow(w).bottom())
                                .arg(statusBarTop)));
    }
    if (LayoutRules::collapsed(probe().ui()->tabWidget->geometry()))
        return;
    const QWidget *page = probe().ui()->tab;
    for (const char *child : {"scrollArea_2", "pushButton_10", "textBrowser_6"}) {
        const QWidget *w = page->findChild<QWidget *>(child);
        QVERIFY2(w->geometry().bottom() <= page->rect().bottom(),
                 qPrintable(QString("%1: %2 reaches y %3 of its tab page, which ends at %4")
                                .arg(when, child)
                                .arg(w->geometry().bottom())
                                .arg(page->rect().bottom())));
    }
}

void TestResize::pagesEndAtTheStatusBar()
{
    QFETCH(QString, journey);
    QVERIFY(openPage(journey));
    verifyPagesAboveStatusBar("opened");
    for (const QSize &size : centralSizes) {
        resizeCentral(size);
        verifyPagesAboveStatusBar(QString("at %1 x %2").arg(size.width()).arg(size.height()));
    }
}

void TestResize::verifyPanelAboveStatusBar(const QString &when)
{
    const QWidget *panel = probe().selectorPanel();
    const QRect shown = inWindow(panel);
    const int statusBarTop = probe().ui()->statusBar->y();
    const int frameHeight = panel->findChild<QLabel *>("label")->height();
    QVERIFY2(shown.bottom() < statusBarTop,
             qPrintable(QString("%1: the panel reaches y %2, the status bar begins at %3")
                            .arg(when)
                            .arg(shown.bottom())
                            .arg(statusBarTop)));
    QVERIFY2(shown.height() == frameHeight || shown.bottom() == statusBarTop - 1,
             qPrintable(QString("%1: the panel ends at y %2, short of the status bar at %3")
                            .arg(when)
                            .arg(shown.bottom())
                            .arg(statusBarTop)));
    int entries = 0;
    for (int position = 1; position <= 8; ++position) {
        const QWidget *entry = fixture->driver.position(position);
        if (entry->width() == 0)
            continue;
        ++entries;
        QVERIFY2(panel->rect().contains(entry->geometry()),
                 qPrintable(QString("%1: entry %2 at %3, %4 is cut off")
                                .arg(when)
                                .arg(position)
                                .arg(entry->y())
                                .arg(entry->height())));
    }
    QVERIFY2(entries > 0, qPrintable(when + ": no list shows"));
}

void TestResize::panelEndsAtTheStatusBar_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("size");
    const QSize minimum = LayoutRules::minimumCentralSize();
    const QSize roomy(1300, 1000);
    for (const char *button : {"pushButton_2", "pushButton_7", "pushButton_6", "pushButton_9"}) {
        QTest::addRow("%s at the minimum", button) << QString(button) << minimum;
        QTest::addRow("%s at %dx%d", button, roomy.width(), roomy.height())
            << QString(button) << roomy;
    }
}

// Opened at the size, then resized away and back: the opening and the
// resize place the panel alike.
void TestResize::panelEndsAtTheStatusBar()
{
    QFETCH(QString, button);
    QFETCH(QSize, size);
    FixtureTree::useSample();
    QVERIFY(fixture->driver.chooseBoard(2));
    resizeCentral(size);
    fixture->driver.click(button.toLatin1().constData());
    QVERIFY(fixture->prompts.take().isEmpty());
    QVERIFY(!LayoutRules::collapsed(probe().selectorPanel()->geometry()));
    verifyPanelAboveStatusBar("opened");
    resizeCentral(size + QSize(40, 60));
    verifyPanelAboveStatusBar("grown");
    resizeCentral(size);
    verifyPanelAboveStatusBar("back");
}

// A run of resizes ends where a single resize to its last size would, and
// no widget shows or hides on the way.
void TestResize::layoutDependsOnTheSizeOnly()
{
    QFETCH(QString, journey);
    QVERIFY(openPage(journey));
    const QSize last(1300, 900);
    resizeCentral(last);
    const Rects direct = placedWidgets();

    QRandomGenerator g(820);
    const QSize minimum = LayoutRules::minimumCentralSize();
    for (int step = 0; step < 8; ++step) {
        const QSize size = step % 2 ? centralSizes[g.bounded(int(std::size(centralSizes)))]
                                    : QSize(g.bounded(minimum.width(), 2000),
                                            g.bounded(minimum.height(), 1700));
        resizeCentral(size);
        for (const char *name : pageWidgetNames) {
            QVERIFY2(LayoutRules::collapsed(widget(name)->geometry())
                         == LayoutRules::collapsed(direct.value(name)),
                     ResizeCases::misplaced(name, widget(name)->geometry()).constData());
        }
    }
    resizeCentral(last);
    const Rects after = placedWidgets();
    for (auto it = direct.begin(); it != direct.end(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(),
                 ResizeCases::misplaced(it.key(), after.value(it.key())).constData());
}

// The notes-only size has no files; a get button shown after a resize would
// offer the folder of the page seen before.
void TestResize::screenUiPageWithoutFilesOffersNoGetButtonAfterAResize()
{
    QVERIFY(openPage("firmware notes"));
    QVERIFY(probe().getFolder15().endsWith("VorLaM/firmware/3.5/"));
    QVERIFY(fixture->driver.chooseBoard(4));
    fixture->driver.openScreenUiList();
    fixture->driver.clickPosition(4);
    for (const QSize &size : centralSizes) {
        resizeCentral(size);
        for (const char *name : {"pushButton_15", "pushButton_17", "pushButton_18"})
            QVERIFY2(widget(name)->geometry() == QRect(0, 0, 0, 0),
                     ResizeCases::misplaced(name, widget(name)->geometry()).constData());
    }
}

void TestResize::windowKeepsItsMinimumSize()
{
    const QSize minimum = LayoutRules::minimumCentralSize();
    QWidget *central = probe().ui()->centralWidget;
    const QSize chrome = fixture->window.size() - central->size();
    fixture->window.resize(800, 600);
    QTRY_COMPARE(fixture->window.size(), minimum + chrome);
    QCOMPARE(central->size(), minimum);
    QCOMPARE(fixture->window.minimumSize(), minimum + chrome);
}

// A control is reachable where a click lands on it, not on a widget above
// it. The top-bar buttons overlap one another by design, so only their
// centres are tried; the side bar and the search field are tried near each
// corner too.
void TestResize::atTheMinimumEveryControlIsReachable()
{
    QVERIFY(openPage("firmware notes"));
    resizeCentral(LayoutRules::minimumCentralSize());
    QWidget *central = probe().ui()->centralWidget;
    const auto verifyReachable = [&](const char *name, bool corners) {
        QWidget *control = widget(name);
        QVERIFY2(central->rect().contains(control->geometry()),
                 ResizeCases::misplaced(name, control->geometry()).constData());
        const QRect inner = control->rect().adjusted(4, 4, -4, -4);
        QVector<QPoint> points = {inner.center()};
        if (corners)
            points << inner.topLeft() << inner.topRight() << inner.bottomLeft() << inner.bottomRight();
        for (const QPoint &p : points) {
            const QPoint at = control->mapTo(&fixture->window, p);
            QWidget *hit = fixture->window.childAt(at);
            QVERIFY2(hit == control, qPrintable(QString("%1 at (%2, %3) is under %4")
                                                    .arg(name)
                                                    .arg(at.x())
                                                    .arg(at.y())
                                                    .arg(hit ? hit->objectName() : "nothing")));
        }
    };
    for (const char *name : {"pushButton_4", "pushButton_5", "pushButton_6", "pushButton_8",
                             "pushButton_9", "pushButton_13", "lineEdit", "pushButton"})
        verifyReachable(name, true);
    for (const char *name : {"pushButton_2", "pushButton_7", "pushButton_3", "pushButton_11",
                             "pushButton_12", "pushButton_14"})
        verifyReachable(name, false);
    // The get button stands below the notes, not over them.
    QVERIFY(!LayoutRules::collapsed(widget("pushButton_15")->geometry()));
    QVERIFY(!widget("pushButton_15")->geometry().intersects(widget("textBrowser_2")->geometry()));
}

VORLA_TEST_MAIN(TestResize)
#include "tst_resize.moc"
