#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include "templatereader.h"
#include "testsupport.h"

class TemplateReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void parseBytes_data();
    void parseBytes();
    void readFileReadsTheFile();
    void readFileCannotOpen_data();
    void readFileCannotOpen();
    void readFileEmptyPath();
};

static const QStringList noEntries;

static QByteArray crLf(QByteArray lfText)
{
    return lfText.replace("\n", "\r\n");
}

static QByteArray utf16leWithMark(const QString &text)
{
    QByteArray bytes("\xff\xfe");
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

static const QByteArray workedExample =
        ";A\n;B\nM100 I&5\n\n;optional\n~M200 S&1.5\n;last\nM300 P&\n";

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
    QTest::newRow("run cut by an empty line")
            << QByteArray(";a\n\n;b\n;c\nM1&2\n") << QStringList{";b\r\n;c\r\n", "M1"}
            << QStringList{"2"} << QStringList{"false"} << QByteArray("UTF-8");
    QTest::newRow("run cut by a lower-case m line")
            << QByteArray(";a\nm5\n;b\nM1&2\n") << QStringList{";b\r\n", "M1"}
            << QStringList{"2"} << QStringList{"false"} << QByteArray("UTF-8");
    QTest::newRow("cut run not followed by comments")
            << QByteArray(";a\nm5\nM1&2\n;b\nX\nM3&4\n") << noEntries << noEntries << noEntries
            << QByteArray("UTF-8");
    QTest::newRow("only the exact first character counts")
            << QByteArray(" ;a\nM1&2\n;b\n M3&4\n;c\n~M5&6\n")
            << QStringList{";c\r\n", ";M5"} << QStringList{"6"} << QStringList{"true"}
            << QByteArray("UTF-8");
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
    QTest::newRow("comment lines after the last record")
            << QByteArray(";a\nM1&2\n;tail\n;more tail\n") << QStringList{";a\r\n", "M1"}
            << QStringList{"2"} << QStringList{"false"} << QByteArray("UTF-8");
    QTest::newRow("comments only")
            << QByteArray(";a\n;b\n") << noEntries << noEntries << noEntries << QByteArray("UTF-8");
    QTest::newRow("line without &, first record")
            << QByteArray(";a\nM500\n") << QStringList{";a\r\n", "M500"} << QStringList{""}
            << QStringList{"false"} << QByteArray("UTF-8");
    QTest::newRow("line without & after a split line")
            << QByteArray(";a\nM92 X&80\n;b\n~M500\n")
            << QStringList{";a\r\n", "M92 X", ";b\r\n", ";M500"} << QStringList{"80", ""}
            << QStringList{"false", "true"} << QByteArray("UTF-8");
    QTest::newRow("switched off, & right after ~")
            << QByteArray(";a\n~&5\n") << QStringList{";a\r\n", ";"} << QStringList{"5"}
            << QStringList{"true"} << QByteArray("UTF-8");
    QTest::newRow("empty file")
            << QByteArray() << noEntries << noEntries << noEntries << QByteArray("UTF-8");

    const QString chinese = QString::fromUtf8(";最大温度\n;喷头\nM104 S&200\n");
    QTest::newRow("gb18030")
            << QTextCodec::codecForName("GB18030")->fromUnicode(chinese)
            << QStringList{QString::fromUtf8(";最大温度\r\n;喷头\r\n"), "M104 S"}
            << QStringList{"200"} << QStringList{"false"} << QByteArray("GB18030");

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

void TemplateReaderTest::readFileReadsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Delta-Kossel.gcode");
    QVERIFY(writeFileBytes(path, QTextCodec::codecForName("GB18030")->fromUnicode(
                                         QString::fromUtf8(";温度\r\nM104 S&200\r\n"))));

    ParameterTemplate result;
    QCOMPARE(TemplateReader::readFile(path, &result), TemplateReader::ReadStatus::Read);
    QCOMPARE(result.texts, (QStringList{QString::fromUtf8(";温度\r\n"), "M104 S"}));
    QCOMPARE(result.values, QStringList{"200"});
    QCOMPARE(result.flags, QStringList{"false"});
    QCOMPARE(result.codec, QByteArray("GB18030"));
}

void TemplateReaderTest::readFileCannotOpen_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing file") << "missing.gcode";
    QTest::newRow("folder") << "";
}

// What an earlier read left must not survive a failed one.
void TemplateReaderTest::readFileCannotOpen()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    ParameterTemplate result = TemplateReader::parseBytes(workedExample);
    result.codec = "GB18030";
    QCOMPARE(TemplateReader::readFile(dir.filePath(name), &result),
             TemplateReader::ReadStatus::CannotOpen);
    QVERIFY(result.texts.isEmpty());
    QVERIFY(result.values.isEmpty());
    QVERIFY(result.flags.isEmpty());
    QCOMPARE(result.codec, QByteArray("UTF-8"));
}

void TemplateReaderTest::readFileEmptyPath()
{
    ParameterTemplate result = TemplateReader::parseBytes(workedExample);
    QCOMPARE(TemplateReader::readFile(QString(), &result), TemplateReader::ReadStatus::EmptyPath);
    QVERIFY(result.texts.isEmpty());
    QVERIFY(result.values.isEmpty());
    QVERIFY(result.flags.isEmpty());
}

QTEST_APPLESS_MAIN(TemplateReaderTest)
#include "tst_templatereader.moc"
