#include "textcodec_p.h"

#include "textconversion.h"

namespace TextCodec {

namespace {

QByteArray encodeView(QStringView text, const QByteArray &codec, bool *fits)
{
    // Escapes are unpaired surrogates, which the 8-bit encoders refuse: a text
    // they take whole holds none. The UTF-16 and UTF-32 ones take them as units.
    if (!TextConversion::isWide(codec)) {
        const QByteArray bytes = TextConversion::encode(text, codec, fits);
        if (*fits)
            return bytes;
    }
    QByteArray bytes;
    *fits = true;
    walkEscapes(
            text,
            [&](QStringView run) {
                bool runFits = false;
                bytes += TextConversion::encode(run, codec, &runFits);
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
