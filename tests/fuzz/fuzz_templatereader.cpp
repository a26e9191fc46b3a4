// Any bytes read as a template give well-formed lists, the same whether read
// in small chunks or pieces, in the usual ones, from the decoded text as a
// whole or from its lines as the text codec's line reader gives them.
#include <QBuffer>
#include <QByteArray>

#include <cstdlib>

#include "templatereader.h"
#include "textcodec.h"

namespace {

bool same(const ParameterTemplate &a, const ParameterTemplate &b)
{
    return a.texts == b.texts && a.values == b.values && a.flags == b.flags && a.codec == b.codec;
}

ParameterTemplate readInChunks(const QByteArray &bytes, int chunkBytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ParameterTemplate result;
    if (!TemplateReader::read(&buffer, &result, chunkBytes))
        std::abort();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const ParameterTemplate t = TemplateReader::parseBytes(bytes);
    const int records = t.flags.size();
    if (t.texts.size() != 2 * records || t.values.size() != records)
        std::abort();
    for (int k = 0; k < records; ++k) {
        const QString &block = t.texts.at(2 * k);
        const QString &head = t.texts.at(2 * k + 1);
        const bool optional = t.flags.at(k) == QLatin1String("true");
        if (!block.startsWith(QLatin1Char(';')) || !block.endsWith(QLatin1String("\r\n")))
            std::abort();
        if (head.isEmpty() || head.at(0) != QLatin1Char(optional ? ';' : 'M'))
            std::abort();
        if (head.contains(QLatin1Char('\n')) || t.values.at(k).contains(QLatin1Char('&')))
            std::abort();
    }

    const DecodedText decoded = TextCodec::decode(bytes);
    ParameterTemplate whole = TemplateReader::parse(decoded.text);
    whole.codec = decoded.codec;
    ParameterTemplate lineByLine = TemplateReader::parse(TextCodec::joinLines(decoded.text));
    lineByLine.codec = decoded.codec;
    const int chunkBytes = size > 0 ? 1 + data[size - 1] % 16 : 1;
    if (!same(t, whole) || !same(lineByLine, whole) || !same(readInChunks(bytes, chunkBytes), whole)
        || !same(TemplateReader::parseBytes(bytes, chunkBytes), whole))
        std::abort();
    return 0;
}
