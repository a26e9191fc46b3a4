#ifndef MAINWINDOWPROBE_H
#define MAINWINDOWPROBE_H

#include "mainwindow.h"
#include "ui_mainwindow.h"

// Lets tests read and set the window's state by its members' names.
class MainWindowProbe
{
public:
    explicit MainWindowProbe(MainWindow &window)
        : w(window)
    {
    }

    Ui::MainWindow *ui() const { return w.ui; }
    Window *selectorPanel() const { return w.selectorPanel; }
    QWebEngineView *webView() const { return w.webView; }
    DataObject *valuesModel1() const { return w.valuesModel1; }
    DataObject *valuesModel2() const { return w.valuesModel2; }
    DataObject *flagsModel1() const { return w.flagsModel1; }
    DataObject *flagsModel2() const { return w.flagsModel2; }

    int &centralWidth() { return w.centralWidth; }
    int &centralHeight() { return w.centralHeight; }
    QString &appDir() { return w.appDir; }
    QString &dataDir() { return w.dataDir; }
    QString &getFolder15() { return w.getFolder15; }
    QString &getFolder17() { return w.getFolder17; }
    QString &getFolder18() { return w.getFolder18; }
    bool &boardPanelClosed() { return w.boardPanelClosed; }
    bool &languagePanelClosed() { return w.languagePanelClosed; }
    bool &uiPanelClosed() { return w.uiPanelClosed; }
    bool &modulePanelClosed() { return w.modulePanelClosed; }
    bool &firmwarePanelClosed() { return w.firmwarePanelClosed; }
    int &selectedBoard() { return w.selectedBoard; }
    bool &englishMode() { return w.englishMode; }
    bool &edited1() { return w.edited1; }
    bool &edited2() { return w.edited2; }
    QString &exportText1() { return w.exportText1; }
    QString &exportText2() { return w.exportText2; }
    QStringList &paramTexts1() { return w.paramTexts1; }
    QStringList &paramTexts2() { return w.paramTexts2; }
    QStringList &paramValues1() { return w.paramValues1; }
    QStringList &paramValues2() { return w.paramValues2; }
    QStringList &paramFlags1() { return w.paramFlags1; }
    QStringList &paramFlags2() { return w.paramFlags2; }

private:
    MainWindow &w;
};

#endif // MAINWINDOWPROBE_H
