#ifndef TEXTSEARCH_H
#define TEXTSEARCH_H

#include <QString>

namespace TextSearch {

// Where the last match of needle starts that starts before from, not
// case-sensitive; when there is none, the last match of all. A match lies
// within a line, and a no-break space in the text matches a blank, as in a
// text edit's own find. -1 when the needle is empty or nowhere.
int backwardsAround(const QString &text, const QString &needle, int from);

} // namespace TextSearch

#endif // TEXTSEARCH_H
