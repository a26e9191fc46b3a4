#ifndef EDITRECOVERY_H
#define EDITRECOVERY_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "templatereader.h"

// The edits no export has written yet, kept in a small file of the client's
// own so that a crash, a kill or a power cut does not lose them: per view
// the board, tab and language whose template they were made on, and each
// record that differs from that template as the user left it. Only data
// here; where the file lies and when it is written is the window's business.
namespace EditRecovery {

constexpr int formatVersion = 1;

// A record as the user left it: the value as typed, valid or not, and
// whether its parameter line is switched on. head is the template's head
// without the ";" that switches it off; it tells the record again.
struct Record
{
    int index = 0;
    QString head;
    QString value;
    bool on = true;

    bool operator==(const Record &other) const
    {
        return index == other.index && head == other.head && value == other.value
               && on == other.on;
    }
};

struct ViewEdits
{
    int board = 0;
    int tab = 0; // 0 the first view, 1 the second
    bool english = false;
    QString templatePath;
    int recordCount = 0; // the template's
    QList<Record> records;

    bool operator==(const ViewEdits &other) const
    {
        return board == other.board && tab == other.tab && english == other.english
               && templatePath == other.templatePath && recordCount == other.recordCount
               && records == other.records;
    }
};

// The records of a view (texts: blocks and heads interleaved, values: one a
// record) that differ from the template's values and heads.
QList<Record> changedRecords(const QStringList &texts, const QStringList &values,
                             const QStringList &templateValues, const QStringList &templateHeads);

QByteArray write(const QList<ViewEdits> &views);

// What a file holds. damaged: it was not this format, was cut short, came
// from a newer client, or some of its entries made no sense (those are left
// out).
struct Contents
{
    QList<ViewEdits> views;
    bool damaged = false;
};
Contents read(const QByteArray &bytes);

// The edits put into the template read afresh. A template with another
// number of records has changed since: nothing of it is taken. A record
// whose head is no longer the template's, a switch of a line the template
// does not let the user switch, or a value with a line break is skipped.
struct Fitted
{
    ParameterTemplate applied;
    QStringList fieldTexts; // the restored values, empty for records not typed into
    QList<int> restored;
    QList<Record> skipped;
    bool templateChanged = false;
};
Fitted fit(const ViewEdits &edits, const ParameterTemplate &fresh);

} // namespace EditRecovery

#endif // EDITRECOVERY_H
