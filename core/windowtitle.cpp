#include "windowtitle.h"

#include "projectversion.h"

QString mainWindowTitle(bool english)
{
    const QString name = english ? QStringLiteral("VorLa Client") : QStringLiteral("VorLa 客户端");
    return QStringLiteral("%1 V%2.%3")
        .arg(name)
        .arg(ProjectVersion::major)
        .arg(ProjectVersion::minor);
}
