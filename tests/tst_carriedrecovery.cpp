// The recovery file after a language switch: the edits are kept against the
// new language's template at once, before the page shows again, even where
// that template orders its records otherwise.

#include <QFile>

#include <memory>

#include "editrecovery.h"
#include "parameterpagedriver.h"
#include "recoveryfile.h"
#include "testsupport.h"

Q_DECLARE_METATYPE(QList<EditRecovery::Record>)

class CarriedRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recoveryFollowsTheCarry();
};

void CarriedRecoveryTest::init()
{
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaR/setting/vorla_R.gcode", ";甲\nM1 S&1\n;乙\nM2 S&2\n");
    FixtureTree::write("english/VorLaR/setting/vorla_R.gcode", ";B\nM2 S&2\n;A\nM1 S&1\n");
    QFile::remove(RecoveryFile::path());
}

void CarriedRecoveryTest::cleanup()
{
    QFile::remove(RecoveryFile::path());
}

void CarriedRecoveryTest::recoveryFollowsTheCarry()
{
    RecordingPrompts prompts;
    MainWindow window;
    ParameterPageDriver page(window);
    QVERIFY(page.showWindow() && page.chooseBoard(1));
    page.openPage();
    QVERIFY(page.type(1, 0, "7"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(RecoveryFile::path()), eventTimeoutMs);

    QVERIFY(page.chooseLanguage(true));

    // Written again once the view's template is the English one.
    const auto kept = [] {
        const EditRecovery::Contents contents =
            EditRecovery::read(readFileBytes(RecoveryFile::path()));
        return contents.views.size() == 1 && contents.views.first().english
                       ? contents.views.first()
                       : EditRecovery::ViewEdits();
    };
    QTRY_VERIFY_WITH_TIMEOUT(kept().english, eventTimeoutMs);
    // Record A is the English template's second.
    QCOMPARE(kept().records, (QList<EditRecovery::Record>{{1, "M1 S", "7", true}}));
    QCOMPARE(page.probe.paramValues1(), (QStringList{"2", "7"}));
}

QTEST_MAIN(CarriedRecoveryTest)
#include "tst_carriedrecovery.moc"
