#ifndef PAGESCROLLER_H
#define PAGESCROLLER_H

class QQuickWidget;
class QScrollArea;

// How a parameter view's page scrolls in its scroll area: the view shows
// only the part of the page in sight, over empty contents that give the bar
// its range.
namespace PageScroller {

// From the top of the comment row to the bottom of the head row.
const int recordHeight = 85;
// From the top of the comment row to the top of the record's field and box.
const int commentAboveField = 58;

// Lays the view into the area's viewport, following the bar.
void showThroughViewport(QScrollArea *area, QQuickWidget *view);
// One wheel notch moves three records, whatever the desktop's lines per
// notch. Fresh lists start at the top of the page; edited ones keep their
// place.
void prepare(QScrollArea *area, bool freshLists);
// Scrolls the least that brings height pixels of the page, from top down,
// into sight, with a little room around them.
void showOnPage(QScrollArea *area, int top, int height);
// The page reaches below the last record, however many records the lists
// hold and however far the instructions above them (namesTop) wrap.
void fitPageHeight(QScrollArea *area, int records, int namesTop, int minimumHeight);

} // namespace PageScroller

#endif // PAGESCROLLER_H
