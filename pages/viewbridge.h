#ifndef VIEWBRIDGE_H
#define VIEWBRIDGE_H

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DataObject;
class QObject;
class QQuickItem;
class QQuickWidget;
struct EditState;

// The one place that knows the declarative page of a parameter view: the
// context properties it reads, its items' object names, their properties
// and their signals.
class ViewBridge
{
public:
    ViewBridge(QQuickWidget *view, DataObject *values, DataObject *flags);

    bool built() const;
    // Builds the page and hands its edits on: finished values and switched
    // records to the window's slots, typing to typed, and a move of the
    // names column (the instructions rewrap) to namesMoved.
    void build(QObject *window, const char *valueSlot, const char *flagSlot,
               const std::function<void(int index, const QString &text)> &typed,
               const std::function<void()> &namesMoved);
    // Setting the properties again, even to the same objects, makes the page
    // show the current lists; rows whose list entries did not change may stay.
    void showLists(const EditState &state, const QStringList &problems);
    void showProblems(const QStringList &problems);
    // Takes the focus away from the page, which finishes the field typed in.
    void finishTyping();
    // Where the records start on the page; 0 before it is built.
    int namesTop() const;
    // Frames the record, -1 takes the frame away; the record's top on the
    // page, nothing when it is not framed.
    std::optional<int> markRecord(int record);

private:
    QQuickItem *namesColumn() const;
    QQuickItem *nameRow(int row) const;

    QQuickWidget *const view;
    DataObject *const values;
    DataObject *const flags;
};

#endif // VIEWBRIDGE_H
