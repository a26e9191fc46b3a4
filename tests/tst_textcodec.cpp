/*
 * Checks how the bytes of text files become strings and go back to bytes, how text is split into
 * lines, and how files are read. Decoding yields the text together with the name of the encoding
 * read, and the round-trip tests hand both straight back to encode. A byte that UTF-8 cannot read
 * travels inside the text as a lone low surrogate: encode turns it back into the byte, while
 * forDisplay shows U+FFFD in its place. The tests share only constant samples, so none depends on
 * another having run first.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "filesupport.h"
#include "textcodec.h"

// ";温度" in each encoding, written out by hand.
static const QString sample = QString::fromUtf8(";温度");
// In UTF-8, 温 (U+6E29) is e6b8a9 and 度 (U+5EA6) is e5baa6; in GB18030 they are cec2 and b6c8. None
// of these arrays starts with a byte-order mark, so rows that need one put it in front.
static const QByteArray sampleUtf8 = QByteArray::fromHex("3be6b8a9e5baa6");
static const QByteArray sampleGb18030 = QByteArray::fromHex("3bcec2b6c8");
static const QByteArray sampleUtf16le = QByteArray::fromHex("3b00296ea65e");
static const QByteArray sampleUtf16be = QByteArray::fromHex("003b6e295ea6");
static const QByteArray sampleUtf32le = QByteArray::fromHex("3b000000296e0000a65e0000");

// A longer comment, in UTF-8.
static const QByteArray sentenceUtf8 = ";最大进给速度（毫米/秒）";
// Rows append stray bytes to this run of complete multi-byte characters and still expect the whole
// to be read as UTF-8.
static const QString sentence = QString::fromUtf8(sentenceUtf8);

// The character a byte that UTF-8 cannot read stays in the text as.
static QString escaped(uchar byte)
{
    // Byte 0xe9 gives U+DCE9. Bytes that UTF-8 cannot read are 0x80 or above, so escapes lie in
    // U+DC80 to U+DCFF, which well-formed UTF-16 holds only as the second half of a pair.
    return QString(QChar(ushort(0xDC00 + byte)));
}

// Qt Test finds the tests through the private slots and calls the slot with the same name plus
// _data first, to fill the table of rows. A renamed test must keep both names in step, or it runs
// without its rows.
class TextCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void encodeWritesNoByteOrderMark_data();
    void encodeWritesNoByteOrderMark();
    void gb18030CommentsRoundTripByteForByte();
    void unknownEightBitCommentsRoundTripByteForByte();
    void eightBitReadingsRoundTripByteForByte_data();
    void eightBitReadingsRoundTripByteForByte();
    void forDisplay_data();
    void forDisplay();
    void canEncode_data();
    void canEncode();
    void lines_data();
    void lines();
    void joinLines_data();
    void joinLines();
    void readFile();
    void readFileFailsOnMissingFileOrFolder();
};

// The rows pin down how an encoding is chosen: a mark decides first, and without one the content
// does. Several Latin-1 rows hold byte pairs that are also well formed in GB18030, so being well
// formed is not enough for that reading.
void TextCodecTest::decode_data()
{
    // The names and types given here must match the QFETCH lines of the test that reads the rows.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codec");

    QTest::newRow("empty") << QByteArray() << QString() << QByteArray("UTF-8");
    QTest::newRow("ascii") << QByteArray(";A\r\nM1&2\n") << QString(";A\r\nM1&2\n")
                           << QByteArray("UTF-8");
    QTest::newRow("utf-8") << sampleUtf8 << sample << QByteArray("UTF-8");
    QTest::newRow("utf-8 mark") << QByteArray("\xef\xbb\xbf") + sampleUtf8 << sample
                                << QByteArray("UTF-8");
    QTest::newRow("utf-16le mark") << QByteArray("\xff\xfe") + sampleUtf16le << sample
                                   << QByteArray("UTF-16LE");
    QTest::newRow("utf-16be mark") << QByteArray("\xfe\xff") + sampleUtf16be << sample
                                   << QByteArray("UTF-16BE");
    // This mark, ff fe 00 00, begins with the UTF-16LE mark ff fe, so the longer one has to be
    // recognised first. The length 4 keeps the two zero bytes, where the constructor would
    // otherwise stop.
    QTest::newRow("utf-32le mark") << QByteArray("\xff\xfe\0\0", 4) + sampleUtf32le << sample
                                   << QByteArray("UTF-32LE");
    // Not UTF-8, because the lead byte ce needs a continuation byte from 80 to bf and c2 is none.
    // The pairs cec2 and b6c8 then read as 温 and 度.
    QTest::newRow("gb18030") << sampleGb18030 << sample << QByteArray("GB18030");
    // Valid UTF-8 up to a cut-off sequence at the very end is not UTF-8.
    QTest::newRow("utf-8 cut short") << QByteArray(";max \xe6\xb8")
                                     << QString::fromUtf8(";max 娓") << QByteArray("GB18030");
    // "é" in Latin-1 ahead of a line end is neither UTF-8 nor GB18030.
    QTest::newRow("neither utf-8 nor gb18030") << QByteArray(";caf\xe9\r\nM1 I&2\r\n")
                                               << QString::fromUtf8(";café\r\nM1 I&2\r\n")
                                               << QByteArray("ISO-8859-1");
    // A mark wins even over bytes that would be valid UTF-8.
    QTest::newRow("utf-16le mark on ascii") << QByteArray("\xff\xfe" "a\0b\0", 6)
                                            << QString("ab") << QByteArray("UTF-16LE");

    // One bad byte in UTF-8 text: the rest reads as UTF-8, the byte is kept.
    QTest::newRow("utf-8, one Latin-1 byte")
        << sampleUtf8 + " caf\xe9 ok\r\n" << sample + " caf" + escaped(0xe9) + " ok\r\n"
        << QByteArray("UTF-8");
    // e5 ba is 度 without its last byte a6. Each of the two bytes gets its own escape, and the
    // space after them is not swallowed.
    QTest::newRow("utf-8, cut-off sequence inside")
        << QByteArray::fromHex("3be6b8a9e5ba") + " max\n"
        << QString::fromUtf8(";温") + escaped(0xe5) + escaped(0xba) + " max\n"
        << QByteArray("UTF-8");
    // ed a0 80 follows the three-byte pattern but would mean U+D800, a surrogate, which UTF-8
    // forbids. All three bytes are escaped, so they can be written back unchanged.
    QTest::newRow("utf-8, encoded surrogate")
        << sentenceUtf8 + "\xed\xa0\x80\n"
        << sentence + escaped(0xed) + escaped(0xa0) + escaped(0x80) + "\n" << QByteArray("UTF-8");
    // c0 af would be "/" (0x2f) stretched over two bytes. It must stay two escapes: read as a
    // slash, it would be written back as one byte.
    QTest::newRow("utf-8, overlong slash")
        << sentenceUtf8 + "\xc0\xaf\n" << sentence + escaped(0xc0) + escaped(0xaf) + "\n"
        << QByteArray("UTF-8");
    // The literal is split before "e" because "e" is a hex digit and would otherwise become part
    // of the \xdf escape.
    QTest::newRow("utf-8, a German word in Latin-1")
        << sentenceUtf8 + " Gr\xf6\xdf" "e\n" << sentence + " Gr" + escaped(0xf6) + escaped(0xdf) + "e\n"
        << QByteArray("UTF-8");
    // The same bytes f6 df as in the row above, but with no complete UTF-8 character around them,
    // so the text is read as Latin-1. They also form a GB18030 pair, which must not win here.
    QTest::newRow("latin-1, two letters in a row")
        << QByteArray(";Gr\xf6\xdf" "e des Druckbetts\n")
        << QString::fromUtf8(";Größe des Druckbetts\n") << QByteArray("ISO-8859-1");
    // The mark settles the encoding even though no multi-byte character follows, and the bad byte
    // is escaped instead of causing another reading.
    QTest::newRow("utf-8 mark, bad byte")
        << QByteArray("\xef\xbb\xbf;\xff\n") << ";" + escaped(0xff) + "\n" << QByteArray("UTF-8");
    // Only the first mark is removed. The second one comes out as the character U+FEFF.
    QTest::newRow("utf-8 mark twice: the second is text")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf;a") << QString(QChar(0xFEFF)) + ";a"
        << QByteArray("UTF-8");
    // As GB18030, "é" before a letter would be a rare extension character.
    QTest::newRow("latin-1, é before a letter")
        << QByteArray(";Vitesse de d\xe9placement\r\nM203 X&300\r\n")
        << QString::fromUtf8(";Vitesse de déplacement\r\nM203 X&300\r\n")
        << QByteArray("ISO-8859-1");
    // Both e9 72 and b0 43 have the shape of GB18030 pairs that would swallow the letters "r" and
    // "C".
    QTest::newRow("latin-1, é and ° before letters")
        << QByteArray(";Temp\xe9rature de la buse en \xb0" "C\n")
        << QString::fromUtf8(";Température de la buse en °C\n") << QByteArray("ISO-8859-1");
    // Pairs led by a3 are full-width forms, such as a3b2 for "２", and ordinary in Chinese text.
    // They must not count against GB18030.
    QTest::newRow("gb18030, punctuation and full-width digits")
        << QByteArray::fromHex("3bd7eeb4f3cbd9b6c8a3a8bac1c3d72fc3eba3a9a3baa3b2a3b0a3b00a")
        << QString::fromUtf8(";最大速度（毫米/秒）：２００\n") << QByteArray("GB18030");
    // U+D800 and U+DC80 have no partner here, so each becomes U+FFFD. Kept as it is, U+DC80 would
    // look just like the escape for byte 0x80.
    QTest::newRow("utf-16le mark, unpaired surrogate")
        << QByteArray("\xff\xfe" "a\0\x00\xd8" "b\0\x80\xdc", 10)
        << QString::fromUtf8("a\uFFFDb\uFFFD") << QByteArray("UTF-16LE");
    // After the mark come "a" as 61 00 and a single byte 62. Half a unit cannot be read, so it
    // becomes one U+FFFD.
    QTest::newRow("utf-16le mark, odd byte at the end")
        << QByteArray("\xff\xfe" "a\0b", 5) << QString::fromUtf8("a\uFFFD")
        << QByteArray("UTF-16LE");
}

void TextCodecTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, codec);

    const DecodedText decoded = TextCodec::decode(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.codec, codec);
}

// Decoding drops the mark and encode does not put one back: the UTF-16LE row has to start with 3b
// 00, not ff fe.
void TextCodecTest::encodeWritesNoByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("utf-8") << QByteArray("UTF-8") << sampleUtf8;
    QTest::newRow("gb18030") << QByteArray("GB18030") << sampleGb18030;
    QTest::newRow("utf-16le") << QByteArray("UTF-16LE") << sampleUtf16le;
    QTest::newRow("utf-16be") << QByteArray("UTF-16BE") << sampleUtf16be;
    QTest::newRow("utf-32le") << QByteArray("UTF-32LE") << sampleUtf32le;
}

void TextCodecTest::encodeWritesNoByteOrderMark()
{
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TextCodec::encode(sample, codec), bytes);
}

void TextCodecTest::gb18030CommentsRoundTripByteForByte()
{
    // ";最大温度\r\n;喷头\r\nM104 S&200\r\n" as saved on Chinese Windows.
    const QByteArray bytes = QByteArray::fromHex("3bd7eeb4f3cec2b6c80d0a3bc5e7cdb70d0a")
            + "M104 S&200\r\n";

    const DecodedText decoded = TextCodec::decode(bytes);
    QCOMPARE(decoded.codec, QByteArray("GB18030"));
    QCOMPARE(decoded.text, QString::fromUtf8(";最大温度\r\n;喷头\r\nM104 S&200\r\n"));
    QCOMPARE(TextCodec::encode(decoded.text, decoded.codec), bytes);
}

// Latin-1 maps each byte to the character with the same number, so all 128 high bytes survive the
// trip.
void TextCodecTest::unknownEightBitCommentsRoundTripByteForByte()
{
    QByteArray bytes(";");
    // The counter is an int because an unsigned char would wrap from 0xff to 0 and the loop would
    // not end.
    for (int byte = 0x80; byte <= 0xff; ++byte)
        bytes += char(byte);
    bytes += "\r\nM1 I&2\r\n";

    const DecodedText decoded = TextCodec::decode(bytes);
    QCOMPARE(decoded.codec, QByteArray("ISO-8859-1"));
    QCOMPARE(TextCodec::encode(decoded.text, decoded.codec), bytes);
}

// Decoding and encoding again in the encoding read gives back every byte
// after the byte-order mark, whatever could not be read.
void TextCodecTest::eightBitReadingsRoundTripByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("codec");

    // Four bytes need escapes here: ff, b0 and the cut-off pair e6 b8. The split in the literal
    // keeps the digit "0" out of the \xb0 escape.
    QTest::newRow("utf-8, bad bytes in several places")
        << sampleUtf8 + "\xff\r\nM104 S&2\xb0" "0\r\n;\xe6\xb8\n" << QByteArray("UTF-8");
    // f0 90 82 80 is U+10080, in UTF-16 the pair D800 DC80. The stray byte 80 behind it becomes
    // another DC80, so encode must take the pair as one character first and only then the lone
    // unit as a byte.
    QTest::newRow("utf-8, escapes next to a four-byte character")
        << QByteArray("\xf0\x90\x82\x80\x80\xf0\x9f\x98\x80\xbf;温度") << QByteArray("UTF-8");
    // These 13 values occur nowhere in valid UTF-8.
    QTest::newRow("utf-8, every bad lead byte")
        << sentenceUtf8 + " \xc0 \xc1 \xf5 \xf6 \xf7 \xf8 \xf9 \xfa \xfb \xfc \xfd \xfe \xff"
        << QByteArray("UTF-8");
    // e9 announces three bytes, but the input ends after it, so the decoder must not look past the
    // end.
    QTest::newRow("utf-8, bad byte at the very end") << sentenceUtf8 + "\xe9" << QByteArray("UTF-8");
    QTest::newRow("latin-1, é before a letter")
        << QByteArray(";d\xe9placement\r\nM203 X&300\r\n") << QByteArray("ISO-8859-1");
    QTest::newRow("gb18030") << sampleGb18030 + "\r\n" << QByteArray("GB18030");
    QTest::newRow("latin-1 with a NUL byte")
        << QByteArray(";caf\xe9\0\r\nM1 S&1\r\n", 15) << QByteArray("ISO-8859-1");
}

void TextCodecTest::eightBitReadingsRoundTripByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, codec);

    const DecodedText decoded = TextCodec::decode(bytes);
    QCOMPARE(decoded.codec, codec);
    QCOMPARE(TextCodec::encode(decoded.text, decoded.codec), bytes);
}

void TextCodecTest::forDisplay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // As UTF-16 this is D800 DC80. Replacing every unit from DC80 to DCFF without looking at the
    // one before it would break the character.
    const QString pair = QString::fromUtf8("\U00010080"); // its low half is U+DC80
    QTest::newRow("no escapes") << sample << sample;
    // Each escape gets its own U+FFFD, even where two stand side by side, so the length does not
    // change.
    QTest::newRow("escapes") << escaped(0x80) + ";caf" + escaped(0xe9) + escaped(0xff)
                             << QString::fromUtf8("\uFFFD;caf\uFFFD\uFFFD");
    QTest::newRow("pair kept, escape after it")
        << pair + escaped(0x80) << pair + QString::fromUtf8("\uFFFD");
    QTest::newRow("long text, escape at the end")
        << QString(1000, 'a') + escaped(0xb0) << QString(1000, 'a') + QString::fromUtf8("\uFFFD");
}

void TextCodecTest::forDisplay()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QCOMPARE(TextCodec::forDisplay(text), shown);
    // The list form must treat each entry like the single form. The extra parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    QCOMPARE(TextCodec::forDisplay(QStringList{text, sample}), (QStringList{shown, sample}));
}

void TextCodecTest::canEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<bool>("fits");

    const QString fullWidth = QString::fromUtf8("２１０");
    // "２" is U+FF12, and Latin-1 ends at U+00FF.
    QTest::newRow("full-width digits in Latin-1") << "M104 S" + fullWidth
                                                  << QByteArray("ISO-8859-1") << false;
    QTest::newRow("accented letters in Latin-1") << QString::fromUtf8(";café °C")
                                                 << QByteArray("ISO-8859-1") << true;
    QTest::newRow("full-width digits in GB18030") << fullWidth << QByteArray("GB18030") << true;
    QTest::newRow("emoji in GB18030") << QString::fromUtf8("\U0001F600") << QByteArray("GB18030")
                                      << true;
    // The check has to go on past the escape: 温 behind it does not fit in Latin-1.
    QTest::newRow("Chinese in Latin-1 after an escape")
        << escaped(0xe9) + sample << QByteArray("ISO-8859-1") << false;
    // A high surrogate without a low one is no character, and here no unit follows that could be
    // examined.
    QTest::newRow("unpaired high surrogate at the end in GB18030")
        << sample + QChar(0xD800) << QByteArray("GB18030") << false;
    // The escape counts as fitting because UTF-8 writes it back as its byte e9.
    QTest::newRow("anything in UTF-8") << fullWidth + sample + escaped(0xe9) << QByteArray("UTF-8")
                                       << true;
}

void TextCodecTest::canEncode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, codec);
    QFETCH(bool, fits);

    QCOMPARE(TextCodec::canEncode(text, codec), fits);
}

void TextCodecTest::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // Empty text has no lines, while a single line end makes one empty line, as the row "only a
    // line end" shows.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one line, no end") << QString("a") << QStringList{"a"};
    QTest::newRow("one line, LF") << QString("a\n") << QStringList{"a"};
    QTest::newRow("one line, CR LF") << QString("a\r\n") << QStringList{"a"};
    QTest::newRow("only a line end") << QString("\n") << QStringList{""};
    QTest::newRow("empty last line") << QString("a\n\n") << QStringList{"a", ""};
    QTest::newRow("CR LF, last without end") << QString("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("mixed ends") << QString("a\r\n\nb\n") << QStringList{"a", "", "b"};
    // Carriage returns vanish wherever they stand, so "a" and "b" join into one line instead of
    // being split.
    QTest::newRow("lone CR dropped") << QString("a\rb\nc\r\r\n") << QStringList{"ab", "c"};
    // Once the CR is dropped nothing is left after the line end, so no second line appears.
    QTest::newRow("CR after the last end") << QString("a\n\r") << QStringList{"a"};
}

// Each row is also checked against a text stream reading the same bytes from a
// file opened in text mode, the reading the client's files always had.
void TextCodecTest::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    QCOMPARE(TextCodec::lines(text), lines);

    QTemporaryDir dir;
    QFile file(dir.filePath("lines.txt"));
    // Opened without text mode so that the line ends reach the disk as the row gives them, with no
    // translation by the platform.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream stream(&file);
    QStringList streamed;
    while (!stream.atEnd())
        streamed.append(stream.readLine());
    QCOMPARE(streamed, lines);
}

void TextCodecTest::joinLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("joined");

    QTest::newRow("empty") << QString() << QString();
    // Each line comes out ended by LF, the last one included, even if it had no end before.
    QTest::newRow("CR LF, last line without end") << QString("one\r\ntwo") << QString("one\ntwo\n");
    QTest::newRow("LF") << QString("one\ntwo\n") << QString("one\ntwo\n");
    QTest::newRow("empty lines kept") << QString("\n\nx") << QString("\n\nx\n");
}

void TextCodecTest::joinLines()
{
    QFETCH(QString, text);
    QFETCH(QString, joined);

    QCOMPARE(TextCodec::joinLines(text), joined);
}

void TextCodecTest::readFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("info.txt");
    QVERIFY(writeFileBytes(path, QByteArray("\xef\xbb\xbf") + sampleUtf8 + "\r\n"));

    DecodedText decoded;
    QVERIFY(TextCodec::readFile(path, &decoded));
    // The mark is gone but CR LF is still there: reading a file does not normalise line ends.
    QCOMPARE(decoded.text, sample + "\r\n");
    QCOMPARE(decoded.codec, QByteArray("UTF-8"));
}

void TextCodecTest::readFileFailsOnMissingFileOrFolder()
{
    QTemporaryDir dir;
    DecodedText decoded;
    QString reason;
    QVERIFY(!TextCodec::readFile(dir.filePath("missing.txt"), &decoded, &reason));
    QCOMPARE(reason, QString("No such file or directory"));
    // The same reason string is passed again, so this failure must replace the earlier message,
    // not add to it.
    QVERIFY(!TextCodec::readFile(dir.path(), &decoded, &reason));
    QCOMPARE(reason, QString("file to open is a directory"));
}

// Runs the tests without creating an application object. The moc file included below is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
