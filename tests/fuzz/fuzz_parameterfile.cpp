// What the reader accepts, the writer writes so that reading it back gives
// back every active parameter line with its value, and the encoder turns it
// into the template's own bytes in parameter-file form (a UTF-16 or UTF-32
// template into its text as UTF-8). Each input is also tried as the same text
// saved in every encoding the reader tells apart.
#include <QByteArray>

#include <cstdlib>

#include "exportencoding.h"
#include "exportoracle.h"
#include "parameterfile.h"
#include "templatereader.h"
#include "textcodec.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

const QByteArray utf8Mark("\xef\xbb\xbf");

// The template's bytes as the reader's lines see them: no mark, no "\r".
QByteArray lineBytes(const QByteArray &bytes)
{
    QByteArray content = bytes.startsWith(utf8Mark) ? bytes.mid(utf8Mark.size()) : bytes;
    return content.replace('\r', QByteArray());
}

void checkRoundTrip(const QByteArray &bytes)
{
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

    const QByteArray codec = ExportEncoding::fileCodec(t.codec);
    require(ExportEncoding::unwritableLines(t.texts, t.values, codec).isEmpty());
    const QByteArray encoded = TextCodec::encode(file, codec);
    if (codec == t.codec) {
        require(encoded
                == ExportOracle::parameterFile(ExportOracle::records(lineBytes(bytes))));
    } else {
        require(codec == "UTF-8");
        const DecodedText reread = TextCodec::decode(encoded);
        require(reread.codec == codec && reread.text == file);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    checkRoundTrip(bytes);

    const QString text = TextCodec::forDisplay(TextCodec::decode(bytes).text);
    for (const char *codec : {"UTF-8", "GB18030", "ISO-8859-1", "UTF-16LE", "UTF-16BE",
                              "UTF-32LE", "UTF-32BE"}) {
        if (!TextCodec::canEncode(text, codec))
            continue;
        // The reader tells UTF-16 and UTF-32 by their byte-order mark only.
        const bool wide = QByteArray(codec).startsWith("UTF-16")
                          || QByteArray(codec).startsWith("UTF-32");
        checkRoundTrip(TextCodec::encode(wide ? QChar(0xFEFF) + text : text, codec));
    }
    return 0;
}
