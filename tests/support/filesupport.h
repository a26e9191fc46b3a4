#ifndef FILESUPPORT_H
#define FILESUPPORT_H

#include <QByteArray>
#include <QString>

// What tests of the core units share with the window tests; needs QtCore only.

// AddressSanitizer holds freed memory back for a while (its quarantine), so
// there the resident memory does not show what the client gave back.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryShowsWhatIsFreed = false;
#else
constexpr bool residentMemoryShowsWhatIsFreed = true;
#endif

// How long a test waits for an event before it counts as missing. A loaded
// machine can take many seconds for what a quiet one does at once; a wait
// that sees its event ends then, so only a failure takes this long.
const int eventTimeoutMs = 120000;

// The whole file, or `unreadable` when it cannot be opened.
QByteArray readFileBytes(const QString &path, const QByteArray &unreadable = QByteArray());
// Creates or replaces the file; false unless every byte was written.
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// Whether the toolkit has a converter for the encoding of that name.
bool knowsEncoding(const QByteArray &encoding);
// The text in an encoding ("GB18030", "UTF-8", "UTF-16LE"), written by the
// toolkit's own converter rather than the client's; UTF-16 and UTF-32 start
// with a byte-order mark.
QByteArray encodedIn(const QByteArray &encoding, const QString &text);
// The bytes read by the toolkit's own converter for the encoding.
QString decodedFrom(const QByteArray &encoding, const QByteArray &bytes);
// Whether the meta-type system knows a type of that name.
bool isMetaTypeName(const char *name);

#endif // FILESUPPORT_H
