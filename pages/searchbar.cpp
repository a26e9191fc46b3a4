/*
 * Runs the parameter search. A change of the field's text, or a call from outside, goes through
 * search(), which hands the current tab's texts to the cursor; showMatch() then turns the cursor's
 * state into the count, a frame on the record and, when asked, a scroll. Enter and F3 do not
 * search again but only step the cursor. The constructor makes the widgets without position or
 * wording: place() and label() give them those from the context's width and language.
 */
#include "searchbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>

#include "layoutrules.h"
#include "pagescroller.h"
#include "viewbridge.h"
#include "texts.h"

SearchBar::SearchBar(const PageContext &context, const ParametersWidgets &widgets,
                     const ParameterViews &views, std::array<ViewBridge *, 2> bridges,
                     const std::function<bool()> &showing)
    : context(context)
    , widgets(widgets)
    , views(views)
    , bridges(bridges)
    , showing(showing)
{
    field = new QLineEdit(widgets.tabs);
    field->setObjectName("parameterSearch");
    field->setClearButtonEnabled(true);
    count = new QLabel(widgets.tabs);
    count->setObjectName("parameterSearchCount");
    QObject::connect(field, &QLineEdit::textChanged, field, [this] { search(true); });
    QObject::connect(field, &QLineEdit::returnPressed, field, [this] { next(); });
    // Only while the page shows: a hidden page keeps its widgets visible.
    auto *find = new QShortcut(QKeySequence::Find, context.window);
    // The field is the connection's context object, so the connection ends with it. The stored
    // callback needs this->, because the bare name is the constructor's parameter here.
    QObject::connect(find, &QShortcut::activated, field, [this] {
        if (this->showing()) {
            field->setFocus(Qt::ShortcutFocusReason);
            field->selectAll();
        }
    });
    auto *f3 = new QShortcut(QKeySequence(Qt::Key_F3), context.window);
    QObject::connect(f3, &QShortcut::activated, field, [this] {
        if (this->showing())
            next();
    });
}

int SearchBar::currentView() const
{
    // An index other than 1, even the -1 of an empty tab widget, gives 0, so the result can index
    // both bridges and views.
    return widgets.tabs->currentIndex() == 1 ? 1 : 0;
}

void SearchBar::search(bool bringIntoSight)
{
    const int view = currentView();
    cursor.find(view, views[view].texts, field->text(), !bringIntoSight);
    showMatch(bringIntoSight);
}

void SearchBar::next()
{
    if (cursor.next())
        showMatch(true);
}

void SearchBar::showMatch(bool bringIntoSight)
{
    // Both views lose their frame first, as the last match may lie in the other tab. With no
    // current record the early return leaves both unframed.
    for (ViewBridge *bridge : bridges)
        bridge->markRecord(-1);
    count->setText(cursor.countText(context.englishMode));
    const int record = cursor.currentRecord();
    if (record < 0)
        return;
    const int view = currentView();
    // Empty when the view could not frame the record, for instance before its page is built; then
    // there is nowhere to scroll to.
    const std::optional<int> top = bridges[view]->markRecord(record);
    if (top && bringIntoSight)
        PageScroller::showOnPage(widgets.views[view].scrollArea, *top, PageScroller::recordHeight);
}

void SearchBar::place()
{
    const LayoutRules::SearchPlacement placement =
        LayoutRules::parameterSearch(context.centralWidth);
    field->setGeometry(placement.field);
    count->setGeometry(placement.count);
    // Both are children of the tab widget and would otherwise lie under siblings added or raised
    // later.
    field->raise();
    count->raise();
}

void SearchBar::label()
{
    field->setPlaceholderText(TextsIn(context.englishMode).translate(
            "SearchBar", "Find a parameter"));
    field->setAccessibleName(field->placeholderText());
}
