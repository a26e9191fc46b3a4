/*
 * Reads and writes whole files and converts text through Qt's own converters. The converter
 * functions and the type-name check are written twice with the same signatures, over
 * QStringEncoder and QStringDecoder from Qt 6 on and over QTextCodec before, so callers need no
 * version check.
 */
#include "filesupport.h"

#include <QFile>
#include <QMetaType>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#include <QStringEncoder>
#else
#include <QTextCodec>
#endif

QByteArray readFileBytes(const QString &path, const QByteArray &unreadable)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : unreadable;
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening for writing already empties an existing file, so a write that then fails does not
    // leave the old contents behind.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

bool knowsEncoding(const QByteArray &encoding)
{
    return QStringEncoder(encoding.constData()).isValid();
}

QByteArray encodedIn(const QByteArray &encoding, const QString &text)
{
    const bool wide = encoding.startsWith("UTF-16") || encoding.startsWith("UTF-32");
    // Qt 6 encoders write no mark unless told to: "A" in UTF-16LE gives FF FE 41 00 here, in UTF-8
    // just 41.
    QStringEncoder encoder(encoding.constData(),
                           wide ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

QString decodedFrom(const QByteArray &encoding, const QByteArray &bytes)
{
    QStringDecoder decoder(encoding.constData());
    return decoder.decode(bytes);
}

bool isMetaTypeName(const char *name)
{
    return QMetaType::fromName(name).isValid();
}

#else

bool knowsEncoding(const QByteArray &encoding)
{
    return QTextCodec::codecForName(encoding) != nullptr;
}

QByteArray encodedIn(const QByteArray &encoding, const QString &text)
{
    // The name must be one that knowsEncoding accepts, since codecForName returns null for others.
    return QTextCodec::codecForName(encoding)->fromUnicode(text);
}

QString decodedFrom(const QByteArray &encoding, const QByteArray &bytes)
{
    return QTextCodec::codecForName(encoding)->toUnicode(bytes);
}

bool isMetaTypeName(const char *name)
{
    return QMetaType::type(name) != QMetaType::UnknownType;
}

#endif
