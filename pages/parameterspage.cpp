#include "parameterspage.h"

#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <QQuickWidget>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>

#include "boardcatalogue.h"
#include "busycursor.h"
#include "busyread.h"
#include "focusinsight.h"
#include "layoutrules.h"
#include "pagescroller.h"
#include "prompts.h"
#include "stylesheets.h"
#include "templatereader.h"
#include "viewbridge.h"
#include "viewmemory.h"
#include "viewtabexit.h"
#include "texts.h"

namespace {

// In Chinese the arrow button sits over a gap in the text.
const char hintText[] = QT_TRANSLATE_NOOP(
    "ParametersPage",
    "After the parameter is set, click the arrow to export the parameter file, copy the file to "
    "the U disk or SD card and print the file,so the motherboard set up successfully.");

} // namespace

ParametersPage::ParametersPage(const ParametersWidgets &widgets, const PageContext &context)
    : widgets(widgets)
    , context(context)
{
    for (int i = 0; i < 2; ++i)
        bridges[i] = std::make_unique<ViewBridge>(widgets.views[i].view, views[i]);
    widgets.tabs->setStyleSheet(StyleSheets::parameterTabs);
    for (const ParameterViewWidgets &view : widgets.views) {
        PageScroller::showThroughViewport(view.scrollArea, view.view);
        FocusInSight::keep(view.scrollArea, view.view);
        ViewTabExit::install(view.view);
        ViewMemory::releaseOutOfSight(view.view);
    }
    ViewMemory::hideWhileCollapsed(widgets.tabs, widgets.views[0].scrollArea,
                                   widgets.views[1].scrollArea);
    // Shown inside the collapsed tabs, it would make its drawing context and
    // draw an empty frame nobody sees.
    widgets.views[0].view->hide();
    opening = std::make_unique<ParameterFileOpening>(
        context, this->widgets, views,
        ParameterFileOpening::Page{[this](int view) { showLists(view); },
                                   [this](int view, const QString &path) { readTemplate(view, path); },
                                   [this] { return showing(); }, editsChanged});
    searchBar = std::make_unique<SearchBar>(context, this->widgets, views,
                                            std::array<ViewBridge *, 2>{bridges[0].get(),
                                                                        bridges[1].get()},
                                            [this] { return showing(); });
    exporter = std::make_unique<ParameterExport>(context, widgets.tabs, widgets.statusBar,
                                                 editsChanged);
}

ParametersPage::~ParametersPage() = default;

QStringList ParametersPage::takeRecoveredEdits(const EditRecovery::ViewEdits &edits)
{
    QStringList notFitted;
    if (ViewRecovery::take(views, context, edits, &notFitted)) {
        showLists(edits.tab);
        editsChanged();
    }
    return notFitted;
}

bool ParametersPage::showing() const
{
    return !LayoutRules::collapsed(widgets.tabs->geometry())
           && LayoutRules::collapsed(widgets.problemCases->geometry());
}

void ParametersPage::readTemplate(int viewIndex, const QString &path)
{
    BusyRead busy(path);
    ParameterTemplate read;
    FileReading::Failure failure;
    const TemplateReader::ReadStatus status =
        TemplateReader::readFile(path, &read, nullptr, &failure);
    busy.done();
    views[viewIndex].readFrom(read, path);
    searchBar->forget(viewIndex); // fresh lists show their first match
    if (status == TemplateReader::ReadStatus::CannotOpen)
        context.warnCannotOpen(path, failure.reason(context.englishMode));
}

// Both views show the same page, built on the first opening rather than at
// start-up, which it slowed down; each view's edits reach its own slots.
void ParametersPage::buildViews()
{
    if (bridges[0]->built())
        return;
    for (int i = 0; i < 2; ++i) {
        const ParameterViewWidgets &view = widgets.views[i];
        bridges[i]->build(
            context.window, view.valueSlot, view.flagSlot,
            [this, i](int index, const QString &text) { typed(i, index, text); },
            // The records move down as the instructions rewrap in a narrower
            // view.
            [this, i] { fitPageHeight(i); },
            [this, i](int top) {
                PageScroller::showOnPage(widgets.views[i].scrollArea, top,
                                         PageScroller::recordHeight);
            });
    }
    widgets.views[0].view->show();
}

void ParametersPage::open()
{
    buildViews();
    const int W = context.centralWidth;
    const int H = context.centralHeight;
    const bool english = context.englishMode;
    widgets.tabs->setGeometry(context.pageFrom(160, 100));
    // The page ends at the status bar; its lower children keep their
    // distances to that edge.
    const QString hint = TextsIn(english).translate("ParametersPage", hintText);
    searchBar->label();
    searchBar->place();
    const int hintY = english ? H - 220 : H - 200;
    const int arrowX = english ? W - 220 : 200;
    const LayoutRules::ParameterPage layout = LayoutRules::parameterPage(W, H, english);
    for (const ParameterViewWidgets &view : widgets.views) {
        view.scrollArea->setGeometry(layout.scrollAreas);
        view.hint->setGeometry(0, hintY, W - 220, 65);
        view.hint->setPlainText(hint);
        view.exportButton->setGeometry(arrowX, H - 210, 37, 37);
    }
    opening->placeButtons(layout.openButtons, layout.restoreButtons);
    opening->labelButtons();

    if (const BoardInfo *board = context.board()) {
        showViews(*board);
        return;
    }
    for (ParameterView &view : views) {
        view.values.clear();
        view.texts.clear();
    }
    context.informNoBoard(PageContext::NoBoardAsked::byParametersPage);
}

void ParametersPage::retranslate()
{
    searchBar->label();
    opening->labelButtons();
    const BoardInfo *board = context.board();
    // The tabs have no titles before the page first opens.
    if (board && !widgets.tabs->tabText(0).isEmpty()) {
        widgets.tabs->setTabText(0, board->firstTabTitle[context.englishMode]);
        widgets.tabs->setTabText(1, board->secondTabTitle[context.englishMode]);
    }
}

// Each view's edited flag keeps its own lists from being read again; choosing
// a board clears both.
void ParametersPage::showViews(const BoardInfo &board)
{
    const int language = context.englishMode ? 1 : 0;
    widgets.tabs->setTabText(0, board.firstTabTitle[language]);
    widgets.tabs->setTabText(1, board.secondTabTitle[language]);
    // A one-template board has no second tab to show or export.
    if (!board.hasSecondTemplate())
        widgets.tabs->setCurrentIndex(0);
    widgets.tabs->setTabVisible(1, board.hasSecondTemplate());
    const ParameterViewWidgets &first = widgets.views[0];
    const ParameterViewWidgets &second = widgets.views[1];
    if (board.hasSecondTemplate()) {
        second.view->show();
        PageScroller::prepare(second.scrollArea, !views[1].edited);
        if (!views[1].edited)
            readTemplate(1, context.dataDir + board.templatePath(board.secondTemplate));
    } else {
        second.view->close();
    }
    PageScroller::prepare(first.scrollArea, !views[0].edited);
    if (!views[0].edited)
        readTemplate(0, context.dataDir + board.templatePath(board.firstTemplate));

    // The views take a while over the lists of a template of megabytes.
    const BusyCursor busy;
    views[0].minimumPageHeight = board.firstViewHeight;
    if (board.hasSecondTemplate()) {
        views[1].minimumPageHeight = board.secondViewHeight;
        showLists(1);
    }
    showLists(0);
    searchBar->search(false);
}

// The tab not shown takes its lists when it is shown.
void ParametersPage::showLists(int viewIndex)
{
    views[viewIndex].typingIndex = -1;
    listsWaiting[viewIndex] = widgets.tabs->currentIndex() != viewIndex;
    if (!listsWaiting[viewIndex])
        bridges[viewIndex]->showLists(context.englishMode);
    fitPageHeight(viewIndex);
}

void ParametersPage::fitPageHeight(int viewIndex)
{
    const ParameterView &view = views[viewIndex];
    const int records = qMax(view.flags.size(), (view.texts.size() + 1) / 2);
    PageScroller::fitPageHeight(widgets.views[viewIndex].scrollArea, records,
                                bridges[viewIndex]->namesTop(), view.minimumPageHeight);
}

// The model feeds the export, the list a later opening of the page.
void ParametersPage::typed(int viewIndex, int index, const QString &text)
{
    views[viewIndex].type(index, text);
    typingChanged();
}

void ParametersPage::storeValue(int viewIndex, int index, const QString &data)
{
    if (!views[viewIndex].store(index, data))
        return;
    bridges[viewIndex]->showLists(context.englishMode);
    editsChanged();
}

// Sets, never toggles: a box and its head that disagree must not lose the
// head's first character.
void ParametersPage::switchParameter(int viewIndex, int record, bool on)
{
    if (!views[viewIndex].switchRecord(record, on))
        return;
    bridges[viewIndex]->showLists(context.englishMode);
    editsChanged();
}

// A board's lists come from its templates; a one-template board's second
// tab must not keep another board's lists.
void ParametersPage::resetListsFor(const BoardInfo &board)
{
    dropEdits();
    if (!board.hasSecondTemplate())
        forgetLists(1);
}

void ParametersPage::forgetLists(int viewIndex)
{
    views[viewIndex].forget();
    showLists(viewIndex);
    editsChanged();
}

void ParametersPage::dropEdits()
{
    for (ParameterView &view : views) {
        view.edited = false;
        view.unexported = false;
    }
    editsChanged();
}

// A close from the title bar leaves the focus in the field being typed in;
// taking it away finishes the field, which hands its value over.
void ParametersPage::finishTyping()
{
    for (const std::unique_ptr<ViewBridge> &bridge : bridges)
        bridge->finishTyping();
}

bool ParametersPage::discardEditsConfirmed()
{
    if (!views[0].unexported && !views[1].unexported)
        return true;
    const bool english = context.englishMode;
    const QString text =
        TextsIn(english).translate(
                "ParametersPage", "You have parameter changes that were not exported. Discard them?");
    return Prompts::current()->message(
               context.window, QMessageBox::Question,
               TextsIn(english).translate("ParametersPage", "Machine Parameters"), text,
               QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Discard;
}

void ParametersPage::tabChanged(int index)
{
    if (index >= 0 && index < 2 && listsWaiting[index]) {
        listsWaiting[index] = false;
        bridges[index]->showLists(context.englishMode);
    }
    widgets.views[0].view->setPalette(QPalette(QColor(Qt::red)));
    widgets.tabs->setTabIcon(index == 1 ? 0 : 1, QIcon(QString()));
    widgets.tabs->setStyleSheet(StyleSheets::parameterTabsSwitched);
    if (index != 1)
        widgets.secondTab->setStyleSheet(StyleSheets::secondParameterTab);
    searchBar->search(false);
}
