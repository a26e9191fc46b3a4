#ifndef WINDOWGEOMETRY_H
#define WINDOWGEOMETRY_H

#include "layoutrules.h"

class ParametersPage;
class QWebEngineView;
class QWidget;
class Window;
struct BoardInfo;

namespace Ui {
class MainWindow;
}

// Applies the resize rules to the window's widgets: reads which page shows
// from their geometries, and gives every widget its place at the central
// widget's size.
class WindowGeometry
{
public:
    WindowGeometry(Ui::MainWindow *ui, Window *selectorPanel, QWebEngineView *webView,
                   ParametersPage *parametersPage);

    // board: null while none is chosen.
    void fit(const BoardInfo *board, bool englishMode);

private:
    LayoutRules::PageGeometries pageGeometries() const;
    void placeParameterPage(const LayoutRules::ParameterPage &page);
    QWidget *frameWidget(LayoutRules::FrameWidget role) const;

    Ui::MainWindow *ui;
    Window *selectorPanel;
    QWebEngineView *webView;
    ParametersPage *parametersPage;
};

#endif // WINDOWGEOMETRY_H
