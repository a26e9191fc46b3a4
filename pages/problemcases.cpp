#include "problemcases.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include "boardcatalogue.h"
#include "busycursor.h"
#include "piecedtext.h"
#include "prompts.h"
#include "textpieces.h"
#include "textsearch.h"
#include "texts.h"

ProblemCases::ProblemCases(const ProblemCasesWidgets &widgets, const PageContext &context)
    : widgets(widgets)
    , context(context)
    , casesText(new PiecedText(widgets.cases, widgets.cases->document()))
{
}

void ProblemCases::show()
{
    QPlainTextEdit *cases = widgets.cases;
    cases->clear();
    cases->setGeometry(context.contentPage());
    const QString text = context.readTextFile(context.dataDir + DataTree::problemCases);
    const BusyCursor busy;
    // Leaves the edit's cursor at the end of what it holds, which stands
    // for the end of the text: the first search starts there.
    cases->appendPlainText(
            casesText->start(TextPieces::cutLongLines(text), PiecedText::Format::Plain));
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
    const int match = findBackwardsAround(text);
    if (match < 0) {
        const TextsIn texts(context.englishMode);
        Prompts::current()->message(context.window, QMessageBox::Warning,
                                    texts.translate("ProblemCases", "Find"),
                                    texts.translate("ProblemCases", "Cannot find %1").arg(text),
                                    QMessageBox::Ok);
        return;
    }
    select(match, int(text.size()));
    // The focus stays on the find button or the search field: keep the match
    // in the active colour.
    QPalette palette = widgets.cases->palette();
    palette.setBrush(QPalette::Highlight, QBrush(palette.color(QPalette::Active, QPalette::Highlight)));
    widgets.cases->setPalette(palette);
}

// The whole text is searched, the part the edit does not hold yet as well.
// Without a selection, the end of what it holds stands for the end of the
// text.
int ProblemCases::findBackwardsAround(const QString &text) const
{
    const QTextCursor cursor = widgets.cases->textCursor();
    int from = cursor.hasSelection() ? cursor.selectionStart() : cursor.position();
    if (!cursor.hasSelection() && from >= casesText->filled())
        from = int(casesText->text().size());
    return TextSearch::backwardsAround(casesText->text(), text, from);
}

// A match beyond what the edit holds brings the text up to it.
void ProblemCases::select(int start, int length)
{
    if (start + length > casesText->filled()) {
        const BusyCursor busy;
        casesText->fillTo(start + length);
    }
    QTextCursor match(widgets.cases->document());
    match.setPosition(start);
    match.setPosition(start + length, QTextCursor::KeepAnchor);
    widgets.cases->setTextCursor(match);
}
