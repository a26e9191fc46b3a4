/*
 * Paints the parts that mock-up screens are built of and supplies the colour styles they come in.
 * The drawing functions take painter, size, language and style from the Screen passed in. Lengths
 * are mostly multiples of s.u() and colours mostly come from s.style, so the same calls suit
 * different sizes and styles. drawHeader returns the rectangle left below it, which can serve as
 * the area of a grid.
 */
#include "screens.h"

#include "drawing.h"

// The values follow the field order of ScreenStyle. Nearly all are QColor, so reordering the
// struct would swap colours here without a compile error. The closing QColor() is invalid: tiles
// without a border.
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

// The one style with a valid tileBorder; drawTile outlines its tiles, which have the same colour
// as the panel.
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

namespace {

void drawTile(const Screen &s, const QRectF &rect, const MenuItem &item, const QColor &fill)
{
    const QPen border
        = s.style.tileBorder.isValid() ? QPen(s.style.tileBorder, 1) : QPen(Qt::NoPen);
    fillRounded(s.p, rect, 3 * s.u(), fill, border);
    // A tile of 100 by 80 gets a glyph box of 35.2, starting 11.2 below the top; the caption takes
    // the remaining 33.6.
    const qreal side = qMin(rect.width(), rect.height()) * 0.44;
    const QRectF box(rect.center().x() - side / 2, rect.top() + rect.height() * 0.14, side, side);
    drawGlyph(s.p, item.glyph, box, s.style.tileText, 2.0);
    const QRectF caption(rect.left() + 2, box.bottom(), rect.width() - 4,
                         rect.bottom() - box.bottom());
    const QString name = s.t(item.chinese, item.english);
    drawLabel(s.p, caption, name, fittedFont(name, caption.width(), 6.8 * s.u()), s.style.tileText);
}

} // namespace

void drawTileGrid(const Screen &s, const QRectF &area, const QVector<MenuItem> &items, int columns)
{
    // Rounds up so that a partly filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows. columns must be at least 1.
    const int rows = (items.size() + columns - 1) / columns;
    const qreal gap = 3.5 * s.u();
    // Gaps also run along the outer edges, one more than there are columns: a width of 328 with
    // gaps of 7 and 3 columns gives tiles of 100.
    const qreal w = (area.width() - gap * (columns + 1)) / columns;
    const qreal h = (area.height() - gap * (rows + 1)) / rows;
    for (int i = 0; i < items.size(); ++i) {
        const QRectF rect(area.left() + gap + (i % columns) * (w + gap),
                          area.top() + gap + (i / columns) * (h + gap), w, h);
        // The colours repeat: with six of them, the seventh item gets the first again. The style
        // must hold at least one, or the modulo divides by zero.
        drawTile(s, rect, items[i], s.style.tiles[i % s.style.tiles.size()]);
    }
}

void drawButton(const Screen &s, const QRectF &rect, const QString &text, bool accent)
{
    // Accented text is white in every style, because a style's own text colour may be dark, as in
    // colourfulStyle.
    fillRounded(s.p, rect, 2.5 * s.u(), accent ? s.style.accent : s.style.panel);
    drawLabel(s.p, rect, text, fittedFont(text, rect.width() - 4, 6 * s.u(), true),
              accent ? White : s.style.text);
}

void drawGlyphButton(const Screen &s, const QRectF &rect, Glyph glyph, bool accent)
{
    fillRounded(s.p, rect, 2.5 * s.u(), accent ? s.style.accent : s.style.panel);
    const qreal side = qMin(rect.width(), rect.height()) * 0.7;
    drawGlyph(s.p, glyph,
              QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side),
              accent ? White : s.style.text, 2.2);
}

// fraction is expected between 0 and 1; it is not clamped, so a larger value would draw past the
// track.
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
    // Gaps lie only between the buttons: 4 glyphs in a width of 209 with gaps of 3 get 50 each.
    const qreal w = (area.width() - gap * (glyphs.size() - 1)) / glyphs.size();
    for (int i = 0; i < glyphs.size(); ++i)
        drawGlyphButton(s, QRectF(area.left() + i * (w + gap), area.top(), w, area.height()),
                        glyphs[i], i == glyphs.size() - 1);
}

void valueCard(const Screen &s, const QRectF &card, Glyph glyph, const QString &name,
               const QString &value)
{
    const qreal u = s.u();
    fillRounded(s.p, card, 3 * u, s.style.panel);
    const qreal side = card.height() * 0.62;
    drawGlyph(s.p, glyph, QRectF(card.left() + 2 * u, card.center().y() - side / 2, side, side),
              s.style.accent);
    // The left inset is the glyph's margin of 2u, its side and 2u of space after it; the negative
    // values move the right and bottom edges inwards.
    const QRectF text = card.adjusted(side + 4 * u, 1.5 * u, -2 * u, -1.5 * u);
    drawLabel(s.p, QRectF(text.topLeft(), QSizeF(text.width(), text.height() / 2)), name,
              fittedFont(name, text.width(), 5.5 * u), s.style.muted,
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(s.p, QRectF(text.left(), text.center().y(), text.width(), text.height() / 2), value,
              fittedFont(value, text.width(), 7 * u, true), s.style.text,
              Qt::AlignLeft | Qt::AlignVCenter);
}
