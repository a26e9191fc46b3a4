/*
 * Builds the main window and provides the small helpers that load pages and show messages. The
 * constructor creates the form, the selector panel, the models and the web view, collapses the
 * pages, connects the signals and ends on the Chinese start page. From then on the panel's signals
 * and the edits made in the two declarative views drive the window's slots. Page loading depends
 * on dataDir, which has to match the current language before a page is requested.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QUrl>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "dataobject.h"
#include "layoutrules.h"
#include "pagegeometry.h"
#include "prompts.h"
#include "window.h"

namespace {

// The readers only tell that a file could not be read; the system is asked
// again for the reason.
QString readFailure(const QString &path)
{
    QFile file(path);
    // Reading the whole file also brings out errors that appear only after a successful open.
    if (file.open(QIODevice::ReadOnly))
        file.readAll();
    return file.errorString();
}

const char tabStyle[] =
    " QTabBar::tab:hover {border-image: url()}       QTabBar::tab:selected {border-image: "
    "url(:/Images/Image/up_back.png);width: 300px;height: 30px;background: transparent;position: "
    "absolute;}";
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    selectorPanel = new Window(this);
    appDir = QCoreApplication::applicationDirPath();
    setWindowTitle("VorLa 客户端 V1.5");
    // The window is still hidden, so Qt holds the resize event back until it is shown. resizeEvent
    // uses webView and selectorPanel, so both must exist by then.
    setGeometry(100, 100, 1200, 864);
    // Smaller, the search field slides under the top-bar buttons and the
    // lowest side buttons leave the window.
    ui->centralWidget->setMinimumSize(LayoutRules::minimumCentralSize());
    dataDir = appDir + DataTree::languageRoot(false);
    valuesModel1 = new DataObject(this);
    valuesModel2 = new DataObject(this);
    flagsModel1 = new DataObject(this);
    flagsModel2 = new DataObject(this);
    webView = new QWebEngineView(this);

    collapse({ui->textBrowser_2, ui->plainTextEdit, ui->pushButton_15, ui->pushButton_17,
              ui->pushButton_18, ui->tabWidget});
    // Set before currentChanged is connected below, so the slot does not run during construction.
    ui->tabWidget->setCurrentIndex(0);
    collapse({ui->textBrowser, ui->textBrowser_3, ui->label_9});
    ui->tabWidget->setStyleSheet(tabStyle);
    selectorPanel->setGeometry(158, 105, 0, 0);

    connectSelectorPanel();
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::tabwidgetCurrentChanged);
    connectParameterViews();
    englishMode = false;
    showStartPage();
}

MainWindow::~MainWindow()
{
    // Only the form object needs deleting by hand; the panel, the models and the web view are
    // children of this window and Qt deletes them.
    delete ui;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    finishTyping();
    // Ignoring the event keeps the window open, so a user who declines loses nothing.
    if (discardEditsConfirmed())
        event->accept();
    else
        event->ignore();
}

void MainWindow::connectSelectorPanel()
{
    // These text-based connections are checked only at run time: a renamed signal or slot still
    // compiles, and then the connection fails with a warning.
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

// Both views show the same page; each view's edits reach its own slots.
void MainWindow::connectParameterViews()
{
    const QUrl page("qrc:/controls.qml");
    ui->quickWidget->setSource(page);
    ui->quickWidget_2->setSource(page);
    struct ViewSlots
    {
        QQuickWidget *view;
        const char *valueSlot;
        const char *flagSlot;
    };
    // The slot suffixes do not follow the views: the first view uses the plain slot and V2, the
    // second V1 and V3.
    const ViewSlots views[] = {
        {ui->quickWidget, SLOT(setQmlData(int, QString)), SLOT(setQmlData_V2(int, int))},
        {ui->quickWidget_2, SLOT(setQmlData_V1(int, QString)), SLOT(setQmlData_V3(int, int))},
    };
    for (const ViewSlots &v : views) {
        // The root object exists only after setSource has loaded the page and is null if loading
        // failed; that view is then shown without connections.
        QQuickItem *root = v.view->rootObject();
        if (!root)
            continue;
        if (QObject *values = root->findChild<QObject *>("myQmlB"))
            connect(values, SIGNAL(dataFormQml(int, QString)), this, v.valueSlot);
        if (QObject *flags = root->findChild<QObject *>("myQmlC"))
            connect(flags, SIGNAL(dataFormQ(int, int)), this, v.flagSlot);
    }
}

void MainWindow::showStartPage()
{
    loadPage(DataTree::startPage);
    // Before the first resize this uses the starting size of 1200 by 864 from the class
    // definition.
    webView->setGeometry(webPageFrom(160, 97));
}

void MainWindow::loadPage(const QString &relativePath)
{
    webView->setUrl(QUrl::fromLocalFile(dataDir + relativePath));
}

void MainWindow::inform(const QString &title, const QString &text)
{
    // The answer is dropped, so OK and Cancel have the same effect.
    Prompts::current()->message(this, QMessageBox::Information, title, text,
                                QMessageBox::Ok | QMessageBox::Cancel);
}

void MainWindow::informNoBoard(const QString &chineseText)
{
    if (englishMode)
        inform("Notice", "Please choose the  controller\n");
    else
        inform("提示", chineseText);
}

// Names the file as it lies in the data tree, so the user can find it.
void MainWindow::warnCannotOpen(const QString &path)
{
    const QString file = QDir::toNativeSeparators(QDir(appDir + "/data").relativeFilePath(path));
    // The two-argument arg() fills both places in one pass, so a percent sign in the file name is
    // not taken for a marker.
    Prompts::current()->message(this, QMessageBox::Warning, "Warnning",
                                QStringLiteral("can't open %1\n%2").arg(file, readFailure(path)),
                                QMessageBox::Yes);
}
