#include "filereading.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "texts.h"

namespace FileReading {

namespace {

struct KindLimit
{
    Kind kind;
    qint64 bytes;
};

// Real templates, notes, pages and parameter files are a few KB.
const KindLimit limits[] = {
    {Kind::Template, 16 << 20},
    {Kind::Text, 16 << 20},
    {Kind::Page, 16 << 20},
    {Kind::ParameterFile, 16 << 20},
};

void failWithErrno(Failure *failure)
{
    failure->cause = Failure::Cause::System;
    failure->systemReason = qt_error_string(errno);
}

// Up to most + 1 bytes: one more than the limit tells a file that grew.
bool readAtMost(int fd, qint64 expected, qint64 most, QByteArray *bytes, Failure *failure)
{
    QByteArray buffer(int(expected + 1), Qt::Uninitialized);
    qint64 got = 0;
    while (got <= most) {
        if (got == buffer.size())
            buffer.resize(int(qMin(most + 1, 2 * got)));
        const ssize_t n = ::read(fd, buffer.data() + got, size_t(buffer.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failWithErrno(failure);
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > most) {
        struct stat info;
        failure->cause = Failure::Cause::TooLarge;
        failure->size = ::fstat(fd, &info) == 0 ? qMax(got, qint64(info.st_size)) : got;
        failure->limit = most;
        return false;
    }
    buffer.resize(int(got));
    bytes->swap(buffer);
    return true;
}

QString typeName(unsigned fileType, bool english)
{
    switch (fileType) {
    case S_IFIFO:
        return TextsIn(english).translate("FileReading", "a named pipe");
    case S_IFCHR:
    case S_IFBLK:
        return TextsIn(english).translate("FileReading", "a device");
    case S_IFSOCK:
        return TextsIn(english).translate("FileReading", "a socket");
    default:
        return TextsIn(english).translate("FileReading", "no regular file");
    }
}

// "16.00 MiB (16777217 bytes)": the bytes tell a file just over the limit
// from one at it.
QString sizeText(qint64 bytes, bool english)
{
    const QString size = QLocale::c().formattedDataSize(bytes);
    return TextsIn(english).translate("FileReading", "%1 (%2 bytes)").arg(size).arg(bytes);
}

} // namespace

qint64 limit(Kind kind)
{
    for (const KindLimit &entry : limits) {
        if (entry.kind == kind)
            return entry.bytes;
    }
    return 0;
}

QString Failure::reason(bool english) const
{
    switch (cause) {
    case Cause::None:
        return QString();
    case Cause::System:
        return systemReason;
    case Cause::NotRegular:
        // A folder keeps the words the toolkit gives for it, as the system's
        // other reasons do, in the toolkit's language.
        if (fileType == S_IFDIR)
            return QCoreApplication::translate("QIODevice", "file to open is a directory");
        return TextsIn(english).translate(
                "FileReading", "It is %1, not a regular file.").arg(typeName(fileType, english));
    case Cause::TooLarge:
        return TextsIn(english).translate(
                "FileReading", "The file is %1; files of this kind are read up to %2.")
            .arg(sizeText(size, english), sizeText(limit, english));
    }
    return QString();
}

bool read(const QString &path, Kind kind, QByteArray *bytes, Failure *failure)
{
    return read(path, limit(kind), bytes, failure);
}

bool read(const QString &path, qint64 most, QByteArray *bytes, Failure *failure)
{
    bytes->clear();
    qint64 size = 0;
    const Descriptor file = openChecked(path, most, &size, failure);
    return file.get() >= 0 && readAtMost(file.get(), size, most, bytes, failure);
}

bool check(const QString &path, Kind kind, Failure *failure)
{
    qint64 size = 0;
    return openChecked(path, limit(kind), &size, failure).get() >= 0;
}

// O_NONBLOCK: open(2) of a named pipe would otherwise wait for a writer.
// The checks are made on the descriptor, so a file swapped after them is
// not the one read.
Descriptor openChecked(const QString &path, qint64 most, qint64 *size, Failure *failure)
{
    *failure = Failure();
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    Descriptor file(fd);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        failWithErrno(failure);
    } else if (!S_ISREG(info.st_mode)) {
        failure->cause = Failure::Cause::NotRegular;
        failure->fileType = unsigned(info.st_mode & S_IFMT);
    } else if (info.st_size > most) {
        failure->cause = Failure::Cause::TooLarge;
        failure->size = info.st_size;
        failure->limit = most;
    } else {
        *size = info.st_size;
        return file;
    }
    file.reset();
    return file;
}

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace FileReading
