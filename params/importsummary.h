#ifndef IMPORTSUMMARY_H
#define IMPORTSUMMARY_H

#include <QString>

#include "parameterimport.h"

// What opening a parameter file into a view did, as the summary box and the
// status bar tell it.
namespace ImportSummary {

// At most this many lines of each list are shown; a count tells the rest.
const int shownLines = 20;

QString text(const ParameterImport::Result &result, const ParameterTemplate &fresh,
             const QString &fileName, bool english);
// One line for the status bar.
QString statusLine(const ParameterImport::Result &result, const QString &fileName, bool english);
QString readFailure(const QString &fileName, const QString &reason, bool english);

} // namespace ImportSummary

#endif // IMPORTSUMMARY_H
