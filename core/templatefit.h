#ifndef TEMPLATEFIT_H
#define TEMPLATEFIT_H

#include <QList>
#include <QString>

#include "parameterimport.h"
#include "templatereader.h"

// Which template a parameter file was made for. A file fits a template by
// the records its parameter lines would set, in the template's order, against
// all lines and records of both (so a file that sets only part of a larger
// template fits that template less); its comment lines tell apart templates
// of the same parameter lines.
namespace TemplateFit {

struct Fit
{
    int fileLines = 0; // parameter lines of the file
    int records = 0;   // of the template
    int taken = 0;     // records the file sets
    int inOrder = 0;   // of those, the most in the template's order
    int comments = 0;  // comment lines of the file the template has too
    bool preferred = false; // wins a tie: the window's language
};

// From what putting the file into the candidate did.
Fit measure(const ParameterTemplate &candidate, const ParameterImport::Result &result);

// True when a's parameter lines fit strictly better than b's.
bool fitsBetter(const Fit &a, const Fit &b);

enum class Verdict {
    NoParameterLines,
    Here,      // the current template fits as well as any
    Elsewhere, // another fits better
    Refused,   // fewer than half of the file's lines have a record anywhere
};

struct Choice
{
    Verdict verdict;
    int candidate; // the template to open the file into; -1 without lines
};

// current is the index of the view's own template among fits, or -1.
Choice choose(const QList<Fit> &fits, int current);

} // namespace TemplateFit

#endif // TEMPLATEFIT_H
