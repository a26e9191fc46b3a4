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
// Extension of the parameter file, without its dot.
const QString suffix = QStringLiteral("gcode");

// The save dialog adds the extension only to a path without any dot (not
// even in a folder name); this adds it to any name without one.
QString withDefaultSuffix(const QString &path);
// The name a tab's save dialog starts with: the default name, then the tab's
// title as far as it can stand in a file name on a memory card, so that
// each tab aims at a file of its own. A name with a dot in it comes with
// the extension.
QString startingName(const QString &defaultName, const QString &tabTitle);

} // namespace ParameterFile

#endif // PARAMETERFILE_H
