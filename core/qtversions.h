#ifndef QTVERSIONS_H
#define QTVERSIONS_H

#include <QString>

// What QtCore does differently in Qt 5 and Qt 6, outside text conversion
// (textconversion.h): one answer for both.
namespace QtVersions {

// The system's words for an errno value. Qt 5 leaves the few it words itself
// in English, which Qt 6 translates into the toolkit's language; they stay
// English, so that a reason reads the same in both.
QString systemErrorText(int code);
// The folder of the toolkit's own translations.
QString translationsFolder();

} // namespace QtVersions

#endif // QTVERSIONS_H
