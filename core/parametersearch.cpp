#include "parametersearch.h"

namespace ParameterSearch {

QList<int> matches(const QStringList &texts, const QString &query)
{
    QList<int> found;
    if (query.isEmpty())
        return found;
    for (int record = 0; 2 * record + 1 < texts.size(); ++record) {
        if (texts.at(2 * record).contains(query, Qt::CaseInsensitive)
            || texts.at(2 * record + 1).contains(query, Qt::CaseInsensitive))
            found.append(record);
    }
    return found;
}

} // namespace ParameterSearch
