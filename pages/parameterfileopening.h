#ifndef PARAMETERFILEOPENING_H
#define PARAMETERFILEOPENING_H

#include <QString>
#include <QStringList>

#include <functional>

#include "pagecontext.h"
#include "parameterimport.h"
#include "parameterview.h"

class QRect;

// Brings lists into the views from files: a parameter file into the
// template it was made for, the template's own values back, the other
// language's templates after a language switch. Each tab has its open and
// restore buttons; Ctrl+O opens into the tab showing.
class ParameterFileOpening
{
public:
    struct Page
    {
        std::function<void(int view)> showLists;
        std::function<void(int view, const QString &path)> readTemplate;
        // What the user sees: the tabs, neither collapsed nor covered.
        std::function<bool()> showing;
        const std::function<void()> &editsChanged;
    };
    using ParametersShower = std::function<bool(int board, bool english)>;

    ParameterFileOpening(const PageContext &context, const ParametersWidgets &widgets,
                         ParameterViews &views, const Page &page);

    void setParametersShower(const ParametersShower &shower) { showParameters = shower; }
    void placeButtons(const QRect &openButton, const QRect &restoreButton);
    void labelButtons();

    // view is the view showing, or -1 when the page is not showing.
    void open(int viewIndex);
    void open(int viewIndex, const QString &path);
    void openFromOutside(const QString &path);
    void restore(int viewIndex);
    void carryToLanguage();

private:
    void createButtons();
    QString askFile();
    bool openElsewhereConfirmed(const QString &place);
    bool giveUpEditsConfirmed(int viewIndex, const QString &title, const QString &question);
    void take(int viewIndex, const ParameterTemplate &fresh, const ParameterImport::Result &result,
              const QString &templatePath, const QString &fileName);

    PageContext context;
    const ParametersWidgets &widgets;
    ParameterViews &views;
    Page page;
    QString lastOpenFolder;
    ParametersShower showParameters;
};

#endif // PARAMETERFILEOPENING_H
