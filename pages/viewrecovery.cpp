/*
 * Turns the views' unexported edits into records that can be stored, and fits such records into a
 * view again. On the way back the template is read anew, EditRecovery::fit() sorts the edits into
 * those that apply and those it skips, and the view takes over the result. Both directions use the
 * board selected in the context at the time of the call.
 */
#include "viewrecovery.h"

#include <QDir>

#include "boardcatalogue.h"
#include "templatereader.h"

namespace ViewRecovery {

QList<EditRecovery::ViewEdits> unexportedEdits(const ParameterViews &views,
                                               const PageContext &context)
{
    QList<EditRecovery::ViewEdits> edits;
    if (!context.board())
        return edits;
    for (int viewIndex = 0; viewIndex < 2; ++viewIndex) {
        const ParameterView &view = views[viewIndex];
        EditRecovery::ViewEdits changed;
        changed.board = context.selectedBoard;
        changed.tab = viewIndex;
        changed.english =
            view.templatePath.startsWith(context.appDir + DataTree::languageRoot(true));
        changed.templatePath = view.templatePath;
        changed.recordCount = int(view.templateHeads.size());
        changed.records = view.unexportedRecords();
        // A view without unexported records adds no entry, so the list may be empty even with a
        // board selected.
        if (!changed.records.isEmpty())
            edits << changed;
    }
    return edits;
}

bool take(ParameterViews &views, const PageContext &context, const EditRecovery::ViewEdits &edits,
          QStringList *notFitted)
{
    const BoardInfo *board = context.board();
    // Without a board the name stays empty, and so does the path below; that keeps the null board
    // from being dereferenced there.
    const QString name = !board ? QString()
                         : edits.tab == 0 ? board->firstTemplate
                                          : board->secondTemplate;
    ParameterTemplate fresh;
    const QString path = name.isEmpty() ? QString() : context.dataDir + board->templatePath(name);
    // An empty name skips the read. The path told to the user is the one tried, or the edits' own
    // template path when none could be formed.
    if (name.isEmpty()
        || TemplateReader::readFile(path, &fresh) != TemplateReader::ReadStatus::Read) {
        *notFitted = QStringList{QDir::toNativeSeparators(path.isEmpty() ? edits.templatePath : path)};
        return false;
    }
    const EditRecovery::Fitted fitted = EditRecovery::fit(edits, fresh);
    // The tab is an index into the views and has to be 0 or 1. The last argument is false when no
    // edit was restored; the call still returns true then, with the skipped heads in notFitted.
    views[edits.tab].takeEdits(fitted.applied, fresh, path, fitted.fieldTexts,
                               !fitted.restored.isEmpty());
    notFitted->clear();
    for (const EditRecovery::Record &record : fitted.skipped)
        *notFitted << record.head;
    return true;
}

} // namespace ViewRecovery
