#include "safefile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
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

bool openForSaving(QSaveFile *file, QString *error)
{
    file->setDirectWriteFallback(false);
    return file->open(QIODevice::WriteOnly)
            || fail(reason(file->fileName(), *file), error);
}

// A write that runs out of space returns short without an error; writing the
// rest then fails with the system's reason.
bool writeAll(QSaveFile *file, const QByteArray &data, QString *error)
{
    for (qint64 written = 0; written < data.size();) {
        const qint64 n = file->write(data.constData() + written, data.size() - written);
        if (n <= 0)
            return fail(reason(file->fileName(), *file), error);
        written += n;
    }
    return true;
}

// The save file's own commit ignores a failed flush of buffered data and a
// failed sync, and would put the truncated file in place.
bool commit(QSaveFile *file, QString *error)
{
    if (!file->flush())
        return fail(reason(file->fileName(), *file), error);
    if (::fsync(file->handle()) != 0)
        return fail(QStringLiteral("%1: %2").arg(file->fileName(), qt_error_string(errno)), error);
    return file->commit() || fail(reason(file->fileName(), *file), error);
}

} // namespace

bool write(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!openForSaving(&file, error))
        return false;
    // An uncommitted save file is discarded when it goes out of scope.
    return writeAll(&file, data, error) && commit(&file, error);
}

CopyResult copy(const QString &source, const QString &destination,
                const std::function<bool(qint64, qint64)> &progress, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(reason(source, in), error);
        return CopyResult::Failed;
    }
    QSaveFile out(destination);
    if (!openForSaving(&out, error))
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
        if (!writeAll(&out, chunk, error))
            return CopyResult::Failed;
        done += chunk.size();
        if (progress && !progress(done, total)) {
            out.cancelWriting();
            return CopyResult::Cancelled;
        }
    }
    return commit(&out, error) ? CopyResult::Copied : CopyResult::Failed;
}

} // namespace SafeFile
