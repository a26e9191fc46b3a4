#ifndef EDITSTATE_H
#define EDITSTATE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "editrecovery.h"
#include "parameterimport.h"
#include "templatereader.h"

// The lists of one parameter view, the template they were read from and
// what the user has changed in them. The view's models read these lists;
// there is no other copy of them.
struct EditState
{
    QStringList texts; // comment block and head, interleaved, per record
    QStringList values;
    QStringList flags;
    // Encoding the template was read in; the export writes the same.
    QByteArray codec = "UTF-8";
    // Edited lists are not read again when the page opens.
    bool edited = false;
    // Edits that no export has written yet.
    bool unexported = false;
    // Where the lists were read from, and the template's own values and
    // states: the page marks what differs from them.
    QString templatePath;
    QStringList templateValues;
    QStringList templateHeads;
    // Texts the fields start with instead of their placeholder.
    QStringList fieldTexts;
    // The field being typed into and its text, until it is finished.
    int typingIndex = -1;
    QString typingText;

    static bool isCommentedOut(const QString &head);

    // Lists of the template read from path, with nothing marked as changed
    // in them; the edited and unexported marks are the caller's.
    void readFrom(const ParameterTemplate &read, const QString &path);
    // Lists made from fresh, the template read from path, and marked as the
    // user's edits: an opened file's or recovered ones.
    void takeEdits(const ParameterTemplate &applied, const ParameterTemplate &fresh,
                   const QString &path, const QStringList &startingTexts, bool changed);
    void forget();
    // What the page compares the values and states with; the fields start
    // from their placeholders again.
    void keepTemplateState(const ParameterTemplate &read);

    // A finished field; false when nothing was stored. An empty text keeps
    // the stored value; a line break would split the parameter line.
    bool store(int index, const QString &text);
    // A field's text while it is typed, before it is finished.
    void type(int index, const QString &text);
    // Sets, never toggles; false when the head already is so.
    bool switchRecord(int record, bool on);

    // Onto other, the other language's template read from path: the
    // edits go with their command words. Returns what found no place.
    QStringList carryTo(const ParameterTemplate &other, const QString &path);

    // Per record the reason its value is not valid, empty when it is.
    QStringList problems(bool english) const;
    QString problem(int record, bool english) const;
    // The values with the field being typed into counted as finished;
    // typing tells whether one is.
    QStringList valuesWhileTyping(bool *typing) const;
    // The records whose value or state differ from the template's, with a
    // field being typed into counted; none when no edit is unexported.
    QList<EditRecovery::Record> unexportedRecords() const;
};

#endif // EDITSTATE_H
