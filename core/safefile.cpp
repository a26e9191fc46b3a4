#include "safefile.h"

#include "filereading.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace SafeFile {

namespace {

const qint64 chunkSize = 256 * 1024;
const int tagLength = 12;
const QByteArray tagLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
const QByteArray temporarySuffix = ".part";

bool fail(const QString &why, QString *error)
{
    if (error)
        *error = why;
    return false;
}

QString systemReason(const QString &path, int code)
{
    return QStringLiteral("%1: %2").arg(path, qt_error_string(code));
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A link is written through: the link stays, the file it names changes.
QString linkTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == 40)
            return path;
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// Without a dot, so that a temporary name tells which destination it is of.
QByteArray uniqueTag()
{
    QByteArray tag(tagLength, Qt::Uninitialized);
    for (char &letter : tag)
        letter = tagLetters.at(int(QRandomGenerator::system()->bounded(tagLetters.size())));
    return tag;
}

bool isTemporaryOf(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray lead = '.' + name + '.';
    if (entry.size() != lead.size() + tagLength + temporarySuffix.size() || !entry.startsWith(lead)
        || !entry.endsWith(temporarySuffix))
        return false;
    const QByteArray tag = entry.mid(lead.size(), tagLength);
    return std::all_of(tag.begin(), tag.end(), [](char c) { return tagLetters.contains(c); });
}

// Left by writes to this destination that were killed: a writer holds the
// lock on its file until it ends, so a file whose lock can be taken has no
// writer any more. Another client's file in progress stays.
void removeLeftovers(int folder, const QByteArray &name)
{
    DIR *listing = ::fdopendir(::dup(folder));
    if (!listing)
        return;
    QList<QByteArray> found;
    while (const dirent *entry = ::readdir(listing)) {
        if (isTemporaryOf(entry->d_name, name))
            found << entry->d_name;
    }
    ::closedir(listing);
    for (const QByteArray &leftover : found) {
        const Descriptor file(
            ::openat(folder, leftover, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file.get() >= 0 && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, leftover, 0);
    }
}

// The new content of one destination until it is complete. Unless
// committed, the temporary file is removed when this ends.
class PendingFile
{
public:
    explicit PendingFile(const QString &destination)
        : destination(destination)
        , folderPath(QFileInfo(linkTarget(destination)).path())
        , name(QFile::encodeName(QFileInfo(linkTarget(destination)).fileName()))
    {
    }
    ~PendingFile()
    {
        // Still locked, and through the folder written in, wherever it now is.
        if (file.get() >= 0 && !committed)
            ::unlinkat(folder.get(), temporary, 0);
    }
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    bool open(QString *error)
    {
        folder.reset(::open(QFile::encodeName(folderPath), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() < 0)
            return fail(systemReason(folderPath, errno), error);
        struct stat existing;
        const bool exists = ::fstatat(folder.get(), name, &existing, 0) == 0;
        if (exists && S_ISDIR(existing.st_mode))
            return fail(systemReason(destination, EISDIR), error);
        // Renaming would replace a file the user has made read-only, or one
        // on a read-only medium; the system says which.
        if (exists && ::faccessat(folder.get(), name, W_OK, 0) != 0)
            return fail(systemReason(destination, errno), error);
        removeLeftovers(folder.get(), name);
        if (!createTemporary(error))
            return false;
        // The mode bits as they stand: the new file would get the system's.
        // A medium without modes (a FAT stick) refuses, and keeps its own.
        if (exists)
            ::fchmod(file.get(), existing.st_mode & 0777);
        return true;
    }

    // Unbuffered: a write that runs out of space returns short at once, and
    // writing the rest fails with the system's reason.
    bool write(const char *data, qint64 size, QString *error)
    {
        for (qint64 written = 0; written < size;) {
            const ssize_t n = ::write(file.get(), data + written, size_t(size - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return fail(systemReason(destination, n < 0 ? errno : EIO), error);
            written += n;
        }
        return true;
    }

    // The data must be on the medium before the name points to it.
    bool commit(QString *error)
    {
        if (::fsync(file.get()) != 0)
            return fail(systemReason(destination, errno), error);
        if (!folderStillAtItsPath(error))
            return false;
        if (::renameat(folder.get(), temporary, folder.get(), name) != 0)
            return fail(systemReason(destination, errno), error);
        committed = true;
        return true;
    }

private:
    // A folder the user cannot write is the reason, not the file in it.
    bool createTemporary(QString *error)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            temporary = '.' + name + '.' + uniqueTag() + temporarySuffix;
            file.reset(::openat(folder.get(), temporary,
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (file.get() < 0 && errno != EEXIST)
                return fail(systemReason(folderPath, errno), error);
            if (file.get() >= 0 && lockedUnderItsName())
                return true;
        }
        return fail(systemReason(folderPath, EEXIST), error);
    }

    // Between creating the file and locking it, another writer may have
    // taken it for a leftover and removed it. A medium without locks is
    // written unlocked.
    bool lockedUnderItsName()
    {
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return false;
        struct stat mine;
        struct stat named;
        return ::fstat(file.get(), &mine) == 0
               && ::fstatat(folder.get(), temporary, &named, AT_SYMLINK_NOFOLLOW) == 0
               && sameFile(mine, named);
    }

    // After a drive was unmounted lazily its path leads to the empty mount
    // point on the computer's own disk, and the file would be put onto a
    // drive the user no longer sees.
    bool folderStillAtItsPath(QString *error)
    {
        struct stat opened;
        struct stat named;
        if (::stat(QFile::encodeName(folderPath), &named) != 0
            || ::fstat(folder.get(), &opened) != 0)
            return fail(systemReason(destination, errno), error);
        if (!sameFile(opened, named))
            return fail(systemReason(destination, opened.st_dev != named.st_dev ? ENODEV : ENOENT),
                        error);
        return true;
    }

    const QString destination; // as the user named it, for the messages
    const QString folderPath;
    const QByteArray name;
    QByteArray temporary;
    Descriptor folder;
    Descriptor file; // closed before the folder
    bool committed = false;
};

// A pipe or a device may never end or keep the window waiting to open: the
// reading unit opens it without waiting and refuses it unless it is a
// regular file.
Descriptor openSource(const QString &source, qint64 *size, QString *error)
{
    FileReading::Failure failure;
    Descriptor in = FileReading::openChecked(source, FileReading::noLimit, size, &failure);
    if (in.get() >= 0)
        return in;
    if (failure.cause == FileReading::Failure::Cause::System)
        fail(QStringLiteral("%1: %2").arg(source, failure.systemReason), error);
    else if (failure.fileType == S_IFDIR)
        fail(systemReason(source, EISDIR), error);
    else
        fail(QStringLiteral("%1: not a regular file").arg(source), error);
    return in;
}

} // namespace

bool write(const QString &path, const QByteArray &data, QString *error)
{
    PendingFile file(path);
    return file.open(error) && file.write(data.constData(), data.size(), error)
           && file.commit(error);
}

CopyResult copy(const QString &source, const QString &destination,
                const std::function<bool(qint64, qint64)> &progress, QString *error)
{
    qint64 total = 0;
    const Descriptor in = openSource(source, &total, error);
    if (in.get() < 0)
        return CopyResult::Failed;
    PendingFile out(destination);
    if (!out.open(error))
        return CopyResult::Failed;

    std::vector<char> chunk(chunkSize);
    for (qint64 done = 0;;) {
        const ssize_t n = ::read(in.get(), chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fail(systemReason(source, errno), error);
            return CopyResult::Failed;
        }
        if (n == 0)
            break;
        if (!out.write(chunk.data(), n, error))
            return CopyResult::Failed;
        done += n;
        if (progress && !progress(done, total))
            return CopyResult::Cancelled;
    }
    return out.commit(error) ? CopyResult::Copied : CopyResult::Failed;
}

} // namespace SafeFile
