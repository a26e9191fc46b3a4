/*
 * Lays the values and switches of a parameter file over a fresh template. parameterLines() picks
 * the lines that count, apply() pairs them with records by command word and order of appearance,
 * and take() moves value and switch across if the head fits too. What finds no place is collected
 * in the result. carryEdits() uses the same path by first writing the edited lists as file text.
 */
#include "parameterimport.h"

#include "parameterfile.h"
#include "textcodec.h"

#include <QHash>
#include <QVector>

namespace ParameterImport {

namespace {

const QLatin1String separator("; ==================================");

struct FileLine
{
    QString text;
    QString parameter; // the text without the ";" that switches it off
    bool off;
};

QString withoutSwitch(const QString &line)
{
    return line.startsWith(QLatin1Char(';')) ? line.mid(1) : line;
}

QList<FileLine> parameterLines(const QString &fileText)
{
    const QStringList lines = TextCodec::lines(fileText);
    QList<FileLine> result;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const FileLine candidate{line, withoutSwitch(line), line.startsWith(QLatin1Char(';'))};
        if (commandWord(candidate.parameter).isEmpty())
            continue;
        // A switched-off parameter looks just like a comment starting with a command, so it counts
        // only at the end of a record: ";M12 S3" is taken before a blank line, a separator or the
        // end of the file, and skipped before other text. Lines without ";" count anywhere.
        const bool lastOfRecord = i + 1 == lines.size() || lines.at(i + 1).isEmpty()
                || lines.at(i + 1) == separator;
        if (!candidate.off || lastOfRecord)
            result.append(candidate);
    }
    return result;
}

void take(int record, const FileLine &line, Result *result)
{
    const QString head = withoutSwitch(result->applied.texts.at(2 * record + 1));
    // Same command but another wording: the template's value stays. The record counts as matched
    // all the same, so it is not reported as missing too.
    if (!line.parameter.startsWith(head)) {
        result->otherHeadLines.append(line.text);
        return;
    }
    // With the head "M7 S", the line "M7 S5" gives the value "5".
    result->applied.values[record] = line.parameter.mid(head.size());
    ++result->valuesTaken;
    // Only a record flagged "true" takes the file's switch. Another one keeps its head, and is
    // noted in keptOn if the file had it off; its value is taken either way.
    if (result->applied.flags.at(record) == QLatin1String("true"))
        result->applied.texts[2 * record + 1] = line.off ? QLatin1Char(';') + head : head;
    else if (line.off)
        result->keptOn.append(record);
}

} // namespace

QString commandWord(const QString &line)
{
    if (!line.startsWith(QLatin1Char('M')))
        return QString();
    // "M12 S3" gives "M12", and an M without a digit gives nothing. The comparison admits ASCII
    // digits only, where QChar::isDigit() would accept other scripts' digits as well.
    int end = 1;
    while (end < line.size() && line.at(end).unicode() >= '0' && line.at(end).unicode() <= '9')
        ++end;
    return end > 1 ? line.left(end) : QString();
}

Result apply(const ParameterTemplate &fresh, const QString &fileText)
{
    Result result;
    // Starting from a copy lets records the file does not mention keep the template's value and
    // switch.
    result.applied = fresh;
    const QList<FileLine> lines = parameterLines(fileText);
    result.hasParameterLines = !lines.isEmpty();
    if (!result.hasParameterLines)
        return result;

    const int records = fresh.flags.size();
    QHash<QString, QList<int>> recordsOfWord;
    // A head without a command word lands under the empty word, which no file line looks up, so
    // that record ends up among the missing.
    for (int k = 0; k < records; ++k)
        recordsOfWord[commandWord(withoutSwitch(fresh.texts.at(2 * k + 1)))].append(k);

    QHash<QString, int> seen;
    QVector<bool> matched(records, false);
    for (const FileLine &line : lines) {
        const QString word = commandWord(line.parameter);
        // A command may occur in several records. If it heads records 2 and 5, its first line goes
        // to 2, its second to 5, and a third is unknown.
        const int occurrence = seen[word]++;
        const QList<int> candidates = recordsOfWord.value(word);
        if (occurrence >= candidates.size()) {
            result.unknownLines.append(line.text);
            continue;
        }
        matched[candidates.at(occurrence)] = true;
        take(candidates.at(occurrence), line, &result);
    }
    for (int k = 0; k < records; ++k) {
        if (!matched.at(k))
            result.missingRecords.append(k);
    }
    return result;
}

Result carryEdits(const QStringList &texts, const QStringList &values,
                  const ParameterTemplate &other)
{
    // Edits whose command or head the other template lacks are not applied, but listed in the
    // result like a file's.
    return apply(other, ParameterFile::text(texts, values));
}

} // namespace ParameterImport
