#ifndef VIEWACCESS_H
#define VIEWACCESS_H

// A reader walking the window should reach the fields and boxes of the
// declarative views. Under Qt 5 the view's widget answers as a plain one,
// without children; Qt 6's own interface for it lists the items, but leaves
// the top ones without a parent. Installed, the view lends its widget its
// accessible items, shown and placed as the widget draws them, with the
// widget above them; under Qt 6 this interface, installed later and so asked
// first, stands in for the toolkit's. Installing twice does no harm.
namespace ViewAccess {
void install();
}

#endif // VIEWACCESS_H
