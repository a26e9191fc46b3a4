/*
 * Paints the pages of a filament printer's screen from fixed sample values. The pages call
 * drawHeader() first and lay out their content in the rectangle it returns, with lengths given as
 * multiples of s.u() so that the layout grows with the unit. Colours come from s.style, and texts
 * that differ by language go through s.t(). Nothing is stored between calls: a page paints
 * straight onto s.p.
 */
#include "screens.h"

#include "drawing.h"

namespace {

// These are the current readings that temperaturePage() and fdmPrintingPage() also show in their
// bodies, so the numbers have to change together.
const QString FdmStatus = QString::fromUtf8("E 205°  B 60°");

// Laid out for a row 24 units high. The bar shows current / maximum, so maximum must not be zero;
// the target appears only in the text.
void temperatureRow(const Screen &s, const QRectF &row, const QString &name, int current,
                    int target, int maximum)
{
    const qreal u = s.u();
    fillRounded(s.p, row, 3 * u, s.style.panel);
    drawGlyph(s.p, Glyph::Thermometer,
              QRectF(row.left() + 2 * u, row.top() + 3 * u, 18 * u, 18 * u), s.style.accent);
    // The 52 units are 22 for the glyph on the left and 30 on the right, where the two buttons
    // take 26 and leave a gap of 4. Name and reading share this rectangle, aligned to opposite
    // ends.
    const QRectF text(row.left() + 22 * u, row.top() + 2 * u, row.width() - 52 * u, 11 * u);
    drawLabel(s.p, text, name, uiFont(6.5 * u), s.style.text, Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(s.p, text, QString::fromUtf8("%1 / %2 °C").arg(current).arg(target),
              uiFont(7 * u, true), s.style.text, Qt::AlignRight | Qt::AlignVCenter);
    // The cast keeps the division fractional: 205 of 260 gives about 0.79, where integer division
    // would give 0.
    drawBar(s, QRectF(text.left(), row.top() + 15.5 * u, text.width(), 3.5 * u),
            qreal(current) / maximum);
    const qreal side = 11 * u;
    const qreal y = row.center().y() - side / 2;
    drawButton(s, QRectF(row.right() - 2 * side - 4 * u, y, side, side), QString::fromUtf8("−"),
               true);
    drawButton(s, QRectF(row.right() - side - 2 * u, y, side, side), QStringLiteral("+"), true);
}

} // namespace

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

void temperaturePage(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("温度", "Temperature"), FdmStatus);
    // The two rows end 52 units below the top of the area and the presets take its last 14, so the
    // area must be at least 66 units high to keep them apart.
    const qreal u = s.u(), pad = 4 * u;
    const QRectF area = body.adjusted(pad, pad, -pad, -pad);
    temperatureRow(s, QRectF(area.left(), area.top(), area.width(), 24 * u), s.t("喷头", "Nozzle"),
                   205, 210, 260);
    temperatureRow(s, QRectF(area.left(), area.top() + 28 * u, area.width(), 24 * u),
                   s.t("热床", "Bed"), 60, 60, 110);
    const QStringList presets
        = {QStringLiteral("PLA"), QStringLiteral("ABS"), s.t("冷却", "Cool"), s.t("返回", "Back")};
    // Three gaps between four buttons: an area of 129 units gives buttons 30 units wide. Both
    // numbers are tied to the length of presets.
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
    // Matched to names by index, so both lists need the same length.
    const QStringList sizes = {"3.2 MB", "0.4 MB", "1.8 MB", "2.6 MB", "5.1 MB"};
    const qreal navHeight = 14 * u;
    // The three pads lie above the list, between list and buttons, and below the buttons. A body
    // of 98 units leaves 98 - 14 - 9 = 75, or 15 for each of the five files, of which 14 are
    // painted and 1 separates the rows.
    const qreal rowHeight = (body.height() - navHeight - 3 * pad) / names.size();
    for (int i = 0; i < names.size(); ++i) {
        const QRectF row(pad, body.top() + pad + i * rowHeight, s.width() - 2 * pad, rowHeight - u);
        const bool selected = i == 1;
        fillRounded(s.p, row, 2 * u, selected ? s.style.accent : s.style.panel);
        const QColor ink = selected ? White : s.style.text;
        const qreal side = row.height() * 0.7;
        drawGlyph(s.p, Glyph::File,
                  QRectF(row.left() + 2 * u, row.center().y() - side / 2, side, side), ink);
        // Starts 3 units after the glyph, which itself sits 2 units inside the row.
        const QRectF text = row.adjusted(side + 5 * u, 0, -3 * u, 0);
        drawLabel(s.p, text, names[i], uiFont(6.2 * u), ink, Qt::AlignLeft | Qt::AlignVCenter);
        drawLabel(s.p, text, sizes[i], uiFont(5.5 * u), selected ? White : s.style.muted,
                  Qt::AlignRight | Qt::AlignVCenter);
    }
    // Placed from the bottom of the whole screen, while the rows are measured from the body; the
    // two meet as planned when the body reaches that bottom edge.
    drawRowOfButtons(s,
                     QRectF(pad, s.size.height() - pad - navHeight, s.width() - 2 * pad, navHeight),
                     {Glyph::Back, Glyph::Up, Glyph::Down, Glyph::Print});
}

void fdmPrintingPage(const Screen &s)
{
    const QRectF body = drawHeader(s, s.t("打印中", "Printing"), FdmStatus);
    const qreal u = s.u(), pad = 4 * u;
    const QRectF area = body.adjusted(pad, pad, -pad, -pad);
    drawGlyph(s.p, Glyph::File, QRectF(area.left(), area.top(), 11 * u, 11 * u), s.style.accent);
    drawLabel(s.p, QRectF(area.left() + 13 * u, area.top(), area.width(), 11 * u), "benchy.gcode",
              uiFont(7 * u, true), s.style.text, Qt::AlignLeft | Qt::AlignVCenter);
    // Bar and percentage are separate literals that must agree, also with the times below: 85 of
    // 189 minutes is 45%. Both are centred 17.5 units below the top of the area.
    drawBar(s, QRectF(area.left(), area.top() + 15 * u, area.width() - 18 * u, 5 * u), 0.45);
    drawLabel(s.p, QRectF(area.right() - 16 * u, area.top() + 12 * u, 16 * u, 11 * u), "45%",
              uiFont(6.5 * u, true), s.style.text, Qt::AlignRight | Qt::AlignVCenter);
    drawLabel(s.p, QRectF(area.left(), area.top() + 22 * u, area.width(), 9 * u),
              s.t("已用 01:25   剩余 01:44", "Elapsed 01:25   Left 01:44"), uiFont(5.8 * u),
              s.style.muted, Qt::AlignLeft | Qt::AlignVCenter);
    // The cards end at 51 units and the buttons take the last 14, so this page needs an area at
    // least 65 units high.
    const qreal cardTop = area.top() + 33 * u, cardWidth = (area.width() - 3 * u) / 2;
    valueCard(s, QRectF(area.left(), cardTop, cardWidth, 18 * u), Glyph::Thermometer,
              s.t("喷头", "Nozzle"), QString::fromUtf8("205 / 210 °C"));
    valueCard(s, QRectF(area.left() + cardWidth + 3 * u, cardTop, cardWidth, 18 * u),
              Glyph::Thermometer, s.t("热床", "Bed"), QString::fromUtf8("60 / 60 °C"));
    drawRowOfButtons(s, QRectF(area.left(), area.bottom() - 14 * u, area.width(), 14 * u),
                     {Glyph::Sliders, Glyph::Pause, Glyph::Stop});
}
