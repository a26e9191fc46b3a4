#ifndef WINDOWGEOMETRY_H
#define WINDOWGEOMETRY_H

#include <QObject>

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
class WindowGeometry : public QObject
{
public:
    WindowGeometry(Ui::MainWindow *ui, Window *selectorPanel, QWebEngineView *webView,
                   ParametersPage *parametersPage);

    // board: null while none is chosen.
    void fit(const BoardInfo *board, bool englishMode);
    // Before the window shows: its minimum and its place for the screen it
    // opens on.
    void openOnScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The central widget's height in the window filling the available area.
    int screenRoom() const;
    void keepMinimum();
    void placeInside();
    LayoutRules::PageGeometries pageGeometries() const;
    void placeParameterPage(const LayoutRules::ParameterPage &page);
    QWidget *frameWidget(LayoutRules::FrameWidget role) const;

    Ui::MainWindow *ui;
    Window *selectorPanel;
    QWebEngineView *webView;
    ParametersPage *parametersPage;
    // The window manager's frame is known once it has framed the window;
    // the window is then placed again.
    bool placedInFrame = false;
    const BoardInfo *board = nullptr;
    bool englishMode = false;
    // The room the minimum size was last set for.
    int room = -1;
};

#endif // WINDOWGEOMETRY_H
