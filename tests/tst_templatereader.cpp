/*
 * Checks that the bytes of a template become the same records by whichever way they are read, and
 * that an unchanged template is exported as expected. A record is a run of comments with the
 * parameter line after it, kept as two entries in texts, one in values and one in flags. Small
 * inputs have their records written out in a table; chunked reads are compared with a parse of the
 * whole decoded text, and exports with ExportOracle. The helpers at the top build the inputs in
 * the various encodings.
 */
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

#include "exportencoding.h"
#include "exportoracle.h"
#include "parameterfile.h"
#include "templatereader.h"
#include "filesupport.h"
#include "textcodec.h"

class TemplateReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void parseBytes_data();
    void parseBytes();
    void unchangedExportIsByteExact_data();
    void unchangedExportIsByteExact();
    void wideTemplateExportsAsUtf8_data();
    void wideTemplateExportsAsUtf8();
    void chunkedReadMatchesWholeText_data();
    void chunkedReadMatchesWholeText();
    void readFileReadsTheFile();
    void readFileReadsALargeFileInChunks();
    void lineOverManyChunksReadsInLinearTime();
    void readFileCannotOpen_data();
    void readFileCannotOpen();
    void readFileEmptyPath();
};

// What the rows expect whose input holds no record.
static const QStringList noEntries;

// Expects text with bare LF: a CR LF in it would become CR CR LF. The array is taken by value
// because replace changes it in place.
static QByteArray crLf(QByteArray lfText)
{
    return lfText.replace("\n", "\r\n");
}

// Writes each UTF-16 unit with its low byte first, so 最 (U+6700) becomes 00 67. A character beyond
// U+FFFF is already two units in a QString and needs no special case.
static QByteArray utf16leWithMark(const QString &text)
{
    QByteArray bytes("\xff\xfe");
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The same units with the high byte first: 最 becomes 67 00.
static QByteArray utf16beWithMark(const QString &text)
{
    QByteArray bytes("\xfe\xff");
    for (QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// Writes each code point as four bytes in the chosen order. The mark becomes ff fe 00 00 or 00 00
// fe ff; the first of these begins with the UTF-16LE mark, so a reader has to look at all four
// bytes to tell the two apart.
static QByteArray utf32WithMark(const QString &text, bool littleEndian)
{
    QByteArray bytes;
    const auto append = [&](uint unit) {
        for (int k = 0; k < 4; ++k)
            bytes.append(char(unit >> (littleEndian ? 8 * k : 8 * (3 - k))));
    };
    append(0xFEFF);
    // toUcs4 joins surrogate pairs, so 😀 is written as one unit of four bytes.
    for (uint codePoint : text.toUcs4())
        append(codePoint);
    return bytes;
}

// The character a byte that UTF-8 cannot read stays in the text as.
static QString escaped(uchar byte)
{
    // Byte e9 becomes U+DCE9. A low surrogate standing alone does not occur in properly decoded
    // text, so it cannot be mistaken for a real character and can be turned back into its byte on
    // export.
    return QString(QChar(ushort(0xDC00 + byte)));
}

// What an unchanged export of the template writes.
static QByteArray exportedBytes(const ParameterTemplate &parsed)
{
    // The codec to write with is derived from the one that was read and need not be the same: a
    // UTF-16 or UTF-32 template is written as UTF-8.
    return TextCodec::encode(ParameterFile::text(parsed.texts, parsed.values),
                             ExportEncoding::fileCodec(parsed.codec));
}

// Three records: a run of two comments before a line with a value, a line switched off by "~", and
// a line whose value is empty. The blank line stands between two records and leaves no trace in
// them.
static const QByteArray workedExample =
        ";A\n;B\nM100 I&5\n\n;optional\n~M200 S&1.5\n;last\nM300 P&\n";

// The rows fix the rules of the format. Comment lines directly before a parameter line make up its
// run and are kept with CR LF, whichever line end the file uses. The parameter line is split at
// its last "&" into head and value. A leading "~" becomes ";" in the head and "true" in flags.
void TemplateReaderTest::parseBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QByteArray>("codec");

    const QStringList workedTexts{";A\r\n;B\r\n", "M100 I", ";optional\r\n", ";M200 S",
                                  ";last\r\n", "M300 P"};
    const QStringList workedValues{"5", "1.5", ""};
    const QStringList workedFlags{"false", "true", "false"};
    QTest::newRow("worked example, LF")
            << workedExample << workedTexts << workedValues << workedFlags << QByteArray("UTF-8");
    QTest::newRow("worked example, CR LF")
            << crLf(workedExample) << workedTexts << workedValues << workedFlags
            << QByteArray("UTF-8");
    QTest::newRow("byte-order mark")
            << QByteArray("\xef\xbb\xbf") + workedExample << workedTexts << workedValues
            << workedFlags << QByteArray("UTF-8");
    QTest::newRow("utf-16 with byte-order mark")
            << utf16leWithMark(QString::fromLatin1(workedExample))
            << workedTexts << workedValues << workedFlags << QByteArray("UTF-16LE");

    QTest::newRow("split at the last &")
            << QByteArray(";c\nM1 S&a&b\n") << QStringList{";c\r\n", "M1 S&a"}
            << QStringList{"b"} << QStringList{"false"} << QByteArray("UTF-8");
    // Any line that is neither comment nor parameter starts the run afresh, so ";a" is lost and
    // the record keeps ";b" and ";c".
    QTest::newRow("run cut by an empty line")
            << QByteArray(";a\n\n;b\n;c\nM1&2\n") << QStringList{";b\r\n;c\r\n", "M1"}
            << QStringList{"2"} << QStringList{"false"} << QByteArray("UTF-8");
    QTest::newRow("run cut by a lower-case m line")
            << QByteArray(";a\nm5\n;b\nM1&2\n") << QStringList{";b\r\n", "M1"}
            << QStringList{"2"} << QStringList{"false"} << QByteArray("UTF-8");
    // Both runs are cut directly before their parameter line. A parameter line with no comments
    // right above it makes no record, so nothing is left.
    QTest::newRow("cut run not followed by comments")
            << QByteArray(";a\nm5\nM1&2\n;b\nX\nM3&4\n") << noEntries << noEntries << noEntries
            << QByteArray("UTF-8");
    // The leading blank keeps " ;a" from being a comment, so M1 has no run. " M3&4" is no
    // parameter line for the same reason and cuts the run of ";b", which leaves the third pair
    // alone.
    QTest::newRow("only the exact first character counts")
            << QByteArray(" ;a\nM1&2\n;b\n M3&4\n;c\n~M5&6\n")
            << QStringList{";c\r\n", ";M5"} << QStringList{"6"} << QStringList{"true"}
            << QByteArray("UTF-8");
    // M1 uses up the run, so M3 and M5 have no comments of their own and are dropped; M7 follows a
    // new run and counts.
    QTest::newRow("two parameter lines in a row")
            << QByteArray(";a\nM1&2\nM3&4\n~M5&6\n;b\nM7&8\n")
            << QStringList{";a\r\n", "M1", ";b\r\n", "M7"} << QStringList{"2", "8"}
            << QStringList{"false", "false"} << QByteArray("UTF-8");
    QTest::newRow("parameter line first in the file")
            << QByteArray("M1&2\n;a\nM3&4") << QStringList{";a\r\n", "M3"} << QStringList{"4"}
            << QStringList{"false"} << QByteArray("UTF-8");
    QTest::newRow("one record, last line without end")
            << QByteArray(";a\nM1&2") << QStringList{";a\r\n", "M1"} << QStringList{"2"}
            << QStringList{"false"} << QByteArray("UTF-8");
    QTest::newRow("one record, last line with end")
            << QByteArray(";a\r\nM1&2\r\n") << QStringList{";a\r\n", "M1"} << QStringList{"2"}
            << QStringList{"false"} << QByteArray("UTF-8");
    // Comments with no parameter line after them belong to no record and are not kept.
    QTest::newRow("comment lines after the last record")
            << QByteArray(";a\nM1&2\n;tail\n;more tail\n") << QStringList{";a\r\n", "M1"}
            << QStringList{"2"} << QStringList{"false"} << QByteArray("UTF-8");
    QTest::newRow("comments only")
            << QByteArray(";a\n;b\n") << noEntries << noEntries << noEntries << QByteArray("UTF-8");
    QTest::newRow("line without &, first record")
            << QByteArray(";a\nM500\n") << QStringList{";a\r\n", "M500"} << QStringList{""}
            << QStringList{"false"} << QByteArray("UTF-8");
    // The second value must be empty and not the 80 left from the record before.
    QTest::newRow("line without & after a split line")
            << QByteArray(";a\nM92 X&80\n;b\n~M500\n")
            << QStringList{";a\r\n", "M92 X", ";b\r\n", ";M500"} << QStringList{"80", ""}
            << QStringList{"false", "true"} << QByteArray("UTF-8");
    // The head is what stands before the "&", here the "~" alone, so only its ";" remains.
    QTest::newRow("switched off, & right after ~")
            << QByteArray(";a\n~&5\n") << QStringList{";a\r\n", ";"} << QStringList{"5"}
            << QStringList{"true"} << QByteArray("UTF-8");
    QTest::newRow("empty file")
            << QByteArray() << noEntries << noEntries << noEntries << QByteArray("UTF-8");

    const QString chinese = QString::fromUtf8(";最大温度\n;喷头\nM104 S&200\n");
    QTest::newRow("gb18030")
            << encodedIn("GB18030", chinese)
            << QStringList{QString::fromUtf8(";最大温度\r\n;喷头\r\n"), "M104 S"}
            << QStringList{"200"} << QStringList{"false"} << QByteArray("GB18030");

    // One bad byte: the rest still reads as UTF-8, the byte stays as it was.
    QTest::newRow("utf-8 with one Latin-1 byte")
            << QByteArray(";最大温度 caf\xe9\nM104 S&200\n")
            << QStringList{QString::fromUtf8(";最大温度 caf") + escaped(0xe9) + "\r\n", "M104 S"}
            << QStringList{"200"} << QStringList{"false"} << QByteArray("UTF-8");
    // In GB18030, e9 followed by "p" (70) would be a legal two-byte character, so a legal reading
    // in that encoding is not enough to choose it.
    QTest::newRow("latin-1, é before a letter")
            << QByteArray(";Vitesse de d\xe9placement\nM203 X&300\n")
            << QStringList{QString::fromUtf8(";Vitesse de déplacement\r\n"), "M203 X"}
            << QStringList{"300"} << QStringList{"false"} << QByteArray("ISO-8859-1");

    // The head has an "&" of its own at a distance of 21 characters from its end. A search for the
    // split must therefore run to the last "&", more than 10,000 characters into the line.
    const QString longHead = "M" + QString(10000, 'h') + "&" + QString(20, 'k');
    const QString longComment = ";" + QString(10000, 'c');
    QTest::newRow("10,000-character lines")
            << (longComment + "\n" + longHead + "&" + QString(300, 'v') + "\n").toUtf8()
            << QStringList{longComment + "\r\n", longHead} << QStringList{QString(300, 'v')}
            << QStringList{"false"} << QByteArray("UTF-8");
}

void TemplateReaderTest::parseBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);
    QFETCH(QStringList, flags);
    QFETCH(QByteArray, codec);

    const ParameterTemplate result = TemplateReader::parseBytes(bytes);
    QCOMPARE(result.texts, texts);
    QCOMPARE(result.values, values);
    QCOMPARE(result.flags, flags);
    QCOMPARE(result.codec, codec);
}

// Reading a template and exporting it unchanged writes the template's own
// bytes in parameter-file form, whatever the encoding and whatever bytes the
// reader could not read.
void TemplateReaderTest::unchangedExportIsByteExact_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("codec");

    // The bad bytes are e9, ff and b0. The literal is broken after \xb0 because a hex escape would
    // take the 0 behind it as another digit.
    QTest::newRow("utf-8, bad bytes in a comment, a head and a value")
            << QByteArray(";最大温度 caf\xe9\r\n;喷头\r\nM104 \xff" "S&2\xb0" "0\r\n;风扇\r\n~M106 S&255\r\n")
            << QByteArray("UTF-8");
    // The export drops the "&" between them, so the three bytes meet.
    QTest::newRow("utf-8, a sequence cut by the last &")
            << QByteArray(";温度\nM1 N&\xe6&\xb8\xa9\n;b\nM2 S&1\n") << QByteArray("UTF-8");
    // c0 af is an overlong form that UTF-8 forbids, so both bytes have to come through as they
    // were.
    QTest::newRow("utf-8 mark and a bad byte")
            << QByteArray("\xef\xbb\xbf;\xc0\xaf\r\nM1 S&1\r\n") << QByteArray("UTF-8");
    // Here too the literal is broken after \xb0, as "C" is a hex digit.
    QTest::newRow("latin-1, é before letters")
            << QByteArray(";Vitesse de d\xe9placement\r\nM203 X&300\r\n;Temp\xe9rature en \xb0" "C\r\n"
                          "~M104 S&200\r\n")
            << QByteArray("ISO-8859-1");
    QTest::newRow("gb18030, with a four-byte character")
            << encodedIn("GB18030", QString::fromUtf8(";最大温度（摄氏度）\r\n;喷头 😀\r\nM104 S&200\r\n;热床\r\nM140 S&60\r\n"))
            << QByteArray("GB18030");
}

void TemplateReaderTest::unchangedExportIsByteExact()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, codec);

    const ParameterTemplate parsed = TemplateReader::parseBytes(bytes);
    QCOMPARE(parsed.codec, codec);
    // A mark tells the encoding but belongs to no record, and the export is written without it.
    const QByteArray content = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
    // The oracle works on the raw bytes, so a character lost in decoding cannot be lost on both
    // sides of the comparison.
    QCOMPARE(exportedBytes(parsed), ExportOracle::parameterFile(ExportOracle::records(content)));
}

void TemplateReaderTest::wideTemplateExportsAsUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("codec");

    // 😀 lies beyond U+FFFF: it takes two units in UTF-16 and one in UTF-32, so both ways of
    // storing it are tried.
    const QString text = QString::fromUtf8(";最大温度\r\n;喷头 😀\r\nM104 S&200\r\n;热床\r\nM140 S&60\r\n");
    QTest::newRow("utf-16le") << utf16leWithMark(text) << QByteArray("UTF-16LE");
    QTest::newRow("utf-16be") << utf16beWithMark(text) << QByteArray("UTF-16BE");
    QTest::newRow("utf-32le") << utf32WithMark(text, true) << QByteArray("UTF-32LE");
    QTest::newRow("utf-32be") << utf32WithMark(text, false) << QByteArray("UTF-32BE");
}

// The board reads its parameter file as 8-bit text: a UTF-16 or UTF-32
// template is written as UTF-8, which the reader takes back record for record.
void TemplateReaderTest::wideTemplateExportsAsUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, codec);

    const ParameterTemplate parsed = TemplateReader::parseBytes(bytes);
    QCOMPARE(parsed.codec, codec);
    QCOMPARE(parsed.flags.size(), 2);
    const QByteArray written = exportedBytes(parsed);
    // The oracle works on 8-bit text, so it is given the template's text in UTF-8, the encoding
    // the export should have.
    const QString text = TextCodec::decode(bytes).text;
    QCOMPARE(written, ExportOracle::parameterFile(ExportOracle::records(text.toUtf8())));

    // Read back, each record's comments follow a separator line and its head
    // and value make one parameter line without "&".
    const ParameterTemplate back = TemplateReader::parseBytes(written);
    QCOMPARE(back.codec, QByteArray("UTF-8"));
    QCOMPARE(back.flags, parsed.flags);
    for (int k = 0; k < parsed.flags.size(); ++k) {
        QVERIFY(back.texts.at(2 * k).endsWith(parsed.texts.at(2 * k)));
        // With no "&" in the written line all of it is read as the head: "M104 S" and "200" come
        // back as "M104 S200" with an empty value.
        QCOMPARE(back.texts.at(2 * k + 1), parsed.texts.at(2 * k + 1) + parsed.values.at(k));
    }
}

// The template read from its decoded text as a whole.
static ParameterTemplate readWholeText(const QByteArray &bytes)
{
    const DecodedText decoded = TextCodec::decode(bytes);
    ParameterTemplate result = TemplateReader::parse(decoded.text);
    // parse gets text that is already decoded and cannot know its encoding, so the codec is
    // carried over by hand for compareTemplates.
    result.codec = decoded.codec;
    return result;
}

// A failing QCOMPARE leaves this function but not the test that called it. A caller with more work
// to do has to ask QTest::currentTestFailed().
static void compareTemplates(const ParameterTemplate &actual, const ParameterTemplate &expected)
{
    QCOMPARE(actual.texts, expected.texts);
    QCOMPARE(actual.values, expected.values);
    QCOMPARE(actual.flags, expected.flags);
    QCOMPARE(actual.codec, expected.codec);
}

// Small chunks put a chunk boundary at every place in these files.
void TemplateReaderTest::chunkedReadMatchesWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("characters cut by boundaries")
            << QByteArray(";最大温度（摄氏度）😀\r\n;喷头\r\nM104 S&二百\r\n");
    QTest::newRow("CR LF cut by boundaries") << crLf(workedExample);
    QByteArray longRun;
    // Makes 1350 bytes of comments, far more than the small chunks hold, so the run has to be
    // carried over many of them.
    for (int i = 0; i < 40; ++i)
        longRun += ";comment line " + QByteArray::number(i) + " of one long run\r\n";
    QTest::newRow("comment run longer than a chunk") << longRun + "M92 X&80\r\n;b\r\nM93&1\r\n";
    QTest::newRow("line longer than a chunk")
            << ";" + QByteArray(300, 'c') + "\nM" + QByteArray(200, 'h') + "&" + QByteArray(100, 'v');
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf") + crLf(workedExample);
    // The mark must not turn into a line or a character of text when nothing follows it.
    QTest::newRow("only a byte-order mark") << QByteArray("\xef\xbb\xbf");
    // A decoder that dropped a mark at the start of a chunk would make a
    // comment of the third line.
    QTest::newRow("mark character inside the text")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbf;a\nM1&2\n\xef\xbb\xbf;b\nM3&4\n");
    QTest::newRow("mark and a bad byte")
            << QByteArray("\xef\xbb\xbf;a\r\nM1 S&1\r\n;\xc0\xaf\r\nM2 S&2\r\n");
    // The first 1350 bytes are plain ASCII, so many chunks have been read before the byte that is
    // not UTF-8 turns up.
    QTest::newRow("bad byte after many records") << longRun + "M1&2\n;caf\xe9\nM3&4\n";
    // e6 b8 are the first two bytes of 温 (e6 b8 a9). A decoder that waits for the third must give
    // up the two at the end of the data rather than drop them.
    QTest::newRow("sequence cut off at the end") << QByteArray(";a\nM1&2\n;b\nM3&\xe6\xb8");
    // The chunks before the é are valid UTF-8 as well, yet the result has to be the same as when
    // the whole file is seen at once.
    QTest::newRow("latin-1 after valid lines")
            << longRun + "M1&2\n;Vitesse de d\xe9placement\nM203 X&300\n";
    QTest::newRow("gb18030")
            << encodedIn("GB18030", QString::fromUtf8(";最大温度\r\n;喷头\r\nM104 S&200\r\n"));
    QTest::newRow("utf-16") << utf16leWithMark(QString::fromLatin1(workedExample));
    // A chunk that ends in CR cannot tell yet whether an LF follows and makes it part of a line
    // end.
    QTest::newRow("carriage returns inside lines and at the end")
            << QByteArray("\r;a\rb\r\r\n;c\r\r\n~M1\r&\r2\r\n\r\n;d\nM3&4\r\r");
    QByteArray everyLength; // line ends before, at and after eight-character steps
    // The remainders vary line ends, head lengths and value lengths independently. Length 3, for
    // example, gives ";cc" with LF and then "Mhhh&vvv" with CR LF; length 4 ends its parameter
    // line with CR CR LF.
    for (int length = 1; length <= 34; ++length) {
        everyLength += ";" + QByteArray(length - 1, 'c') + (length % 3 ? "\r\n" : "\n");
        everyLength += "M" + QByteArray(length % 5, 'h') + "&" + QByteArray(length % 7, 'v');
        everyLength += length % 4 ? "\r\n" : "\r\r\n";
    }
    QTest::newRow("lines of every length") << everyLength;
    QTest::newRow("one run of CR LF, LF and inner CR lines")
            << QByteArray(";a\r\n;b\n;c\rd\r\n;e\r\n\r;f\r\nM1 S&1\r\n");
    QTest::newRow("no line end at the end") << QByteArray(";a\nM1&2\n;b\nM3&4");
    QTest::newRow("line ends only") << QByteArray("\n\r\n\n");
    QTest::newRow("empty") << QByteArray();
}

void TemplateReaderTest::chunkedReadMatchesWholeText()
{
    QFETCH(QByteArray, bytes);

    // The whole text parsed at once is the reference for this test; the chunked results are
    // compared with it and not with a table.
    const ParameterTemplate whole = readWholeText(bytes);
    // The lines as the text codec's line reader gives them, each ended by "\n".
    ParameterTemplate lineByLine = TemplateReader::parse(TextCodec::joinLines(TextCodec::decode(bytes).text));
    lineByLine.codec = whole.codec;
    compareTemplates(whole, lineByLine);
    // Chunks of one byte cut between any two bytes, and the other small sizes shift the cuts
    // against characters and line ends. The last size, 1 MiB, takes each of these inputs in one
    // chunk.
    for (int chunkBytes : {1, 2, 3, 5, 8, 13, 1 << 20}) {
        QBuffer buffer;
        buffer.setData(bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        ParameterTemplate chunked;
        QVERIFY(TemplateReader::read(&buffer, &chunked, chunkBytes));
        compareTemplates(chunked, whole);
        // parseBytes takes a chunk size too, so the way without a device is held to the same
        // result.
        compareTemplates(TemplateReader::parseBytes(bytes, chunkBytes), whole);
        // The comparisons above do not end this loop by themselves; stopping here names the chunk
        // size that failed.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString("chunks of %1 bytes").arg(chunkBytes)));
    }
}

void TemplateReaderTest::readFileReadsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Delta-Kossel.gcode");
    QVERIFY(writeFileBytes(path, encodedIn("GB18030", QString::fromUtf8(";温度\r\nM104 S&200\r\n"))));

    ParameterTemplate result;
    QCOMPARE(TemplateReader::readFile(path, &result), TemplateReader::ReadStatus::Read);
    QCOMPARE(result.texts, (QStringList{QString::fromUtf8(";温度\r\n"), "M104 S"}));
    QCOMPARE(result.values, QStringList{"200"});
    QCOMPARE(result.flags, QStringList{"false"});
    QCOMPARE(result.codec, QByteArray("GB18030"));
}

// More than one chunk of a real file, with a mark and Chinese comments.
void TemplateReaderTest::readFileReadsALargeFileInChunks()
{
    QByteArray bytes("\xef\xbb\xbf");
    // A record takes at most 49 bytes while k has up to five digits, so 3 MiB hold more than
    // 64,000 of them, enough for the count checked below.
    for (int k = 0; bytes.size() < 3 * 1024 * 1024; ++k) {
        bytes += ";最大进给速度 " + QByteArray::number(k) + "\r\n;mm/s\r\n";
        // Each third record is switched off, so that flags shifted against their records would
        // show.
        bytes += (k % 3 == 0 ? "~" : "") + QByteArray("M203 X&") + QByteArray::number(k) + "\r\n";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("large.gcode");
    QVERIFY(writeFileBytes(path, bytes));

    ParameterTemplate result;
    QCOMPARE(TemplateReader::readFile(path, &result), TemplateReader::ReadStatus::Read);
    QVERIFY(result.flags.size() > 50000);
    compareTemplates(result, readWholeText(bytes));
}

// Each chunk must search for a line end only in its own bytes, not again in
// the unfinished line kept from the chunks before it.
void TemplateReaderTest::lineOverManyChunksReadsInLinearTime()
{
    // The line spans about 128 chunks. Searching the kept part again with each chunk would mean 1
    // + 2 + ... + 128 = 8256 chunks searched instead of 128, about 64 times as many.
    const int size = 8 * 1024 * 1024;
    const int chunk = 64 * 1024;
    const QByteArray record("M1 S&2\n");
    QByteArray longLine = ";" + QByteArray(size, 'c') + "\n" + record;
    QByteArray shortLines;
    // Adds 69 bytes a time up to the size of the long line, so both reads handle nearly the same
    // number of bytes. That makes about 121,500 records.
    while (shortLines.size() < longLine.size())
        shortLines += ";" + QByteArray(60, 'c') + "\n" + record;

    // Times the read alone, without opening the buffer. A failed read gives -1, which std::min
    // then keeps, so the check for times above zero catches a failure in any round.
    auto timedRead = [chunk](QByteArray *bytes, ParameterTemplate *result) {
        QBuffer buffer(bytes);
        buffer.open(QIODevice::ReadOnly);
        QElapsedTimer timer;
        timer.start();
        return TemplateReader::read(&buffer, result, chunk) ? timer.nsecsElapsed() : qint64(-1);
    };
    // Alternating, the fastest of each: a busy machine slows both alike.
    ParameterTemplate longResult;
    ParameterTemplate shortResult;
    qint64 longTime = std::numeric_limits<qint64>::max();
    qint64 shortTime = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 5; ++i) {
        longTime = std::min(longTime, timedRead(&longLine, &longResult));
        shortTime = std::min(shortTime, timedRead(&shortLines, &shortResult));
    }
    QVERIFY(longTime > 0 && shortTime > 0);
    // The three more are the ";" and the CR LF that ends a kept comment, though the input has a
    // bare LF.
    QCOMPARE(longResult.texts.value(0).size(), size + 3);
    QVERIFY(shortResult.flags.size() > 100000);
    // The limit is a ratio between two reads on the same machine, as a fixed time would depend on
    // how fast that machine is.
    QVERIFY2(longTime < 3 * shortTime,
             qPrintable(QStringLiteral("one long line %1 ms, short lines %2 ms")
                                .arg(longTime / 1e6)
                                .arg(shortTime / 1e6)));
}

void TemplateReaderTest::readFileCannotOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason"); // the system's words the warning shows

    QTest::newRow("missing file") << "missing.gcode" << "No such file or directory";
    // With an empty name filePath gives the temporary folder itself, which exists but cannot be
    // opened as a file.
    QTest::newRow("folder") << "" << "file to open is a directory";
}

// What an earlier read left must not survive a failed one.
void TemplateReaderTest::readFileCannotOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    ParameterTemplate result = TemplateReader::parseBytes(workedExample);
    // The parse above leaves UTF-8, which is also what a failed read must leave. Another codec is
    // set so that the reset can be seen.
    result.codec = "GB18030";
    QString told;
    QCOMPARE(TemplateReader::readFile(dir.filePath(name), &result, &told),
             TemplateReader::ReadStatus::CannotOpen);
    QCOMPARE(told, reason);
    QVERIFY(result.texts.isEmpty());
    QVERIFY(result.values.isEmpty());
    QVERIFY(result.flags.isEmpty());
    QCOMPARE(result.codec, QByteArray("UTF-8"));
}

void TemplateReaderTest::readFileEmptyPath()
{
    // Starts from a filled result, so that the empty lists below show that it was cleared. An
    // empty path has a status of its own, apart from a file that cannot be opened.
    ParameterTemplate result = TemplateReader::parseBytes(workedExample);
    QCOMPARE(TemplateReader::readFile(QString(), &result), TemplateReader::ReadStatus::EmptyPath);
    QVERIFY(result.texts.isEmpty());
    QVERIFY(result.values.isEmpty());
    QVERIFY(result.flags.isEmpty());
}

QTEST_APPLESS_MAIN(TemplateReaderTest)
#include "tst_templatereader.moc"
