/*
 * Paints one 800 by 490 card per BoardUi value, labelled in Chinese or English. boardPicture draws
 * the card and its heading first, since the card's fill would cover anything painted earlier, then
 * the device screens and, for some boards, a footnote. Each screen is a page function run with a
 * style inside a clipped, shifted painter, so one page can be reused in several looks and sizes.
 * All positions are fixed numbers on that card, so moving one block means checking its neighbours.
 */
#include "boards.h"

#include "drawing.h"
#include "screens.h"

namespace {

using Page = void (*)(const Screen &);

// Both captions are UTF-8 and held as bare pointers, so they must outlive the shot; string
// literals do.
struct Shot {
    Page page;
    ScreenStyle style;
    const char *chinese;
    const char *english;
};

// The frame reaches 7 units beyond the screen, so it is painted before the clip is set. The clip
// comes before the shift because its rectangle is in card coordinates; afterwards the page draws
// from (0, 0). The captions are not read here.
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
    // The half-unit inset keeps the 1-wide outline, centred on the edge, inside the picture.
    fillRounded(p, QRectF(0.5, 0.5, 799, 489), 14, CardFill, QPen(CardLine, 1));
    p.fillRect(QRectF(28, 27, 6, 28), Cyan);
    drawLabel(p, QRectF(46, 18, 480, 46), title, uiFont(24, true), Heading,
              Qt::AlignLeft | Qt::AlignVCenter);
    // This box overlaps the title's between x 380 and 526, so a long title and a long subtitle
    // would collide.
    drawLabel(p, QRectF(380, 18, 392, 46), subtitle, uiFont(15), Muted,
              Qt::AlignRight | Qt::AlignVCenter);
    p.fillRect(QRectF(28, 72, 744, 1), CardLine);
}

// Three screens centred on x 133, 400 and 667, where the screen-UI page
// puts its three get buttons under the picture's captions.
void drawThreeShots(QPainter &p, const QVector<Shot> &shots, qreal aspect, bool english)
{
    // An aspect of 4:3 gives height 168 and a bottom edge at 268, so captions span 282 to 306,
    // clear of the footnote at 334.
    const qreal width = 224, height = width / aspect, top = 100;
    for (int i = 0; i < shots.size(); ++i) {
        // A fourth shot would be centred at 933, off the card.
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

} // namespace

QImage boardPicture(BoardUi ui, bool english)
{
    QImage image = canvas(800, 490);
    QPainter p(&image);
    prepare(p);
    const auto t = [english](const char *chinese, const char *english_) {
        return QString::fromUtf8(english ? english_ : chinese);
    };
    // Without a default, an unhandled value would return the canvas with no card.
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
        // The screen ends at y 470, which leaves no room for a footnote.
        drawDevice(p, QRectF(72, 100, 656, 370), {bigScreenPage, vorlaStyle(), "", ""}, english);
        break;
    }
    return image;
}
