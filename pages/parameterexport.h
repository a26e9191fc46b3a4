#ifndef PARAMETEREXPORT_H
#define PARAMETEREXPORT_H

#include <QCoreApplication>
#include <QString>

#include <functional>

#include "pagecontext.h"

class QStatusBar;
class QTabWidget;
struct ParameterView;

// Writes a view's parameter file where the user chooses, after the
// questions an export can raise: no parameters, invalid values, a file
// that is there already, text the file's encoding cannot hold.
class ParameterExport
{
    Q_DECLARE_TR_FUNCTIONS(ParametersPage)

public:
    ParameterExport(const PageContext &context, QTabWidget *tabs, QStatusBar *statusBar,
                    const std::function<void()> &editsChanged);

    void run(int viewIndex, ParameterView &view);

private:
    void refuseEmpty();
    bool invalidConfirmed(const ParameterView &view);
    QString askPath(int viewIndex);
    bool replaceConfirmed(const QString &path);
    QByteArray encode(const ParameterView &view);
    void warnNotSaved(const QString &path, const QString &error, const QString &gone);

    PageContext context;
    QTabWidget *const tabs;
    QStatusBar *const statusBar;
    const std::function<void()> &editsChanged;
};

#endif // PARAMETEREXPORT_H
