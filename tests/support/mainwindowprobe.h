/*
 * Hands tests the live members of a MainWindow and of the objects it holds: its choices, its info
 * pages and its parameters page. Accessors that return a reference copy nothing, so a test's
 * assignment is seen by the window's code at its next read. The probe keeps only a reference to
 * the window, which must therefore outlive it.
 */
#ifndef MAINWINDOWPROBE_H
#define MAINWINDOWPROBE_H

#include "infopages.h"
#include "mainwindow.h"
#include "parameterlistmodel.h"
#include "parameterspage.h"
#include "ui_mainwindow.h"
#include "viewbridge.h"
#include "window.h"

// Lets tests read and set the state of the window and its pages by the
// names the window once held it under.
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
    // The records a view's page shows, view 0 being the first tab.
    ParameterListModel *records(int index) const
    {
        // The index is passed on unchecked, so it has to name an existing view.
        return w.parametersPage->bridges[index]->records();
    }

    // Assigning through this changes the stored number alone; the assignment itself neither
    // resizes the window nor lays it out again.
    int &centralWidth() { return w.centralWidth; }
    int &centralHeight() { return w.centralHeight; }
    QString &appDir() { return w.choices.appDir; }
    QString &dataDir() { return w.choices.dataDir; }
    QString &getFolder15() { return w.infoPages->getFolder15; }
    QString &getFolder17() { return w.infoPages->getFolder17; }
    QString &getFolder18() { return w.infoPages->getFolder18; }
    bool &boardPanelClosed() { return w.choices.panel.boardClosed; }
    bool &languagePanelClosed() { return w.choices.panel.languageClosed; }
    bool &uiPanelClosed() { return w.choices.panel.screenUiClosed; }
    bool &modulePanelClosed() { return w.choices.panel.modulesClosed; }
    bool &firmwarePanelClosed() { return w.choices.panel.firmwareClosed; }
    int &selectedBoard() { return w.choices.selectedBoard; }
    bool &englishMode() { return w.choices.englishMode; }
    // The number in these paired names is one above the view's index: edited1 reaches view 0,
    // edited2 view 1.
    bool &edited1() { return view(0).edited; }
    bool &edited2() { return view(1).edited; }
    bool &unexported1() { return view(0).unexported; }
    bool &unexported2() { return view(1).unexported; }
    QString &exportText1() { return view(0).exportText; }
    QString &exportText2() { return view(1).exportText; }
    QStringList &paramTexts1() { return view(0).texts; }
    QStringList &paramTexts2() { return view(1).texts; }
    QStringList &paramValues1() { return view(0).values; }
    QStringList &paramValues2() { return view(1).values; }
    QStringList &paramFlags1() { return view(0).flags; }
    QStringList &paramFlags2() { return view(1).flags; }
    // View 0 is the first tab.
    ParametersPage::ViewState &parameterView(int index) const { return view(index); }
    ParametersPage &parametersPage() const { return *w.parametersPage; }

private:
    // Being const protects the probe's own members, not the window behind its reference, so even a
    // const probe gives out state that can be written.
    ParametersPage::ViewState &view(int index) const { return w.parametersPage->views[index]; }

    MainWindow &w;
};

#endif // MAINWINDOWPROBE_H
