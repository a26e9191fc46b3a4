#ifndef RESTOREOFFER_H
#define RESTOREOFFER_H

#include <QMessageBox>

#include <functional>

#include "editrecovery.h"

class ParametersPage;
class QStatusBar;
class QTabWidget;
class RecoveryFile;

struct RestoreOfferWidgets
{
    QWidget *window; // parent of the question
    QStatusBar *statusBar;
    QTabWidget *tabs; // of the parameters page
};

// At start: the unexported edits an earlier run left, offered back on the
// page they were made on.
class RestoreOffer
{
public:
    // Opens the parameters page of a board in a language, as the user
    // would; false when the user kept the edits of another board.
    using ParametersShower = std::function<bool(int board, bool english)>;

    RestoreOffer(const RestoreOfferWidgets &widgets, RecoveryFile *recoveryFile,
                 ParametersPage *parametersPage, const ParametersShower &showParameters,
                 const bool &englishMode);

    void run();

private:
    QMessageBox::StandardButton ask(const QList<EditRecovery::ViewEdits> &views);
    void restore(const QList<EditRecovery::ViewEdits> &views);

    RestoreOfferWidgets widgets;
    RecoveryFile *recoveryFile;
    ParametersPage *parametersPage;
    ParametersShower showParameters;
    const bool &englishMode;
};

#endif // RESTOREOFFER_H
