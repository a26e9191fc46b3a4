#ifndef PARAMETERSPAGE_H
#define PARAMETERSPAGE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "editrecovery.h"
#include "pagecontext.h"
#include "parameterimport.h"
#include "templatereader.h"

class DataObject;
class QLabel;
class QLineEdit;
class QQuickItem;
class QPushButton;
class QQuickWidget;
class QRect;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTextBrowser;

// The widgets of one tab: a declarative view in a scroll area, the hint
// below it and the export arrow; and the window's slots for the view's
// edited values and switched records.
struct ParameterViewWidgets
{
    QQuickWidget *view;
    QScrollArea *scrollArea;
    QTextBrowser *hint;
    QPushButton *exportButton;
    const char *valueSlot;
    const char *flagSlot;
};

struct ParametersWidgets
{
    QTabWidget *tabs;
    QWidget *secondTab;
    std::array<ParameterViewWidgets, 2> views;
    QStatusBar *statusBar;
    // Stacked above the tabs, the problem cases cover them without
    // collapsing them.
    QWidget *problemCases;
};

// The machine-parameters page: reading the board's templates into the lists,
// handing them to the two declarative views, taking the views' edits and
// exporting the parameter file. View 0 is the first tab, view 1 the second.
class ParametersPage
{
    Q_DECLARE_TR_FUNCTIONS(ParametersPage)

public:
    // One view's lists and the models the declarative page reads.
    struct ViewState
    {
        QStringList texts;
        QStringList values;
        QStringList flags;
        // Encoding the template was read in; the export writes the same.
        QByteArray codec = "UTF-8";
        DataObject *valuesModel;
        DataObject *flagsModel;
        // The board's height of the view's page, which more records exceed.
        int minimumPageHeight = 0;
        // Edited lists are not read again when the page opens.
        bool edited = false;
        // Edits that no export has written yet.
        bool unexported = false;
        // The text of the last export.
        QString exportText;
        // Where the lists were read from, and the template's own values and
        // states: the page marks what differs from them.
        QString templatePath;
        QStringList templateValues;
        QStringList templateHeads;
        // Texts the fields start with instead of their placeholder.
        QStringList fieldTexts;
        // The field being typed into and its text, until it is finished.
        int typingIndex = -1;
        QString typingText;
        QPushButton *openButton = nullptr;
        QPushButton *restoreButton = nullptr;
    };

    ParametersPage(const ParametersWidgets &widgets, const PageContext &context);

    void readTemplate(int view, const QString &path);
    // Places the page's children and shows the chosen board's lists.
    void open();
    // The views' edits.
    void storeValue(int view, int index, const QString &data);
    // A field's text as it is typed, before it is finished.
    void typed(int view, int index, const QString &text);
    void switchParameter(int view, int record, bool on);
    void exportParameters(int view);
    void tabChanged(int index);

    void resetListsFor(const BoardInfo &board);
    // Makes the next opening of the page read the templates afresh.
    void dropEdits();
    void finishTyping();
    // True when no edit would be lost unwritten, or the user lets them go.
    bool discardEditsConfirmed();
    // After a language switch: the edited views take the new language's
    // templates with the user's values and states.
    void carryEditsToLanguage();
    // Beside the tab bar, top right.
    void placeSearch();

    // Called whenever the unexported edits may have changed.
    void setEditsChanged(const std::function<void()> &handler) { editsChanged = handler; }
    // Called as a field is typed into, before it is finished.
    void setTyping(const std::function<void()> &handler) { typingChanged = handler; }
    // Each view's edits that no export has written, against its template.
    QList<EditRecovery::ViewEdits> unexportedEdits() const;
    // Into the view of the showing board, on the language's template read
    // afresh, marked as unexported; returns what did not fit.
    QStringList takeRecoveredEdits(const EditRecovery::ViewEdits &edits);

    // Shows the parameters page of a board in a language, as a user would
    // choose them (with the questions about unexported edits); false when
    // the user keeps what there is.
    using ParametersShower = std::function<bool(int board, bool english)>;
    void setParametersShower(const ParametersShower &shower) { showParameters = shower; }
    // Takes the values and states of a parameter file into the view of the
    // template it was made for; view is the view showing, or -1 when the
    // page is not showing.
    void openParameterFile(int view);
    void openParameterFile(int view, const QString &path);
    // A file from outside the page: into the view showing, or onto the
    // page of its template.
    void openFileFromOutside(const QString &path);
    // Reads the view's template again, after asking when there are edits.
    void restoreTemplate(int view);
    void placeImportButtons(const QRect &openButton, const QRect &restoreButton);

private:
    void buildViews();
    void showViews(const BoardInfo &board);
    void showLists(int view);
    void fitPageHeight(int view);
    void forgetLists(int view);
    void refuseEmptyExport();
    QString askExportPath(int view);
    bool replaceConfirmed(const QString &path);
    void createImportButtons();
    void keepTemplateState(int view, const ParameterTemplate &read);
    bool restoreConfirmed(int view);
    QString askParameterFile();
    bool openElsewhereConfirmed(const QString &place);
    bool discardViewEditsConfirmed(int view);
    void takeParameterFile(int view, const ParameterTemplate &fresh,
                           const ParameterImport::Result &result, const QString &templatePath,
                           const QString &fileName);

    QString lastOpenFolder;
    ParametersShower showParameters;
    std::function<void()> editsChanged = [] {};
    std::function<void()> typingChanged = [] {};

    // Per record the reason its value is not valid, empty when it is.
    QStringList problemsOf(int view) const;
    void showProblems(int view);
    bool invalidExportConfirmed(int view);

    void createSearch();
    // What the user sees: the tabs, neither collapsed nor covered.
    bool showing() const;
    int currentView() const;
    // Typing, Enter and F3 bring the match into sight; an opening or a tab
    // switch only brings the count and the frame up to date.
    void search(bool bringIntoSight);
    void nextMatch();
    void showMatch(bool bringIntoSight);
    void markRecord(int view, int record, bool bringIntoSight);
    QQuickItem *namesColumn(int view) const;
    QQuickItem *nameRow(int view, int row) const;

    ParametersWidgets widgets;
    PageContext context;
    std::array<ViewState, 2> views;
    QLineEdit *searchField;
    QLabel *searchCount;
    QList<int> matches; // records of the current view
    int currentMatch = -1;
    std::array<int, 2> matchedRecords{-1, -1}; // each view's current match

    friend class MainWindowProbe;
};

#endif // PARAMETERSPAGE_H
