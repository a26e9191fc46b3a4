/*
 * Computes keyboard focus from plain flags, sizes and rectangles and keeps no state between calls.
 * screenOrder returns indexes into its input, while next counts positions in the flags it is
 * given.
 */
#include "focusorder.h"

#include <algorithm>
#include <numeric>

namespace FocusOrder {

int next(const QVector<bool> &reachable, int from, bool forward)
{
    const int count = reachable.size();
    if (count == 0)
        return -1;
    // Backwards is a step of count - 1, so the remainder stays non-negative: with 5 stops, 0 goes
    // to (0 + 4) % 5 = 4.
    const int step = forward ? 1 : count - 1;
    int at = from < 0 ? (forward ? count - 1 : 0) : from;
    // The last try is the starting stop itself, so a lone reachable stop is returned again.
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step) % count;
        if (reachable.at(at))
            return at;
    }
    return -1;
}

QVector<int> screenOrder(const QVector<QRect> &rects)
{
    QVector<int> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&rects](int a, int b) { return rects.at(a).top() < rects.at(b).top(); });
    // Each row starts with its highest rectangle and takes those that begin
    // above that one's foot.
    for (auto row = order.begin(); row != order.end();) {
        const QRect &first = rects.at(*row);
        // A height of 0 would put the foot at the top: the row would take nothing and the loop
        // would never end.
        const int foot = first.top() + qMax(1, first.height());
        const auto end = std::find_if(row, order.end(),
                                      [&](int i) { return rects.at(i).top() >= foot; });
        std::stable_sort(row, end, [&rects](int a, int b) {
            return rects.at(a).left() < rects.at(b).left();
        });
        row = end;
    }
    return order;
}

bool onScreen(const QVector<QSize> &ownAndOuterSizes, const QRect &shown,
              const QVector<QRect> &coversAbove)
{
    const bool collapsed = std::any_of(ownAndOuterSizes.begin(), ownAndOuterSizes.end(),
                                       [](const QSize &size) { return size.isEmpty(); });
    if (collapsed || shown.isEmpty())
        return false;
    return std::none_of(coversAbove.begin(), coversAbove.end(),
                        [&shown](const QRect &cover) { return cover.contains(shown); });
}

} // namespace FocusOrder
