#include "importsummary.h"

#include <QList>
#include <QStringList>

namespace {

QString shortened(const QString &line)
{
    if (line.size() <= ImportSummary::shownLineLength)
        return line;
    int cut = ImportSummary::shownLineLength - 1;
    if (line.at(cut - 1).isHighSurrogate()) // keeps a character whole
        --cut;
    return line.left(cut) + QChar(0x2026);
}

// The heading, then the lines (at most shownLines, each cut to
// shownLineLength) and how many there are.
QString section(const QString &heading, const QStringList &lines, bool english)
{
    if (lines.isEmpty())
        return QString();
    QString out = QStringLiteral("\n\n") + heading.arg(lines.size());
    for (const QString &line : lines.mid(0, ImportSummary::shownLines))
        out += QStringLiteral("\n  ") + shortened(line);
    if (lines.size() > ImportSummary::shownLines) {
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
    for (int k = 0; k < problems.size() && k < result.applied.values.size(); ++k) {
        if (problems.at(k).isEmpty() || result.missingRecords.contains(k))
            continue;
        QString head = result.applied.texts.value(2 * k + 1);
        if (head.startsWith(QLatin1Char(';')))
            head.remove(0, 1);
        out << QStringLiteral("%1%2 (%3)").arg(head, result.applied.values.at(k), problems.at(k));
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
    return english ? QStringLiteral("%1 values were taken from %2.")
                             .arg(result.valuesTaken)
                             .arg(fileName)
                   : QStringLiteral("已从 %2 读入 %1 个值。").arg(result.valuesTaken).arg(fileName);
}

QString text(const ParameterImport::Result &result, const ParameterTemplate &fresh,
             const QStringList &problems, const QString &fileName, bool english)
{
    QString out = statusLine(result, fileName, english);
    if (!result.hasParameterLines)
        return out;
    if (result.isTemplate)
        out += english ? QStringLiteral("\n\nThis file is a parameter template, not an exported "
                                        "parameter file; its values were taken as the template "
                                        "writes them.")
                       : QStringLiteral("\n\n此文件是参数模板，不是导出的参数文件；已按模板中的写法读入其值。");
    out += section(english ? QStringLiteral("Values that are not valid; they are marked red (%1):")
                           : QStringLiteral("无效的参数值，已标红（%1 个）："),
                   invalidValues(result, problems), english);
    out += section(english ? QStringLiteral("Lines not in the board's own form, read as the board "
                                            "reads them (%1):")
                           : QStringLiteral("不是主板自身格式的行，已按主板的读法读入（%1 行）："),
                   result.lenientLines, english);
    out += section(english ? QStringLiteral("Repeated lines; the last one counts, as on the board "
                                            "(%1):")
                           : QStringLiteral("重复的参数行，与主板一样以最后一行为准（%1 行）："),
                   result.repeatedLines, english);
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
    out += section(english ? QStringLiteral("Lines that are neither parameters nor comments; they "
                                            "were ignored (%1):")
                           : QStringLiteral("既不是参数也不是注释的行，已忽略（%1 行）："),
                   result.ignoredLines, english);
    return out;
}

QString madeFor(const QString &place, bool english)
{
    return english ? QStringLiteral("This file was made for %1.\nOpen it there?").arg(place)
                   : QStringLiteral("此文件是为 %1 制作的。\n在那里打开吗？").arg(place);
}

QString refusal(const TemplateFit::Fit &best, const QString &place, const QString &fileName,
                bool english)
{
    return english ? QStringLiteral("%1 was not made for any template of this client: at best %2 "
                                    "of its %3 parameter lines have a record (%4). Nothing was "
                                    "changed.")
                             .arg(fileName)
                             .arg(best.taken)
                             .arg(best.fileLines)
                             .arg(place)
                   : QStringLiteral("%1 不是为本客户端的任何模板制作的：其 %3 个参数行中最多只有 %2 "
                                    "个有对应的参数（%4）。未做任何修改。")
                             .arg(fileName)
                             .arg(best.taken)
                             .arg(best.fileLines)
                             .arg(place);
}

QString readFailure(const QString &fileName, const QString &reason, bool english)
{
    return english ? QStringLiteral("The parameter file %1 cannot be read.\n%2").arg(fileName, reason)
                   : QStringLiteral("无法读取参数文件 %1。\n%2").arg(fileName, reason);
}

} // namespace ImportSummary
