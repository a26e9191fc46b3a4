#ifndef SEARCHBAR_H
#define SEARCHBAR_H

#include <array>
#include <functional>

#include "pagecontext.h"
#include "parametersearch.h"
#include "parameterview.h"

class QLabel;
class QLineEdit;
class ViewBridge;

// The search field beside the tab bar, its count, and the keys: Ctrl+F into
// the field, Enter and F3 to the next match.
class SearchBar
{
public:
    SearchBar(const PageContext &context, const ParametersWidgets &widgets,
              const ParameterViews &views, std::array<ViewBridge *, 2> bridges,
              const std::function<bool()> &showing);

    // Typing, Enter and F3 bring the match into sight; an opening or a tab
    // switch only brings the count and the frame up to date.
    void search(bool bringIntoSight);
    void forget(int viewIndex) { cursor.forget(viewIndex); }
    // Beside the tab bar, top right.
    void place();
    void label();

private:
    int currentView() const;
    void next();
    void showMatch(bool bringIntoSight);

    PageContext context;
    const ParametersWidgets &widgets;
    const ParameterViews &views;
    const std::array<ViewBridge *, 2> bridges;
    const std::function<bool()> showing;
    QLineEdit *field;
    QLabel *count;
    SearchCursor cursor;
};

#endif // SEARCHBAR_H
