#include "parameterfile.h"

#include <QFileInfo>

namespace ParameterFile {

QString text(const QStringList &texts, const QStringList &values)
{
    const QLatin1String lineEnd("\r\n");
    const QLatin1String separator("; ==================================");
    const int records = texts.size() / 2;
    int size = 1;
    for (const QString &entry : texts)
        size += entry.size() + lineEnd.size() + separator.size();
    for (const QString &value : values)
        size += value.size();

    QString result;
    result.reserve(size);
    for (int k = 0; k < records; ++k) {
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
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

// A title that already names the file (VorLa R's "DLP机器完整参数_V3.0.8")
// stands alone. A version's dots stay; the extension then comes along, for
// the dialog and the export take a name with a dot for one that has it.
QString startingName(const QString &defaultName, const QString &tabTitle)
{
    QString title = tabTitle.simplified();
    for (QChar &c : title) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    QString name = title.isEmpty()               ? defaultName
                   : title.contains(defaultName) ? title
                                                 : defaultName + QLatin1Char('-') + title;
    if (name.contains(QLatin1Char('.')))
        name += QLatin1Char('.') + suffix;
    return name;
}

} // namespace ParameterFile
