#include "textcodec_p.h"

#include "textconversion.h"

namespace TextCodec {

namespace {

// How unlikely a reading is: an unusual character weighs 2, an uncommon one 1.
const int unusual = 2;
const int uncommon = 1;

// Text read as Latin-1 by mistake shows C1 control characters and runs of
// signs and accented letters; real Latin-1 text has a lone sign (°, µ) or
// accented letter between ASCII, now and then two letters in a row (öß).
int weighLatin1(const QByteArray &bytes)
{
    const auto nonAscii = [&bytes](int i) {
        return i >= 0 && i < bytes.size() && uchar(bytes.at(i)) >= 0x80;
    };
    int weight = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes.at(i));
        if (byte < 0x80)
            continue;
        const bool sign = byte < 0xC0 || byte == 0xD7 || byte == 0xF7;
        if (byte < 0xA0 || (sign && (nonAscii(i - 1) || nonAscii(i + 1))))
            weight += unusual;
        else if (nonAscii(i - 1))
            weight += uncommon;
    }
    return weight;
}

// Chinese text keeps to the 3755 common hanzi (lead bytes B0-D7) and the rows
// of punctuation, numbers and full-width forms (A1-A3), all with trail bytes
// A1-FE; the other GB2312 hanzi (D8-F7) are uncommon. UTF-8 read as GB18030
// gives those (its lead bytes for Chinese are E4-E9) and characters from the
// other rows; a Latin-1 letter before an ASCII letter gives an extension
// character. Meant for valid GB18030, it walks any bytes.
int weighGb18030(const QByteArray &bytes)
{
    int weight = 0;
    const int size = bytes.size();
    for (int i = 0; i < size;) {
        const uchar lead = uchar(bytes.at(i));
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const uchar trail = i + 1 < size ? uchar(bytes.at(i + 1)) : 0;
        if (trail >= 0x30 && trail <= 0x39) { // a four-byte character
            weight += unusual;
            i += 4;
            continue;
        }
        const bool gb2312Trail = trail >= 0xA1 && trail <= 0xFE;
        if (!gb2312Trail || (lead > 0xA3 && lead < 0xB0) || lead < 0xA1 || lead > 0xF7)
            weight += unusual;
        else if (lead > 0xD7)
            weight += uncommon;
        i += 2;
    }
    return weight;
}

} // namespace

DecodedText bestReading(const QByteArray &bytes)
{
    const int latin1 = weighLatin1(bytes);
    int escapes = 0;
    DecodedText utf8{decodeUtf8Escaping(bytes, &escapes), "UTF-8"};
    const int lightest = qMin(latin1, escapes * unusual);
    // The weighing walks the bytes only; the costly check that they are
    // GB18030 at all comes after it.
    DecodedText gb18030{QString(), "GB18030"};
    if (weighGb18030(bytes) < lightest
        && TextConversion::decodesLosslessly("GB18030", bytes, &gb18030.text))
        return gb18030;
    if (escapes * unusual < latin1)
        return utf8;
    // Latin-1 maps every byte to a character and back, so comments in an
    // unknown 8-bit encoding survive an export unchanged. The size is given:
    // the byte-array overload stops at a NUL byte.
    return {QString::fromLatin1(bytes.constData(), bytes.size()), "ISO-8859-1"};
}

} // namespace TextCodec
