#include "viewtabexit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>

namespace ViewTabExit {

namespace {

class Exit : public QObject
{
public:
    explicit Exit(QQuickWidget *view)
        : QObject(view)
        , view(view)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            comeIn(static_cast<QFocusEvent *>(event)->reason());
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool backward = key->key() == Qt::Key_Backtab
                              || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
        if ((key->key() != Qt::Key_Tab && !backward) || !atEnd(!backward))
            return false;
        // The parent's own Tab handling hands over to the window's chain.
        QCoreApplication::sendEvent(view->parentWidget(), event);
        return true;
    }

private:
    // The row with the keys, not the text input inside it.
    QQuickItem *rowWithKeys() const
    {
        QQuickItem *item = view->quickWindow()->activeFocusItem();
        while (item && !item->activeFocusOnTab())
            item = item->parentItem();
        return item;
    }

    // The page knows its last stop either way: it makes only the rows in
    // sight. The page itself (after a press beside the rows) goes on from
    // what is in sight; a page without rows has no end to stop at.
    bool atEnd(bool forward) const
    {
        QQuickItem *page = view->rootObject();
        if (!page)
            return true;
        QVariant leaves;
        QMetaObject::invokeMethod(page, "tabLeaves", Q_RETURN_ARG(QVariant, leaves),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(rowWithKeys())),
                                  Q_ARG(QVariant, forward));
        return leaves.toBool();
    }

    void comeIn(Qt::FocusReason reason)
    {
        QQuickItem *page = view->rootObject();
        if (!page || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
            return;
        QMetaObject::invokeMethod(page, "focusInSight",
                                  Q_ARG(QVariant, reason == Qt::TabFocusReason));
    }

    QQuickWidget *const view;
};

} // namespace

void install(QQuickWidget *view)
{
    new Exit(view);
}

} // namespace ViewTabExit
