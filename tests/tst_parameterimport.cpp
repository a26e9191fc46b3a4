/*
 * Checks how the text of a parameter file is put back into a template: which lines are taken as
 * parameters, which record each one goes to, and how the rest are reported. The tests parse a
 * template, build a file, pass both to ParameterImport::apply, and compare the applied template
 * and the lists in the result. Records are addressed by index: texts[2k] holds the comment,
 * texts[2k + 1] the head, values[k] the value, and flags[k] says whether the record may be
 * switched off. carryEdits does the same between two language versions of a template.
 */
#include <QTest>

#include "parameterfile.h"
#include "parameterimport.h"
#include "parametertext.h"
#include "templatereader.h"

class ParameterImportTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void apply_data();
    void apply();
    void noParameterLinesChangeNothing();
    void handEditedLines_data();
    void handEditedLines();
    void repeatedLines_data();
    void repeatedLines();
    void templateOpenedAsFile();
    void linesThatAreNeitherAreNamed();
    void carryEditsBetweenLanguages_data();
    void carryEditsBetweenLanguages();
};

// What the view's check box does to a head.
static void switchRecord(ParameterTemplate *t, int record)
{
    // Record 1 has its head at index 3: ";M200 S" becomes "M200 S" and, called again, ";M200 S".
    // The flags stay as parsed, because being optional is a property of the template and not of
    // the current state.
    QString &head = t->texts[2 * record + 1];
    head = head.startsWith(';') ? head.mid(1) : ";" + head;
}

static const QString workedExample =
        ";A\n;B\nM100 I&5\n\n;optional\n~M200 S&1.5\n;last\nM300 P&\n";

void ParameterImportTest::roundTrip_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QStringList>("values"); // empty: the template's own
    QTest::addColumn<QList<int>>("switched");

    QTest::newRow("worked example, unchanged") << workedExample << QStringList() << QList<int>();
    QTest::newRow("worked example, edited and switched on")
            << workedExample << QStringList{"7", "2.5", ""} << QList<int>{1};
    QTest::newRow("CR LF template")
            << QString(workedExample).replace("\n", "\r\n") << QStringList{"0x1F", "-3", ""}
            << QList<int>{1};
    // M92 stands in three records, so the word alone does not pick one; the letter after it has to
    // match as well.
    QTest::newRow("repeated words, other letters")
            << ";x\nM92 X&80\n;y\nM92 Y&80\n;z\nM92 Z&400\n;save\nM500&\n"
            << QStringList{"81", "82", "401", ""} << QList<int>();
    // Here the heads are identical, M106 S three times, and only the order of the lines can assign
    // 10, 20 and 30.
    QTest::newRow("repeated heads take their values in order")
            << ";fan 1\nM106 S&255\n;fan 2\n~M106 S&128\n;fan 3\nM106 S&0\n;save\nM500&\n"
            << QStringList{"10", "20", "30", ""} << QList<int>{1};
    // Records 0, 1 and 3 start switched off, and only 0 and 3 are switched on. Record 1 has to
    // come back off with its new value 0, read from a line that begins with ";".
    QTest::newRow("optional records on and off")
            << ";a\n~M4853 I&0\n;b\n~M4871 T&1\n;c\nM4100 T&0\n;d\n~M4885 I&1\n;save\nM4999&\n"
            << QStringList{"1", "0", "2", "0", ""} << QList<int>{0, 3};
    // The head of the first record is M2001 N&Name. Its exported line M2001 N&NameA&B holds "&"
    // twice, once from the head and once from the value, so the import has to compare with the
    // known head and cannot just split the line at an "&".
    QTest::newRow("& inside heads and values")
            << ";name\nM2001 N&Name&VorLa 3D\n;other\nM2002 N&x&\n;save\nM500&\n"
            << QStringList{"A&B", "&", ""} << QList<int>();
    // An empty value in the file is still a value: it must replace 5 and 1.5 and not count as
    // missing.
    QTest::newRow("emptied values")
            << ";a\nM100 I&5\n;b\n~M200 S&1.5\n;save\nM500&\n" << QStringList{"", "", ""}
            << QList<int>{1};
    QTest::newRow("last record with a value")
            << ";a\nM1 S&2\n;last\n~M300 P&9" << QStringList{"3", "10"} << QList<int>{1};
    // ;M4101 S220 is the default reads like a switched-off M4101 S. Its place tells it apart,
    // since a comment has its parameter line still to come, while a switched-off parameter ends
    // its block.
    QTest::newRow("comments that begin like parameters")
            << ";M4101 was the X travel\n;M4101 S220 is the default\nM4101 S&220.0\n"
               ";M4102\nM4102 S&220.0\n;M4103 last\nM4999&\n"
            << QStringList{"230.0", "240.0", ""} << QList<int>();
    QTest::newRow("chinese comments and values")
            << QString::fromUtf8(";WIFI网络名称（T为名称文字）\n~M4872 T&VorLa\n;保存\nM4999&\n")
            << QStringList{QString::fromUtf8("我的网络"), ""} << QList<int>{0};
}

// Export, put the file back into a fresh read of the template, export again.
void ParameterImportTest::roundTrip()
{
    QFETCH(QString, templateText);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, switched);

    ParameterTemplate edited = TemplateReader::parse(templateText);
    if (!values.isEmpty())
        edited.values = values;
    for (int record : switched)
        switchRecord(&edited, record);
    const QString exported = ParameterFile::text(edited.texts, edited.values);

    // The template is parsed anew, so an edit found in the result must have come from the exported
    // text.
    const ParameterImport::Result result =
            ParameterImport::apply(TemplateReader::parse(templateText), exported);
    QCOMPARE(result.applied.texts, edited.texts);
    QCOMPARE(result.applied.values, edited.values);
    QCOMPARE(result.applied.flags, edited.flags);
    QCOMPARE(ParameterFile::text(result.applied.texts, result.applied.values), exported);
    QVERIFY(result.hasParameterLines);
    // Counts the records that found their line, even where the value is empty or the same as in
    // the template, so a complete file reaches the number of records.
    QCOMPARE(result.valuesTaken, edited.flags.size());
    QCOMPARE(result.missingRecords, QList<int>());
    QCOMPARE(result.unknownLines, QStringList());
    QCOMPARE(result.keptOn, QList<int>());
    QCOMPARE(result.otherHeadLines, QStringList());
}

void ParameterImportTest::apply_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("valuesTaken");
    QTest::addColumn<QStringList>("unknownLines");
    QTest::addColumn<QList<int>>("missingRecords");
    QTest::addColumn<QList<int>>("keptOn");
    QTest::addColumn<QStringList>("otherHeadLines");

    const QStringList workedHeads{"M100 I", ";M200 S", "M300 P"};
    QTest::newRow("lines the template lacks")
            << workedExample
            << fileText({";A", "M100 I7", separator, ";new", "M150 S3", separator, ";optional",
                         "M200 S2", separator, "M100 I8", separator, ";last", "M300 P"})
            << QStringList{"M100 I", "M200 S", "M300 P"} << QStringList{"8", "2", ""} << 3
            << QStringList{"M150 S3"} << QList<int>() << QList<int>() << QStringList();
    QTest::newRow("records the file lacks keep their values")
            << workedExample << fileText({";A", "M100 I7"}) << workedHeads
            << QStringList{"7", "1.5", ""} << 1 << QStringList() << QList<int>{1, 2}
            << QList<int>() << QStringList();
    // The file switches off all three. Only record 1 is optional, so records 0 and 2 keep their
    // active heads and are listed in keptOn, while their values are taken all the same: 7 replaces
    // 5.
    QTest::newRow("switched off although not optional")
            << workedExample
            << fileText({";A", ";M100 I7", separator, ";optional", ";M200 S2", separator, ";last",
                         ";M300 P"})
            << workedHeads << QStringList{"7", "2", ""} << 3 << QStringList() << QList<int>()
            << QList<int>{0, 2} << QStringList();
    // M100 S7 has the word of record 0 but not its letter I, so 7 is not taken and 5 stays. Such a
    // line, like M300 without its P, gets a list of its own: the record does not count as missing
    // nor the line as unknown.
    QTest::newRow("other letter after the word")
            << workedExample
            << fileText({";A", "M100 S7", separator, ";optional", "M200 S2", separator, ";last",
                         "M300"})
            << QStringList{"M100 I", "M200 S", "M300 P"} << QStringList{"5", "2", ""} << 1
            << QStringList() << QList<int>() << QList<int>()
            << QStringList{"M100 S7", "M300"};
    // A ";" line counts as a switched-off parameter when it stands last before a separator or the
    // end of the file. Here ;last follows the M200 line, so that line is a comment and record 1 is
    // missing. Active lines need no separator.
    QTest::newRow("LF file without separators")
            << workedExample
            << ";A\nM100 I7\n;M200 S2 off, and not where a parameter line stands\n;last\nM300 P\n"
            << workedHeads << QStringList{"7", "1.5", ""} << 2 << QStringList() << QList<int>{1}
            << QList<int>() << QStringList();
    // Both ;M200 lines come before the real one in the same block, so neither may set a value:
    // record 1 gets 2, not 9 or 1.
    QTest::newRow("comment lines of the file are not parameters")
            << workedExample
            << fileText({";A", ";Machine kind", "M100 I7", separator, ";M200 S9 was the default",
                         ";M200 S1", ";optional", "M200 S2", separator, ";last", "M300 P"})
            << QStringList{"M100 I", "M200 S", "M300 P"} << QStringList{"7", "2", ""} << 3
            << QStringList() << QList<int>() << QList<int>() << QStringList();
    // MX has no number after its letter and so is not a word the import matches. Its record keeps
    // 1 and is listed as missing, while MX2 does not turn up among the unknown lines.
    QTest::newRow("a head without a word is never matched")
            << ";a\nM100 I&5\n;b\nMX&1\n;save\nM500&\n"
            << fileText({";a", "M100 I6", separator, ";b", "MX2", separator, ";save", "M500"})
            << QStringList{"M100 I", "MX", "M500"} << QStringList{"6", "1", ""} << 2
            << QStringList() << QList<int>{1} << QList<int>() << QStringList();
}

void ParameterImportTest::apply()
{
    QFETCH(QString, templateText);
    QFETCH(QString, file);
    QFETCH(QStringList, heads);
    QFETCH(QStringList, values);
    QFETCH(int, valuesTaken);
    QFETCH(QStringList, unknownLines);
    QFETCH(QList<int>, missingRecords);
    QFETCH(QList<int>, keptOn);
    QFETCH(QStringList, otherHeadLines);

    const ParameterTemplate fresh = TemplateReader::parse(templateText);
    const ParameterImport::Result result = ParameterImport::apply(fresh, file);
    QStringList appliedHeads;
    for (int k = 0; k < result.applied.flags.size(); ++k) {
        QCOMPARE(result.applied.texts.at(2 * k), fresh.texts.at(2 * k));
        appliedHeads += result.applied.texts.at(2 * k + 1);
    }
    QCOMPARE(appliedHeads, heads);
    QCOMPARE(result.applied.values, values);
    QCOMPARE(result.applied.flags, fresh.flags);
    QVERIFY(result.hasParameterLines);
    QCOMPARE(result.valuesTaken, valuesTaken);
    QCOMPARE(result.unknownLines, unknownLines);
    QCOMPARE(result.missingRecords, missingRecords);
    QCOMPARE(result.keptOn, keptOn);
    QCOMPARE(result.otherHeadLines, otherHeadLines);
}

void ParameterImportTest::noParameterLinesChangeNothing()
{
    const ParameterTemplate fresh = TemplateReader::parse(workedExample);
    // ;M100 I7 was the default is followed by another comment, so it is not in a parameter's
    // place; ;only comments and ;more are, but hold no parameter word.
    const QString file =
            fileText({";M100 I7 was the default", ";only comments", separator, ";more"});
    const ParameterImport::Result result = ParameterImport::apply(fresh, file);
    QVERIFY(!result.hasParameterLines);
    QCOMPARE(result.applied.texts, fresh.texts);
    QCOMPARE(result.applied.values, fresh.values);
    QCOMPARE(result.valuesTaken, 0);
    // A file without parameter lines is told by hasParameterLines alone; the three records are not
    // listed as missing.
    QCOMPARE(result.missingRecords, QList<int>());
    QCOMPARE(result.unknownLines, QStringList());
}

// A line typed in a text editor the way a G-code reader still takes it.
void ParameterImportTest::handEditedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("lenient");

    QTest::newRow("own form") << "M100 I300" << "300" << false;
    QTest::newRow("trailing spaces") << "M100 I300   " << "300" << true;
    QTest::newRow("comment after the value") << "M100 I300 ; my change" << "300" << true;
    QTest::newRow("comment without a blank") << "M100 I300;x" << "300" << true;
    QTest::newRow("lower-case word") << "m100 I300" << "300" << true;
    QTest::newRow("lower-case letter") << "M100 i300" << "300" << true;
    QTest::newRow("leading space") << " M100 I300" << "300" << true;
    QTest::newRow("no blank after the word") << "M100I300" << "300" << true;
    QTest::newRow("tab after the word") << "M100\tI300" << "300" << true;
    QTest::newRow("blanks around the letter") << "M100 \t I 300" << "300" << true;
}

void ParameterImportTest::handEditedLines()
{
    QFETCH(QString, line);
    QFETCH(QString, value);
    QFETCH(bool, lenient);

    const ParameterTemplate fresh = TemplateReader::parse(workedExample);
    // Only the first record's line varies. The two others are in the export's own form, so
    // lenientLines can hold at most the line under test.
    const QString file = fileText({";A", line, separator, ";optional", "M200 S2", separator,
                                   ";last", "M300 P"});
    const ParameterImport::Result result = ParameterImport::apply(fresh, file);
    QCOMPARE(result.applied.values, (QStringList{value, "2", ""}));
    QCOMPARE(result.valuesTaken, 3);
    // The line is reported as typed, with its blanks and its comment, so that it can be found in
    // the file again.
    QCOMPARE(result.lenientLines, lenient ? QStringList{line} : QStringList());
    QCOMPARE(result.otherHeadLines, QStringList());
    QCOMPARE(result.unknownLines, QStringList());
    QVERIFY(!result.isTemplate);
}

// The board runs the file from top to bottom and ends with the last active
// line of a parameter.
void ParameterImportTest::repeatedLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("repeated");

    const QStringList once{";A", "M100 I7", separator, ";optional", "M200 S2", separator,
                           ";last", "M300 P"};
    QTest::newRow("repeat at the end") << once + QStringList{separator, "M100 I8"}
                                       << QStringList{"8", "2", ""} << QStringList{"M100 I8"};
    QTest::newRow("two repeats, the last wins")
            << once + QStringList{"M100 I8", "M100 I9"} << QStringList{"9", "2", ""}
            << QStringList{"M100 I8", "M100 I9"};
    // As the last line of the file ;M100 I8 stands where a parameter may, so it is recognised and
    // listed as a repeat, but a switched-off line does not run on the board and 7 remains.
    QTest::newRow("a switched-off repeat changes nothing")
            << once + QStringList{separator, ";M100 I8"} << QStringList{"7", "2", ""}
            << QStringList{";M100 I8"};
    QTest::newRow("repeat in another form") << once + QStringList{"m100 i8 ; again"}
                                            << QStringList{"8", "2", ""}
                                            << QStringList{"m100 i8 ; again"};
}

void ParameterImportTest::repeatedLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, values);
    QFETCH(QStringList, repeated);

    const ParameterImport::Result result =
            ParameterImport::apply(TemplateReader::parse(workedExample), fileText(lines));
    QCOMPARE(result.applied.values, values);
    QCOMPARE(result.repeatedLines, repeated);
    // Records are counted, not lines, so repeats leave the number at 3.
    QCOMPARE(result.valuesTaken, 3);
    QCOMPARE(result.unknownLines, QStringList());
    QCOMPARE(result.otherHeadLines, QStringList());
}

// A template is not an export, but its values are what it writes after "&".
void ParameterImportTest::templateOpenedAsFile()
{
    const ParameterTemplate fresh = TemplateReader::parse(workedExample);
    const QString edited = QString(workedExample).replace("I&5", "I&6").replace("~M200 S&1.5", "M200 S&2");
    const ParameterImport::Result result = ParameterImport::apply(fresh, edited);
    QVERIFY(result.isTemplate);
    QCOMPARE(result.applied.values, (QStringList{"6", "2", ""}));
    QVERIFY(!result.applied.texts.at(3).startsWith(';'));
    QCOMPARE(result.lenientLines, QStringList());

    // Opening the untouched template has to change nothing: "~" is read as switched off, and each
    // record still counts as taken.
    const ParameterImport::Result untouched = ParameterImport::apply(fresh, workedExample);
    QCOMPARE(untouched.applied.values, fresh.values);
    QCOMPARE(untouched.applied.texts, fresh.texts);
    QCOMPARE(untouched.valuesTaken, fresh.flags.size());
}

void ParameterImportTest::linesThatAreNeitherAreNamed()
{
    // The separator and the line of two blanks belong to neither list. M200 is left out, hence two
    // values taken.
    const QString file = fileText({";A", "M100 I7", "G28", separator, "  ", "hello", ";last",
                                   "M300 P"});
    const ParameterImport::Result result =
            ParameterImport::apply(TemplateReader::parse(workedExample), file);
    QCOMPARE(result.ignoredLines, (QStringList{"G28", "hello"}));
    QCOMPARE(result.commentLines, (QStringList{";A", ";last"}));
    QCOMPARE(result.valuesTaken, 2);
}

void ParameterImportTest::carryEditsBetweenLanguages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("toEnglish");

    const QStringList templates{"VorLaR/setting/vorla_R.gcode",
                                "VorLaM/setting/Delta-Kossel.gcode",
                                "VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                                "VorLaMproX446/setting/XYZ-HBOT-Ultimaker.gcode"};
    for (const QString &path : templates) {
        QTest::newRow(qPrintable("to Chinese: " + path)) << path << false;
        QTest::newRow(qPrintable("to English: " + path)) << path << true;
    }
}

// Every value and every optional state of one language's view reaches the
// other's template; the other keeps its own comments.
void ParameterImportTest::carryEditsBetweenLanguages()
{
    QFETCH(QString, path);
    QFETCH(bool, toEnglish);

    const QString root = QStringLiteral(VORLA_SAMPLE_DATA "/vorla/");
    ParameterTemplate edited;
    ParameterTemplate other;
    // The edits start in the language that is being left: on the way to English the Chinese
    // template is edited and the English one receives.
    QCOMPARE(TemplateReader::readFile(root + (toEnglish ? "chinese/" : "english/") + path, &edited),
             TemplateReader::ReadStatus::Read);
    QCOMPARE(TemplateReader::readFile(root + (toEnglish ? "english/" : "chinese/") + path, &other),
             TemplateReader::ReadStatus::Read);
    QVERIFY(edited.flags.size() > 10);
    // The last record has no field in the view: its value stays.
    for (int k = 0; k < edited.flags.size(); ++k) {
        // With the record's own index as its value, a value that landed in the wrong record shows
        // up.
        if (k + 1 < edited.flags.size())
            edited.values[k] = QString::number(k);
        if (edited.flags.at(k) == "true")
            switchRecord(&edited, k);
    }

    const ParameterImport::Result result =
            ParameterImport::carryEdits(edited.texts, edited.values, other);
    QCOMPARE(result.applied.values, edited.values);
    for (int k = 0; k < edited.flags.size(); ++k) {
        // The head, with its switched state, comes from the edited side, the comment from the
        // receiving one.
        QCOMPARE(result.applied.texts.at(2 * k + 1), edited.texts.at(2 * k + 1));
        QCOMPARE(result.applied.texts.at(2 * k), other.texts.at(2 * k));
    }
    // If the first comments were equal, the loop above could not tell whose comments were kept.
    QVERIFY(result.applied.texts.at(0) != edited.texts.at(0));
    QCOMPARE(result.valuesTaken, edited.flags.size());
    QCOMPARE(result.missingRecords, QList<int>());
    QCOMPARE(result.unknownLines, QStringList());
}

QTEST_APPLESS_MAIN(ParameterImportTest)
#include "tst_parameterimport.moc"
