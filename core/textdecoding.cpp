#include "textcodec_p.h"

#include <QTextCodec>

namespace TextCodec {

namespace {

// A byte-order mark was handled before, so a leading U+FEFF is text.
bool decodeStrictly(QTextCodec *codec, const QByteArray &bytes, QString *text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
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

} // namespace

QTextCodec *codecNamed(const QByteArray &name)
{
    QTextCodec *codec = QTextCodec::codecForName(name);
    return codec ? codec : QTextCodec::codecForMib(106); // UTF-8
}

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

} // namespace TextCodec
