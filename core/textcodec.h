#ifndef TEXTCODEC_H
#define TEXTCODEC_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "filereading.h"

// A text file's content and the encoding it was read in.
struct DecodedText
{
    QString text;
    QByteArray codec;
};

// Reading and writing the client's text files: notes, problem cases and
// parameter templates.
//
// A byte that UTF-8 cannot read stays in the text as an escape: the unpaired
// low surrogate U+DC00 + byte (U+DC80 .. U+DCFF), which no decoder yields for
// a real character. encode() writes it back as that byte, so a template
// exports unchanged; forDisplay() shows it as U+FFFD.
namespace TextCodec {

// A byte-order mark wins (and is dropped); UTF-16 and UTF-32 units that are
// no character read as U+FFFD. Otherwise UTF-8 when the bytes are valid
// UTF-8; else the reading with the fewest unusual characters, the first on a
// tie: Latin-1 (keeps every byte; control characters and runs of non-ASCII
// characters count), UTF-8 (each bad byte counts) or GB18030 (the encoding
// files saved on Chinese Windows use; only when it reads every byte; all but
// the common hanzi and punctuation count).
DecodedText decode(const QByteArray &bytes);
// Escapes become their bytes again. Never writes a byte-order mark. *fits,
// when asked for, tells whether the codec had bytes for every character.
QByteArray encode(const QString &text, const QByteArray &codec, bool *fits = nullptr);
// False when the codec has no bytes for some character of the text.
bool canEncode(QStringView text, const QByteArray &codec);
// Escapes replaced by U+FFFD, for showing a text.
QString forDisplay(const QString &text);
QStringList forDisplay(const QStringList &texts);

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
// False when the file cannot be opened or read; then *reason, if given, holds
// the system's words for it. Read as a text file (FileReading::Kind::Text).
bool readFile(const QString &path, DecodedText *out, QString *reason = nullptr);
// The same for a file of the given kind, with why it was not read.
bool readFile(const QString &path, FileReading::Kind kind, DecodedText *out,
              FileReading::Failure *failure);

} // namespace TextCodec

#endif // TEXTCODEC_H
