#ifndef EXPORTENCODING_H
#define EXPORTENCODING_H

#include <QByteArray>
#include <QStringList>

// Which encoding a parameter file is written in, and what it cannot hold.
namespace ExportEncoding {

// The template's own encoding, except that a UTF-16 or UTF-32 template is
// written as UTF-8: the board reads its parameter file as 8-bit text, in
// which the commands stay plain ASCII.
QByteArray fileCodec(const QByteArray &templateCodec);
// The parameter lines (head and value, escapes shown as U+FFFD) of the
// records whose comment block, head or value the codec cannot hold. texts and
// values as for ParameterFile::text.
QStringList unwritableLines(const QStringList &texts, const QStringList &values,
                            const QByteArray &codec);

} // namespace ExportEncoding

#endif // EXPORTENCODING_H
