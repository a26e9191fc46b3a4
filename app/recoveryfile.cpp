/*
 * Keeps unexported edits in one file so that they can be offered again after a crash. changed()
 * starts a timer whose timeout takes a snapshot and replaces the file, or deletes it when there
 * are no edits. Two flags hold back both writing and deleting: one between takeOver() and
 * settle(), the other once keep() has run.
 */
#include "recoveryfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStatusBar>

#include "safefile.h"

RecoveryFile::RecoveryFile(const Snapshot &snapshot, QStatusBar *statusBar,
                           const bool &englishMode, QObject *parent)
    : QObject(parent)
    , snapshot(snapshot)
    , statusBar(statusBar)
    , englishMode(englishMode)
{
    // The field's Enter hands over one edit; the next turn of the event loop
    // writes it, together with whatever else that turn changed.
    soon.setSingleShot(true);
    soon.setInterval(0);
    connect(&soon, &QTimer::timeout, this, &RecoveryFile::writeNow);
}

QString RecoveryFile::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/unexported-edits.json");
}

EditRecovery::Contents RecoveryFile::takeOver()
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Set only once the file could be opened. Until settle() the old edits must stay on disk, or a
    // second crash during the offer would lose them.
    offering = true;
    return EditRecovery::read(file.readAll());
}

void RecoveryFile::settle()
{
    // Writes nothing itself: edits made during the offer reach the file with the next writeNow().
    offering = false;
}

void RecoveryFile::changed()
{
    if (!keeping)
        soon.start();
}

void RecoveryFile::writeNow()
{
    soon.stop();
    if (offering || keeping)
        return;
    const QList<EditRecovery::ViewEdits> views = snapshot();
    if (views.isEmpty()) {
        remove();
        return;
    }
    const QString target = path();
    QString reason;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        reportFailure(QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
    else if (!SafeFile::write(target, EditRecovery::write(views), &reason))
        reportFailure(reason);
}

void RecoveryFile::remove()
{
    soon.stop();
    if (!offering && !keeping)
        QFile::remove(path());
}

void RecoveryFile::keep()
{
    // The write comes first, since writeNow() returns early once keeping is true.
    writeNow();
    keeping = true;
}

// The user goes on editing: only the status bar says it, and only once.
void RecoveryFile::reportFailure(const QString &reason)
{
    if (failureReported)
        return;
    failureReported = true;
    statusBar->showMessage(
        (englishMode ? QStringLiteral("Unexported changes cannot be kept for a crash: %1")
                     : QStringLiteral("未导出的修改无法为意外退出保存：%1"))
            .arg(reason));
}
