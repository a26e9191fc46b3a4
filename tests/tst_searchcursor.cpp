// The search cursor over the two views: which match is current after a
// search, a refresh and each step, how it wraps, what each view remembers
// and what the count says.

#include <QTest>

#include "parametersearch.h"

namespace {

// Records 0..4; "travel" is in 0, 1 and 3.
const QStringList first = {
    ";X travel\r\n", "M4001 S",
    ";Y travel\r\n", "M4002 S",
    ";Fan on start\r\n", ";M4005 I",
    ";Z travel\r\n", "M4003 S",
    ";Speed\r\n", "M4010 I",
};
// "travel" only in record 1.
const QStringList second = {
    ";Bed\r\n", "M4101 S",
    ";E travel\r\n", "M4102 S",
};

} // namespace

// The records column passes QList<int> through addColumn() and QFETCH, which need it to be a
// metatype.
Q_DECLARE_METATYPE(QList<int>)

class SearchCursorTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void countText_data();
    void countText();
    void eachViewKeepsItsMatch();
    void refreshAfterTheMatchWent();
    void forgottenViewStartsAtTheFirst();
    void newQueryStartsAtTheFirst();
};

void SearchCursorTest::steps_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("records"); // the current one after the search and each step

    // Each list holds one entry more than there are steps, the first being the record right after
    // the search. Here the fourth step wraps from record 3 to 0 and the fifth entry is 1.
    QTest::newRow("three, once round and on") << "travel" << 4 << QList<int>{0, 1, 3, 0, 1};
    QTest::newRow("one match stays") << "Speed" << 2 << QList<int>{4, 4, 4};
    // The query matches heads as well as descriptions: M4001, M4002, ;M4005 and M4003 are records
    // 0 to 3. M4010 in record 4 does not contain "M400".
    QTest::newRow("four, a switched-off head too") << "M400" << 4 << QList<int>{0, 1, 2, 3, 0};
    QTest::newRow("none") << "M9999" << 2 << QList<int>{-1, -1, -1};
    QTest::newRow("no query") << "" << 1 << QList<int>{-1, -1};
}

void SearchCursorTest::steps()
{
    QFETCH(QString, query);
    QFETCH(int, steps);
    QFETCH(QList<int>, records);

    SearchCursor cursor;
    // The arguments are the view, its lines in pairs of description and head, the query, and
    // whether to keep the match remembered for that view.
    cursor.find(0, first, query, false);
    QList<int> seen{cursor.currentRecord()};
    for (int i = 0; i < steps; ++i) {
        // next() returns true whenever there is a match, even if a single match makes it stay on
        // the same record.
        QCOMPARE(cursor.next(), cursor.count() > 0);
        seen << cursor.currentRecord();
    }
    QCOMPARE(seen, records);
    QCOMPARE(cursor.rememberedRecord(0), records.last());
    // Searching in view 0 must leave view 1 without a remembered match.
    QCOMPARE(cursor.rememberedRecord(1), -1);
}

void SearchCursorTest::countText_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");

    QTest::newRow("first of three") << "travel" << 0 << true << "1 / 3";
    QTest::newRow("last of three") << "travel" << 2 << true << "3 / 3";
    QTest::newRow("wrapped to the first") << "travel" << 3 << false << "1 / 3";
    // The text has "Fan", so this row also shows that letter case is ignored.
    QTest::newRow("only one") << "fan" << 1 << true << "1 / 1";
    QTest::newRow("no match") << "M9999" << 1 << true << "no match";
    QTest::newRow("no match, Chinese") << "M9999" << 0 << false << "无匹配";
    // An empty query gives an empty text, unlike a query without a match, which says so in the
    // language asked for.
    QTest::newRow("no query") << "" << 0 << true << "";
    QTest::newRow("no query, Chinese") << "" << 1 << false << "";
}

void SearchCursorTest::countText()
{
    QFETCH(QString, query);
    QFETCH(int, steps);
    QFETCH(bool, english);
    QFETCH(QString, text);

    SearchCursor cursor;
    cursor.find(0, first, query, false);
    for (int i = 0; i < steps; ++i)
        cursor.next();
    QCOMPARE(cursor.countText(english), text);
}

// Back on a view, a refresh shows the match the user left it on.
void SearchCursorTest::eachViewKeepsItsMatch()
{
    SearchCursor cursor;
    cursor.find(0, first, "travel", false);
    cursor.next();
    cursor.next();
    QCOMPARE(cursor.currentRecord(), 3);

    // View 1 has nothing remembered yet, so keeping the match falls back to the first one, which
    // is record 1.
    cursor.find(1, second, "travel", true);
    QCOMPARE(cursor.currentRecord(), 1);
    QCOMPARE(cursor.countText(true), QString("1 / 1"));
    QCOMPARE(cursor.rememberedRecord(0), 3);
    QCOMPARE(cursor.rememberedRecord(1), 1);

    // The list of view 0 is passed in again: the cursor finds the kept record 3 among the new
    // matches, where it is the third of three.
    cursor.find(0, first, "travel", true);
    QCOMPARE(cursor.currentRecord(), 3);
    QCOMPARE(cursor.countText(true), QString("3 / 3"));
    // Stepping on wraps from the kept match.
    cursor.next();
    QCOMPARE(cursor.currentRecord(), 0);
    QCOMPARE(cursor.rememberedRecord(1), 1);
}

void SearchCursorTest::refreshAfterTheMatchWent()
{
    SearchCursor cursor;
    cursor.find(0, first, "travel", false);
    cursor.next();
    QCOMPARE(cursor.currentRecord(), 1);
    QStringList edited = first;
    edited[2] = ";Y length\r\n";
    cursor.find(0, edited, "travel", true);
    // When the remembered record no longer matches, the cursor goes to the first match and not to
    // the next one after it, which would be 3.
    QCOMPARE(cursor.currentRecord(), 0);
    QCOMPARE(cursor.countText(true), QString("1 / 2"));
}

void SearchCursorTest::forgottenViewStartsAtTheFirst()
{
    SearchCursor cursor;
    cursor.find(1, first, "travel", false);
    cursor.next();
    // Record 1 was remembered for view 1. Without forget() the refresh below would come back to it
    // instead of starting at 0.
    cursor.forget(1);
    QCOMPARE(cursor.rememberedRecord(1), -1);
    cursor.find(1, first, "travel", true);
    QCOMPARE(cursor.currentRecord(), 0);
}

// Typing a query, Enter and F3 search anew: the first match, wherever the
// view was.
void SearchCursorTest::newQueryStartsAtTheFirst()
{
    SearchCursor cursor;
    cursor.find(0, first, "travel", false);
    cursor.next();
    // The same query again, but without keeping the match: it moves back from record 1 to 0.
    cursor.find(0, first, "travel", false);
    QCOMPARE(cursor.currentRecord(), 0);
    // An empty query clears the current and the remembered match even when asked to keep it.
    cursor.find(0, first, "", true);
    QCOMPARE(cursor.currentRecord(), -1);
    QCOMPARE(cursor.rememberedRecord(0), -1);
}

// Runs without an application object, since the cursor is tested on plain string lists with no
// widget or event loop.
QTEST_APPLESS_MAIN(SearchCursorTest)
#include "tst_searchcursor.moc"
