#ifndef FOCUSCHAIN_H
#define FOCUSCHAIN_H

#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;

// Tab order by the screen, not by the form's creation order: the bars' stops
// as given, then each group's stops (e.g. an open panel), then whatever else
// takes Tab, each in screen order. A stop that is collapsed, lies in a
// collapsed widget or is hidden under a cover is passed over, and when the
// widget with the keys collapses, the keys go back to where they were before
// it, so no key is answered by a widget that is not on screen.
class FocusChain : public QObject
{
public:
    FocusChain(QWidget *window, const QVector<QWidget *> &bars, const QVector<QWidget *> &groups,
               const QVector<QWidget *> &covers);

    // Tab or Shift+Tab from the widget with the keys; false when no stop is
    // reachable.
    bool move(bool forward);
    // Every stop, reachable or not, in Tab order.
    QVector<QWidget *> stops() const;
    bool reachable(const QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVector<QWidget *> candidates() const;
    int stopHolding(const QVector<QWidget *> &stops, const QWidget *focused) const;
    void remember(QWidget *now);
    void giveKeysBack();

    QWidget *const window;
    const QVector<QWidget *> bars;
    const QVector<QWidget *> groups;
    const QVector<QWidget *> covers;
    // The widgets that had the keys, latest last.
    QVector<QPointer<QWidget>> recent;
};

#endif // FOCUSCHAIN_H
