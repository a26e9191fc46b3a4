#ifndef RECOVERYFILE_H
#define RECOVERYFILE_H

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

#include "editrecovery.h"

class QLockFile;
class QStatusBar;

// The file in the user's data folder that holds the unexported edits while
// the client runs, so that the next start can offer them after a crash, a
// kill, a logout or a power cut. Rewritten soon after each change of the
// edits, removed when none are left to lose. Of clients running at the same
// time only one keeps the file: another's writes would replace its edits.
class RecoveryFile : public QObject
{
public:
    using Snapshot = std::function<QList<EditRecovery::ViewEdits>()>;
    RecoveryFile(const Snapshot &snapshot, QStatusBar *statusBar, const bool &englishMode,
                 QObject *parent);
    ~RecoveryFile() override;

    static QString path();

    // What a file left by an earlier run holds, nothing while another
    // client runs. The file is left alone until settle(): the edits the user
    // is asked about must not go.
    EditRecovery::Contents takeOver();
    void settle();

    void changed();
    // A field is being typed into.
    void typing();
    // The snapshot written at once, or the file removed when it is empty.
    void writeNow();
    // The user let the edits go.
    void remove();
    // The run ends keeping the edits for the next start: written now, and
    // left as it is from then on.
    void keep();
    bool kept() const { return keeping; }

private:
    // Decided once, by the first read or write: the lock is then this run's
    // or another running client's.
    bool owned();
    void reportFailure(const QString &reason);

    Snapshot snapshot;
    QStatusBar *statusBar;
    const bool &englishMode;
    QTimer soon;
    std::unique_ptr<QLockFile> lock;
    bool offering = false;
    bool keeping = false;
    bool failureReported = false;
};

#endif // RECOVERYFILE_H
