/*
 * Reads a parameter file leniently and lays its values over a copy of a fresh template. readLines
 * sorts the lines into parameters, comments and ignored ones and decides whether the text is in
 * template form. apply then offers the nth line of a command word to the nth record with that
 * word, and Importer checks the head and takes the value. Lines that do not fit are listed in the
 * Result, and a record that takes no line keeps the template's value. carryEdits sends edited
 * lists down the same path.
 */
#include "parameterimport.h"

#include "parameterfile.h"
#include "textcodec.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace ParameterImport {

namespace {

const QLatin1String separator("; ==================================");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

int skipBlanks(const QString &text, int at)
{
    while (at < text.size() && isBlank(text.at(at)))
        ++at;
    return at;
}

QString withoutSwitch(const QString &line)
{
    return line.startsWith(QLatin1Char(';')) ? line.mid(1) : line;
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// False when the line holds no command word where a parameter line has it.
bool readParameterLine(const QString &text, FileLine *line)
{
    // For "  ;m92 X80 ; steps", off is true, the word is M92 and the rest is " X80 ". A blank
    // between the semicolon and the M leaves the word empty, so "; M92 sets steps" is not a
    // parameter line.
    int at = skipBlanks(text, 0);
    line->text = text;
    line->off = at < text.size() && (text.at(at) == QLatin1Char(';') || text.at(at) == QLatin1Char('~'));
    line->templateLine = at < text.size() && text.at(at) == QLatin1Char('~');
    if (line->off)
        ++at;
    line->word = commandWord(text.mid(at));
    if (line->word.isEmpty())
        return false;
    // commandWord may change the case of the M but not the length, so the word's size also tells
    // where the rest starts.
    line->rest = text.mid(at + line->word.size());
    const int comment = line->rest.indexOf(QLatin1Char(';'));
    if (comment >= 0)
        line->rest.truncate(comment);
    return true;
}


// The record's head without its word and blanks, as a line must follow its
// word with it.
QString headLetters(const QString &head)
{
    QString letters = withoutSwitch(head).mid(commandWord(withoutSwitch(head)).size());
    letters.remove(QLatin1Char(' '));
    letters.remove(QLatin1Char('\t'));
    return letters;
}

// The value the line holds for a record of this head; false when the line
// has another head.
bool valueFor(const QString &head, const FileLine &line, bool templateForm, QString *value)
{
    // Head "M92 X" asks for the letter X, so a rest of " x 80 " gives "80": case and the blanks
    // before a letter do not count. A head with nothing after its word takes the whole rest.
    int at = 0;
    for (const QChar letter : headLetters(head)) {
        at = skipBlanks(line.rest, at);
        if (at >= line.rest.size() || line.rest.at(at).toUpper() != letter.toUpper())
            return false;
        ++at;
    }
    *value = line.rest.mid(at).trimmed();
    if (templateForm && value->startsWith(QLatin1Char('&')))
        value->remove(0, 1);
    return true;
}

// Longest run of records, in file order, that rises as the template's does.
int longestRising(const QVector<int> &records)
{
    // tails[n] is the lowest record that can end a rising run of n + 1 records. Records 0, 2, 1, 3
    // leave 0, 1, 3, so the result is 3.
    QVector<int> tails;
    for (int record : records) {
        const auto place = std::lower_bound(tails.begin(), tails.end(), record);
        if (place == tails.end())
            tails.append(record);
        else
            *place = record;
    }
    return tails.size();
}

class Importer
{
public:
    Importer(const ParameterTemplate &fresh, bool templateForm, Result *result)
        : result(result)
        , templateForm(templateForm)
        , taken(fresh.flags.size(), false)
    {
        result->applied = fresh;
        result->isTemplate = templateForm;
    }

    // False when the line's head is not the record's.
    bool take(int record, const FileLine &line)
    {
        const QString head = withoutSwitch(result->applied.texts.at(2 * record + 1));
        QString value;
        if (!valueFor(head, line, templateForm, &value))
            return false;
        result->applied.values[record] = value;
        // The line as head and value are written out. "M92 X 80" differs from "M92 X80", so it is
        // listed as lenient although its value is taken.
        const QString ownForm = (line.off ? QStringLiteral(";") : QString()) + head + value;
        if (line.text != ownForm && !templateForm)
            result->lenientLines.append(line.text);
        // A repeat overwrites the value but is neither counted nor put in the order again.
        if (!taken.at(record)) {
            taken[record] = true;
            ++result->valuesTaken;
            order.append(record);
        }
        // Only a record flagged "true" can be switched on or off by the file. For the others the
        // value is taken, the head stays as it is, and a switched-off line is noted in keptOn.
        if (result->applied.flags.at(record) == QLatin1String("true"))
            result->applied.texts[2 * record + 1] = line.off ? QLatin1Char(';') + head : head;
        else if (line.off && !result->keptOn.contains(record))
            result->keptOn.append(record);
        return true;
    }

    // The board ends with the last active line of a word: it sets the record
    // of that head again. A switched-off repeat changes nothing.
    void takeRepeat(const QList<int> &records, const FileLine &line)
    {
        result->repeatedLines.append(line.text);
        if (line.off)
            return;
        for (int record : records) {
            if (take(record, line))
                return;
        }
    }

    int inOrder() const { return longestRising(order); }

private:
    Result *result;
    const bool templateForm;
    QVector<bool> taken;
    QVector<int> order;
};

} // namespace

FileLines readLines(const QString &fileText)
{
    const QStringList lines = TextCodec::lines(fileText);
    FileLines result;
    bool separators = false;
    int ampersands = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &text = lines.at(i);
        const QString trimmed = text.trimmed();
        separators = separators || trimmed == separator;
        FileLine line;
        if (readParameterLine(text, &line)) {
            ampersands += line.templateLine || line.rest.contains(QLatin1Char('&')) ? 1 : 0;
            // A line switched off with a semicolon is a parameter only at the end of its record;
            // with more text right below it, it belongs to the comment block.
            const bool lastOfRecord = i + 1 == lines.size() || lines.at(i + 1).trimmed().isEmpty()
                    || lines.at(i + 1).trimmed() == separator;
            if (!line.off || line.templateLine || lastOfRecord) {
                result.parameters.append(line);
                continue;
            }
        }
        if (trimmed.startsWith(QLatin1Char(';'))) {
            if (trimmed != separator)
                result.comments.append(trimmed);
        } else if (!trimmed.isEmpty()) {
            result.ignored.append(text);
        }
    }
    // Template form needs an ampersand or tilde on at least half as many lines as there are
    // parameters: with 9 parameters, 5 will do and 4 will not. A single separator line rules it
    // out.
    result.templateForm = !separators && ampersands > 0 && 2 * ampersands >= result.parameters.size();
    return result;
}

QString commandWord(const QString &line)
{
    if (line.isEmpty() || line.at(0).toUpper() != QLatin1Char('M'))
        return QString();
    int end = 1;
    while (end < line.size() && isDigit(line.at(end)))
        ++end;
    return end > 1 ? QLatin1Char('M') + line.mid(1, end - 1) : QString();
}

Result apply(const ParameterTemplate &fresh, const QString &fileText)
{
    return apply(fresh, readLines(fileText));
}

Result apply(const ParameterTemplate &fresh, const FileLines &file)
{
    Result result;
    Importer importer(fresh, file.templateForm, &result);
    result.parameterLines = file.parameters.size();
    result.hasParameterLines = !file.parameters.isEmpty();
    if (!result.hasParameterLines)
        return result;
    result.ignoredLines = file.ignored;
    result.commentLines = file.comments;

    const int records = fresh.flags.size();
    QHash<QString, QList<int>> recordsOfWord;
    for (int k = 0; k < records; ++k)
        recordsOfWord[commandWord(withoutSwitch(fresh.texts.at(2 * k + 1)))].append(k);

    QHash<QString, int> seen;
    QVector<bool> matched(records, false);
    for (const FileLine &line : file.parameters) {
        // Switched-off lines count too, so they hold their record's place. With a word at records
        // 4 and 9, its first line goes to 4, its second to 9, and a third is a repeat.
        const int occurrence = seen[line.word]++;
        const QList<int> candidates = recordsOfWord.value(line.word);
        if (candidates.isEmpty()) {
            result.unknownLines.append(line.text);
        } else if (occurrence >= candidates.size()) {
            importer.takeRepeat(candidates, line);
        } else {
            // Set before the head is checked, so a record whose line has another head is not
            // reported as missing as well.
            matched[candidates.at(occurrence)] = true;
            if (!importer.take(candidates.at(occurrence), line))
                result.otherHeadLines.append(line.text);
        }
    }
    for (int k = 0; k < records; ++k) {
        if (!matched.at(k))
            result.missingRecords.append(k);
    }
    result.takenInOrder = importer.inOrder();
    return result;
}

// Writes the lists out as file text and imports that, so edits follow the import's matching rules
// and the Result tells what the other template could not take.
Result carryEdits(const QStringList &texts, const QStringList &values,
                  const ParameterTemplate &other)
{
    return apply(other, ParameterFile::text(texts, values));
}

} // namespace ParameterImport
