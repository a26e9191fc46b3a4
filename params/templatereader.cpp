#include "templatereader.h"

#include "textcodec.h"

#include <vector>

namespace TemplateReader {

namespace {

const QLatin1String lineEnd("\r\n");

QString commentBlock(const std::vector<QStringView> &run)
{
    int size = 0;
    for (QStringView line : run)
        size += line.size() + lineEnd.size();
    QString block;
    block.reserve(size);
    for (QStringView line : run) {
        block.append(line);
        block.append(lineEnd);
    }
    return block;
}

void addRecord(const std::vector<QStringView> &run, QStringView parameterLine,
               ParameterTemplate *result)
{
    const bool switchedOff = parameterLine.front() == QLatin1Char('~');
    // Earlier "&" characters belong to the head; without any the whole line is.
    const int split = int(parameterLine.lastIndexOf(QLatin1Char('&')));
    QString head = (split < 0 ? parameterLine : parameterLine.left(split)).toString();
    if (switchedOff)
        head[0] = QLatin1Char(';');
    result->texts.append(commentBlock(run));
    result->texts.append(head);
    result->values.append(split < 0 ? QString() : parameterLine.mid(split + 1).toString());
    result->flags.append(switchedOff ? QStringLiteral("true") : QStringLiteral("false"));
}

ParameterTemplate fromDecoded(const DecodedText &decoded)
{
    ParameterTemplate result = parse(decoded.text);
    result.codec = decoded.codec;
    return result;
}

} // namespace

ParameterTemplate parse(const QString &text)
{
    ParameterTemplate result;
    std::vector<QStringView> run;
    TextCodec::LineReader reader(text);
    QStringView line;
    while (reader.next(&line)) {
        const QChar first = line.isEmpty() ? QChar() : line.front();
        if (first == QLatin1Char(';')) {
            run.push_back(line);
        } else if (first == QLatin1Char('M') || first == QLatin1Char('~')) {
            if (!run.empty())
                addRecord(run, line, &result);
            run.clear();
        } else {
            run.clear();
        }
    }
    return result;
}

ParameterTemplate parseBytes(const QByteArray &bytes)
{
    return fromDecoded(TextCodec::decode(bytes));
}

ReadStatus readFile(const QString &path, ParameterTemplate *out)
{
    *out = ParameterTemplate();
    if (path.isEmpty())
        return ReadStatus::EmptyPath;
    DecodedText decoded;
    if (!TextCodec::readFile(path, &decoded))
        return ReadStatus::CannotOpen;
    *out = fromDecoded(decoded);
    return ReadStatus::Read;
}

} // namespace TemplateReader
