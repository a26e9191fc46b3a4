#include "infopages.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "busycursor.h"
#include "layoutrules.h"
#include "pagegeometry.h"
#include "piecedtext.h"
#include "prompts.h"
#include "removabledrives.h"
#include "safefile.h"
#include "savedmessage.h"
#include "stylesheets.h"
#include "textpieces.h"
#include "texts.h"

namespace {

// A package can be large: the copy goes in chunks, a cancellable progress
// dialog appears when it takes more than half a second, and the window keeps
// repainting in between. Until the window-modal dialog shows, user input
// waits, so no click can start another page or copy halfway through.
SafeFile::CopyResult copyWithProgress(QWidget *window, bool english, const QString &source,
                                      const QString &destination, QString *error)
{
    QProgressDialog progress(TextsIn(english).translate("InfoPages", "Copying the file…"),
                             TextsIn(english).translate("InfoPages", "Cancel"), 0, 1000, window);
    progress.setWindowTitle(TextsIn(english).translate("InfoPages", "Get file"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setMinimumDuration(500);
    progress.setValue(0); // starts the half-second clock

    const auto onChunk = [&progress](qint64 done, qint64 total) {
        const int permille = total > 0 ? int(qMin(done, total) * 1000 / total) : 0;
        if (permille != progress.value())
            progress.setValue(permille);
        QCoreApplication::processEvents(progress.isVisible()
                                            ? QEventLoop::AllEvents
                                            : QEventLoop::ExcludeUserInputEvents);
        return !progress.wasCanceled();
    };
    return SafeFile::copy(source, destination, onChunk, error);
}

QString copyFailure(bool english, const QString &source, const QString &destination,
                    const QString &error)
{
    const QString text = TextsIn(english).translate("InfoPages", "Could not copy %1 to %2.\n%3");
    return text.arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(destination), error);
}

// The name with the filter's extension when it has none ("All Files (*.zpf)"
// gives ".zpf"; "*.*" names none).
QString withFilterSuffix(const QString &name, const QString &filter)
{
    const int star = filter.indexOf("*.");
    const QString suffix = filter.mid(star + 2).section(')', 0, 0).trimmed();
    if (star < 0 || suffix.isEmpty() || suffix == "*" || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + "." + suffix;
}

} // namespace

InfoPages::InfoPages(const InfoPagesWidgets &widgets, const PageContext &context)
    : widgets(widgets)
    , context(context)
    , notesText(new PiecedText(widgets.notes, widgets.notes->document()))
{
}

// The browser decides by the text's start whether it is rich text, as it
// does for a text given whole.
void InfoPages::showNotes(const QString &text)
{
    const BusyCursor busy;
    const QString shown = TextPieces::cutLongLines(text);
    const auto format = Qt::mightBeRichText(shown) ? PiecedText::Format::Rich
                                                   : PiecedText::Format::Plain;
    widgets.notes->setText(notesText->start(shown, format));
}

void InfoPages::showFirmwareNotes(const BoardInfo &board, int choice)
{
    // The one-size board's notes get a fixed 400-high browser, which the
    // resize rules keep.
    LayoutRules::Page page;
    page.notes = true;
    page.fixedNotes = board.sizeFolders.size() == 1;
    page.getFirst = true;
    const LayoutRules::InformationPage placed = place(page);
    widgets.notes->setGeometry(placed.notes);
    widgets.getButtons[0]->setGeometry(placed.getFirst);
    collapse({widgets.boardPicture});
    showNotes(context.readTextFile(context.dataDir + board.firmwareNotes()));
    getFolder15 = context.dataDir + board.firmwareFolder(choice);
}

// One get button per folder; a notes-only size has nothing to get, and the
// folders keep their values.
void InfoPages::showScreenUiNotes(const BoardInfo &board, int choice)
{
    const QString &dataDir = context.dataDir;
    const QStringList folders = board.uiFolders(choice);
    LayoutRules::Page page;
    page.notes = true;
    page.picture = true;
    page.getFirst = !folders.isEmpty();
    page.getSecond = page.getThird = folders.size() == 3;
    const LayoutRules::InformationPage placed = place(page);
    widgets.notes->setGeometry(placed.notes);
    widgets.boardPicture->setGeometry(placed.boardPicture);
    const QRect getRects[] = {placed.getFirst, placed.getSecond, placed.getThird};
    QString *getFolders[] = {&getFolder15, &getFolder17, &getFolder18};
    for (int i = 0; i < 3; ++i) {
        widgets.getButtons[i]->setGeometry(getRects[i]);
        if (i < folders.size())
            *getFolders[i] = dataDir + folders.at(i);
    }

    showNotes(context.readTextFile(dataDir + board.uiNotes(choice)));
    widgets.boardPicture->setStyleSheet(
        StyleSheets::boardPicture(board.picture(choice, context.englishMode)));
}

void InfoPages::showModulePage(const BoardInfo &board, int choice)
{
    collapse({widgets.boardPicture});
    // Beside the open panel; the web view covers the notes page wherever it is.
    widgets.webView->setGeometry(context.webPage(true));
    context.showPage(widgets.webView, context.dataDir + board.modulePage(choice));
}

LayoutRules::InformationPage InfoPages::place(const LayoutRules::Page &page) const
{
    return LayoutRules::informationPage(context.centralWidth, context.centralHeight, page);
}

// The user has been asked before an existing file is replaced; the copy
// replaces it only once complete, so a failure or a cancel leaves the old
// file as it was.
void InfoPages::retrieveFile(int getButton)
{
    struct GetButton
    {
        const QString &folder;
        const char *saveFilter;
    };
    const GetButton buttons[] = {
        {getFolder15, "All Files (*.*)"},
        {getFolder17, "All Files (*.zpf)"},
        {getFolder18, "All Files (*.*)"},
    };
    const GetButton &button = buttons[getButton];
    const bool english = context.englishMode;
    QWidget *window = context.window;
    const QString source = Prompts::current()->openFileName(
        window, TextsIn(english).translate("InfoPages", "Get file"), button.folder,
        "files (*.*)");
    if (source.isEmpty())
        return;
    const RemovableDrives::OfferedDrives offered;
    const QString destination = chooseDestination(source, button.saveFilter);
    if (destination.isEmpty())
        return;
    lastSaveFolder = QFileInfo(destination).absolutePath();

    // A drive gone since the dialog, or during the copy, is the reason.
    QString error;
    const QString gone = offered.goneMessage(english, destination);
    const SafeFile::CopyResult result =
        gone.isEmpty() ? copyWithProgress(window, english, source, destination, &error)
                       : SafeFile::CopyResult::Failed;
    switch (result) {
    case SafeFile::CopyResult::Copied:
        showSavedMessage(widgets.statusBar, english, destination);
        break;
    case SafeFile::CopyResult::Failed: {
        const QString goneNow = gone.isEmpty() ? offered.goneMessage(english, destination) : gone;
        widgets.statusBar->clearMessage();
        Prompts::current()->message(
            window, QMessageBox::Warning, TextsIn(english).translate("InfoPages", "Get file"),
            goneNow.isEmpty() ? copyFailure(english, source, destination, error) : goneNow,
            QMessageBox::Ok);
        break;
    }
    case SafeFile::CopyResult::Cancelled:
        break;
    }
}

// Proposes the package's own name on the only stick plugged in, else in the
// folder last saved to. A name typed
// without an extension gets the filter's; the dialog did not see that name,
// so replacing a file of that name is asked here. Empty when the user
// cancelled or declined.
QString InfoPages::chooseDestination(const QString &source, const QString &saveFilter)
{
    const bool english = context.englishMode;
    const QString caption = TextsIn(english).translate("InfoPages", "Save file");
    const QString folder = RemovableDrives::saveFolder(
        lastSaveFolder.isEmpty() ? QDir::homePath() : lastSaveFolder, RemovableDrives::mounted());
    const QString chosen = Prompts::current()->saveFileName(
        context.window, caption, folder + "/" + QFileInfo(source).fileName(), saveFilter);
    if (chosen.isEmpty())
        return QString();
    const QString destination = withFilterSuffix(chosen, saveFilter);
    if (destination == chosen || !QFileInfo::exists(destination))
        return destination;
    const QString question = TextsIn(english).translate(
            "InfoPages", "%1 already exists.\nDo you want to replace it?");
    const QMessageBox::StandardButton answer = Prompts::current()->message(
        context.window, QMessageBox::Question, caption,
        question.arg(QDir::toNativeSeparators(destination)), QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? destination : QString();
}
