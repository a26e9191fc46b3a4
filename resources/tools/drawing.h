// The palette and the painting helpers every picture family shares.
#ifndef DRAWING_H
#define DRAWING_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

extern const QString FontFamily;

inline const QColor Cyan(0, 162, 202);
inline const QColor CapsuleCyan(0, 129, 162);
inline const QColor EdgeCyan(0, 112, 142);
inline const QColor PaleCyan(150, 222, 240);
inline const QColor Slate(49, 57, 68);
inline const QColor DarkSlate(38, 44, 53);
inline const QColor Ink(28, 33, 40);
inline const QColor White(255, 255, 255);
inline const QColor Heading(40, 46, 56);
inline const QColor Muted(112, 120, 132);
inline const QColor CardFill(246, 248, 250);
inline const QColor CardLine(222, 228, 235);

// Every picture is drawn in the pixels of a 1x screen; canvas() makes the
// image at the scale set here (1 or 2), and the painter scales the drawing.
void setDrawingScale(int scale);

// A transparent image of width x height pixels at the drawing scale.
QImage canvas(int width, int height);
void prepare(QPainter &p);
QFont uiFont(qreal pixels, bool bold = false);
// The largest font up to `pixels` in which `text` fits into `width`.
QFont fittedFont(const QString &text, qreal width, qreal pixels, bool bold = false);
void drawLabel(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
               const QColor &colour, int flags = Qt::AlignCenter);
void fillRounded(QPainter &p, const QRectF &rect, qreal radius, const QColor &fill,
                 const QPen &border = Qt::NoPen);
QPen roundPen(const QColor &colour, qreal width);
QPainterPath polygonPath(const QPolygonF &polygon);
QPainterPath rectPath(const QRectF &rect, qreal radius = 0);

#endif // DRAWING_H
