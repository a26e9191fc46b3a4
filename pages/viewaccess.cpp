#include "viewaccess.h"

#include <QAccessibleWidget>
#include <QQuickWidget>
#include <QQuickWindow>

namespace {

class ViewInterface : public QAccessibleWidget
{
public:
    explicit ViewInterface(QQuickWidget *view)
        : QAccessibleWidget(view, QAccessible::Client)
    {
    }

    int childCount() const override
    {
        QAccessibleInterface *items = itemsWindow();
        return items ? items->childCount() : 0;
    }

    QAccessibleInterface *child(int index) const override
    {
        QAccessibleInterface *items = itemsWindow();
        return items ? items->child(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QAccessibleInterface *items = itemsWindow();
        return items ? items->indexOfChild(child) : -1;
    }

private:
    QAccessibleInterface *itemsWindow() const
    {
        return QAccessible::queryAccessibleInterface(
                static_cast<QQuickWidget *>(widget())->quickWindow());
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
