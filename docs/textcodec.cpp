/*
 * Turns file bytes into text plus the name of the codec that fitted them, and text back into bytes
 * under such a name. readFile loads the whole file and passes it to decode, whose codec name is
 * what encode takes later to write the same encoding. LineReader splits decoded text, and both
 * lines and joinLines loop over it, so they agree on what a line is.
 */
#include "textcodec.h"

#include <QFile>
#include <QTextCodec>

namespace TextCodec {

namespace {

// An unknown name falls back to UTF-8, so callers need no null check.
QTextCodec *codecNamed(const QByteArray &name)
{
    QTextCodec *codec = QTextCodec::codecForName(name);
    return codec ? codec : QTextCodec::codecForMib(106); // UTF-8
}

bool decodeStrictly(QTextCodec *codec, const QByteArray &bytes, QString *text)
{
    QTextCodec::ConverterState state;
    *text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // Remaining characters mean the bytes stop in the middle of a multi-byte sequence.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// The GB18030 decoder replaces bytes it cannot read without counting them as
// invalid; only a text that encodes back to the same bytes was read right.
bool decodesLosslessly(QTextCodec *codec, const QByteArray &bytes, QString *text)
{
    *text = codec->toUnicode(bytes);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->fromUnicode(text->constData(), text->size(), &state) == bytes;
}

} // namespace

DecodedText decode(const QByteArray &bytes)
{
    // UTF-8 is tried before GB18030 because many UTF-8 sequences also decode as GB18030. A failed
    // attempt leaves its text behind, which the next one overwrites.
    DecodedText decoded;
    // The Unicode decoders drop the mark themselves.
    if (QTextCodec *marked = QTextCodec::codecForUtfText(bytes, nullptr)) {
        decoded.text = marked->toUnicode(bytes);
        decoded.codec = marked->name();
    } else if (decodeStrictly(QTextCodec::codecForMib(106), bytes, &decoded.text)) {
        decoded.codec = "UTF-8";
    } else if (decodesLosslessly(codecNamed("GB18030"), bytes, &decoded.text)) {
        decoded.codec = "GB18030";
    } else {
        // Neither: Latin-1 maps every byte to a character and back, so
        // comments in an unknown 8-bit encoding survive an export unchanged.
        decoded.text = QString::fromLatin1(bytes);
        decoded.codec = "ISO-8859-1";
    }
    return decoded;
}

QByteArray encode(const QString &text, const QByteArray &codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codecNamed(codec)->fromUnicode(text.constData(), text.size(), &state);
}

LineReader::LineReader(const QString &text)
    : content(text)
{
    int size = text.size();
    while (size > 0 && text.at(size - 1) == QLatin1Char('\r'))
        --size;
    // For "a\n" end is 1 and reading "a" moves position to 2, so next stops; an empty text keeps
    // end at -1.
    if (size > 0)
        end = text.at(size - 1) == QLatin1Char('\n') ? size - 1 : size;
}

bool LineReader::next(QStringView *line)
{
    if (position > end)
        return false;
    const QChar *characters = content.constData();
    const int start = position;
    int stop = start;
    int lastKept = start; // one past the last character that is not a "\r"
    bool innerReturn = false;
    for (; stop < end && characters[stop] != QLatin1Char('\n'); ++stop) {
        if (characters[stop] != QLatin1Char('\r')) {
            // In "a\rb" the b is at 2 while lastKept is 1, so a "\r" lies between kept characters;
            // trailing ones never set this.
            innerReturn = innerReturn || lastKept != stop;
            lastKept = stop + 1;
        }
    }
    position = stop + 1;
    *line = QStringView(characters + start, lastKept - start);
    if (innerReturn) {
        // The view needs characters that outlive this call, so the cleaned copy is kept in the
        // reader.
        withoutCarriageReturns.append(line->toString().remove(QLatin1Char('\r')));
        *line = withoutCarriageReturns.constLast();
    }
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
    // One extra for a last line that had no "\n".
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
    // readAll can return part of the file on an error; out stays untouched then.
    if (file.error() != QFileDevice::NoError)
        return false;
    *out = decode(bytes);
    return true;
}

} // namespace TextCodec
