#include "itemaccess.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>

namespace {

class ItemInterface : public QAccessibleInterface
{
public:
    ItemInterface(QQuickWidget *view, QAccessibleInterface *item)
        : view(view)
        , item(qobject_cast<QQuickItem *>(item->object()))
        , itemId(QAccessible::uniqueId(item))
    {
    }

    bool isValid() const override { return view && item && own(); }
    QObject *object() const override { return item; }
    QWindow *window() const override { return view ? view->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        QAccessibleInterface *above = own() ? own()->parent() : nullptr;
        if (!view || !above || above->object() == view->quickWindow())
            return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
        return ItemAccess::seenFrom(view, above);
    }

    QAccessibleInterface *child(int index) const override
    {
        return own() && view ? ItemAccess::seenFrom(view, own()->child(index)) : nullptr;
    }

    int childCount() const override { return own() ? own()->childCount() : 0; }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int k = 0; k < childCount(); ++k) {
            if (this->child(k) == child)
                return k;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int k = childCount() - 1; k >= 0; --k) {
            QAccessibleInterface *below = child(k);
            if (below && below->rect().contains(x, y))
                return below;
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        return own() && view ? ItemAccess::seenFrom(view, own()->focusChild()) : nullptr;
    }

    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        if (!own() || !view)
            return {};
        auto related = own()->relations(match);
        for (auto &relation : related)
            relation.first = ItemAccess::seenFrom(view, relation.first);
        return related;
    }

    QString text(QAccessible::Text t) const override { return own() ? own()->text(t) : QString(); }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (own())
            own()->setText(t, text);
    }

    QAccessible::Role role() const override
    {
        return own() ? own()->role() : QAccessible::NoRole;
    }

    // The item's own window is never shown, so its invisible says nothing;
    // like a widget scrolled out of its area, an item out of sight keeps
    // its state and lies outside the view's rectangle.
    QAccessible::State state() const override
    {
        QAccessible::State state = own() ? own()->state() : QAccessible::State();
        state.invisible = !isValid() || !view->isVisible() || !item->isVisible()
                || qFuzzyIsNull(item->opacity());
        return state;
    }

    // The item's own rectangle is placed by its window, which is never
    // shown; a reader needs it where the view draws it.
    QRect rect() const override
    {
        const QRect inWindow = own() ? own()->rect() : QRect();
        if (inWindow.isNull() || !view)
            return inWindow;
        return inWindow.translated(view->mapToGlobal(QPoint())
                                   - view->quickWindow()->mapToGlobal(QPoint()));
    }

    QColor foregroundColor() const override { return own() ? own()->foregroundColor() : QColor(); }
    QColor backgroundColor() const override { return own() ? own()->backgroundColor() : QColor(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return own() ? own()->interface_cast(type) : nullptr;
    }

private:
    // Looked up each time: the cache deletes it with the item.
    QAccessibleInterface *own() const { return QAccessible::accessibleInterface(itemId); }

    QPointer<QQuickWidget> view;
    QPointer<QQuickItem> item;
    const QAccessible::Id itemId;
};

// Once registered, the cache answers the item with its wrapper, so the
// wrapper keeps the item's own interface by id.
QHash<const QObject *, QAccessible::Id> &wrapperIds()
{
    static QHash<const QObject *, QAccessible::Id> ids;
    return ids;
}

QAccessibleInterface *registered(QObject *item)
{
    const QAccessible::Id id = wrapperIds().value(item);
    QAccessibleInterface *wrapper = id ? QAccessible::accessibleInterface(id) : nullptr;
    return wrapper && wrapper->object() == item ? wrapper : nullptr;
}

// The item's own interface, left behind in the cache once its wrapper is
// registered, goes with the item.
void registerWrapper(QQuickWidget *view, QAccessibleInterface *item)
{
    QObject *object = item->object();
    const QAccessible::Id itemId = QAccessible::uniqueId(item);
    wrapperIds().insert(object, QAccessible::registerAccessibleInterface(new ItemInterface(view, item)));
    QObject::connect(object, &QObject::destroyed, [object, itemId] {
        wrapperIds().remove(object);
        if (QAccessible::accessibleInterface(itemId))
            QAccessible::deleteAccessibleInterface(itemId);
    });
}

} // namespace

QAccessibleInterface *ItemAccess::seenFrom(QQuickWidget *view, QAccessibleInterface *item)
{
    QObject *object = item ? item->object() : nullptr;
    if (!qobject_cast<QQuickItem *>(object))
        return item;
    if (!registered(object))
        registerWrapper(view, item);
    return registered(object);
}
