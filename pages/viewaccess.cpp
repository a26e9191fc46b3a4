#include "viewaccess.h"

#include <QAccessibleWidget>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>

#include "itemaccess.h"

namespace {

// The highest items below the view's content that a reader is told of (those
// with an interface of their own), in the items' order. The view's window
// does not serve: under Qt 6 its interface names no children at all.
void collectTopItems(QQuickItem *item, QList<QQuickItem *> &top)
{
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QAccessible::queryAccessibleInterface(child))
            top.append(child);
        else
            collectTopItems(child, top);
    }
}

class ViewInterface : public QAccessibleWidget
{
public:
    explicit ViewInterface(QQuickWidget *view)
        : QAccessibleWidget(view, QAccessible::Client)
    {
    }

    int childCount() const override { return topItems().size(); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> top = topItems();
        if (index < 0 || index >= top.size())
            return nullptr;
        return ItemAccess::seenFrom(view(), QAccessible::queryAccessibleInterface(top[index]));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(topItems().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }

private:
    QQuickWidget *view() const { return static_cast<QQuickWidget *>(widget()); }

    QList<QQuickItem *> topItems() const
    {
        QList<QQuickItem *> top;
        collectTopItems(view()->quickWindow()->contentItem(), top);
        return top;
    }
};

QAccessibleInterface *viewInterface(const QString &className, QObject *object)
{
    auto *view = qobject_cast<QQuickWidget *>(object);
    return view && className == QLatin1String("QQuickWidget") ? new ViewInterface(view) : nullptr;
}

} // namespace

void ViewAccess::install()
{
    QAccessible::installFactory(viewInterface);
}
