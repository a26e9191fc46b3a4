#include "templatereader.h"

#include "textcodec.h"

#include <QBuffer>
#include <QFile>
#include <QTextCodec>

#include <array>

namespace TemplateReader {

namespace {

const QLatin1String lineEnd("\r\n");

// Turns a template's lines, in order, into records.
class RecordBuilder
{
public:
    explicit RecordBuilder(ParameterTemplate *result)
        : result(result)
    {
    }
    void addLine(QStringView line);

private:
    void addRecord(QStringView parameterLine);
    QString sharedValue(QStringView value);

    ParameterTemplate *result;
    QString block; // the comment lines of the current run, each followed by "\r\n"
    std::array<QString, 256> recentValues;
};

void RecordBuilder::addLine(QStringView line)
{
    const QChar first = line.isEmpty() ? QChar() : line.front();
    if (first == QLatin1Char(';')) {
        block.append(line);
        block.append(lineEnd);
        return;
    }
    if ((first == QLatin1Char('M') || first == QLatin1Char('~')) && !block.isEmpty())
        addRecord(line);
    block.resize(0); // keeps the capacity for the next run
}

void RecordBuilder::addRecord(QStringView parameterLine)
{
    const bool switchedOff = parameterLine.front() == QLatin1Char('~');
    // Earlier "&" characters belong to the head; without any the whole line is.
    const int split = int(parameterLine.lastIndexOf(QLatin1Char('&')));
    QString head = (split < 0 ? parameterLine : parameterLine.left(split)).toString();
    if (switchedOff)
        head[0] = QLatin1Char(';');
    result->texts.append(QString(block.constData(), block.size())); // a copy of its own size
    result->texts.append(head);
    result->values.append(split < 0 ? QString() : sharedValue(parameterLine.mid(split + 1)));
    result->flags.append(switchedOff ? QStringLiteral("true") : QStringLiteral("false"));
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

void addLines(const QString &text, RecordBuilder *builder)
{
    TextCodec::LineReader reader(text);
    QStringView line;
    while (reader.next(&line))
        builder->addLine(line);
}

// Just after the last line end at or after from; 0 when there is none.
int endOfLines(const QByteArray &chunk, int from)
{
    for (int end = chunk.size(); end > from; --end) {
        if (chunk.at(end - 1) == '\n')
            return end;
    }
    return 0;
}

ParameterTemplate fromDecoded(const DecodedText &decoded)
{
    ParameterTemplate result = parse(decoded.text);
    result.codec = decoded.codec;
    return result;
}

bool readWhole(QIODevice *device, ParameterTemplate *out)
{
    QByteArray bytes(int(device->size()), Qt::Uninitialized);
    if (!device->seek(0) || device->read(bytes.data(), bytes.size()) != bytes.size())
        return false;
    *out = fromDecoded(TextCodec::decode(bytes));
    return true;
}

// Holds only the lines not read yet, never the whole text: each chunk is
// decoded up to its last line end (a character's bytes never span one) with
// the codec decode() takes for bytes that are UTF-8 throughout. Any other
// bytes are left to decode(), which weighs the other encodings.
bool readChunks(QIODevice *device, ParameterTemplate *out, int chunkBytes)
{
    const QTextCodec *marked = QTextCodec::codecForUtfText(device->peek(4), nullptr);
    const bool utf8Marked = marked && marked->mibEnum() == 106;
    if (marked && !utf8Marked)
        return readWhole(device, out);
    if (utf8Marked)
        device->skip(3);
    RecordBuilder builder(out);
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader); // the mark is skipped
    QByteArray chunk;
    qint64 got = 0;
    do {
        const int kept = chunk.size(); // an unfinished line
        chunk.resize(kept + chunkBytes);
        got = device->read(chunk.data() + kept, chunkBytes);
        if (got < 0)
            return false;
        chunk.resize(kept + int(got));
        const int lines = got == 0 ? chunk.size() : endOfLines(chunk, kept);
        const QString text = utf8->toUnicode(chunk.constData(), lines, &state);
        if (state.invalidChars > 0 || state.remainingChars > 0)
            return readWhole(device, out);
        addLines(text, &builder);
        chunk.remove(0, lines);
    } while (got > 0);
    return true;
}

} // namespace

ParameterTemplate parse(const QString &text)
{
    ParameterTemplate result;
    RecordBuilder builder(&result);
    addLines(text, &builder);
    return result;
}

ParameterTemplate parseBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ParameterTemplate result;
    read(&buffer, &result);
    return result;
}

bool read(QIODevice *device, ParameterTemplate *out, int chunkBytes)
{
    *out = ParameterTemplate();
    if (readChunks(device, out, chunkBytes))
        return true;
    *out = ParameterTemplate();
    return false;
}

ReadStatus readFile(const QString &path, ParameterTemplate *out, QString *reason)
{
    *out = ParameterTemplate();
    if (path.isEmpty())
        return ReadStatus::EmptyPath;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !read(&file, out)) {
        if (reason)
            *reason = file.errorString();
        return ReadStatus::CannotOpen;
    }
    return ReadStatus::Read;
}

} // namespace TemplateReader
