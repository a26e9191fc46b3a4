/*
 * Paints the pages of a resin printer's screen: the main menu, a running print and the settings.
 * As in the filament pages, drawHeader() returns the body rectangle, lengths are multiples of
 * s.u(), and the values shown are fixed samples. Strips along the bottom are set aside first, and
 * the rest of the page is sized from what remains.
 */
#include "screens.h"

#include "drawing.h"

namespace {

// One cross-section of a ring, as the projector shows it.
void drawSlice(const Screen &s, const QRectF &frame)
{
    fillRounded(s.p, frame, 2 * s.u(), Qt::black);
    // Expects a square frame, since the sizes follow its width alone. For a width of 100 the ring
    // covers radii 23 to 33, and the disc above it, centred 38 from the middle with radius 9,
    // covers 29 to 47. It thus overlaps the ring and stays inside the frame.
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

} // namespace

void dlpMainMenu(const Screen &s)
{
    const QRectF body = drawHeader(s, QStringLiteral("VorLa R"), s.t("就绪", "Ready"));
    const qreal u = s.u(), strip = 13 * u;
    // The tiles give up the lowest 13 units to the info line, which is measured from the bottom of
    // the screen and keeps 2 units free beneath it.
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

void dlpPrintingPage(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("打印中", "Printing"), QStringLiteral("ring.zip"));
    const qreal u = s.u(), pad = 4 * u;
    const QRectF area = body.adjusted(pad, pad, -pad, -pad);
    const qreal bottom = 13 * u;
    // The slice is a square as high as the space above the bottom strip, and the value column gets
    // the remaining width, so the area must be clearly wider than it is high.
    const qreal side = area.height() - bottom - 3 * u;
    drawSlice(s, QRectF(area.topLeft(), QSizeF(side, side)));
    const QRectF column(area.left() + side + 4 * u, area.top(), area.width() - side - 4 * u, side);
    // Three cards with two gaps of 2 units; the divisor and the 4 depend on the number of rows.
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
    // The right 52 units hold the percentage and the buttons: the label spans 51 to 37 units from
    // the right edge, the buttons the last 35. The 14% matches layer 120 of 850 in the card above.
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
    // The values are matched to the labels by index, and the rows share the height evenly, with
    // 1.5 units of each left as a gap.
    const qreal rowHeight = (body.height() - 2 * pad) / labels.size();
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF row(pad, body.top() + pad + i * rowHeight, s.width() - 2 * pad,
                         rowHeight - 1.5 * u);
        fillRounded(s.p, row, 2 * u, s.style.panel);
        const QRectF text = row.adjusted(3 * u, 0, -3 * u, 0);
        const QString label = s.t(labels[i].first, labels[i].second);
        // The limit of 55% keeps long labels off the value box. In a row 100 units wide the label
        // ends by 3 + 0.55 * 94 = 54.7, while the box starts at 64.
        drawLabel(s.p, text, label, fittedFont(label, text.width() * 0.55, 6.2 * u), s.style.text,
                  Qt::AlignLeft | Qt::AlignVCenter);
        const QRectF value(row.right() - 36 * u, row.top() + 1.5 * u, 34 * u, row.height() - 3 * u);
        fillRounded(s.p, value, 2 * u, s.style.background);
        // The font is fitted to the box less 2 units, which leaves a margin of 1 on either side of
        // the centred value.
        drawLabel(s.p, value, values[i], fittedFont(values[i], value.width() - 2 * u, 6 * u, true),
                  s.style.accent);
    }
}
