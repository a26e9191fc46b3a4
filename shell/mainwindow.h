#ifndef MAINWINDOW_H
#define MAINWINDOW_H

// The client's one window. How the pieces meet:
//
//  - app/      start-up and construction, the page slots the form and the
//              views connect to, each handing over to its page
//              (mainwindow.cpp); board choice, selector-panel slots, language
//              switch, resizing and side-bar looks (navigation.cpp); the board
//              catalogue every board-dependent decision reads
//              (boardcatalogue); what a page reads from the window
//              (pagecontext); the resize formulas (layoutrules); every style
//              sheet set at run time (stylesheets); the prompt seam for every
//              modal dialog (prompts), whose file dialogs offer the mounted
//              removable drives (removabledrives) and whose toolkit texts
//              follow the language (toolkittexts); crash-safe file writing
//              (safefile) and the message naming a saved file (savedmessage);
//              the file that keeps unexported edits for the next start
//              (recoveryfile), whose data lives in params/editrecovery.
//  - panel/    Window, the selector panel, and its 25 lists (panellists).
//  - params/   template reader and parameter-file text (pure units), the
//              DataObject models, and ParametersPage (parameterspage).
//  - docs/     text decoding shared with the template reader (textcodec),
//              InfoPages: firmware / screen-UI / module pages and file
//              retrieval (infopages), ProblemCases: problem cases and search
//              (problemcases), WebLinks (weblinks).
//
// Each page object gets the form's widgets it drives, in a struct of named
// pointers, and a PageContext; it never sees this class or the form, so the
// includes run from app/ to the pages only. Pages are shown and hidden by
// geometry: a page shows when its widgets get a non-zero geometry and hides
// when they are collapsed to (0, 0, 0, 0). The selector panel keeps no mode;
// the five *PanelClosed flags say which list is open.

#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>

#include <memory>

#include "editrecovery.h"
#include "layoutrules.h"
#include "pagecontext.h"
#include "window.h"

class InfoPages;
class ParametersPage;
class ProblemCases;
class QWebEngineView;
class RecoveryFile;
class WebLinks;
struct BoardInfo;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString readTextFile(const QString &path);
    // A parameter file named on the command line or dropped on the window
    // opens on the parameters page of its template.
    void openParameterFile(const QString &path);
    void readTemplate1(const QString &path);
    void readTemplate2(const QString &path);
    // At start: the unexported edits an earlier run left, offered back.
    void offerRecoveredEdits();
    // The run ends without the discard question (SIGTERM, the desktop
    // session's end): the edits stay for the next start.
    void keepEditsForNextStart();
    // The desktop saves its session: the edits as they are now.
    void recordEditsNow();
    // The interface language, which one run leaves the next.
    bool inEnglish() const { return englishMode; }
    void useLanguage(bool english) { switchLanguage(english); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_9_clicked();
    void on_pushButton_clicked();
    void on_pushButton_5_pressed();
    void on_pushButton_5_released();
    void on_pushButton_4_pressed();
    void on_pushButton_4_released();
    void on_pushButton_6_pressed();
    void on_pushButton_8_pressed();
    void on_pushButton_9_pressed();
    void on_pushButton_5_clicked();
    void on_pushButton_10_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_11_clicked();
    void on_pushButton_12_clicked();
    void setQmlData(int index, QString data);
    void setQmlData_V1(int index, QString data);
    void setQmlData_V2(int i, int j);
    void setQmlData_V3(int i, int j);
    void toEnglish();
    void toChinese();
    void vorLaR();
    void vorLaM();
    void vorLaMLite();
    void vorLaMPro407();
    void vorLaMPro446();
    void vorLaMProX407();
    void vorLaMProX446();
    void eightSignal();
    void sevenSignal();
    void sixSignal();
    void fiveSignal();
    void fourSignal();
    void threeSignal();
    void twoSignal();
    void oneSignal();
    void tabwidgetCurrentChanged(int index);
    void on_pushButton_14_clicked();
    void on_pushButton_15_clicked();
    void on_pushButton_13_clicked();
    void on_pushButton_16_clicked();
    void on_pushButton_17_clicked();
    void on_pushButton_18_clicked();
    void on_pushButton_13_pressed();
    void on_pushButton_13_released();
    void on_lineEdit_returnPressed();
    void closeOpenList();

private:
    // Construction helpers (mainwindow.cpp).
    PageContext pageContext();
    void createPages();
    void connectSelectorPanel();
    QMessageBox::StandardButton askRestore(const QList<EditRecovery::ViewEdits> &views);
    void restoreEdits(const QList<EditRecovery::ViewEdits> &views);
    void showStartPage();
    // Loads a page of the data tree into webView.
    void loadPage(const QString &relativePath);

    // navigation.cpp
    // The panel list of one side button for a board, in a language.
    using BoardList = Window::Layout (*)(const BoardInfo &board, bool english);
    void chooseBoard(int index);
    bool showParametersOf(int board, bool english);
    void numberChosen(int choice);
    void resetSidePanel();
    void restoreSideButtonLooks();
    void closeListsButFirmware();
    void collapseContentPages();
    void toggleTopBarList(bool &ownFlag, int openX, Window::Layout layout);
    void toggleSidePanel(bool &ownFlag, BoardList list, QWidget *sideButton,
                         const char *normalLook);
    void showProblemCases();
    void switchLanguage(bool english);
    void updateGetButtonImages();
    QWidget *frameWidget(LayoutRules::FrameWidget role) const;

    int centralWidth = 1200;
    int centralHeight = 864;
    QString appDir;
    Ui::MainWindow *ui;
    Window *selectorPanel;
    bool boardPanelClosed = true;
    bool languagePanelClosed = true;
    bool uiPanelClosed = true;
    bool modulePanelClosed = true;
    bool firmwarePanelClosed = true;
    int selectedBoard = 0;
    QWebEngineView *webView;
    QString dataDir;
    bool englishMode = false;
    std::unique_ptr<ParametersPage> parametersPage;
    std::unique_ptr<InfoPages> infoPages;
    std::unique_ptr<ProblemCases> problemCases;
    std::unique_ptr<WebLinks> webLinks;
    RecoveryFile *recoveryFile;

    friend class MainWindowProbe;
};

#endif // MAINWINDOW_H
