// Times template reading and parameter-file writing on large generated
// templates, against a plain decode of the same bytes.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "parameterfile.h"
#include "templatereader.h"
#include "textcodec.h"

namespace {

const int runs = 7;

// Records like a board's template: a few comment lines, some in Chinese, a
// parameter line, now and then a switched-off one or a line outside records.
QByteArray generateTemplate(int targetBytes)
{
    const QByteArray chineseComment = ";最大进给速度（毫米/秒），修改后需重启主板\r\n";
    QByteArray bytes;
    bytes.reserve(targetBytes + 200);
    for (int k = 0; bytes.size() < targetBytes; ++k) {
        bytes += ";Maximum feed rate of axis " + QByteArray::number(k) + " in mm/s\r\n";
        if (k % 2 == 0)
            bytes += chineseComment;
        if (k % 5 == 0)
            bytes += ";Default: X300 Y300 Z5 E25 & values > 0\r\n";
        bytes += (k % 7 == 0 ? "~" : "") + QByteArray("M203 X300 Y300 Z&")
                + QByteArray::number(k % 97) + "\r\n";
        if (k % 11 == 0)
            bytes += "\r\n";
    }
    return bytes;
}

// The previous run's result is freed outside the timed part.
template<typename Result>
double medianMs(const std::function<Result()> &work, Result *last)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        Result result = work();
        times.push_back(timer.nsecsElapsed() / 1e6);
        *last = std::move(result);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Figures
{
    double decode;
    double read;
    double write;
};

Figures measure(const QByteArray &bytes)
{
    Figures figures;
    DecodedText decoded;
    figures.decode = medianMs<DecodedText>([&] { return TextCodec::decode(bytes); }, &decoded);
    ParameterTemplate parsed;
    figures.read = medianMs<ParameterTemplate>(
            [&] { return TemplateReader::parseBytes(bytes); }, &parsed);
    QByteArray written;
    figures.write = medianMs<QByteArray>(
            [&] {
                return TextCodec::encode(ParameterFile::text(parsed.texts, parsed.values),
                                         parsed.codec);
            },
            &written);
    std::printf("%5.1f MB, %6d records: decode %7.2f ms, read %7.2f ms, write %7.2f ms"
                " (%.1f MB written)\n",
                bytes.size() / 1e6, int(parsed.flags.size()), figures.decode, figures.read,
                figures.write, written.size() / 1e6);
    return figures;
}

} // namespace

int main()
{
    const Figures small = measure(generateTemplate(4 * 1000 * 1000));
    const Figures large = measure(generateTemplate(20 * 1000 * 1000));
    std::printf("20MB/4MB: read %.2f, write %.2f, decode %.2f (linear: about 5, aim <= 5.5)\n",
                large.read / small.read, large.write / small.write, large.decode / small.decode);
    std::printf("read/decode: 4MB %.2f, 20MB %.2f (aim <= 3)\n", small.read / small.decode,
                large.read / large.decode);
    return 0;
}
