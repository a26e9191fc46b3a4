/*
 * Checks the focus arithmetic on plain values: which stop comes after the current one, in what
 * order stops lie on the screen, and whether a stop can be reached at all. QtTest calls each test
 * once per row of the table its _data partner fills. QFETCH finds a column by name and type, so
 * both must change together in the two methods.
 */
#include <QTest>

#include "focusorder.h"

class FocusOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void next_data();
    void next();
    void screenOrder_data();
    void screenOrder();
    void onScreen_data();
    void onScreen();
};

void FocusOrderTest::next_data()
{
    QTest::addColumn<QVector<bool>>("reachable");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to");
    // With index 1 unreachable, forward from 0 gives 2, and forward from 2 wraps round to 0.
    const QVector<bool> middleGone{true, false, true};
    QTest::newRow("next one") << QVector<bool>{true, true, true} << 0 << true << 1;
    QTest::newRow("collapsed one passed over") << middleGone << 0 << true << 2;
    QTest::newRow("round at the end") << middleGone << 2 << true << 0;
    QTest::newRow("back, passed over") << middleGone << 2 << false << 0;
    QTest::newRow("back, round at the start") << middleGone << 0 << false << 2;
    // A start of -1 means no current stop: forward tries index 0 first, backward the last index,
    // and both skip unreachable ones.
    QTest::newRow("from none, the first") << QVector<bool>{false, true, true} << -1 << true << 1;
    QTest::newRow("from none back, the last") << QVector<bool>{true, true, false} << -1 << false << 1;
    QTest::newRow("from an unreachable one") << middleGone << 1 << true << 2;
    // The search comes round to its own start, so 1 is returned again; -1 is left for lists
    // without a reachable stop.
    QTest::newRow("the only one stays") << QVector<bool>{false, true} << 1 << true << 1;
    QTest::newRow("none reachable") << QVector<bool>{false, false} << 0 << true << -1;
    QTest::newRow("no stops") << QVector<bool>{} << -1 << true << -1;
}

void FocusOrderTest::next()
{
    QFETCH(QVector<bool>, reachable);
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, to);
    QCOMPARE(FocusOrder::next(reachable, from, forward), to);
}

void FocusOrderTest::screenOrder_data()
{
    QTest::addColumn<QVector<QRect>>("rects");
    QTest::addColumn<QVector<int>>("order");
    // The result holds indices into the input. Tops 30 and 33 count as one row, so left edges 5,
    // 160, 300 decide; sorting by top first would put the last rectangle at the end.
    QTest::newRow("a row from the left")
        << QVector<QRect>{{300, 30, 100, 30}, {5, 30, 180, 30}, {160, 33, 25, 25}}
        << QVector<int>{1, 2, 0};
    QTest::newRow("rows from the top")
        << QVector<QRect>{{0, 220, 160, 120}, {500, 30, 100, 30}, {0, 100, 160, 120}}
        << QVector<int>{1, 2, 0};
    QTest::newRow("a field level with a higher button shares its row")
        << QVector<QRect>{{600, 110, 200, 24}, {200, 100, 37, 37}, {200, 300, 500, 400}}
        << QVector<int>{1, 0, 2};
    // An empty rectangle keeps its place in the order; whether it can take focus is decided
    // separately.
    QTest::newRow("a collapsed one first, by its top")
        << QVector<QRect>{{10, 10, 50, 50}, {0, 0, 0, 0}} << QVector<int>{1, 0};
    QTest::newRow("none") << QVector<QRect>{} << QVector<int>{};
}

void FocusOrderTest::screenOrder()
{
    QFETCH(QVector<QRect>, rects);
    QFETCH(QVector<int>, order);
    QCOMPARE(FocusOrder::screenOrder(rects), order);
}

void FocusOrderTest::onScreen_data()
{
    QTest::addColumn<QVector<QSize>>("sizes");
    QTest::addColumn<QRect>("shown");
    QTest::addColumn<QVector<QRect>>("covers");
    QTest::addColumn<bool>("reachable");
    // The stop's own size comes first, then that of what holds it; one empty size makes the stop
    // unreachable.
    const QVector<QSize> open{{50, 30}, {1200, 800}};
    const QRect button(200, 100, 50, 30);
    QTest::newRow("open and uncovered") << open << button << QVector<QRect>{} << true;
    QTest::newRow("collapsed itself") << QVector<QSize>{{0, 0}, {1200, 800}} << QRect(0, 0, 0, 0)
                                      << QVector<QRect>{} << false;
    QTest::newRow("in a collapsed page") << QVector<QSize>{{50, 30}, {0, 0}} << button
                                         << QVector<QRect>{} << false;
    QTest::newRow("no height") << QVector<QSize>{{50, 0}} << QRect(200, 100, 50, 0)
                               << QVector<QRect>{} << false;
    QTest::newRow("wholly under a cover") << open << button
                                          << QVector<QRect>{{160, 100, 800, 600}} << false;
    // The cover starts at x 220 and the button at 200, so 20 columns stay visible and that is
    // enough.
    QTest::newRow("partly under a cover") << open << button
                                          << QVector<QRect>{{220, 100, 800, 600}} << true;
    QTest::newRow("a collapsed cover hides nothing")
        << open << button << QVector<QRect>{{0, 0, 0, 0}} << true;
}

void FocusOrderTest::onScreen()
{
    QFETCH(QVector<QSize>, sizes);
    QFETCH(QRect, shown);
    QFETCH(QVector<QRect>, covers);
    QFETCH(bool, reachable);
    QCOMPARE(FocusOrder::onScreen(sizes, shown, covers), reachable);
}

// No application object is created, so tests added here must not build widgets.
QTEST_APPLESS_MAIN(FocusOrderTest)

#include "tst_focusorder.moc"
