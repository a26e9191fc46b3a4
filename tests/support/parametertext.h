#ifndef PARAMETERTEXT_H
#define PARAMETERTEXT_H

#include <QString>
#include <QStringList>

// The line the export writes between two records.
inline const QString separator = QStringLiteral("; ==================================");

// Each line followed by "\r\n", then the closing "\n", as the export writes.
inline QString fileText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + "\r\n";
    return text + "\n";
}

#endif // PARAMETERTEXT_H
