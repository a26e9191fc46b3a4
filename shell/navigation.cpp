// Board choice, the selector-panel buttons, the pages' side and top-bar
// buttons, the language switch, resizing and the pressed looks of the side
// bar.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QWebEngineView>

#include "boardcatalogue.h"
#include "infopages.h"
#include "layoutrules.h"
#include "pagegeometry.h"
#include "parameterspage.h"
#include "problemcases.h"
#include "stylesheets.h"
#include "toolkittexts.h"
#include "weblinks.h"
#include "windowtitle.h"

namespace {

// Texts of the language switch, indexed by englishMode.
struct Caption
{
    QPushButton *Ui::MainWindow::*button;
    const char *text[2];
};

const Caption captions[] = {
    {&Ui::MainWindow::pushButton_3, {"更新", "Update"}},
    {&Ui::MainWindow::pushButton_7, {"中文", "Engilsh"}},
    {&Ui::MainWindow::pushButton_11, {"官网", "Website"}},
    {&Ui::MainWindow::pushButton_12, {"沃拉云", "VorLaCloud  "}},
    {&Ui::MainWindow::pushButton_14, {"购买链接", "Store  "}},
    {&Ui::MainWindow::pushButton_4, {"\n\n\n主控介绍", "\n\n\nIntroduction"}},
    {&Ui::MainWindow::pushButton_5, {"\n\n\n参数设置", "\n\n\nMachine Parameters"}},
    {&Ui::MainWindow::pushButton_6, {"\n\n\n主控固件", "\n\n\nFirmware"}},
    {&Ui::MainWindow::pushButton_8, {"\n\n\n主控界面", "\n\n\nScreen UI"}},
    {&Ui::MainWindow::pushButton_9, {"\n\n\n相关模块", "\n\n\nExpansion Module"}},
    {&Ui::MainWindow::pushButton_13, {"\n\n\n问题案列", "\n\n\nProblem Cases"}},
};
const char *const searchPlaceholder[2] = {"搜索...", "search..."};

const char noBoardText[] = "未选择主板";

} // namespace

// Board choice ---------------------------------------------------------------

void MainWindow::vorLaR() { chooseBoard(1); }
void MainWindow::vorLaM() { chooseBoard(2); }
void MainWindow::vorLaMLite() { chooseBoard(3); }
void MainWindow::vorLaMPro407() { chooseBoard(4); }
void MainWindow::vorLaMPro446() { chooseBoard(5); }
void MainWindow::vorLaMProX407() { chooseBoard(6); }
void MainWindow::vorLaMProX446() { chooseBoard(7); }

void MainWindow::chooseBoard(int index)
{
    if (!parametersPage->discardEditsConfirmed())
        return;
    const BoardInfo *board = BoardCatalogue::board(index);
    selectedBoard = index;
    parametersPage->resetListsFor(*board);
    ui->pushButton_2->setText(board->choiceName);
    loadPage(board->introductionPage());
    webView->setGeometry(pageContext().webPageFrom(160, 97));
    resetSidePanel();
}

// As the user would: the board (asking about unexported edits), the
// language, then the page.
bool MainWindow::showParametersOf(int board, bool english)
{
    if (board != selectedBoard) {
        chooseBoard(board);
        if (selectedBoard != board)
            return false;
    }
    if (english != englishMode)
        switchLanguage(english);
    on_pushButton_5_clicked();
    return true;
}

void MainWindow::on_pushButton_4_clicked()
{
    selectorPanel->resetButtonStyles();
    selectorPanel->setGeometry(158, 105, 0, 0);
    collapse({ui->plainTextEdit, ui->tabWidget, ui->label_9});
    restoreSideButtonLooks();
    // The firmware list stays marked open: its button's next click closes it.
    closeListsButFirmware();
    if (const BoardInfo *board = BoardCatalogue::board(selectedBoard)) {
        loadPage(board->introductionPage());
    } else {
        pageContext().informNoBoard(noBoardText);
        loadPage(DataTree::startPage);
    }
    webView->setGeometry(pageContext().webPageFrom(160, 107));
}

// Selector panel -------------------------------------------------------------

void MainWindow::resetSidePanel()
{
    selectorPanel->setGeometry(0, 0, 0, 0);
    restoreSideButtonLooks();
    closeListsButFirmware();
    firmwarePanelClosed = true;
}

void MainWindow::restoreSideButtonLooks()
{
    ui->pushButton_6->setStyleSheet(StyleSheets::firmwareNormal);
    ui->pushButton_8->setStyleSheet(StyleSheets::screenUiNormal);
    ui->pushButton_9->setStyleSheet(StyleSheets::modulesNormal);
}

void MainWindow::closeListsButFirmware()
{
    boardPanelClosed = true;
    languagePanelClosed = true;
    uiPanelClosed = true;
    modulePanelClosed = true;
}

void MainWindow::collapseContentPages()
{
    collapse({ui->tabWidget, ui->textBrowser_2, ui->label_9, ui->pushButton_15, ui->pushButton_17,
              ui->pushButton_18, ui->plainTextEdit});
}

// The board list leaves the introduction page visible beside it.
void MainWindow::on_pushButton_2_clicked()
{
    selectorPanel->resetButtonStyles();
    restoreSideButtonLooks();
    collapseContentPages();
    webView->setGeometry(pageContext().webPageFrom(180, 107));
    toggleTopBarList(boardPanelClosed, 0, &Window::boardLayout);
}

void MainWindow::on_pushButton_7_clicked()
{
    selectorPanel->resetButtonStyles();
    restoreSideButtonLooks();
    collapseContentPages();
    collapse({webView});
    toggleTopBarList(languagePanelClosed, 160, &Window::languageLayout);
}

// The board and language lists open whatever the board; they leave the
// firmware flag alone.
void MainWindow::toggleTopBarList(bool &ownFlag, int openX, Window::Layout layout)
{
    if (ownFlag) {
        selectorPanel->setGeometry(pageContext().openPanelAt(openX));
        closeListsButFirmware();
        ownFlag = false;
        selectorPanel->show();
        (selectorPanel->*layout)();
    } else {
        selectorPanel->setGeometry(158, 105, 0, 0);
        ownFlag = true;
    }
}

void MainWindow::on_pushButton_6_clicked()
{
    toggleSidePanel(firmwarePanelClosed, [](const BoardInfo &b, bool english) { return Window::firmwareLayout(b.screens, english); }, ui->pushButton_6,
                    StyleSheets::firmwareNormal);
}

void MainWindow::on_pushButton_8_clicked()
{
    toggleSidePanel(uiPanelClosed, [](const BoardInfo &b, bool english) { return Window::uiLayout(b.screens, english); }, ui->pushButton_8,
                    StyleSheets::screenUiNormal);
}

void MainWindow::on_pushButton_9_clicked()
{
    toggleSidePanel(modulePanelClosed, [](const BoardInfo &b, bool english) { return Window::moduleLayout(b.modules, english); }, ui->pushButton_9,
                    StyleSheets::modulesNormal);
}

// Without a board the own flag stays false, so the next click takes the
// closing branch and only the one after it asks again.
void MainWindow::toggleSidePanel(bool &ownFlag, BoardList list, QWidget *sideButton,
                                 const char *normalLook)
{
    selectorPanel->resetButtonStyles();
    collapseContentPages();
    collapse({webView});
    if (ownFlag) {
        selectorPanel->setGeometry(pageContext().openPanelAt(160));
        closeListsButFirmware();
        firmwarePanelClosed = true;
        ownFlag = false;
        selectorPanel->show();
        if (const BoardInfo *board = BoardCatalogue::board(selectedBoard)) {
            const Window::Layout layout = list(*board, englishMode);
            (selectorPanel->*layout)();
        } else {
            selectorPanel->setGeometry(158, 105, 0, 0);
            pageContext().informNoBoard(noBoardText);
        }
    } else {
        selectorPanel->setGeometry(160, 108, 0, 0);
        sideButton->setStyleSheet(normalLook);
        ownFlag = true;
    }
}

// Escape in the panel closes whatever list is open and leaves the page beside
// it; every list is marked closed, so the next click on any list button opens
// its list.
void MainWindow::closeOpenList()
{
    selectorPanel->resetButtonStyles();
    resetSidePanel();
}

// Language -------------------------------------------------------------------

void MainWindow::toEnglish() { switchLanguage(true); }
void MainWindow::toChinese() { switchLanguage(false); }

// Open pages are not reloaded in the new language: the start page replaces
// them.
void MainWindow::switchLanguage(bool english)
{
    const bool switching = english != englishMode;
    englishMode = english;
    dataDir = appDir + DataTree::languageRoot(english);
    ToolkitTexts::use(english);
    collapse({ui->textBrowser_2, ui->pushButton_15});
    showStartPage();
    ui->pushButton_2->setText(BoardCatalogue::switchName(selectedBoard, english));
    for (const Caption &caption : captions)
        (ui->*caption.button)->setText(caption.text[english]);
    ui->lineEdit->setPlaceholderText(searchPlaceholder[english]);
    setWindowTitle(mainWindowTitle(english));
    resetSidePanel();
    updateGetButtonImages();
    // The page's lists were read in the other language.
    if (switching)
        parametersPage->carryEditsToLanguage();
}

void MainWindow::updateGetButtonImages()
{
    const char *look = StyleSheets::getButton[englishMode];
    ui->pushButton_17->setStyleSheet(look);
    ui->pushButton_18->setStyleSheet(look);
    ui->pushButton_15->setStyleSheet(look);
}

// Resizing -------------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    centralWidth = ui->centralWidget->width();
    centralHeight = ui->centralWidget->height();

    LayoutRules::PageGeometries now;
    now.parameters = ui->tabWidget->geometry();
    now.selectorPanel = selectorPanel->geometry();
    now.webView = webView->geometry();
    now.problemCases = ui->plainTextEdit->geometry();
    now.notes = ui->textBrowser_2->geometry();
    now.getFirst = ui->pushButton_15->geometry();
    now.getSecond = ui->pushButton_17->geometry();
    now.getThird = ui->pushButton_18->geometry();
    now.boardPicture = ui->label_9->geometry();
    const BoardInfo *board = BoardCatalogue::board(selectedBoard);
    const LayoutRules::Page page =
        LayoutRules::pageShowing(now, board && board->sizeFolders.size() == 1);
    const LayoutRules::WindowLayout layout = LayoutRules::layoutWindow(
        centralWidth, centralHeight, englishMode, page, ui->centralWidget->y());

    for (const LayoutRules::Placement &placement : layout.frame)
        frameWidget(placement.widget)->setGeometry(placement.rect);
    ui->tabWidget->setGeometry(layout.parameters);
    if (const auto &parameters = layout.parameterPage) {
        ui->scrollArea_2->setGeometry(parameters->scrollAreas);
        ui->scrollArea_3->setGeometry(parameters->scrollAreas);
        ui->pushButton_10->setGeometry(parameters->saveButtons);
        ui->pushButton_16->setGeometry(parameters->saveButtons);
        parametersPage->placeImportButtons(parameters->openButtons, parameters->restoreButtons);
        ui->textBrowser_6->setGeometry(parameters->hints);
        ui->textBrowser_7->setGeometry(parameters->hints);
        parametersPage->placeSearch();
    }
    selectorPanel->setGeometry(layout.selectorPanel);
    webView->setGeometry(layout.webView);
    ui->plainTextEdit->setGeometry(layout.problemCases);
    ui->textBrowser_2->setGeometry(layout.notes);
    ui->pushButton_15->setGeometry(layout.getFirst);
    ui->pushButton_17->setGeometry(layout.getSecond);
    ui->pushButton_18->setGeometry(layout.getThird);
    ui->label_9->setGeometry(layout.boardPicture);
}

QWidget *MainWindow::frameWidget(LayoutRules::FrameWidget role) const
{
    using F = LayoutRules::FrameWidget;
    switch (role) {
    case F::boardButton: return ui->pushButton_2;
    case F::languageButton: return ui->pushButton_7;
    case F::updateButton: return ui->pushButton_3;
    case F::websiteButton: return ui->pushButton_11;
    case F::cloudButton: return ui->pushButton_12;
    case F::shopButton: return ui->pushButton_14;
    case F::searchField: return ui->lineEdit;
    case F::searchButton: return ui->pushButton;
    case F::topBar: return ui->label;
    case F::introductionButton: return ui->pushButton_4;
    case F::parametersSeparator: return ui->label_3;
    case F::parametersButton: return ui->pushButton_5;
    case F::firmwareSeparator: return ui->label_4;
    case F::firmwareButton: return ui->pushButton_6;
    case F::screenUiSeparator: return ui->label_5;
    case F::screenUiButton: return ui->pushButton_8;
    case F::modulesSeparator: return ui->label_6;
    case F::modulesButton: return ui->pushButton_9;
    case F::problemCasesSeparator: return ui->label_7;
    case F::problemCasesButton: return ui->pushButton_13;
    case F::sideBarEnd: return ui->label_8;
    case F::sideBar: return ui->label_2;
    case F::background: return ui->textBrowser_3;
    }
    Q_UNREACHABLE();
}

// Pressed looks --------------------------------------------------------------
// The introduction and parameters buttons are black only while held down; of
// the three list buttons the last one pressed stays black.

void MainWindow::on_pushButton_4_pressed() { ui->pushButton_4->setStyleSheet(StyleSheets::introductionPressed); }
void MainWindow::on_pushButton_4_released() { ui->pushButton_4->setStyleSheet(StyleSheets::introductionNormal); }
void MainWindow::on_pushButton_5_pressed() { ui->pushButton_5->setStyleSheet(StyleSheets::parametersPressed); }
void MainWindow::on_pushButton_5_released() { ui->pushButton_5->setStyleSheet(StyleSheets::parametersNormal); }

void MainWindow::on_pushButton_6_pressed()
{
    ui->pushButton_6->setStyleSheet(StyleSheets::firmwareActive);
    ui->pushButton_8->setStyleSheet(StyleSheets::screenUiNormalSpaced);
    ui->pushButton_9->setStyleSheet(StyleSheets::modulesNormalSpaced);
}

void MainWindow::on_pushButton_8_pressed()
{
    ui->pushButton_9->setStyleSheet(StyleSheets::modulesNormal);
    ui->pushButton_6->setStyleSheet(StyleSheets::firmwareNormal);
    ui->pushButton_8->setStyleSheet(StyleSheets::screenUiActive);
}

void MainWindow::on_pushButton_9_pressed()
{
    ui->pushButton_8->setStyleSheet(StyleSheets::screenUiNormalSpaced);
    ui->pushButton_6->setStyleSheet(StyleSheets::firmwareNormal);
    ui->pushButton_9->setStyleSheet(StyleSheets::modulesActive);
}

void MainWindow::on_pushButton_13_pressed() { ui->pushButton_13->setStyleSheet(StyleSheets::problemCasesPressed); }
void MainWindow::on_pushButton_13_released() { ui->pushButton_13->setStyleSheet(StyleSheets::problemCasesNormal); }
// Pages ----------------------------------------------------------------------
// Each side or top-bar button clears what would stand in the way of its page,
// then hands over to the page.

void MainWindow::on_pushButton_5_clicked()
{
    selectorPanel->resetButtonStyles();
    collapse({ui->textBrowser_2, ui->pushButton_15, ui->pushButton_17, ui->pushButton_18,
              ui->plainTextEdit, ui->label_9, ui->textBrowser});
    selectorPanel->setGeometry(158, 105, 0, 0);
    resetSidePanel();
    collapse({webView});
    parametersPage->open();
}

// The panel keeps no mode: the open list, known from the panel flags, says
// what a position means. The panel stays open so the user can pick again.
void MainWindow::oneSignal() { numberChosen(1); }
void MainWindow::twoSignal() { numberChosen(2); }
void MainWindow::threeSignal() { numberChosen(3); }
void MainWindow::fourSignal() { numberChosen(4); }
void MainWindow::fiveSignal() { numberChosen(5); }
void MainWindow::sixSignal() { numberChosen(6); }
void MainWindow::sevenSignal() { numberChosen(7); }
void MainWindow::eightSignal() { numberChosen(8); }

void MainWindow::numberChosen(int choice)
{
    // The three lists open only with a board chosen.
    const BoardInfo *board = BoardCatalogue::board(selectedBoard);
    if (!board)
        return;
    if (!firmwarePanelClosed)
        infoPages->showFirmwareNotes(*board, choice);
    else if (!uiPanelClosed)
        infoPages->showScreenUiNotes(*board, choice);
    else if (!modulePanelClosed)
        infoPages->showModulePage(*board, choice);
}

void MainWindow::on_pushButton_13_clicked()
{
    showProblemCases();
}

void MainWindow::showProblemCases()
{
    selectorPanel->resetButtonStyles();
    collapse({ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    resetSidePanel();
    collapse({webView, ui->label_9});
    problemCases->show();
}

void MainWindow::on_lineEdit_returnPressed()
{
    on_pushButton_clicked();
}

// Started from another page, the search opens the problem cases first.
void MainWindow::on_pushButton_clicked()
{
    const bool onPage = problemCases->shown();
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget});
    selectorPanel->setGeometry(158, 105, 0, 0);
    collapse({webView, ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    resetSidePanel();
    if (!onPage)
        showProblemCases();
    problemCases->findSearchText();
}

// The web-site and cloud buttons leave the panel and its flags alone: an
// open list stays marked open under webView, so its button's next click
// closes it.
void MainWindow::on_pushButton_11_clicked()
{
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget});
    webLinks->openWebsite();
    showStartPage();
    restoreSideButtonLooks();
    webView->show();
}

void MainWindow::on_pushButton_12_clicked()
{
    collapse({ui->tabWidget});
    selectorPanel->resetButtonStyles();
    webLinks->openCloud();
    showStartPage();
    restoreSideButtonLooks();
    webView->show();
}

void MainWindow::on_pushButton_14_clicked()
{
    resetSidePanel();
    webLinks->openShop();
    showStartPage();
    webView->show();
}

// Update: back to nothing but the start page, every other page collapsed.
void MainWindow::on_pushButton_3_clicked()
{
    webLinks->openWebsite();
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget, ui->label_9, ui->textBrowser_2, ui->pushButton_15, ui->pushButton_17,
              ui->pushButton_18, ui->plainTextEdit});
    showStartPage();
    resetSidePanel();
}
