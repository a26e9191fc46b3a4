// What the reader accepts, the writer writes so that reading it back gives
// back every active parameter line with its value, and the file encodes and
// decodes to the same text.
#include <QByteArray>

#include <cstdlib>

#include "parameterfile.h"
#include "templatereader.h"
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
    const ParameterTemplate t = TemplateReader::parseBytes(bytes);
    const QString file = ParameterFile::text(t.texts, t.values);

    // Layout: block lines, head joined with value, a separator between records.
    QStringList expected;
    const int records = t.flags.size();
    for (int k = 0; k < records; ++k) {
        expected += TextCodec::lines(t.texts.at(2 * k));
        expected += t.texts.at(2 * k + 1) + t.values.at(k);
        if (k + 1 < records)
            expected += QStringLiteral("; ==================================");
    }
    expected += QString(); // the closing "\n" opens one empty line
    require(file.endsWith(QLatin1Char('\n')));
    require(TextCodec::lines(file) == expected);

    // Read back: switched-off heads start with ";" and so read as comments;
    // every active record comes back with head and value split at its last "&".
    const ParameterTemplate back = TemplateReader::parse(file);
    int next = 0;
    for (int k = 0; k < records; ++k) {
        const QString line = t.texts.at(2 * k + 1) + t.values.at(k);
        if (line.startsWith(QLatin1Char(';')))
            continue;
        require(next < back.flags.size());
        const int split = line.lastIndexOf(QLatin1Char('&'));
        const QString head = split < 0 ? line : line.left(split);
        const QString value = split < 0 ? QString() : line.mid(split + 1);
        require(back.texts.at(2 * next + 1) == head);
        require(back.values.at(next) == value);
        ++next;
    }
    require(next == back.flags.size());

    const QByteArray encoded = TextCodec::encode(file, t.codec);
    require(TextCodec::decode(encoded).text == file || t.codec != "UTF-8");
    return 0;
}
