#ifndef TEMPLATEREADER_H
#define TEMPLATEREADER_H

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "filereading.h"

// A parameter template as three parallel lists. For records k = 0 .. N-1:
// texts[2k] is the comment block (each comment line followed by "\r\n"),
// texts[2k+1] the head, values[k] the value, flags[k] "true" for a parameter
// the template switches off with "~" (its head then starts with ";").
struct ParameterTemplate
{
    QStringList texts;
    QStringList values;
    QStringList flags;
    QByteArray codec = "UTF-8"; // the export writes the encoding it was read in
};

namespace TemplateReader {

// A record is a run of comment lines (";") directly followed by a parameter
// line ("M" or "~"); every other line is ignored and cuts a run.
ParameterTemplate parse(const QString &text);
// UTF-8 bytes are decoded in pieces of about pieceBytes (> 0), so that the
// text of a large template is never held whole; bytes in another encoding
// are decoded as a whole.
ParameterTemplate parseBytes(const QByteArray &bytes, int pieceBytes = 1 << 20);

// What parseBytes() gives for all the bytes of a random-access device. False,
// with *out empty, when the device cannot be read.
bool read(QIODevice *device, ParameterTemplate *out, int pieceBytes = 1 << 20);

enum class ReadStatus { Read, EmptyPath, CannotOpen };
// Leaves *out empty unless the file was read; on CannotOpen *reason, if given,
// holds the system's words for it, and *failure, if given, why it was not
// read (a file that is no regular file or above the templates' limit is not).
ReadStatus readFile(const QString &path, ParameterTemplate *out, QString *reason = nullptr,
                    FileReading::Failure *failure = nullptr);

} // namespace TemplateReader

#endif // TEMPLATEREADER_H
