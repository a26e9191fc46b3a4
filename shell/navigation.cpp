#include "navigation.h"
#include "ui_mainwindow.h"

#include <QWebEngineView>

#include "boardcatalogue.h"
#include "controlnames.h"
#include "infopages.h"
#include "keyboard.h"
#include "layoutrules.h"
#include "pagegeometry.h"
#include "parameterspage.h"
#include "problemcases.h"
#include "sidebarlooks.h"
#include "stylesheets.h"
#include "texts.h"
#include "toolkittexts.h"
#include "weblinks.h"
#include "window.h"
#include "windowtitle.h"

namespace {

// Texts of the language switch, in English; the tables give the Chinese,
// which differ from the form's start texts.
struct Caption
{
    QPushButton *Ui::MainWindow::*button;
    const char *text;
};

const Caption captions[] = {
    {&Ui::MainWindow::pushButton_3, QT_TRANSLATE_NOOP("Navigation", "Update")},
    {&Ui::MainWindow::pushButton_7, QT_TRANSLATE_NOOP("Navigation", "Engilsh")},
    {&Ui::MainWindow::pushButton_11, QT_TRANSLATE_NOOP("Navigation", "Website")},
    {&Ui::MainWindow::pushButton_12, QT_TRANSLATE_NOOP("Navigation", "VorLaCloud  ")},
    {&Ui::MainWindow::pushButton_14, QT_TRANSLATE_NOOP("Navigation", "Store  ")},
    {&Ui::MainWindow::pushButton_4, QT_TRANSLATE_NOOP("Navigation", "\n\n\nIntroduction")},
    {&Ui::MainWindow::pushButton_5, QT_TRANSLATE_NOOP("Navigation", "\n\n\nMachine Parameters")},
    {&Ui::MainWindow::pushButton_6, QT_TRANSLATE_NOOP("Navigation", "\n\n\nFirmware")},
    {&Ui::MainWindow::pushButton_8, QT_TRANSLATE_NOOP("Navigation", "\n\n\nScreen UI")},
    {&Ui::MainWindow::pushButton_9, QT_TRANSLATE_NOOP("Navigation", "\n\n\nExpansion Module")},
    {&Ui::MainWindow::pushButton_13, QT_TRANSLATE_NOOP("Navigation", "\n\n\nProblem Cases")},
};
const char searchPlaceholder[] = QT_TRANSLATE_NOOP("Navigation", "search...");

// The panel list of a side button for a board, in a language.
Window::Layout sideListLayout(PanelState::List list, const BoardInfo &board, bool english)
{
    switch (list) {
    case PanelState::List::firmware: return Window::firmwareLayout(board.screens, english);
    case PanelState::List::screenUi: return Window::uiLayout(board.screens, english);
    case PanelState::List::modules: return Window::moduleLayout(board.modules, english);
    case PanelState::List::board:
    case PanelState::List::language: break;
    }
    Q_UNREACHABLE();
}

} // namespace

Navigation::Navigation(const NavigationWidgets &widgets, const NavigationPages &pages,
                       SideBarLooks &looks, Choices &choices, const PageContext &context)
    : window(widgets.window)
    , ui(widgets.ui)
    , selectorPanel(widgets.selectorPanel)
    , webView(widgets.webView)
    , pages(pages)
    , looks(looks)
    , choices(choices)
    , context(context)
{
    nameControls();
}

// A reader says a caption without the lines and blanks that make room for
// its picture.
void Navigation::nameControls()
{
    for (const Caption &caption : captions)
        (ui->*caption.button)->setAccessibleName((ui->*caption.button)->text().trimmed());
    ControlNames::name(window, choices.englishMode);
}

// Board choice ---------------------------------------------------------------

void Navigation::chooseBoard(int index)
{
    if (!pages.parameters->discardEditsConfirmed())
        return;
    const BoardInfo *board = BoardCatalogue::board(index);
    choices.selectedBoard = index;
    pages.parameters->resetListsFor(*board);
    boardCaption = BoardCaption::choiceName;
    ui->pushButton_2->setText(board->choiceName);
    loadPage(board->introductionPage());
    webView->setGeometry(context.webPage(false));
    resetSidePanel();
}

bool Navigation::showParametersOf(int board, bool english)
{
    if (board != choices.selectedBoard) {
        chooseBoard(board);
        if (choices.selectedBoard != board)
            return false;
    }
    if (english != choices.englishMode)
        switchLanguage(english);
    openParameters();
    return true;
}

// Selector panel -------------------------------------------------------------

void Navigation::resetSidePanel()
{
    collapse({selectorPanel});
    looks.restoreListButtons();
    choices.panel.closeAll();
}

void Navigation::collapseContentPages()
{
    collapse({ui->tabWidget, ui->textBrowser_2, ui->label_9, ui->pushButton_15, ui->pushButton_17,
              ui->pushButton_18, ui->plainTextEdit});
}

// The board list leaves the introduction page visible beside it.
void Navigation::clickList(PanelState::List list)
{
    switch (list) {
    case PanelState::List::board:
    case PanelState::List::language:
        selectorPanel->resetButtonStyles();
        looks.restoreListButtons();
        collapseContentPages();
        if (list == PanelState::List::board)
            webView->setGeometry(context.webPageFrom(180, 107));
        else
            collapse({webView});
        toggleTopBarList(list);
        break;
    case PanelState::List::firmware:
    case PanelState::List::screenUi:
    case PanelState::List::modules:
        toggleSideList(list);
        break;
    }
}

// The board and language lists open whatever the board; the board list
// opens over the side bar.
void Navigation::toggleTopBarList(PanelState::List list)
{
    if (!choices.panel.click(list)) {
        selectorPanel->setGeometry(LayoutRules::panelClosed);
        return;
    }
    const bool board = list == PanelState::List::board;
    selectorPanel->setGeometry(context.openPanelAt(board ? 0 : 160));
    selectorPanel->show();
    if (board)
        selectorPanel->boardLayout();
    else
        selectorPanel->languageLayout();
}

// Without a board the list stays marked open, so the next click takes the
// closing branch and only the one after it asks again.
void Navigation::toggleSideList(PanelState::List list)
{
    selectorPanel->resetButtonStyles();
    collapseContentPages();
    collapse({webView});
    if (!choices.panel.click(list)) {
        selectorPanel->setGeometry(LayoutRules::sideListClosed);
        looks.restoreListButton(list);
        return;
    }
    selectorPanel->setGeometry(context.openPanelAt(160));
    selectorPanel->show();
    if (const BoardInfo *board = context.board()) {
        const Window::Layout layout = sideListLayout(list, *board, choices.englishMode);
        (selectorPanel->*layout)();
    } else {
        selectorPanel->setGeometry(LayoutRules::panelClosed);
        context.informNoBoard();
    }
}

// Every list is marked closed, so the next click on any list button opens
// its list.
void Navigation::closeOpenList()
{
    selectorPanel->resetButtonStyles();
    resetSidePanel();
}

// The panel stays open so the user can pick again.
void Navigation::numberChosen(int choice)
{
    // The three lists open only with a board chosen.
    const BoardInfo *board = context.board();
    const std::optional<PanelState::List> list = choices.panel.openSideList();
    if (!board || !list)
        return;
    switch (*list) {
    case PanelState::List::firmware: pages.info->showFirmwareNotes(*board, choice); break;
    case PanelState::List::screenUi: pages.info->showScreenUiNotes(*board, choice); break;
    case PanelState::List::modules: pages.info->showModulePage(*board, choice); break;
    case PanelState::List::board:
    case PanelState::List::language: break;
    }
}

// Language -------------------------------------------------------------------

// Open pages are not reloaded in the new language: the start page replaces
// them.
void Navigation::switchLanguage(bool english)
{
    const bool switching = english != choices.englishMode;
    choices.englishMode = english;
    choices.dataDir = choices.appDir + DataTree::languageRoot(english);
    languageChosen = true;
    boardCaption = BoardCaption::switchName;
    // Together, so that the client's dialogs never mix two languages; the
    // window retranslates itself on the change.
    Texts::use(english);
    ToolkitTexts::use(english);
    collapse({ui->textBrowser_2, ui->pushButton_15});
    showStartPage();
    resetSidePanel();
    // The page's lists were read in the other language.
    if (switching)
        pages.parameters->carryEditsToLanguage();
}

// The form has just taken its own texts again; what the run has set since
// follows in the language now in use. Before the first switch the form's
// start texts stand.
void Navigation::retranslate()
{
    const bool english = choices.englishMode;
    const TextsIn texts(english);
    if (languageChosen) {
        for (const Caption &caption : captions)
            (ui->*caption.button)->setText(texts.translate("Navigation", caption.text));
        ui->lineEdit->setPlaceholderText(texts.translate("Navigation", searchPlaceholder));
        for (QPushButton *get : {ui->pushButton_17, ui->pushButton_18, ui->pushButton_15})
            get->setStyleSheet(StyleSheets::getButton[english]);
    }
    switch (boardCaption) {
    case BoardCaption::form: break;
    case BoardCaption::choiceName:
        ui->pushButton_2->setText(BoardCatalogue::board(choices.selectedBoard)->choiceName);
        break;
    case BoardCaption::switchName:
        ui->pushButton_2->setText(BoardCatalogue::switchName(choices.selectedBoard, english));
        break;
    }
    nameControls();
    window->setWindowTitle(mainWindowTitle(english));
    Keyboard::showTips(ui, english);
    pages.parameters->retranslate();
}

// Pages ----------------------------------------------------------------------

void Navigation::showStartPage()
{
    loadPage(DataTree::startPage);
    webView->setGeometry(context.webPage(false));
}

void Navigation::loadPage(const QString &relativePath)
{
    context.showPage(webView, choices.dataDir + relativePath);
}

void Navigation::openIntroduction()
{
    selectorPanel->resetButtonStyles();
    selectorPanel->setGeometry(LayoutRules::panelClosed);
    collapse({ui->plainTextEdit, ui->tabWidget, ui->label_9});
    looks.restoreListButtons();
    // The firmware list stays marked open: its button's next click closes it.
    choices.panel.closeAllButFirmware();
    if (const BoardInfo *board = context.board()) {
        loadPage(board->introductionPage());
    } else {
        context.informNoBoard();
        loadPage(DataTree::startPage);
    }
    webView->setGeometry(context.webPageFrom(160, 107));
}

void Navigation::openParameters()
{
    selectorPanel->resetButtonStyles();
    collapse({ui->textBrowser_2, ui->pushButton_15, ui->pushButton_17, ui->pushButton_18,
              ui->plainTextEdit, ui->label_9, ui->textBrowser});
    selectorPanel->setGeometry(LayoutRules::panelClosed);
    resetSidePanel();
    collapse({webView});
    pages.parameters->open();
}

void Navigation::openProblemCases()
{
    selectorPanel->resetButtonStyles();
    collapse({ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    resetSidePanel();
    collapse({webView, ui->label_9});
    pages.problemCases->show();
}

// Started from another page, the search opens the problem cases first.
void Navigation::search()
{
    const bool onPage = pages.problemCases->shown();
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget});
    selectorPanel->setGeometry(LayoutRules::panelClosed);
    collapse({webView, ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    resetSidePanel();
    if (!onPage)
        openProblemCases();
    pages.problemCases->findSearchText();
}

// The web-site and cloud buttons leave the panel and its flags alone: an
// open list stays marked open under webView, so its button's next click
// closes it.
void Navigation::openWebsite()
{
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget});
    pages.webLinks->openWebsite();
    showStartPage();
    looks.restoreListButtons();
    webView->show();
}

void Navigation::openCloud()
{
    collapse({ui->tabWidget});
    selectorPanel->resetButtonStyles();
    pages.webLinks->openCloud();
    showStartPage();
    looks.restoreListButtons();
    webView->show();
}

void Navigation::openShop()
{
    resetSidePanel();
    pages.webLinks->openShop();
    showStartPage();
    webView->show();
}

// Back to nothing but the start page, every other page collapsed.
void Navigation::update()
{
    pages.webLinks->openWebsite();
    selectorPanel->resetButtonStyles();
    collapseContentPages();
    showStartPage();
    resetSidePanel();
}
