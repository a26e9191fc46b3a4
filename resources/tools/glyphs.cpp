/*
 * Draws the glyphs as strokes and filled shapes on a 24 x 24 grid. drawGlyph() maps the grid onto
 * the target box with the painter's transform, sets a round pen and an empty brush, and hands over
 * to the function that drawGlyphOnGrid() picks. Those functions take colour and line width from
 * the current pen, and solid parts go through fillShape(), because the brush is off. The y axis
 * points down, so sines are negated wherever a point is computed from an angle.
 */
#include "glyphs.h"

#include <QPainterPath>
#include <QtMath>

#include "drawing.h"

namespace {

// Returns the tip and two base corners, size behind the tip and 0.8 * size to either side. Tip
// (10, 0), direction (2, 0) and size 5 give corners (5, 4) and (5, -4). The direction may have any
// length except zero, since it is divided by its own length.
QPolygonF arrowHead(const QPointF &tip, QPointF direction, qreal size)
{
    direction /= qSqrt(QPointF::dotProduct(direction, direction));
    const QPointF base = tip - direction * size;
    const QPointF normal(-direction.y(), direction.x());
    return QPolygonF({tip, base + normal * size * 0.8, base - normal * size * 0.8});
}

// Filled in the colour of the current pen.
void fillShape(QPainter &p, const QPainterPath &path)
{
    p.save();
    // The colour has to be read before the next line, because setting Qt::NoPen replaces the pen
    // with a black one.
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

QPainterPath circlePath(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void fillDot(QPainter &p, const QPointF &centre, qreal radius)
{
    fillShape(p, circlePath(centre, radius));
}


void refreshGlyph(QPainter &p)
{
    const QPointF centre(12, 12);
    const qreal radius = 7.5;
    // Two arcs of 130 degrees, from 20 to 150 and from 200 to 330, leave gaps of 50 degrees for
    // the arrow heads. drawArc() counts in sixteenths of a degree, counter-clockwise from three
    // o'clock.
    for (int start : {20, 200}) {
        const int span = 130;
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                  start * 16, span * 16);
        const qreal end = qDegreesToRadians(qreal(start + span));
        const QPointF point = centre + QPointF(radius * qCos(end), -radius * qSin(end));
        // The tangent at the arc's end, in the direction the arc runs. At 150 degrees it is about
        // (-0.5, 0.87), which points down and to the left on the screen.
        const QPointF along(-qSin(end), -qCos(end));
        // The tip lies 2.6 past the arc's end and the head is 3.6 long, so its base reaches 1 unit
        // back over the arc and leaves no gap.
        fillShape(p, polygonPath(arrowHead(point + along * 2.6, along, 3.6)));
    }
}

void globeGlyph(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawEllipse(QPointF(12, 12), 4, 9);
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    // At this height the circle is at about x = 4.3; with the default weight the round cap reaches
    // from 5.2 to 4.2 and joins the outline without poking through it.
    p.drawLine(QPointF(5.2, 7.4), QPointF(18.8, 7.4));
    p.drawLine(QPointF(5.2, 16.6), QPointF(18.8, 16.6));
}

void cloudGlyph(QPainter &p)
{
    // Joined into one path first, so that the stroke follows the outer contour and the edges
    // inside the cloud vanish.
    p.drawPath(rectPath(QRectF(2.5, 11, 19, 8), 4)
                   .united(circlePath(QPointF(8.5, 12), 4.2))
                   .united(circlePath(QPointF(14.5, 10), 5.4)));
}

void cartGlyph(QPainter &p)
{
    QPainterPath frame;
    frame.moveTo(2, 4.5);
    frame.lineTo(5, 4.5);
    frame.lineTo(7.5, 15.5);
    frame.lineTo(18.5, 15.5);
    QPainterPath basket;
    basket.moveTo(5.8, 8);
    basket.lineTo(21, 8);
    basket.lineTo(19.2, 13);
    basket.lineTo(7, 13);
    p.drawPath(frame);
    p.drawPath(basket);
    fillDot(p, QPointF(9, 19.6), 1.8);
    fillDot(p, QPointF(17, 19.6), 1.8);
}

void magnifierGlyph(QPainter &p)
{
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    QPen handle = p.pen();
    // Relative to the current pen, so the handle stays thicker than the lens at any weight: 2.7
    // against 2.0 by default.
    handle.setWidthF(handle.widthF() * 1.35);
    p.save();
    p.setPen(handle);
    p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
    p.restore();
}

// A board outline with mounting holes around an "i"; the "i" is cut out, so
// this glyph is only used on transparent pictures.
void boardGlyph(QPainter &p)
{
    p.drawRoundedRect(QRectF(2, 5, 20, 14), 2, 2);
    for (const QPointF &hole :
         {QPointF(4.8, 7.8), QPointF(19.2, 7.8), QPointF(4.8, 16.2), QPointF(19.2, 16.2)})
        fillDot(p, hole, 1.0);
    fillDot(p, QPointF(12, 12), 4.7);
    p.save();
    // Clear mode sets the covered pixels to transparent whatever the colour, so the black pen
    // below only supplies a shape. It needs a target with an alpha channel, and the restore() at
    // the end keeps later strokes from erasing too.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    fillDot(p, QPointF(12, 9.5), 0.95);
    p.setPen(roundPen(Qt::black, 1.7));
    p.drawLine(QPointF(12, 11.8), QPointF(12, 14.8));
    p.restore();
}

void slidersGlyph(QPainter &p)
{
    // One knob position for each of the three rows, whose lines lie at y = 6, 12 and 18.
    const qreal knobs[] = {8, 15.5, 10};
    for (int row = 0; row < 3; ++row) {
        const qreal y = 6 + row * 6;
        p.drawLine(QPointF(3, y), QPointF(21, y));
        fillDot(p, QPointF(knobs[row], y), 2.8);
    }
}

void chipGlyph(QPainter &p)
{
    p.drawRoundedRect(QRectF(6, 6, 12, 12), 1.5, 1.5);
    fillShape(p, rectPath(QRectF(9.5, 9.5, 5, 5), 0.8));
    // The same three offsets serve the pins on the four sides; each pin ends on the edge of the
    // body, which spans 6 to 18.
    for (qreal at : {9.0, 12.0, 15.0}) {
        p.drawLine(QPointF(at, 2.5), QPointF(at, 6));
        p.drawLine(QPointF(at, 18), QPointF(at, 21.5));
        p.drawLine(QPointF(2.5, at), QPointF(6, at));
        p.drawLine(QPointF(18, at), QPointF(21.5, at));
    }
}

void screenGlyph(QPainter &p)
{
    p.drawRoundedRect(QRectF(2.5, 3.5, 19, 13.5), 1.5, 1.5);
    p.drawLine(QPointF(12, 17), QPointF(12, 20.5));
    p.drawLine(QPointF(8, 20.5), QPointF(16, 20.5));
    for (qreal x : {5.6, 10.3, 15.0})
        for (qreal y : {6.6, 11.0})
            fillShape(p, rectPath(QRectF(x, y, 3.4, 2.8), 0.5));
}

void puzzleGlyph(QPainter &p)
{
    // The notch is subtracted last, from the finished union. Its centre lies on the lower edge at
    // y = 20, so it cuts half a circle out of the piece.
    p.drawPath(rectPath(QRectF(4, 7, 13, 13), 1.5)
                   .united(circlePath(QPointF(10.5, 6), 2.8))
                   .united(circlePath(QPointF(18, 13.5), 2.8))
                   .subtracted(circlePath(QPointF(10.5, 20), 2.5)));
}

void questionGlyph(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 9, 9);
    QPainterPath hook;
    hook.moveTo(8.8, 9.4);
    hook.cubicTo(8.8, 5.4, 15.2, 5.4, 15.2, 9.2);
    hook.cubicTo(15.2, 11.6, 12, 11.8, 12, 14.2);
    p.drawPath(hook);
    // Tied to the pen width, so the dot keeps its proportion to the hook when the weight changes;
    // the default weight gives a radius of 1.24.
    fillDot(p, QPointF(12, 17.4), p.pen().widthF() * 0.62);
}

void downloadGlyph(QPainter &p)
{
    p.drawPolyline(QPolygonF({{4, 14.5}, {4, 20}, {20, 20}, {20, 14.5}}));
    p.drawLine(QPointF(12, 3.5), QPointF(12, 15));
    p.drawPolyline(QPolygonF({{7.5, 10.5}, {12, 15}, {16.5, 10.5}}));
}

void printGlyph(QPainter &p)
{
    p.drawRoundedRect(QRectF(6, 3, 12, 6.5), 1.2, 1.2);
    fillShape(p, polygonPath(QPolygonF({{9, 9.5}, {15, 9.5}, {12, 13}})));
    p.drawLine(QPointF(3, 20.5), QPointF(21, 20.5));
    fillShape(p, rectPath(QRectF(8, 15.8, 8, 2.6), 0.5));
}

void gearGlyph(QPainter &p)
{
    QPolygonF outline;
    const qreal outer = 9.5, inner = 6.8;
    for (int tooth = 0; tooth < 8; ++tooth) {
        const qreal base = tooth * 45.0;
        // Four corners for each tooth, in rising angle: up from the inner radius, across the tip,
        // and down again. The first tooth ends at 13 degrees and the next starts at 45 - 13 = 32,
        // which leaves the valley between them. Out of order, the outline would cross itself.
        for (const auto &[offset, radius] :
             {std::pair {-13.0, inner}, {-8.0, outer}, {8.0, outer}, {13.0, inner}}) {
            const qreal a = qDegreesToRadians(base + offset);
            outline << QPointF(12 + radius * qCos(a), 12 - radius * qSin(a));
        }
    }
    p.drawPolygon(outline);
    p.drawEllipse(QPointF(12, 12), 3, 3);
}

void thermometerGlyph(QPainter &p)
{
    // The tube ends at y = 16.5, inside the bulb, which starts at 13.5, so the union is a single
    // contour.
    p.drawPath(rectPath(QRectF(9.5, 2.5, 5, 14), 2.5).united(circlePath(QPointF(12, 17.5), 4)));
    fillDot(p, QPointF(12, 17.5), 1.9);
    p.save();
    // A fixed width, independent of the weight passed to drawGlyph(), so that the column fits
    // inside the tube.
    p.setPen(roundPen(p.pen().color(), 1.8));
    p.drawLine(QPointF(12, 17.5), QPointF(12, 9));
    p.restore();
}

void moveGlyph(QPainter &p)
{
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawPolyline(QPolygonF({{9, 6}, {12, 3}, {15, 6}}));
    p.drawPolyline(QPolygonF({{9, 18}, {12, 21}, {15, 18}}));
    p.drawPolyline(QPolygonF({{6, 9}, {3, 12}, {6, 15}}));
    p.drawPolyline(QPolygonF({{18, 9}, {21, 12}, {18, 15}}));
}

void infoGlyph(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 9, 9);
    fillDot(p, QPointF(12, 7.4), p.pen().widthF() * 0.65);
    p.drawLine(QPointF(12, 11), QPointF(12, 17));
}

void fileGlyph(QPainter &p)
{
    p.drawPolygon(QPolygonF({{6, 2.5}, {14, 2.5}, {19, 7.5}, {19, 21.5}, {6, 21.5}}));
    p.drawPolyline(QPolygonF({{14, 2.5}, {14, 7.5}, {19, 7.5}}));
}

void homeGlyph(QPainter &p)
{
    p.drawPolyline(QPolygonF({{3, 12}, {12, 4}, {21, 12}}));
    p.drawPolyline(QPolygonF({{6, 10}, {6, 20}, {18, 20}, {18, 10}}));
    p.drawLine(QPointF(12, 20), QPointF(12, 15));
}

void pauseGlyph(QPainter &p)
{
    fillShape(p, rectPath(QRectF(6.5, 5, 4, 14), 1));
    fillShape(p, rectPath(QRectF(13.5, 5, 4, 14), 1));
}

void stopGlyph(QPainter &p)
{
    fillShape(p, rectPath(QRectF(6, 6, 12, 12), 1.5));
}

void liftGlyph(QPainter &p)
{
    p.drawLine(QPointF(12, 17), QPointF(12, 4));
    p.drawPolyline(QPolygonF({{7, 9}, {12, 4}, {17, 9}}));
    p.drawLine(QPointF(4, 20.5), QPointF(20, 20.5));
}

void exposureGlyph(QPainter &p)
{
    fillDot(p, QPointF(12, 12), 4.2);
    for (int ray = 0; ray < 8; ++ray) {
        const qreal a = qDegreesToRadians(ray * 45.0);
        // The rays run from 6.8 to 9.5 units from the centre, clear of the dot's radius of 4.2.
        const QPointF along(qCos(a), -qSin(a));
        p.drawLine(QPointF(12, 12) + along * 6.8, QPointF(12, 12) + along * 9.5);
    }
}

void layersGlyph(QPainter &p)
{
    p.drawPolygon(QPolygonF({{12, 3.5}, {21, 8}, {12, 12.5}, {3, 8}}));
    // The lower sheets are open lines, as the sheet above hides their back edges.
    p.drawPolyline(QPolygonF({{3, 12.5}, {12, 17}, {21, 12.5}}));
    p.drawPolyline(QPolygonF({{3, 16.5}, {12, 21}, {21, 16.5}}));
}

void backGlyph(QPainter &p)
{
    p.drawPolyline(QPolygonF({{10, 6}, {4, 12}, {10, 18}}));
    p.drawLine(QPointF(4, 12), QPointF(20, 12));
}

void chevronGlyph(QPainter &p, bool up)
{
    // With y pointing down, the upward chevron has its apex at the smaller y, 9 instead of 15.
    p.drawPolyline(up ? QPolygonF({{6, 15}, {12, 9}, {18, 15}})
                      : QPolygonF({{6, 9}, {12, 15}, {18, 9}}));
}

void drawGlyphOnGrid(QPainter &p, Glyph glyph)
{
    // There is no default case: a new Glyph needs its own line here, and without one it draws
    // nothing.
    switch (glyph) {
    case Glyph::Refresh: return refreshGlyph(p);
    case Glyph::Globe: return globeGlyph(p);
    case Glyph::Cloud: return cloudGlyph(p);
    case Glyph::Cart: return cartGlyph(p);
    case Glyph::Magnifier: return magnifierGlyph(p);
    case Glyph::Board: return boardGlyph(p);
    case Glyph::Sliders: return slidersGlyph(p);
    case Glyph::Chip: return chipGlyph(p);
    case Glyph::Screen: return screenGlyph(p);
    case Glyph::Puzzle: return puzzleGlyph(p);
    case Glyph::Question: return questionGlyph(p);
    case Glyph::Download: return downloadGlyph(p);
    case Glyph::Print: return printGlyph(p);
    case Glyph::Gear: return gearGlyph(p);
    case Glyph::Thermometer: return thermometerGlyph(p);
    case Glyph::Move: return moveGlyph(p);
    case Glyph::Info: return infoGlyph(p);
    case Glyph::File: return fileGlyph(p);
    case Glyph::Home: return homeGlyph(p);
    case Glyph::Pause: return pauseGlyph(p);
    case Glyph::Stop: return stopGlyph(p);
    case Glyph::Lift: return liftGlyph(p);
    case Glyph::Exposure: return exposureGlyph(p);
    case Glyph::Layers: return layersGlyph(p);
    case Glyph::Back: return backGlyph(p);
    case Glyph::Up: return chevronGlyph(p, true);
    case Glyph::Down: return chevronGlyph(p, false);
    }
}

} // namespace

void drawGlyph(QPainter &p, Glyph glyph, const QRectF &box, const QColor &colour,
               qreal weight)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    p.setPen(roundPen(colour, weight));
    // Otherwise a brush left by the caller would fill the outlines.
    p.setBrush(Qt::NoBrush);
    drawGlyphOnGrid(p, glyph);
    p.restore();
}
