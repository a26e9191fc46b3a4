#ifndef STARTSTATE_H
#define STARTSTATE_H

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// What a start takes from the last run: the interface language and the
// window's rectangle, as stored by that run, checked against the system
// and the screens of this one.
namespace StartState {

// The stored names of the two languages.
QString languageName(bool english);

// The stored language when it is one of the two; on a first start (or a
// value this client never wrote) English only when the system's first
// interface language is English, Chinese otherwise, the C locale included.
bool startsInEnglish(const QString &storedLanguage, const QStringList &systemUiLanguages);

// A stored rectangle is put back only when it lies wholly within the
// available area of one screen: a screen that is gone or smaller now leaves
// the window where it is built.
bool fitsOnScreen(const QRect &stored, const QList<QRect> &availableAreas);

} // namespace StartState

#endif // STARTSTATE_H
