#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

#include "safefile.h"
#include "scratchmount.h"
#include "testsupport.h"

#define REQUIRE_MOUNT(mount)                                                                       \
    if (!(mount).isMounted())                                                                      \
        QSKIP("needs root to mount a scratch tmpfs");

static QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

static QByteArray fileContent(const QString &path)
{
    return readFileBytes(path, "<unreadable>");
}

static void createFile(const QString &path, const QByteArray &content)
{
    QVERIFY(writeFileBytes(path, content));
}

// Varied bytes, so that a chunk written twice or out of order shows.
static QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

class SafeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writeCreatesAndReplaces();
    void writeUnderAFileFails();
    void writeToReadOnlyMedium_data();
    void writeToReadOnlyMedium();
    void writeFailingHalfWayKeepsOldFile_data();
    void writeFailingHalfWayKeepsOldFile();
    void copy_data();
    void copy();
    void cancelledCopyKeepsOldDestination();
    void copyOfMissingSourceFails();
    void copyToFullDiskKeepsOldDestination();
};

void SafeFileTest::writeCreatesAndReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("params.gcode");
    QString error;
    QVERIFY(SafeFile::write(path, "first\r\n\n", &error));
    QCOMPARE(fileContent(path), QByteArray("first\r\n\n"));
    QVERIFY(SafeFile::write(path, "second", &error));
    QCOMPARE(fileContent(path), QByteArray("second"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"params.gcode"});
}

void SafeFileTest::writeUnderAFileFails()
{
    QTemporaryDir dir;
    createFile(dir.filePath("plain"), "x");
    QString error;
    QVERIFY(!SafeFile::write(dir.filePath("plain/params.gcode"), "data", &error));
    QVERIFY2(error.contains("plain/params.gcode") && error.contains(qt_error_string(ENOTDIR)),
             qPrintable(error));
    QCOMPARE(fileContent(dir.filePath("plain")), QByteArray("x"));
}

void SafeFileTest::writeToReadOnlyMedium_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("reason");

    QTest::newRow("replacing a file") << true << QString("is not writable");
    QTest::newRow("new file") << false << qt_error_string(EROFS);
}

void SafeFileTest::writeToReadOnlyMedium()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    ScratchMount mount(dir.path(), "size=1m");
    REQUIRE_MOUNT(mount);
    const QString path = dir.filePath("params.gcode");
    if (fileExists)
        createFile(path, "old");
    QVERIFY(mount.makeReadOnly());

    QString error;
    QVERIFY(!SafeFile::write(path, "new", &error));
    QVERIFY2(error.contains("params.gcode") && error.contains(reason), qPrintable(error));
    QCOMPARE(QFile::exists(path), fileExists);
    if (fileExists)
        QCOMPARE(fileContent(path), QByteArray("old"));
}

void SafeFileTest::writeFailingHalfWayKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fillDisk");

    // The first write runs short, the rest fails at once.
    QTest::newRow("write larger than the disk") << 1024 * 1024 << false;
    // Buffered, so it only fails when the file is completed.
    QTest::newRow("small write on a full disk") << 1000 << true;
}

void SafeFileTest::writeFailingHalfWayKeepsOldFile()
{
    QFETCH(int, size);
    QFETCH(bool, fillDisk);

    QTemporaryDir dir;
    ScratchMount mount(dir.path(), "size=64k");
    REQUIRE_MOUNT(mount);
    const QString path = dir.filePath("params.gcode");
    const QByteArray old = pattern(20 * 1024);
    createFile(path, old);
    QStringList expectedEntries{"params.gcode"};
    if (fillDisk) {
        QFile filler(dir.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        filler.write(pattern(64 * 1024));
        expectedEntries.prepend("filler");
    }

    QString error;
    QVERIFY(!SafeFile::write(path, pattern(size), &error));
    QVERIFY2(error.contains(qt_error_string(ENOSPC)), qPrintable(error));
    QCOMPARE(fileContent(path), old);
    QCOMPARE(entries(dir), expectedEntries);
}

void SafeFileTest::copy_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("destinationExists");

    QTest::newRow("empty file") << 0 << false;
    QTest::newRow("one chunk") << 1000 << false;
    QTest::newRow("several chunks, last one short") << 700 * 1024 + 3 << false;
    QTest::newRow("replacing a longer file") << 300 * 1024 << true;
}

void SafeFileTest::copy()
{
    QFETCH(int, size);
    QFETCH(bool, destinationExists);

    QTemporaryDir dir;
    const QString source = dir.filePath("firmware.bin");
    const QString destination = dir.filePath("copy.bin");
    const QByteArray content = pattern(size);
    createFile(source, content);
    if (destinationExists)
        createFile(destination, QByteArray(size * 2, 'o'));

    QList<qint64> reported;
    QString error;
    const SafeFile::CopyResult result = SafeFile::copy(
            source, destination,
            [&](qint64 done, qint64 total) {
                reported.append(done);
                return total == size;
            },
            &error);
    QCOMPARE(result, SafeFile::CopyResult::Copied);
    QCOMPARE(fileContent(destination), content);
    if (size > 0)
        QCOMPARE(reported.last(), qint64(size));
    for (int i = 1; i < reported.size(); ++i)
        QVERIFY(reported.at(i) > reported.at(i - 1));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"copy.bin", "firmware.bin"}));
}

void SafeFileTest::cancelledCopyKeepsOldDestination()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("firmware.bin");
    const QString destination = dir.filePath("copy.bin");
    createFile(source, pattern(1024 * 1024));
    createFile(destination, "old");

    int calls = 0;
    QString error;
    const SafeFile::CopyResult result = SafeFile::copy(
            source, destination, [&](qint64 done, qint64) { return ++calls < 2 && done > 0; },
            &error);
    QCOMPARE(result, SafeFile::CopyResult::Cancelled);
    QCOMPARE(calls, 2);
    QCOMPARE(fileContent(destination), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"copy.bin", "firmware.bin"}));
}

void SafeFileTest::copyOfMissingSourceFails()
{
    QTemporaryDir dir;
    const QString destination = dir.filePath("copy.bin");
    createFile(destination, "old");

    QString error;
    QCOMPARE(SafeFile::copy(dir.filePath("missing.bin"), destination, {}, &error),
             SafeFile::CopyResult::Failed);
    QVERIFY2(error.contains("missing.bin") && error.contains(qt_error_string(ENOENT)),
             qPrintable(error));
    QCOMPARE(fileContent(destination), QByteArray("old"));
}

void SafeFileTest::copyToFullDiskKeepsOldDestination()
{
    QTemporaryDir dir;
    ScratchMount mount(dir.path(), "size=64k");
    REQUIRE_MOUNT(mount);
    QTemporaryDir sourceDir;
    const QString source = sourceDir.filePath("firmware.bin");
    createFile(source, pattern(1024 * 1024));
    const QString destination = dir.filePath("copy.bin");
    const QByteArray old = pattern(10 * 1024);
    createFile(destination, old);

    QString error;
    QCOMPARE(SafeFile::copy(source, destination, {}, &error), SafeFile::CopyResult::Failed);
    QVERIFY2(error.contains("copy.bin") && error.contains(qt_error_string(ENOSPC)),
             qPrintable(error));
    QCOMPARE(fileContent(destination), old);
    QCOMPARE(entries(dir), QStringList{"copy.bin"});
}

QTEST_APPLESS_MAIN(SafeFileTest)
#include "tst_safefile.moc"
