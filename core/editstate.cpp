/*
 * Holds the user's working copy of one template beside the template's own values and heads. texts
 * alternates block and head, so record k has them at 2k and 2k + 1, and its value at values[k].
 * readFrom, takeEdits and carryTo replace both sides; store and switchRecord then change only the
 * working copy and mark it as edited. type merely remembers unfinished text, which
 * unexportedRecords lays over the values before comparing them with the template.
 */
#include "editstate.h"

#include <optional>

#include "valuecheck.h"

namespace {

bool containsLineBreak(const QString &value)
{
    return value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
}

} // namespace

bool EditState::isCommentedOut(const QString &head)
{
    return head.startsWith(QLatin1Char(';'));
}

// The edited and unexported marks stay as they were; takeEdits is the one that sets them.
void EditState::readFrom(const ParameterTemplate &read, const QString &path)
{
    flags = read.flags;
    texts = read.texts;
    values = read.values;
    codec = read.codec;
    templatePath = path;
    keepTemplateState(read);
}

void EditState::takeEdits(const ParameterTemplate &applied, const ParameterTemplate &fresh,
                          const QString &path, const QStringList &startingTexts, bool changed)
{
    texts = applied.texts;
    values = applied.values;
    flags = applied.flags;
    codec = fresh.codec;
    templatePath = path;
    // The comparison is kept against fresh, not applied; otherwise the edits just taken over would
    // no longer show as differences.
    keepTemplateState(fresh);
    // Must follow keepTemplateState, which clears fieldTexts.
    fieldTexts = startingTexts;
    edited = changed;
    unexported = changed;
}

void EditState::forget()
{
    texts.clear();
    values.clear();
    flags.clear();
    templatePath.clear();
    // An empty template clears the remembered values, heads and field texts.
    keepTemplateState(ParameterTemplate());
}

void EditState::keepTemplateState(const ParameterTemplate &read)
{
    templateValues = read.values;
    templateHeads.clear();
    for (int record = 1; record < read.texts.size(); record += 2)
        templateHeads << read.texts[record];
    fieldTexts.clear();
}

bool EditState::store(int index, const QString &text)
{
    // Finishing a field ends its typing state even when the text is refused below.
    if (typingIndex == index)
        typingIndex = -1;
    if (text.isEmpty() || containsLineBreak(text) || index < 0 || index >= values.size())
        return false;
    // A field finished again with its old text changes nothing.
    if (values[index] != text)
        unexported = true;
    values[index] = text;
    // A value typed over one taken from a file replaces it on reopening too.
    if (index < fieldTexts.size())
        fieldTexts[index] = text;
    edited = true;
    return true;
}

void EditState::type(int index, const QString &text)
{
    typingIndex = index;
    typingText = text;
}

bool EditState::switchRecord(int record, bool on)
{
    if (record < 0 || record >= texts.size() / 2)
        return false;
    QString &head = texts[2 * record + 1];
    // Off is the opposite of on, so unequal flags mean the head already has the wanted state.
    // Nothing is changed or marked then.
    if (isCommentedOut(head) != on)
        return false;
    head = on ? head.mid(1) : QLatin1Char(';') + head;
    edited = true;
    unexported = true;
    return true;
}

// Carries the edits into another template and returns the heads and lines that found no place
// there. The heads have to be collected first, because texts is overwritten with the carried
// result.
QStringList EditState::carryTo(const ParameterTemplate &other, const QString &path)
{
    QStringList notCarried;
    // A head without a command word writes no line the other template
    // could take.
    for (int k = 1; k < texts.size(); k += 2) {
        const QString &head = texts.at(k);
        if (ParameterImport::commandWord(isCommentedOut(head) ? head.mid(1) : head).isEmpty())
            notCarried << head;
    }
    const ParameterImport::Result carried = ParameterImport::carryEdits(texts, values, other);
    texts = carried.applied.texts;
    values = carried.applied.values;
    flags = carried.applied.flags;
    codec = carried.applied.codec;
    // Restore, open and the marks read the new language's template.
    templatePath = path;
    // The other template, without the edits, becomes the basis of comparison, so carried values
    // still count as changes.
    keepTemplateState(other);
    return notCarried << carried.unknownLines << carried.otherHeadLines;
}

QStringList EditState::problems(bool english) const
{
    QStringList found;
    for (int k = 0; k < values.size() && 2 * k + 1 < texts.size(); ++k)
        found << problem(k, english);
    return found;
}

QString EditState::problem(int record, bool english) const
{
    if (record < 0 || record >= values.size() || 2 * record + 1 >= texts.size())
        return QString();
    // What the template writes for a record is never the user's mistake.
    const std::optional<QString> own = record < templateValues.size()
            ? std::optional<QString>(templateValues.at(record))
            : std::nullopt;
    const ValueCheck::Verdict verdict = ValueCheck::check(texts.at(2 * record),
                                                          texts.at(2 * record + 1),
                                                          values.at(record), own);
    return verdict.valid ? QString() : english ? verdict.english : verdict.chinese;
}

QStringList EditState::valuesWhileTyping(bool *typing) const
{
    // Only text that store would accept counts as typing: an empty text, a line break or an index
    // out of range leaves the stored values showing. The overlay goes into a copy.
    QStringList shown = values;
    *typing = typingIndex >= 0 && typingIndex < shown.size() && !typingText.isEmpty()
              && !containsLineBreak(typingText);
    if (*typing)
        shown[typingIndex] = typingText;
    return shown;
}

QList<EditRecovery::Record> EditState::unexportedRecords() const
{
    bool typing = false;
    const QStringList shown = valuesWhileTyping(&typing);
    // Without the unexported mark and without typing the answer is empty, even where values differ
    // from the template. As soon as a field is being typed in, every differing record is returned,
    // not just that one.
    if (!unexported && !typing)
        return {};
    return EditRecovery::changedRecords(texts, shown, templateValues, templateHeads);
}
