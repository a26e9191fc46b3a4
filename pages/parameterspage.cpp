#include "parameterspage.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QtMath>

#include <utility>

#include "boardcatalogue.h"
#include "busycursor.h"
#include "busyread.h"
#include "dataobject.h"
#include "exportencoding.h"
#include "fieldtyping.h"
#include "importsummary.h"
#include "layoutrules.h"
#include "parameterimport.h"
#include "parameterfile.h"
#include "parametersearch.h"
#include "prompts.h"
#include "removabledrives.h"
#include "safefile.h"
#include "savedmessage.h"
#include "stylesheets.h"
#include "templatefit.h"
#include "templatereader.h"
#include "textcodec.h"
#include "textpieces.h"
#include "valuecheck.h"
#include "viewmemory.h"

namespace {

const char englishHint[] =
    "After the parameter is set, click the arrow to export the parameter file, copy the file to "
    "the U disk or SD card and print the file,so the motherboard set up successfully.";
// The arrow button sits over the gap after "点此".
const char chineseHint[] = "设置完成后，点此                导出参数文件，并拷贝到U盘/SD卡并打印，即主板配置完成.";

bool isCommentedOut(const QString &head)
{
    return head.startsWith(QLatin1Char(';'));
}

// A template of the document tree: a board's view in a language.
struct TemplatePlace
{
    int board;
    int view;
    bool english;
    QString path;
};

// Every template, the window's language and board first, so that they win
// a tie.
QList<TemplatePlace> templatePlaces(const PageContext &context)
{
    QList<TemplatePlace> places;
    for (const bool english : {context.englishMode, !context.englishMode}) {
        QList<int> boards{context.selectedBoard};
        for (int index = 1; index <= BoardCatalogue::boardCount; ++index) {
            if (index != context.selectedBoard)
                boards << index;
        }
        for (int index : boards) {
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
    QList<ParameterTemplate> templates;
    QList<ParameterImport::Result> results;
    QList<TemplateFit::Fit> fits;
};

// Fills fitting; returns the index of the view's own template, or -1.
int fitTemplates(const QList<TemplatePlace> &places, const QString &fileText, int viewIndex,
                 const PageContext &context, Fitting *fitting)
{
    const ParameterImport::FileLines file = ParameterImport::readLines(fileText);
    int current = -1;
    for (const TemplatePlace &place : places) {
        ParameterTemplate read;
        TemplateReader::readFile(place.path, &read);
        fitting->templates << read;
        fitting->results << ParameterImport::apply(read, file);
        fitting->fits << TemplateFit::measure(read, fitting->results.last());
        fitting->fits.last().preferred = place.english == context.englishMode;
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
        name += place.english ? (english ? QStringLiteral(" (English)") : QStringLiteral("（英文）"))
                              : (english ? QStringLiteral(" (Chinese)") : QStringLiteral("（中文）"));
    return name;
}

QString openTitle(bool english)
{
    return english ? QStringLiteral("Open a parameter file") : QStringLiteral("打开参数文件");
}

// A message box lays out every line it lists whole: a comment or value of
// megabytes is listed cut.
const int longestListedText = 1000;

QStringList listedLines(const QStringList &lines)
{
    QStringList listed;
    for (const QString &line : lines)
        listed << TextPieces::shortened(line, longestListedText);
    return listed;
}

// The parameter file in the template's encoding, or in UTF-8 when that cannot
// hold some parameters and the user agrees; empty when the user cancels (a
// parameter file always ends with a line end).
QByteArray encodeParameterFile(QWidget *parent, bool english, const QString &file,
                               const QByteArray &templateCodec, const QStringList &texts,
                               const QStringList &values)
{
    const QByteArray codec = ExportEncoding::fileCodec(templateCodec);
    bool fits = false;
    const QByteArray bytes = TextCodec::encode(file, codec, &fits);
    if (fits)
        return bytes;
    const QString question =
            english ? QStringLiteral("The file's encoding (%1) cannot hold these parameters:\n%2\n\n"
                                     "Write the parameter file as UTF-8 instead? Cancel writes "
                                     "nothing.")
                    : QStringLiteral("文件的编码（%1）无法写入以下参数：\n%2\n\n"
                                     "改用 UTF-8 写入参数文件吗？取消则不写入。");
    const QStringList unwritable = ExportEncoding::unwritableLines(texts, values, codec);
    const QMessageBox::StandardButton answer = Prompts::current()->message(
            parent, QMessageBox::Question, english ? QStringLiteral("Save") : QStringLiteral("保存"),
            question.arg(QString::fromLatin1(codec), listedLines(unwritable).join(QLatin1Char('\n'))),
            QMessageBox::Yes | QMessageBox::Cancel);
    return answer == QMessageBox::Yes ? TextCodec::encode(file, "UTF-8") : QByteArray();
}

// One debug line per entry of the first view's export. Written to a
// terminal or a log, a template of megabytes would take seconds over it, so
// one line stands for the entries past the first tracedEntries.
const int tracedEntries = 10000;

void traceExport(int entries)
{
    const int traced = qMin(entries, tracedEntries);
    for (int i = 0; i < traced; ++i)
        qDebug() << "==========" << i << "++++++++++++++" << entries;
    if (traced < entries)
        qDebug() << "==========" << traced << "..." << entries - 1 << "++++++++++++++" << entries;
}

bool containsLineBreak(const QString &value)
{
    return value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
}

const int recordPitch = LayoutRules::parameterRecordPitch;
// From the top of the comment row to the bottom of the head row.
const int recordHeight = 85;
// From the top of the comment row to the top of the record's field and box.
const int commentAboveField = 58;

// A comment block on one line, without its semicolons.
QString commentLine(const QString &block)
{
    QStringList lines;
    for (QString line : block.split(QLatin1Char('\n'))) {
        while (line.startsWith(QLatin1Char(';')))
            line.remove(0, 1);
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.join(QLatin1Char(' '));
}

// One wheel notch moves three records, whatever the desktop's lines per
// notch. Fresh lists start at the top of the page; edited ones keep their
// place.
void prepareScrolling(QScrollArea *area, bool freshLists)
{
    QScrollBar *bar = area->verticalScrollBar();
    bar->setSingleStep(3 * recordPitch / qMax(1, QApplication::wheelScrollLines()));
    if (freshLists)
        bar->setValue(0);
}

QMargins pageMargins(QScrollArea *area)
{
    return area->widget()->layout()->contentsMargins();
}

// Scrolls the least that brings height pixels of the page, from top down,
// into sight, with a little room around them.
void showOnPage(QScrollArea *area, int top, int height)
{
    area->ensureVisible(0, pageMargins(area).top() + top + height / 2, 0, height / 2 + 10);
}

// A view as tall as its page would hold a render buffer of the page's whole
// height. The view lies in the scroll area's viewport instead, over the empty
// contents that give the bar its range, and shows the part of its page the
// bar points at; where the contents' margins scroll into sight, its edges
// give way to them.
void showThroughViewport(QScrollArea *area, QQuickWidget *view)
{
    QWidget *contents = area->widget();
    const QMargins margins = pageMargins(area);
    auto *layout = new QVBoxLayout(area->viewport());
    layout->addWidget(view);
    QScrollBar *bar = area->verticalScrollBar();
    const auto follow = [=] {
        const int shownTop = bar->value();
        const int shownBottom = shownTop + area->viewport()->height();
        const int top = qMax(0, margins.top() - shownTop);
        const int bottom = qMax(0, shownBottom - (contents->height() - margins.bottom()));
        layout->setContentsMargins(margins.left(), top, margins.right(), bottom);
        layout->activate();
        if (QQuickItem *page = view->rootObject())
            page->setY(margins.top() - shownTop - top);
    };
    follow();
    QObject::connect(bar, &QScrollBar::valueChanged, view, follow);
    QObject::connect(bar, &QScrollBar::rangeChanged, view, follow);
    // The page is built later, on the first opening.
    QObject::connect(view, &QQuickWidget::statusChanged, view, follow);
}

// Keys go where the focus is, so a field or box the focus moves to, by Tab
// or a click, comes into sight with its record, and so does the one typed
// into after a scroll. Not when the focus comes back to the view from
// another widget or window: that alone would undo the user's scrolling.
class FocusInSight : public QObject
{
public:
    FocusInSight(QScrollArea *area, QQuickWidget *view)
        : QObject(view)
        , area(area)
        , view(view)
    {
        view->installEventFilter(this);
        connect(view->quickWindow(), &QQuickWindow::activeFocusItemChanged, this,
                &FocusInSight::show);
    }

protected:
    // The focus coming back arrives as the view's focus-in event; any later
    // event ends it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        comingBack = event->type() == QEvent::FocusIn;
        const bool typing = event->type() == QEvent::InputMethod
                || (event->type() == QEvent::KeyPress
                    && !static_cast<QKeyEvent *>(event)->text().isEmpty());
        if (typing)
            show();
        return false;
    }

private:
    void show()
    {
        QQuickItem *page = view->rootObject();
        QQuickItem *item = view->quickWindow()->activeFocusItem();
        // The field or box, not the text input inside it nor the list that
        // takes the focus when its rows go.
        while (item && item != page && !item->activeFocusOnTab())
            item = item->parentItem();
        // Rows built while another widget has the focus take no keys.
        if (comingBack || !view->hasFocus() || !item || item == page)
            return;
        const QRectF shown = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
        showOnPage(area, qRound(shown.top()) - commentAboveField,
                   qRound(shown.height()) + commentAboveField);
    }

    QScrollArea *const area;
    QQuickWidget *const view;
    bool comingBack = false;
};

// How far the page scrolls: its view shows only the part in sight, so the
// contents it lies over set the scroll bar's range.
void setPageHeight(QScrollArea *area, int height)
{
    const QMargins margins = pageMargins(area);
    area->widget()->setMinimumHeight(height + margins.top() + margins.bottom());
}

// A property new to the context re-evaluates every binding of the page,
// which builds all its rows again; known, empty, before the page is built,
// each later setting touches only the bindings that read it. The models hold
// no entries until the view's lists are first shown.
void defineEmptyLists(QQmlContext *qml, DataObject *values, DataObject *flags)
{
    const QVariant none = QVariant::fromValue(QStringList());
    const std::pair<const char *, QVariant> properties[] = {
        {"nameModel", none},
        {"key", QVariant::fromValue<QObject *>(values)},
        {"TF", QVariant::fromValue<QObject *>(flags)},
        {"templateValues", none},
        {"templateHeads", none},
        {"fieldTexts", none},
        {"problems", none},
    };
    for (const auto &[name, value] : properties) {
        if (!qml->contextProperty(QString::fromLatin1(name)).isValid())
            qml->setContextProperty(QString::fromLatin1(name), value);
    }
}

} // namespace

ParametersPage::ParametersPage(const ParametersWidgets &widgets, const PageContext &context)
    : widgets(widgets)
    , context(context)
{
    for (ViewState &view : views) {
        view.valuesModel = new DataObject(context.window);
        view.flagsModel = new DataObject(context.window);
    }
    widgets.tabs->setStyleSheet(StyleSheets::parameterTabs);
    for (const ParameterViewWidgets &view : widgets.views) {
        showThroughViewport(view.scrollArea, view.view);
        new FocusInSight(view.scrollArea, view.view);
        ViewMemory::releaseOutOfSight(view.view);
    }
    ViewMemory::hideWhileCollapsed(widgets.tabs, widgets.views[0].scrollArea,
                                   widgets.views[1].scrollArea);
    // Shown inside the collapsed tabs, it would make its drawing context and
    // draw an empty frame nobody sees.
    widgets.views[0].view->hide();
    createImportButtons();
    createSearch();
}

// Each tab's open button beside its arrow and its restore button; Ctrl+O
// opens into the tab showing.
void ParametersPage::createImportButtons()
{
    for (int i = 0; i < 2; ++i) {
        QWidget *tab = widgets.views[i].exportButton->parentWidget();
        views[i].openButton = new QPushButton(tab);
        views[i].openButton->setObjectName(QStringLiteral("openButton_%1").arg(i + 1));
        views[i].openButton->setStyleSheet(
                QStringLiteral("border-image: url(:/Images/Image/Open_b.png);"));
        QObject::connect(views[i].openButton, &QPushButton::clicked, context.window,
                         [this, i] { openParameterFile(i); });
        views[i].restoreButton = new QPushButton(tab);
        views[i].restoreButton->setObjectName(QStringLiteral("restoreButton_%1").arg(i + 1));
        QObject::connect(views[i].restoreButton, &QPushButton::clicked, context.window,
                         [this, i] { restoreTemplate(i); });
    }
    // From another page the file shows on the parameters page of its own
    // template; a page that is not showing never changes unseen.
    auto *shortcut = new QShortcut(QKeySequence::Open, context.window);
    QObject::connect(shortcut, &QShortcut::activated, context.window, [this] {
        const QString path = askParameterFile();
        if (!path.isEmpty())
            openFileFromOutside(path);
    });
}

void ParametersPage::openFileFromOutside(const QString &path)
{
    openParameterFile(showing() ? widgets.tabs->currentIndex() : -1, path);
}

void ParametersPage::placeImportButtons(const QRect &openButton, const QRect &restoreButton)
{
    for (const ViewState &view : views) {
        view.openButton->setGeometry(openButton);
        view.restoreButton->setGeometry(restoreButton);
    }
}

void ParametersPage::createSearch()
{
    searchField = new QLineEdit(widgets.tabs);
    searchField->setObjectName("parameterSearch");
    searchField->setClearButtonEnabled(true);
    searchCount = new QLabel(widgets.tabs);
    searchCount->setObjectName("parameterSearchCount");
    QObject::connect(searchField, &QLineEdit::textChanged, searchField, [this] { search(true); });
    QObject::connect(searchField, &QLineEdit::returnPressed, searchField, [this] { nextMatch(); });
    // Only while the page shows: a hidden page keeps its widgets visible.
    auto *find = new QShortcut(QKeySequence::Find, context.window);
    QObject::connect(find, &QShortcut::activated, searchField, [this] {
        if (showing()) {
            searchField->setFocus(Qt::ShortcutFocusReason);
            searchField->selectAll();
        }
    });
    auto *next = new QShortcut(QKeySequence(Qt::Key_F3), context.window);
    QObject::connect(next, &QShortcut::activated, searchField, [this] {
        if (showing())
            nextMatch();
    });
}

bool ParametersPage::showing() const
{
    return !LayoutRules::collapsed(widgets.tabs->geometry())
           && LayoutRules::collapsed(widgets.problemCases->geometry());
}

void ParametersPage::placeSearch()
{
    const LayoutRules::SearchPlacement placement =
        LayoutRules::parameterSearch(context.centralWidth);
    searchField->setGeometry(placement.field);
    searchCount->setGeometry(placement.count);
    searchField->raise();
    searchCount->raise();
}

void ParametersPage::readTemplate(int viewIndex, const QString &path)
{
    ViewState &view = views[viewIndex];
    BusyRead busy(path);
    ParameterTemplate read;
    FileReading::Failure failure;
    const TemplateReader::ReadStatus status =
        TemplateReader::readFile(path, &read, nullptr, &failure);
    busy.done();
    view.flags = read.flags;
    view.texts = read.texts;
    view.values = read.values;
    view.codec = read.codec;
    view.templatePath = path;
    keepTemplateState(viewIndex, read);
    matchedRecords[viewIndex] = -1; // fresh lists show their first match
    if (status == TemplateReader::ReadStatus::CannotOpen)
        context.warnCannotOpen(path, failure.reason(context.englishMode));
}

// Both views show the same page, built on the first opening rather than at
// start-up, which it slowed down; each view's edits reach its own slots.
void ParametersPage::buildViews()
{
    if (!widgets.views[0].view->source().isEmpty())
        return;
    for (int i = 0; i < 2; ++i) {
        const ParameterViewWidgets &view = widgets.views[i];
        defineEmptyLists(view.view->rootContext(), views[i].valuesModel, views[i].flagsModel);
        view.view->setSource(QUrl("qrc:/controls.qml"));
        QQuickItem *root = view.view->rootObject();
        if (!root)
            continue;
        if (QObject *values = root->findChild<QObject *>("myQmlB")) {
            QObject::connect(values, SIGNAL(dataFormQml(int, QString)), context.window,
                             view.valueSlot);
            auto *typing = new FieldTyping(
                [this, i](int index, const QString &text) { typed(i, index, text); }, view.view);
            QObject::connect(values, SIGNAL(typing(int, QString)), typing,
                             SLOT(typing(int, QString)));
        }
        if (QObject *flags = root->findChild<QObject *>("myQmlC"))
            QObject::connect(flags, SIGNAL(dataFormQ(int, int)), context.window, view.flagSlot);
        // The names column moves down as the instructions rewrap in a
        // narrower view.
        if (QQuickItem *names = namesColumn(i))
            QObject::connect(names, &QQuickItem::yChanged, view.view,
                             [this, i] { fitPageHeight(i); });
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
    const QString hint = english ? englishHint : chineseHint;
    searchField->setPlaceholderText(english ? QStringLiteral("Find a parameter")
                                            : QStringLiteral("查找参数"));
    placeSearch();
    const int hintY = english ? H - 220 : H - 200;
    const int arrowX = english ? W - 220 : 200;
    const LayoutRules::ParameterPage layout = LayoutRules::parameterPage(W, H, english);
    for (const ParameterViewWidgets &view : widgets.views) {
        view.scrollArea->setGeometry(layout.scrollAreas);
        view.hint->setGeometry(0, hintY, W - 220, 65);
        view.hint->setPlainText(hint);
        view.exportButton->setGeometry(arrowX, H - 210, 37, 37);
    }
    placeImportButtons(layout.openButtons, layout.restoreButtons);
    for (const ViewState &view : views) {
        view.openButton->setToolTip(english ? QStringLiteral("Open a parameter file")
                                            : QStringLiteral("打开参数文件"));
        view.restoreButton->setText(english ? QStringLiteral("Restore template values")
                                            : QStringLiteral("恢复模板值"));
    }

    if (const BoardInfo *board = context.board()) {
        showViews(*board);
        return;
    }
    for (ViewState &view : views) {
        view.values.clear();
        view.texts.clear();
    }
    context.informNoBoard("未选择主板\n");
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
        prepareScrolling(second.scrollArea, !views[1].edited);
        if (!views[1].edited)
            readTemplate(1, context.dataDir + board.templatePath(board.secondTemplate));
    } else {
        second.view->close();
    }
    prepareScrolling(first.scrollArea, !views[0].edited);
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
    search(false);
}

// Setting the properties again, even to the same objects, makes the page
// show the current lists; rows whose list entries did not change may stay.
void ParametersPage::showLists(int viewIndex)
{
    // The fields are made again from the lists.
    views[viewIndex].typingIndex = -1;
    const ViewState &view = views[viewIndex];
    view.valuesModel->setmylist(view.values);
    view.flagsModel->setmylist(view.flags);
    QQmlContext *qml = widgets.views[viewIndex].view->rootContext();
    qml->setContextProperty("nameModel", QVariant::fromValue(TextCodec::forDisplay(view.texts)));
    qml->setContextProperty("key", view.valuesModel);
    qml->setContextProperty("TF", view.flagsModel);
    qml->setContextProperty("templateValues", TextCodec::forDisplay(view.templateValues));
    qml->setContextProperty("templateHeads", TextCodec::forDisplay(view.templateHeads));
    qml->setContextProperty("fieldTexts", TextCodec::forDisplay(view.fieldTexts));
    showProblems(viewIndex);
    fitPageHeight(viewIndex);
}

// The page reaches below the last record, however many records the lists
// hold and however far the instructions above them wrap.
void ParametersPage::fitPageHeight(int viewIndex)
{
    const ViewState &view = views[viewIndex];
    const int records = qMax(view.flags.size(), (view.texts.size() + 1) / 2);
    const QQuickItem *names = namesColumn(viewIndex);
    const int top = names ? qCeil(names->y()) : 0;
    setPageHeight(widgets.views[viewIndex].scrollArea,
                  LayoutRules::parameterPageHeight(records, top, view.minimumPageHeight));
}

// What the page compares the view's values and states with.
void ParametersPage::keepTemplateState(int viewIndex, const ParameterTemplate &read)
{
    ViewState &view = views[viewIndex];
    view.templateValues = read.values;
    view.templateHeads.clear();
    for (int record = 1; record < read.texts.size(); record += 2)
        view.templateHeads << read.texts[record];
    view.fieldTexts.clear();
}

void ParametersPage::openParameterFile(int viewIndex)
{
    const QString path = askParameterFile();
    if (!path.isEmpty())
        openParameterFile(viewIndex, path);
}

QString ParametersPage::askParameterFile()
{
    const bool english = context.englishMode;
    const QString path = Prompts::current()->openFileName(
            context.window, openTitle(english), lastOpenFolder,
            english ? QStringLiteral("Parameter files (*.gcode);;All files (*)")
                    : QStringLiteral("参数文件 (*.gcode);;所有文件 (*)"));
    if (!path.isEmpty())
        lastOpenFolder = QFileInfo(path).absolutePath();
    return path;
}

// The file goes only into the template it was made for, read again, so that
// earlier edits and other templates never mix in; the file itself is only
// read.
void ParametersPage::openParameterFile(int viewIndex, const QString &path)
{
    const bool english = context.englishMode;
    const QString fileName = QFileInfo(path).fileName();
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
    if (otherBoard || place.view != viewIndex) {
        if ((otherBoard || viewIndex >= 0) && !openElsewhereConfirmed(placeName(place, english)))
            return;
        if (!showParameters || !showParameters(place.board, place.english))
            return;
        widgets.tabs->setCurrentIndex(place.view);
    }
    if (views[place.view].unexported && !discardViewEditsConfirmed(place.view))
        return;
    takeParameterFile(place.view, fitting.templates.at(choice.candidate),
                      fitting.results.at(choice.candidate), place.path, fileName);
}

bool ParametersPage::openElsewhereConfirmed(const QString &place)
{
    const bool english = context.englishMode;
    return Prompts::current()->labelledMessage(
                   context.window, QMessageBox::Question, openTitle(english),
                   ImportSummary::madeFor(place, english),
                   {{QMessageBox::Open, english ? QStringLiteral("Open there")
                                                : QStringLiteral("在那里打开")},
                    {QMessageBox::Cancel, english ? QStringLiteral("Cancel") : QStringLiteral("取消")}},
                   QMessageBox::Cancel)
           == QMessageBox::Open;
}

bool ParametersPage::discardViewEditsConfirmed(int viewIndex)
{
    const bool english = context.englishMode;
    const QString tab = widgets.tabs->tabText(viewIndex).simplified();
    const QString text = english ? QStringLiteral("The changes in %1 were not exported. Discard "
                                                  "them and open the file?")
                                 : QStringLiteral("%1 中的修改尚未导出。放弃这些修改并打开文件吗？");
    return Prompts::current()->message(context.window, QMessageBox::Question, openTitle(english),
                                       text.arg(tab), QMessageBox::Discard | QMessageBox::Cancel,
                                       QMessageBox::Cancel)
           == QMessageBox::Discard;
}

void ParametersPage::takeParameterFile(int viewIndex, const ParameterTemplate &fresh,
                                       const ParameterImport::Result &result,
                                       const QString &templatePath, const QString &fileName)
{
    ViewState &view = views[viewIndex];
    const bool english = context.englishMode;
    view.texts = result.applied.texts;
    view.values = result.applied.values;
    view.flags = result.applied.flags;
    view.codec = fresh.codec;
    view.templatePath = templatePath;
    keepTemplateState(viewIndex, fresh);
    view.fieldTexts = result.applied.values;
    for (int record : result.missingRecords)
        view.fieldTexts[record].clear();
    view.edited = true;
    view.unexported = true;
    showLists(viewIndex);
    editsChanged();
    widgets.statusBar->showMessage(ImportSummary::statusLine(result, fileName, english), 10000);
    Prompts::current()->message(
            context.window, QMessageBox::Information, openTitle(english),
            ImportSummary::text(result, fresh, problemsOf(viewIndex), fileName, english),
            QMessageBox::Ok);
}

void ParametersPage::restoreTemplate(int viewIndex)
{
    ViewState &view = views[viewIndex];
    if (view.templatePath.isEmpty() || (view.edited && !restoreConfirmed(viewIndex)))
        return;
    readTemplate(viewIndex, view.templatePath);
    view.edited = false;
    view.unexported = false;
    showLists(viewIndex);
    editsChanged();
}

bool ParametersPage::restoreConfirmed(int viewIndex)
{
    const bool english = context.englishMode;
    // The titles are padded to centre them in the tab.
    const QString tab = widgets.tabs->tabText(viewIndex).simplified();
    const QString text = english
            ? QStringLiteral("Give up the changes in %1 and restore the template's values?")
            : QStringLiteral("放弃 %1 中的修改，恢复模板的值吗？");
    return Prompts::current()->message(
                   context.window, QMessageBox::Question,
                   english ? QStringLiteral("Restore template values")
                           : QStringLiteral("恢复模板值"),
                   text.arg(tab), QMessageBox::Discard | QMessageBox::Cancel,
                   QMessageBox::Cancel)
           == QMessageBox::Discard;
}

QStringList ParametersPage::problemsOf(int viewIndex) const
{
    const ViewState &view = views[viewIndex];
    const QStringList &values = view.valuesModel->mylist;
    QStringList problems;
    for (int k = 0; k < values.size() && 2 * k + 1 < view.texts.size(); ++k) {
        // What the template writes for a record is never the user's mistake.
        const std::optional<QString> own = k < view.templateValues.size()
                ? std::optional<QString>(view.templateValues.at(k))
                : std::nullopt;
        const ValueCheck::Verdict verdict = ValueCheck::check(
            view.texts.at(2 * k), view.texts.at(2 * k + 1), values.at(k), own);
        problems << (verdict.valid ? QString()
                                   : context.englishMode ? verdict.english : verdict.chinese);
    }
    return problems;
}

void ParametersPage::showProblems(int viewIndex)
{
    widgets.views[viewIndex].view->rootContext()->setContextProperty(
        "problems", QVariant::fromValue(problemsOf(viewIndex)));
}

// The board would refuse or misread such values; the user may still know
// better, but only by choosing to: Enter cancels.
bool ParametersPage::invalidExportConfirmed(int viewIndex)
{
    const ViewState &view = views[viewIndex];
    const QStringList problems = problemsOf(viewIndex);
    QStringList listed;
    for (int k = 0; k < problems.size(); ++k) {
        if (!problems.at(k).isEmpty())
            listed << QStringLiteral("%1: %2 (%3)").arg(
                    TextPieces::shortened(commentLine(view.texts.at(2 * k)), longestListedText),
                    TextPieces::shortened(view.valuesModel->mylist.at(k), longestListedText),
                    problems.at(k));
    }
    if (listed.isEmpty())
        return true;
    const bool english = context.englishMode;
    const QString text = english ? QStringLiteral("These values are not valid:\n%1\n\nExport anyway?")
                                 : QStringLiteral("以下参数值无效：\n%1\n\n仍然导出吗？");
    return Prompts::current()->labelledMessage(
               context.window, QMessageBox::Warning,
               english ? QStringLiteral("Save") : QStringLiteral("保存"),
               text.arg(listed.join(QLatin1Char('\n'))),
               {{QMessageBox::Yes, english ? QStringLiteral("Export anyway")
                                           : QStringLiteral("仍然导出")},
                {QMessageBox::Cancel, english ? QStringLiteral("Cancel") : QStringLiteral("取消")}},
               QMessageBox::Cancel)
           == QMessageBox::Yes;
}

// An empty field keeps the stored value; a line break would split the
// parameter line in the file. The model feeds the export, the list a later
// opening of the page.
void ParametersPage::typed(int viewIndex, int index, const QString &text)
{
    ViewState &view = views[viewIndex];
    view.typingIndex = index;
    view.typingText = text;
    typingChanged();
}

void ParametersPage::storeValue(int viewIndex, int index, const QString &data)
{
    ViewState &view = views[viewIndex];
    if (view.typingIndex == index)
        view.typingIndex = -1;
    QStringList &shown = view.valuesModel->mylist;
    if (data.isEmpty() || containsLineBreak(data) || index < 0 || index >= shown.size())
        return;
    // A field finished again with its old text changes nothing.
    if (shown[index] != data)
        view.unexported = true;
    shown[index] = data;
    if (index < view.values.size())
        view.values[index] = data;
    // A value typed over one taken from a file replaces it on reopening too.
    if (index < view.fieldTexts.size())
        view.fieldTexts[index] = data;
    view.edited = true;
    showProblems(viewIndex);
    editsChanged();
}

// Sets, never toggles: a box and its head that disagree must not lose the
// head's first character.
void ParametersPage::switchParameter(int viewIndex, int record, bool on)
{
    ViewState &view = views[viewIndex];
    if (record < 0 || record >= view.texts.size() / 2)
        return;
    QString &head = view.texts[2 * record + 1];
    if (isCommentedOut(head) != on)
        return;
    head = on ? head.mid(1) : QLatin1Char(';') + head;
    view.edited = true;
    view.unexported = true;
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
    ViewState &view = views[viewIndex];
    view.texts.clear();
    view.values.clear();
    view.flags.clear();
    view.templatePath.clear();
    keepTemplateState(viewIndex, ParameterTemplate());
    showLists(viewIndex);
    editsChanged();
}

void ParametersPage::dropEdits()
{
    for (ViewState &view : views) {
        view.edited = false;
        view.unexported = false;
    }
    editsChanged();
}

// A close from the title bar leaves the focus in the field being typed in;
// taking it away finishes the field, which hands its value over.
void ParametersPage::finishTyping()
{
    for (const ParameterViewWidgets &view : widgets.views)
        view.view->quickWindow()->contentItem()->setFocus(false);
}

bool ParametersPage::discardEditsConfirmed()
{
    if (!views[0].unexported && !views[1].unexported)
        return true;
    const bool english = context.englishMode;
    const QString text =
        english ? QStringLiteral("You have parameter changes that were not exported. Discard them?")
                : QStringLiteral("有未导出的参数修改，放弃吗？");
    return Prompts::current()->message(
               context.window, QMessageBox::Question,
               english ? QStringLiteral("Machine Parameters") : QStringLiteral("参数设置"), text,
               QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Discard;
}

void ParametersPage::tabChanged(int index)
{
    widgets.views[0].view->setPalette(QPalette(QColor(Qt::red)));
    widgets.tabs->setTabIcon(index == 1 ? 0 : 1, QIcon(QString()));
    widgets.tabs->setStyleSheet(StyleSheets::parameterTabsSwitched);
    if (index != 1)
        widgets.secondTab->setStyleSheet(StyleSheets::secondParameterTab);
    search(false);
}

void ParametersPage::exportParameters(int viewIndex)
{
    ViewState &view = views[viewIndex];
    if (view.texts.isEmpty()) {
        refuseEmptyExport();
        return;
    }
    if (!invalidExportConfirmed(viewIndex))
        return;
    const RemovableDrives::OfferedDrives offered;
    const QString path = askExportPath(viewIndex);
    if (path.isEmpty())
        return;

    view.exportText = ParameterFile::text(view.texts, view.valuesModel->mylist);
    if (viewIndex == 0)
        traceExport(int(view.texts.size()));

    const bool english = context.englishMode;
    const QByteArray bytes = encodeParameterFile(context.window, english, view.exportText,
                                                 view.codec, view.texts, view.valuesModel->mylist);
    if (bytes.isEmpty())
        return;

    // A drive gone since the dialog, or during the write, is the reason.
    QString error;
    const QString gone = offered.goneMessage(english, path);
    if (!gone.isEmpty() || !SafeFile::write(path, bytes, &error)) {
        const QString goneNow = gone.isEmpty() ? offered.goneMessage(english, path) : gone;
        widgets.statusBar->clearMessage();
        const QString text = english ? QStringLiteral("The parameter file %1 was not saved.\n%2")
                                     : QStringLiteral("参数文件 %1 未能保存。\n%2");
        Prompts::current()->message(
            context.window, QMessageBox::Warning,
            english ? QStringLiteral("Save") : QStringLiteral("保存"),
            goneNow.isEmpty() ? text.arg(QDir::toNativeSeparators(path), error) : goneNow,
            QMessageBox::Ok);
        return;
    }
    view.unexported = false;
    editsChanged();
    showSavedMessage(widgets.statusBar, english, path);
}

// Empty when the user cancelled or kept an existing file.
QString ParametersPage::askExportPath(int viewIndex)
{
    const QString defaultName = context.englishMode ? QStringLiteral("Complete machine parameters")
                                                    : QStringLiteral("机器完整参数");
    const QString startingName =
        ParameterFile::startingName(defaultName, widgets.tabs->tabText(viewIndex));
    const QString chosen = Prompts::current()->saveFileName(
        context.window, tr("Save"), startingName, tr("All Files (*.gcode)"), ParameterFile::suffix);
    // The dialog has asked about the name it returned, not about one
    // completed only here.
    const QString path = ParameterFile::withDefaultSuffix(chosen);
    if (path != chosen && QFileInfo::exists(path) && !replaceConfirmed(path))
        return QString();
    return path;
}

// An empty file would pass for a parameter file on the card.
void ParametersPage::refuseEmptyExport()
{
    const bool english = context.englishMode;
    widgets.statusBar->clearMessage();
    Prompts::current()->message(context.window, QMessageBox::Warning,
                                english ? QStringLiteral("Save") : QStringLiteral("保存"),
                                english ? QStringLiteral("This tab has no parameters to export.")
                                        : QStringLiteral("此页没有可导出的参数。"),
                                QMessageBox::Ok);
}

bool ParametersPage::replaceConfirmed(const QString &path)
{
    const bool english = context.englishMode;
    const QString text = english ? QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 : QStringLiteral("%1 已存在。\n要替换它吗？");
    return Prompts::current()->message(
               context.window, QMessageBox::Warning,
               english ? QStringLiteral("Save") : QStringLiteral("保存"),
               text.arg(QFileInfo(path).fileName()), QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// Lines that find no record, or a record of another head, keep the old
// language's value nowhere: the user is told which.
void ParametersPage::carryEditsToLanguage()
{
    const BoardInfo *board = context.board();
    if (!board)
        return;
    QStringList notCarried;
    for (int viewIndex = 0; viewIndex < 2; ++viewIndex) {
        ViewState &view = views[viewIndex];
        const QString name = viewIndex == 0 ? board->firstTemplate : board->secondTemplate;
        if (!view.edited || name.isEmpty())
            continue;
        const QString path = context.dataDir + board->templatePath(name);
        ParameterTemplate other;
        if (TemplateReader::readFile(path, &other) != TemplateReader::ReadStatus::Read) {
            notCarried << QDir::toNativeSeparators(path);
            continue;
        }
        // A head without a command word writes no line the other template
        // could take.
        for (int k = 1; k < view.texts.size(); k += 2) {
            const QString head = view.texts.at(k);
            if (ParameterImport::commandWord(isCommentedOut(head) ? head.mid(1) : head).isEmpty())
                notCarried << head;
        }
        const ParameterImport::Result carried =
            ParameterImport::carryEdits(view.texts, view.values, other);
        view.texts = carried.applied.texts;
        view.values = carried.applied.values;
        view.flags = carried.applied.flags;
        view.codec = carried.applied.codec;
        // Restore, open and the marks read the new language's template.
        view.templatePath = path;
        keepTemplateState(viewIndex, other);
        notCarried << carried.unknownLines << carried.otherHeadLines;
    }
    editsChanged();
    if (notCarried.isEmpty())
        return;
    const QString text = context.englishMode
                             ? QStringLiteral("Not carried over to this language: %1")
                             : QStringLiteral("未能带到此语言的参数：%1");
    widgets.statusBar->showMessage(text.arg(notCarried.join(QStringLiteral("; "))));
}

// Recovery -------------------------------------------------------------------

// A view's language is that of the tree its template was read from: a
// carry that could not read the other language leaves the lists it had.
QList<EditRecovery::ViewEdits> ParametersPage::unexportedEdits() const
{
    QList<EditRecovery::ViewEdits> edits;
    for (int viewIndex = 0; viewIndex < 2; ++viewIndex) {
        const ViewState &view = views[viewIndex];
        QStringList values = view.valuesModel->mylist;
        // A field still being typed into counts with its text, as it would
        // once finished.
        const bool typing = view.typingIndex >= 0 && view.typingIndex < values.size()
                            && !view.typingText.isEmpty() && !containsLineBreak(view.typingText);
        if (typing)
            values[view.typingIndex] = view.typingText;
        if ((!view.unexported && !typing) || !context.board())
            continue;
        EditRecovery::ViewEdits changed;
        changed.board = context.selectedBoard;
        changed.tab = viewIndex;
        changed.english =
            view.templatePath.startsWith(context.appDir + DataTree::languageRoot(true));
        changed.templatePath = view.templatePath;
        changed.recordCount = int(view.templateHeads.size());
        changed.records = EditRecovery::changedRecords(view.texts, values, view.templateValues,
                                                       view.templateHeads);
        if (!changed.records.isEmpty())
            edits << changed;
    }
    return edits;
}

QStringList ParametersPage::takeRecoveredEdits(const EditRecovery::ViewEdits &edits)
{
    const BoardInfo *board = context.board();
    const QString name = !board ? QString()
                         : edits.tab == 0 ? board->firstTemplate
                                          : board->secondTemplate;
    ParameterTemplate fresh;
    const QString path = name.isEmpty() ? QString() : context.dataDir + board->templatePath(name);
    if (name.isEmpty() || TemplateReader::readFile(path, &fresh) != TemplateReader::ReadStatus::Read)
        return {QDir::toNativeSeparators(path.isEmpty() ? edits.templatePath : path)};
    const EditRecovery::Fitted fitted = EditRecovery::fit(edits, fresh);
    ViewState &view = views[edits.tab];
    view.texts = fitted.applied.texts;
    view.values = fitted.applied.values;
    view.flags = fitted.applied.flags;
    view.codec = fresh.codec;
    view.templatePath = path;
    keepTemplateState(edits.tab, fresh);
    view.fieldTexts = fitted.fieldTexts;
    view.edited = !fitted.restored.isEmpty();
    view.unexported = view.edited;
    showLists(edits.tab);
    editsChanged();
    QStringList skipped;
    for (const EditRecovery::Record &record : fitted.skipped)
        skipped << record.head;
    return skipped;
}

// Search ---------------------------------------------------------------------

int ParametersPage::currentView() const
{
    return widgets.tabs->currentIndex() == 1 ? 1 : 0;
}

// A refresh keeps the view's match where it still matches, so that the
// count goes with the record in sight.
void ParametersPage::search(bool bringIntoSight)
{
    matches = ParameterSearch::matches(views[currentView()].texts, searchField->text());
    const int kept = bringIntoSight ? -1 : int(matches.indexOf(matchedRecords[currentView()]));
    currentMatch = kept >= 0 ? kept : matches.isEmpty() ? -1 : 0;
    showMatch(bringIntoSight);
}

void ParametersPage::nextMatch()
{
    if (matches.isEmpty())
        return;
    currentMatch = (currentMatch + 1) % matches.size();
    showMatch(true);
}

void ParametersPage::showMatch(bool bringIntoSight)
{
    matchedRecords[currentView()] = currentMatch < 0 ? -1 : matches.at(currentMatch);
    for (int viewIndex = 0; viewIndex < 2; ++viewIndex)
        markRecord(viewIndex, -1, false);
    if (searchField->text().isEmpty()) {
        searchCount->clear();
        return;
    }
    if (matches.isEmpty()) {
        searchCount->setText(context.englishMode ? QStringLiteral("no match")
                                                 : QStringLiteral("无匹配"));
        return;
    }
    searchCount->setText(QStringLiteral("%1 / %2").arg(currentMatch + 1).arg(matches.size()));
    markRecord(currentView(), matches.at(currentMatch), bringIntoSight);
}

// Frames the record; -1 takes the frame away.
void ParametersPage::markRecord(int viewIndex, int record, bool bringIntoSight)
{
    const ParameterViewWidgets &view = widgets.views[viewIndex];
    QQuickItem *root = view.view->rootObject();
    QQuickItem *mark = root ? root->findChild<QQuickItem *>("searchMark") : nullptr;
    if (!mark)
        return;
    // The lists make rows far down the page only once asked to.
    if (record >= 0) {
        const qreal below = root->property("columnsTop").toReal() + (record + 1) * recordPitch;
        QMetaObject::invokeMethod(root, "buildRowsTo", Q_ARG(QVariant, below));
    }
    QQuickItem *row = record < 0 ? nullptr : nameRow(viewIndex, 2 * record);
    mark->setVisible(row != nullptr);
    if (!row)
        return;
    const int y = qRound(row->mapToItem(root, QPointF(0, 0)).y());
    mark->setProperty("recordTop", y - root->property("columnsTop").toReal());
    if (bringIntoSight)
        showOnPage(view.scrollArea, y, recordHeight);
}

QQuickItem *ParametersPage::namesColumn(int viewIndex) const
{
    QQuickItem *root = widgets.views[viewIndex].view->rootObject();
    return root ? root->findChild<QQuickItem *>("myQmlA") : nullptr;
}

// The delegate of a names row, when the list has made it.
QQuickItem *ParametersPage::nameRow(int viewIndex, int row) const
{
    QQuickItem *column = namesColumn(viewIndex);
    if (!column || column->childItems().isEmpty())
        return nullptr;
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(column->childItems().first(), "itemAtIndex",
                              Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    return item;
}
