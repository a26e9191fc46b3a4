#ifndef PARAMETERSPAGE_H
#define PARAMETERSPAGE_H

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

#include "editrecovery.h"
#include "pagecontext.h"
#include "parameterexport.h"
#include "parameterfileopening.h"
#include "parameterview.h"
#include "searchbar.h"
#include "viewrecovery.h"

class ViewBridge;
struct BoardInfo;

// The machine-parameters page: reading the board's templates into the lists,
// handing them to the two declarative views, taking the views' edits and
// exporting the parameter file. View 0 is the first tab, view 1 the second.
// The page places its widgets and hands the events on to the units that
// deal with them.
class ParametersPage
{
public:
    using ViewState = ParameterView;

    ParametersPage(const ParametersWidgets &widgets, const PageContext &context);
    ~ParametersPage();

    void readTemplate(int view, const QString &path);
    // Places the page's children and shows the chosen board's lists.
    void open();
    // The texts the page has set, in the language now in use; the hints
    // keep theirs until the page opens again.
    void retranslate();
    // The views' edits.
    void storeValue(int view, int index, const QString &data);
    // A field's text as it is typed, before it is finished.
    void typed(int view, int index, const QString &text);
    void switchParameter(int view, int record, bool on);
    void exportParameters(int view) { exporter->run(view, views[view]); }
    void tabChanged(int index);

    void resetListsFor(const BoardInfo &board);
    // Makes the next opening of the page read the templates afresh.
    void dropEdits();
    void finishTyping();
    // True when no edit would be lost unwritten, or the user lets them go.
    bool discardEditsConfirmed();
    // After a language switch: the edited views take the new language's
    // templates with the user's values and states.
    void carryEditsToLanguage() { opening->carryToLanguage(); }
    // Beside the tab bar, top right.
    void placeSearch() { searchBar->place(); }

    // Called whenever the unexported edits may have changed.
    void setEditsChanged(const std::function<void()> &handler) { editsChanged = handler; }
    // Called as a field is typed into, before it is finished.
    void setTyping(const std::function<void()> &handler) { typingChanged = handler; }
    // Each view's edits that no export has written, against its template.
    QList<EditRecovery::ViewEdits> unexportedEdits() const
    {
        return ViewRecovery::unexportedEdits(views, context);
    }
    // Into the view of the showing board, on the language's template read
    // afresh, marked as unexported; returns what did not fit.
    QStringList takeRecoveredEdits(const EditRecovery::ViewEdits &edits);

    // Shows the parameters page of a board in a language, as a user would
    // choose them (with the questions about unexported edits); false when
    // the user keeps what there is.
    using ParametersShower = ParameterFileOpening::ParametersShower;
    void setParametersShower(const ParametersShower &shower)
    {
        opening->setParametersShower(shower);
    }
    // Takes the values and states of a parameter file into the view of the
    // template it was made for; view is the view showing, or -1 when the
    // page is not showing.
    void openParameterFile(int view) { opening->open(view); }
    void openParameterFile(int view, const QString &path) { opening->open(view, path); }
    // A file from outside the page: into the view showing, or onto the
    // page of its template.
    void openFileFromOutside(const QString &path) { opening->openFromOutside(path); }
    // Reads the view's template again, after asking when there are edits.
    void restoreTemplate(int view) { opening->restore(view); }
    void placeImportButtons(const QRect &openButton, const QRect &restoreButton)
    {
        opening->placeButtons(openButton, restoreButton);
    }

private:
    void buildViews();
    void showViews(const BoardInfo &board);
    void showLists(int view);
    void fitPageHeight(int view);
    void forgetLists(int view);
    // What the user sees: the tabs, neither collapsed nor covered.
    bool showing() const;

    ParametersWidgets widgets;
    PageContext context;
    std::function<void()> editsChanged = [] {};
    std::function<void()> typingChanged = [] {};
    // The units below keep references to the handlers and the views.
    ParameterViews views;
    std::array<std::unique_ptr<ViewBridge>, 2> bridges;
    // Lists not yet handed to the view of the tab not shown.
    std::array<bool, 2> listsWaiting{};
    std::unique_ptr<ParameterFileOpening> opening;
    std::unique_ptr<SearchBar> searchBar;
    std::unique_ptr<ParameterExport> exporter;

    friend class MainWindowProbe;
};

#endif // PARAMETERSPAGE_H
