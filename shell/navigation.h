#ifndef NAVIGATION_H
#define NAVIGATION_H

#include <QString>

#include "pagecontext.h"
#include "panelstate.h"

class InfoPages;
class ParametersPage;
class ProblemCases;
class QMainWindow;
class QWebEngineView;
class SideBarLooks;
class WebLinks;
class Window;

namespace Ui {
class MainWindow;
}

// What the user has chosen; the pages read it through their PageContext.
struct Choices
{
    QString appDir;
    // The language root of the data tree, ends with "/".
    QString dataDir;
    int selectedBoard = 0;
    bool englishMode = false;
    PanelState panel;
};

struct NavigationWidgets
{
    QMainWindow *window;
    Ui::MainWindow *ui;
    Window *selectorPanel;
    QWebEngineView *webView;
};

struct NavigationPages
{
    ParametersPage *parameters;
    InfoPages *info;
    ProblemCases *problemCases;
    WebLinks *webLinks;
};

// Board choice, the selector panel's lists, the language switch and the
// buttons that open a page. Pages are shown and hidden by geometry: each
// button collapses what would stand in the way of its page, then hands over
// to the page.
class Navigation
{
public:
    Navigation(const NavigationWidgets &widgets, const NavigationPages &pages,
               SideBarLooks &looks, Choices &choices, const PageContext &context);

    // Board 1 … 7, after asking about unexported edits.
    void chooseBoard(int index);
    // As the user would: the board, the language, then the page. False when
    // the user kept the edits of another board.
    bool showParametersOf(int board, bool english);
    // A click on the button of one of the panel's lists.
    void clickList(PanelState::List list);
    // Escape: whatever list is open closes, the page beside it stays.
    void closeOpenList();
    // A panel position, read by the open list.
    void numberChosen(int choice);
    void switchLanguage(bool english);
    // On the window's language change, after the form's own texts.
    void retranslate();

    void showStartPage();
    void openIntroduction();
    void openParameters();
    void openProblemCases();
    void search();
    void openWebsite();
    void openCloud();
    void openShop();
    void update();

private:
    void loadPage(const QString &relativePath);
    void resetSidePanel();
    void collapseContentPages();
    void toggleTopBarList(PanelState::List list);
    void toggleSideList(PanelState::List list);
    // What a screen reader calls the controls, in the current language.
    void nameControls();

    QMainWindow *window;
    Ui::MainWindow *ui;
    Window *selectorPanel;
    QWebEngineView *webView;
    NavigationPages pages;
    SideBarLooks &looks;
    Choices &choices;
    PageContext context;
    // What the board button shows: the form's text, the chosen board's name,
    // or the name a language switch gives.
    enum class BoardCaption { form, choiceName, switchName };
    BoardCaption boardCaption = BoardCaption::form;
    bool languageChosen = false;
};

#endif // NAVIGATION_H
