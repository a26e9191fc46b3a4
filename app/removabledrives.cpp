/*
 * Finds mounted removable drives and uses them to steer where a file is saved and what the user is
 * told afterwards. mounted() reads the mount table, unescapes the mount points and retains those
 * below /media or /run/media. The other functions take such a list as an argument, so one list can
 * serve a whole save. A suggested place moves to a drive only when exactly one is present.
 */
#include "removabledrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RemovableDrives {

namespace {

// The table writes a space, tab, newline or backslash in a path as a
// backslash and three octal digits.
QString unescaped(const QByteArray &field)
{
    QByteArray path;
    for (int i = 0; i < field.size(); ++i) {
        // For MY\040STICK the digits are 040, octal for 32, a space. With fewer than three
        // characters left there is no escape, and the byte is copied as it is.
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
    // Decoded only when complete, because one character may span several bytes.
    return QFile::decodeName(path);
}

bool isBelow(const QString &path, const QString &folder)
{
    // The added slash keeps /media/u/AB from counting as below /media/u/A.
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

QStringList mountPointsIn(const QByteArray &mountInfo)
{
    QStringList mountPoints;
    for (const QByteArray &line : mountInfo.split('\n')) {
        // In "36 35 8:1 / /media/u/A rw" the mount point is the fifth field, index 4. The empty
        // piece after the last newline has too few fields and is skipped.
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
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return QStringList();
    return among(mountPointsIn(table.readAll()));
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
    // With the single drive /media/u/A, pkg.bin becomes /media/u/A/pkg.bin; a start containing a
    // slash already names a place and is kept.
    if (drives.size() != 1 || start.contains(QLatin1Char('/')))
        return start;
    return start.isEmpty() ? drives.first() : drives.first() + QLatin1Char('/') + start;
}

QString saveFolder(const QString &folder, const QStringList &drives)
{
    // A folder already on the drive stays, so a subfolder there is not reset to the drive's root.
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
    const QString reminder = english ? QStringLiteral(". Eject %1 before you pull it out.")
                                     : QStringLiteral("。拔出 %1 前请先安全弹出。");
    return reminder.arg(QFileInfo(drive).fileName());
}
} // namespace

// Call this after the save: canonicalFilePath() is empty for a file that does not exist, which
// gives no reminder. It also resolves links, so a file reached through a link into a drive counts
// as being on it.
QString ejectReminder(bool english, const QString &savedFile, const QStringList &drives)
{
    return reminderFor(english, holding(QFileInfo(savedFile).canonicalFilePath(), drives));
}

QString SavedMessage::text(const QString &shownPath) const
{
    const QString lead = english ? QStringLiteral("Saved to %1") : QStringLiteral("已保存到 %1");
    // The reminder is either empty or starts with its own full stop, so no separator is added.
    return lead.arg(shownPath) + reminder;
}

SavedMessage savedMessage(bool english, const QString &savedFile, const QStringList &drives)
{
    const QString path = QFileInfo(savedFile).canonicalFilePath();
    const QString drive = holding(path, drives);
    // On the drive /media/u/STICK, the file a/b.bin is shown as STICK/a/b.bin; off the drives, the
    // path appears as it was passed in.
    const QString shown = drive.isEmpty()
                              ? savedFile
                              : QFileInfo(drive).fileName() + '/' + QDir(drive).relativeFilePath(path);
    return {english, QDir::toNativeSeparators(shown), reminderFor(english, drive)};
}

} // namespace RemovableDrives
