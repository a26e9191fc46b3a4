// Resizing the real window: each case sets a page state through the widgets'
// geometries, resizes the window to a given central-widget size and reads
// back where the widgets went.
#include <QTest>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "resizecases.h"
#include "testsupport.h"
#include "windowdriver.h"

using ResizeCases::Rects;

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

private:
    QWidget *widget(const QString &name) const;
    // Resizes the window so that its central widget gets w × h.
    void resizeCentral(int w, int h);
    void compareAll(const Rects &expected);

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
    QFETCH(Rects, now);
    QFETCH(Rects, expected);

    // Settle at another size first so that the resize under test really
    // happens, then set the page state it starts from: the state the
    // formulas are given for the same case.
    resizeCentral(w + 37, h + 23);
    probe().englishMode() = english;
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
    resizeCentral(1100, 800);
    probe().selectorPanel()->setGeometry(160, 108, 180, 730);
    probe().webView()->setGeometry(340, 107, 760, 720);
    for (int w = 1200; w <= 1500; w += 100) {
        resizeCentral(w, 800);
        compareAll({{"selectorPanel", {160, 108, 180, 730}}, {"webView", {340, 107, w - 340, 720}}});
    }
}

VORLA_TEST_MAIN(TestResize)
#include "tst_resize.moc"
