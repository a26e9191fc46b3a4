/*
 * Looks a query up in the interleaved lists and steps through the hits. find() fills the match
 * list and next() walks round it; both store the record reached under the view last searched,
 * where a refreshing find() looks it up again.
 */
#include "parametersearch.h"
#include "texts.h"

namespace ParameterSearch {

QList<int> matches(const QStringList &texts, const QString &query)
{
    QList<int> found;
    if (query.isEmpty())
        return found;
    // Record r owns entries 2r and 2r + 1, so five entries give records 0 and 1 and the unpaired
    // last one is skipped.
    for (int record = 0; 2 * record + 1 < texts.size(); ++record) {
        if (texts.at(2 * record).contains(query, Qt::CaseInsensitive)
            || texts.at(2 * record + 1).contains(query, Qt::CaseInsensitive))
            found.append(record);
    }
    return found;
}

} // namespace ParameterSearch

void SearchCursor::find(int viewIndex, const QStringList &texts, const QString &text, bool refresh)
{
    view = viewIndex;
    query = text;
    found = ParameterSearch::matches(texts, query);
    // Must run before remember() overwrites the entry. A forgotten view holds -1, which is no
    // record, so it falls back to the first match.
    const int kept = refresh ? int(found.indexOf(remembered.at(view))) : -1;
    current = kept >= 0 ? kept : found.isEmpty() ? -1 : 0;
    remember();
}

bool SearchCursor::next()
{
    if (found.isEmpty())
        return false;
    current = (current + 1) % int(found.size());
    remember();
    return true;
}

void SearchCursor::forget(int viewIndex)
{
    remembered[viewIndex] = -1;
}

int SearchCursor::currentRecord() const
{
    return current < 0 ? -1 : found.at(current);
}

QString SearchCursor::countText(bool english) const
{
    if (query.isEmpty())
        return QString();
    if (found.isEmpty())
        return TextsIn(english).translate("ParameterSearch", "no match");
    return QStringLiteral("%1 / %2").arg(current + 1).arg(found.size());
}

void SearchCursor::remember()
{
    remembered[view] = currentRecord();
}
