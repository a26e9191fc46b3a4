/*
 * Paints the single page of the large screen: a header strip, a column of navigation buttons,
 * three cards and a row of labelled buttons. bigScreenPage() computes the rectangles and passes
 * them to the card functions, which place their content relative to the rectangle received. It
 * draws its own header instead of calling drawHeader(). Sizes are multiples of s.u() or shares of
 * a card, and the readings are fixed samples. Cards paint their panel first, since later drawing
 * covers earlier drawing.
 */
#include "screens.h"

#include <QPainterPath>

#include "drawing.h"

namespace {

// A vase as the model preview of the large screen.
void drawVase(const Screen &s, const QRectF &frame)
{
    // Points are fractions of the frame, so the vase stretches with it. The right and left curves
    // mirror each other about 0.5, for example 0.58 against 0.42 and 0.80 against 0.20, and the
    // last curve ends at the starting point, which closes the shape.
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
    // Limits the fill to the part below 38% of the frame. The vase spans 12% to 88%, so about two
    // thirds of its height look printed. The clip has to be gone before the dashed outline is
    // drawn, hence the two save/restore pairs.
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
    // The 31 units are 8 for the title and 23 below the preview: a gap of 3, then 20 for the name,
    // bar and progress lines. A further line of text needs a larger number here.
    const QRectF preview(inner.left(), inner.top() + 8 * u, inner.width(), inner.height() - 31 * u);
    fillRounded(s.p, preview, 2 * u, s.style.background);
    drawVase(s, preview.adjusted(preview.width() * 0.2, 0, -preview.width() * 0.2, 0));
    const qreal y = preview.bottom() + 3 * u;
    drawLabel(s.p, QRectF(inner.left(), y, inner.width(), 7 * u), "vase_spiral.gcode",
              uiFont(4.6 * u, true), s.style.text, Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(s.p, QRectF(inner.left(), y, inner.width(), 7 * u), "62%", uiFont(4.6 * u, true),
              s.style.accent, Qt::AlignRight | Qt::AlignVCenter);
    // The figures on this card agree with each other: 186 of 300 layers is 62%, and so is 126 of
    // 203 minutes. Change them together.
    drawBar(s, QRectF(inner.left(), y + 9 * u, inner.width(), 3 * u), 0.62);
    const QString progress = s.t("已用 02:06   剩余 01:17   层 186 / 300",
                                 "Elapsed 02:06   Left 01:17   Layer 186 / 300");
    // The wording differs in length between the languages, so the font shrinks if the line is
    // wider than the card.
    drawLabel(s.p, QRectF(inner.left(), y + 13 * u, inner.width(), 7 * u), progress,
              fittedFont(progress, inner.width(), 3.8 * u), s.style.muted,
              Qt::AlignLeft | Qt::AlignVCenter);
}

// Spreads the points evenly over the width and takes their values as shares of the height, 0 at
// the bottom and 1 at the top. Values outside that range leave the rectangle. Pass at least two
// points, because the step is divided by their number less one.
void drawGraph(const Screen &s, const QRectF &rect, const QVector<qreal> &points)
{
    QPolygonF line;
    // With eight points the last index gives 7 / 7, the right edge. The multiplication by the
    // width comes first and keeps the division fractional; i / (size - 1) on its own would be an
    // integer division.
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
    // Curves, names and values are matched by index, nozzle first and bed second. The curves are
    // shares of the graph height and are not computed from the temperatures shown.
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
        // The graph takes the right 45% of the row, starting at 55%, beside the text that begins
        // 10 units from the left.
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
    // One column per name, so a further rate needs only an entry in both lists.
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
    // Measured in the same font that draws the text below; if the two differed, the group would be
    // off centre.
    const qreal textWidth = QFontMetricsF(uiFont(4.6 * u, true)).horizontalAdvance(text);
    // Centres glyph, gap and text as one group. In a button 100 wide with a side of 10, a unit of
    // 2 and text 30 wide, the group is 44 wide and runs from 28 to 72.
    const qreal left = rect.center().x() - (side + 2 * u + textWidth) / 2;
    drawGlyph(s.p, glyph, QRectF(left, rect.center().y() - side / 2, side, side), ink, 2.2);
    // The extra 1 is slack, so that rounding does not make the text wider than its rectangle.
    drawLabel(s.p, QRectF(left + side + 2 * u, rect.top(), textWidth + 1, rect.height()), text,
              uiFont(4.6 * u, true), ink, Qt::AlignLeft | Qt::AlignVCenter);
}
} // namespace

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
    // Buttons of 13 units at a pitch of 17 leave gaps of 4, and the fifth ends at 95 units, just
    // above the lower edge of the main area at 97.
    for (int i = 0; i < navigation.size(); ++i)
        drawGlyphButton(s, QRectF(3 * u, 14 * u + i * 17 * u, 13 * u, 13 * u), navigation[i],
                        i == 0);

    // The left edge clears the navigation column, which ends at 16 units, and the right margin is
    // 3. The height is fixed in units and does not follow the screen's height.
    const QRectF main(20 * u, 14 * u, s.width() - 23 * u, 83 * u);
    const qreal controls = 12 * u, gap = 3 * u;
    const qreal leftWidth = main.width() * 0.48;
    bigPrintCard(s, QRectF(main.left(), main.top(), leftWidth, main.height() - controls - gap));
    const QRectF right(main.left() + leftWidth + gap, main.top(), main.width() - leftWidth - gap,
                       main.height() - controls - gap);
    // The cards are 83 - 12 - 3 = 68 units high. On the right, 64% of that is 43.52, the gap is 3
    // and the rates card gets 21.48, so both columns end level.
    bigTemperatureCard(s, QRectF(right.topLeft(), QSizeF(right.width(), right.height() * 0.64)));
    bigRatesCard(s,
                 QRectF(right.left(), right.top() + right.height() * 0.64 + gap, right.width(),
                        right.height() * 0.36 - gap));

    const QVector<std::pair<Glyph, QString>> buttons = {{Glyph::Sliders, s.t("调整", "Adjust")},
                                                        {Glyph::Pause, s.t("暂停", "Pause")},
                                                        {Glyph::Stop, s.t("停止", "Stop")}};
    // Two gaps for three buttons; the 2 has to follow the length of the list.
    const qreal w = (main.width() - 2 * gap) / buttons.size();
    // The accent goes to the last entry, so the order of the list decides which button stands out.
    for (int i = 0; i < buttons.size(); ++i)
        bigLabelledButton(
            s, QRectF(main.left() + i * (w + gap), main.bottom() - controls, w, controls),
            buttons[i].first, buttons[i].second, i == buttons.size() - 1);
}
