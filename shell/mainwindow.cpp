#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "infopages.h"
#include "layoutrules.h"
#include "pagegeometry.h"
#include "parameterspage.h"
#include "problemcases.h"
#include "prompts.h"
#include "recoveryfile.h"
#include "toolkittexts.h"
#include "weblinks.h"
#include "window.h"
#include "windowtitle.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    selectorPanel = new Window(this);
    appDir = QCoreApplication::applicationDirPath();
    setWindowTitle(mainWindowTitle(false));
    setGeometry(100, 100, 1200, 864);
    // Smaller, the search field slides under the top-bar buttons and the
    // lowest side buttons leave the window.
    ui->centralWidget->setMinimumSize(LayoutRules::minimumCentralSize());
    dataDir = appDir + DataTree::languageRoot(false);
    ToolkitTexts::use(false);
    webView = new QWebEngineView(this);
    // A parameter file dropped anywhere opens on its page; the web view would
    // show it as a page instead.
    webView->setAcceptDrops(false);
    setAcceptDrops(true);

    collapse({ui->textBrowser_2, ui->plainTextEdit, ui->pushButton_15, ui->pushButton_17,
              ui->pushButton_18, ui->tabWidget});
    ui->tabWidget->setCurrentIndex(0);
    collapse({ui->textBrowser, ui->textBrowser_3, ui->label_9});
    createPages();
    selectorPanel->setGeometry(158, 105, 0, 0);

    connectSelectorPanel();
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::tabwidgetCurrentChanged);
    showStartPage();
}

MainWindow::~MainWindow()
{
    delete ui;
}

PageContext MainWindow::pageContext()
{
    return {this,          ui->centralWidget, englishMode,  appDir,
            dataDir,       selectedBoard,     centralWidth, centralHeight};
}

void MainWindow::createPages()
{
    const PageContext context = pageContext();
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
    parametersPage->setParametersShower(
        [this](int board, bool english) { return showParametersOf(board, english); });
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
                                    ui->statusBar, englishMode, this);
    parametersPage->setEditsChanged([this] { recoveryFile->changed(); });
    parametersPage->setTyping([this] { recoveryFile->typing(); });
}

// Once the run is to end keeping the edits, nothing is asked.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (recoveryFile->kept()) {
        event->accept();
        return;
    }
    parametersPage->finishTyping();
    if (parametersPage->discardEditsConfirmed()) {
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

void MainWindow::recordEditsNow()
{
    recoveryFile->writeNow();
}

namespace {

// "VorLa M – XYZ/HBOT/Ultimaker/CoreXY, Chinese"
QString placeName(const EditRecovery::ViewEdits &view, bool english)
{
    const BoardInfo *board = BoardCatalogue::board(view.board);
    const QString tab = (view.tab == 0 ? board->firstTabTitle : board->secondTabTitle)[english];
    const QString language = view.english ? (english ? "English" : "英文")
                                          : (english ? "Chinese" : "中文");
    return QStringLiteral("%1 – %2%3%4")
        .arg(board->choiceName, tab.simplified(), english ? ", " : "，", language);
}

// The page shows one board in one language: the views of the first one's.
QList<EditRecovery::ViewEdits> restorable(const QList<EditRecovery::ViewEdits> &views)
{
    QList<EditRecovery::ViewEdits> kept;
    for (const EditRecovery::ViewEdits &view : views) {
        const BoardInfo *board = BoardCatalogue::board(view.board);
        const bool sameBoard = kept.isEmpty()
                               || (view.board == kept.first().board
                                   && view.english == kept.first().english);
        if (board && sameBoard && (view.tab == 0 || board->hasSecondTemplate()))
            kept << view;
    }
    return kept;
}

} // namespace

void MainWindow::offerRecoveredEdits()
{
    const EditRecovery::Contents found = recoveryFile->takeOver();
    const QList<EditRecovery::ViewEdits> views = restorable(found.views);
    const bool partly = found.damaged || views.size() != found.views.size();
    if (partly)
        ui->statusBar->showMessage(
            englishMode ? QStringLiteral("Some unexported changes of the last session could not "
                                         "be read and are left out.")
                        : QStringLiteral("上次未导出的部分修改无法读取，已略去。"));
    if (views.isEmpty()) {
        recoveryFile->settle();
        return;
    }
    const QMessageBox::StandardButton answer = askRestore(views);
    recoveryFile->settle();
    // No answer at all: the run ended while asking, and the file stays.
    if (answer == QMessageBox::Discard)
        recoveryFile->remove();
    else if (answer == QMessageBox::Yes)
        restoreEdits(views);
}

QMessageBox::StandardButton MainWindow::askRestore(const QList<EditRecovery::ViewEdits> &views)
{
    QStringList places;
    for (const EditRecovery::ViewEdits &view : views)
        places << placeName(view, englishMode);
    const QString text =
        englishMode ? QStringLiteral("Restore the unexported changes of %1 from the last session?")
                          .arg(places.join(QStringLiteral(" and ")))
                    : QStringLiteral("恢复上次未导出的 %1 的修改吗？")
                          .arg(places.join(QStringLiteral("、")));
    return Prompts::current()->labelledMessage(
        this, QMessageBox::Question,
        englishMode ? QStringLiteral("Machine Parameters") : QStringLiteral("参数设置"), text,
        {{QMessageBox::Yes, englishMode ? QStringLiteral("Restore") : QStringLiteral("恢复")},
         {QMessageBox::Discard, englishMode ? QStringLiteral("Discard") : QStringLiteral("放弃")}},
        QMessageBox::Yes);
}

// On their board, language and tab, as the user would open them; what no
// longer fits the template is named in the status bar.
void MainWindow::restoreEdits(const QList<EditRecovery::ViewEdits> &views)
{
    const EditRecovery::ViewEdits &first = views.first();
    if (!showParametersOf(first.board, first.english))
        return;
    QStringList skipped;
    for (const EditRecovery::ViewEdits &view : views)
        skipped << parametersPage->takeRecoveredEdits(view);
    ui->tabWidget->setCurrentIndex(first.tab);
    if (!skipped.isEmpty())
        ui->statusBar->showMessage(
            (englishMode ? QStringLiteral("Not restored, the template has changed since: %1")
                         : QStringLiteral("模板已更改，未能恢复的参数：%1"))
                .arg(skipped.join(QStringLiteral("; "))));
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
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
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
    if (event->key() == Qt::Key_Escape && selectorPanel->width() > 0) {
        closeOpenList();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::connectSelectorPanel()
{
    connect(selectorPanel, SIGNAL(English()), this, SLOT(toEnglish()));
    connect(selectorPanel, SIGNAL(Chinese()), this, SLOT(toChinese()));
    connect(selectorPanel, SIGNAL(vorlaR()), this, SLOT(vorLaR()));
    connect(selectorPanel, SIGNAL(vorlaM()), this, SLOT(vorLaM()));
    connect(selectorPanel, SIGNAL(vorlaMLite()), this, SLOT(vorLaMLite()));
    connect(selectorPanel, SIGNAL(vorlaMPro407()), this, SLOT(vorLaMPro407()));
    connect(selectorPanel, SIGNAL(vorlaMPro446()), this, SLOT(vorLaMPro446()));
    connect(selectorPanel, SIGNAL(vorlaMProX407()), this, SLOT(vorLaMProX407()));
    connect(selectorPanel, SIGNAL(vorlaMProX446()), this, SLOT(vorLaMProX446()));
    connect(selectorPanel, SIGNAL(oneSignal()), this, SLOT(oneSignal()));
    connect(selectorPanel, SIGNAL(twoSignal()), this, SLOT(twoSignal()));
    connect(selectorPanel, SIGNAL(threeSignal()), this, SLOT(threeSignal()));
    connect(selectorPanel, SIGNAL(fourSignal()), this, SLOT(fourSignal()));
    connect(selectorPanel, SIGNAL(fiveSignal()), this, SLOT(fiveSignal()));
    connect(selectorPanel, SIGNAL(sixSignal()), this, SLOT(sixSignal()));
    connect(selectorPanel, SIGNAL(sevenSignal()), this, SLOT(sevenSignal()));
    connect(selectorPanel, SIGNAL(eightSignal()), this, SLOT(eightSignal()));
    connect(selectorPanel, SIGNAL(closeRequested()), this, SLOT(closeOpenList()));
}

void MainWindow::showStartPage()
{
    loadPage(DataTree::startPage);
    webView->setGeometry(pageContext().webPageFrom(160, 97));
}

void MainWindow::loadPage(const QString &relativePath)
{
    pageContext().showPage(webView, dataDir + relativePath);
}

// The pages' slots ------------------------------------------------------------

QString MainWindow::readTextFile(const QString &path)
{
    return pageContext().readTextFile(path);
}

void MainWindow::readTemplate1(const QString &path) { parametersPage->readTemplate(0, path); }
void MainWindow::readTemplate2(const QString &path) { parametersPage->readTemplate(1, path); }

void MainWindow::setQmlData(int index, QString data) { parametersPage->storeValue(0, index, data); }
void MainWindow::setQmlData_V1(int index, QString data) { parametersPage->storeValue(1, index, data); }
void MainWindow::setQmlData_V2(int i, int j) { parametersPage->switchParameter(0, i, j != -1); }
void MainWindow::setQmlData_V3(int i, int j) { parametersPage->switchParameter(1, i, j != -1); }
void MainWindow::tabwidgetCurrentChanged(int index) { parametersPage->tabChanged(index); }
void MainWindow::on_pushButton_10_clicked() { parametersPage->exportParameters(0); }
void MainWindow::on_pushButton_16_clicked() { parametersPage->exportParameters(1); }

void MainWindow::on_pushButton_15_clicked() { infoPages->retrieveFile(0); }
void MainWindow::on_pushButton_17_clicked() { infoPages->retrieveFile(1); }
void MainWindow::on_pushButton_18_clicked() { infoPages->retrieveFile(2); }
