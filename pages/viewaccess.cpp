#include "viewaccess.h"

#include <QAccessibleWidget>
#include <QQuickWidget>
#include <QQuickWindow>

#include "itemaccess.h"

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
        return items ? ItemAccess::seenFrom(view(), items->child(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int k = 0; k < childCount(); ++k) {
            if (this->child(k) == child)
                return k;
        }
        return -1;
    }

private:
    QQuickWidget *view() const { return static_cast<QQuickWidget *>(widget()); }

    QAccessibleInterface *itemsWindow() const
    {
        return QAccessible::queryAccessibleInterface(view()->quickWindow());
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
