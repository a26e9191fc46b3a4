// The problem cases' search over the whole text: backwards from a position,
// around from the end, not case-sensitive.

#include <QTest>

#include "textsearch.h"

class TextSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void backwardsAround_data();
    void backwardsAround();
};

void TextSearchTest::backwardsAround_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("match");

    // The needle starts at 3, 9 and 15, and the text is 19 characters long, so 19 lies just behind
    // the final line end. A match has to start before the given position: from 15 the result is 9,
    // and from 3 nothing is left in front, so the search goes around to 15.
    const QString threeTimes = "xx ab yy Ab zz AB.\n";
    QTest::newRow("from the end: the last") << threeTimes << "ab" << 19 << 15;
    QTest::newRow("from the last: the one before") << threeTimes << "ab" << 15 << 9;
    QTest::newRow("from the second: the first") << threeTimes << "ab" << 9 << 3;
    QTest::newRow("from the first: around to the last") << threeTimes << "ab" << 3 << 15;
    QTest::newRow("from the start: around to the last") << threeTimes << "ab" << 0 << 15;
    // The AB at 15 is followed by a full stop, so the nearest match with its blank is at 9.
    QTest::newRow("a trailing blank belongs to the needle") << threeTimes << "ab " << 19 << 9;
    // The start alone has to lie before the position: this match covers 1 to 3, past 2.
    QTest::newRow("a match may run past the position") << "xabc\n" << "abc" << 2 << 1;
    QTest::newRow("nowhere") << threeTimes << "qq" << 19 << -1;
    QTest::newRow("empty needle") << threeTimes << "" << 19 << -1;
    QTest::newRow("never across a line end") << "a\nb\n" << "a\nb" << 4 << -1;
    QTest::newRow("a no-break space matches a blank") << QString("a\u00A0b\n") << "a b" << 4 << 0;
    QTest::newRow("empty text") << "" << "ab" << 0 << -1;
}

void TextSearchTest::backwardsAround()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, from);
    QFETCH(int, match);
    QCOMPARE(TextSearch::backwardsAround(text, needle, from), match);
}

QTEST_APPLESS_MAIN(TextSearchTest)
#include "tst_textsearch.moc"
