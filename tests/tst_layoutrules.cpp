// The resize formulas without a window: sizes and page states in, widget
// geometries out. The cases are the ones the real window must pass too.
#include <QMap>
#include <QTest>

#include "layoutrules.h"
#include "resizecases.h"

using LayoutRules::PageGeometries;
using LayoutRules::WindowLayout;
using ResizeCases::leftAlone;
using ResizeCases::Rects;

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

// A widget the layout leaves alone keeps the geometry it had, which the cases
// give as leftAlone.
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
        return page ? page->scrollAreas : leftAlone;
    if (widget == "pushButton_10" || widget == "pushButton_16")
        return page ? page->saveButtons : leftAlone;
    if (widget == "textBrowser_6" || widget == "textBrowser_7")
        return page ? page->hints : leftAlone;
    return QRect(-2, -2, -2, -2);
}

void compareAll(const WindowLayout &layout, const Rects &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QRect got = placed(layout, it.key());
        QVERIFY2(got == it.value(), ResizeCases::misplaced(it.key(), got).constData());
    }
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
};

void TestLayoutRules::frame()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(Rects, expected);
    compareAll(LayoutRules::layoutWindow(w, h, false, {}), expected);
}

void TestLayoutRules::pages()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, english);
    QFETCH(Rects, now);
    QFETCH(Rects, expected);
    compareAll(LayoutRules::layoutWindow(w, h, english, pageState(now)), expected);
}

QTEST_APPLESS_MAIN(TestLayoutRules)
#include "tst_layoutrules.moc"
