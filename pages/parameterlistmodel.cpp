/*
 * Serves the records of a parameter view as list rows, working from two sets of lists: the live
 * edit state, held by reference, and a remembered set from the last refresh. Rows are counted from
 * the remembered set, while texts and values are read from the live one. After the live lists
 * change, refresh compares the two sets, remembers the new one, then signals either a reset or
 * just the rows and roles that differ.
 */
#include "parameterlistmodel.h"

#include "editstate.h"
#include "textcodec.h"

namespace {

// A field is given no longer text to lay out; a longer value taken from a
// file shows as its placeholder, which is cut to what fits.
const int fieldCharacters = 4000;

// Past the end this gives a null string, which switchedOn can tell from an entry that is present
// but empty.
QString entry(const QStringList &list, int i)
{
    return i < list.size() ? list.at(i) : QString();
}

// The template marks a record that can be switched off with "true".
bool switchable(const QStringList &flags, int k)
{
    return entry(flags, k) == QLatin1String("true");
}

bool switchedOn(const QString &head)
{
    return !head.isNull() && !EditState::isCommentedOut(head);
}

// Which of a record's sources differ between two sets of lists.
enum Source { Comment = 1, Head = 2, Value = 4, Flag = 8, TemplateValue = 16, TemplateHead = 32,
              // Each source is a bit of its own, so one int holds any mix of them. Language stands
              // for no list: changedRoles sets it when the problem text may differ.
              FieldText = 64, Language = 128 };

// A missing entry differs from an empty one. With three entries in a and two in b, index 2 differs
// whatever it holds; index 3, missing from both, does not.
bool differs(const QStringList &a, const QStringList &b, int i)
{
    const bool inA = i < a.size();
    return inA != (i < b.size()) || (inA && a.at(i) != b.at(i));
}

} // namespace

// The state is not copied, so it must outlive the model.
ParameterListModel::ParameterListModel(const EditState &state, QObject *parent)
    : QAbstractListModel(parent)
    , state(state)
{
    remember(false);
}

int ParameterListModel::records(const QStringList &texts, const QStringList &flags)
{
    // Texts alternate comment and head, so an odd count still makes a row for the last comment:
    // five texts give three records, and four flags beside them raise that to four.
    return qMax(flags.size(), (texts.size() + 1) / 2);
}

int ParameterListModel::rowCount(const QModelIndex &parent) const
{
    // Counts what was last shown, since a view must not see a new count before the reset that
    // announces it.
    return parent.isValid() ? 0 : records(shown.texts, shown.flags);
}

QVariant ParameterListModel::data(const QModelIndex &index, int role) const
{
    const int k = index.row();
    // The live lists may already be shorter than the shown rows, so passing this check does not
    // prove that a list has an entry k; each lookup below tests its own list.
    if (!index.isValid() || k >= rowCount())
        return QVariant();
    const bool hasValue = k < state.values.size();
    const bool switchable = ::switchable(state.flags, k);
    const QString head = entry(state.texts, 2 * k + 1);
    // A value with no template value to compare with counts as unchanged.
    const bool valueChanged = hasValue && k < state.templateValues.size()
                              && state.values.at(k) != state.templateValues.at(k);
    const bool switchChanged = switchable && k < state.templateHeads.size()
                               && switchedOn(head) != switchedOn(state.templateHeads.at(k));
    switch (role) {
    case CommentRole:
        return TextCodec::forDisplay(entry(state.texts, 2 * k));
    case HeadRole:
        return 2 * k + 1 < state.texts.size() ? QVariant(TextCodec::forDisplay(head)) : QVariant();
    case ValueRole:
        return hasValue ? QVariant(TextCodec::forDisplay(state.values.at(k))) : QVariant();
    case FieldTextRole: {
        const QString text = entry(state.fieldTexts, k);
        return text.size() <= fieldCharacters ? TextCodec::forDisplay(text) : QString();
    }
    case ValueChangedRole:
        return valueChanged;
    case TemplateValueRole:
        return valueChanged ? TextCodec::forDisplay(state.templateValues.at(k)) : QString();
    case ProblemRole:
        // Worded in the language of the last refresh, so a language switch reaches this text only
        // through refresh.
        return state.problem(k, shown.english);
    case SwitchableRole:
        return switchable;
    // A record without a switch has a box that stays hidden, checked.
    case SwitchedOnRole:
        return !switchable || switchedOn(head);
    case SwitchChangedRole:
        return switchChanged;
    case TemplateHeadRole:
        return switchChanged ? TextCodec::forDisplay(state.templateHeads.at(k)) : QString();
    }
    return QVariant();
}

// With three records that all have values, and switches on records 0 and 2, the stops run 0, 2, 4,
// 1, 5. Forward from the last field finds box 1; backward from that box finds no earlier one and
// returns field 4.
int ParameterListModel::tabStop(int record, bool box, bool forward) const
{
    // Capped because the live values may outnumber the rows shown.
    const int fields = qMin(state.values.size(), rowCount());
    const auto nextBox = [&](int from, int step) {
        for (int k = from; k >= 0 && k < rowCount(); k += step) {
            if (switchable(state.flags, k))
                return 2 * k + 1;
        }
        return -1;
    };
    // Going backward starts one past the last record, which the branch for boxes below handles, so
    // the call nests only once.
    if (record < 0)
        return forward ? (fields > 0 ? 0 : nextBox(0, 1)) : tabStop(rowCount(), false, false);
    if (forward) {
        if (!box && record + 1 < fields)
            return 2 * (record + 1);
        return nextBox(box ? record + 1 : 0, 1);
    }
    if (box || record >= fields) {
        const int previous = nextBox(qMin(record, rowCount()) - 1, -1);
        return previous >= 0 ? previous : fields > 0 ? 2 * (fields - 1) : -1;
    }
    return record > 0 ? 2 * (record - 1) : -1;
}

QHash<int, QByteArray> ParameterListModel::roleNames() const
{
    return {{CommentRole, "comment"},
            {HeadRole, "head"},
            {ValueRole, "value"},
            {FieldTextRole, "fieldText"},
            {ValueChangedRole, "valueChanged"},
            {TemplateValueRole, "templateValue"},
            {ProblemRole, "problem"},
            {SwitchableRole, "switchable"},
            {SwitchedOnRole, "switchedOn"},
            {SwitchChangedRole, "switchChanged"},
            {TemplateHeadRole, "templateHead"}};
}

// Gathers the sources that differ, then maps them to the roles computed from them. It has to run
// before remember, which overwrites the lists compared against.
QVector<int> ParameterListModel::changedRoles(int k) const
{
    int sources = 0;
    const auto mark = [&](const QStringList &now, const QStringList &before, int i, Source s) {
        if (differs(now, before, i))
            sources |= s;
    };
    mark(state.texts, shown.texts, 2 * k, Comment);
    mark(state.texts, shown.texts, 2 * k + 1, Head);
    mark(state.values, shown.values, k, Value);
    mark(state.flags, shown.flags, k, Flag);
    mark(state.templateValues, shown.templateValues, k, TemplateValue);
    mark(state.templateHeads, shown.templateHeads, k, TemplateHead);
    mark(state.fieldTexts, shown.fieldTexts, k, FieldText);
    if (sources & (Comment | Head | Value | TemplateValue))
        sources |= Language; // the problem is checked again
    QVector<int> roles;
    // Skips roles already listed. The calls below run in a fixed order, so rows with the same
    // sources get equal lists, which refresh relies on to join them.
    const auto add = [&](int from, std::initializer_list<int> added) {
        if (sources & from)
            for (int role : added)
                if (!roles.contains(role))
                    roles << role;
    };
    add(Comment, {CommentRole});
    // The template's head is reported too, because that role is empty unless the switch differs
    // from the template.
    add(Head, {HeadRole, SwitchedOnRole, SwitchChangedRole, TemplateHeadRole});
    add(Value, {ValueRole, ValueChangedRole, TemplateValueRole});
    add(Flag, {SwitchableRole, SwitchedOnRole, SwitchChangedRole, TemplateHeadRole});
    add(TemplateValue, {ValueChangedRole, TemplateValueRole});
    add(TemplateHead, {SwitchChangedRole, TemplateHeadRole});
    add(FieldText, {FieldTextRole});
    add(Language, {ProblemRole});
    return roles;
}

void ParameterListModel::refresh(bool english)
{
    if (records(state.texts, state.flags) != rowCount()) {
        // The lists are replaced between the two calls because rowCount reads them: the old count
        // holds until the reset begins, the new one once it ends.
        beginResetModel();
        remember(english);
        endResetModel();
        return;
    }
    const bool languageChanged = english != shown.english;
    const bool same = shown.texts == state.texts && shown.values == state.values
                      && shown.flags == state.flags && shown.templateValues == state.templateValues
                      && shown.templateHeads == state.templateHeads
                      && shown.fieldTexts == state.fieldTexts;
    if (same && !languageChanged) {
        remember(english); // equal lists read afresh: share them instead
        return;
    }
    QVector<QVector<int>> rows;
    for (int k = 0; k < rowCount(); ++k) {
        QVector<int> roles = same ? QVector<int>() : changedRoles(k);
        if (languageChanged && !roles.contains(ProblemRole))
            roles << ProblemRole;
        rows << roles;
    }
    // Comes after the comparison, which needs the old lists, and before the signals, since a view
    // may read data at once and the problem text uses the remembered language.
    remember(english);
    // One signal for each run of rows with the same roles changed.
    for (int first = 0; first < rows.size();) {
        // Rows with roles A, A, none, B give two signals, for rows 0 to 1 and row 3; a run without
        // changes is passed over.
        int last = first;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(first))
            ++last;
        if (!rows.at(first).isEmpty())
            emit dataChanged(index(first), index(last), rows.at(first));
        first = last + 1;
    }
}

void ParameterListModel::remember(bool english)
{
    // The order must follow the fields of Shown: all six lists have the same type, so a swapped
    // pair would still compile.
    shown = {state.texts,         state.values,         state.flags,
             state.templateValues, state.templateHeads, state.fieldTexts,
             english};
}
