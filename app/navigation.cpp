// Board choice, the selector-panel buttons, the language switch, resizing
// and the pressed looks of the side bar.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QWebEngineView>

#include "boardcatalogue.h"
#include "layoutrules.h"
#include "pagegeometry.h"

namespace {

// Side-button looks. The three list buttons (firmware, screen UI, modules)
// stay black while their list is open; the "spaced" normal looks are the
// variants that the pressed handlers write, one blank apart.
const char introNormal[] = "QPushButton { border-image: url(:/Images/Image/state.png);}"
                           "QPushButton:hover:!pressed { color: #00cdff; };";
const char introPressed[] =
    "QPushButton {border-image: url(:/Images/Image/state.png);background-color: rgb(0,0,0) }";
const char parametersNormal[] = "QPushButton { border-image: url(:/Images/Image/set.png);}"
                                "QPushButton:hover:!pressed { color: #00cdff; };";
const char parametersPressed[] =
    "QPushButton { border-image: url(:/Images/Image/set.png);background-color: rgb(0,0,0)} ";
const char firmwareNormal[] = "QPushButton { border-image: url(:/Images/Image/tool.png);}"
                              "QPushButton:hover:!pressed { color: #00cdff; };";
const char firmwareActive[] =
    "QPushButton {border-image: url(:/Images/Image/tool.png);background-color: rgb(0,0,0) }";
const char screenUiNormal[] = "QPushButton { border-image: url(:/Images/Image/ui.png);}"
                              "QPushButton:hover:!pressed { color: #00cdff; };";
const char screenUiNormalSpaced[] = "QPushButton { border-image: url(:/Images/Image/ui.png);} "
                                    "QPushButton:hover:!pressed { color: #00cdff; };";
const char screenUiActive[] =
    "QPushButton {border-image: url(:/Images/Image/ui.png);background-color: rgb(0,0,0) }";
const char modulesNormal[] = "QPushButton { border-image: url(:/Images/Image/Mode.png);}"
                             "QPushButton:hover:!pressed { color: #00cdff; };";
const char modulesNormalSpaced[] = "QPushButton { border-image: url(:/Images/Image/Mode.png);} "
                                   "QPushButton:hover:!pressed { color: #00cdff; };";
const char modulesActive[] =
    "QPushButton {border-image: url(:/Images/Image/Mode.png); background-color: rgb(0,0,0) }";

// Texts of the language switch, indexed by englishMode.
struct Caption
{
    // A pointer to a form member rather than to a button, so the table can be constant and exist
    // before any window does; switchLanguage applies it to the actual form.
    QPushButton *Ui::MainWindow::*button;
    const char *text[2];
};

// pushButton_2 is missing on purpose of its text: it shows the board's name, which switchLanguage
// sets separately.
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
const char *const windowTitles[2] = {"VorLa 客户端 V1.5", "VorLa Client V1.5"};
const char *const getButtonLooks[2] = {
    "QPushButton {border-image: url(:/Images/Image/get.png);}",
    "QPushButton {border-image: url(:/Images/Image/Englishget.png);}",
};

// Shown only in Chinese mode; informNoBoard has its own English text.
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

// The index must be one of the catalogue's, 1 to 7, as the seven slots above pass it: the board is
// used below without a null test.
void MainWindow::chooseBoard(int index)
{
    // Asked before anything changes, so a refusal leaves the old board, its lists and the open
    // panel as they were.
    if (!discardEditsConfirmed())
        return;
    const BoardInfo *board = BoardCatalogue::board(index);
    selectedBoard = index;
    resetListsFor(*board);
    ui->pushButton_2->setText(board->choiceName);
    loadPage(board->introductionPage());
    webView->setGeometry(webPageFrom(160, 97));
    // Closes the board list the choice was made in. Its flag is reset too, so the next click on
    // pushButton_2 opens the list again.
    resetSidePanel();
}

void MainWindow::on_pushButton_4_clicked()
{
    // Works with or without a board: without one the user gets a notice first and then the start
    // page, so the web view has something to show either way.
    selectorPanel->resetButtonStyles();
    selectorPanel->setGeometry(158, 105, 0, 0);
    collapse({ui->plainTextEdit, ui->tabWidget, ui->label_9});
    restoreSideButtonLooks();
    // The firmware list stays marked open: its button's next click closes it.
    closeListsButFirmware();
    if (const BoardInfo *board = BoardCatalogue::board(selectedBoard)) {
        loadPage(board->introductionPage());
    } else {
        informNoBoard(noBoardText);
        loadPage(DataTree::startPage);
    }
    webView->setGeometry(webPageFrom(160, 107));
}

// Selector panel -------------------------------------------------------------

void MainWindow::resetSidePanel()
{
    // Shrinks the panel and marks all five lists closed. Size and flags have to change together,
    // or the next click on a list button would take the wrong branch.
    selectorPanel->setGeometry(0, 0, 0, 0);
    restoreSideButtonLooks();
    closeListsButFirmware();
    firmwarePanelClosed = true;
}

// Covers just the three buttons that stay black while their list is open; pushButton_4 and
// pushButton_5 get their normal look back in their released slots.
void MainWindow::restoreSideButtonLooks()
{
    ui->pushButton_6->setStyleSheet(firmwareNormal);
    ui->pushButton_8->setStyleSheet(screenUiNormal);
    ui->pushButton_9->setStyleSheet(modulesNormal);
}

// Changes flags only; the panel's size is left to the caller. Callers that open a list must set
// that list's own flag after this call, since it may be one of the four set here.
void MainWindow::closeListsButFirmware()
{
    boardPanelClosed = true;
    languagePanelClosed = true;
    uiPanelClosed = true;
    modulePanelClosed = true;
}

// webView is left out because the board list keeps it visible. Callers that need the whole area
// empty collapse it themselves.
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
    // The board list opens at x = 0 and is 180 wide, so the page starts at its right edge.
    webView->setGeometry(webPageFrom(180, 107));
    toggleTopBarList(boardPanelClosed, QRect(0, 108, 180, 730), &Window::boardLayout);
}

// Unlike the board list, this one also hides the web page; choosing a language then brings back
// the start page.
void MainWindow::on_pushButton_7_clicked()
{
    selectorPanel->resetButtonStyles();
    restoreSideButtonLooks();
    collapseContentPages();
    collapse({webView});
    toggleTopBarList(languagePanelClosed, QRect(160, 108, 180, 730), &Window::languageLayout);
}

// The board and language lists open whatever the board; they leave the
// firmware flag alone.
void MainWindow::toggleTopBarList(bool &ownFlag, const QRect &openGeometry, Window::Layout layout)
{
    // The flag is a reference to the caller's member and is true while the list is closed. With
    // the language list open, a click on the board button finds boardPanelClosed true, marks the
    // language list closed and the board list open; a second click finds it false and shrinks the
    // panel.
    if (ownFlag) {
        selectorPanel->setGeometry(openGeometry);
        closeListsButFirmware();
        // Must follow closeListsButFirmware, which has just set this same flag to true. In the
        // other order the open list would count as closed and a second click would not close it.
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
    // Passes the list as a pointer to member, so that the layout is looked up when the list opens,
    // for the board and language current at that moment.
    toggleSidePanel(firmwarePanelClosed, &BoardInfo::firmwareList, ui->pushButton_6,
                    firmwareNormal);
}

void MainWindow::on_pushButton_8_clicked()
{
    toggleSidePanel(uiPanelClosed, &BoardInfo::uiList, ui->pushButton_8, screenUiNormal);
}

void MainWindow::on_pushButton_9_clicked()
{
    toggleSidePanel(modulePanelClosed, &BoardInfo::moduleList, ui->pushButton_9, modulesNormal);
}

// Without a board the own flag stays false, so the next click takes the
// closing branch and only the one after it asks again.
void MainWindow::toggleSidePanel(bool &ownFlag, BoardList list, QWidget *sideButton,
                                 const char *normalLook)
{
    // These three steps run on closing as well as on opening, so closing a list with its own
    // button leaves the content area empty until another page is chosen.
    selectorPanel->resetButtonStyles();
    collapseContentPages();
    collapse({webView});
    if (ownFlag) {
        selectorPanel->setGeometry(160, 108, 180, 730);
        closeListsButFirmware();
        // The side lists share one panel, so opening any of them closes the firmware list too. For
        // the firmware button itself ownFlag is this very member, which is why it is set to false
        // only afterwards.
        firmwarePanelClosed = true;
        ownFlag = false;
        selectorPanel->show();
        if (const BoardInfo *board = BoardCatalogue::board(selectedBoard)) {
            // Two steps: the board's member function picks the layout function for the language,
            // and the panel then runs it on itself.
            const Window::Layout layout = (board->*list)(englishMode);
            (selectorPanel->*layout)();
        } else {
            // Undoes the opening above, so no empty panel stands behind the notice.
            selectorPanel->setGeometry(158, 105, 0, 0);
            informNoBoard(noBoardText);
        }
    } else {
        selectorPanel->setGeometry(160, 108, 0, 0);
        // Needed only on closing. The pressed slot blackens the button before the click arrives,
        // and on opening it should stay black.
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
    // The page's lists were read in the other language.
    if (english != englishMode) {
        // A refusal leaves the language, the data folder and the edits untouched. Choosing the
        // language already in use skips this question but still goes through the steps below and
        // returns to the start page.
        if (!discardEditsConfirmed())
            return;
        dropEdits();
    }
    englishMode = english;
    // Must come before showStartPage, which builds its address from dataDir; otherwise the start
    // page of the previous language would load.
    dataDir = appDir + DataTree::languageRoot(english);
    collapse({ui->textBrowser_2, ui->pushButton_15});
    showStartPage();
    // With no board chosen, selectedBoard is 0 and the catalogue supplies a general name in the
    // new language.
    ui->pushButton_2->setText(BoardCatalogue::switchName(selectedBoard, english));
    for (const Caption &caption : captions)
        (ui->*caption.button)->setText(caption.text[english]);
    ui->lineEdit->setPlaceholderText(searchPlaceholder[english]);
    setWindowTitle(windowTitles[english]);
    // Closes the language list from which the switch was made, along with any other list still
    // marked open.
    resetSidePanel();
    updateGetButtonImages();
}

void MainWindow::updateGetButtonImages()
{
    // The flag serves as the array index: false picks the Chinese picture, true the English one.
    const char *look = getButtonLooks[englishMode];
    ui->pushButton_17->setStyleSheet(look);
    ui->pushButton_18->setStyleSheet(look);
    ui->pushButton_15->setStyleSheet(look);
}

// Resizing -------------------------------------------------------------------

QRect MainWindow::pageFrom(int x, int y) const
{
    return LayoutRules::pageArea(x, y, centralWidth, centralHeight);
}

// webView lies in window coordinates; the status bar begins where the
// central widget ends.
QRect MainWindow::webPageFrom(int x, int y) const
{
    // With a central widget that starts 20 pixels down and is 864 high, the lower edge is 884.
    // pageFrom would stop at 864, because its coordinates begin at the central widget itself.
    return LayoutRules::pageArea(x, y, centralWidth, ui->centralWidget->y() + centralHeight);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Kept in members because pageFrom and webPageFrom use them to place pages between resizes.
    centralWidth = ui->centralWidget->width();
    centralHeight = ui->centralWidget->height();

    // All geometries are copied before any widget moves. They are the only record of which page is
    // showing, so moving one first could make the layout mistake the page.
    LayoutRules::PageGeometries now;
    now.tabWidget = ui->tabWidget->geometry();
    now.selectorPanel = selectorPanel->geometry();
    now.webView = webView->geometry();
    now.plainTextEdit = ui->plainTextEdit->geometry();
    now.textBrowser_2 = ui->textBrowser_2->geometry();
    now.pushButton_15 = ui->pushButton_15->geometry();
    now.pushButton_17 = ui->pushButton_17->geometry();
    now.pushButton_18 = ui->pushButton_18->geometry();
    now.label_9 = ui->label_9->geometry();
    const BoardInfo *board = BoardCatalogue::board(selectedBoard);
    // The second argument is true only for board 1, the one board with a single size folder. With
    // no board chosen, the null test makes it false.
    const LayoutRules::Page page =
        LayoutRules::pageShowing(now, board && board->sizeFolders.size() == 1);
    const LayoutRules::WindowLayout layout = LayoutRules::layoutWindow(
        centralWidth, centralHeight, englishMode, page, ui->centralWidget->y());

    // Widgets are found by object name among the direct children of the central widget. The result
    // is used without a test, so renaming or moving such a widget in the form requires the same
    // change in the layout rules.
    for (const LayoutRules::Placement &placement : layout.frame)
        ui->centralWidget->findChild<QWidget *>(placement.widget, Qt::FindDirectChildrenOnly)
            ->setGeometry(placement.rect);
    ui->tabWidget->setGeometry(layout.tabWidget);
    // Skipped when the layout gives no parameters page. Otherwise both tabs get identical
    // rectangles, so switching tabs moves nothing.
    if (const auto &parameters = layout.parameterPage) {
        ui->scrollArea_2->setGeometry(parameters->scrollAreas);
        ui->scrollArea_3->setGeometry(parameters->scrollAreas);
        ui->pushButton_10->setGeometry(parameters->saveButtons);
        ui->pushButton_16->setGeometry(parameters->saveButtons);
        ui->textBrowser_6->setGeometry(parameters->hints);
        ui->textBrowser_7->setGeometry(parameters->hints);
    }
    selectorPanel->setGeometry(layout.selectorPanel);
    webView->setGeometry(layout.webView);
    ui->plainTextEdit->setGeometry(layout.plainTextEdit);
    ui->textBrowser_2->setGeometry(layout.textBrowser_2);
    ui->pushButton_15->setGeometry(layout.pushButton_15);
    ui->pushButton_17->setGeometry(layout.pushButton_17);
    ui->pushButton_18->setGeometry(layout.pushButton_18);
    ui->label_9->setGeometry(layout.label_9);
}

// Pressed looks --------------------------------------------------------------
// The introduction and parameters buttons are black only while held down; of
// the three list buttons the last one pressed stays black.

void MainWindow::on_pushButton_4_pressed() { ui->pushButton_4->setStyleSheet(introPressed); }
// Qt sends released before clicked, so the button already has its normal look when its click slot
// runs.
void MainWindow::on_pushButton_4_released() { ui->pushButton_4->setStyleSheet(introNormal); }
void MainWindow::on_pushButton_5_pressed() { ui->pushButton_5->setStyleSheet(parametersPressed); }
void MainWindow::on_pushButton_5_released() { ui->pushButton_5->setStyleSheet(parametersNormal); }

// Runs before the click slot. If the click opens the list, the black look set here stays; if it
// closes the list, toggleSidePanel writes the normal look over it.
void MainWindow::on_pushButton_6_pressed()
{
    ui->pushButton_6->setStyleSheet(firmwareActive);
    ui->pushButton_8->setStyleSheet(screenUiNormalSpaced);
    ui->pushButton_9->setStyleSheet(modulesNormalSpaced);
}

// Sets all three looks, not just its own, so that a button left black by an earlier press goes
// back to normal when the user moves to another list.
void MainWindow::on_pushButton_8_pressed()
{
    ui->pushButton_9->setStyleSheet(modulesNormal);
    ui->pushButton_6->setStyleSheet(firmwareNormal);
    ui->pushButton_8->setStyleSheet(screenUiActive);
}

void MainWindow::on_pushButton_9_pressed()
{
    ui->pushButton_8->setStyleSheet(screenUiNormalSpaced);
    ui->pushButton_6->setStyleSheet(firmwareNormal);
    ui->pushButton_9->setStyleSheet(modulesActive);
}
