#ifndef TEXTCODEC_P_H
#define TEXTCODEC_P_H

// What the text codec's sources share; other units include textcodec.h.

#include "textcodec.h"

namespace TextCodec {

const ushort escapeBase = 0xDC00;

// Every byte that starts no well-formed UTF-8 sequence becomes its escape.
QString decodeUtf8Escaping(const QByteArray &bytes, int *escapes);
// Bytes that are not valid UTF-8 and carry no byte-order mark.
DecodedText bestReading(const QByteArray &bytes);

inline bool isEscapeAt(const QChar *chars, int i)
{
    const ushort unit = chars[i].unicode();
    return unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF
           && (i == 0 || !chars[i - 1].isHighSurrogate());
}

// False when the text holds no surrogate, so no escape either.
bool mayHoldEscapes(QStringView text);

// Calls onText for each run of characters between escapes and onEscape with
// the byte of each escape, in text order.
template<typename OnText, typename OnEscape>
void walkEscapes(QStringView text, OnText onText, OnEscape onEscape)
{
    if (!mayHoldEscapes(text)) {
        onText(text);
        return;
    }
    const QChar *chars = text.data();
    const int size = int(text.size());
    int start = 0;
    for (int i = 0; i < size; ++i) {
        if (!isEscapeAt(chars, i))
            continue;
        if (i > start)
            onText(text.mid(start, i - start));
        onEscape(char(chars[i].unicode() - escapeBase));
        start = i + 1;
    }
    if (start < size)
        onText(text.mid(start));
}

} // namespace TextCodec

#endif // TEXTCODEC_P_H
