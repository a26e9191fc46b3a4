/*
 * Checks how a parsed template becomes the text of an exported parameter file, and how the file's
 * name is proposed and completed. The text rows feed ParameterFile::text directly with alternating
 * comment blocks and heads plus a list of values; the byte tests start one step earlier, at
 * TemplateReader::parseBytes, and end one step later, at TextCodec::encode. The name tests go
 * through hand-picked cases first and then through rules that must hold for the tab titles of the
 * board catalogue. A slot with a _data partner runs once per row, and the column names there must
 * match its QFETCH names.
 */
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "boardcatalogue.h"
#include "filesupport.h"
#include "parameterfile.h"
#include "parametertext.h"
#include "templatereader.h"
#include "textcodec.h"

class ParameterFileTest : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void workedExampleBytes();
    void unchangedRoundTrip_data();
    void unchangedRoundTrip();
    void withDefaultSuffix_data();
    void withDefaultSuffix();
    void startingName_data();
    void startingName();
    void startingNameOfEveryTab_data();
    void startingNameOfEveryTab();
};

// Three records in the flat form the exporter takes: texts[2k] is the comment block of record k,
// line ends included, and texts[2k + 1] its head, the parameter line up to the value. A leading
// ";" in a head means that the record is switched off.
static const QStringList workedTexts{";A\r\n;B\r\n", "M100 I", ";optional\r\n", ";M200 S",
                                     ";last\r\n", "M300 P"};

void ParameterFileTest::text_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("text");

    QTest::newRow("worked example")
            << workedTexts << QStringList{"5", "1.5", ""}
            << fileText({";A", ";B", "M100 I5", separator, ";optional", ";M200 S1.5", separator,
                         ";last", "M300 P"});
    // Index 3 is 2 * 1 + 1, the head of record 1. Without its ";" the same value 1.5 goes out as
    // the active line M200 S1.5.
    QStringList switchedOn = workedTexts;
    switchedOn[3] = "M200 S";
    QTest::newRow("worked example, edited")
            << switchedOn << QStringList{"7", "1.5", ""}
            << fileText({";A", ";B", "M100 I7", separator, ";optional", "M200 S1.5", separator,
                         ";last", "M300 P"});
    // A separator stands between two records, so three records give two of them, and none follows
    // M300 P9.
    QTest::newRow("last value written, without separator")
            << workedTexts << QStringList{"5", "1.5", "9"}
            << fileText({";A", ";B", "M100 I5", separator, ";optional", ";M200 S1.5", separator,
                         ";last", "M300 P9"});
    // Even an empty record list yields the closing "\n" that comes after the last line of a file.
    QTest::newRow("no records") << QStringList() << QStringList() << QString("\n");
    QTest::newRow("one record") << QStringList{";a\r\n", "M1 S"} << QStringList{"2"}
                                << fileText({";a", "M1 S2"});
    // One value for three records: those beyond the end of the list are written with an empty
    // value, as ;M200 S and M300 P.
    QTest::newRow("fewer values than records")
            << workedTexts << QStringList{"5"}
            << fileText({";A", ";B", "M100 I5", separator, ";optional", ";M200 S", separator,
                         ";last", "M300 P"});
}

void ParameterFileTest::text()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);
    QFETCH(QString, text);

    QCOMPARE(ParameterFile::text(texts, values), text);
}

void ParameterFileTest::workedExampleBytes()
{
    // Spelled out as raw bytes, so the line ends are pinned without the fileText helper: "\r\n"
    // after each line although the template came with "\n", and one more "\n" at the very end.
    const QByteArray expected =
            ";A\r\n;B\r\nM100 I5\r\n; ==================================\r\n"
            ";optional\r\n;M200 S1.5\r\n; ==================================\r\n"
            ";last\r\nM300 P\r\n\n";
    // The blank line belongs to no record and vanishes, "~M200 S&1.5" comes out as ;M200 S1.5, and
    // M300 P& has an empty value.
    const ParameterTemplate parsed = TemplateReader::parseBytes(
            ";A\n;B\nM100 I&5\n\n;optional\n~M200 S&1.5\n;last\nM300 P&\n");
    QCOMPARE(TextCodec::encode(ParameterFile::text(parsed.texts, parsed.values), parsed.codec),
             expected);
}

// A realistic template and, line by line, what an unchanged export makes of
// it: lines outside records go, the last "&" of each parameter line goes, "~"
// becomes ";", separators come between records, every line ends in "\r\n".
static const QStringList templateLines{
    "; VorLa parameter template",
    "G21",
    ";Steps per unit",
    QString::fromUtf8(";每毫米步数"),
    "M92 X80 Y80 Z&400",
    "M92 E&93",
    "",
    ";Thermistor type & table",
    "~M305 P0 T&100000",
    "m115",
    ";Machine name",
    "M2001 N&Name&VorLa 3D",
    ";Fan",
    "~M106 S255",
    QString::fromUtf8(";保存"),
    "M500 P&1",
    ";trailing comment",
};

// Five records remain. M92 E&93, which follows a parameter line and not a comment, is dropped;
// ~M106 S255 stays a record though it has no "&" to split at; and in M2001 N&Name&VorLa 3D the
// first "&" stays, as part of the head.
static const QStringList exportedLines{
    ";Steps per unit",
    QString::fromUtf8(";每毫米步数"),
    "M92 X80 Y80 Z400",
    separator,
    ";Thermistor type & table",
    ";M305 P0 T100000",
    separator,
    ";Machine name",
    "M2001 N&NameVorLa 3D",
    separator,
    ";Fan",
    ";M106 S255",
    separator,
    QString::fromUtf8(";保存"),
    "M500 P1",
};

void ParameterFileTest::unchangedRoundTrip_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("lineEnd");

    // The Chinese comment lines have different bytes in UTF-8 and GB18030, so these rows really
    // tell the codecs apart.
    QTest::newRow("UTF-8, LF") << QByteArray("UTF-8") << QString("\n");
    QTest::newRow("UTF-8, CR LF") << QByteArray("UTF-8") << QString("\r\n");
    QTest::newRow("GB18030, CR LF") << QByteArray("GB18030") << QString("\r\n");
}

void ParameterFileTest::unchangedRoundTrip()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, lineEnd);

    const QByteArray templateBytes = encodedIn(codec, templateLines.join(lineEnd) + lineEnd);
    const ParameterTemplate parsed = TemplateReader::parseBytes(templateBytes);
    // The reader gets only bytes and has to find the codec itself. This is checked first, since a
    // wrong codec would also garble the export compared next.
    QCOMPARE(parsed.codec, codec);
    QCOMPARE(TextCodec::encode(ParameterFile::text(parsed.texts, parsed.values), parsed.codec),
             encodedIn(codec, fileText(exportedLines)));
}

void ParameterFileTest::withDefaultSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");

    QTest::newRow("no suffix") << QString::fromUtf8("/home/u/机器完整参数")
                               << QString::fromUtf8("/home/u/机器完整参数.gcode");
    QTest::newRow("name with blanks") << "/home/u/Complete machine parameters"
                                      << "/home/u/Complete machine parameters.gcode";
    // The dot of v1.2 is in a folder name, so params still counts as a name without a suffix.
    QTest::newRow("dot in a folder only") << "/media/v1.2/params" << "/media/v1.2/params.gcode";
    QTest::newRow("gcode suffix") << "/home/u/a.gcode" << "/home/u/a.gcode";
    QTest::newRow("other suffix kept") << "/home/u/a.txt" << "/home/u/a.txt";
    // A cancelled dialog gives an empty path, which must stay empty; a bare .gcode would look like
    // a chosen file.
    QTest::newRow("cancelled") << QString() << QString();
}

void ParameterFileTest::withDefaultSuffix()
{
    QFETCH(QString, path);
    QFETCH(QString, result);

    QCOMPARE(ParameterFile::withDefaultSuffix(path), result);
}

void ParameterFileTest::startingName_data()
{
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("tabTitle");
    QTest::addColumn<QString>("name");

    QTest::newRow("Chinese first tab") << QString::fromUtf8("机器完整参数")
                                       << QString::fromUtf8("XYZ及HBOT及Ultimaker及CoreXY")
                                       << QString::fromUtf8("机器完整参数-XYZ及HBOT及Ultimaker及CoreXY");
    QTest::newRow("blanks around the title") << QString::fromUtf8("机器完整参数")
                                             << QString::fromUtf8("        Delta及Kossel        ")
                                             << QString::fromUtf8("机器完整参数-Delta及Kossel");
    QTest::newRow("slashes would be folders") << "Complete machine parameters"
                                              << "        Delta/Kossel        "
                                              << "Complete machine parameters-Delta-Kossel";
    // With a dot neither the dialog nor the export would add the extension.
    QTest::newRow("a version keeps its dots") << "Complete machine parameters" << "DLP_V3.0.8"
                                              << "Complete machine parameters-DLP_V3.0.8.gcode";
    QTest::newRow("a title holding the default name stands alone")
        << QString::fromUtf8("机器完整参数") << QString::fromUtf8("DLP机器完整参数_V3.0.8")
        << QString::fromUtf8("DLP机器完整参数_V3.0.8.gcode");
    QTest::newRow("blanks inside shrink to one") << "P" << "a \t  b" << "P-a b";
    // Each refused character turns into one "-", so the eight of them between nine letters give
    // eight dashes.
    QTest::newRow("characters a memory card refuses") << "P" << "a:b*c?d\"e<f>g|h\\i"
                                                      << "P-a-b-c-d-e-f-g-h-i";
    // With no title left after trimming there is no dash either, just the default name.
    QTest::newRow("no title") << "P" << "" << "P";
    QTest::newRow("blank title") << "P" << "   " << "P";
}

void ParameterFileTest::startingName()
{
    QFETCH(QString, defaultName);
    QFETCH(QString, tabTitle);
    QFETCH(QString, name);

    QCOMPARE(ParameterFile::startingName(defaultName, tabTitle), name);
}

// Every tab title of the catalogue, in both languages, with the other tab's
// title of the same board (empty for a one-template board).
void ParameterFileTest::startingNameOfEveryTab_data()
{
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("tabTitle");
    QTest::addColumn<QString>("otherTitle");

    // Boards count from 1, so the upper bound is inclusive.
    for (int index = 1; index <= BoardCatalogue::boardCount; ++index) {
        const BoardInfo *board = BoardCatalogue::board(index);
        for (const bool english : {false, true}) {
            const QString defaultName = english ? QString("Complete machine parameters")
                                                : QString::fromUtf8("机器完整参数");
            // The bool serves as the index of the language: 0 is the Chinese title, 1 the English
            // one.
            const QString titles[2] = {board->firstTabTitle[english],
                                       board->secondTabTitle[english]};
            for (int tab = 0; tab < 2; ++tab) {
                if (titles[tab].isEmpty())
                    continue;
                QTest::addRow("%s, %s, tab %d", qPrintable(board->choiceName),
                              english ? "English" : "Chinese", tab + 1)
                    << defaultName << titles[tab] << titles[1 - tab];
            }
        }
    }
}

void ParameterFileTest::startingNameOfEveryTab()
{
    QFETCH(QString, defaultName);
    QFETCH(QString, tabTitle);
    QFETCH(QString, otherTitle);

    const QString name = ParameterFile::startingName(defaultName, tabTitle);
    QVERIFY2(!name.contains(QRegularExpression("[/\\\\:*?\"<>|]")), qPrintable(name));
    // simplified() trims the ends and folds inner whitespace to one blank, so a name equal to its
    // simplified form has neither stray nor doubled blanks.
    QCOMPARE(name, name.simplified());
    // Exactly once covers both forms: default name plus title, and a title that already holds the
    // default name and stands alone.
    QCOMPARE(name.count(defaultName), 1);
    // Nothing of the title passes for the extension of the file written.
    QVERIFY2(QStringList({"", "gcode"}).contains(QFileInfo(name).suffix()), qPrintable(name));
    QVERIFY(ParameterFile::withDefaultSuffix(name).endsWith(".gcode"));
    // The title's words, dots and all, in their order.
    int from = 0;
    // Splits at blanks and at the refused characters, so Delta/Kossel is looked up as Delta and
    // then Kossel.
    for (const QString &word :
         tabTitle.split(QRegularExpression("[\\s/\\\\:*?\"<>|]+"), Qt::SkipEmptyParts)) {
        // Searching on from the end of the previous hit makes the order count; indexOf gives -1
        // when the word does not occur after that point.
        from = name.indexOf(word, from);
        QVERIFY2(from >= 0, qPrintable(word + " missing from " + name));
        from += word.size();
    }
    // Two tabs of one board must not propose the same name, or the second export would be offered
    // over the first.
    if (!otherTitle.isEmpty())
        QVERIFY(name != ParameterFile::startingName(defaultName, otherTitle));
}

// The cases need no event loop, so the main function is the one without an application object. The
// .moc include is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_APPLESS_MAIN(ParameterFileTest)
#include "tst_parameterfile.moc"
