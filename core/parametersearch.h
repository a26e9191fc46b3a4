#ifndef PARAMETERSEARCH_H
#define PARAMETERSEARCH_H

#include <QList>
#include <QString>
#include <QStringList>

// Finds the records (comment block and head, interleaved in texts) whose
// comment or head holds the query, ignoring case.
namespace ParameterSearch {

// The matching records in page order; none for an empty query.
QList<int> matches(const QStringList &texts, const QString &query);

} // namespace ParameterSearch

#endif // PARAMETERSEARCH_H
