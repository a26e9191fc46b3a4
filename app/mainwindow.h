#ifndef MAINWINDOW_H
#define MAINWINDOW_H

// The client's one window. How the pieces meet:
//
//  - app/      start-up and construction (mainwindow.cpp), board choice,
//              selector-panel slots, language switch, resizing and side-bar
//              looks (navigation.cpp); the board catalogue every
//              board-dependent decision reads (boardcatalogue); the resize
//              formulas (layoutrules); the prompt seam for every modal
//              dialog (prompts), whose file dialogs offer the mounted
//              removable drives (removabledrives); crash-safe file writing
//              (safefile).
//  - panel/    Window, the selector panel, and its 25 lists (panellists).
//  - params/   template reader and parameter-file text (pure units), the
//              DataObject models, and the parameters page slots
//              (parameterspage.cpp).
//  - docs/     text decoding shared with the template reader (textcodec),
//              firmware / screen-UI / module pages and file retrieval
//              (infopages.cpp), problem cases and search (problemcases.cpp),
//              web links (weblinks.cpp).
//
// Pages are not objects: a page shows when its widgets get a non-zero
// geometry and hides when they are collapsed to (0, 0, 0, 0). The selector
// panel keeps no mode; the five *PanelClosed flags say which list is open.

#include <QMainWindow>
#include <QStringList>

#include "window.h"

class DataObject;
class QWebEngineView;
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
    void readTemplate1(const QString &path);
    void readTemplate2(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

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
    void connectSelectorPanel();
    void connectParameterViews();
    void showStartPage();
    // Loads a page of the data tree into webView.
    void loadPage(const QString &relativePath);
    // A modal message box through the prompt seam.
    void inform(const QString &title, const QString &text);
    void informNoBoard(const QString &chineseText);
    // The reader's warning for a file that cannot be read.
    void warnCannotOpen(const QString &path);

    // navigation.cpp
    // The panel list of one side button for a board, in a language.
    using BoardList = Window::Layout (BoardInfo::*)(bool english) const;
    void chooseBoard(int index);
    void resetSidePanel();
    void restoreSideButtonLooks();
    void closeListsButFirmware();
    void collapseContentPages();
    void toggleTopBarList(bool &ownFlag, const QRect &openGeometry, Window::Layout layout);
    void toggleSidePanel(bool &ownFlag, BoardList list, QWidget *sideButton,
                         const char *normalLook);
    void switchLanguage(bool english);
    void updateGetButtonImages();
    // A page from (x, y) to the right edge and the status bar: in
    // centralWidget coordinates, and in window coordinates for webView.
    QRect pageFrom(int x, int y) const;
    QRect webPageFrom(int x, int y) const;

    // parameterspage.cpp
    struct ParameterView;
    ParameterView parameterView(int view);
    void readTemplateInto(const ParameterView &view, const QString &path);
    void showParameterViews(const BoardInfo &board);
    void showLists(const ParameterView &view);
    void storeValue(const ParameterView &view, int index, const QString &data);
    void switchParameter(const ParameterView &view, int record, bool on);
    void exportParameters(int view);
    void refuseEmptyExport();
    QString askExportPath(int view);
    bool replaceConfirmed(const QString &path);
    void forgetLists(const ParameterView &view);
    void resetListsFor(const BoardInfo &board);
    void finishTyping();
    bool discardEditsConfirmed();
    void dropEdits();

    // infopages.cpp
    void numberChosen(int choice);
    void showFirmwareNotes(const BoardInfo &board, int choice);
    void showScreenUiNotes(const BoardInfo &board, int choice);
    void showModulePage(const BoardInfo &board, int choice);
    void retrieveFile(const QString &folder, const QString &saveFilter);
    QString chooseDestination(const QString &source, const QString &saveFilter);

    // problemcases.cpp
    void showProblemCases();
    bool problemCasesShown() const;

    // weblinks.cpp
    void openExternal(const QString &url);

    int centralWidth = 1200;
    int centralHeight = 864;
    QString appDir;
    QString getFolder15;
    QString getFolder17;
    QString getFolder18;
    // Where the get buttons' save dialog starts; empty until a file was saved.
    QString lastSaveFolder;
    Ui::MainWindow *ui;
    Window *selectorPanel;
    bool boardPanelClosed = true;
    bool languagePanelClosed = true;
    bool uiPanelClosed = true;
    bool modulePanelClosed = true;
    bool firmwarePanelClosed = true;
    int selectedBoard = 0;
    QString exportText1;
    QString exportText2;
    QStringList paramTexts2;
    QStringList paramValues2;
    QStringList paramTexts1;
    QStringList paramValues1;
    QStringList paramFlags2;
    QStringList paramFlags1;
    // Encoding each view's template was read in; its export writes the same.
    QByteArray templateCodec1 = "UTF-8";
    QByteArray templateCodec2 = "UTF-8";
    DataObject *valuesModel1;
    DataObject *valuesModel2;
    DataObject *flagsModel1;
    DataObject *flagsModel2;
    QWebEngineView *webView;
    QString dataDir;
    bool englishMode = false;
    bool edited1 = false;
    bool edited2 = false;
    // A view holds edits that no export has written yet.
    bool unexported1 = false;
    bool unexported2 = false;

    friend class MainWindowProbe;
};

#endif // MAINWINDOW_H
