#ifndef VIEWBRIDGE_H
#define VIEWBRIDGE_H

#include <QString>

#include <functional>
#include <optional>

class ParameterListModel;
class QObject;
class QQuickWidget;
struct EditState;

// The one place that knows the declarative page of a parameter view: the
// properties of its root and how its records reach it.
class ViewBridge
{
public:
    ViewBridge(QQuickWidget *view, const EditState &state);

    bool built() const;
    // Builds the page and hands its edits on: finished values and switched
    // records to the window's slots, typing to typed, a move of the rows
    // (the instructions rewrap) to rowsMoved, and a record whose row the
    // page needs made, at its top on the page, to showRecord.
    void build(QObject *window, const char *valueSlot, const char *flagSlot,
               const std::function<void(int index, const QString &text)> &typed,
               const std::function<void()> &rowsMoved,
               const std::function<void(int top)> &showRecord);
    // The page shows what changed in the lists since it was last told:
    // unchanged rows stay as they are.
    void showLists(bool english);
    // Takes the focus away from the page, which finishes the field typed in.
    void finishTyping();
    // Where the records start on the page; 0 before it is built.
    int namesTop() const;
    // Frames the record, -1 takes the frame away; the record's top on the
    // page, nothing when it is not framed.
    std::optional<int> markRecord(int record);
    ParameterListModel *records() const { return model; }

private:
    QQuickWidget *const view;
    ParameterListModel *const model;
};

#endif // VIEWBRIDGE_H
