/*
 * Finds the template a parameter file belongs to by trying the file in the templates of the
 * catalogue's boards in both languages, and puts the merged lists into the matching tab. A button,
 * the shortcut or an outside caller supplies a path; open() decodes it, measures the fits, asks
 * what has to be asked and hands the chosen result to take(). Restoring and the carry-over after a
 * language switch change the same shared views by shorter ways. In each of the three, the views
 * are changed first and the page's editsChanged callback runs afterwards.
 */
#include "parameterfileopening.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>

#include "boardcatalogue.h"
#include "busyread.h"
#include "importsummary.h"
#include "prompts.h"
#include "templatefit.h"
#include "templatereader.h"
#include "textcodec.h"
#include "texts.h"

namespace {

// A template of the document tree: a board's view in a language.
struct TemplatePlace
{
    int board;
    // 0 for the board's first template and 1 for its second, the same index that the tabs and the
    // views use.
    int view;
    bool english;
    QString path;
};

// Every template, the window's language and board first, so that they win
// a tie.
QList<TemplatePlace> templatePlaces(const PageContext &context)
{
    QList<TemplatePlace> places;
    // With three boards, board 2 selected and an English window, the order is English 2, 1, 3 and
    // then Chinese 2, 1, 3, each board giving one or two places.
    for (const bool english : {context.englishMode, !context.englishMode}) {
        QList<int> boards{context.selectedBoard};
        for (int index = 1; index <= BoardCatalogue::boardCount; ++index) {
            if (index != context.selectedBoard)
                boards << index;
        }
        for (int index : boards) {
            // A selected board that the catalogue does not know gives null here and adds no place,
            // so later code can look up the board of a place without a check.
            const BoardInfo *board = BoardCatalogue::board(index);
            if (!board)
                continue;
            const QString root = context.appDir + DataTree::languageRoot(english);
            places.append({index, 0, english, root + board->templatePath(board->firstTemplate)});
            if (board->hasSecondTemplate())
                places.append(
                    {index, 1, english, root + board->templatePath(board->secondTemplate)});
        }
    }
    return places;
}

// The file put into every template of the tree, and how it fits each.
struct Fitting
{
    // The three lists run parallel to the list of places: entry i of each belongs to place i.
    QList<ParameterTemplate> templates;
    QList<ParameterImport::Result> results;
    QList<TemplateFit::Fit> fits;
};

// Fills fitting; returns the index of the view's own template, or -1.
int fitTemplates(const QList<TemplatePlace> &places, const QString &fileText, int viewIndex,
                 const PageContext &context, Fitting *fitting)
{
    // The file is split into lines once and then applied to each template in turn.
    const ParameterImport::FileLines file = ParameterImport::readLines(fileText);
    int current = -1;
    for (const TemplatePlace &place : places) {
        ParameterTemplate read;
        // The read status is not looked at here: each place adds one entry to all three lists
        // either way, which keeps their indexes in step with places.
        TemplateReader::readFile(place.path, &read);
        fitting->templates << read;
        fitting->results << ParameterImport::apply(read, file);
        fitting->fits << TemplateFit::measure(read, fitting->results.last());
        fitting->fits.last().preferred = place.english == context.englishMode;
        // A viewIndex of -1, when the page is not showing, matches no place and leaves current at
        // -1.
        if (viewIndex >= 0 && place.board == context.selectedBoard && place.view == viewIndex
            && place.english == context.englishMode)
            current = int(fitting->fits.size()) - 1;
    }
    return current;
}

// "VorLa M – Delta-Kossel", and the language when it is not the window's.
QString placeName(const TemplatePlace &place, bool english)
{
    QString name = BoardCatalogue::board(place.board)->choiceName + QStringLiteral(" – ")
            + QFileInfo(place.path).completeBaseName();
    if (place.english != english)
        name += place.english ? TextsIn(english).translate("ParameterFileOpening", " (English)")
                              : TextsIn(english).translate("ParameterFileOpening", " (Chinese)");
    return name;
}

QString openTitle(bool english)
{
    return TextsIn(english).translate("ParameterFileOpening", "Open a parameter file");
}

QString restoreTitle(bool english)
{
    return TextsIn(english).translate("ParameterFileOpening", "Restore template values");
}

} // namespace

// The widgets and views are kept by reference and must outlive this object. The export buttons
// must exist already, since the new buttons are put beside them on the same tab.
ParameterFileOpening::ParameterFileOpening(const PageContext &context,
                                           const ParametersWidgets &widgets,
                                           ParameterViews &views, const Page &page)
    : context(context)
    , widgets(widgets)
    , views(views)
    , page(page)
{
    createButtons();
}

void ParameterFileOpening::createButtons()
{
    for (int i = 0; i < 2; ++i) {
        QWidget *tab = widgets.views[i].exportButton->parentWidget();
        views[i].openButton = new QPushButton(tab);
        views[i].openButton->setObjectName(QStringLiteral("openButton_%1").arg(i + 1));
        views[i].openButton->setStyleSheet(
                QStringLiteral("border-image: url(:/Images/Image/Open_b.png);"));
        // The window is the receiver, so these connections end with the window or the button and
        // not with this object, which the lambda uses through its captured pointer. This object
        // therefore has to live as long as the buttons can be clicked.
        QObject::connect(views[i].openButton, &QPushButton::clicked, context.window,
                         [this, i] { open(i); });
        views[i].restoreButton = new QPushButton(tab);
        views[i].restoreButton->setObjectName(QStringLiteral("restoreButton_%1").arg(i + 1));
        QObject::connect(views[i].restoreButton, &QPushButton::clicked, context.window,
                         [this, i] { restore(i); });
    }
    // From another page the file shows on the parameters page of its own
    // template; a page that is not showing never changes unseen.
    auto *shortcut = new QShortcut(QKeySequence::Open, context.window);
    QObject::connect(shortcut, &QShortcut::activated, context.window, [this] {
        const QString path = askFile();
        if (!path.isEmpty())
            openFromOutside(path);
    });
}

void ParameterFileOpening::placeButtons(const QRect &openButton, const QRect &restoreButton)
{
    // The rectangles are in the coordinates of the tab that holds the buttons, and both tabs get
    // the same ones.
    for (const ParameterView &view : views) {
        view.openButton->setGeometry(openButton);
        view.restoreButton->setGeometry(restoreButton);
    }
}

// The buttons are created without texts, so this has to run once before they are used and again
// after the window's language changes. The open button shows only an image, hence its tool tip and
// accessible name.
void ParameterFileOpening::labelButtons()
{
    const bool english = context.englishMode;
    for (const ParameterView &view : views) {
        view.openButton->setToolTip(openTitle(english));
        view.openButton->setAccessibleName(openTitle(english));
        view.restoreButton->setText(restoreTitle(english));
    }
}

void ParameterFileOpening::openFromOutside(const QString &path)
{
    open(page.showing() ? widgets.tabs->currentIndex() : -1, path);
}

void ParameterFileOpening::open(int viewIndex)
{
    const QString path = askFile();
    if (!path.isEmpty())
        open(viewIndex, path);
}

// Returns an empty path when the user cancels; the remembered folder then stays as it was, so the
// next dialog starts in the folder of the last chosen file.
QString ParameterFileOpening::askFile()
{
    const bool english = context.englishMode;
    const QString path = Prompts::current()->openFileName(
            context.window, openTitle(english), lastOpenFolder,
            TextsIn(english).translate(
                    "ParameterFileOpening", "Parameter files (*.gcode);;All files (*)"));
    if (!path.isEmpty())
        lastOpenFolder = QFileInfo(path).absolutePath();
    return path;
}

// The file goes only into the template it was made for, read again, so that
// earlier edits and other templates never mix in; the file itself is only
// read.
void ParameterFileOpening::open(int viewIndex, const QString &path)
{
    const bool english = context.englishMode;
    const QString fileName = QFileInfo(path).fileName();
    // done() is called before the first message box on both ways out of the reading, after a
    // failure and after the fitting.
    BusyRead busy(path);
    DecodedText file;
    FileReading::Failure failure;
    if (!TextCodec::readFile(path, FileReading::Kind::ParameterFile, &file, &failure)) {
        busy.done();
        Prompts::current()->message(context.window, QMessageBox::Warning, openTitle(english),
                                    ImportSummary::readFailure(fileName,
                                                               failure.reason(english), english),
                                    QMessageBox::Ok);
        return;
    }
    const QList<TemplatePlace> places = templatePlaces(context);
    Fitting fitting;
    const int current = fitTemplates(places, file.text, viewIndex, context, &fitting);
    // The decoded text has served its purpose once the fits are measured, so it is dropped here
    // instead of being held while the dialogs below wait for the user.
    file = DecodedText();
    busy.done();
    const TemplateFit::Choice choice = TemplateFit::choose(fitting.fits, current);
    if (choice.verdict == TemplateFit::Verdict::NoParameterLines) {
        const QString nothing = ImportSummary::statusLine({}, fileName, english);
        widgets.statusBar->showMessage(nothing, 10000);
        Prompts::current()->message(context.window, QMessageBox::Information, openTitle(english),
                                    nothing, QMessageBox::Ok);
        return;
    }
    // The candidate is an index into fits, and so into places, templates and results too. It is
    // used only after the case without parameter lines has returned.
    const TemplatePlace &place = places.at(choice.candidate);
    if (choice.verdict == TemplateFit::Verdict::Refused) {
        Prompts::current()->message(context.window, QMessageBox::Warning, openTitle(english),
                                    ImportSummary::refusal(fitting.fits.at(choice.candidate),
                                                           placeName(place, english), fileName,
                                                           english),
                                    QMessageBox::Ok);
        return;
    }
    // From another page the file's own tab of the chosen board needs no
    // question; another board, tab or language is the user's to choose.
    const bool otherBoard = place.board != context.selectedBoard || place.english != english;
    // For a file of the second tab (place.view 1) on the same board and language, viewIndex 1
    // skips this block, viewIndex 0 asks before switching, and viewIndex -1 switches without
    // asking.
    if (otherBoard || place.view != viewIndex) {
        if ((otherBoard || viewIndex >= 0) && !openElsewhereConfirmed(placeName(place, english)))
            return;
        // Without a shower, or when it reports false, opening stops here with the lists of both
        // views untouched.
        if (!showParameters || !showParameters(place.board, place.english))
            return;
        widgets.tabs->setCurrentIndex(place.view);
    }
    const QString discard = TextsIn(english).translate(
            "ParameterFileOpening", "The changes in %1 were not exported. "
                                                     "Discard them and open the file?");
    // The edits at stake are those of the tab the file goes to, not of the one it was opened from.
    // Asking after the switch lets the user see that tab; cancelling leaves it showing with its
    // lists unchanged.
    if (views[place.view].unexported
        && !giveUpEditsConfirmed(place.view, openTitle(english), discard))
        return;
    take(place.view, fitting.templates.at(choice.candidate), fitting.results.at(choice.candidate),
         place.path, fileName);
}

bool ParameterFileOpening::openElsewhereConfirmed(const QString &place)
{
    const bool english = context.englishMode;
    // Any answer other than Open counts as a refusal.
    return Prompts::current()->labelledMessage(
                   context.window, QMessageBox::Question, openTitle(english),
                   ImportSummary::madeFor(place, english),
                   {{QMessageBox::Open, TextsIn(english).translate(
                           "ParameterFileOpening", "Open there")},
                    {QMessageBox::Cancel, TextsIn(english).translate(
                            "ParameterFileOpening", "Cancel")}},
                   QMessageBox::Cancel)
           == QMessageBox::Open;
}

// Opening a file and restoring the template both replace the tab's edits;
// question names the tab with %1.
bool ParameterFileOpening::giveUpEditsConfirmed(int viewIndex, const QString &title,
                                                const QString &question)
{
    // The titles are padded to centre them in the tab.
    const QString tab = widgets.tabs->tabText(viewIndex).simplified();
    return Prompts::current()->message(context.window, QMessageBox::Question, title,
                                       question.arg(tab), QMessageBox::Discard | QMessageBox::Cancel,
                                       QMessageBox::Cancel)
           == QMessageBox::Discard;
}

void ParameterFileOpening::take(int viewIndex, const ParameterTemplate &fresh,
                                const ParameterImport::Result &result,
                                const QString &templatePath, const QString &fileName)
{
    ParameterView &view = views[viewIndex];
    const bool english = context.englishMode;
    // Records the file did not supply get an empty field, while result.applied keeps its own
    // values for them. With values 1, 2, 3 and record 1 missing, the fields read 1, empty, 3.
    QStringList fieldTexts = result.applied.values;
    for (int record : result.missingRecords)
        fieldTexts[record].clear();
    // The view takes the new lists before anything else, because the summary below asks the view
    // itself for its problems and has to describe the new values.
    view.takeEdits(result.applied, fresh, templatePath, fieldTexts, true);
    page.showLists(viewIndex);
    page.editsChanged();
    widgets.statusBar->showMessage(ImportSummary::statusLine(result, fileName, english), 10000);
    Prompts::current()->message(
            context.window, QMessageBox::Information, openTitle(english),
            ImportSummary::text(result, fresh, view.problems(english), fileName, english),
            QMessageBox::Ok);
}

void ParameterFileOpening::restore(int viewIndex)
{
    ParameterView &view = views[viewIndex];
    const bool english = context.englishMode;
    const QString question =
            TextsIn(english).translate(
                    "ParameterFileOpening", "Give up the changes in %1 and restore the template's values?");
    // The test is on edited, not on unexported as when opening a file: changes that were exported
    // still stand in the tab and would be replaced. A tab without edits is read again without a
    // question, and one without a template path is left alone.
    if (view.templatePath.isEmpty()
        || (view.edited && !giveUpEditsConfirmed(viewIndex, restoreTitle(english), question)))
        return;
    page.readTemplate(viewIndex, view.templatePath);
    // Both flags are cleared before editsChanged runs, so whatever it reads from the view is
    // already the restored state.
    view.edited = false;
    view.unexported = false;
    page.showLists(viewIndex);
    page.editsChanged();
}

// Lines that find no record, or a record of another head, keep the old
// language's value nowhere: the user is told which.
void ParameterFileOpening::carryToLanguage()
{
    // The context must already describe the new language, since both the board and the data folder
    // are taken from it.
    const BoardInfo *board = context.board();
    if (!board)
        return;
    QStringList notCarried;
    for (int viewIndex = 0; viewIndex < 2; ++viewIndex) {
        ParameterView &view = views[viewIndex];
        const QString name = viewIndex == 0 ? board->firstTemplate : board->secondTemplate;
        // A view without edits has nothing to carry, and an empty name means the board has no such
        // template.
        if (!view.edited || name.isEmpty())
            continue;
        const QString path = context.dataDir + board->templatePath(name);
        ParameterTemplate other;
        // When the new language's template cannot be read, the view keeps its present lists and
        // the user is told the template's path instead of single lines.
        if (TemplateReader::readFile(path, &other) != TemplateReader::ReadStatus::Read) {
            notCarried << QDir::toNativeSeparators(path);
            continue;
        }
        notCarried << view.carryTo(other, path);
    }
    page.editsChanged();
    if (notCarried.isEmpty())
        return;
    const QString text = TextsIn(context.englishMode).translate(
            "ParameterFileOpening", "Not carried over to this language: %1");
    // Shown without a time limit, unlike the messages after opening a file, which go after ten
    // seconds: this one stays until another message replaces it or it is cleared.
    widgets.statusBar->showMessage(text.arg(notCarried.join(QStringLiteral("; "))));
}
