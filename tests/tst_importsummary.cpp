// What the summary of an opened parameter file names, in both languages.

#include <QTest>

#include "importsummary.h"
#include "parameterimport.h"
#include "parametertext.h"
#include "templatereader.h"
#include "textcodec.h"

class ImportSummaryTest : public QObject
{
    Q_OBJECT

private slots:
    void longListsAreCut_data();
    void longListsAreCut();
    void longLinesAreCut_data();
    void longLinesAreCut();
    void namesWhatDidNotFit_data();
    void namesWhatDidNotFit();
    void namesInvalidValues();
};

static const QString workedExample =
        ";A\nM100 I&5\n;optional record\n~M200 S&1.5\n;last\nM300 P&\n";

static QString summary(const QStringList &lines, bool english,
                       const QStringList &problems = QStringList())
{
    const ParameterTemplate fresh = TemplateReader::parse(workedExample);
    const ParameterImport::Result result = ParameterImport::apply(fresh, fileText(lines));
    return ImportSummary::text(result, fresh, problems, "f.gcode", english);
}

void ImportSummaryTest::longListsAreCut_data()
{
    QTest::addColumn<int>("unknown");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("more"); // empty: no such line
    for (const bool english : {true, false}) {
        const char *language = english ? "English" : "Chinese";
        QTest::newRow(qPrintable(QString("%1, 20").arg(language))) << 20 << english << QString();
        QTest::newRow(qPrintable(QString("%1, 21").arg(language)))
                << 21 << english << (english ? "… and 1 more" : "… 另有 1 行");
    }
}

// At most 20 lines of a list; a count tells the rest, and only when there is
// a rest.
void ImportSummaryTest::longListsAreCut()
{
    QFETCH(int, unknown);
    QFETCH(bool, english);
    QFETCH(QString, more);
    QStringList lines{"M100 I7", separator, "M200 S2", separator, "M300 P"};
    for (int i = 0; i < unknown; ++i)
        lines << QStringLiteral("M9%1 S1").arg(100 + i);
    const QString text = summary(lines, english);
    QVERIFY(text.contains(QStringLiteral("M9%1 S1").arg(100 + qMin(unknown, 20) - 1)));
    QVERIFY(!text.contains(QStringLiteral("M9%1 S1").arg(120)));
    if (more.isEmpty())
        QVERIFY2(!text.contains("…"), qPrintable(text));
    else
        QVERIFY2(text.contains(more), qPrintable(text));
}

void ImportSummaryTest::longLinesAreCut_data()
{
    QTest::addColumn<QString>("line");  // a line of the file this template does not have
    QTest::addColumn<QString>("shown"); // what the summary lists of it

    const QString fits = "M9999 S" + QString(113, 'x');
    QTest::newRow("120 characters, whole") << fits << fits;
    QTest::newRow("121 characters, cut") << fits + "y" << fits.left(119) + "…";
    QTest::newRow("5 MB, cut") << "M9999 S" + QString(5 << 20, 'x') << fits.left(119) + "…";
    const QString wide = "M9999 S" + QString(111, 'x') + QString::fromUtf8("😀") + "zz";
    QTest::newRow("a character of two units at the cut stays whole")
        << wide << wide.left(118) + "…";
}

// A message box lays out every character it is given: a listed line ends in
// "…" past 120 characters, so a huge one cannot freeze the window.
void ImportSummaryTest::longLinesAreCut()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    const QString text = summary({"M100 I7", separator, "M200 S2", separator, line}, true);
    QVERIFY2(text.contains("\n  " + shown + "\n") || text.endsWith("\n  " + shown),
             qPrintable(text.left(2000)));
    QVERIFY(text.size() < 1000);
}

void ImportSummaryTest::namesWhatDidNotFit_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("notNamed");

    const QStringList all{"M100 I7", separator, "M200 S2", separator, "M300 P"};
    QTest::newRow("another head of a known word")
            << QStringList{"M100 S7", separator, "M200 S2", separator, "M300 P"}
            << QStringList{"M100 S7"} << QStringList();
    // By its head as the template writes it on, not by its comment.
    QTest::newRow("missing optional record")
            << QStringList{"M100 I7", separator, "M300 P"} << QStringList{"\n  M200 S"}
            << QStringList{";M200 S", "optional record"};
    QTest::newRow("read leniently") << QStringList{"m100 I7 ; mine", separator, "M200 S2", separator, "M300 P"}
                                    << QStringList{"m100 I7 ; mine", "board"} << QStringList();
    QTest::newRow("repeated") << all + QStringList{"M100 I8"}
                              << QStringList{"Repeated", "M100 I8"} << QStringList();
    QTest::newRow("neither parameter nor comment") << all + QStringList{"G28 X0"}
                                                   << QStringList{"ignored", "G28 X0"}
                                                   << QStringList();
    QTest::newRow("a template") << TextCodec::lines(workedExample)
                                << QStringList{"parameter template"} << QStringList{"board's own form"};
    QTest::newRow("all fits") << all << QStringList()
                              << QStringList{"\n  ", "Repeated", "ignored", "template"};
}

void ImportSummaryTest::namesWhatDidNotFit()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);
    const QString text = summary(lines, true);
    for (const QString &part : named)
        QVERIFY2(text.contains(part), qPrintable(part + " in: " + text));
    for (const QString &part : notNamed)
        QVERIFY2(!text.contains(part), qPrintable(part + " in: " + text));
}

// The values the view marks red are listed with the reason; a record the
// file lacks is not, its value is the template's.
void ImportSummaryTest::namesInvalidValues()
{
    const QStringList problems{"not a number", "not a number", ""};
    const QString text = summary({"M100 Ix", separator, "M300 P"}, true, problems);
    QVERIFY2(text.contains("marked red (1)"), qPrintable(text));
    QVERIFY(text.contains("M100 Ix (not a number)"));
    QVERIFY(!text.contains("M200 S1.5 ("));
}

QTEST_APPLESS_MAIN(ImportSummaryTest)
#include "tst_importsummary.moc"
