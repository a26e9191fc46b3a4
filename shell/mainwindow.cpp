/*
 * Builds the main window, then turns Qt events and widget signals into calls on the objects that
 * do the work. The constructor makes the form, the selector panel and the web view, createPages
 * adds the page objects and their helpers, and only then are the panel and the tabs connected and
 * the start page loaded. That order matters because the slots dereference those objects without a
 * null check. The board, the language and the data folder live in choices, which Navigation
 * changes through a reference and this window reads when it resizes. Closing is decided between
 * the parameters page and the recovery file.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "confinedpage.h"
#include "infopages.h"
#include "keyboard.h"
#include "layoutrules.h"
#include "pagegeometry.h"
#include "parameterspage.h"
#include "problemcases.h"
#include "recoveryfile.h"
#include "restoreoffer.h"
#include "sidebarlooks.h"
#include "texts.h"
#include "toolkittexts.h"
#include "weblinks.h"
#include "window.h"
#include "windowgeometry.h"
#include "windowtitle.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    // The form takes its start texts from the table.
    Texts::use(false);
    ui->setupUi(this);
    // Made before the web view, so the later sibling lies above it wherever the two overlap.
    selectorPanel = new Window(this);
    // Has to come before dataDir below, which is built from it; the start page is later loaded
    // from dataDir.
    choices.appDir = QCoreApplication::applicationDirPath();
    setWindowTitle(mainWindowTitle(false));
    // The same 1200 by 864 that centralWidth and centralHeight start with. Qt holds back the
    // resize event of a hidden widget until it is shown, so resizeEvent does not run here, where
    // windowGeometry is still null.
    setGeometry(100, 100, 1200, 864);
    choices.dataDir = choices.appDir + DataTree::languageRoot(false);
    ToolkitTexts::use(false);
    webView = new QWebEngineView(this);
    webView->setPage(new ConfinedPage(pageContext(), ui->statusBar, webView));
    // A parameter file dropped anywhere opens on its page; the web view would
    // show it as a page instead.
    webView->setAcceptDrops(false);
    setAcceptDrops(true);

    collapse({ui->textBrowser_2, ui->plainTextEdit, ui->pushButton_15, ui->pushButton_17,
              ui->pushButton_18, ui->tabWidget});
    // Set before currentChanged is connected: the slot uses parametersPage, which createPages has
    // yet to make.
    ui->tabWidget->setCurrentIndex(0);
    collapse({ui->textBrowser, ui->textBrowser_3, ui->label_9});
    createPages();
    windowGeometry->openOnScreen();
    selectorPanel->setGeometry(LayoutRules::panelClosed);

    connectSelectorPanel();
    keyboard = new Keyboard({this, ui, selectorPanel, webView});
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::tabwidgetCurrentChanged);
    navigation->showStartPage();
}

// Deletes only the form's struct of pointers; the widgets are children of the window and go with
// its base class. The page objects are members and are destroyed after this body, so their
// destructors must not reach through ui.
MainWindow::~MainWindow()
{
    delete ui;
}

// The values are matched by position. The two folders and the two sizes are neighbours of like
// type, so swapping a pair would still compile.
PageContext MainWindow::pageContext()
{
    return {this,
            ui->centralWidget,
            choices.englishMode,
            choices.appDir,
            choices.dataDir,
            choices.selectedBoard,
            centralWidth,
            centralHeight};
}

// The order follows the dependencies: Navigation, WindowGeometry and RestoreOffer take plain
// pointers to objects made above them. The members are declared in a matching order, so Navigation
// is destroyed before the pages and the looks it refers to.
void MainWindow::createPages()
{
    const PageContext context = pageContext();
    // Two views, numbered 0 and 1 by their place here, each with a slot for a value and one for a
    // switch. SLOT() keeps the signature as text that is looked up at run time, so renaming a slot
    // without changing it here still compiles but breaks the connection.
    parametersPage = std::make_unique<ParametersPage>(
        ParametersWidgets{ui->tabWidget,
                          ui->tab_2,
                          {{{ui->quickWidget, ui->scrollArea_2, ui->textBrowser_6,
                             ui->pushButton_10, SLOT(setQmlData(int, QString)),
                             SLOT(setQmlData_V2(int, int))},
                            {ui->quickWidget_2, ui->scrollArea_3, ui->textBrowser_7,
                             ui->pushButton_16, SLOT(setQmlData_V1(int, QString)),
                             SLOT(setQmlData_V3(int, int))}}},
                          ui->statusBar,
                          ui->plainTextEdit},
        context);
    // navigation is still null here. The lambda captures this and reads the member when called, so
    // it must not be called before createPages has finished.
    parametersPage->setParametersShower(
        [this](int board, bool english) { return navigation->showParametersOf(board, english); });
    // The three buttons stand in the order of the numbers their slots pass to retrieveFile:
    // pushButton_15 is 0, pushButton_17 is 1, pushButton_18 is 2.
    infoPages = std::make_unique<InfoPages>(
        InfoPagesWidgets{ui->textBrowser_2,
                         ui->label_9,
                         {ui->pushButton_15, ui->pushButton_17, ui->pushButton_18},
                         webView,
                         ui->statusBar},
        context);
    problemCases = std::make_unique<ProblemCases>(
        ProblemCasesWidgets{ui->plainTextEdit, ui->lineEdit, webView}, context);
    webLinks = std::make_unique<WebLinks>(context, ui->statusBar);
    recoveryFile = new RecoveryFile([this] { return parametersPage->unexportedEdits(); },
                                    ui->statusBar, choices.englishMode, this);
    // Set only now because both callbacks go through recoveryFile, which has no value before the
    // line above.
    parametersPage->setEditsChanged([this] { recoveryFile->changed(); });
    parametersPage->setTyping([this] { recoveryFile->typing(); });
    looks = std::make_unique<SideBarLooks>(
        SideBarButtons{ui->pushButton_4, ui->pushButton_5, ui->pushButton_6, ui->pushButton_8,
                       ui->pushButton_9, ui->pushButton_13});
    navigation = std::make_unique<Navigation>(
        NavigationWidgets{this, ui, selectorPanel, webView},
        NavigationPages{parametersPage.get(), infoPages.get(), problemCases.get(), webLinks.get()},
        *looks, choices, context);
    windowGeometry =
        std::make_unique<WindowGeometry>(ui, selectorPanel, webView, parametersPage.get());
    // showParametersOf returns false when the user refuses to discard the edits that a change of
    // board would lose, so the offer can tell that the page was not opened.
    restoreOffer = std::make_unique<RestoreOffer>(
        RestoreOfferWidgets{this, ui->statusBar, ui->tabWidget}, recoveryFile,
        parametersPage.get(),
        [this](int board, bool english) { return navigation->showParametersOf(board, english); },
        choices.englishMode);
}

// Installing a table sends the change, the first before the pages exist.
void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back, so it has to run before navigation->retranslate(), which
        // then sets the captions, board name and title that belong to the current state. The other
        // way round those would be overwritten.
        ui->retranslateUi(this);
        if (navigation)
            navigation->retranslate();
    }
    QMainWindow::changeEvent(event);
}

// Once the run is to end keeping the edits, nothing is asked.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (recoveryFile->kept()) {
        event->accept();
        return;
    }
    // Typing is ended before the question, as it is before keep() below, so that a value still
    // being entered counts among the edits.
    parametersPage->finishTyping();
    if (parametersPage->discardEditsConfirmed()) {
        // Only after the user agrees; a refusal leaves the recovery file alone, and the ignored
        // event keeps the window open.
        recoveryFile->remove();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::keepEditsForNextStart()
{
    parametersPage->finishTyping();
    recoveryFile->keep();
}

// Neither ends the typing nor calls keep(), since the run may go on after the desktop has saved
// its session.
void MainWindow::recordEditsNow()
{
    recoveryFile->writeNow();
}

void MainWindow::offerRecoveredEdits()
{
    restoreOffer->run();
}

void MainWindow::openParameterFile(const QString &path)
{
    parametersPage->openFileFromOutside(path);
}

namespace {
// One local file: a parameter file to open.
QString droppedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    // An empty result means there is nothing to take: no URL, two files or a web link. The size is
    // tested first, so first() is not called on an empty list. The file's type and existence are
    // not checked here.
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers the drop only if the drag was accepted on entering.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openParameterFile(path);
}

// A click on a list button leaves the focus on that button, outside the
// panel; the Escape the button ignores closes the open list here.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // The panel counts as open while it has any width. Escape is then used up here; with the panel
    // closed it goes on to the base class.
    if (event->key() == Qt::Key_Escape && selectorPanel->width() > 0) {
        navigation->closeOpenList();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Qt asks this for Tab and Shift+Tab. The base class is not called, so Keyboard alone decides
// where the focus goes.
bool MainWindow::focusNextPrevChild(bool next)
{
    return keyboard->tab(next);
}

void MainWindow::connectSelectorPanel()
{
    connect(selectorPanel, &Window::English, this, &MainWindow::toEnglish);
    connect(selectorPanel, &Window::Chinese, this, &MainWindow::toChinese);
    connect(selectorPanel, &Window::vorlaR, this, &MainWindow::vorLaR);
    connect(selectorPanel, &Window::vorlaM, this, &MainWindow::vorLaM);
    connect(selectorPanel, &Window::vorlaMLite, this, &MainWindow::vorLaMLite);
    connect(selectorPanel, &Window::vorlaMPro407, this, &MainWindow::vorLaMPro407);
    connect(selectorPanel, &Window::vorlaMPro446, this, &MainWindow::vorLaMPro446);
    connect(selectorPanel, &Window::vorlaMProX407, this, &MainWindow::vorLaMProX407);
    connect(selectorPanel, &Window::vorlaMProX446, this, &MainWindow::vorLaMProX446);
    // These signals carry only a position. With the firmware list open, threeSignal leads to
    // numberChosen(3) and so to showFirmwareNotes for the chosen board with 3.
    connect(selectorPanel, &Window::oneSignal, this, &MainWindow::oneSignal);
    connect(selectorPanel, &Window::twoSignal, this, &MainWindow::twoSignal);
    connect(selectorPanel, &Window::threeSignal, this, &MainWindow::threeSignal);
    connect(selectorPanel, &Window::fourSignal, this, &MainWindow::fourSignal);
    connect(selectorPanel, &Window::fiveSignal, this, &MainWindow::fiveSignal);
    connect(selectorPanel, &Window::sixSignal, this, &MainWindow::sixSignal);
    connect(selectorPanel, &Window::sevenSignal, this, &MainWindow::sevenSignal);
    connect(selectorPanel, &Window::eightSignal, this, &MainWindow::eightSignal);
    connect(selectorPanel, &Window::closeRequested, this, &MainWindow::closeOpenList);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The central widget's size, not the window's, which also includes the status bar.
    centralWidth = ui->centralWidget->width();
    centralHeight = ui->centralWidget->height();
    windowGeometry->fit(BoardCatalogue::board(choices.selectedBoard), choices.englishMode);
}

// The pages' slots ------------------------------------------------------------

QString MainWindow::readTextFile(const QString &path)
{
    return pageContext().readTextFile(path);
}

// The slot names count from 1, the views from 0.
void MainWindow::readTemplate1(const QString &path) { parametersPage->readTemplate(0, path); }
void MainWindow::readTemplate2(const QString &path) { parametersPage->readTemplate(1, path); }

// Plain and _V2 serve view 0, _V1 and _V3 view 1. In the last two, j is only a flag: (12, -1)
// passes false for parameter 12, (12, 0) passes true.
void MainWindow::setQmlData(int index, QString data) { parametersPage->storeValue(0, index, data); }
void MainWindow::setQmlData_V1(int index, QString data) { parametersPage->storeValue(1, index, data); }
void MainWindow::setQmlData_V2(int i, int j) { parametersPage->switchParameter(0, i, j != -1); }
void MainWindow::setQmlData_V3(int i, int j) { parametersPage->switchParameter(1, i, j != -1); }
void MainWindow::tabwidgetCurrentChanged(int index) { parametersPage->tabChanged(index); }
// The on_<object>_<signal> slots have no connect() here: setupUi connects them by name, so
// renaming a widget in the form silently cuts its slot off.
void MainWindow::on_pushButton_10_clicked() { parametersPage->exportParameters(0); }
void MainWindow::on_pushButton_16_clicked() { parametersPage->exportParameters(1); }

void MainWindow::on_pushButton_15_clicked() { infoPages->retrieveFile(0); }
void MainWindow::on_pushButton_17_clicked() { infoPages->retrieveFile(1); }
void MainWindow::on_pushButton_18_clicked() { infoPages->retrieveFile(2); }

// Navigation's slots ----------------------------------------------------------

using List = PanelState::List;

// The numbers are indexes into BoardCatalogue. chooseBoard dereferences the entry it finds, so
// each must exist there.
void MainWindow::vorLaR() { navigation->chooseBoard(1); }
void MainWindow::vorLaM() { navigation->chooseBoard(2); }
void MainWindow::vorLaMLite() { navigation->chooseBoard(3); }
void MainWindow::vorLaMPro407() { navigation->chooseBoard(4); }
void MainWindow::vorLaMPro446() { navigation->chooseBoard(5); }
void MainWindow::vorLaMProX407() { navigation->chooseBoard(6); }
void MainWindow::vorLaMProX446() { navigation->chooseBoard(7); }

// A list button toggles: a second click on the same one closes its list.
void MainWindow::on_pushButton_2_clicked() { navigation->clickList(List::board); }
void MainWindow::on_pushButton_7_clicked() { navigation->clickList(List::language); }
void MainWindow::on_pushButton_6_clicked() { navigation->clickList(List::firmware); }
void MainWindow::on_pushButton_8_clicked() { navigation->clickList(List::screenUi); }
void MainWindow::on_pushButton_9_clicked() { navigation->clickList(List::modules); }
void MainWindow::closeOpenList() { navigation->closeOpenList(); }

// The panel keeps no mode: the open list says what a position means.
void MainWindow::oneSignal() { navigation->numberChosen(1); }
void MainWindow::twoSignal() { navigation->numberChosen(2); }
void MainWindow::threeSignal() { navigation->numberChosen(3); }
void MainWindow::fourSignal() { navigation->numberChosen(4); }
void MainWindow::fiveSignal() { navigation->numberChosen(5); }
void MainWindow::sixSignal() { navigation->numberChosen(6); }
void MainWindow::sevenSignal() { navigation->numberChosen(7); }
void MainWindow::eightSignal() { navigation->numberChosen(8); }

// Choosing the language already in use still returns to the start page and closes the panel; only
// a real change carries the edits over.
void MainWindow::toEnglish() { navigation->switchLanguage(true); }
void MainWindow::toChinese() { navigation->switchLanguage(false); }

void MainWindow::on_pushButton_4_clicked() { navigation->openIntroduction(); }
void MainWindow::on_pushButton_5_clicked() { navigation->openParameters(); }
void MainWindow::on_pushButton_13_clicked() { navigation->openProblemCases(); }
void MainWindow::on_pushButton_clicked() { navigation->search(); }
void MainWindow::on_lineEdit_returnPressed() { navigation->search(); }
void MainWindow::on_pushButton_11_clicked() { navigation->openWebsite(); }
void MainWindow::on_pushButton_12_clicked() { navigation->openCloud(); }
void MainWindow::on_pushButton_14_clicked() { navigation->openShop(); }
// Also opens the web site before going back to the start page.
void MainWindow::on_pushButton_3_clicked() { navigation->update(); }

// Pressed looks ---------------------------------------------------------------

using Button = SideBarLooks::Button;

void MainWindow::on_pushButton_4_pressed() { looks->pressed(Button::introduction); }
void MainWindow::on_pushButton_4_released() { looks->released(Button::introduction); }
void MainWindow::on_pushButton_5_pressed() { looks->pressed(Button::parameters); }
void MainWindow::on_pushButton_5_released() { looks->released(Button::parameters); }
// The three list buttons have no released slot: they keep the pressed look until Navigation
// restores it, for instance when the list closes.
void MainWindow::on_pushButton_6_pressed() { looks->pressed(Button::firmware); }
void MainWindow::on_pushButton_8_pressed() { looks->pressed(Button::screenUi); }
void MainWindow::on_pushButton_9_pressed() { looks->pressed(Button::modules); }
void MainWindow::on_pushButton_13_pressed() { looks->pressed(Button::problemCases); }
void MainWindow::on_pushButton_13_released() { looks->released(Button::problemCases); }
