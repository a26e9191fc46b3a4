#include "textcodec.h"

#include <QTextCodec>

namespace TextCodec {

namespace {

const ushort escapeBase = 0xDC00;

QTextCodec *codecNamed(const QByteArray &name)
{
    QTextCodec *codec = QTextCodec::codecForName(name);
    return codec ? codec : QTextCodec::codecForMib(106); // UTF-8
}

// A byte-order mark was handled before, so a leading U+FEFF is text.
bool decodeStrictly(QTextCodec *codec, const QByteArray &bytes, QString *text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// The GB18030 decoder replaces bytes it cannot read without counting them as
// invalid; only a text that encodes back to the same bytes was read right.
bool decodesLosslessly(QTextCodec *codec, const QByteArray &bytes, QString *text)
{
    *text = codec->toUnicode(bytes);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->fromUnicode(text->constData(), text->size(), &state) == bytes;
}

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
        value = (value << 6) | (p[i] & 0x3F);
    }
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}

// Every byte that starts no well-formed sequence becomes its escape.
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

// These files are read only, never written back in their own encoding, so a
// unit that is no character (an unpaired surrogate, a cut-off last unit)
// reads as U+FFFD and cannot pass for an escape.
DecodedText decodeWide(QTextCodec *codec, const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    QChar *chars = text.data();
    for (int i = 0; i < text.size(); ++i) {
        if (!chars[i].isSurrogate())
            continue;
        if (chars[i].isHighSurrogate() && i + 1 < text.size() && chars[i + 1].isLowSurrogate())
            ++i;
        else
            chars[i] = QChar::ReplacementCharacter;
    }
    if (state.remainingChars > 0)
        text.append(QChar::ReplacementCharacter);
    return {text, codec->name()};
}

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

// Bytes that are not valid UTF-8 and carry no byte-order mark.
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
        && decodesLosslessly(codecNamed("GB18030"), bytes, &gb18030.text))
        return gb18030;
    if (escapes * unusual < latin1)
        return utf8;
    // Latin-1 maps every byte to a character and back, so comments in an
    // unknown 8-bit encoding survive an export unchanged. The size is given:
    // the byte-array overload stops at a NUL byte.
    return {QString::fromLatin1(bytes.constData(), bytes.size()), "ISO-8859-1"};
}

bool isEscapeAt(const QChar *chars, int i)
{
    const ushort unit = chars[i].unicode();
    return unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF
           && (i == 0 || !chars[i - 1].isHighSurrogate());
}

// Escapes are surrogates; most texts hold none, and this scan (in blocks the
// compiler can vectorise) lets them skip the walk below.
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
        if ((units[i] & 0xF800) == 0xD800)
            return true;
    }
    return false;
}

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

// UTF-16BE, UTF-16LE, UTF-16, UTF-32, UTF-32BE, UTF-32LE.
bool isWide(QTextCodec *codec)
{
    const int mib = codec->mibEnum();
    return (mib >= 1013 && mib <= 1015) || (mib >= 1017 && mib <= 1019);
}

// A high surrogate at the very end is held back for a low one that never
// comes: GB18030 drops it without counting it.
QByteArray encodeWhole(QTextCodec *codec, QStringView text, bool *fits)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(text.data(), int(text.size()), &state);
    *fits = state.invalidChars == 0 && state.remainingChars == 0
            && (text.isEmpty() || !text.back().isHighSurrogate());
    return bytes;
}

QByteArray encodeView(QStringView text, const QByteArray &codec, bool *fits)
{
    QTextCodec *textCodec = codecNamed(codec);
    // Escapes are unpaired surrogates, which the 8-bit encoders refuse: a text
    // they take whole holds none. The UTF-16 and UTF-32 ones take them as units.
    if (!isWide(textCodec)) {
        const QByteArray bytes = encodeWhole(textCodec, text, fits);
        if (*fits)
            return bytes;
    }
    QByteArray bytes;
    *fits = true;
    walkEscapes(
            text,
            [&](QStringView run) {
                bool runFits = false;
                bytes += encodeWhole(textCodec, run, &runFits);
                *fits = *fits && runFits;
            },
            [&](char byte) { bytes += byte; });
    return bytes;
}

} // namespace

DecodedText decode(const QByteArray &bytes)
{
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    QTextCodec *marked = QTextCodec::codecForUtfText(bytes, nullptr);
    if (marked && marked->mibEnum() != utf8->mibEnum())
        return decodeWide(marked, bytes);
    // A view of the bytes after the mark, not a copy.
    const int markSize = marked ? 3 : 0;
    const QByteArray content =
            QByteArray::fromRawData(bytes.constData() + markSize, bytes.size() - markSize);
    DecodedText decoded{QString(), "UTF-8"};
    if (decodeStrictly(utf8, content, &decoded.text))
        return decoded;
    if (!marked)
        return bestReading(content);
    int escapes = 0;
    decoded.text = decodeUtf8Escaping(content, &escapes);
    return decoded;
}

QByteArray encode(const QString &text, const QByteArray &codec, bool *fits)
{
    bool allFit = false;
    const QByteArray bytes = encodeView(text, codec, &allFit);
    if (fits)
        *fits = allFit;
    return bytes;
}

bool canEncode(QStringView text, const QByteArray &codec)
{
    bool fits = false;
    encodeView(text, codec, &fits);
    return fits;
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

LineReader::LineReader(const QString &text)
    : content(text)
{
    int size = text.size();
    while (size > 0 && text.at(size - 1) == QLatin1Char('\r'))
        --size;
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
            innerReturn = innerReturn || lastKept != stop;
            lastKept = stop + 1;
        }
    }
    position = stop + 1;
    *line = QStringView(characters + start, lastKept - start);
    if (innerReturn) {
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

bool readFile(const QString &path, DecodedText *out, QString *reason)
{
    FileReading::Failure failure;
    if (readFile(path, FileReading::Kind::Text, out, &failure))
        return true;
    if (reason)
        *reason = failure.reason(true);
    return false;
}

bool readFile(const QString &path, FileReading::Kind kind, DecodedText *out,
              FileReading::Failure *failure)
{
    QByteArray bytes;
    if (!FileReading::read(path, kind, &bytes, failure))
        return false;
    *out = decode(bytes);
    return true;
}

} // namespace TextCodec
