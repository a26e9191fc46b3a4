/*
 * Cuts overlong lines and finds where pieces of a text end, counting in QChars. The functions are
 * independent of each other; the two that cut inside a line keep surrogate pairs whole.
 */
#include "textpieces.h"

namespace TextPieces {

QString cutLongLines(const QString &text, int maxChars)
{
    QString cut;
    int copied = 0; // text before this is in cut already
    for (int start = 0; start < text.size();) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end - start > maxChars) {
            if (cut.isNull())
                cut.reserve(text.size());
            int kept = start + maxChars;
            if (text.at(kept - 1).isHighSurrogate())
                --kept; // never half a character
            cut.append(QStringView(text).mid(copied, kept - copied));
            cut.append(QChar(0x2026));
            // The line end is left for the next append: with maxChars 5, "abcdefgh\nxy" gives
            // "abcde…" and later "\nxy".
            copied = end;
        }
        start = end + 1;
    }
    if (cut.isNull())
        return text;
    cut.append(QStringView(text).mid(copied));
    return cut;
}

QString shortened(const QString &line, int maxChars)
{
    if (line.size() <= maxChars)
        return line;
    int head = maxChars / 2;
    // One character goes to the "…": maxChars 10 gives 5 + 1 + 4. maxChars has to be at least 3,
    // so that head and tail are both 1 or more.
    int tail = maxChars - head - 1;
    if (line.at(head - 1).isHighSurrogate())
        --head;
    if (line.at(line.size() - tail).isLowSurrogate())
        --tail;
    return line.left(head) + QChar(0x2026) + line.right(tail);
}

int pieceEnd(const QString &text, int from, int pieceChars)
{
    if (text.size() - from <= pieceChars)
        return text.size();
    int end = text.lastIndexOf(QLatin1Char('\n'), from + pieceChars - 1);
    // Covers no line end at all (-1) as well as one that belongs to an earlier piece.
    if (end < from)
        end = text.indexOf(QLatin1Char('\n'), from + pieceChars);
    return end < 0 ? text.size() : end + 1;
}

} // namespace TextPieces
