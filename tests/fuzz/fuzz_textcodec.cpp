// Decoding any bytes gives a text whose lines rejoin consistently; a text
// read in an 8-bit encoding encodes back to every byte after the mark, one
// read from UTF-16 or UTF-32 survives being written as UTF-8, and the shown
// text differs only by replacement marks.
#include <QByteArray>

#include <cstdlib>

#include "textcodec.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const DecodedText decoded = TextCodec::decode(bytes);
    const QString joined = TextCodec::joinLines(decoded.text);
    const QStringList lines = TextCodec::lines(decoded.text);
    require(joined.count(QLatin1Char('\n')) == lines.size() && !joined.contains(QLatin1Char('\r')));
    require(lines.isEmpty() || joined.endsWith(QLatin1Char('\n')));
    require(lines.join(QLatin1Char('\n')) + (lines.isEmpty() ? "" : "\n") == joined);

    const QString shown = TextCodec::forDisplay(decoded.text);
    require(shown.size() == decoded.text.size() && TextCodec::forDisplay(shown) == shown);
    for (int i = 0; i < shown.size(); ++i)
        require(shown.at(i) == decoded.text.at(i) || shown.at(i) == QChar::ReplacementCharacter);

    const bool wide = decoded.codec.startsWith("UTF-16") || decoded.codec.startsWith("UTF-32");
    if (!wide) {
        const QByteArray mark("\xef\xbb\xbf");
        const QByteArray content = bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes;
        require(TextCodec::canEncode(decoded.text, decoded.codec));
        require(TextCodec::encode(decoded.text, decoded.codec) == content);
    } else if (!decoded.text.startsWith(QChar(0xFEFF))) { // a second mark reads as a mark
        require(shown == decoded.text);
        require(TextCodec::decode(TextCodec::encode(decoded.text, "UTF-8")).text == decoded.text);
    }
    return 0;
}
