// Which records a query finds, over lists as the template reader makes them:
// a comment block and a head per record, interleaved.

#include <QTest>

#include "parametersearch.h"

namespace {

// Comment blocks sit at even indexes and heads at odd ones, so record k is entries 2k and 2k+1:
// "M4003 S" at index 7 belongs to record 3. The expected lists below hold record numbers, not list
// indexes.
const QStringList texts = {
    ";X travel (mm, range 50 to 1000)\r\n", "M4001 S",
    ";Y travel\r\n;second line of the block\r\n", "M4002 S",
    ";Fan on start\r\n", ";M4005 I",
    ";Z travel\r\n", "M4003 S",
    ";X轴行程（毫米）\r\n", "M4101 S",
};

} // namespace

// A QTest column's type has to be a metatype, and the records column holds a QList<int>.
Q_DECLARE_METATYPE(QList<int>)

class ParameterSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
};

void ParameterSearchTest::matches_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("records");

    QTest::newRow("empty query") << texts << "" << QList<int>();
    QTest::newRow("command") << texts << "M4003" << QList<int>{3};
    QTest::newRow("command of a switched-off head") << texts << "M4005" << QList<int>{2};
    QTest::newRow("command and its letter") << texts << "m4001 s" << QList<int>{0};
    QTest::newRow("comment") << texts << "Fan on" << QList<int>{2};
    QTest::newRow("comment, other case") << texts << "TRAVEL" << QList<int>{0, 1, 3};
    QTest::newRow("second line of a block") << texts << "second line" << QList<int>{1};
    QTest::newRow("Chinese comment") << texts << "行程" << QList<int>{4};
    // All five heads contain a 4, so every record is expected, in ascending order and each one
    // once.
    QTest::newRow("in comment and head of one record") << texts << "4" << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("nothing") << texts << "M9999" << QList<int>();
    QTest::newRow("no lists") << QStringList() << "M4003" << QList<int>();
    // Three entries make one full record and a lone block. M2 stands in that block's text, yet
    // nothing is found, because a block counts only together with its head.
    QTest::newRow("block without its head") << QStringList{";A\r\n", "M1 S", ";B M2\r\n"} << "M2"
                                            << QList<int>();
}

void ParameterSearchTest::matches()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, query);
    QFETCH(QList<int>, records);
    QCOMPARE(ParameterSearch::matches(texts, query), records);
}

QTEST_APPLESS_MAIN(ParameterSearchTest)
#include "tst_parametersearch.moc"
