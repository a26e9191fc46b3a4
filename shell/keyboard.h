#ifndef KEYBOARD_H
#define KEYBOARD_H

#include <QObject>

class FocusChain;
class QMainWindow;
class QWebEngineView;
class Window;

namespace Ui {
class MainWindow;
}

struct KeyboardWidgets
{
    QMainWindow *window;
    Ui::MainWindow *ui;
    Window *selectorPanel;
    QWebEngineView *webView;
};

// The window without the mouse: Tab by the screen (top bar, side bar, the
// open panel, then the page), a focus ring, a shortcut for each side page
// and for the export arrows, and Down from an open list's button into the
// list.
class Keyboard : public QObject
{
public:
    explicit Keyboard(const KeyboardWidgets &widgets);

    // The window's Tab and Shift+Tab.
    bool tab(bool forward);
    const FocusChain &chain() const { return *focusChain; }
    // The buttons' tips name their shortcuts, in the window's language.
    static void showTips(Ui::MainWindow *ui, bool english);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addShortcuts();
    void exportShownView();

    KeyboardWidgets widgets;
    FocusChain *focusChain;
};

#endif // KEYBOARD_H
