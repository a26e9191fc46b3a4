// What a start takes from the last run: the language from the stored value
// and the system's interface languages, and whether a stored rectangle is
// put back on the screens there are now.
#include <QTest>

#include "startstate.h"

// The areas column carries a QList<QRect>, and Qt Test stores the values of a column by their
// meta-type.
Q_DECLARE_METATYPE(QList<QRect>)

class TestStartState : public QObject
{
    Q_OBJECT

private slots:
    void language_data();
    void language();
    void storedLanguageIsRead();
    void geometry_data();
    void geometry();
};

// The rows state the rule. A stored "chinese" or "english" decides alone, and with anything else
// the first language the system names decides. English of any region counts as English, while
// German, the C locale or an empty list all give the Chinese window.
void TestStartState::language_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<bool>("english");

    const QStringList english = {"en-US", "en", "en-Latn-US"};
    const QStringList chinese = {"zh-CN", "zh", "zh-Hans-CN"};
    QTest::newRow("first start, English system") << QString() << english << true;
    QTest::newRow("first start, British English") << QString() << QStringList{"en-GB"} << true;
    QTest::newRow("first start, Chinese system") << QString() << chinese << false;
    QTest::newRow("first start, C locale") << QString() << QStringList{"C"} << false;
    QTest::newRow("first start, German system") << QString() << QStringList{"de-DE", "de"} << false;
    QTest::newRow("first start, no language named") << QString() << QStringList() << false;
    // The joined list begins with "en-US", so the Chinese entries behind it change nothing; the
    // next row joins the lists the other way round.
    QTest::newRow("first start, English before Chinese")
        << QString() << (english + chinese) << true;
    QTest::newRow("first start, English only second")
        << QString() << (chinese + english) << false;
    QTest::newRow("Chinese kept, English system") << "chinese" << english << false;
    QTest::newRow("English kept, Chinese system") << "english" << chinese << true;
    QTest::newRow("English kept, C locale") << "english" << QStringList{"C"} << true;
    QTest::newRow("value never written, English system") << "klingon" << english << true;
    // "English" differs from the written "english" in case alone and must still count as a value
    // never written, so the Chinese system decides.
    QTest::newRow("value never written, Chinese system") << "English" << chinese << false;
}

void TestStartState::language()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, system);
    QFETCH(bool, english);

    QCOMPARE(StartState::startsInEnglish(stored, system), english);
}

// What a run stores is what the next start reads, whatever the system says.
void TestStartState::storedLanguageIsRead()
{
    // The pairs that matter are Chinese stored on an English system and English stored on a
    // Chinese one. If startsInEnglish did not know a name that languageName gives, it would fall
    // back to the system and answer these two wrongly.
    for (const bool english : {false, true}) {
        for (const QStringList &system : {QStringList{"en-US"}, QStringList{"zh-CN"}}) {
            QCOMPARE(StartState::startsInEnglish(StartState::languageName(english), system),
                     english);
        }
    }
    QVERIFY(StartState::languageName(true) != StartState::languageName(false));
}

// A stored rectangle fits when a single area holds the whole of it; overlapping an area is not
// enough.
void TestStartState::geometry_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<bool>("fits");

    // A screen with a panel along its top, and a second one right of it.
    const QRect left(0, 32, 1920, 1048);
    // The left area covers x 0 to 1919 and y 32 to 1079, the right one x 1920 to 3199 and y 0 to
    // 1023.
    const QRect right(1920, 0, 1280, 1024);
    QTest::newRow("inside") << QRect(100, 100, 1200, 864) << QList<QRect>{left} << true;
    QTest::newRow("filling the area") << left << QList<QRect>{left} << true;
    QTest::newRow("under the panel") << QRect(100, 0, 1200, 864) << QList<QRect>{left} << false;
    // Columns 721 to 1920 are covered, and the area ends at 1919; at x = 720 the rectangle would
    // still fit.
    QTest::newRow("one pixel past the right edge")
        << QRect(721, 100, 1200, 864) << QList<QRect>{left} << false;
    // The last column is 2000 + 1200 - 1 = 3199, which is also the last one of the right area.
    QTest::newRow("on the right screen")
        << QRect(2000, 50, 1200, 864) << QList<QRect>{left, right} << true;
    QTest::newRow("right screen gone")
        << QRect(2000, 50, 1200, 864) << QList<QRect>{left} << false;
    // Columns 1500 to 2699 all lie on one screen or the other, but neither area holds them all.
    QTest::newRow("across both screens")
        << QRect(1500, 100, 1200, 864) << QList<QRect>{left, right} << false;
    QTest::newRow("from a larger screen")
        << QRect(0, 0, 2560, 1400) << QList<QRect>{QRect(0, 0, 1366, 768)} << false;
    QTest::newRow("left of every screen")
        << QRect(-1300, 100, 1200, 864) << QList<QRect>{left, right} << false;
    QTest::newRow("nothing stored") << QRect() << QList<QRect>{left} << false;
    QTest::newRow("no screen") << QRect(100, 100, 1200, 864) << QList<QRect>() << false;
}

void TestStartState::geometry()
{
    QFETCH(QRect, stored);
    QFETCH(QList<QRect>, areas);
    QFETCH(bool, fits);

    QCOMPARE(StartState::fitsOnScreen(stored, areas), fits);
}

// The functions under test take the system's languages and the screen areas as arguments, so no
// application object is needed.
QTEST_APPLESS_MAIN(TestStartState)
#include "tst_startstate.moc"
