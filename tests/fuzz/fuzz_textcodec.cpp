// Decoding any bytes gives a text whose lines rejoin consistently, and a
// decoded text survives being written back in its encoding.
#include <QByteArray>

#include <cstdlib>

#include "textcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const DecodedText decoded = TextCodec::decode(bytes);
    const QString joined = TextCodec::joinLines(decoded.text);
    const QStringList lines = TextCodec::lines(decoded.text);
    if (joined.count(QLatin1Char('\n')) != lines.size() || joined.contains(QLatin1Char('\r')))
        std::abort();
    if (!lines.isEmpty() && !joined.endsWith(QLatin1Char('\n')))
        std::abort();
    if (lines.join(QLatin1Char('\n')) + (lines.isEmpty() ? "" : "\n") != joined)
        std::abort();

    // Once decoded, a text encodes and decodes to itself in its own encoding
    // (unless it starts with a second byte-order mark, which reads as a mark).
    if (decoded.text.startsWith(QChar(0xFEFF)))
        return 0;
    const QByteArray again = TextCodec::encode(decoded.text, decoded.codec);
    const DecodedText redecoded = TextCodec::decode(again);
    if (decoded.codec == "UTF-8" && redecoded.text != decoded.text)
        std::abort();
    return 0;
}
