#ifndef PAGEGEOMETRY_H
#define PAGEGEOMETRY_H

#include <QWidget>

#include <initializer_list>

// Pages are hidden by collapsing their widgets to a zero geometry, never with
// hide(): the resize rules read any other geometry as "this page is showing".
inline void collapse(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setGeometry(0, 0, 0, 0);
}

#endif // PAGEGEOMETRY_H
