/*
 * Exercises SafeFile::write and SafeFile::copy on real folders and checks one promise throughout:
 * after success the destination holds the new bytes whole, after failure or cancelling it still
 * holds the old ones, and folder listings show that no temporary file stays. Tests that need a
 * tiny or read-only disk mount a scratch file system first and are skipped where that is not
 * possible. The progress callback of the copy doubles as a hook: from inside it the tests cancel,
 * delete the folder, unmount the drive or start a second writer at a known stage. Rows from a
 * function ending in _data feed the test of the same name.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QScopeGuard>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "safefile.h"
#include "scratchmount.h"
#include "filesupport.h"

// A macro rather than a function, because QSKIP returns from the function it is expanded in, and
// that must be the test itself. Use it right after creating the mount, before anything is written
// below it.
#define REQUIRE_MOUNT(mount)                                                                       \
    if (!(mount).isMounted())                                                                      \
        QSKIP("needs root to mount a scratch tmpfs");

// Hidden files are listed too, since the temporary files begin with a dot and would otherwise go
// unnoticed. The list comes sorted by name, so callers must give their expected names in that
// order.
static QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

static QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

static QByteArray fileContent(const QString &path)
{
    return readFileBytes(path, "<unreadable>");
}

static void createFile(const QString &path, const QByteArray &content)
{
    // A failed check marks the running test as failed but returns only from this helper; the
    // caller carries on.
    QVERIFY(writeFileBytes(path, content));
}

// Fills the folder's disk up to `left` free bytes.
static void fillDisk(const QString &folder, qint64 left)
{
    // Measured before the filler exists. Example with 4 KiB pages: a 64 KiB disk holding a 20 KiB
    // file has 44 KiB available, so left = 4096 makes a filler of 40 KiB.
    const qint64 available = QStorageInfo(folder).bytesAvailable();
    QVERIFY(available >= left);
    QFile filler(folder + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // The filler is closed by its destructor on return, so its bytes occupy the disk before the
    // caller starts the write under test.
    QCOMPARE(filler.write(QByteArray(available - left, 'f')), available - left);
}

// Varied bytes, so that a chunk written twice or out of order shows.
static QByteArray pattern(int size)
{
    // The term i * 7 alone would repeat every 256 bytes; i / 251 shifts it, so byte 0 is 0 while
    // byte 256 is 1. The whole sequence repeats only after 251 * 256 = 64256 bytes, which is no
    // power of two: a block starting at 64 KiB begins with 5, not 0, and cannot be mistaken for
    // the first one.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

// The test runner calls each private slot as a test, apart from the _data ones, which it calls
// first to get the rows. The tests share no members: each builds its own temporary folders, so
// they can run alone or in another order.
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
    void twoWritersToOneDestination_data();
    void twoWritersToOneDestination();
    void sourceFailingWhileRead();
    void sourceThatIsNoRegularFile_data();
    void sourceThatIsNoRegularFile();
    void folderUnmountedLazilyDuringCopy();
};

void SafeFileTest::writeCreatesAndReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("params.gcode");
    QString error;
    // Carriage return and blank line must arrive unchanged, which shows that no line ending is
    // translated.
    QVERIFY(SafeFile::write(path, "first\r\n\n", &error));
    QCOMPARE(fileContent(path), QByteArray("first\r\n\n"));
    // Shorter than the first content, 6 bytes against 8, so a tail left over from the old file
    // would show.
    QVERIFY(SafeFile::write(path, "second", &error));
    QCOMPARE(fileContent(path), QByteArray("second"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"params.gcode"});
}

// In octal, as a person reads them.
static QString permissionBits(const QString &path)
{
    // stat follows symbolic links, so for a link this gives the mode of the file it leads to.
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return "no file";
    // The mask drops the file type bits. Leading zeros are lost, 0040 gives "40", which is
    // harmless because the expected text is made with the same conversion.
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
    // The modes 0444 and 0040 lack the owner's write bit, so those two rows run only as root; the
    // others run for any user.
    if (!(mode & S_IWUSR) && ::geteuid() != 0)
        QSKIP("only root replaces a file its owner may not write");

    QTemporaryDir dir;
    const QString target = dir.filePath("params.gcode");
    createFile(target, "old");
    // Set with chmod after creation, because the process's umask would cut bits from a mode given
    // at creation: 0666 under a umask of 022 would become 0644.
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
    // The link itself must survive. Putting the new file in place under the link's own name would
    // turn the link into a regular file and leave the target with the old bytes.
    QVERIFY(QFileInfo(path).isSymLink() == throughLink);
    QCOMPARE(fileContent(target), QByteArray("new"));
}

void SafeFileTest::writeUnderAFileFails()
{
    QTemporaryDir dir;
    createFile(dir.filePath("plain"), "x");
    QString error;
    QVERIFY(!SafeFile::write(dir.filePath("plain/params.gcode"), "data", &error));
    // The message names the path that caused the failure, here the supposed folder and not the
    // file below it, followed by the system's text for the error code.
    QCOMPARE(error, dir.filePath("plain") + ": " + qt_error_string(ENOTDIR));
    QCOMPARE(fileContent(dir.filePath("plain")), QByteArray("x"));
}

void SafeFileTest::writeToReadOnlyMedium_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("named"); // what failed, below the folder

    // The file would be replaced; a new one cannot be made in the folder.
    QTest::newRow("replacing a file") << true << "/params.gcode";
    QTest::newRow("new file") << false << "";
}

void SafeFileTest::writeToReadOnlyMedium()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, named);

    QTemporaryDir dir;
    // Declared after the temporary folder it covers, so it is destroyed before that folder is
    // removed. The same order matters wherever a mount is used here.
    ScratchMount mount(dir.path(), "size=1m");
    REQUIRE_MOUNT(mount);
    const QString path = dir.filePath("params.gcode");
    if (fileExists)
        createFile(path, "old");
    // Must follow the creation of the old file, which would no longer be possible on a read-only
    // file system.
    QVERIFY(mount.makeReadOnly());

    QString error;
    QVERIFY(!SafeFile::write(path, "new", &error));
    QCOMPARE(error, dir.path() + named + ": " + qt_error_string(EROFS));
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
        // Called after the old file is in place, so the space that file takes is already counted.
        // In the last row 4096 of the 10000 bytes fit, so the write gets some way before it fails.
        fillDisk(dir.path(), left);
        // Goes in front, since "filler" sorts before "params.gcode" in the listing this is
        // compared with.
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
    // The odd 3 bytes make 716803 in all, so the last chunk is shorter than any chunk of even
    // size.
    QTest::newRow("several chunks, last one short") << 700 * 1024 + 3 << false;
    // The old destination is made twice as long, 600 KiB for a source of 300 KiB, so a missing
    // truncation would leave a visible tail.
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
                // Returning false cancels the copy, so a wrong total turns the result into
                // Cancelled and fails the check on it.
                return total == size;
            },
            &error);
    QCOMPARE(result, SafeFile::CopyResult::Copied);
    QCOMPARE(fileContent(destination), content);
    // An empty source may report no progress at all, and last() must not be called on an empty
    // list.
    if (size > 0)
        QCOMPARE(reported.last(), qint64(size));
    // Each report must be greater than the one before, so a repeated value fails as well as a
    // falling one. The loop does nothing for fewer than two reports.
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
    // The first call returns true if bytes were already copied (1 < 2 and done > 0), the second
    // returns false (2 < 2) and cancels. If the first call came with done at 0, it would cancel at
    // once and the count checked below would be 1.
    const SafeFile::CopyResult result = SafeFile::copy(
            source, destination, [&](qint64 done, qint64) { return ++calls < 2 && done > 0; },
            &error);
    QCOMPARE(result, SafeFile::CopyResult::Cancelled);
    // Exactly two also shows that the callback is not called again once it has refused.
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
    // The source lies outside the small mount, so that it takes none of the 64 KiB and only the
    // copy runs out of space.
    QTemporaryDir sourceDir;
    const QString source = sourceDir.filePath("firmware.bin");
    createFile(source, pattern(size));
    const QString destination = dir.filePath("copy.bin");
    // With 4 KiB pages this takes 12 KiB and leaves 52 KiB. In the second row the filler then
    // takes 48 KiB, and 4096 of the 10000 bytes fit.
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
                // The last report comes when all bytes are written but the destination has not
                // been replaced yet, the one moment at which only the final step can fail.
                // Everything in the folder goes, hidden files included.
                if (done == total)
                    QDir(folder).removeRecursively();
                return true;
            },
            &error);
    QCOMPARE(result, SafeFile::CopyResult::Failed);
    QVERIFY2(error.contains("copy.bin") && error.contains(qt_error_string(ENOENT)),
             qPrintable(error));
    // The copy must not bring the folder back in order to succeed.
    QVERIFY(!QFileInfo::exists(folder));
}

// A copy killed half-way leaves its temporary file, hidden and named after
// the destination; the next copy there removes it and leaves the leftovers
// of other destinations alone, a name that only begins like the
// destination's among them.
void SafeFileTest::leftoverOfAKilledCopyIsRemoved()
{
    QTemporaryDir sourceDir;
    const QString source = sourceDir.filePath("package.bin");
    const QByteArray content = pattern(2 * 1024 * 1024);
    createFile(source, content);
    QTemporaryDir dir;
    const QString destination = dir.filePath("pkg.bin");
    createFile(destination, "old");
    // The second name shares the beginning ".pkg.bin." with real leftovers of this destination, so
    // a removal that went by the prefix alone would take it too.
    const QStringList others{".other.bin.0123456789ab.part", ".pkg.bin.x.0123456789ab.part"};
    for (const QString &other : others)
        createFile(dir.filePath(other), "another destination's");

    // A separate process is needed because SIGKILL ends it without running destructors or other
    // cleanup, which is what leaves the temporary file behind. A thread could not be ended that
    // way.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child must never return from this block: it would go on with the rest of the test and
    // its destructors would delete the parent's folders. Hence _exit at the end, which also skips
    // the exit handlers.
    if (child == 0) {
        // Waits after the first chunk until it is killed.
        SafeFile::copy(
                source, destination,
                [](qint64, qint64) {
                    // pause returns when a signal handler has run, so it is repeated. The return
                    // after it is not reached and only gives the lambda its result type.
                    for (;;)
                        ::pause();
                    return true;
                },
                nullptr);
        ::_exit(0);
    }
    // Exactly twelve characters between the dots, anchored at both ends:
    // ".pkg.bin.x.0123456789ab.part" does not match, so the names in the list above are not
    // counted as the child's file.
    const QRegularExpression temporary("^\\.pkg\\.bin\\.[0-9a-z]{12}\\.part$");
    QString leftover;
    const bool started = QTest::qWaitFor(
            [&] {
                // Polled until one matching file holds some bytes. value(0) gives an empty name
                // while nothing is found, and the size check is then skipped.
                const QStringList found = entries(dir).filter(temporary);
                leftover = found.value(0);
                return found.size() == 1 && QFileInfo(dir.filePath(leftover)).size() > 0;
            },
            20000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Checked only after the child was killed and waited for, so that a failing test leaves no
    // process behind. The wait also makes sure the child is gone before the next copy starts.
    QVERIFY(started);
    // Both sides are sorted because the twelve characters of the leftover's name are not known
    // beforehand.
    QCOMPARE(sorted(entries(dir)), sorted(others + QStringList{leftover, "pkg.bin"}));
    QCOMPARE(fileContent(destination), QByteArray("old"));

    QString error;
    QCOMPARE(SafeFile::copy(source, destination, {}, &error), SafeFile::CopyResult::Copied);
    QCOMPARE(fileContent(destination), content);
    QCOMPARE(sorted(entries(dir)), sorted(others + QStringList{"pkg.bin"}));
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
    // Pointers, because the mounts are made only for root. They are destroyed in reverse order,
    // the bound file before the file system it lies in, which would be busy otherwise.
    std::unique_ptr<ScratchMount> mount;
    std::unique_ptr<BindMount> writableFile;
    const bool root = ::geteuid() == 0;
    if (root) {
        // Root ignores permission bits: a read-only file system, with a file
        // of a writable one bound over the file inside it.
        mount.reset(new ScratchMount(folder, "size=1m"));
        REQUIRE_MOUNT(*mount);
        // Serves as the mount point for the bound file, so it must exist before the file system
        // turns read-only.
        createFile(path, "old");
        QVERIFY(mount->makeReadOnly());
        createFile(elsewhere.filePath("params.gcode"), "old");
        writableFile.reset(new BindMount(elsewhere.filePath("params.gcode"), path));
        QVERIFY(writableFile->isMounted());
    } else {
        createFile(path, "old");
        // Without the write bit the folder can still be entered and its file opened, but no new
        // name can be made in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    // Confirms the setup: the file itself accepts writes, so a refusal below can only come from
    // the folder.
    QVERIFY(QFileInfo(path).isWritable());
    const QString source = elsewhere.filePath("source.bin");
    createFile(source, "new");

    QString error;
    const bool written = copy ? SafeFile::copy(source, path, {}, &error) == SafeFile::CopyResult::Copied
                              : SafeFile::write(path, "new", &error);
    // Given back before any check, since a failing check returns at once and the temporary folder
    // could then not be emptied. The result is ignored: for root the folder is on a read-only file
    // system and the call changes nothing.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    // The folder is named, not the file, because making the temporary file in it is what fails.
    // The code differs with the setup: a read-only file system for root, a missing permission for
    // others.
    QCOMPARE(error, folder + ": " + qt_error_string(root ? EROFS : EACCES));
    QCOMPARE(fileContent(path), QByteArray("old"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"params.gcode"});
}

void SafeFileTest::twoWritersToOneDestination_data()
{
    QTest::addColumn<int>("outerSize");
    QTest::addColumn<int>("innerSize");
    QTest::addColumn<bool>("innerAtLastChunk"); // else at the outer's first
    QTest::addColumn<QString>("inner"); // "copy", "write", "cancelled copy"

    const int small = 1000;
    const int large = 900 * 1024;
    QTest::newRow("copy inside a long copy's first chunk") << large << small << false << "copy";
    QTest::newRow("long copy inside a short copy") << small << large << false << "copy";
    // The inner copy starts when the outer one has all its bytes written but not yet in place, the
    // narrowest gap between the two.
    QTest::newRow("copy when the other is written out") << large << large << true << "copy";
    QTest::newRow("parameter file inside a copy") << large << small << false << "write";
    QTest::newRow("cancelled copy inside a copy") << large << large << false << "cancelled copy";
}

// A second client writing to the same destination while the first is at
// it: the inner writer runs entirely inside a progress call of the outer
// one. Each result says whether its own bytes were in place when it
// returned; the destination ends with the last one's bytes, whole, and no
// temporary file stays.
void SafeFileTest::twoWritersToOneDestination()
{
    QFETCH(int, outerSize);
    QFETCH(int, innerSize);
    QFETCH(bool, innerAtLastChunk);
    QFETCH(QString, inner);

    QTemporaryDir sources;
    const QByteArray outerBytes = pattern(outerSize);
    // Shifted by one byte, so the two contents differ even at equal size: the outer one starts
    // with 0, the inner one with 7.
    QByteArray innerBytes = pattern(innerSize + 1).mid(1);
    createFile(sources.filePath("outer.bin"), outerBytes);
    createFile(sources.filePath("inner.bin"), innerBytes);
    QTemporaryDir dir;
    const QString destination = dir.filePath("pkg.bin");
    createFile(destination, "old");

    bool innerRan = false;
    bool innerCopied = false;
    QByteArray afterInner;
    const auto runInner = [&] {
        innerRan = true;
        QString error;
        if (inner == "write") {
            innerCopied = SafeFile::write(destination, innerBytes, &error);
        } else {
            const bool cancel = inner == "cancelled copy";
            innerCopied = SafeFile::copy(sources.filePath("inner.bin"), destination,
                                         [cancel](qint64, qint64) { return !cancel; }, &error)
                          == SafeFile::CopyResult::Copied;
        }
        // Read while the outer copy is still under way, so this holds what the inner writer alone
        // has put in place.
        afterInner = fileContent(destination);
    };
    QString error;
    const SafeFile::CopyResult outer = SafeFile::copy(
            sources.filePath("outer.bin"), destination,
            [&](qint64 done, qint64 total) {
                // The flag is set before the inner writer starts, so it runs once however many
                // chunks the outer copy reports.
                if (!innerRan && (!innerAtLastChunk || done == total))
                    runInner();
                return true;
            },
            &error);

    QVERIFY(innerRan);
    QCOMPARE(innerCopied, inner != "cancelled copy");
    // A cancelled inner copy leaves "old" here, as the outer one has not replaced the file yet.
    QCOMPARE(afterInner, innerCopied ? innerBytes : QByteArray("old"));
    // The inner writer must spare the temporary file of the outer one, although it is named after
    // the same destination as a leftover would be.
    QCOMPARE(outer, SafeFile::CopyResult::Copied);
    QCOMPARE(fileContent(destination), outerBytes);
    QCOMPARE(entries(dir), QStringList{"pkg.bin"});
}

// Reads of this file fail: the first page of memory is never mapped.
void SafeFileTest::sourceFailingWhileRead()
{
    // This counts as a regular file and can be opened, so the failure comes from the first read,
    // at address 0. Its reported size is 0, so a copy that trusted the size and read nothing would
    // wrongly succeed.
    const QString source = "/proc/self/mem";
    QTemporaryDir dir;
    const QString destination = dir.filePath("copy.bin");
    createFile(destination, "old");

    QString error;
    QCOMPARE(SafeFile::copy(source, destination, {}, &error), SafeFile::CopyResult::Failed);
    QCOMPARE(error, source + ": " + qt_error_string(EIO));
    QCOMPARE(fileContent(destination), QByteArray("old"));
    QCOMPARE(entries(dir), QStringList{"copy.bin"});
}

void SafeFileTest::sourceThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe nobody writes to") << "pipe" << "not a regular file";
    QTest::newRow("device") << "device" << "not a regular file";
    QTest::newRow("folder") << "folder" << qt_error_string(EISDIR);
}

// Refused without waiting: a pipe without a writer would keep the copy
// waiting to open it, for ever.
void SafeFileTest::sourceThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString source = dir.filePath("source");
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(source));
    else
        source = "/dev/null";
    const QString destination = dir.filePath("copy.bin");
    createFile(destination, "old");

    QString error;
    // Run in another thread so that a copy stuck on opening the pipe can be noticed. The error
    // text is shared by reference and must not be read before get() has returned.
    std::future<SafeFile::CopyResult> copying = std::async(
            std::launch::async, [&] { return SafeFile::copy(source, destination, {}, &error); });
    const bool waited =
            copying.wait_for(std::chrono::seconds(60)) == std::future_status::timeout;
    // A stuck copy has to be released, since get() would otherwise block for ever. Opening the
    // pipe for writing lets the reader's open return, and closing it again gives the reader an end
    // of file.
    if (waited) {
        // Lets the copy open the pipe and end.
        const int writer = ::open(QFile::encodeName(source).constData(), O_WRONLY | O_NONBLOCK);
        // The non-blocking open fails when nobody is opening or holding the pipe for reading;
        // there is nothing to close then.
        if (writer >= 0)
            ::close(writer);
    }
    const SafeFile::CopyResult result = copying.get();
    QVERIFY2(!waited, "the copy waited on its source");
    QCOMPARE(result, SafeFile::CopyResult::Failed);
    QCOMPARE(error, source + ": " + reason);
    QCOMPARE(fileContent(destination), QByteArray("old"));
    QCOMPARE(entries(dir), QStringList{"copy.bin"});
}

// The drive is unmounted lazily half-way through the copy: its folder's path
// now leads to the empty mount point. The copy fails, the drive (reached
// through a folder descriptor kept open) holds its old file and no
// temporary one, and nothing is left in the mount point; a following copy
// to the same path is not misled by the first.
void SafeFileTest::folderUnmountedLazilyDuringCopy()
{
    QTemporaryDir dir;
    const QString stick = dir.filePath("STICK");
    QVERIFY(QDir().mkdir(stick));
    ScratchMount mount(stick, "size=4m");
    REQUIRE_MOUNT(mount);
    const QString destination = stick + "/pkg.bin";
    createFile(destination, "old");
    // Opened before the unmount: it keeps the detached file system alive and is the only way to
    // look into it afterwards.
    const int drive = ::open(QFile::encodeName(stick).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(drive >= 0);
    // A failing check returns early, so the descriptor is closed by a guard, and before the mount
    // object declared above is destroyed.
    const auto closeDrive = qScopeGuard([drive] { ::close(drive); });
    // Leads to the folder behind the descriptor itself, whatever is now found under its former
    // path.
    const QString onDrive = QString("/proc/self/fd/%1").arg(drive);
    QTemporaryDir sources;
    const QByteArray content = pattern(2 * 1024 * 1024);
    createFile(sources.filePath("package.bin"), content);

    QString error;
    // The first progress call detaches the drive. A further call would find nothing mounted there
    // and fail, which is ignored.
    const SafeFile::CopyResult result = SafeFile::copy(
            sources.filePath("package.bin"), destination,
            [&](qint64, qint64) {
                ::umount2(QFile::encodeName(stick).constData(), MNT_DETACH);
                return true;
            },
            &error);
    QCOMPARE(result, SafeFile::CopyResult::Failed);
    // Descriptors opened before a lazy unmount go on working, so writing alone need not fail. The
    // copy has to report that the destination's folder is no longer the one it started in.
    QCOMPARE(error, destination + ": " + qt_error_string(ENODEV));
    QCOMPARE(QDir(onDrive).entryList(QDir::Files | QDir::Hidden), QStringList{"pkg.bin"});
    QCOMPARE(fileContent(onDrive + "/pkg.bin"), QByteArray("old"));
    QVERIFY(QDir(stick).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The same path now means the bare mount point in the temporary folder, which holds no old
    // file, so this is an ordinary copy to a new name.
    QCOMPARE(SafeFile::copy(sources.filePath("package.bin"), destination, {}, &error),
             SafeFile::CopyResult::Copied);
    QCOMPARE(fileContent(destination), content);
    QCOMPARE(QDir(stick).entryList(QDir::Files | QDir::Hidden), QStringList{"pkg.bin"});
    // The second copy must not have reached the detached drive, where still just the one file is
    // listed.
    QCOMPARE(QDir(onDrive).entryList(QDir::Files | QDir::Hidden), QStringList{"pkg.bin"});
}

// Makes a main function without an application object. The generated moc code is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_APPLESS_MAIN(SafeFileTest)
#include "tst_safefile.moc"
