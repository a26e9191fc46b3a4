/*
 * Turns the kernel's mount table into a list of drives and bases the save dialogs' start, the
 * messages after saving and the check before writing on it. Table lines become mount points,
 * among() keeps the removable ones, and holding() then decides which drive a path belongs to.
 * OfferedDrives records device numbers when it is built and compares them with a fresh reading in
 * goneMessage().
 */
#include "removabledrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "texts.h"

namespace RemovableDrives {

namespace {

// The table writes a space, tab, newline or backslash in a path as a
// backslash and three octal digits.
QString unescaped(const QByteArray &field)
{
    QByteArray path;
    for (int i = 0; i < field.size(); ++i) {
        // Near the end of the field this is shorter than three bytes, so a backslash there is
        // copied as it stands. In "a\040b" the digits 040 give code 32, a space; i then skips the
        // three digits and the loop steps past the backslash.
        const QByteArray digits = field.mid(i + 1, 3);
        bool octal = false;
        const int code = digits.size() == 3 ? digits.toInt(&octal, 8) : 0;
        if (field.at(i) == '\\' && octal) {
            path += char(code);
            i += 3;
        } else {
            path += field.at(i);
        }
    }
    return QFile::decodeName(path);
}

bool isBelow(const QString &path, const QString &folder)
{
    // The added slash keeps /media/usb10 from counting as below /media/usb1. The folder itself is
    // not below itself, so holding() compares for equality as well.
    return path.startsWith(folder + QLatin1Char('/'));
}

// Unset means that mounted() reads the mount table; a list that is set but empty means no drives.
std::optional<QStringList> handedIn;

QByteArray mountTable()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    // A table that cannot be opened reads as empty, which leaves mounted() without drives instead
    // of failing.
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}

bool deviceOf(const QString &path, quint64 *device)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    *device = status.st_dev;
    return true;
}

// Where destination lies: the real place of the file, or of its folder,
// or, where the folder is gone too, its path as written.
QString realPath(const QString &destination)
{
    const QFileInfo file(destination);
    // Empty for a file that does not exist yet, the usual case for a new name; the folder is then
    // resolved and the name put back on.
    const QString real = file.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? QDir::cleanPath(file.absolutePath()) : folder) + QLatin1Char('/')
           + file.fileName();
}

} // namespace

QStringList mountPointsIn(const QByteArray &mountInfo)
{
    QStringList mountPoints;
    for (const QByteArray &line : mountInfo.split('\n')) {
        // Splitting at spaces is sound because a space inside a path is written as \040. The mount
        // point is the fifth field; the empty piece after the last newline has too few fields and
        // drops out.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4)
            mountPoints << unescaped(fields.at(4));
    }
    return mountPoints;
}

QStringList among(const QStringList &mountPoints)
{
    QStringList drives;
    for (const QString &mountPoint : mountPoints) {
        const QString path = QDir::cleanPath(mountPoint);
        const bool removable =
            isBelow(path, QStringLiteral("/media")) || isBelow(path, QStringLiteral("/run/media"));
        // A drive mounted twice over the same folder is still one drive.
        if (removable && !drives.contains(path))
            drives << path;
    }
    return drives;
}

QStringList mounted()
{
    return handedIn ? *handedIn : among(mountPointsIn(mountTable()));
}

void useDrives(const std::optional<QStringList> &drives)
{
    handedIn = drives;
}

QString holding(const QString &path, const QStringList &drives)
{
    QString holder;
    for (const QString &drive : drives) {
        // A drive mounted inside another holds what lies below it.
        if ((path == drive || isBelow(path, drive)) && drive.size() > holder.size())
            holder = drive;
    }
    return holder;
}

QString saveStart(const QString &start, const QStringList &drives)
{
    // With only /media/u/STICK mounted, "m.gcode" becomes /media/u/STICK/m.gcode; with no drive or
    // two, it stays "m.gcode".
    if (drives.size() != 1 || start.contains(QLatin1Char('/')))
        return start;
    return start.isEmpty() ? drives.first() : drives.first() + QLatin1Char('/') + start;
}

QString saveFolder(const QString &folder, const QStringList &drives)
{
    // Cleaned first, because holding() compares plain text and a trailing slash or ".." would
    // mislead it.
    if (drives.size() != 1 || !holding(QDir::cleanPath(folder), drives).isEmpty())
        return folder;
    return drives.first();
}

namespace {
// Empty for no drive.
QString reminderFor(bool english, const QString &drive)
{
    if (drive.isEmpty())
        return QString();
    const QString reminder = TextsIn(english).translate(
            "RemovableDrives", ". Eject %1 before you pull it out.");
    return reminder.arg(QFileInfo(drive).fileName());
}
} // namespace

QString ejectReminder(bool english, const QString &savedFile, const QStringList &drives)
{
    // The file must already exist: its canonical path is otherwise empty, no drive holds it, and
    // the reminder stays empty.
    return reminderFor(english, holding(QFileInfo(savedFile).canonicalFilePath(), drives));
}

QString SavedMessage::text(const QString &shownPath) const
{
    const QString lead = TextsIn(english).translate("RemovableDrives", "Saved to %1");
    // The reminder is joined on after arg(), so a percent sign in a drive's name is not taken for
    // a placeholder.
    return lead.arg(shownPath) + reminder;
}

SavedMessage savedMessage(bool english, const QString &savedFile, const QStringList &drives)
{
    const QString path = QFileInfo(savedFile).canonicalFilePath();
    const QString drive = holding(path, drives);
    const QString shown = drive.isEmpty()
                              ? savedFile
                              : QFileInfo(drive).fileName() + '/' + QDir(drive).relativeFilePath(path);
    return {english, QDir::toNativeSeparators(shown), reminderFor(english, drive)};
}

OfferedDrives::OfferedDrives(const QStringList &drives)
{
    const QStringList mountPoints = mountPointsIn(mountTable());
    for (const QString &drive : drives) {
        quint64 device = 0;
        // A drive that is not in the table or cannot be queried is left out, so goneMessage()
        // stays silent about it.
        if (mountPoints.contains(drive) && deviceOf(drive, &device))
            devices.insert(drive, device);
    }
}

QString OfferedDrives::goneMessage(bool english, const QString &destination) const
{
    const QString path = realPath(destination);
    const QString drive = holding(path, devices.keys());
    if (drive.isEmpty())
        return QString();
    const quint64 device = devices.value(drive);
    quint64 now = 0;
    quint64 folder = 0;
    // The order matters: now is filled by deviceOf() before it is compared. A mount point left
    // behind reports the device of the disk beneath it, which differs from the stored one. The
    // destination's folder must be on that device too, but one that cannot be queried does not
    // count as a lost drive.
    const bool there = mountPointsIn(mountTable()).contains(drive) && deviceOf(drive, &now)
                       && now == device
                       && (!deviceOf(QFileInfo(path).path(), &folder) || folder == device);
    if (there)
        return QString();
    const QString name = QFileInfo(drive).fileName();
    const QString file = name + QLatin1Char('/') + QDir(drive).relativeFilePath(path);
    const QString text =
        TextsIn(english).translate(
                "RemovableDrives", "The drive %1 is no longer there, so %2 was not saved.");
    // Both values go in with one call, so a "%2" within the drive's name is not replaced by the
    // file.
    return text.arg(name, QDir::toNativeSeparators(file));
}

} // namespace RemovableDrives
