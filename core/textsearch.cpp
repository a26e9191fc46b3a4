/*
 * Searches a text backwards from a position and wraps round to its end.
 */
#include "textsearch.h"

namespace TextSearch {

int backwardsAround(const QString &text, const QString &needle, int from)
{
    if (needle.isEmpty() || needle.contains(QLatin1Char('\n')))
        return -1;
    QString searched = text;
    // One character for one, so positions found in the copy hold in text.
    if (searched.contains(QChar::Nbsp))
        searched.replace(QChar::Nbsp, QLatin1Char(' '));
    // from 0 is kept out because lastIndexOf takes -1 as the last character.
    const int before = from > 0 ? int(searched.lastIndexOf(needle, from - 1, Qt::CaseInsensitive)) : -1;
    return before >= 0 ? before : int(searched.lastIndexOf(needle, -1, Qt::CaseInsensitive));
}

} // namespace TextSearch
