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
// Lines are read as the board's G-code reader takes them: spaces and tabs
// around the words, a lower-case letter and a comment after the value are
// allowed. A line is a parameter line when, after at most one leading ";"
// (switched off), it starts with its command word, "M" and digits. An active
// line is always one; a switched-off line only where the export puts
// parameter lines, right before a separator line or at the end of the file,
// so comments that begin like ";M4101" stay comments. A template's own lines
// ("~" for switched off, "&" before the value) are read too. The n-th line
// with a word goes to the n-th record with that word; the value is what
// follows the record's own head. Lines beyond the records of their word are
// repeats: the board ends with the last of them, and so does the import.
//
// Not carried: records whose head has no command word, and a head that is
// only its word followed by a value starting with a digit (M1 with 2 is
// written M12 and reads back as word M12).
namespace ParameterImport {

struct Result
{
    ParameterTemplate applied;   // the template with the file's values and states
    bool hasParameterLines = false; // without any, nothing below is filled
    int parameterLines = 0;      // of the file
    int valuesTaken = 0;         // records that took a value
    int takenInOrder = 0;        // of those, the most that lie in the template's order
    QStringList unknownLines;    // parameter lines whose word the template lacks
    QList<int> missingRecords;   // records without a line; they keep their value
    QList<int> keptOn;           // not optional, so active although switched off
    QStringList otherHeadLines;  // word matched but not the head: not taken
    QStringList repeatedLines;   // more lines with a word than records with it
    QStringList lenientLines;    // taken, but not in the form the export writes
    QStringList ignoredLines;    // neither comments nor parameter lines
    QStringList commentLines;    // the file's comment lines, separators left out
    bool isTemplate = false;     // the file holds a template's own lines
};

// The lines of a parameter file as the board reads them, read once so that
// the file can be put into any number of templates.
struct FileLine
{
    QString text; // as the file has it
    QString word; // upper case
    QString rest; // after the word, without a comment after the value
    bool off = false;
    bool templateLine = false; // "~", a template's own switch
};

struct FileLines
{
    QList<FileLine> parameters;
    QStringList comments; // separators left out
    QStringList ignored;  // neither comments nor parameter lines
    // A template has no separator lines, and switches off with "~" or
    // writes "&" before its values; an export may hold "&" in a value.
    bool templateForm = false;
};

FileLines readLines(const QString &fileText);

// "M" (or "m") and the digits after it at the start of line, as "M" and the
// digits; else empty.
QString commandWord(const QString &line);

Result apply(const ParameterTemplate &fresh, const FileLines &file);
Result apply(const ParameterTemplate &fresh, const QString &fileText);

// The edited lists of one view carried to other, a fresh template of the same
// parameter lines (the other language's).
Result carryEdits(const QStringList &texts, const QStringList &values,
                  const ParameterTemplate &other);

} // namespace ParameterImport

#endif // PARAMETERIMPORT_H
