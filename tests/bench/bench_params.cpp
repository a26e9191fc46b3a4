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

double medianMs(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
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
    qsizetype sink = 0;
    figures.decode = medianMs([&] { sink += TextCodec::decode(bytes).text.size(); });
    ParameterTemplate parsed;
    figures.read = medianMs([&] { parsed = TemplateReader::parseBytes(bytes); });
    figures.write = medianMs([&] {
        sink += TextCodec::encode(ParameterFile::text(parsed.texts, parsed.values), parsed.codec)
                        .size();
    });
    std::printf("%6.1f MB, %7d records: decode %8.2f ms, read %8.2f ms, write %8.2f ms"
                " (checksum %lld)\n",
                bytes.size() / 1e6, int(parsed.flags.size()), figures.decode, figures.read,
                figures.write, static_cast<long long>(sink));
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
