#ifndef LAYOUTRULES_H
#define LAYOUTRULES_H

#include <QRect>
#include <QVector>

#include <optional>

// Where a resize puts every widget of the window, as a function of the
// central widget's size, the language and the page widgets' geometries just
// before the resize. A page is showing while its widgets have a non-zero
// size, so the current geometries are the only page state there is.
namespace LayoutRules {

// Current geometries of the widgets whose placement depends on their page.
struct PageGeometries
{
    QRect tabWidget;
    QRect selectorPanel; // window coordinates
    QRect webView;       // window coordinates
    QRect plainTextEdit;
    QRect textBrowser_2;
    QRect pushButton_17;
    QRect label_9;
};

// A widget of the central widget that every resize places, by object name.
struct Placement
{
    const char *widget;
    QRect rect;
};

// Children of the parameters page; each rectangle serves both tabs.
struct ParameterPage
{
    QRect scrollAreas;  // scrollArea_2, scrollArea_3
    QRect saveButtons;  // pushButton_10, pushButton_16
    QRect hints;        // textBrowser_6, textBrowser_7
};

struct WindowLayout
{
    // Top bar, side bar and page background.
    QVector<Placement> frame;
    QRect tabWidget;
    // Absent while the parameters page is collapsed: its children stay put.
    std::optional<ParameterPage> parameterPage;
    QRect selectorPanel;
    QRect webView;
    QRect plainTextEdit;
    QRect textBrowser_2;
    QRect pushButton_15;
    QRect pushButton_17;
    QRect pushButton_18;
    QRect label_9;
};

// w and h: size of the central widget.
WindowLayout layoutWindow(int w, int h, bool englishMode, const PageGeometries &now);

} // namespace LayoutRules

#endif // LAYOUTRULES_H
