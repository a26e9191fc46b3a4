#include "focusinsight.h"

#include <QEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScrollArea>
#include <QtMath>

#include "pagescroller.h"

namespace FocusInSight {

namespace {

class Watch : public QObject
{
public:
    Watch(QScrollArea *area, QQuickWidget *view)
        : QObject(view)
        , area(area)
        , view(view)
    {
        view->installEventFilter(this);
        connect(view->quickWindow(), &QQuickWindow::activeFocusItemChanged, this, &Watch::show);
    }

protected:
    // The focus coming back arrives as the view's focus-in event; any later
    // event ends it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        comingBack = event->type() == QEvent::FocusIn;
        const bool typing = event->type() == QEvent::InputMethod
                || (event->type() == QEvent::KeyPress
                    && !static_cast<QKeyEvent *>(event)->text().isEmpty());
        if (typing)
            show();
        return false;
    }

private:
    void show()
    {
        QQuickItem *page = view->rootObject();
        QQuickItem *item = view->quickWindow()->activeFocusItem();
        // The field or box, not the text input inside it nor the list that
        // takes the focus when its rows go.
        while (item && item != page && !item->activeFocusOnTab())
            item = item->parentItem();
        // Rows built while another widget has the focus take no keys.
        if (comingBack || !view->hasFocus() || !item || item == page)
            return;
        const QRectF shown = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
        PageScroller::showOnPage(area, qRound(shown.top()) - PageScroller::commentAboveField,
                                 qRound(shown.height()) + PageScroller::commentAboveField);
    }

    QScrollArea *const area;
    QQuickWidget *const view;
    bool comingBack = false;
};

} // namespace

void keep(QScrollArea *area, QQuickWidget *view)
{
    new Watch(area, view);
}

} // namespace FocusInSight
