#ifndef FOCUSINSIGHT_H
#define FOCUSINSIGHT_H

class QQuickWidget;
class QScrollArea;

namespace FocusInSight {

// Keys go where the focus is, so a field or box the focus moves to, by Tab
// or a click, comes into sight with its record, and so does the one typed
// into after a scroll. Not when the focus comes back to the view from
// another widget or window: that alone would undo the user's scrolling.
void keep(QScrollArea *area, QQuickWidget *view);

} // namespace FocusInSight

#endif // FOCUSINSIGHT_H
