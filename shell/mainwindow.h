#ifndef MAINWINDOW_H
#define MAINWINDOW_H

// The client's one window: construction, the slots the form, the selector
// panel and the views connect to, and the events. Each slot hands over:
// board choice, the panel's lists, the language switch and the page buttons
// to Navigation, resizing to WindowGeometry, the side bar's pressed looks to
// SideBarLooks, Tab, the shortcuts and the focus ring to Keyboard, the
// restore offer at start to RestoreOffer, and each page's own work to its
// page object.
//
// The code is four libraries, each including only the ones below it, which
// the build enforces (each sees only its own folder and those it links):
//  - shell/  this window, Navigation, WindowGeometry, SideBarLooks, the
//            selector panel (Window) and the forms;
//  - pages/  ParametersPage and its units (edit state per view in the core,
//            ParameterListModel, a view's records, and ViewBridge, the only
//            code that knows the declarative page; the scroller, the focus
//            rule, export, file opening, search bar),
//            InfoPages, ProblemCases, WebLinks;
//  - ui/     what every page uses: PageContext (what a page reads from the
//            window), the prompt seam, style sheets, the confined web page,
//            busy reads, the recovery file, saved-file messages;
//  - core/   QtCore only: text decoding, the board catalogue, the panel's
//            lists and open flags, the resize rules, the template reader,
//            parameter files, import, value checks, search, safe writing,
//            removable drives.
//
// Each page object gets the form's widgets it drives, in a struct of named
// pointers, and a PageContext; it never sees this class or the form.

#include <QMainWindow>

#include <memory>

#include "navigation.h"
#include "pagecontext.h"

class InfoPages;
class Keyboard;
class ParametersPage;
class ProblemCases;
class QWebEngineView;
class RecoveryFile;
class RestoreOffer;
class SideBarLooks;
class WebLinks;
class Window;
class WindowGeometry;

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
    bool inEnglish() const { return choices.englishMode; }
    void useLanguage(bool english) { navigation->switchLanguage(english); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool focusNextPrevChild(bool next) override;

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
    PageContext pageContext();
    void createPages();
    void connectSelectorPanel();

    // Written by resizeEvent alone.
    int centralWidth = 1200;
    int centralHeight = 864;
    Choices choices;
    Ui::MainWindow *ui;
    Window *selectorPanel;
    QWebEngineView *webView;
    std::unique_ptr<ParametersPage> parametersPage;
    std::unique_ptr<InfoPages> infoPages;
    std::unique_ptr<ProblemCases> problemCases;
    std::unique_ptr<WebLinks> webLinks;
    RecoveryFile *recoveryFile;
    std::unique_ptr<SideBarLooks> looks;
    std::unique_ptr<Navigation> navigation;
    std::unique_ptr<WindowGeometry> windowGeometry;
    std::unique_ptr<RestoreOffer> restoreOffer;
    Keyboard *keyboard;

    friend class MainWindowProbe;
};

#endif // MAINWINDOW_H
