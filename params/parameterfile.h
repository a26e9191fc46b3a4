#ifndef PARAMETERFILE_H
#define PARAMETERFILE_H

#include <QString>
#include <QStringList>

// The parameter file the board reads, built from a template's lists.
namespace ParameterFile {

// For each record: comment block, head, value, then "\r\n" and a separator
// line between records, "\r\n" after each; one "\n" closes the file. texts
// holds block and head of each record interleaved; a missing value is empty.
QString text(const QStringList &texts, const QStringList &values);
// The save dialog does not add the filter's extension here.
QString withDefaultSuffix(const QString &path);

} // namespace ParameterFile

#endif // PARAMETERFILE_H
