#include <QQmlContext>
#include "dataobject.h"
#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {
const QByteArray example = ";A\n;B\nM100 I&5\n\n;optional\n~M200 S&1.5\n;last\nM300 P&\n";
}

class ParameterViewsTest : public QObject
{
    Q_OBJECT
private slots:
    void experiment();
};

void ParameterViewsTest::experiment()
{
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", example);
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode", example);
    RecordingPrompts prompts;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ParameterPageDriver page(window);
    QCOMPARE(page.view(1)->status(), QQuickWidget::Ready);
    page.probe.selectedBoard() = 2;
    page.openPage();
    qDebug() << page.probe.paramTexts1 () << page.probe.paramValues1() << page.count(1, "myQmlA") << page.count(1, "myQmlB") << page.count(1, "myQmlC");
    QQuickItem *field = page.row(1, "myQmlB", 0);
    qDebug() << "field" << field << field->mapToScene(QPointF(0,0)) << page.view(1)->geometry() << page.view(1)->quickWindow()->size() << window.isActiveWindow();
    window.activateWindow();
    qDebug() << QTest::qWaitForWindowActive(&window);
    page.click(1, field);
    qDebug() << "after window click" << field->hasActiveFocus() << page.view(1)->quickWindow()->activeFocusItem() << page.view(1)->hasFocus();
    const QPointF c = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
    QTest::mouseClick(page.view(1), Qt::LeftButton, {}, c.toPoint());
    qDebug() << "after widget click" << field->hasActiveFocus() << page.view(1)->quickWindow()->activeFocusItem() << page.view(1)->hasFocus();
    QVERIFY(page.type(1, 0, "7"));
    qDebug() << page.probe.valuesModel1()->mylist << page.probe.edited1();
    qDebug() << page.checked(1, 0) << page.checked(1, 1);
    QVERIFY(page.tick(1, 1));
    qDebug() << page.probe.paramTexts1() << page.checked(1, 1);
    page.showTab(2);
    QCOMPARE(page.probe.ui()->tabWidget->currentIndex(), 1);
    QVERIFY(page.type(2, 1, "9"));
    qDebug() << page.probe.valuesModel2()->mylist << page.probe.edited2();
    qDebug() << prompts.calls.size();
}

VORLA_TEST_MAIN(ParameterViewsTest)
#include "tst_parameterviews.moc"
