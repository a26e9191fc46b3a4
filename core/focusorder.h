#ifndef FOCUSORDER_H
#define FOCUSORDER_H

#include <QRect>
#include <QVector>

// Where Tab goes, as plain data: the stops in screen order, each reachable
// or not, and the rectangles they take on screen.
namespace FocusOrder {

// The stop Tab (forward) or Shift+Tab reaches from stop `from`, skipping
// those that are not reachable and going round at the ends; from -1, the
// first (or last) reachable one. -1 when no stop is reachable.
int next(const QVector<bool> &reachable, int from, bool forward);

// Indexes of the rectangles as the eye reads them: rows from the top, each
// from the left. Rectangles whose tops lie within a row's height of each
// other share the row.
QVector<int> screenOrder(const QVector<QRect> &rects);

// A widget takes keys only when it and every widget it lies in has an
// area (pages are hidden by collapsing them to nothing) and no cover drawn
// above it hides it wholly.
bool onScreen(const QVector<QSize> &ownAndOuterSizes, const QRect &shown,
              const QVector<QRect> &coversAbove);

} // namespace FocusOrder

#endif // FOCUSORDER_H
