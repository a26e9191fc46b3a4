#ifndef FILEREADING_H
#define FILEREADING_H

#include <QByteArray>
#include <QString>

#include <limits>

#include "descriptor.h"

// The files the client reads itself, on the window's thread. Each must be a
// regular file (links followed) before a byte is read: a named pipe waits
// for a writer and a device never ends. Each kind is read only up to a limit
// far above any real file of it, so that a wrong file cannot exhaust memory.
namespace FileReading {

enum class Kind { Template, Text, Page, ParameterFile };

// The most bytes a file of the kind may hold.
qint64 limit(Kind kind);

// Why a file was not read.
struct Failure
{
    enum class Cause { None, System, NotRegular, TooLarge };
    Cause cause = Cause::None;
    QString systemReason; // System: the system's words
    unsigned fileType = 0; // NotRegular: the S_IFMT bits of the file's mode
    qint64 size = 0;       // TooLarge: at least this many bytes
    qint64 limit = 0;      // TooLarge

    // For the warnings, in the window's language.
    QString reason(bool english) const;
};

// The whole file into *bytes; false, with *failure told, when it is not a
// regular file, holds more than the kind's limit (also when it grows past it
// while read) or cannot be read. Never waits for a writer.
bool read(const QString &path, Kind kind, QByteArray *bytes, Failure *failure);
// The same with a limit of most bytes.
bool read(const QString &path, qint64 most, QByteArray *bytes, Failure *failure);
// The same checks without reading, for a file another part reads.
bool check(const QString &path, Kind kind, Failure *failure);
// The same checks for a file the caller reads itself: the file opened, and
// *size its size then; or no descriptor, with *failure told.
Descriptor openChecked(const QString &path, qint64 most, qint64 *size, Failure *failure);
// For a file of any size.
const qint64 noLimit = std::numeric_limits<qint64>::max();

// Files above this size take a moment to read and leave freed memory behind.
const qint64 bigFile = 1 << 20;
// The allocator keeps memory freed after a big file for itself; this hands
// it back to the system.
void returnFreedMemory();

} // namespace FileReading

#endif // FILEREADING_H
