#ifndef TEXTCODEC_H
#define TEXTCODEC_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// A text file's content and the encoding it was read in.
struct DecodedText
{
    QString text;
    QByteArray codec;
};

// Reading and writing the client's text files: notes, problem cases and
// parameter templates.
namespace TextCodec {

// A byte-order mark wins (and is dropped); otherwise UTF-8 when the bytes are
// valid UTF-8, else GB18030 (the encoding files saved on Chinese Windows use)
// when they are valid GB18030, else Latin-1, which keeps every byte.
DecodedText decode(const QByteArray &bytes);
// Never writes a byte-order mark.
QByteArray encode(const QString &text, const QByteArray &codec);

// Walks a text line by line the way a text-mode file reads on this platform:
// "\n" ends a line, every "\r" is dropped (so "\r\n" reads like "\n"), a final
// line end opens no further line and an empty text has no lines.
class LineReader
{
public:
    explicit LineReader(const QString &text);
    // False once every line has been read. The views stay valid as long as
    // the reader does.
    bool next(QStringView *line);

private:
    QString content;
    QStringList withoutCarriageReturns; // the rare lines with a "\r" inside
    int end = -1;                       // start of the part that holds no line
    int position = 0;
};

QStringList lines(const QString &text);
// Every line followed by "\n".
QString joinLines(const QString &text);
// False when the file cannot be opened or read.
bool readFile(const QString &path, DecodedText *out);

} // namespace TextCodec

#endif // TEXTCODEC_H
