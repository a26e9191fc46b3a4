/*
 * Works out on every Tab press which widget gets the keyboard focus next, and moves the focus away
 * when the widget holding it goes out of sight. A move builds the stop list afresh from the live
 * widgets, tests each stop for reachability and lets FocusOrder choose an index, so layout changes
 * need no notice. Separately, focus changes feed a short history, which the event filter falls
 * back on after a resize or hide. Both paths share one reachability test.
 */
#include "focuschain.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

#include "focusorder.h"

namespace {

const int recentKept = 8;

QRect rectIn(const QWidget *window, const QWidget *widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

bool within(const QWidget *outer, const QWidget *widget)
{
    return widget == outer || outer->isAncestorOf(widget);
}

// Screen order of the widgets in window coordinates.
QVector<QWidget *> inScreenOrder(const QWidget *window, const QVector<QWidget *> &widgets)
{
    QVector<QRect> rects;
    for (const QWidget *widget : widgets)
        rects.append(rectIn(window, widget));
    QVector<QWidget *> ordered;
    for (int i : FocusOrder::screenOrder(rects))
        ordered.append(widgets.at(i));
    return ordered;
}

} // namespace

FocusChain::FocusChain(QWidget *window, const QVector<QWidget *> &bars,
                       const QVector<QWidget *> &groups, const QVector<QWidget *> &covers)
    : QObject(window)
    , window(window)
    , bars(bars)
    , groups(groups)
    , covers(covers)
{
    // On the application, since a filter on the window alone would not see events sent to its
    // child widgets.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { remember(now); });
}

// A shown widget that takes Tab; a container holding such widgets (a scroll
// area around a view) is no stop of its own, and a widget passing its focus
// on stands for nothing.
QVector<QWidget *> FocusChain::candidates() const
{
    QVector<QWidget *> taking;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // findChildren also returns widgets of dialogs parented to the window; the window() test
        // leaves those out.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()
            && widget->window() == window && widget->isVisible())
            taking.append(widget);
    }
    QVector<QWidget *> stops;
    for (QWidget *widget : taking) {
        const bool holdsOthers = std::any_of(taking.begin(), taking.end(), [widget](QWidget *other) {
            return other != widget && widget->isAncestorOf(other);
        });
        if (!holdsOthers)
            stops.append(widget);
    }
    return stops;
}

QVector<QWidget *> FocusChain::stops() const
{
    QVector<QWidget *> rest = candidates();
    QVector<QWidget *> ordered = bars;
    rest.erase(std::remove_if(rest.begin(), rest.end(),
                              [this](QWidget *widget) { return bars.contains(widget); }),
               rest.end());
    // A widget inside two groups goes to the earlier one, because it is taken out of rest before
    // the next group looks.
    for (const QWidget *group : groups) {
        QVector<QWidget *> inGroup;
        for (QWidget *widget : rest) {
            if (group->isAncestorOf(widget))
                inGroup.append(widget);
        }
        rest.erase(std::remove_if(rest.begin(), rest.end(),
                                  [&inGroup](QWidget *widget) { return inGroup.contains(widget); }),
                   rest.end());
        ordered += inScreenOrder(window, inGroup);
    }
    return ordered + inScreenOrder(window, rest);
}

bool FocusChain::reachable(const QWidget *widget) const
{
    // The ancestor test also rejects the window itself, which guarantees that the parent walk
    // below ends at window and not at null.
    if (!widget || !widget->isVisible() || !widget->isEnabled() || !window->isAncestorOf(widget))
        return false;
    QVector<QSize> sizes;
    // A child keeps its own size inside a collapsed parent, so every ancestor's size below the
    // window is collected too.
    for (const QWidget *outer = widget; outer != window; outer = outer->parentWidget())
        sizes.append(outer->size());
    // Covers hide the form under them, not what they hold themselves.
    QVector<QRect> coversAbove;
    for (const QWidget *cover : covers) {
        if (within(cover, widget))
            return FocusOrder::onScreen(sizes, rectIn(window, widget), {});
        if (cover->isVisible())
            coversAbove.append(rectIn(window, cover));
    }
    return FocusOrder::onScreen(sizes, rectIn(window, widget), coversAbove);
}

int FocusChain::stopHolding(const QVector<QWidget *> &stops, const QWidget *focused) const
{
    // A focused widget inside a stop counts as that stop; with no focus the loop is skipped and
    // the result is -1.
    for (int i = 0; focused && i < stops.size(); ++i) {
        if (within(stops.at(i), focused))
            return i;
    }
    return -1;
}

bool FocusChain::move(bool forward)
{
    const QVector<QWidget *> all = stops();
    QVector<bool> open;
    for (const QWidget *widget : all)
        open.append(reachable(widget));
    const int to = FocusOrder::next(open, stopHolding(all, QApplication::focusWidget()), forward);
    if (to < 0)
        return false;
    all.at(to)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FocusChain::remember(QWidget *now)
{
    if (!reachable(now))
        return;
    // Removing first keeps one entry per widget: A, B, then A again leaves B, A.
    recent.removeAll(now);
    recent.append(now);
    if (recent.size() > recentKept)
        recent.removeFirst();
}

// The latest widget that had the keys and is still on screen gets them back,
// else the first stop.
void FocusChain::giveKeysBack()
{
    for (int i = recent.size() - 1; i >= 0; --i) {
        // A destroyed widget reads as null here and is passed over.
        if (reachable(recent.at(i))) {
            recent.at(i)->setFocus(Qt::OtherFocusReason);
            // setFocus can change recent through remember(), so the loop must not go on.
            return;
        }
    }
    move(true);
}

bool FocusChain::eventFilter(QObject *watched, QEvent *event)
{
    // QWindow objects get these events as well, hence the type check before the cast.
    const bool gone = (event->type() == QEvent::Resize || event->type() == QEvent::Hide)
                      && watched->isWidgetType();
    if (gone) {
        auto *widget = static_cast<QWidget *>(watched);
        const QWidget *focused = QApplication::focusWidget();
        if (focused && within(widget, focused) && window->isAncestorOf(focused)
            && !reachable(focused))
            giveKeysBack();
    }
    // The filter only watches; false lets the event reach its receiver.
    return false;
}
