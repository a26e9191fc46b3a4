#ifndef TEXTCONVERSION_H
#define TEXTCONVERSION_H

#include <QByteArray>
#include <QString>
#include <QStringView>

// The conversions between bytes and text that the toolkit does, for the text
// codec and the template reader. The only unit that knows the toolkit's
// conversion classes, which differ between Qt 5 and Qt 6.
namespace TextConversion {

// The UTF encoding whose byte-order mark starts the bytes ("UTF-8",
// "UTF-16LE", ...), else empty.
QByteArray markedEncoding(const QByteArray &bytes);
bool isWide(const QByteArray &encoding);
// False unless the bytes are UTF-8 throughout, cut-off sequences and
// encoded surrogates included. A leading U+FEFF is text.
bool decodeUtf8Strictly(const char *bytes, int size, QString *text);
// The bytes after a UTF-16 or UTF-32 byte-order mark; units that are no
// character, a cut-off last unit among them, read as U+FFFD.
QString decodeWide(const QByteArray &encoding, const QByteArray &bytes);
// False when the decoder replaced bytes it could not read: only a text that
// encodes back to the same bytes was read right.
bool decodesLosslessly(const QByteArray &encoding, const QByteArray &bytes, QString *text);
// Never writes a byte-order mark. *fits tells whether the encoding had bytes
// for every character; an unpaired surrogate has none in an 8-bit or
// multi-byte encoding. Unknown encodings are UTF-8.
QByteArray encode(QStringView text, const QByteArray &encoding, bool *fits);

} // namespace TextConversion

#endif // TEXTCONVERSION_H
