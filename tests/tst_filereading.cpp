// Reading the files the client opens itself: what is no regular file, or is
// above its kind's limit, is refused at once and named in the user's words;
// every reader gives the same refusal and keeps nothing of the file.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "filereading.h"
#include "oddfiles.h"
#include "templatereader.h"
#include "filesupport.h"
#include "textcodec.h"

namespace {

const qint64 limit = 16 << 20;
// Asked to come back within a second; a loaded two-core machine gets three.
const int pipeBoundMs = 3000;

const QByteArray sample = ";nozzle\r\nM104 S&200\r\n;bed\r\nM140 S&60\r\n";

// Makes the file the row names at path; false when the machine cannot.
bool make(const QString &kind, const QString &path)
{
    if (kind == "regular")
        return writeFileBytes(path, sample);
    if (kind == "missing")
        return true;
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "pipe")
        return OddFiles::makePipe(path);
    if (kind == "link to a pipe")
        return OddFiles::makePipe(path + ".pipe") && OddFiles::makeLink(path + ".pipe", path);
    if (kind == "link to /dev/zero")
        return OddFiles::makeLink("/dev/zero", path);
    if (kind == "over the limit")
        return OddFiles::makeSparse(path, limit + 1);
    if (kind == "at the limit")
        return OddFiles::makeSparse(path, limit);
    if (kind == "2.5 GB")
        return OddFiles::makeSparse(path, 2500000000LL);
    return false;
}

} // namespace

class FileReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextKindHasTheLimit();
    void refusals_data();
    void refusals();
    void fileGrowingPastTheLimitIsRefused();
    void fileBigUnderTheLimitIsReadWhole();
};

void FileReadingTest::everyTextKindHasTheLimit()
{
    for (FileReading::Kind kind : {FileReading::Kind::Template, FileReading::Kind::Text,
                                   FileReading::Kind::Page, FileReading::Kind::ParameterFile})
        QCOMPARE(FileReading::limit(kind), limit);
}

void FileReadingTest::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("english");  // the reason's words in each language
    QTest::addColumn<QString>("chinese");

    using Cause = FileReading::Failure::Cause;
    QTest::newRow("missing") << "missing" << int(Cause::System) << "No such file or directory"
                             << "No such file or directory";
    QTest::newRow("folder") << "folder" << int(Cause::NotRegular) << "file to open is a directory"
                            << "file to open is a directory";
    QTest::newRow("named pipe without writer")
        << "pipe" << int(Cause::NotRegular) << "It is a named pipe, not a regular file."
        << "这是命名管道，不是普通文件。";
    QTest::newRow("link to a named pipe")
        << "link to a pipe" << int(Cause::NotRegular) << "It is a named pipe, not a regular file."
        << "这是命名管道，不是普通文件。";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << int(Cause::NotRegular)
                                       << "It is a device, not a regular file."
                                       << "这是设备，不是普通文件。";
    QTest::newRow("one byte over 16 MiB")
        << "over the limit" << int(Cause::TooLarge)
        << "The file is 16.00 MiB (16777217 bytes); files of this kind are read up to 16.00 MiB "
           "(16777216 bytes)."
        << "文件大小为 16.00 MiB（16777217 字节），此类文件最多读取 16.00 MiB（16777216 字节）。";
    QTest::newRow("2.5 GB") << "2.5 GB" << int(Cause::TooLarge)
                            << "The file is 2.33 GiB (2500000000 bytes)"
                            << "文件大小为 2.33 GiB（2500000000 字节）";
}

// The core read, the text reader and the template reader alike; none waits
// on a pipe, and none keeps anything of an earlier read.
void FileReadingTest::refusals()
{
    QFETCH(QString, kind);
    QFETCH(int, cause);
    QFETCH(QString, english);
    QFETCH(QString, chinese);

    QTemporaryDir dir;
    const QString path = dir.filePath("file.gcode");
    QVERIFY(make(kind, path));
    const OddFiles::PipeRelease release(kind == "link to a pipe" ? path + ".pipe" : path,
                                        pipeBoundMs);

    QElapsedTimer clock;
    clock.start();
    QByteArray bytes = "earlier";
    FileReading::Failure failure;
    QVERIFY(!FileReading::read(path, FileReading::Kind::ParameterFile, &bytes, &failure));
    const qint64 readMs = clock.elapsed();
    QVERIFY2(readMs < pipeBoundMs, qPrintable(QString::number(readMs)));
    QVERIFY(bytes.isEmpty());
    QCOMPARE(int(failure.cause), cause);
    QVERIFY2(failure.reason(true).startsWith(english), qPrintable(failure.reason(true)));
    QVERIFY2(failure.reason(false).startsWith(chinese), qPrintable(failure.reason(false)));
    FileReading::Failure checked;
    QVERIFY(!FileReading::check(path, FileReading::Kind::Page, &checked));
    QCOMPARE(checked.reason(true), failure.reason(true));

    DecodedText text{"earlier", "GB18030"};
    QString reason;
    QVERIFY(!TextCodec::readFile(path, &text, &reason));
    QCOMPARE(reason, failure.reason(true));
    QCOMPARE(text.text, QString("earlier")); // the caller's text is not touched

    ParameterTemplate read = TemplateReader::parseBytes(sample);
    FileReading::Failure templateFailure;
    QCOMPARE(TemplateReader::readFile(path, &read, &reason, &templateFailure),
             TemplateReader::ReadStatus::CannotOpen);
    QCOMPARE(reason, failure.reason(true));
    QCOMPARE(templateFailure.reason(false), failure.reason(false));
    QVERIFY(read.texts.isEmpty() && read.values.isEmpty() && read.flags.isEmpty());
    QVERIFY2(clock.elapsed() < 3 * pipeBoundMs, qPrintable(QString::number(clock.elapsed())));
}

// A file that says it is empty and holds more: the limit counts the bytes
// read, not the size the file gave (a file appended to while read).
void FileReadingTest::fileGrowingPastTheLimitIsRefused()
{
    const QString grows = "/proc/self/maps"; // regular, size 0, a few KB to read
    QByteArray bytes;
    FileReading::Failure failure;
    QVERIFY(FileReading::read(grows, 1 << 20, &bytes, &failure));
    QVERIFY(bytes.size() > 64);
    QVERIFY(!FileReading::read(grows, 64, &bytes, &failure));
    QCOMPARE(failure.cause, FileReading::Failure::Cause::TooLarge);
    QVERIFY(failure.size > 64);
    QCOMPARE(failure.limit, qint64(64));
    QVERIFY(bytes.isEmpty());
}

void FileReadingTest::fileBigUnderTheLimitIsReadWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.gcode");
    QVERIFY(make("at the limit", path));
    QByteArray bytes;
    FileReading::Failure failure;
    QVERIFY(FileReading::read(path, FileReading::Kind::Template, &bytes, &failure));
    QCOMPARE(bytes.size(), int(limit));
    QCOMPARE(int(failure.cause), int(FileReading::Failure::Cause::None));
    QVERIFY(make("regular", path));
    ParameterTemplate read;
    QCOMPARE(TemplateReader::readFile(path, &read), TemplateReader::ReadStatus::Read);
    QCOMPARE(read.flags, QStringList({"false", "false"}));
    DecodedText text;
    QVERIFY(TextCodec::readFile(path, &text));
    QCOMPARE(text.text, QString::fromUtf8(sample));
}

QTEST_APPLESS_MAIN(FileReadingTest)
#include "tst_filereading.moc"
