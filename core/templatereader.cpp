#include "templatereader.h"

#include "textcodec.h"
#include "textconversion.h"

#include <algorithm>
#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace TemplateReader {

namespace {

const QLatin1String lineEnd("\r\n");

// Where the first "\r" or "\n" at or after from is, else end. Most lines
// are longer than eight characters, which are tested at once where the
// processor can.
const QChar *lineBreak(const QChar *from, const QChar *end)
{
    const ushort *p = reinterpret_cast<const ushort *>(from);
    const ushort *stop = reinterpret_cast<const ushort *>(end);
#ifdef __SSE2__
    const __m128i newline = _mm_set1_epi16('\n');
    const __m128i carriageReturn = _mm_set1_epi16('\r');
    for (; stop - p >= 8; p += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const uint hits = uint(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(units, newline),
                                                              _mm_cmpeq_epi16(units, carriageReturn))));
        if (hits != 0)
            return reinterpret_cast<const QChar *>(p + qCountTrailingZeroBits(hits) / 2);
    }
#endif
    while (p < stop && *p != '\n' && *p != '\r')
        ++p;
    return reinterpret_cast<const QChar *>(p);
}

// Turns a template's lines, in order, into records. Lines ended by "\r\n"
// already stand in the text as their comment block wants them, so a run of
// them is kept as a span of the text at hand and copied once, when its
// record is stored.
class RecordBuilder
{
public:
    explicit RecordBuilder(ParameterTemplate *result)
        : result(result)
    {
    }
    // Reads a text's lines the way TextCodec::LineReader does. A text that is
    // not the last of a template ends with "\n"; the span is kept before
    // addText() returns.
    void addText(QStringView text);

private:
    void addLine(QStringView line, bool endsWithCrLf);
    void addRecord(QStringView parameterLine);
    QString takeBlock();
    void keepSpan();
    QString sharedValue(QStringView value);

    ParameterTemplate *result;
    QString block; // the run's comment lines before the span, each followed by "\r\n"
    const QChar *spanStart = nullptr; // the run's latest lines, "\r\n" included
    const QChar *spanEnd = nullptr;
    QString withoutReturns; // the line at hand when it holds a "\r" of its own
    std::array<QString, 256> recentValues;
};

void RecordBuilder::addText(QStringView text)
{
    const QChar *p = text.data();
    const QChar *end = p + text.size();
    while (p < end) {
        const QChar *stop = lineBreak(p, end);
        if (end - stop >= 2 && stop[0] == QLatin1Char('\r') && stop[1] == QLatin1Char('\n')) {
            addLine(QStringView(p, stop), true);
            p = stop + 2;
            continue;
        }
        const QChar *newline = std::find(stop, end, QLatin1Char('\n'));
        const QStringView line(p, newline);
        if (stop == newline) {
            addLine(line, false);
        } else {
            withoutReturns = line.toString();
            withoutReturns.remove(QLatin1Char('\r'));
            addLine(withoutReturns, false);
        }
        p = newline == end ? end : newline + 1;
    }
    keepSpan();
}

void RecordBuilder::addLine(QStringView line, bool endsWithCrLf)
{
    const QChar first = line.isEmpty() ? QChar() : line.front();
    if (first == QLatin1Char(';')) {
        if (endsWithCrLf) {
            // Any other line in between would have ended the span.
            if (!spanStart)
                spanStart = line.data();
            spanEnd = line.data() + line.size() + 2;
            return;
        }
        keepSpan();
        block.append(line);
        block.append(lineEnd);
        return;
    }
    if (spanStart == spanEnd && block.isEmpty())
        return; // not in a run
    if (first == QLatin1Char('M') || first == QLatin1Char('~'))
        addRecord(line);
    spanStart = spanEnd = nullptr;
    block.resize(0); // keeps the capacity for the next run
}

// QStringList copies what it appends; a string built for it is moved in,
// which spares the reference count two atomic updates.
void appendMoved(QStringList *list, QString &&text)
{
    list->append(QString());
    list->last().swap(text);
}

void RecordBuilder::addRecord(QStringView parameterLine)
{
    const bool switchedOff = parameterLine.front() == QLatin1Char('~');
    // Earlier "&" characters belong to the head; without any the whole line is.
    const int split = int(parameterLine.lastIndexOf(QLatin1Char('&')));
    appendMoved(&result->texts, takeBlock());
    appendMoved(&result->texts, (split < 0 ? parameterLine : parameterLine.left(split)).toString());
    if (switchedOff)
        result->texts.last()[0] = QLatin1Char(';');
    appendMoved(&result->values, split < 0 ? QString() : sharedValue(parameterLine.mid(split + 1)));
    result->flags.append(switchedOff ? QStringLiteral("true") : QStringLiteral("false"));
}

// A copy of its own size.
QString RecordBuilder::takeBlock()
{
    if (block.isEmpty())
        return QString(spanStart, int(spanEnd - spanStart));
    keepSpan();
    return QString(block.constData(), block.size());
}

void RecordBuilder::keepSpan()
{
    block.append(QStringView(spanStart, spanEnd));
    spanStart = spanEnd = nullptr;
}

// Values repeat ("0", "1", "0.00"): equal ones share one string, which saves
// an allocation each. The table keeps the latest value of each hash.
QString RecordBuilder::sharedValue(QStringView value)
{
    QString &recent = recentValues[qHash(value) % recentValues.size()];
    if (recent.isNull() || recent != value)
        recent = value.toString();
    return recent;
}

ParameterTemplate fromDecoded(const DecodedText &decoded)
{
    ParameterTemplate result = parse(decoded.text);
    result.codec = decoded.codec;
    return result;
}

enum class Mark { None, Utf8, Other };

Mark markOf(const QByteArray &start)
{
    const QByteArray marked = TextConversion::markedEncoding(start);
    if (marked.isEmpty())
        return Mark::None;
    return marked == "UTF-8" ? Mark::Utf8 : Mark::Other;
}

// Decodes pieces of whole lines with the codec decode() takes for bytes that
// are UTF-8 throughout, so that the decoded text is never held whole. A
// character's bytes never span a line end, so never two pieces.
class Utf8Lines
{
public:
    explicit Utf8Lines(ParameterTemplate *out)
        : builder(out)
    {
    }
    // False once the bytes are not UTF-8 throughout.
    bool add(const char *bytes, int size)
    {
        QString text;
        if (!TextConversion::decodeUtf8Strictly(bytes, size, &text))
            return false;
        builder.addText(text);
        return true;
    }

private:
    RecordBuilder builder; // a mark is skipped before the first piece
};

// Just after the last line end in bytes [from, from + size), else just after
// the first one behind it, else the end.
int pieceEnd(const QByteArray &bytes, int from, int size)
{
    if (bytes.size() - from <= size)
        return bytes.size();
    int end = bytes.lastIndexOf('\n', from + size - 1);
    if (end < from)
        end = bytes.indexOf('\n', from + size);
    return end < 0 ? bytes.size() : end + 1;
}

} // namespace

ParameterTemplate parse(const QString &text)
{
    ParameterTemplate result;
    RecordBuilder builder(&result);
    builder.addText(text);
    return result;
}

// Bytes that are not UTF-8 throughout are left to decode(), which weighs the
// other encodings. Pieces are decoded where they are in the bytes.
ParameterTemplate parseBytes(const QByteArray &bytes, int pieceBytes)
{
    const Mark mark = markOf(bytes.left(4));
    if (mark == Mark::Other)
        return fromDecoded(TextCodec::decode(bytes));
    ParameterTemplate result;
    Utf8Lines lines(&result);
    for (int from = mark == Mark::Utf8 ? 3 : 0; from < bytes.size();) {
        const int to = pieceEnd(bytes, from, pieceBytes);
        if (!lines.add(bytes.constData() + from, to - from))
            return fromDecoded(TextCodec::decode(bytes));
        from = to;
    }
    return result;
}

bool read(QIODevice *device, ParameterTemplate *out, int pieceBytes)
{
    *out = ParameterTemplate();
    QByteArray bytes(int(device->size()), Qt::Uninitialized);
    if (!device->seek(0) || device->read(bytes.data(), bytes.size()) != bytes.size())
        return false;
    *out = parseBytes(bytes, pieceBytes);
    return true;
}

ReadStatus readFile(const QString &path, ParameterTemplate *out, QString *reason,
                    FileReading::Failure *failure)
{
    *out = ParameterTemplate();
    if (path.isEmpty())
        return ReadStatus::EmptyPath;
    QByteArray bytes;
    FileReading::Failure why;
    if (!FileReading::read(path, FileReading::Kind::Template, &bytes, &why)) {
        if (reason)
            *reason = why.reason(true);
        if (failure)
            *failure = why;
        return ReadStatus::CannotOpen;
    }
    *out = parseBytes(bytes);
    return ReadStatus::Read;
}

} // namespace TemplateReader
