#ifndef TEXTPIECES_H
#define TEXTPIECES_H

#include <QString>

// A text view lays out every line it shows whole, and a rich-text view every
// paragraph it is given: a long text goes to it in pieces of whole lines, and
// a line no one reads to its end is cut.
namespace TextPieces {

// Longer lines show cut, ending in "…".
constexpr int longestLine = 5000;
// A view is given no more at once; a text of this size or less goes whole.
constexpr int pieceChars = 64 * 1024;

// The text with every line of more than maxChars characters cut to maxChars
// and "…". The same string when no line is that long.
QString cutLongLines(const QString &text, int maxChars = longestLine);
// A line of more than maxChars characters as its start and its end around
// "…", maxChars characters in all; a message lists it so.
QString shortened(const QString &line, int maxChars);
// Where the piece that starts at from ends: just after the last line end
// within pieceChars characters, else just after the first line end beyond,
// else at the end of the text.
int pieceEnd(const QString &text, int from, int pieceChars = TextPieces::pieceChars);

} // namespace TextPieces

#endif // TEXTPIECES_H
