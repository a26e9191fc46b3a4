/*
 * Supplies system error wording and the translations path, with one of two sets of bodies compiled
 * in according to the Qt version.
 */
#include "qtversions.h"

#include <QLibraryInfo>

#include <cerrno>

namespace QtVersions {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

QString systemErrorText(int code)
{
    switch (code) {
    case EACCES:
        return QStringLiteral("Permission denied");
    case EMFILE:
        return QStringLiteral("Too many open files");
    case ENOENT:
        return QStringLiteral("No such file or directory");
    case ENOSPC:
        return QStringLiteral("No space left on device");
    }
    // Codes other than the four above keep the toolkit's wording.
    return qt_error_string(code);
}

QString translationsFolder()
{
    // QLibraryInfo::path() exists only from Qt 6 on; the Qt 5 branch needs location().
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

#else

QString systemErrorText(int code)
{
    return qt_error_string(code);
}

QString translationsFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

#endif

} // namespace QtVersions
