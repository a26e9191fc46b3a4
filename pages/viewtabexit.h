#ifndef VIEWTABEXIT_H
#define VIEWTABEXIT_H

class QQuickWidget;

namespace ViewTabExit {

// The declarative view keeps Tab within its rows, going round at the ends;
// this lets Tab past the last row (Shift+Tab before the first) go on to the
// window's next widget, and Tab coming in from outside start at the first
// row in sight (Shift+Tab at the last).
void install(QQuickWidget *view);

} // namespace ViewTabExit

#endif // VIEWTABEXIT_H
