/*
 * Chooses the encoding for a written parameter file and lists the records it cannot hold.
 */
#include "exportencoding.h"

#include "textcodec.h"

namespace ExportEncoding {

QByteArray fileCodec(const QByteArray &templateCodec)
{
    if (templateCodec.startsWith("UTF-16") || templateCodec.startsWith("UTF-32"))
        return "UTF-8";
    return templateCodec;
}

QStringList unwritableLines(const QStringList &texts, const QStringList &values,
                            const QByteArray &codec)
{
    QStringList unwritable;
    // Halving drops a last text without a partner; value(k) gives an empty string where values is
    // shorter than the records.
    for (int k = 0; k < texts.size() / 2; ++k) {
        const QString line = texts.at(2 * k + 1) + values.value(k);
        if (!TextCodec::canEncode(texts.at(2 * k), codec) || !TextCodec::canEncode(line, codec))
            unwritable.append(TextCodec::forDisplay(line));
    }
    return unwritable;
}

} // namespace ExportEncoding
