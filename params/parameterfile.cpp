/*
 * Joins a template's texts and values into the content of a parameter file, and forms the names
 * such files are saved under. Nothing here touches the disk; the callers get strings back.
 */
#include "parameterfile.h"

#include <QFileInfo>

namespace ParameterFile {

QString text(const QStringList &texts, const QStringList &values)
{
    const QLatin1String lineEnd("\r\n");
    const QLatin1String separator("; ==================================");
    const int records = texts.size() / 2;
    // An upper bound for the reserve: 1 for the closing newline, and a line end plus separator for
    // each text, though a record needs just one separator for its two texts.
    int size = 1;
    for (const QString &entry : texts)
        size += entry.size() + lineEnd.size() + separator.size();
    for (const QString &value : values)
        size += value.size();

    QString result;
    result.reserve(size);
    for (int k = 0; k < records; ++k) {
        // Nothing is put between block and head, so a block must bring its own line ends.
        result.append(texts.at(2 * k));
        result.append(texts.at(2 * k + 1));
        if (k < values.size())
            result.append(values.at(k));
        if (k < records - 1) {
            result.append(lineEnd);
            result.append(separator);
        }
        result.append(lineEnd);
    }
    result.append(QLatin1Char('\n'));
    return result;
}

QString withDefaultSuffix(const QString &path)
{
    // An empty path stays empty, and a name that already has an extension keeps it, whichever it
    // is.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

// A dot would pass the rest of the title off as the file's extension.
QString startingName(const QString &defaultName, const QString &tabTitle)
{
    QString title = tabTitle.trimmed();
    // Only the title is changed: "a/b.c" becomes "a-b-c", while the default name is used as it
    // stands.
    for (QChar &c : title) {
        if (QStringLiteral("/\\.:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    return title.isEmpty() ? defaultName : defaultName + QLatin1Char('-') + title;
}

} // namespace ParameterFile
