#include "textcodec_p.h"
#include "textconversion.h"

namespace TextCodec {

// Files in UTF-16 or UTF-32 are read only, never written back in their own
// encoding, so a unit that is no character reads as U+FFFD and cannot pass
// for an escape.
DecodedText decode(const QByteArray &bytes)
{
    const QByteArray marked = TextConversion::markedEncoding(bytes);
    if (TextConversion::isWide(marked))
        return {TextConversion::decodeWide(marked, bytes), marked};
    // A view of the bytes after the mark, not a copy.
    const int markSize = marked.isEmpty() ? 0 : 3;
    const QByteArray content =
            QByteArray::fromRawData(bytes.constData() + markSize, bytes.size() - markSize);
    DecodedText decoded{QString(), "UTF-8"};
    if (TextConversion::decodeUtf8Strictly(content.constData(), content.size(), &decoded.text))
        return decoded;
    if (marked.isEmpty())
        return bestReading(content);
    int escapes = 0;
    decoded.text = decodeUtf8Escaping(content, &escapes);
    return decoded;
}

} // namespace TextCodec
