// Times template reading and parameter-file writing on large generated
// templates, the reader also beside a plain decode of the same bytes, and
// measures the peak memory of reading the large template. Every run is
// printed, then the goals: reading and writing linear, the reading peak
// within three times the file.

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <vector>

#include "benchgoal.h"
#include "parameterfile.h"
#include "templatereader.h"
#include "textcodec.h"

namespace {

const int runs = 7;
const double linearGoal = 5.5; // the sizes differ fivefold
const double peakGoal = 3;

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

// The fastest of a few tries: other work on the machine only ever adds time.
// Each result is freed outside the timed part. Each try starts with the free
// heap handed back to the system, so that every size works on fresh pages as
// a one-off read or export in the client does; otherwise the 4 MB work
// reuses pages the 20 MB work left behind, and the ratios measure the
// allocator.
template<typename Work>
double timeMs(const Work &work)
{
    double fastest = 1e9;
    for (int i = 0; i < 3; ++i) {
        malloc_trim(0);
        QElapsedTimer timer;
        timer.start();
        const auto result = work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

struct Sample
{
    QByteArray bytes;
    ParameterTemplate parsed; // what the writer writes
};

struct Times
{
    double decode;
    double read;
    double write;
    double copy;
};

// What the reader's result costs by itself: every comment block and head
// copied into new lists, as the reader must build them. Values and flags
// repeat, and the reader shares them, so they are shared here too.
ParameterTemplate copyOf(const ParameterTemplate &parsed)
{
    ParameterTemplate copy;
    copy.texts.reserve(parsed.texts.size());
    for (const QString &text : parsed.texts)
        copy.texts.append(QString(text.constData(), text.size()));
    copy.values = parsed.values;
    copy.flags = parsed.flags;
    return copy;
}

double writeMs(const Sample &s)
{
    return timeMs([&] {
        return TextCodec::encode(ParameterFile::text(s.parsed.texts, s.parsed.values),
                                 s.parsed.codec);
    });
}

Times measure(const Sample &s)
{
    return {timeMs([&] { return TextCodec::decode(s.bytes); }),
            timeMs([&] { return TemplateReader::parseBytes(s.bytes); }),
            writeMs(s),
            timeMs([&] { return copyOf(s.parsed); })};
}

qint64 statusKb(const QByteArray &name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The most memory reading the file takes at once, result included, in
// bytes; -1 when it cannot be measured. The reading runs in a fresh run of
// this program (--peak), whose heap holds nothing freed for the reader to
// reuse unseen: its resident high-water mark after reading (VmHWM) less its
// resident set before (VmRSS) is the reader's peak, in pages it touched. A
// forked child instead inherits the parent's freed heap, resident already,
// and showed next to no growth.
qint64 readingPeakBytes(const QString &path)
{
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QByteArray command = "'" + self.toLocal8Bit() + "' --peak '" + path.toLocal8Bit() + "'";
    FILE *run = popen(command.constData(), "r");
    if (!run)
        return -1;
    long long peak = -1;
    if (std::fscanf(run, "%lld", &peak) != 1)
        peak = -1;
    return pclose(run) == 0 ? peak : -1;
}

// Reads the file as readFile() does, but past the limit the client sets for
// templates (the large one is above it). Nothing read counts as no figure.
int printReadingPeak(const char *path)
{
    const qint64 before = statusKb("VmRSS");
    QFile file(QString::fromLocal8Bit(path));
    ParameterTemplate parsed;
    if (before < 0 || !file.open(QIODevice::ReadOnly) || !TemplateReader::read(&file, &parsed)
        || parsed.flags.isEmpty())
        return 1;
    std::printf("%lld\n", static_cast<long long>((statusKb("VmHWM") - before) * 1024));
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Sample sample(int targetBytes)
{
    Sample s{generateTemplate(targetBytes), {}};
    s.parsed = TemplateReader::parseBytes(s.bytes);
    std::printf("%5.1f MB template, %d records\n", s.bytes.size() / 1e6, int(s.parsed.flags.size()));
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0)
        return printReadingPeak(argv[2]);
    const Sample small = sample(4 * 1000 * 1000);
    const Sample large = sample(20 * 1000 * 1000);
    // Only the writer's: 4 MB of work stays in the processor's cache, 20 MB
    // and 100 MB do not.
    Sample huge = sample(100 * 1000 * 1000);
    huge.bytes.clear();
    QTemporaryFile largeFile;
    if (!largeFile.open() || largeFile.write(large.bytes) != large.bytes.size() || !largeFile.flush())
        return 1;

    measure(small); // a first pass that is not counted: code and caches warm up
    measure(large);
    std::vector<double> readRatio, decodeRatio, writeRatio, peakRatio, copyRatio, largeRead,
            largeDecode, hugeWriteRatio;
    for (int run = 1; run <= runs; ++run) {
        const Times s = measure(small);
        const Times l = measure(large);
        const qint64 peak = readingPeakBytes(largeFile.fileName());
        readRatio.push_back(l.read / s.read);
        decodeRatio.push_back(l.read / l.decode);
        writeRatio.push_back(l.write / s.write);
        peakRatio.push_back(double(peak) / large.bytes.size());
        copyRatio.push_back(l.copy / l.decode);
        hugeWriteRatio.push_back(writeMs(huge) / l.write);
        largeRead.push_back(l.read);
        largeDecode.push_back(l.decode);
        std::printf("run %d: read 4 MB %.1f ms, 20 MB %.1f ms: 20/4 %.2f×; read / decode "
                    "4 MB %.2f×, 20 MB %.2f×; write 20/4 %.2f× (%.1f / %.1f ms); reading "
                    "20 MB peaks at %.2f× the file (%.1f MB); copying the result / decode, "
                    "20 MB %.2f×\n",
                    run, s.read, l.read, readRatio.back(), s.read / s.decode, decodeRatio.back(),
                    writeRatio.back(), l.write, s.write, peakRatio.back(),
                    peak / 1e6, copyRatio.back());
    }

    const auto worstRead = std::max_element(readRatio.begin(), readRatio.end());
    printGoal("read 20 MB / 4 MB, worst run", *worstRead, linearGoal,
              QByteArray("median ") + QByteArray::number(median(readRatio), 'f', 2) + "×");
    std::printf("read / plain decode, 20 MB: %.2f× (medians: read %.1f ms, decode %.1f ms; no "
                "goal, the reader builds lists a decode does not)\n",
                median(decodeRatio), median(largeRead), median(largeDecode));
    std::printf("copying the reader's lists alone / plain decode, 20 MB: %.2f× (median; what "
                "the lists the reader builds cost, without reading or decoding)\n",
                median(copyRatio));
    if (*std::min_element(peakRatio.begin(), peakRatio.end()) < 0)
        std::printf("reading peak / file size, 20 MB: not measured goal ≤ %.2f×: "
                    "missed\n", peakGoal);
    else
        printGoal("reading peak / file size, 20 MB",
                  *std::max_element(peakRatio.begin(), peakRatio.end()), peakGoal,
                  "largest of the runs; resident pages the reader touched");
    printGoal("write 20 MB / 4 MB", median(writeRatio), linearGoal, "median; linear is 5×");
    std::printf("write 100 MB / 20 MB: %.2f× (median; linear is 5×, neither size in the "
                "processor's cache)\n",
                median(hugeWriteRatio));
    return 0;
}
