#include "textcodec_p.h"

#include <QTextCodec>

namespace TextCodec {

namespace {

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

} // namespace TextCodec
