/*
 * Brings the edits held in the recovery file back to the user. run() takes the contents over,
 * narrows them to the views that one page can show, asks a single question about all of them, and
 * then restores or discards. The file is settled before edits go back to the page, and it is
 * removed only on an explicit Discard. Texts are looked up through the englishMode reference at
 * the moment of use, so they follow the language of that moment.
 */
#include "restoreoffer.h"

#include <QStatusBar>
#include <QTabWidget>

#include "boardcatalogue.h"
#include "parameterspage.h"
#include "prompts.h"
#include "recoveryfile.h"
#include "texts.h"

namespace {

// "VorLa M – XYZ/HBOT/Ultimaker/CoreXY, Chinese"
QString placeName(const EditRecovery::ViewEdits &view, bool english)
{
    // Used without a null check: the views come from restorable(), which keeps only those whose
    // board was found.
    const BoardInfo *board = BoardCatalogue::board(view.board);
    // The title is in the language of the question, not of the edits; a tab other than 0 counts as
    // the second.
    const QString tab = (view.tab == 0 ? board->firstTabTitle : board->secondTabTitle)[english];
    // Here view.english picks the word and english picks the language it is written in.
    const QString language = view.english ? TextsIn(english).translate("RestoreOffer", "English")
                                          : TextsIn(english).translate("RestoreOffer", "Chinese");
    // The four values go into one arg() call, so a percent sign inside a title is not taken for a
    // place marker.
    return QStringLiteral("%1 – %2%3%4")
        .arg(board->choiceName, tab.simplified(), TextsIn(english).translate(
                "RestoreOffer", ", "), language);
}

// The page shows one board in one language: the views of the first one's.
QList<EditRecovery::ViewEdits> restorable(const QList<EditRecovery::ViewEdits> &views)
{
    QList<EditRecovery::ViewEdits> kept;
    for (const EditRecovery::ViewEdits &view : views) {
        const BoardInfo *board = BoardCatalogue::board(view.board);
        // Compared with the first view kept, not the first one read, so an unusable view cannot
        // decide the board. Of board 2 English tab 0, board 2 English tab 1 and board 3 English
        // tab 0, the first two stay.
        const bool sameBoard = kept.isEmpty()
                               || (view.board == kept.first().board
                                   && view.english == kept.first().english);
        if (board && sameBoard && (view.tab == 0 || board->hasSecondTemplate()))
            kept << view;
    }
    return kept;
}

} // namespace

RestoreOffer::RestoreOffer(const RestoreOfferWidgets &widgets, RecoveryFile *recoveryFile,
                           ParametersPage *parametersPage, const ParametersShower &showParameters,
                           const bool &englishMode)
    : widgets(widgets)
    , recoveryFile(recoveryFile)
    , parametersPage(parametersPage)
    , showParameters(showParameters)
    , englishMode(englishMode)
{
}

void RestoreOffer::run()
{
    const EditRecovery::Contents found = recoveryFile->takeOver();
    const QList<EditRecovery::ViewEdits> views = restorable(found.views);
    // Views dropped by restorable() count as a loss too: three found and two kept give the
    // message.
    const bool partly = found.damaged || views.size() != found.views.size();
    if (partly)
        widgets.statusBar->showMessage(
            TextsIn(englishMode).translate(
                    "RestoreOffer", "Some unexported changes of the last session could not "
                                         "be read and are left out."));
    if (views.isEmpty()) {
        recoveryFile->settle();
        return;
    }
    const QMessageBox::StandardButton answer = ask(views);
    // Yes leaves the file in place as well; only Discard calls remove().
    recoveryFile->settle();
    // No answer at all: the run ended while asking, and the file stays.
    if (answer == QMessageBox::Discard)
        recoveryFile->remove();
    else if (answer == QMessageBox::Yes)
        restore(views);
}

QMessageBox::StandardButton RestoreOffer::ask(const QList<EditRecovery::ViewEdits> &views)
{
    QStringList places;
    for (const EditRecovery::ViewEdits &view : views)
        places << placeName(view, englishMode);
    const TextsIn texts(englishMode);
    const QString text =
        texts.translate(
                "RestoreOffer", "Restore the unexported changes of %1 from the last session?")
            .arg(places.join(texts.translate("RestoreOffer", " and ")));
    return Prompts::current()->labelledMessage(
        widgets.window, QMessageBox::Question,
        TextsIn(englishMode).translate("RestoreOffer", "Machine Parameters"), text,
        {{QMessageBox::Yes, TextsIn(englishMode).translate("RestoreOffer", "Restore")},
         {QMessageBox::Discard, TextsIn(englishMode).translate("RestoreOffer", "Discard")}},
        QMessageBox::Yes);
}

// On their board, language and tab, as the user would open them; what no
// longer fits the template is named in the status bar.
void RestoreOffer::restore(const QList<EditRecovery::ViewEdits> &views)
{
    const EditRecovery::ViewEdits &first = views.first();
    // The page must show the right board and language before it takes any edits; if the user
    // declines, nothing is restored.
    if (!showParameters(first.board, first.english))
        return;
    QStringList skipped;
    for (const EditRecovery::ViewEdits &view : views)
        skipped << parametersPage->takeRecoveredEdits(view);
    // With edits on both tabs, the tab of the first view ends up in front.
    widgets.tabs->setCurrentIndex(first.tab);
    if (!skipped.isEmpty())
        widgets.statusBar->showMessage(
            TextsIn(englishMode).translate(
                    "RestoreOffer", "Not restored, the template has changed since: %1")
                .arg(skipped.join(QStringLiteral("; "))));
}
