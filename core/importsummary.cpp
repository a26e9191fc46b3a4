/*
 * Builds the messages shown after a parameter file was opened, refused or could not be read. The
 * summary begins with the status line and ends there when the file has no parameter lines;
 * otherwise one section per list of the import result is appended, and empty lists add nothing.
 * Records are named by their heads, taken from the fresh template or from the applied one. No
 * state is kept between calls.
 */
#include "importsummary.h"

#include <QList>
#include <QStringList>

#include "texts.h"

namespace {

QString shortened(const QString &line)
{
    if (line.size() <= ImportSummary::shownLineLength)
        return line;
    // One place is left for the ellipsis: a line of 121 characters becomes 119 and the sign, 120
    // in all. When the last kept unit is the first half of a surrogate pair, one more is dropped.
    int cut = ImportSummary::shownLineLength - 1;
    if (line.at(cut - 1).isHighSurrogate()) // keeps a character whole
        --cut;
    return line.left(cut) + QChar(0x2026);
}

// The heading, then the lines (at most shownLines, each cut to
// shownLineLength) and how many there are.
QString section(const QString &heading, const QStringList &lines, bool english)
{
    // Empty here means no heading either, so the caller can append every section without checking
    // its list first.
    if (lines.isEmpty())
        return QString();
    // The heading gets the full count, not the number of lines shown below it: 23 lines give 23
    // here, 20 listed lines and "3 more".
    QString out = QStringLiteral("\n\n") + heading.arg(lines.size());
    for (const QString &line : lines.mid(0, ImportSummary::shownLines))
        out += QStringLiteral("\n  ") + shortened(line);
    if (lines.size() > ImportSummary::shownLines) {
        const int rest = lines.size() - ImportSummary::shownLines;
        out += TextsIn(english).translate("ImportSummary", "\n  … and %1 more").arg(rest);
    }
    return out;
}

// A record by its head as the template writes it on, without the value.
QStringList heads(const QList<int> &records, const ParameterTemplate &fresh)
{
    QStringList out;
    for (int record : records) {
        // Texts alternate comment block and head, so record 3 has its head at index 7. A record
        // past the end gives an empty string.
        QString head = fresh.texts.value(2 * record + 1);
        if (head.startsWith(QLatin1Char(';')))
            head.remove(0, 1);
        out << head;
    }
    return out;
}

// Each taken value the checks refuse, with the reason.
QStringList invalidValues(const ParameterImport::Result &result, const QStringList &problems)
{
    QStringList out;
    // Both sizes bound the loop because problems and values are read with at(), which must not run
    // past the end.
    for (int k = 0; k < problems.size() && k < result.applied.values.size(); ++k) {
        // A record the file lacks still has the template's value, so a problem there does not come
        // from the file; it is listed among the missing parameters instead.
        if (problems.at(k).isEmpty() || result.missingRecords.contains(k))
            continue;
        QString head = result.applied.texts.value(2 * k + 1);
        if (head.startsWith(QLatin1Char(';')))
            head.remove(0, 1);
        // The three texts are filled in by one call: a percent sign and digit inside a head or
        // value is not taken for a placeholder, as it could be with chained calls.
        out << QStringLiteral("%1%2 (%3)").arg(head, result.applied.values.at(k), problems.at(k));
    }
    return out;
}

} // namespace

namespace ImportSummary {

QString statusLine(const ParameterImport::Result &result, const QString &fileName, bool english)
{
    if (!result.hasParameterLines)
        return TextsIn(english).translate(
                "ImportSummary", "%1 has no parameter lines; nothing was changed.")
            .arg(fileName);
    return TextsIn(english).translate("ImportSummary", "%1 values were taken from %2.")
        .arg(result.valuesTaken)
        .arg(fileName);
}

QString text(const ParameterImport::Result &result, const ParameterTemplate &fresh,
             const QStringList &problems, const QString &fileName, bool english)
{
    QString out = statusLine(result, fileName, english);
    // With nothing changed, sections about kept or invalid values would contradict the status
    // line.
    if (!result.hasParameterLines)
        return out;
    if (result.isTemplate)
        out += TextsIn(english).translate(
                "ImportSummary", "\n\nThis file is a parameter template, not an exported "
                                        "parameter file; its values were taken as the template "
                                        "writes them.");
    out += section(TextsIn(english).translate(
            "ImportSummary", "Values that are not valid; they are marked red (%1):"),
                   invalidValues(result, problems), english);
    out += section(TextsIn(english).translate(
            "ImportSummary", "Lines not in the board's own form, read as the board "
                                            "reads them (%1):"),
                   result.lenientLines, english);
    out += section(TextsIn(english).translate(
            "ImportSummary", "Repeated lines; the last one counts, as on the board "
                                            "(%1):"),
                   result.repeatedLines, english);
    // Both lists share one section, so the count and the limit of shown lines apply to their sum.
    out += section(TextsIn(english).translate(
            "ImportSummary", "Lines of the file this template does not have (%1):"),
                   result.unknownLines + result.otherHeadLines, english);
    // These heads come from the fresh template, by record index; the lists of file lines above are
    // shown as they are.
    out += section(TextsIn(english).translate(
            "ImportSummary", "Parameters the file does not have; they keep the "
                                            "template's value (%1):"),
                   heads(result.missingRecords, fresh), english);
    out += section(TextsIn(english).translate(
            "ImportSummary", "Parameters the file switches off that cannot be "
                                            "switched off; they stay on (%1):"),
                   heads(result.keptOn, fresh), english);
    out += section(TextsIn(english).translate(
            "ImportSummary", "Lines that are neither parameters nor comments; they "
                                            "were ignored (%1):"),
                   result.ignoredLines, english);
    return out;
}

QString madeFor(const QString &place, bool english)
{
    return TextsIn(english).translate(
            "ImportSummary", "This file was made for %1.\nOpen it there?").arg(place);
}

// best holds the counts of the closest template and place names it: with 3 taken of 40 file lines,
// the message says "at best 3 of its 40".
QString refusal(const TemplateFit::Fit &best, const QString &place, const QString &fileName,
                bool english)
{
    return TextsIn(english).translate(
            "ImportSummary", "%1 was not made for any template of this client: at best %2 "
                                                     "of its %3 parameter lines have a record (%4). "
                                                     "Nothing was changed.")
        .arg(fileName)
        .arg(best.taken)
        .arg(best.fileLines)
        .arg(place);
}

QString readFailure(const QString &fileName, const QString &reason, bool english)
{
    return TextsIn(english).translate(
            "ImportSummary", "The parameter file %1 cannot be read.\n%2").arg(fileName, reason);
}

} // namespace ImportSummary
