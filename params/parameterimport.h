#ifndef PARAMETERIMPORT_H
#define PARAMETERIMPORT_H

#include "templatereader.h"

#include <QList>
#include <QString>
#include <QStringList>

// Puts the values and on/off states of a parameter file back into a template
// read afresh, so a file exported earlier (or the other language's view) can
// be edited again.
//
// A line of the file is a parameter line when, after at most one leading ";"
// (switched off), it starts with its command word, "M" and digits. An active
// line is always one; a switched-off line only where the export puts
// parameter lines, right before a separator line or at the end of the file,
// so comments that begin like ";M4101" stay comments. The n-th line with a
// word goes to the n-th record with that word; the value is what follows the
// record's own head.
//
// Not carried: records whose head has no command word, and a head that is
// only its word followed by a value starting with a digit (M1 with 2 is
// written M12 and reads back as word M12).
namespace ParameterImport {

struct Result
{
    ParameterTemplate applied;   // the template with the file's values and states
    bool hasParameterLines = false; // without any, nothing below is filled
    int valuesTaken = 0;
    QStringList unknownLines;    // parameter lines whose word the template lacks
    QList<int> missingRecords;   // records without a line; they keep their value
    QList<int> keptOn;           // not optional, so active although switched off
    QStringList otherHeadLines;  // word matched but not the head: not taken
};

// "M" and the digits after it at the start of line, else empty.
QString commandWord(const QString &line);

Result apply(const ParameterTemplate &fresh, const QString &fileText);

// The edited lists of one view carried to other, a fresh template of the same
// parameter lines (the other language's).
Result carryEdits(const QStringList &texts, const QStringList &values,
                  const ParameterTemplate &other);

} // namespace ParameterImport

#endif // PARAMETERIMPORT_H
