#include "textcodec.h"

#include <QFile>
#include <QTextCodec>

namespace TextCodec {

namespace {

QTextCodec *codecNamed(const QByteArray &name)
{
    QTextCodec *codec = QTextCodec::codecForName(name);
    return codec ? codec : QTextCodec::codecForMib(106); // UTF-8
}

bool decodeStrictly(QTextCodec *codec, const QByteArray &bytes, QString *text)
{
    QTextCodec::ConverterState state;
    *text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

DecodedText decode(const QByteArray &bytes)
{
    DecodedText decoded;
    // The Unicode decoders drop the mark themselves.
    if (QTextCodec *marked = QTextCodec::codecForUtfText(bytes, nullptr)) {
        decoded.text = marked->toUnicode(bytes);
        decoded.codec = marked->name();
    } else if (decodeStrictly(QTextCodec::codecForMib(106), bytes, &decoded.text)) {
        decoded.codec = "UTF-8";
    } else {
        decoded.text = codecNamed("GB18030")->toUnicode(bytes);
        decoded.codec = "GB18030";
    }
    return decoded;
}

QByteArray encode(const QString &text, const QByteArray &codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codecNamed(codec)->fromUnicode(text.constData(), text.size(), &state);
}

LineReader::LineReader(const QString &text)
    : text(text)
{
    // A text-mode read drops every carriage return, wherever it stands.
    if (this->text.contains(QLatin1Char('\r')))
        this->text.remove(QLatin1Char('\r'));
    end = this->text.size();
    if (end > 0 && this->text.at(end - 1) == QLatin1Char('\n'))
        --end; // the final line end closes the last line and opens none
}

bool LineReader::next(QStringView *line)
{
    if (position > end || text.isEmpty())
        return false;
    int stop = text.indexOf(QLatin1Char('\n'), position);
    if (stop < 0 || stop > end)
        stop = end;
    *line = QStringView(text).mid(position, stop - position);
    position = stop + 1;
    return true;
}

QStringList lines(const QString &text)
{
    QStringList result;
    LineReader reader(text);
    QStringView line;
    while (reader.next(&line))
        result.append(line.toString());
    return result;
}

QString joinLines(const QString &text)
{
    QString result;
    result.reserve(text.size() + 1);
    LineReader reader(text);
    QStringView line;
    while (reader.next(&line)) {
        result.append(line);
        result.append(QLatin1Char('\n'));
    }
    return result;
}

bool readFile(const QString &path, DecodedText *out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    *out = decode(bytes);
    return true;
}

} // namespace TextCodec
