#ifndef PROBLEMCASES_H
#define PROBLEMCASES_H

#include <QCoreApplication>

#include "pagecontext.h"

class PiecedText;
class QLineEdit;
class QPlainTextEdit;

struct ProblemCasesWidgets
{
    QPlainTextEdit *cases;
    QLineEdit *searchField;
    // Lies above the page when another page took the content area without
    // collapsing it.
    const QWidget *webView;
};

// The problem-cases page and the search of the top bar.
class ProblemCases
{
    Q_DECLARE_TR_FUNCTIONS(ProblemCases)

public:
    ProblemCases(const ProblemCasesWidgets &widgets, const PageContext &context);

    void show();
    bool shown() const;
    // Selects the search field's text, searching backwards from the
    // selection; tells the user when it is nowhere.
    void findSearchText();

private:
    // Where a match starts, searching backwards from the edit's selection
    // and then around from the end; -1 when the text is nowhere.
    int findBackwardsAround(const QString &text) const;
    void select(int start, int length);

    ProblemCasesWidgets widgets;
    PageContext context;
    PiecedText *casesText;
};

#endif // PROBLEMCASES_H
