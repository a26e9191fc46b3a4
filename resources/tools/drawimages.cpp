// Draws every picture of the client's skin, the application icon and the
// resource list that compiles the pictures in.
//
//   drawimages <resources folder>
//
// writes <folder>/Images/Image/*.png, <folder>/vorla-client.png and
// <folder>/images.qrc. The pictures are flat shapes in the client's cyan and
// dark-slate palette; texts use "Noto Sans CJK SC", which must be installed
// so that the output is the same on every machine.

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>
#include <QVector>
#include <QtMath>

#include <functional>

namespace {

const QString FontFamily = QStringLiteral("Noto Sans CJK SC");

const QColor Cyan(0, 162, 202);
const QColor CapsuleCyan(0, 137, 172);
const QColor EdgeCyan(0, 112, 142);
const QColor PaleCyan(150, 222, 240);
const QColor Slate(49, 57, 68);
const QColor DarkSlate(38, 44, 53);
const QColor Ink(28, 33, 40);
const QColor White(255, 255, 255);
const QColor Heading(40, 46, 56);
const QColor Muted(112, 120, 132);
const QColor CardFill(246, 248, 250);
const QColor CardLine(222, 228, 235);

// ---------------------------------------------------------------- basics

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);
}

QFont uiFont(qreal pixels, bool bold = false)
{
    QFont font(FontFamily);
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// The largest font up to `pixels` in which `text` fits into `width`.
QFont fittedFont(const QString &text, qreal width, qreal pixels, bool bold = false)
{
    QFont font = uiFont(pixels, bold);
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void drawLabel(QPainter &p, const QRectF &rect, const QString &text, const QFont &font,
               const QColor &colour, int flags = Qt::AlignCenter)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, flags, text);
    p.restore();
}

void fillRounded(QPainter &p, const QRectF &rect, qreal radius, const QColor &fill,
                 const QPen &border = Qt::NoPen)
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

QPolygonF arrowHead(const QPointF &tip, QPointF direction, qreal size)
{
    direction /= qSqrt(QPointF::dotProduct(direction, direction));
    const QPointF base = tip - direction * size;
    const QPointF normal(-direction.y(), direction.x());
    return QPolygonF({tip, base + normal * size * 0.8, base - normal * size * 0.8});
}

// ---------------------------------------------------------------- glyphs
//
// Line glyphs drawn on a 24 x 24 grid that is stretched over the target box,
// so one set serves the 16-pixel top-bar marks, the side-bar icons and the
// tiles of the screen mock-ups.

enum class Glyph {
    Refresh, Globe, Cloud, Cart, Magnifier, Board, Sliders, Chip, Screen, Puzzle, Question,
    Download, Print, Gear, Thermometer, Move, Info, File, Home, Pause, Stop, Lift, Exposure,
    Layers, Back, Up, Down
};

// Filled in the colour of the current pen.
void fillShape(QPainter &p, const QPainterPath &path)
{
    p.save();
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

QPainterPath polygonPath(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath rectPath(const QRectF &rect, qreal radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void refreshGlyph(QPainter &p)
{
    const QPointF centre(12, 12);
    const qreal radius = 7.5;
    for (int start : {20, 200}) {
        const int span = 130;
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                  start * 16, span * 16);
        const qreal end = qDegreesToRadians(qreal(start + span));
        const QPointF point = centre + QPointF(radius * qCos(end), -radius * qSin(end));
        const QPointF along(-qSin(end), -qCos(end));
        fillShape(p, polygonPath(arrowHead(point + along * 2.6, along, 3.6)));
    }
}

void globeGlyph(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawEllipse(QPointF(12, 12), 4, 9);
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawLine(QPointF(5.2, 7.4), QPointF(18.8, 7.4));
    p.drawLine(QPointF(5.2, 16.6), QPointF(18.8, 16.6));
}

void cloudGlyph(QPainter &p)
{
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
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    fillDot(p, QPointF(12, 9.5), 0.95);
    p.setPen(roundPen(Qt::black, 1.7));
    p.drawLine(QPointF(12, 11.8), QPointF(12, 14.8));
    p.restore();
}

void slidersGlyph(QPainter &p)
{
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
    p.drawPath(rectPath(QRectF(9.5, 2.5, 5, 14), 2.5).united(circlePath(QPointF(12, 17.5), 4)));
    fillDot(p, QPointF(12, 17.5), 1.9);
    p.save();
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
        const QPointF along(qCos(a), -qSin(a));
        p.drawLine(QPointF(12, 12) + along * 6.8, QPointF(12, 12) + along * 9.5);
    }
}

void layersGlyph(QPainter &p)
{
    p.drawPolygon(QPolygonF({{12, 3.5}, {21, 8}, {12, 12.5}, {3, 8}}));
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
    p.drawPolyline(up ? QPolygonF({{6, 15}, {12, 9}, {18, 15}})
                      : QPolygonF({{6, 9}, {12, 15}, {18, 9}}));
}

void drawGlyphOnGrid(QPainter &p, Glyph glyph)
{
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

// `weight` is the line width in grid units (1/24 of the box).
void drawGlyph(QPainter &p, Glyph glyph, const QRectF &box, const QColor &colour,
               qreal weight = 2.0)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    p.setPen(roundPen(colour, weight));
    p.setBrush(Qt::NoBrush);
    drawGlyphOnGrid(p, glyph);
    p.restore();
}

// ---------------------------------------------------------------- skin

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
    const qreal radius = (height - 1) / 2.0;
    fillRounded(p, QRectF(0.5, 0.5, width - 1, height - 1), radius, CapsuleCyan);
    return image;
}

enum class MarkSide { Left, Right };

// The buttons centre their own texts, so a mark goes to an end the text
// leaves free. The update button's left end lies under the language button,
// so its mark goes right, like those of the cloud and shop buttons.
QImage linkButton(Glyph glyph, MarkSide side)
{
    QImage image = capsule(130, 30);
    QPainter p(&image);
    prepare(p);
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

// A page with a folded corner and two text lines; the arrow is cut out of
// the page and drawn where it leaves or enters it.
QImage pageIcon(qreal left, const QPainterPath &arrow)
{
    QImage image = canvas(300, 300);
    QPainter p(&image);
    prepare(p);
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

    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRectF &line : {QRectF(left + 36, 92, 76, 18), QRectF(left + 36, 130, 104, 18)})
        fillRounded(p, line, 9, Qt::black);
    p.setPen(roundPen(Qt::black, 30));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(roundPen(Cyan, 8));
    p.setBrush(Cyan);
    p.drawPath(arrow);
    return image;
}

// The export: the arrow leaves the page to the right.
QImage saveIcon()
{
    return pageIcon(52, rectPath(QRectF(102, 182, 118, 36), 6)
                            .united(polygonPath(QPolygonF({{200, 142}, {284, 200}, {200, 258}}))));
}

// A parameter file read into the view: the arrow comes in from the left.
QImage openIcon()
{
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

// ---------------------------------------------------------------- screen mock-ups

struct ScreenStyle {
    QColor background;
    QColor header;
    QColor headerText;
    QColor text;
    QColor muted;
    QColor accent;
    QColor panel;
    QVector<QColor> tiles;
    QColor tileText;
    QColor tileBorder; // invalid: tiles without border
};

ScreenStyle traditionStyle()
{
    return {QColor(22, 24, 28),
            QColor(44, 47, 54),
            White,
            White,
            QColor(150, 156, 166),
            QColor(250, 190, 40),
            QColor(50, 54, 62),
            {QColor(50, 54, 62)},
            White,
            QColor()};
}

ScreenStyle colourfulStyle()
{
    return {QColor(238, 241, 245),
            QColor(52, 58, 70),
            White,
            QColor(40, 44, 52),
            QColor(120, 126, 136),
            QColor(0, 162, 202),
            QColor(222, 227, 234),
            {QColor(245, 130, 48), QColor(46, 184, 114), QColor(0, 162, 202), QColor(235, 82, 92),
             QColor(150, 100, 210), QColor(240, 176, 30)},
            White,
            QColor()};
}

ScreenStyle blueStyle()
{
    return {QColor(14, 60, 122),
            QColor(9, 40, 88),
            White,
            White,
            QColor(160, 190, 225),
            QColor(110, 200, 255),
            QColor(28, 86, 156),
            {QColor(28, 86, 156)},
            White,
            QColor(110, 180, 250)};
}

ScreenStyle vorlaStyle()
{
    return {QColor(34, 40, 49),
            Cyan,
            White,
            White,
            QColor(168, 176, 196),
            QColor(0, 190, 235),
            QColor(52, 60, 72),
            {QColor(52, 60, 72)},
            White,
            QColor()};
}

// One screen of a mock-up. The painter is translated to its top left corner
// and clipped to it; u is one hundredth of the screen height.
struct Screen {
    QPainter &p;
    QSizeF size;
    const ScreenStyle &style;
    bool english;

    qreal u() const { return size.height() / 100.0; }
    qreal width() const { return size.width(); }
    QString t(const char *chinese, const char *english_) const
    {
        return QString::fromUtf8(english ? english_ : chinese);
    }
};

struct MenuItem {
    Glyph glyph;
    const char *chinese;
    const char *english;
};

QRectF drawHeader(const Screen &s, const QString &title, const QString &status)
{
    const qreal height = 15 * s.u(), pad = 4 * s.u();
    s.p.fillRect(QRectF(0, 0, s.width(), height), s.style.header);
    drawLabel(s.p, QRectF(pad, 0, s.width() / 2, height), title, uiFont(7.5 * s.u(), true),
              s.style.headerText, Qt::AlignLeft | Qt::AlignVCenter);
    QColor statusColour = s.style.headerText;
    statusColour.setAlpha(210);
    drawLabel(s.p, QRectF(s.width() / 2, 0, s.width() / 2 - pad, height), status, uiFont(6 * s.u()),
              statusColour, Qt::AlignRight | Qt::AlignVCenter);
    return QRectF(0, height, s.width(), s.size.height() - height);
}

void drawTile(const Screen &s, const QRectF &rect, const MenuItem &item, const QColor &fill)
{
    const QPen border
        = s.style.tileBorder.isValid() ? QPen(s.style.tileBorder, 1) : QPen(Qt::NoPen);
    fillRounded(s.p, rect, 3 * s.u(), fill, border);
    const qreal side = qMin(rect.width(), rect.height()) * 0.44;
    const QRectF box(rect.center().x() - side / 2, rect.top() + rect.height() * 0.14, side, side);
    drawGlyph(s.p, item.glyph, box, s.style.tileText, 2.0);
    const QRectF caption(rect.left() + 2, box.bottom(), rect.width() - 4,
                         rect.bottom() - box.bottom());
    const QString name = s.t(item.chinese, item.english);
    drawLabel(s.p, caption, name, fittedFont(name, caption.width(), 6.8 * s.u()), s.style.tileText);
}

void drawTileGrid(const Screen &s, const QRectF &area, const QVector<MenuItem> &items, int columns)
{
    const int rows = (items.size() + columns - 1) / columns;
    const qreal gap = 3.5 * s.u();
    const qreal w = (area.width() - gap * (columns + 1)) / columns;
    const qreal h = (area.height() - gap * (rows + 1)) / rows;
    for (int i = 0; i < items.size(); ++i) {
        const QRectF rect(area.left() + gap + (i % columns) * (w + gap),
                          area.top() + gap + (i / columns) * (h + gap), w, h);
        drawTile(s, rect, items[i], s.style.tiles[i % s.style.tiles.size()]);
    }
}

void drawButton(const Screen &s, const QRectF &rect, const QString &text, bool accent = false)
{
    fillRounded(s.p, rect, 2.5 * s.u(), accent ? s.style.accent : s.style.panel);
    drawLabel(s.p, rect, text, fittedFont(text, rect.width() - 4, 6 * s.u(), true),
              accent ? White : s.style.text);
}

void drawGlyphButton(const Screen &s, const QRectF &rect, Glyph glyph, bool accent = false)
{
    fillRounded(s.p, rect, 2.5 * s.u(), accent ? s.style.accent : s.style.panel);
    const qreal side = qMin(rect.width(), rect.height()) * 0.7;
    drawGlyph(s.p, glyph,
              QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side),
              accent ? White : s.style.text, 2.2);
}

void drawBar(const Screen &s, const QRectF &rect, qreal fraction)
{
    QColor track = s.style.muted;
    track.setAlpha(80);
    const qreal radius = rect.height() / 2;
    fillRounded(s.p, rect, radius, track);
    fillRounded(s.p, QRectF(rect.topLeft(), QSizeF(rect.width() * fraction, rect.height())), radius,
                s.style.accent);
}

void drawRowOfButtons(const Screen &s, const QRectF &area, const QVector<Glyph> &glyphs)
{
    const qreal gap = 3 * s.u();
    const qreal w = (area.width() - gap * (glyphs.size() - 1)) / glyphs.size();
    for (int i = 0; i < glyphs.size(); ++i)
        drawGlyphButton(s, QRectF(area.left() + i * (w + gap), area.top(), w, area.height()),
                        glyphs[i], i == glyphs.size() - 1);
}

const QString FdmStatus = QString::fromUtf8("E 205°  B 60°");

void fdmMainMenu(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("主菜单", "Main menu"), FdmStatus);
    drawTileGrid(s, body.adjusted(0.5 * s.u(), 0.5 * s.u(), -0.5 * s.u(), -0.5 * s.u()),
                 {{Glyph::Print, "打印", "Print"},
                  {Glyph::Sliders, "准备", "Prepare"},
                  {Glyph::Gear, "设置", "Settings"},
                  {Glyph::Thermometer, "温度", "Temperature"},
                  {Glyph::Move, "移动", "Move"},
                  {Glyph::Info, "关于", "About"}},
                 3);
}

void temperatureRow(const Screen &s, const QRectF &row, const QString &name, int current,
                    int target, int maximum)
{
    const qreal u = s.u();
    fillRounded(s.p, row, 3 * u, s.style.panel);
    drawGlyph(s.p, Glyph::Thermometer,
              QRectF(row.left() + 2 * u, row.top() + 3 * u, 18 * u, 18 * u), s.style.accent);
    const QRectF text(row.left() + 22 * u, row.top() + 2 * u, row.width() - 52 * u, 11 * u);
    drawLabel(s.p, text, name, uiFont(6.5 * u), s.style.text, Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(s.p, text, QString::fromUtf8("%1 / %2 °C").arg(current).arg(target),
              uiFont(7 * u, true), s.style.text, Qt::AlignRight | Qt::AlignVCenter);
    drawBar(s, QRectF(text.left(), row.top() + 15.5 * u, text.width(), 3.5 * u),
            qreal(current) / maximum);
    const qreal side = 11 * u;
    const qreal y = row.center().y() - side / 2;
    drawButton(s, QRectF(row.right() - 2 * side - 4 * u, y, side, side), QString::fromUtf8("−"),
               true);
    drawButton(s, QRectF(row.right() - side - 2 * u, y, side, side), QStringLiteral("+"), true);
}

void temperaturePage(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("温度", "Temperature"), FdmStatus);
    const qreal u = s.u(), pad = 4 * u;
    const QRectF area = body.adjusted(pad, pad, -pad, -pad);
    temperatureRow(s, QRectF(area.left(), area.top(), area.width(), 24 * u), s.t("喷头", "Nozzle"),
                   205, 210, 260);
    temperatureRow(s, QRectF(area.left(), area.top() + 28 * u, area.width(), 24 * u),
                   s.t("热床", "Bed"), 60, 60, 110);
    const QStringList presets
        = {QStringLiteral("PLA"), QStringLiteral("ABS"), s.t("冷却", "Cool"), s.t("返回", "Back")};
    const qreal gap = 3 * u, w = (area.width() - 3 * gap) / 4;
    for (int i = 0; i < presets.size(); ++i)
        drawButton(s, QRectF(area.left() + i * (w + gap), area.bottom() - 14 * u, w, 14 * u),
                   presets[i], i == 0);
}

void filesPage(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("文件", "Files"), QStringLiteral("SD"));
    const qreal u = s.u(), pad = 3 * u;
    const QStringList names = {"benchy.gcode", "calibration_cube.gcode", "vase_spiral.gcode",
                               "phone_stand.gcode", "gear_set.gcode"};
    const QStringList sizes = {"3.2 MB", "0.4 MB", "1.8 MB", "2.6 MB", "5.1 MB"};
    const qreal navHeight = 14 * u;
    const qreal rowHeight = (body.height() - navHeight - 3 * pad) / names.size();
    for (int i = 0; i < names.size(); ++i) {
        const QRectF row(pad, body.top() + pad + i * rowHeight, s.width() - 2 * pad, rowHeight - u);
        const bool selected = i == 1;
        fillRounded(s.p, row, 2 * u, selected ? s.style.accent : s.style.panel);
        const QColor ink = selected ? White : s.style.text;
        const qreal side = row.height() * 0.7;
        drawGlyph(s.p, Glyph::File,
                  QRectF(row.left() + 2 * u, row.center().y() - side / 2, side, side), ink);
        const QRectF text = row.adjusted(side + 5 * u, 0, -3 * u, 0);
        drawLabel(s.p, text, names[i], uiFont(6.2 * u), ink, Qt::AlignLeft | Qt::AlignVCenter);
        drawLabel(s.p, text, sizes[i], uiFont(5.5 * u), selected ? White : s.style.muted,
                  Qt::AlignRight | Qt::AlignVCenter);
    }
    drawRowOfButtons(s,
                     QRectF(pad, s.size.height() - pad - navHeight, s.width() - 2 * pad, navHeight),
                     {Glyph::Back, Glyph::Up, Glyph::Down, Glyph::Print});
}

void valueCard(const Screen &s, const QRectF &card, Glyph glyph, const QString &name,
               const QString &value)
{
    const qreal u = s.u();
    fillRounded(s.p, card, 3 * u, s.style.panel);
    const qreal side = card.height() * 0.62;
    drawGlyph(s.p, glyph, QRectF(card.left() + 2 * u, card.center().y() - side / 2, side, side),
              s.style.accent);
    const QRectF text = card.adjusted(side + 4 * u, 1.5 * u, -2 * u, -1.5 * u);
    drawLabel(s.p, QRectF(text.topLeft(), QSizeF(text.width(), text.height() / 2)), name,
              fittedFont(name, text.width(), 5.5 * u), s.style.muted,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(s.p, QRectF(text.left(), text.center().y(), text.width(), text.height() / 2), value,
              fittedFont(value, text.width(), 7 * u, true), s.style.text,
              Qt::AlignLeft | Qt::AlignVCenter);
}

void fdmPrintingPage(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("打印中", "Printing"), FdmStatus);
    const qreal u = s.u(), pad = 4 * u;
    const QRectF area = body.adjusted(pad, pad, -pad, -pad);
    drawGlyph(s.p, Glyph::File, QRectF(area.left(), area.top(), 11 * u, 11 * u), s.style.accent);
    drawLabel(s.p, QRectF(area.left() + 13 * u, area.top(), area.width(), 11 * u), "benchy.gcode",
              uiFont(7 * u, true), s.style.text, Qt::AlignLeft | Qt::AlignVCenter);
    drawBar(s, QRectF(area.left(), area.top() + 15 * u, area.width() - 18 * u, 5 * u), 0.45);
    drawLabel(s.p, QRectF(area.right() - 16 * u, area.top() + 12 * u, 16 * u, 11 * u), "45%",
              uiFont(6.5 * u, true), s.style.text, Qt::AlignRight | Qt::AlignVCenter);
    drawLabel(s.p, QRectF(area.left(), area.top() + 22 * u, area.width(), 9 * u),
              s.t("已用 01:25   剩余 01:44", "Elapsed 01:25   Left 01:44"), uiFont(5.8 * u),
              s.style.muted, Qt::AlignLeft | Qt::AlignVCenter);
    const qreal cardTop = area.top() + 33 * u, cardWidth = (area.width() - 3 * u) / 2;
    valueCard(s, QRectF(area.left(), cardTop, cardWidth, 18 * u), Glyph::Thermometer,
              s.t("喷头", "Nozzle"), QString::fromUtf8("205 / 210 °C"));
    valueCard(s, QRectF(area.left() + cardWidth + 3 * u, cardTop, cardWidth, 18 * u),
              Glyph::Thermometer, s.t("热床", "Bed"), QString::fromUtf8("60 / 60 °C"));
    drawRowOfButtons(s, QRectF(area.left(), area.bottom() - 14 * u, area.width(), 14 * u),
                     {Glyph::Sliders, Glyph::Pause, Glyph::Stop});
}

void dlpMainMenu(const Screen &s)
{
    const QRectF body = drawHeader(s, QStringLiteral("VorLa R"), s.t("就绪", "Ready"));
    const qreal u = s.u(), strip = 13 * u;
    drawTileGrid(s, body.adjusted(0.5 * u, 0.5 * u, -0.5 * u, -strip),
                 {{Glyph::Layers, "打印", "Print"},
                  {Glyph::Move, "工具", "Tools"},
                  {Glyph::Gear, "设置", "Settings"}},
                 3);
    const QRectF info(4 * u, s.size.height() - strip, s.width() - 8 * u, strip - 2 * u);
    drawLabel(s.p, info, QStringLiteral("Z  0.000 mm"), uiFont(6 * u), s.style.muted,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(s.p, info, s.t("光源 405 nm", "UV 405 nm"), uiFont(6 * u), s.style.muted,
              Qt::AlignRight | Qt::AlignVCenter);
}

// One cross-section of a ring, as the projector shows it.
void drawSlice(const Screen &s, const QRectF &frame)
{
    fillRounded(s.p, frame, 2 * s.u(), Qt::black);
    const qreal radius = frame.width() * 0.28;
    s.p.save();
    s.p.setPen(QPen(White, frame.width() * 0.1));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawEllipse(frame.center(), radius, radius);
    s.p.restore();
    s.p.save();
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(White);
    s.p.drawEllipse(frame.center() - QPointF(0, radius + frame.width() * 0.1), frame.width() * 0.09,
                    frame.width() * 0.09);
    s.p.restore();
}

void dlpPrintingPage(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("打印中", "Printing"), QStringLiteral("ring.zip"));
    const qreal u = s.u(), pad = 4 * u;
    const QRectF area = body.adjusted(pad, pad, -pad, -pad);
    const qreal bottom = 13 * u;
    const qreal side = area.height() - bottom - 3 * u;
    drawSlice(s, QRectF(area.topLeft(), QSizeF(side, side)));
    const QRectF column(area.left() + side + 4 * u, area.top(), area.width() - side - 4 * u, side);
    const qreal rowHeight = (column.height() - 4 * u) / 3;
    const QVector<std::pair<Glyph, QStringList>> rows
        = {{Glyph::Layers, {s.t("层数", "Layer"), QStringLiteral("120 / 850")}},
           {Glyph::Exposure, {s.t("曝光", "Exposure"), QStringLiteral("8.0 s")}},
           {Glyph::Lift, {s.t("抬升", "Lift"), QStringLiteral("5.0 mm")}}};
    for (int i = 0; i < rows.size(); ++i)
        valueCard(s,
                  QRectF(column.left(), column.top() + i * (rowHeight + 2 * u), column.width(),
                         rowHeight),
                  rows[i].first, rows[i].second.at(0), rows[i].second.at(1));
    const qreal y = area.bottom() - bottom;
    drawBar(s, QRectF(area.left(), y + bottom / 2 - 2.5 * u, area.width() - 52 * u, 5 * u), 0.14);
    drawLabel(s.p, QRectF(area.right() - 51 * u, y, 14 * u, bottom), "14%", uiFont(6.5 * u, true),
              s.style.text);
    drawRowOfButtons(s, QRectF(area.right() - 35 * u, y, 35 * u, bottom),
                     {Glyph::Pause, Glyph::Stop});
}

void dlpSettingsPage(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("参数设置", "Settings"), QStringLiteral("VorLa R"));
    const qreal u = s.u(), pad = 3 * u;
    const QVector<std::pair<const char *, const char *>> labels = {{"曝光时间", "Exposure time"},
                                                                   {"底层曝光", "Bottom exposure"},
                                                                   {"底层数", "Bottom layers"},
                                                                   {"抬升高度", "Lift height"},
                                                                   {"抬升速度", "Lift speed"}};
    const QStringList values = {"8.0 s", "40.0 s", "6", "5.0 mm", "60 mm/min"};
    const qreal rowHeight = (body.height() - 2 * pad) / labels.size();
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF row(pad, body.top() + pad + i * rowHeight, s.width() - 2 * pad,
                         rowHeight - 1.5 * u);
        fillRounded(s.p, row, 2 * u, s.style.panel);
        const QRectF text = row.adjusted(3 * u, 0, -3 * u, 0);
        const QString label = s.t(labels[i].first, labels[i].second);
        drawLabel(s.p, text, label, fittedFont(label, text.width() * 0.55, 6.2 * u), s.style.text,
                  Qt::AlignLeft | Qt::AlignVCenter);
        const QRectF value(row.right() - 36 * u, row.top() + 1.5 * u, 34 * u, row.height() - 3 * u);
        fillRounded(s.p, value, 2 * u, s.style.background);
        drawLabel(s.p, value, values[i], fittedFont(values[i], value.width() - 2 * u, 6 * u, true),
                  s.style.accent);
    }
}

// A vase as the model preview of the large screen.
void drawVase(const Screen &s, const QRectF &frame)
{
    const qreal w = frame.width(), h = frame.height();
    const QPointF o = frame.topLeft();
    QPainterPath vase;
    vase.moveTo(o + QPointF(w * 0.40, h * 0.12));
    vase.lineTo(o + QPointF(w * 0.60, h * 0.12));
    vase.cubicTo(o + QPointF(w * 0.58, h * 0.35), o + QPointF(w * 0.80, h * 0.50),
                 o + QPointF(w * 0.66, h * 0.88));
    vase.lineTo(o + QPointF(w * 0.34, h * 0.88));
    vase.cubicTo(o + QPointF(w * 0.20, h * 0.50), o + QPointF(w * 0.42, h * 0.35),
                 o + QPointF(w * 0.40, h * 0.12));
    s.p.save();
    s.p.setClipRect(QRectF(frame.left(), frame.top() + h * 0.38, w, h));
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(s.style.accent);
    s.p.drawPath(vase);
    s.p.restore();
    s.p.save();
    s.p.setPen(QPen(s.style.accent, 1.2, Qt::DashLine));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawPath(vase);
    s.p.restore();
}

void bigPrintCard(const Screen &s, const QRectF &card)
{
    const qreal u = s.u();
    fillRounded(s.p, card, 2 * u, s.style.panel);
    const QRectF inner = card.adjusted(3 * u, 2 * u, -3 * u, -3 * u);
    drawLabel(s.p, QRectF(inner.topLeft(), QSizeF(inner.width(), 7 * u)),
              s.t("正在打印", "Now printing"), uiFont(4.2 * u, true), s.style.muted,
              Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF preview(inner.left(), inner.top() + 8 * u, inner.width(), inner.height() - 31 * u);
    fillRounded(s.p, preview, 2 * u, s.style.background);
    drawVase(s, preview.adjusted(preview.width() * 0.2, 0, -preview.width() * 0.2, 0));
    const qreal y = preview.bottom() + 3 * u;
    drawLabel(s.p, QRectF(inner.left(), y, inner.width(), 7 * u), "vase_spiral.gcode",
              uiFont(4.6 * u, true), s.style.text, Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(s.p, QRectF(inner.left(), y, inner.width(), 7 * u), "62%", uiFont(4.6 * u, true),
              s.style.accent, Qt::AlignRight | Qt::AlignVCenter);
    drawBar(s, QRectF(inner.left(), y + 9 * u, inner.width(), 3 * u), 0.62);
    const QString progress = s.t("已用 02:06   剩余 01:17   层 186 / 300",
                                 "Elapsed 02:06   Left 01:17   Layer 186 / 300");
    drawLabel(s.p, QRectF(inner.left(), y + 13 * u, inner.width(), 7 * u), progress,
              fittedFont(progress, inner.width(), 3.8 * u), s.style.muted,
              Qt::AlignLeft | Qt::AlignVCenter);
}

void drawGraph(const Screen &s, const QRectF &rect, const QVector<qreal> &points)
{
    QPolygonF line;
    for (int i = 0; i < points.size(); ++i)
        line << QPointF(rect.left() + rect.width() * i / (points.size() - 1),
                        rect.bottom() - rect.height() * points[i]);
    s.p.save();
    s.p.setPen(roundPen(s.style.accent, 1.6));
    s.p.drawPolyline(line);
    s.p.restore();
}

void bigTemperatureCard(const Screen &s, const QRectF &card)
{
    const qreal u = s.u();
    fillRounded(s.p, card, 2 * u, s.style.panel);
    const QRectF inner = card.adjusted(3 * u, 2 * u, -3 * u, -2 * u);
    const qreal rowHeight = inner.height() / 2;
    const QVector<QVector<qreal>> curves = {{0.05, 0.3, 0.62, 0.86, 0.95, 0.93, 0.94, 0.94},
                                            {0.05, 0.2, 0.42, 0.6, 0.7, 0.72, 0.72, 0.72}};
    const QStringList names = {s.t("喷头", "Nozzle"), s.t("热床", "Bed")};
    const QStringList values = {QString::fromUtf8("205 / 210 °C"), QString::fromUtf8("60 / 60 °C")};
    for (int i = 0; i < 2; ++i) {
        const QRectF row(inner.left(), inner.top() + i * rowHeight, inner.width(), rowHeight);
        drawGlyph(s.p, Glyph::Thermometer, QRectF(row.left(), row.top() + 2 * u, 9 * u, 9 * u),
                  s.style.accent);
        drawLabel(s.p, QRectF(row.left() + 10 * u, row.top() + 1.5 * u, row.width() * 0.45, 5 * u),
                  names[i], uiFont(3.8 * u), s.style.muted, Qt::AlignLeft | Qt::AlignVCenter);
        drawLabel(s.p, QRectF(row.left() + 10 * u, row.top() + 6 * u, row.width() * 0.45, 6 * u),
                  values[i], uiFont(4.8 * u, true), s.style.text, Qt::AlignLeft | Qt::AlignVCenter);
        drawGraph(s,
                  QRectF(row.left() + row.width() * 0.55, row.top() + 2 * u, row.width() * 0.45,
                         rowHeight - 5 * u),
                  curves[i]);
    }
}

void bigRatesCard(const Screen &s, const QRectF &card)
{
    const qreal u = s.u();
    fillRounded(s.p, card, 2 * u, s.style.panel);
    const QStringList names = {s.t("速度", "Speed"), s.t("风扇", "Fan"), s.t("流量", "Flow")};
    const QStringList values = {"100%", "80%", "100%"};
    const qreal w = card.width() / names.size();
    for (int i = 0; i < names.size(); ++i) {
        const QRectF cell(card.left() + i * w, card.top(), w, card.height());
        drawLabel(s.p, QRectF(cell.left(), cell.top() + 2 * u, w, 6 * u), names[i], uiFont(3.8 * u),
                  s.style.muted);
        drawLabel(s.p, QRectF(cell.left(), cell.top() + 8 * u, w, cell.height() - 10 * u),
                  values[i], uiFont(5.5 * u, true), s.style.text);
    }
}

void bigLabelledButton(const Screen &s, const QRectF &rect, Glyph glyph, const QString &text,
                       bool accent)
{
    const qreal u = s.u();
    fillRounded(s.p, rect, 2 * u, accent ? s.style.accent : s.style.panel);
    const QColor ink = accent ? White : s.style.text;
    const qreal side = rect.height() * 0.55;
    const qreal textWidth = QFontMetricsF(uiFont(4.6 * u, true)).horizontalAdvance(text);
    const qreal left = rect.center().x() - (side + 2 * u + textWidth) / 2;
    drawGlyph(s.p, glyph, QRectF(left, rect.center().y() - side / 2, side, side), ink, 2.2);
    drawLabel(s.p, QRectF(left + side + 2 * u, rect.top(), textWidth + 1, rect.height()), text,
              uiFont(4.6 * u, true), ink, Qt::AlignLeft | Qt::AlignVCenter);
}

// The 7.0-10.1 inch landscape screen: navigation column, print card,
// temperatures with their curves and the print controls.
void bigScreenPage(const Screen &s)
{
    const qreal u = s.u();
    s.p.fillRect(QRectF(0, 0, s.width(), 10 * u), s.style.header);
    drawLabel(s.p, QRectF(4 * u, 0, s.width() / 2, 10 * u), QStringLiteral("VorLa M pro"),
              uiFont(5 * u, true), s.style.headerText, Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(s.p, QRectF(s.width() / 2, 0, s.width() / 2 - 4 * u, 10 * u),
              QString::fromUtf8("E 205°   B 60°   12:30"), uiFont(4 * u), s.style.headerText,
              Qt::AlignRight | Qt::AlignVCenter);

    const QVector<Glyph> navigation
        = {Glyph::Home, Glyph::File, Glyph::Thermometer, Glyph::Move, Glyph::Gear};
    for (int i = 0; i < navigation.size(); ++i)
        drawGlyphButton(s, QRectF(3 * u, 14 * u + i * 17 * u, 13 * u, 13 * u), navigation[i],
                        i == 0);

    const QRectF main(20 * u, 14 * u, s.width() - 23 * u, 83 * u);
    const qreal controls = 12 * u, gap = 3 * u;
    const qreal leftWidth = main.width() * 0.48;
    bigPrintCard(s, QRectF(main.left(), main.top(), leftWidth, main.height() - controls - gap));
    const QRectF right(main.left() + leftWidth + gap, main.top(), main.width() - leftWidth - gap,
                       main.height() - controls - gap);
    bigTemperatureCard(s, QRectF(right.topLeft(), QSizeF(right.width(), right.height() * 0.64)));
    bigRatesCard(s,
                 QRectF(right.left(), right.top() + right.height() * 0.64 + gap, right.width(),
                        right.height() * 0.36 - gap));

    const QVector<std::pair<Glyph, QString>> buttons = {{Glyph::Sliders, s.t("调整", "Adjust")},
                                                        {Glyph::Pause, s.t("暂停", "Pause")},
                                                        {Glyph::Stop, s.t("停止", "Stop")}};
    const qreal w = (main.width() - 2 * gap) / buttons.size();
    for (int i = 0; i < buttons.size(); ++i)
        bigLabelledButton(
            s, QRectF(main.left() + i * (w + gap), main.bottom() - controls, w, controls),
            buttons[i].first, buttons[i].second, i == buttons.size() - 1);
}

// ---------------------------------------------------------------- board pictures

using Page = void (*)(const Screen &);

struct Shot {
    Page page;
    ScreenStyle style;
    const char *chinese;
    const char *english;
};

enum class BoardUi { R, M, MLite, MPro, MPro10 };

void drawDevice(QPainter &p, const QRectF &screen, const Shot &shot, bool english)
{
    fillRounded(p, screen.adjusted(-7, -7, 7, 7), 10, Ink);
    p.save();
    p.setClipRect(screen);
    p.translate(screen.topLeft());
    p.fillRect(QRectF(QPointF(0, 0), screen.size()), shot.style.background);
    shot.page(Screen {p, screen.size(), shot.style, english});
    p.restore();
}

void drawFootnote(QPainter &p, const QString &text)
{
    drawLabel(p, QRectF(40, 334, 720, 28), text, uiFont(15), Muted);
}

void drawCaption(QPainter &p, const QString &title, const QString &subtitle)
{
    fillRounded(p, QRectF(0.5, 0.5, 799, 489), 14, CardFill, QPen(CardLine, 1));
    p.fillRect(QRectF(28, 27, 6, 28), Cyan);
    drawLabel(p, QRectF(46, 18, 480, 46), title, uiFont(24, true), Heading,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, QRectF(380, 18, 392, 46), subtitle, uiFont(15), Muted,
              Qt::AlignRight | Qt::AlignVCenter);
    p.fillRect(QRectF(28, 72, 744, 1), CardLine);
}

// Three screens centred on x 133, 400 and 667, where the screen-UI page
// puts its three get buttons under the picture's captions.
void drawThreeShots(QPainter &p, const QVector<Shot> &shots, qreal aspect, bool english)
{
    const qreal width = 224, height = width / aspect, top = 100;
    for (int i = 0; i < shots.size(); ++i) {
        const qreal centre = 133.5 + i * 266.5;
        const QRectF screen(centre - width / 2, top, width, height);
        drawDevice(p, screen, shots[i], english);
        drawLabel(p, QRectF(centre - 125, screen.bottom() + 14, 250, 24),
                  QString::fromUtf8(english ? shots[i].english : shots[i].chinese),
                  uiFont(16, true), Heading);
    }
}

QVector<Shot> styleShots(Page page)
{
    return {{page, traditionStyle(), "传统 Tradition", "Tradition"},
            {page, colourfulStyle(), "炫彩 Colourful", "Colourful"},
            {page, blueStyle(), "蓝色 Blue", "Blue"}};
}

QImage boardPicture(BoardUi ui, bool english)
{
    QImage image = canvas(800, 490);
    QPainter p(&image);
    prepare(p);
    const auto t = [english](const char *chinese, const char *english_) {
        return QString::fromUtf8(english ? english_ : chinese);
    };
    switch (ui) {
    case BoardUi::R:
        drawCaption(p, t("VorLa R 屏幕界面", "VorLa R screen UI"),
                    t("DLP 光固化 · 5.0 英寸", "DLP resin · 5.0 inch"));
        drawThreeShots(p,
                       {{dlpMainMenu, vorlaStyle(), "主菜单", "Main menu"},
                        {dlpPrintingPage, vorlaStyle(), "打印中", "Printing"},
                        {dlpSettingsPage, vorlaStyle(), "参数设置", "Settings"}},
                       5.0 / 3.0, english);
        drawFootnote(
            p,
            t("层数、曝光与抬升实时显示 · 打印参数可在屏幕上直接修改",
              "Live layer, exposure and lift read-out · print settings editable on the screen"));
        break;
    case BoardUi::M:
        drawCaption(
            p, t("VorLa M 屏幕界面", "VorLa M screen UI"),
            t("三种风格 · 2.8 / 3.5 / 4.3-5.0 英寸", "Three styles · 2.8 / 3.5 / 4.3-5.0 inch"));
        drawThreeShots(p, styleShots(fdmMainMenu), 4.0 / 3.0, english);
        break;
    case BoardUi::MLite:
        drawCaption(
            p, t("VorLa M lite 屏幕界面", "VorLa M lite screen UI"),
            t("三种风格 · 2.8 / 3.5 / 4.3-5.0 英寸", "Three styles · 2.8 / 3.5 / 4.3-5.0 inch"));
        drawThreeShots(p, styleShots(fdmPrintingPage), 4.0 / 3.0, english);
        break;
    case BoardUi::MPro:
        drawCaption(p, t("VorLa M pro / pro X 屏幕界面", "VorLa M pro / pro X screen UI"),
                    t("2.8 / 3.5 / 4.3-5.0 英寸", "2.8 / 3.5 / 4.3-5.0 inch"));
        drawThreeShots(p,
                       {{fdmMainMenu, vorlaStyle(), "主菜单", "Main menu"},
                        {temperaturePage, vorlaStyle(), "温度", "Temperature"},
                        {filesPage, vorlaStyle(), "文件", "Files"}},
                       4.0 / 3.0, english);
        drawFootnote(p,
                     t("触摸操作 · 温度预设 · U盘 / SD 卡文件列表",
                       "Touch control · temperature presets · USB stick / SD card file list"));
        break;
    case BoardUi::MPro10:
        drawCaption(p, t("VorLa M pro / pro X 大屏界面", "VorLa M pro / pro X large screen UI"),
                    t("7.0-10.1 英寸横屏", "7.0-10.1 inch landscape"));
        drawDevice(p, QRectF(72, 100, 656, 370), {bigScreenPage, vorlaStyle(), "", ""}, english);
        break;
    }
    return image;
}

// ---------------------------------------------------------------- output

struct Picture {
    QString name;
    std::function<QImage()> draw;
};

QVector<Picture> pictures()
{
    QVector<Picture> list = {
        {"up_back.png", topBar},
        {"up.png", [] { return capsule(166, 30); }},
        {"updata.png", [] { return linkButton(Glyph::Refresh, MarkSide::Right); }},
        {"web.png", [] { return linkButton(Glyph::Globe, MarkSide::Left); }},
        {"cloud.png", [] { return linkButton(Glyph::Cloud, MarkSide::Right); }},
        {"buy.png", [] { return linkButton(Glyph::Cart, MarkSide::Right); }},
        {"find.png", searchButton},
        {"findFrame.png", searchField},
        {"R_Back.png", sideBar},
        {"division.png", separator},
        {"state.png", [] { return sideIcon(Glyph::Board); }},
        {"set.png", [] { return sideIcon(Glyph::Sliders); }},
        {"tool.png", [] { return sideIcon(Glyph::Chip); }},
        {"ui.png", [] { return sideIcon(Glyph::Screen); }},
        {"Mode.png", [] { return sideIcon(Glyph::Puzzle); }},
        {"question.png", [] { return sideIcon(Glyph::Question); }},
        {"Save_b.png", saveIcon},
        {"Open_b.png", openIcon},
        {"get.png", getButtonChinese},
        {"Englishget.png", getButtonEnglish},
        {"talk.png", selectedTag},
        {"frame.png", panelFrame},
        {"R_L.png", panelPointer},
    };
    const QVector<std::pair<BoardUi, QString>> boards = {{BoardUi::R, " R"},
                                                         {BoardUi::M, " M"},
                                                         {BoardUi::MLite, " M lite"},
                                                         {BoardUi::MPro, " M pro"},
                                                         {BoardUi::MPro10, " M pro(10)"}};
    for (bool english : {false, true})
        for (const auto &[ui, suffix] : boards)
            list.append({(english ? "vorlaEnglish" : "vorla") + suffix + ".png",
                         [ui = ui, english] { return boardPicture(ui, english); }});
    return list;
}

bool writeImage(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit())
        return true;
    QTextStream(stderr) << "drawimages: cannot write " << path << ": " << file.errorString()
                        << "\n";
    return false;
}

// Under the prefix "/Images" each picture is known as "Image/<name>", so the
// client finds it at ":/Images/Image/<name>".
bool writeResourceList(const QString &path, const QVector<Picture> &list)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        out.setCodec("UTF-8");
        out << "<RCC>\n    <qresource prefix=\"/Images\">\n";
        for (const Picture &picture : list)
            out << "        <file alias=\"Image/" << picture.name << "\">Images/Image/"
                << picture.name << "</file>\n";
        out << "    </qresource>\n</RCC>\n";
        out.flush();
        if (out.status() == QTextStream::Ok && file.commit())
            return true;
    }
    QTextStream(stderr) << "drawimages: cannot write " << path << ": " << file.errorString()
                        << "\n";
    return false;
}

bool fontInstalled()
{
    if (QFontInfo(uiFont(12)).family() == FontFamily)
        return true;
    QTextStream(stderr) << "drawimages: font \"" << FontFamily << "\" is not installed\n";
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: drawimages <resources folder>\n";
        return 2;
    }
    if (!fontInstalled())
        return 1;
    const QDir resources(arguments.at(1));
    if (!resources.mkpath(QStringLiteral("Images/Image"))) {
        QTextStream(stderr) << "drawimages: cannot create " << resources.filePath("Images/Image")
                            << "\n";
        return 1;
    }
    const QVector<Picture> list = pictures();
    for (const Picture &picture : list)
        if (!writeImage(picture.draw(), resources.filePath("Images/Image/" + picture.name)))
            return 1;
    if (!writeImage(applicationIcon(), resources.filePath(QStringLiteral("vorla-client.png")))
        || !writeResourceList(resources.filePath(QStringLiteral("images.qrc")), list))
        return 1;
    return 0;
}
