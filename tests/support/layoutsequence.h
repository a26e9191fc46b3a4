#ifndef LAYOUTSEQUENCE_H
#define LAYOUTSEQUENCE_H

// The widgets a resize places, held between resizes as the window holds
// them, and a run of resizes over them checked for what a user would see go
// wrong. Needs only Qt Core, so the fuzz target shares it.
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include "layoutrules.h"

namespace LayoutSequence {

struct WindowState
{
    QVector<QRect> frame;
    LayoutRules::PageGeometries pages;
    // The parameters page's children, left alone while the page is collapsed.
    QRect scrollAreas;
    QRect saveButtons;
    QRect hints;
};

// What the layout reads besides the size.
struct Conditions
{
    bool english = false;
    bool oneScreenSize = false;
    int centralTop = 0;
};

struct NamedRect
{
    const char *name;
    QRect rect;
};

// The page widgets by the form's names, as the resize cases give them.
inline QVector<NamedRect> pageWidgets(const LayoutRules::PageGeometries &p)
{
    return {{"tabWidget", p.parameters},     {"selectorPanel", p.selectorPanel},
            {"webView", p.webView},          {"plainTextEdit", p.problemCases},
            {"textBrowser_2", p.notes},      {"pushButton_15", p.getFirst},
            {"pushButton_17", p.getSecond},  {"pushButton_18", p.getThird},
            {"label_9", p.boardPicture}};
}

// The form's name of a frame widget.
inline const char *formName(LayoutRules::FrameWidget widget)
{
    // In the order of FrameWidget.
    static const char *const names[] = {
        "pushButton_2", "pushButton_7", "pushButton_3",  "pushButton_11", "pushButton_12",
        "pushButton_14", "lineEdit",    "pushButton",    "label",         "pushButton_4",
        "label_3",      "pushButton_5", "label_4",       "pushButton_6",  "label_5",
        "pushButton_8", "label_6",      "pushButton_9",  "label_7",       "pushButton_13",
        "label_8",      "label_2",      "textBrowser_3",
    };
    static_assert(sizeof(names) / sizeof(*names) == int(LayoutRules::FrameWidget::background) + 1,
                  "a name for every frame widget");
    return names[int(widget)];
}

inline QVector<NamedRect> allWidgets(const WindowState &s)
{
    QVector<NamedRect> all = pageWidgets(s.pages);
    for (int i = 0; i < s.frame.size(); ++i)
        all.append({"frame widget", s.frame.at(i)});
    all.append({"scroll areas", s.scrollAreas});
    all.append({"save buttons", s.saveButtons});
    all.append({"hints", s.hints});
    return all;
}

// A page widget is hidden when collapsed; the panel is closed at several
// points, always without width.
inline bool hidden(const NamedRect &widget)
{
    if (QString(widget.name) == "selectorPanel")
        return widget.rect.width() == 0;
    return LayoutRules::collapsed(widget.rect);
}

inline QString describe(const NamedRect &w)
{
    return QString("%1 (%2, %3, %4, %5)")
        .arg(w.name)
        .arg(w.rect.x())
        .arg(w.rect.y())
        .arg(w.rect.width())
        .arg(w.rect.height());
}

// One resize as resizeEvent applies it.
inline WindowState resized(const WindowState &before, const QSize &central, const Conditions &c)
{
    const LayoutRules::Page page = LayoutRules::pageShowing(before.pages, c.oneScreenSize);
    const LayoutRules::WindowLayout layout =
        LayoutRules::layoutWindow(central.width(), central.height(), c.english, page, c.centralTop);
    WindowState after = before;
    after.frame.clear();
    for (const LayoutRules::Placement &placement : layout.frame)
        after.frame.append(placement.rect);
    after.pages = {layout.parameters,   layout.selectorPanel, layout.webView,
                   layout.problemCases, layout.notes,         layout.getFirst,
                   layout.getSecond,    layout.getThird,      layout.boardPicture};
    if (layout.parameterPage) {
        after.scrollAreas = layout.parameterPage->scrollAreas;
        after.saveButtons = layout.parameterPage->saveButtons;
        after.hints = layout.parameterPage->hints;
    }
    return after;
}

// The first widget that stands elsewhere in b than in a, or an empty string.
inline QString firstDifference(const WindowState &a, const WindowState &b)
{
    const QVector<NamedRect> wa = allWidgets(a);
    const QVector<NamedRect> wb = allWidgets(b);
    if (wa.size() != wb.size())
        return QStringLiteral("frame widgets placed: %1, then %2").arg(wa.size()).arg(wb.size());
    for (int i = 0; i < wa.size(); ++i) {
        if (wa.at(i).rect != wb.at(i).rect)
            return describe(wa.at(i)) + " became " + describe(wb.at(i));
    }
    return QString();
}

inline QString sizeText(const QSize &s)
{
    return QString("%1 x %2").arg(s.width()).arg(s.height());
}

// Resizes to each size in turn and returns what went wrong, or an empty
// string: a resize that showed a hidden widget or hid a shown one, the same
// size again moving anything, or an end layout other than the one a single
// resize to the last size gives.
inline QString checkSequence(const WindowState &start, const QVector<QSize> &sizes,
                             const Conditions &c)
{
    const QVector<NamedRect> startWidgets = pageWidgets(start.pages);
    WindowState now = start;
    for (const QSize &size : sizes) {
        now = resized(now, size, c);
        const QVector<NamedRect> widgets = pageWidgets(now.pages);
        for (int i = 0; i < widgets.size(); ++i) {
            if (hidden(startWidgets.at(i)) != hidden(widgets.at(i)))
                return "at " + sizeText(size) + ": " + describe(startWidgets.at(i)) + " became "
                    + describe(widgets.at(i));
        }
        const QString moved = firstDifference(now, resized(now, size, c));
        if (!moved.isEmpty())
            return sizeText(size) + " again: " + moved;
    }
    if (sizes.isEmpty())
        return QString();
    const QString differs = firstDifference(resized(start, sizes.last(), c), now);
    if (!differs.isEmpty())
        return "after the sequence, against one resize to " + sizeText(sizes.last()) + ": " + differs;
    return QString();
}

} // namespace LayoutSequence

#endif // LAYOUTSEQUENCE_H
