#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Fills the folder's disk up to `left` free bytes.
static void fillDisk(const QString &folder, qint64 left)
{
    const qint64 available = QStorageInfo(folder).bytesAvailable();
    QVERIFY(available >= left);
    QFile filler(folder + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    QCOMPARE(filler.write(QByteArray(available - left, 'f')), available - left);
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
    void replacedFileKeepsItsPermissions_data();
    void replacedFileKeepsItsPermissions();
    void writeToReadOnlyMedium_data();
    void writeToReadOnlyMedium();
    void writeFailingHalfWayKeepsOldFile_data();
    void writeFailingHalfWayKeepsOldFile();
    void copy_data();
    void copy();
    void cancelledCopyKeepsOldDestination();
    void copyOfMissingSourceFails();
    void copyToFullDiskKeepsOldDestination_data();
    void copyToFullDiskKeepsOldDestination();
    void copyThatCannotBePutInPlaceFails();
    void leftoverOfAKilledCopyIsRemoved();
    void readOnlyFolderHoldingAWritableFile_data();
    void readOnlyFolderHoldingAWritableFile();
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

// In octal, as a person reads them.
static QString permissionBits(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return "no file";
    return QString::number(status.st_mode & 0777, 8);
}

void SafeFileTest::replacedFileKeepsItsPermissions_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("write, private") << false << 0600 << false;
    QTest::newRow("copy, private") << true << 0600 << false;
    QTest::newRow("write, group may read") << false << 0640 << false;
    QTest::newRow("copy, executable") << true << 0755 << false;
    QTest::newRow("write, everyone may write") << false << 0666 << false;
    QTest::newRow("write through a link, private") << false << 0600 << true;
    // Only root replaces a file its owner may not write.
    QTest::newRow("write, read-only") << false << 0444 << false;
    QTest::newRow("copy, only the group may read") << true << 0040 << false;
}

// The new file gets the mode bits of the one it replaces, not the ones the
// system gives a new file.
void SafeFileTest::replacedFileKeepsItsPermissions()
{
    QFETCH(bool, copy);
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    if (!(mode & S_IWUSR) && ::geteuid() != 0)
        QSKIP("only root replaces a file its owner may not write");

    QTemporaryDir dir;
    const QString target = dir.filePath("params.gcode");
    createFile(target, "old");
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
    const QString path = throughLink ? dir.filePath("link.gcode") : target;
    if (throughLink)
        QVERIFY(QFile::link(target, path));
    const QString source = dir.filePath("source.bin");
    createFile(source, "new");

    QString error;
    if (copy)
        QCOMPARE(SafeFile::copy(source, path, {}, &error), SafeFile::CopyResult::Copied);
    else
        QVERIFY2(SafeFile::write(path, "new", &error), qPrintable(error));
    QCOMPARE(permissionBits(target), QString::number(mode, 8));
    QVERIFY(QFileInfo(path).isSymLink() == throughLink);
    QCOMPARE(fileContent(target), QByteArray("new"));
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
    QTest::addColumn<int>("left"); // free bytes after filling the disk; -1: not filled

    // The first write runs short, the rest fails at once.
    QTest::newRow("write larger than the disk") << 1024 * 1024 << -1;
    QTest::newRow("small write on a full disk") << 1000 << 0;
    // Smaller than a file's write buffer, and part of it fits.
    QTest::newRow("small write on a nearly full disk") << 10000 << 4096;
}

void SafeFileTest::writeFailingHalfWayKeepsOldFile()
{
    QFETCH(int, size);
    QFETCH(int, left);

    QTemporaryDir dir;
    ScratchMount mount(dir.path(), "size=64k");
    REQUIRE_MOUNT(mount);
    const QString path = dir.filePath("params.gcode");
    const QByteArray old = pattern(20 * 1024);
    createFile(path, old);
    QStringList expectedEntries{"params.gcode"};
    if (left >= 0) {
        fillDisk(dir.path(), left);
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

void SafeFileTest::copyToFullDiskKeepsOldDestination_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("left"); // free bytes after filling the disk; -1: not filled

    QTest::newRow("source larger than the disk") << 1024 * 1024 << -1;
    QTest::newRow("small source, part of it fits") << 10000 << 4096;
}

void SafeFileTest::copyToFullDiskKeepsOldDestination()
{
    QFETCH(int, size);
    QFETCH(int, left);

    QTemporaryDir dir;
    ScratchMount mount(dir.path(), "size=64k");
    REQUIRE_MOUNT(mount);
    QTemporaryDir sourceDir;
    const QString source = sourceDir.filePath("firmware.bin");
    createFile(source, pattern(size));
    const QString destination = dir.filePath("copy.bin");
    const QByteArray old = pattern(10 * 1024);
    createFile(destination, old);
    QStringList expectedEntries{"copy.bin"};
    if (left >= 0) {
        fillDisk(dir.path(), left);
        expectedEntries.append("filler");
    }

    QString error;
    QCOMPARE(SafeFile::copy(source, destination, {}, &error), SafeFile::CopyResult::Failed);
    QVERIFY2(error.contains("copy.bin") && error.contains(qt_error_string(ENOSPC)),
             qPrintable(error));
    QCOMPARE(fileContent(destination), old);
    QCOMPARE(entries(dir), expectedEntries);
}

// Everything is written, then the folder is gone (a stick pulled out, say):
// the copy cannot be put in place and must say so.
void SafeFileTest::copyThatCannotBePutInPlaceFails()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("firmware.bin");
    createFile(source, pattern(1000));
    const QString folder = dir.filePath("stick");
    QVERIFY(QDir().mkpath(folder));
    const QString destination = folder + "/copy.bin";

    QString error;
    const SafeFile::CopyResult result = SafeFile::copy(
            source, destination,
            [&](qint64 done, qint64 total) {
                if (done == total)
                    QDir(folder).removeRecursively();
                return true;
            },
            &error);
    QCOMPARE(result, SafeFile::CopyResult::Failed);
    QVERIFY2(error.contains("copy.bin") && error.contains(qt_error_string(ENOENT)),
             qPrintable(error));
    QVERIFY(!QFileInfo::exists(folder));
}

// A copy killed half-way leaves its temporary file, hidden and named after
// the destination; the next copy there removes it and leaves others alone.
void SafeFileTest::leftoverOfAKilledCopyIsRemoved()
{
    QTemporaryDir sourceDir;
    const QString source = sourceDir.filePath("package.bin");
    const QByteArray content = pattern(2 * 1024 * 1024);
    createFile(source, content);
    QTemporaryDir dir;
    const QString destination = dir.filePath("pkg.bin");
    createFile(destination, "old");
    createFile(dir.filePath(".other.bin.part"), "another destination's");

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Waits after the first chunk until it is killed.
        SafeFile::copy(
                source, destination,
                [](qint64, qint64) {
                    for (;;)
                        ::pause();
                    return true;
                },
                nullptr);
        ::_exit(0);
    }
    const QString leftover = dir.filePath(".pkg.bin.part");
    const bool started = QTest::qWaitFor([&] { return QFileInfo(leftover).size() > 0; }, 20000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    QVERIFY(started);
    QCOMPARE(entries(dir), (QStringList{".other.bin.part", ".pkg.bin.part", "pkg.bin"}));
    QCOMPARE(fileContent(destination), QByteArray("old"));

    QString error;
    QCOMPARE(SafeFile::copy(source, destination, {}, &error), SafeFile::CopyResult::Copied);
    QCOMPARE(fileContent(destination), content);
    QCOMPARE(entries(dir), (QStringList{".other.bin.part", "pkg.bin"}));
}

void SafeFileTest::readOnlyFolderHoldingAWritableFile_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("write") << false;
    QTest::newRow("copy") << true;
}

// The file could be written in place, but a failure half-way would then
// leave it truncated: no temporary file, no write.
void SafeFileTest::readOnlyFolderHoldingAWritableFile()
{
    QFETCH(bool, copy);

    QTemporaryDir dir;
    const QString folder = dir.filePath("stick");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/params.gcode";
    QTemporaryDir elsewhere;
    std::unique_ptr<ScratchMount> mount;
    std::unique_ptr<BindMount> writableFile;
    const bool root = ::geteuid() == 0;
    if (root) {
        // Root ignores permission bits: a read-only file system, with a file
        // of a writable one bound over the file inside it.
        mount.reset(new ScratchMount(folder, "size=1m"));
        REQUIRE_MOUNT(*mount);
        createFile(path, "old");
        QVERIFY(mount->makeReadOnly());
        createFile(elsewhere.filePath("params.gcode"), "old");
        writableFile.reset(new BindMount(elsewhere.filePath("params.gcode"), path));
        QVERIFY(writableFile->isMounted());
    } else {
        createFile(path, "old");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    QVERIFY(QFileInfo(path).isWritable());
    const QString source = elsewhere.filePath("source.bin");
    createFile(source, "new");

    QString error;
    const bool written = copy ? SafeFile::copy(source, path, {}, &error) == SafeFile::CopyResult::Copied
                              : SafeFile::write(path, "new", &error);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QVERIFY2(error.contains("params.gcode")
                 && error.contains(qt_error_string(root ? EROFS : EACCES)),
             qPrintable(error));
    QCOMPARE(fileContent(path), QByteArray("old"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"params.gcode"});
}

QTEST_APPLESS_MAIN(SafeFileTest)
#include "tst_safefile.moc"
