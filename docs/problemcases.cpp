#include "problemcases.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include "boardcatalogue.h"
#include "prompts.h"

namespace {

// Backwards from the selection, not case-sensitive; past the top it goes on
// from the end, so only a text that is nowhere fails.
bool findBackwardsAround(QPlainTextEdit *edit, const QString &text)
{
    const QTextDocument *document = edit->document();
    QTextCursor match = document->find(text, edit->textCursor(), QTextDocument::FindBackward);
    if (match.isNull())
        match = document->find(text, document->characterCount() - 1, QTextDocument::FindBackward);
    if (match.isNull())
        return false;
    edit->setTextCursor(match);
    return true;
}

} // namespace

ProblemCases::ProblemCases(const ProblemCasesWidgets &widgets, const PageContext &context)
    : widgets(widgets)
    , context(context)
{
}

void ProblemCases::show()
{
    QPlainTextEdit *cases = widgets.cases;
    cases->clear();
    cases->setGeometry(context.pageFrom(160, 100));
    // Leaves the edit's cursor at the end: the first search starts there.
    cases->appendPlainText(context.readTextFile(context.dataDir + DataTree::problemCases));
    // The append scrolls to the end; the reader starts at the top.
    cases->verticalScrollBar()->setValue(0);
}

bool ProblemCases::shown() const
{
    return widgets.cases->width() > 0 && widgets.webView->width() == 0;
}

// Repeated searches walk towards the beginning and then around from the end.
void ProblemCases::findSearchText()
{
    const QString text = widgets.searchField->text();
    if (!findBackwardsAround(widgets.cases, text)) {
        const bool english = context.englishMode;
        Prompts::current()->message(context.window, QMessageBox::Warning,
                                    english ? tr("Find") : tr("查找"),
                                    (english ? tr("Cannot find %1") : tr("找不到 %1")).arg(text),
                                    QMessageBox::Ok);
        return;
    }
    // The focus stays on the find button or the search field: keep the match
    // in the active colour.
    QPalette palette = widgets.cases->palette();
    palette.setBrush(QPalette::Highlight, QBrush(palette.color(QPalette::Active, QPalette::Highlight)));
    widgets.cases->setPalette(palette);
}
