/*
 * Holds the drawing scale and the small painting helpers the pictures are built from. The scale is
 * shared state that canvas() reads at the moment it makes an image, so setDrawingScale() has to
 * run first; existing images keep their size. Helpers that alter the painter restore it, except
 * prepare(), whose hints are meant to last.
 */
#include "drawing.h"

#include <QFontMetricsF>

const QString FontFamily = QStringLiteral("Noto Sans CJK SC");

namespace {

int drawingScale = 1;

} // namespace

void setDrawingScale(int scale)
{
    drawingScale = scale;
}

QImage canvas(int width, int height)
{
    QImage image(width * drawingScale, height * drawingScale, QImage::Format_ARGB32_Premultiplied);
    // At scale 2 a 100 x 50 canvas holds 200 x 100 real pixels, yet painters still address it as
    // 100 x 50.
    image.setDevicePixelRatio(drawingScale);
    // A new QImage has undefined contents.
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);
}

QFont uiFont(qreal pixels, bool bold)
{
    QFont font(FontFamily);
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

QFont fittedFont(const QString &text, qreal width, qreal pixels, bool bold)
{
    QFont font = uiFont(pixels, bold);
    // Stops at 6 pixels even if the text is still too wide.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void drawLabel(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
               const QColor &colour, int flags)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, flags, text);
    p.restore();
}

void fillRounded(QPainter &p, const QRectF &rect, qreal radius, const QColor &fill,
                 const QPen &border)
{
    p.save();
    p.setPen(border);
    p.setBrush(fill);
    p.drawRoundedRect(rect, radius, radius);
    p.restore();
}

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath polygonPath(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath rectPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}
