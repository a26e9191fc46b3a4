#ifndef REMOVABLEDRIVES_H
#define REMOVABLEDRIVES_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The USB sticks and SD cards the desktop has mounted: the mount points
// below /media and /run/media, where the system puts the drives it mounts
// for the user. The file dialogs list them, the parameter export starts on
// the only one, and a file saved onto one comes with the reminder to eject
// the drive before pulling it out.
// Not QStorageInfo: it asks every mount for its size, which hangs on a
// dead network mount; this only reads the mount table.
namespace RemovableDrives {

// The mount points of a mount table in the form of /proc/self/mountinfo.
QStringList mountPointsIn(const QByteArray &mountInfo);
// The removable drives among mountPoints, in their order, each once.
QStringList among(const QStringList &mountPoints);
// The removable drives mounted now.
QStringList mounted();
// Tests name the drives mounted() reports, so that the machine's own play
// no part; std::nullopt gives the mount table's again.
void useDrives(const std::optional<QStringList> &drives);

// The drive among drives that holds path (absolute, without symbolic
// links), or an empty string.
QString holding(const QString &path, const QStringList &drives);

// Where a save dialog given start opens: a start without a folder (a bare
// file name, or nothing) goes onto the drive when exactly one is mounted;
// otherwise start is kept.
QString saveStart(const QString &start, const QStringList &drives);

// The folder a save dialog offering folder opens in: the drive when exactly
// one is mounted and folder does not lie on it; otherwise folder.
QString saveFolder(const QString &folder, const QStringList &drives);

// Appended to the message that names the saved file when the file lies on a
// drive: the reminder to eject that drive. Empty otherwise.
QString ejectReminder(bool english, const QString &savedFile,
                      const QStringList &drives = mounted());

// The message after saving a file: where it lies and, on a drive, the
// reminder to eject it. A file on a drive is named from the drive's folder
// on ("STICK/printer/m.gcode"), which is all the user needs to find it.
struct SavedMessage
{
    bool english;
    QString path;     // native separators
    QString reminder; // empty off the drives
    // The message with shownPath, path or a shortened form of it.
    QString text(const QString &shownPath) const;
};
SavedMessage savedMessage(bool english, const QString &savedFile,
                          const QStringList &drives = mounted());

// The drives a save dialog offered, each with the device mounted there as
// it opened. A stick pulled out meanwhile leaves its mount point behind as
// an empty folder on the computer's own disk: a file chosen on a drive is
// written only while the same device is still mounted there.
class OfferedDrives
{
public:
    explicit OfferedDrives(const QStringList &drives = mounted());
    // The message that the drive the dialog offered destination on is gone,
    // naming the drive and the file; empty while destination lies off the
    // offered drives or its drive is still there.
    QString goneMessage(bool english, const QString &destination) const;

private:
    QHash<QString, quint64> devices; // by mount point
};

} // namespace RemovableDrives

#endif // REMOVABLEDRIVES_H
