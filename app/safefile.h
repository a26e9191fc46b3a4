#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// Files the user gets are written to a temporary file beside the destination
// and renamed over it only when complete, so a failure never leaves a
// truncated or half-replaced file. error receives the system's reason. A
// replaced file keeps its permission bits.
//
// The temporary file is hidden and named after the destination: "pkg.bin"
// is written as ".pkg.bin.part". A write that was killed leaves it under
// that name, which the user can recognise on a stick, and the next write to
// the same destination removes it.
namespace SafeFile {

bool write(const QString &path, const QByteArray &data, QString *error);

enum class CopyResult { Copied, Failed, Cancelled };
// Replaces an existing destination only on success. progress (may be empty)
// is called after each chunk; returning false cancels the copy. error is set
// only when the copy failed.
CopyResult copy(const QString &source, const QString &destination,
                const std::function<bool(qint64 done, qint64 total)> &progress, QString *error);

} // namespace SafeFile

#endif // SAFEFILE_H
