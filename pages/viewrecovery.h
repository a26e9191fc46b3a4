#ifndef VIEWRECOVERY_H
#define VIEWRECOVERY_H

#include <QList>
#include <QStringList>

#include "editrecovery.h"
#include "pagecontext.h"
#include "parameterview.h"

// The views' edits as the recovery file keeps them, and back into a view
// after a crash.
namespace ViewRecovery {

// Each view's edits that no export has written, against its template. A
// view's language is that of the tree its template was read from: a carry
// that could not read the other language leaves the lists it had.
QList<EditRecovery::ViewEdits> unexportedEdits(const ParameterViews &views,
                                               const PageContext &context);

// Into the view of the showing board, on the language's template read
// afresh, marked as unexported; false, with the template in notFitted,
// when there is no template to take them. notFitted gets the heads of the
// edits that did not fit.
bool take(ParameterViews &views, const PageContext &context, const EditRecovery::ViewEdits &edits,
          QStringList *notFitted);

} // namespace ViewRecovery

#endif // VIEWRECOVERY_H
