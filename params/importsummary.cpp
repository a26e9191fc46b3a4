/*
 * Words the outcome of an import in English or Chinese. text() starts with the same sentence
 * statusLine() gives and adds a section for each kind of leftover: lines without a place in the
 * template, parameters missing from the file, and parameters that stayed on. Empty sections vanish
 * altogether, so a file that fits completely yields just the one sentence.
 */
#include "importsummary.h"

#include <QList>
#include <QStringList>

namespace {

// The heading, then the lines (at most shownLines) and how many there are.
QString section(const QString &heading, const QStringList &lines, bool english)
{
    if (lines.isEmpty())
        return QString();
    // The heading gets the full number of lines, even when fewer are listed below it. The section
    // brings its own blank line in front, so callers can simply append it.
    QString out = QStringLiteral("\n\n") + heading.arg(lines.size());
    for (const QString &line : lines.mid(0, ImportSummary::shownLines))
        out += QStringLiteral("\n  ") + line;
    if (lines.size() > ImportSummary::shownLines) {
        // With 23 lines, 20 are listed and the closing line speaks of 3 more.
        const int rest = lines.size() - ImportSummary::shownLines;
        out += english ? QStringLiteral("\n  … and %1 more").arg(rest)
                       : QStringLiteral("\n  … 另有 %1 行").arg(rest);
    }
    return out;
}

// A record by its head as the template writes it on, without the value.
QStringList heads(const QList<int> &records, const ParameterTemplate &fresh)
{
    QStringList out;
    for (int record : records) {
        // Texts alternate block and head, so record 4 has its head at index 9. value() gives an
        // empty string for an index outside the list instead of asserting.
        QString head = fresh.texts.value(2 * record + 1);
        if (head.startsWith(QLatin1Char(';')))
            head.remove(0, 1);
        out << head;
    }
    return out;
}

} // namespace

namespace ImportSummary {

QString statusLine(const ParameterImport::Result &result, const QString &fileName, bool english)
{
    if (!result.hasParameterLines)
        return english ? QStringLiteral("%1 has no parameter lines; nothing was changed.")
                                 .arg(fileName)
                       : QStringLiteral("%1 中没有参数行，未做任何修改。").arg(fileName);
    // The number goes in first and the file name last, so a "%1" within the file name is left as
    // it is. The Chinese sentence names the file first but keeps the same numbering.
    return english ? QStringLiteral("%1 values were taken from %2.")
                             .arg(result.valuesTaken)
                             .arg(fileName)
                   : QStringLiteral("已从 %2 读入 %1 个值。").arg(result.valuesTaken).arg(fileName);
}

QString text(const ParameterImport::Result &result, const ParameterTemplate &fresh,
             const QString &fileName, bool english)
{
    QString out = statusLine(result, fileName, english);
    // Without parameter lines the import stopped before comparing records, so its lists are empty
    // and say nothing about the template.
    if (!result.hasParameterLines)
        return out;
    // Lines with an unknown command and lines whose head differs share one section and one count,
    // the unknown ones first.
    out += section(english ? QStringLiteral("Lines of the file this template does not have (%1):")
                           : QStringLiteral("文件中本模板没有的参数行（%1 行）："),
                   result.unknownLines + result.otherHeadLines, english);
    out += section(english ? QStringLiteral("Parameters the file does not have; they keep the "
                                            "template's value (%1):")
                           : QStringLiteral("文件中没有的参数，保留模板的值（%1 个）："),
                   heads(result.missingRecords, fresh), english);
    out += section(english ? QStringLiteral("Parameters the file switches off that cannot be "
                                            "switched off; they stay on (%1):")
                           : QStringLiteral("文件关闭了不可关闭的参数，仍保持开启（%1 个）："),
                   heads(result.keptOn, fresh), english);
    return out;
}

QString readFailure(const QString &fileName, const QString &reason, bool english)
{
    // The two-argument arg() replaces both markers in one pass, so a "%2" in the file name does
    // not swallow the reason.
    return english ? QStringLiteral("The parameter file %1 cannot be read.\n%2").arg(fileName, reason)
                   : QStringLiteral("无法读取参数文件 %1。\n%2").arg(fileName, reason);
}

} // namespace ImportSummary
