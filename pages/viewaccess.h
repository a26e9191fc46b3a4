#ifndef VIEWACCESS_H
#define VIEWACCESS_H

// The toolkit gives screen readers nothing of a declarative view shown in a
// widget: the widget answers as a plain one, without children, and its items
// belong to a window of their own that is never shown. Installed, the view
// lends its widget the accessible items of that window, shown and placed as
// the widget draws them, so that a reader walking the window reaches the
// page's fields and boxes. Installing twice does no harm.
namespace ViewAccess {
void install();
}

#endif // VIEWACCESS_H
