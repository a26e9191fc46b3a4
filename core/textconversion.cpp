/*
 * Converts between bytes and QString in two branches that offer the same functions: QStringDecoder
 * and QStringEncoder from Qt 6 on, QTextCodec before. markedEncoding gets an encoding's name from
 * the leading bytes, isWide sorts out the names with 16-bit or 32-bit units, and the decoders and
 * encode take such a name. No function keeps conversion state between calls, so they can be called
 * in any order.
 */
#include "textconversion.h"

#include <QtGlobal>

#include <algorithm>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#include <QStringEncoder>
#else
#include <QTextCodec>
#endif

namespace TextConversion {

namespace {

// Unpaired surrogates become U+FFFD, so that none passes for an escape.
void replaceUnpairedSurrogates(QString *text)
{
    QChar *chars = text->data();
    for (int i = 0; i < text->size(); ++i) {
        if (!chars[i].isSurrogate())
            continue;
        // A proper pair is stepped over whole: of D83D DE00 DE00 the first two units stay and the
        // third becomes U+FFFD. The bound is tested before the next unit is read.
        if (chars[i].isHighSurrogate() && i + 1 < text->size() && chars[i + 1].isLowSurrogate())
            ++i;
        else
            chars[i] = QChar::ReplacementCharacter;
    }
}

} // namespace

QByteArray markedEncoding(const QByteArray &bytes)
{
    // The length is given because the mark starts with zero bytes: as a plain C string it would be
    // empty, and everything starts with that.
    if (bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        return "UTF-32BE";
    // Has to come before the UTF-16LE test, since FF FE 00 00 starts with FF FE too.
    if (bytes.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)))
        return "UTF-32LE";
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return "UTF-8";
    if (bytes.startsWith("\xFE\xFF"))
        return "UTF-16BE";
    if (bytes.startsWith("\xFF\xFE"))
        return "UTF-16LE";
    return {};
}

bool isWide(const QByteArray &encoding)
{
    // In upper case, so that "utf-16le" counts as well; the prefixes also cover names without LE
    // or BE.
    const QByteArray name = encoding.toUpper();
    return name.startsWith("UTF-16") || name.startsWith("UTF-32");
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

// Qt 6's converters report no error for a cut-off sequence, an unpaired
// surrogate or, in Latin-1, a character written as "?", so those are checked
// here.

namespace {

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isSurrogate())
            continue;
        if (!text[i].isHighSurrogate() || i + 1 == text.size() || !text[i + 1].isLowSurrogate())
            return true;
        // Skips the low half of a proper pair, which would be reported as unpaired on the next
        // round.
        ++i;
    }
    return false;
}

} // namespace

bool decodeUtf8Strictly(const char *bytes, int size, QString *text)
{
    // Checked before decoding, so *text is left alone on failure; the Qt 5 branch has written to
    // it by then.
    if (!QByteArrayView(bytes, size).isValidUtf8())
        return false;
    // QString::fromUtf8() would drop a leading U+FEFF.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    *text = decoder.decode(QByteArrayView(bytes, size));
    return true;
}

QString decodeWide(const QByteArray &encoding, const QByteArray &bytes)
{
    // With its default flags the decoder drops the byte-order mark, so it does not show up in the
    // text.
    QStringDecoder decoder(encoding.constData());
    QString text = decoder.decode(bytes);
    replaceUnpairedSurrogates(&text);
    const int unit = encoding.toUpper().startsWith("UTF-16") ? 2 : 4;
    // The mark is a whole unit itself and does not change the remainder: 7 bytes of UTF-16 give 7
    // % 2 = 1, a cut-off unit that gets one U+FFFD.
    if (bytes.size() % unit != 0)
        text.append(QChar::ReplacementCharacter);
    return text;
}

bool decodesLosslessly(const QByteArray &encoding, const QByteArray &bytes, QString *text)
{
    QStringDecoder decoder(encoding.constData(), QStringConverter::Flag::Stateless);
    *text = decoder.decode(bytes);
    QStringEncoder encoder(encoding.constData(), QStringConverter::Flag::Stateless);
    const QByteArray again = encoder.encode(*text);
    // *text is filled by now whatever the result, so on false it holds a faulty reading.
    return !decoder.hasError() && !encoder.hasError() && again == bytes;
}

QByteArray encode(QStringView text, const QByteArray &encoding, bool *fits)
{
    QStringEncoder encoder(encoding.constData(), QStringConverter::Flag::Stateless);
    // The fallback replaces only the encoder; the name stays unknown, so latin1 below is false and
    // the UTF-8 rules apply.
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The bytes are returned even when *fits becomes false, so a caller has to look at it before
    // using them.
    const QByteArray bytes = encoder.encode(text);
    const bool latin1 = QStringConverter::encodingForName(encoding.constData())
                        == QStringConverter::Latin1;
    // Latin-1 has one byte for each of U+0000 to U+00FF: U+00E9 fits, U+20AC does not.
    const auto inLatin1 = [](QChar c) { return c.unicode() <= 0xFF; };
    *fits = !encoder.hasError() && (isWide(encoding) || !hasUnpairedSurrogate(text))
            && (!latin1 || std::all_of(text.begin(), text.end(), inLatin1));
    return bytes;
}

#else

namespace {

QTextCodec *codecNamed(const QByteArray &name)
{
    QTextCodec *codec = QTextCodec::codecForName(name);
    return codec ? codec : QTextCodec::codecForMib(106); // UTF-8
}

} // namespace

bool decodeUtf8Strictly(const char *bytes, int size, QString *text)
{
    // IgnoreHeader keeps a leading U+FEFF in the text instead of taking it for a mark.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = QTextCodec::codecForMib(106)->toUnicode(bytes, size, &state);
    // A sequence cut off at the end counts as remaining, not as invalid, so both have to be zero.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QString decodeWide(const QByteArray &encoding, const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QString text = codecNamed(encoding)->toUnicode(bytes.constData(), bytes.size(), &state);
    replaceUnpairedSurrogates(&text);
    if (state.remainingChars > 0)
        text.append(QChar::ReplacementCharacter);
    return text;
}

bool decodesLosslessly(const QByteArray &encoding, const QByteArray &bytes, QString *text)
{
    QTextCodec *codec = codecNamed(encoding);
    *text = codec->toUnicode(bytes);
    // Without IgnoreHeader a UTF encoder may put a mark in front, and the comparison would fail
    // for bytes that have none.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->fromUnicode(text->constData(), text->size(), &state) == bytes;
}

// A high surrogate at the very end is held back for a low one that never
// comes: GB18030 drops it without counting it.
QByteArray encode(QStringView text, const QByteArray &encoding, bool *fits)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codecNamed(encoding)->fromUnicode(text.data(), int(text.size()), &state);
    *fits = state.invalidChars == 0 && state.remainingChars == 0
            && (text.isEmpty() || !text.back().isHighSurrogate());
    return bytes;
}

#endif

} // namespace TextConversion
