#include "pagescroller.h"

#include <QApplication>
#include <QLayout>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "layoutrules.h"

namespace PageScroller {

namespace {

QMargins pageMargins(QScrollArea *area)
{
    return area->widget()->layout()->contentsMargins();
}

} // namespace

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

void prepare(QScrollArea *area, bool freshLists)
{
    QScrollBar *bar = area->verticalScrollBar();
    bar->setSingleStep(3 * LayoutRules::parameterRecordPitch
                       / qMax(1, QApplication::wheelScrollLines()));
    if (freshLists)
        bar->setValue(0);
}

void showOnPage(QScrollArea *area, int top, int height)
{
    area->ensureVisible(0, pageMargins(area).top() + top + height / 2, 0, height / 2 + 10);
}

// How far the page scrolls: its view shows only the part in sight, so the
// contents it lies over set the scroll bar's range.
void fitPageHeight(QScrollArea *area, int records, int namesTop, int minimumHeight)
{
    const QMargins margins = pageMargins(area);
    const int height = LayoutRules::parameterPageHeight(records, namesTop, minimumHeight);
    area->widget()->setMinimumHeight(height + margins.top() + margins.bottom());
}

} // namespace PageScroller
