/*
 * Builds the main window's title from the translated client name and the project's version
 * numbers.
 */
#include "windowtitle.h"

#include "projectversion.h"
#include "texts.h"

QString mainWindowTitle(bool english)
{
    const QString name = TextsIn(english).translate("WindowTitle", "VorLa Client");
    return QStringLiteral("%1 V%2.%3")
        .arg(name)
        .arg(ProjectVersion::major)
        .arg(ProjectVersion::minor);
}
