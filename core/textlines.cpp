/*
 * Splits a text into lines and drops each "\r" on the way. LineReader hands out views, mostly
 * straight into its text, and lines and joinLines copy them into a list or into one string in
 * which each line ends in "\n".
 */
#include "textcodec.h"

namespace TextCodec {

LineReader::LineReader(const QString &text)
    : content(text)
{
    int size = text.size();
    while (size > 0 && text.at(size - 1) == QLatin1Char('\r'))
        --size;
    // A final "\n" ends the last line and starts no empty one: "a\r\n" gives end 2, so the next
    // start, 3, is past it.
    if (size > 0)
        end = text.at(size - 1) == QLatin1Char('\n') ? size - 1 : size;
}

bool LineReader::next(QStringView *line)
{
    if (position > end)
        return false;
    const QChar *characters = content.constData();
    const int start = position;
    int stop = start;
    int lastKept = start; // one past the last character that is not a "\r"
    bool innerReturn = false;
    for (; stop < end && characters[stop] != QLatin1Char('\n'); ++stop) {
        if (characters[stop] != QLatin1Char('\r')) {
            // True once a kept character follows a dropped "\r"; returns at the line's end are
            // left out by lastKept alone.
            innerReturn = innerReturn || lastKept != stop;
            lastKept = stop + 1;
        }
    }
    position = stop + 1;
    *line = QStringView(characters + start, lastKept - start);
    if (innerReturn) {
        // The list owns the cleaned copy, so the view stays valid after this call.
        withoutCarriageReturns.append(line->toString().remove(QLatin1Char('\r')));
        *line = withoutCarriageReturns.constLast();
    }
    return true;
}

QStringList lines(const QString &text)
{
    QStringList result;
    LineReader reader(text);
    QStringView line;
    while (reader.next(&line))
        result.append(line.toString());
    return result;
}

QString joinLines(const QString &text)
{
    QString result;
    result.reserve(text.size() + 1);
    LineReader reader(text);
    QStringView line;
    while (reader.next(&line)) {
        result.append(line);
        result.append(QLatin1Char('\n'));
    }
    return result;
}

} // namespace TextCodec
