/*
 * Draws the window's pictures in code, each into a new QImage that the caller receives by value. A
 * function makes a canvas of the wanted size and paints on it in the coordinates of that size, so
 * a changed size means changed numbers below it. linkButton paints on top of a finished capsule,
 * and saveIcon and openIcon pass their arrows to pageIcon. No state is shared, so the order of
 * calls is free.
 */
#include "skin.h"

#include "drawing.h"

QImage topBar()
{
    QImage image = canvas(1636, 116);
    image.fill(Cyan);
    QPainter p(&image);
    p.fillRect(QRect(0, 111, 1636, 5), EdgeCyan);
    return image;
}

QImage capsule(int width, int height)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    prepare(p);
    // The shape is inset by half a pixel on each side; half its drawn height rounds the ends to
    // full half circles, 14.5 for a height of 30.
    const qreal radius = (height - 1) / 2.0;
    fillRounded(p, QRectF(0.5, 0.5, width - 1, height - 1), radius, CapsuleCyan);
    return image;
}

QImage linkButton(Glyph glyph, MarkSide side)
{
    QImage image = capsule(130, 30);
    QPainter p(&image);
    prepare(p);
    // The mark keeps 6 pixels from its end of the 130 pixel capsule: 6 to 22 on the left, 108 to
    // 124 on the right.
    drawGlyph(p, glyph, QRectF(side == MarkSide::Left ? 6 : 108, 7, 16, 16), White, 2.1);
    return image;
}

QImage searchButton()
{
    QImage image = canvas(26, 27);
    QPainter p(&image);
    prepare(p);
    drawGlyph(p, Glyph::Magnifier, QRectF(0.5, 1, 25, 25), White, 2.3);
    return image;
}

QImage searchField()
{
    QImage image = canvas(414, 34);
    QPainter p(&image);
    prepare(p);
    // The pen is centred on the outline, so at half-pixel coordinates a one-pixel line covers
    // whole pixels, the left edge from 0 to 1.
    fillRounded(p, QRectF(0.5, 0.5, 413, 33), 6, White, QPen(EdgeCyan, 1));
    return image;
}

QImage sideBar()
{
    QImage image = canvas(160, 860);
    image.fill(Slate);
    QPainter p(&image);
    p.fillRect(QRect(159, 0, 1, 860), DarkSlate);
    return image;
}

QImage separator()
{
    QImage image = canvas(160, 2);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 160, 1), QColor(33, 39, 47));
    p.fillRect(QRect(0, 1, 160, 1), QColor(64, 74, 88));
    return image;
}

// The button draws its caption in the lower part (its text starts with
// three line breaks), so the icon keeps to the upper 64 pixels.
QImage sideIcon(Glyph glyph)
{
    QImage image = canvas(160, 120);
    QPainter p(&image);
    prepare(p);
    drawGlyph(p, glyph, QRectF(54, 12, 52, 52), Cyan, 1.9);
    return image;
}

namespace {

// A page with a folded corner and two text lines; the arrow is cut out of
// the page and drawn where it leaves or enters it.
QImage pageIcon(qreal left, const QPainterPath &arrow)
{
    QImage image = canvas(300, 300);
    QPainter p(&image);
    prepare(p);
    // The fold is 58 wide and 58 high (176 - 118 and 84 - 26), which cuts the corner at 45
    // degrees.
    const qreal fold = left + 118;
    const qreal right = left + 176;
    const QPainterPath page
        = polygonPath(QPolygonF({{left, 26}, {fold, 26}, {right, 84}, {right, 274}, {left, 274}}));
    p.setPen(roundPen(Cyan, 14));
    p.setBrush(Cyan);
    p.drawPath(page);
    p.setPen(roundPen(PaleCyan, 10));
    p.setBrush(PaleCyan);
    p.drawPolygon(QPolygonF({{fold, 26}, {fold, 84}, {right, 84}}));

    // Clear makes the covered pixels transparent whatever the brush colour; black below only marks
    // what is cut out.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRectF &line : {QRectF(left + 36, 92, 76, 18), QRectF(left + 36, 130, 104, 18)})
        fillRounded(p, line, 9, Qt::black);
    // The 30 pixel pen cuts 15 beyond the arrow's outline and the 8 pixel pen below fills 4 of
    // them, leaving a gap of 11 between arrow and page.
    p.setPen(roundPen(Qt::black, 30));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    // Without this the arrow would be erased again instead of painted.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(roundPen(Cyan, 8));
    p.setBrush(Cyan);
    p.drawPath(arrow);
    return image;
}

} // namespace

// The export: the arrow leaves the page to the right.
QImage saveIcon()
{
    // Shaft and head overlap by 20 pixels. united() makes one outline of them; as two plain
    // subpaths they would leave a hole there under the default odd-even fill. The tip at 284 lies
    // 56 beyond the page's right edge at 228.
    return pageIcon(52, rectPath(QRectF(102, 182, 118, 36), 6)
                            .united(polygonPath(QPolygonF({{200, 142}, {284, 200}, {200, 258}}))));
}

// A parameter file read into the view: the arrow comes in from the left.
QImage openIcon()
{
    // The page starts at 72, so the shaft sticks out 56 to its left and the tip at 200 ends inside
    // the page.
    return pageIcon(72, rectPath(QRectF(16, 182, 118, 36), 6)
                            .united(polygonPath(QPolygonF({{116, 142}, {200, 200}, {116, 258}}))));
}

QImage getButtonChinese()
{
    QImage image = canvas(95, 51);
    QPainter p(&image);
    prepare(p);
    fillRounded(p, QRectF(0.5, 0.5, 94, 50), 8, DarkSlate, QPen(Cyan, 1));
    drawGlyph(p, Glyph::Download, QRectF(38, 5, 19, 19), Cyan, 2.4);
    drawLabel(p, QRectF(0, 25, 95, 21), QString::fromUtf8("点击获取文件"), uiFont(13), White);
    return image;
}

QImage getButtonEnglish()
{
    QImage image = canvas(205, 84);
    QPainter p(&image);
    prepare(p);
    fillRounded(p, QRectF(1, 1, 203, 82), 14, DarkSlate, QPen(Cyan, 2));
    drawGlyph(p, Glyph::Download, QRectF(14, 23, 38, 38), Cyan, 2.2);
    const QString caption = QStringLiteral("Click here\nto get the file");
    // The font is fitted to the longer second line alone, with 138 of the box's 140 pixels.
    drawLabel(p, QRectF(56, 8, 140, 68), caption,
              fittedFont(QStringLiteral("to get the file"), 138, 20, true), White);
    return image;
}

// The button also paints its background black, so the cyan strip is what
// marks the chosen entry.
QImage selectedTag()
{
    QImage image = canvas(416, 165);
    QPainter p(&image);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{0, 0}, {356, 0}, {416, 82.5}, {356, 165}, {0, 165}}));
    p.fillRect(QRectF(0, 0, 10, 165), Cyan);
    return image;
}

QImage panelFrame()
{
    QImage image = canvas(156, 469);
    QPainter p(&image);
    prepare(p);
    fillRounded(p, QRectF(0.5, 0.5, 155, 468), 8, QColor(40, 47, 57), QPen(QColor(62, 72, 86), 1));
    return image;
}

// Black like the pressed side button it points away from.
QImage panelPointer()
{
    QImage image = canvas(25, 34);
    QPainter p(&image);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{0, 0}, {25, 17}, {0, 34}}));
    return image;
}

QImage applicationIcon()
{
    QImage image = canvas(256, 256);
    QPainter p(&image);
    prepare(p);
    fillRounded(p, QRectF(8, 8, 240, 240), 52, Cyan);
    p.setPen(roundPen(White, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(66, 66, 124, 124), 16, 16);
    // Three pins a side, centred on 128. They end at 62 and start again at 194, just within the
    // outline, which its 10 pixel pen widens to 61 and 195, so no gap shows.
    for (qreal at : {98.0, 128.0, 158.0}) {
        p.drawLine(QPointF(at, 40), QPointF(at, 62));
        p.drawLine(QPointF(at, 194), QPointF(at, 216));
        p.drawLine(QPointF(40, at), QPointF(62, at));
        p.drawLine(QPointF(194, at), QPointF(216, at));
    }
    p.setPen(roundPen(White, 4));
    p.setBrush(White);
    p.drawPolygon(
        QPolygonF({{90, 94}, {112, 94}, {128, 140}, {144, 94}, {166, 94}, {139, 164}, {117, 164}}));
    return image;
}
