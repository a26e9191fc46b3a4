#include "recoveryfile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QStatusBar>

#include "filereading.h"
#include "safefile.h"
#include "texts.h"

namespace {

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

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
    connect(&soon, &QTimer::timeout, this, &RecoveryFile::writeNow);
}

RecoveryFile::~RecoveryFile() = default;

// Empty when the system names no data folder.
QString RecoveryFile::path()
{
    return folder().isEmpty() ? QString() : folder() + QStringLiteral("/unexported-edits.json");
}

EditRecovery::Contents RecoveryFile::takeOver()
{
    QByteArray bytes;
    FileReading::Failure failure;
    if (path().isEmpty() || !QFile::exists(path()) || !owned()
        || !FileReading::read(path(), FileReading::Kind::Text, &bytes, &failure))
        return {};
    offering = true;
    return EditRecovery::read(bytes);
}

void RecoveryFile::settle()
{
    offering = false;
}

void RecoveryFile::changed()
{
    if (!keeping)
        soon.start(0);
}

// While keys come, the file is written a few times a second, not at each.
void RecoveryFile::typing()
{
    if (!keeping && !soon.isActive())
        soon.start(300);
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
    const bool english = englishMode;
    const QString shownFolder = QDir::toNativeSeparators(folder());
    QString reason;
    if (path().isEmpty())
        reportFailure(TextsIn(english).translate(
                "RecoveryFile", "the system names no folder for the user's data"));
    else if (!QDir().mkpath(folder()))
        reportFailure(TextsIn(english).translate("RecoveryFile", "the folder %1 cannot be made")
                          .arg(shownFolder));
    else if (!owned())
        reportFailure(lock->error() == QLockFile::LockFailedError
                          ? TextsIn(english).translate("RecoveryFile", "another client is running")
                          : TextsIn(english).translate(
                                  "RecoveryFile", "no lock file can be made in %1")
                                .arg(shownFolder));
    else if (!SafeFile::write(path(), EditRecovery::write(views), &reason))
        reportFailure(reason);
}

// A file left behind would offer edits the user has exported or let go.
void RecoveryFile::remove()
{
    soon.stop();
    if (offering || keeping || path().isEmpty() || !QFile::exists(path()) || !owned())
        return;
    QFile file(path());
    if (!file.remove())
        reportFailure(file.errorString());
}

void RecoveryFile::keep()
{
    writeNow();
    keeping = true;
}

// Only a lock of a client that is still running counts: one a killed
// client left is taken over, however old.
bool RecoveryFile::owned()
{
    if (!lock) {
        lock = std::make_unique<QLockFile>(folder() + QStringLiteral("/unexported-edits.lock"));
        lock->setStaleLockTime(0);
        lock->tryLock(0);
    }
    return lock->isLocked();
}

// The user goes on editing: only the status bar says it, and only once.
void RecoveryFile::reportFailure(const QString &reason)
{
    if (failureReported)
        return;
    failureReported = true;
    statusBar->showMessage(
        TextsIn(englishMode).translate(
                "RecoveryFile", "Unexported changes cannot be kept for a crash: %1")
            .arg(reason));
}
