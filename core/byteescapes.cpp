/*
 * Turns bytes into UTF-16 text: well-formed UTF-8 is decoded, and a byte that begins no valid
 * sequence becomes a single unit, escapeBase plus the byte. decodeUtf8Escaping walks the bytes,
 * asking readUtf8Sequence at each position, and counts the escapes. forDisplay gives a form of
 * such text with the replacement character in place of each escape, and uses mayHoldEscapes first
 * to return ordinary text untouched.
 */
#include "textcodec_p.h"

namespace TextCodec {

namespace {

// The length (1 to 4) of the well-formed UTF-8 sequence at p and the code
// point it holds, or 0 when p starts none.
int readUtf8Sequence(const uchar *p, const uchar *end, uint *codePoint)
{
    static const uint smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const uchar lead = *p;
    int length = 0;
    uint value = 0;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        value = (value << 6) | (p[i] & 0x3F);
    }
    // Overlong forms such as E0 80 80 fall below the smallest value for their length, and F4 90 80
    // 80 would give 0x110000. Encoded surrogates are refused as well, so a decoded sequence never
    // yields a lone surrogate that could pass for an escape.
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}

} // namespace

QString decodeUtf8Escaping(const QByteArray &bytes, int *escapes)
{
    QString text(bytes.size(), Qt::Uninitialized); // never more units than bytes
    QChar *out = text.data();
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    const uchar *end = p + bytes.size();
    *escapes = 0;
    while (p < end) {
        uint codePoint = 0;
        const int length = readUtf8Sequence(p, end, &codePoint);
        // Just one byte is escaped before trying again, so E2 82 41 gives two escapes and then a
        // plain A.
        if (length == 0) {
            *out++ = QChar(ushort(escapeBase + *p++));
            ++*escapes;
            continue;
        }
        if (QChar::requiresSurrogates(codePoint)) {
            *out++ = QChar(QChar::highSurrogate(codePoint));
            *out++ = QChar(QChar::lowSurrogate(codePoint));
        } else {
            *out++ = QChar(ushort(codePoint));
        }
        p += length;
    }
    text.truncate(int(out - text.constData()));
    return text;
}

// Escapes are surrogates; most texts hold none, and this scan (in blocks the
// compiler can vectorise) lets them skip the walk over escapes.
bool mayHoldEscapes(QStringView text)
{
    const ushort *units = reinterpret_cast<const ushort *>(text.data());
    const qsizetype size = text.size();
    const qsizetype block = 64;
    qsizetype i = 0;
    for (; i + block <= size; i += block) {
        uint surrogates = 0;
        for (qsizetype k = 0; k < block; ++k)
            surrogates |= uint((units[i + k] & 0xF800) == 0xD800);
        if (surrogates)
            return true;
    }
    for (; i < size; ++i) {
        // Genuine surrogate pairs match too, so true means only that the walk is needed.
        if ((units[i] & 0xF800) == 0xD800)
            return true;
    }
    return false;
}

QString forDisplay(const QString &text)
{
    if (!mayHoldEscapes(text))
        return text;
    QString shown;
    shown.reserve(text.size());
    walkEscapes(
            text, [&](QStringView run) { shown.append(run); },
            [&](char) { shown.append(QChar::ReplacementCharacter); });
    return shown;
}

QStringList forDisplay(const QStringList &texts)
{
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString &text : texts)
        shown.append(forDisplay(text));
    return shown;
}

} // namespace TextCodec
