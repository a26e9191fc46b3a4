#include "safefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

const qint64 chunkSize = 256 * 1024;

bool fail(const QString &why, QString *error)
{
    if (error)
        *error = why;
    return false;
}

QString reason(const QString &path, const QFileDevice &file)
{
    return QStringLiteral("%1: %2").arg(path, file.errorString());
}

QString systemReason(const QString &path, int code)
{
    return QStringLiteral("%1: %2").arg(path, qt_error_string(code));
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

// The new content of one destination until it is complete. Unless
// committed, the temporary file is removed when this ends.
class PendingFile
{
public:
    explicit PendingFile(const QString &destination)
        : destination(destination)
        , target(linkTarget(destination))
        , file(QFileInfo(target).path() + "/." + QFileInfo(target).fileName() + ".part")
    {
    }
    ~PendingFile()
    {
        if (created && !committed) {
            file.close();
            QFile::remove(file.fileName());
        }
    }
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    bool open(QString *error)
    {
        const QFileInfo existing(target);
        if (existing.isDir())
            return fail(systemReason(destination, EISDIR), error);
        // Renaming would replace a file the user has made read-only.
        if (existing.exists() && !existing.isWritable())
            return fail(QStringLiteral("%1: the existing file is not writable").arg(destination),
                        error);
        // Left by an earlier write to this destination that was killed.
        QFile::remove(file.fileName());
        // Unbuffered: a write that runs out of space returns short at once,
        // and writing the rest fails with the system's reason. A buffered
        // write would fail only in the final flush, without one.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return fail(reason(destination, file), error);
        created = true;
        keepModeOf(target);
        return true;
    }

    // The mode bits as they stand: the toolkit's permissions mix in what the
    // current user may do and would give root's copy of a read-only file
    // write bits. A medium without modes (a FAT stick) refuses, and keeps
    // its own.
    void keepModeOf(const QString &path)
    {
        struct stat status;
        if (::stat(QFile::encodeName(path).constData(), &status) == 0)
            ::fchmod(file.handle(), status.st_mode & 0777);
    }

    bool write(const char *data, qint64 size, QString *error)
    {
        for (qint64 written = 0; written < size;) {
            const qint64 n = file.write(data + written, size - written);
            if (n <= 0)
                return fail(reason(destination, file), error);
            written += n;
        }
        return true;
    }

    // The data must be on the medium before the name points to it.
    bool commit(QString *error)
    {
        if (::fsync(file.handle()) != 0)
            return fail(systemReason(destination, errno), error);
        file.close();
        if (std::rename(QFile::encodeName(file.fileName()).constData(),
                        QFile::encodeName(target).constData())
            != 0)
            return fail(systemReason(destination, errno), error);
        committed = true;
        return true;
    }

private:
    const QString destination; // as the user named it, for the messages
    const QString target;
    QFile file;
    bool created = false;
    bool committed = false;
};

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
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(reason(source, in), error);
        return CopyResult::Failed;
    }
    PendingFile out(destination);
    if (!out.open(error))
        return CopyResult::Failed;

    const qint64 total = in.size();
    qint64 done = 0;
    for (;;) {
        const QByteArray chunk = in.read(chunkSize);
        if (in.error() != QFileDevice::NoError) {
            fail(reason(source, in), error);
            return CopyResult::Failed;
        }
        if (chunk.isEmpty())
            break;
        if (!out.write(chunk.constData(), chunk.size(), error))
            return CopyResult::Failed;
        done += chunk.size();
        if (progress && !progress(done, total))
            return CopyResult::Cancelled;
    }
    return out.commit(error) ? CopyResult::Copied : CopyResult::Failed;
}

} // namespace SafeFile
