#ifndef ITEMACCESS_H
#define ITEMACCESS_H

class QAccessibleInterface;
class QQuickWidget;

// An item of a declarative view as a reader sees it from the view's widget:
// shown as the item itself is, placed on the screen where the widget draws
// it, with the widget above its top items. All else is the item's own
// interface. The interfaces are registered once per item and dropped with
// the item.
namespace ItemAccess {
// The item's interface as seen from the view; null for null.
QAccessibleInterface *seenFrom(QQuickWidget *view, QAccessibleInterface *item);
}

#endif // ITEMACCESS_H
