#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// Files the user gets are written to a temporary file beside the destination
// and renamed over it only when complete, so a failure never leaves a
// truncated or half-replaced file. error receives what failed (the
// destination, its folder or the source) and the system's reason. A
// replaced file keeps its permission bits.
//
// The temporary file is hidden and named after the destination and the
// write: "pkg.bin" is written as ".pkg.bin.<12 letters or digits>.part".
// Its writer holds a lock on it while writing. A write that was killed
// leaves it unlocked, which the next write to that destination takes as a
// leftover and removes; a second client writing to the same destination
// meanwhile keeps its own file, so the last to finish wins and neither puts
// the other's unfinished bytes in place.
//
// The folder is opened once and all work goes through it: a folder
// unmounted (even lazily) or removed during the write makes the write fail,
// and its temporary file is removed from the folder it was written in.
// Not QSaveFile: its temporary name cannot be told apart from the user's
// files and it does not report a failed fsync.
namespace SafeFile {

bool write(const QString &path, const QByteArray &data, QString *error);

enum class CopyResult { Copied, Failed, Cancelled };
// Replaces an existing destination only on success. A source that is not a
// regular file (a pipe, a device) is refused without waiting on it.
// progress (may be empty) is called after each chunk; returning false
// cancels the copy. error is set only when the copy failed.
CopyResult copy(const QString &source, const QString &destination,
                const std::function<bool(qint64 done, qint64 total)> &progress, QString *error);

} // namespace SafeFile

#endif // SAFEFILE_H
