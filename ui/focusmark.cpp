#include "focusmark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>

// #1f5fa8 is 6.4:1 on white, so the band stands out from the white lines
// beside it on any background, and the lines from a dark one.
const QColor FocusMark::colour(0x1f, 0x5f, 0xa8);

namespace {
// The ring lies this far outside the widget: a white line, the band, a
// white line.
const int margin = FocusMark::width + 2;
} // namespace

FocusMark::FocusMark(QWidget *window, const QVector<QWidget *> &ownMarks)
    : QWidget(window)
    , ownMarks(ownMarks)
{
    setObjectName("focusMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMark::follow(QWidget *now)
{
    if (marked)
        marked->removeEventFilter(this);
    const bool marksItself = now && std::any_of(ownMarks.begin(), ownMarks.end(), [now](QWidget *view) {
        return view == now || view->isAncestorOf(now);
    });
    marked = now && !marksItself && parentWidget()->isAncestorOf(now) ? now : nullptr;
    if (marked)
        marked->installEventFilter(this);
    place();
}

// The widget moves with the window's layout and collapses with its page.
void FocusMark::place()
{
    if (!marked || marked->size().isEmpty()) {
        setGeometry(0, 0, 0, 0);
        return;
    }
    const QPoint at = marked->mapTo(parentWidget(), QPoint(0, 0));
    // At the window's edge the ring stays inside it, over the widget's rim.
    setGeometry(QRect(at, marked->size())
                    .adjusted(-margin, -margin, margin, margin)
                    .intersected(parentWidget()->rect()));
    raise();
    update();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == marked && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                              || event->type() == QEvent::Hide))
        place();
    return false;
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawRect(rect().adjusted(width + 1, width + 1, -width - 2, -width - 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRect outer = rect().adjusted(1, 1, -1, -1);
    painter.drawRect(outer.left(), outer.top(), outer.width(), width);
    painter.drawRect(outer.left(), outer.bottom() - width + 1, outer.width(), width);
    painter.drawRect(outer.left(), outer.top(), width, outer.height());
    painter.drawRect(outer.right() - width + 1, outer.top(), width, outer.height());
}
