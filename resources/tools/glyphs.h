// Line glyphs drawn on a 24 x 24 grid that is stretched over the target box,
// so one set serves the 16-pixel top-bar marks, the side-bar icons and the
// tiles of the screen mock-ups.
#ifndef GLYPHS_H
#define GLYPHS_H

#include <QColor>
#include <QPainter>
#include <QRectF>

enum class Glyph {
    Refresh, Globe, Cloud, Cart, Magnifier, Board, Sliders, Chip, Screen, Puzzle, Question,
    Download, Print, Gear, Thermometer, Move, Info, File, Home, Pause, Stop, Lift, Exposure,
    Layers, Back, Up, Down
};

// `weight` is the line width in grid units (1/24 of the box).
void drawGlyph(QPainter &p, Glyph glyph, const QRectF &box, const QColor &colour,
               qreal weight = 2.0);

#endif // GLYPHS_H
