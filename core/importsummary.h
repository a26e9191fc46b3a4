#ifndef IMPORTSUMMARY_H
#define IMPORTSUMMARY_H

#include <QString>

#include "parameterimport.h"
#include "templatefit.h"

// What opening a parameter file into a view did, as the summary box and the
// status bar tell it.
namespace ImportSummary {

// At most this many lines of each list are shown; a count tells the rest.
const int shownLines = 20;
// A listed line longer than this is cut and ends in "…": a message box lays
// out every character it is given.
const int shownLineLength = 120;

// problems holds, per record, why the value it now has is not valid (empty
// when it is).
QString text(const ParameterImport::Result &result, const ParameterTemplate &fresh,
             const QStringList &problems, const QString &fileName, bool english);
// One line for the status bar.
QString statusLine(const ParameterImport::Result &result, const QString &fileName, bool english);
// The question before a file goes to the template it was made for; place
// names the board and the template.
QString madeFor(const QString &place, bool english);
// Why a file that fits no template was not opened.
QString refusal(const TemplateFit::Fit &best, const QString &place, const QString &fileName,
                bool english);
QString readFailure(const QString &fileName, const QString &reason, bool english);

} // namespace ImportSummary

#endif // IMPORTSUMMARY_H
