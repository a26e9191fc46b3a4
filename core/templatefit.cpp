/*
 * Ranks templates by how well one parameter file fits them. measure() reduces an import result to
 * counts, fitsBetter() compares two such counts as fractions, and choose() picks the winner and
 * its verdict. The fits passed to choose() must all stem from the same file, as only the first is
 * checked for having lines.
 */
#include "templatefit.h"

#include <QSet>
#include <QStringList>

#include "textcodec.h"

namespace TemplateFit {

namespace {

QSet<QString> commentLines(const ParameterTemplate &t)
{
    QSet<QString> lines;
    for (int k = 0; k + 1 < t.texts.size(); k += 2) {
        for (const QString &line : TextCodec::lines(t.texts.at(k)))
            lines.insert(line.trimmed());
    }
    return lines;
}

// Lines in order over lines and records of both, as a fraction a / b.
qint64 shared(const Fit &fit) { return fit.inOrder; }
// Lines in order stand in both counts, so one is taken off: 10 lines, 8 records, 6 in order give
// 12.
qint64 either(const Fit &fit) { return qint64(fit.fileLines) + fit.records - fit.inOrder; }

bool ties(const Fit &a, const Fit &b)
{
    return !fitsBetter(a, b) && !fitsBetter(b, a);
}

bool winsOver(const Fit &a, const Fit &b)
{
    if (!ties(a, b))
        return fitsBetter(a, b);
    if (a.preferred != b.preferred)
        return a.preferred;
    return a.comments > b.comments;
}

} // namespace

Fit measure(const ParameterTemplate &candidate, const ParameterImport::Result &result)
{
    Fit fit;
    fit.fileLines = result.parameterLines;
    fit.records = candidate.flags.size();
    fit.taken = result.valuesTaken;
    fit.inOrder = result.takenInOrder;
    const QSet<QString> own = commentLines(candidate);
    for (const QString &line : result.commentLines)
        fit.comments += own.contains(line) ? 1 : 0;
    return fit;
}

bool fitsBetter(const Fit &a, const Fit &b)
{
    // Cross-multiplying avoids rounding: 6/12 against 5/9 compares 54 with 60, so a loses. The
    // floor of 1 makes 0/0 count as 0.
    return shared(a) * qMax<qint64>(1, either(b)) > shared(b) * qMax<qint64>(1, either(a));
}

Choice choose(const QList<Fit> &fits, int current)
{
    if (fits.isEmpty() || fits.first().fileLines == 0)
        return {Verdict::NoParameterLines, -1};
    int best = 0;
    for (int i = 1; i < fits.size(); ++i) {
        if (winsOver(fits.at(i), fits.at(best)))
            best = i;
    }
    // Language and comments cannot displace the current template; only a strictly better fit does.
    if (current >= 0 && !fitsBetter(fits.at(best), fits.at(current)))
        best = current;
    // With 9 lines, 4 taken is refused (8 < 9) and 5 passes.
    if (2 * fits.at(best).taken < fits.at(best).fileLines)
        return {Verdict::Refused, best};
    return {best == current ? Verdict::Here : Verdict::Elsewhere, best};
}

} // namespace TemplateFit
