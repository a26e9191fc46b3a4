/*
 * Picks the interface language and judges a stored window rectangle purely from the values passed
 * in, keeping no state.
 */
#include "startstate.h"

#include <QLocale>

namespace StartState {

QString languageName(bool english)
{
    return english ? QStringLiteral("english") : QStringLiteral("chinese");
}

bool startsInEnglish(const QString &storedLanguage, const QStringList &systemUiLanguages)
{
    if (storedLanguage == languageName(true) || storedLanguage == languageName(false))
        return storedLanguage == languageName(true);
    // Only the first entry counts: German before English gives Chinese.
    return !systemUiLanguages.isEmpty()
           && QLocale(systemUiLanguages.first()).language() == QLocale::English;
}

bool fitsOnScreen(const QRect &stored, const QList<QRect> &availableAreas)
{
    // A rectangle without a positive width and height, such as a default one, is refused here.
    if (!stored.isValid())
        return false;
    for (const QRect &area : availableAreas) {
        if (area.contains(stored))
            return true;
    }
    return false;
}

} // namespace StartState
