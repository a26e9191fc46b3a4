#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTextStream>

#include "testsupport.h"
#include "textcodec.h"

// ";温度" in each encoding, written out by hand.
static const QString sample = QString::fromUtf8(";温度");
static const QByteArray sampleUtf8 = QByteArray::fromHex("3be6b8a9e5baa6");
static const QByteArray sampleGb18030 = QByteArray::fromHex("3bcec2b6c8");
static const QByteArray sampleUtf16le = QByteArray::fromHex("3b00296ea65e");
static const QByteArray sampleUtf16be = QByteArray::fromHex("003b6e295ea6");
static const QByteArray sampleUtf32le = QByteArray::fromHex("3b000000296e0000a65e0000");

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
    void lines_data();
    void lines();
    void joinLines_data();
    void joinLines();
    void readFile();
    void readFileFailsOnMissingFileOrFolder();
};

void TextCodecTest::decode_data()
{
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
    QTest::newRow("utf-32le mark") << QByteArray("\xff\xfe\0\0", 4) + sampleUtf32le << sample
                                   << QByteArray("UTF-32LE");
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

void TextCodecTest::unknownEightBitCommentsRoundTripByteForByte()
{
    QByteArray bytes(";");
    for (int byte = 0x80; byte <= 0xff; ++byte)
        bytes += char(byte);
    bytes += "\r\nM1 I&2\r\n";

    const DecodedText decoded = TextCodec::decode(bytes);
    QCOMPARE(decoded.codec, QByteArray("ISO-8859-1"));
    QCOMPARE(TextCodec::encode(decoded.text, decoded.codec), bytes);
}

void TextCodecTest::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one line, no end") << QString("a") << QStringList{"a"};
    QTest::newRow("one line, LF") << QString("a\n") << QStringList{"a"};
    QTest::newRow("one line, CR LF") << QString("a\r\n") << QStringList{"a"};
    QTest::newRow("only a line end") << QString("\n") << QStringList{""};
    QTest::newRow("empty last line") << QString("a\n\n") << QStringList{"a", ""};
    QTest::newRow("CR LF, last without end") << QString("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("mixed ends") << QString("a\r\n\nb\n") << QStringList{"a", "", "b"};
    QTest::newRow("lone CR dropped") << QString("a\rb\nc\r\r\n") << QStringList{"ab", "c"};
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
    QCOMPARE(decoded.text, sample + "\r\n");
    QCOMPARE(decoded.codec, QByteArray("UTF-8"));
}

void TextCodecTest::readFileFailsOnMissingFileOrFolder()
{
    QTemporaryDir dir;
    DecodedText decoded;
    QVERIFY(!TextCodec::readFile(dir.filePath("missing.txt"), &decoded));
    QVERIFY(!TextCodec::readFile(dir.path(), &decoded));
}

QTEST_APPLESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
