#include "layoutrules.h"

namespace LayoutRules {

namespace {

constexpr int sideBarWidth = 160;
// Right edge of an open selector panel, where a page beside it begins.
constexpr int panelRight = 340;
// The notes browser of the firmware page is this high; any other height is
// the screen-UI page, whose notes follow the window height.
constexpr int firmwareNotesHeight = 400;

bool showing(const QRect &r)
{
    return r.width() != 0;
}

QVector<Placement> frame(int w, int h)
{
    return {
        {"pushButton_2", {5, 30, 186, 30}},
        {"pushButton_7", {160, 30, 166, 30}},
        {"pushButton_3", {310, 30, 130, 30}},
        {"pushButton_11", {440, 30, 130, 30}},
        {"pushButton_12", {570, 30, 150, 30}},
        {"pushButton_14", {720, 30, 150, 30}},
        {"lineEdit", {w - 320, 30, 280, 30}},
        {"pushButton", {w - 30, 33, 25, 25}},
        {"label", {0, 0, w + 10, 100}},
        // Side bar: 120-pixel buttons, a 3-pixel separator on the top edge of
        // each following one.
        {"pushButton_4", {0, 100, 160, 120}},
        {"label_3", {0, 220, 160, 3}},
        {"pushButton_5", {0, 220, 160, 120}},
        {"label_4", {0, 340, 160, 3}},
        {"pushButton_6", {0, 340, 160, 120}},
        {"label_5", {0, 460, 160, 3}},
        {"pushButton_8", {0, 460, 160, 120}},
        {"label_6", {0, 580, 160, 3}},
        {"pushButton_9", {0, 580, 160, 120}},
        {"label_7", {0, 700, 160, 3}},
        {"pushButton_13", {0, 700, 160, 120}},
        {"label_8", {0, 820, 160, 3}},
        {"label_2", {0, h / 50, 160, h}},
        {"textBrowser_3", {0, 0, w, h}},
    };
}

ParameterPage parameterPage(int w, int h, bool englishMode)
{
    ParameterPage page;
    page.scrollAreas = {0, 0, w - 160, h - 200};
    if (englishMode) {
        page.saveButtons = {w - 240, h - 190, 37, 37};
        page.hints = {0, h - 200, w - 220, 65};
    } else {
        page.saveButtons = {200, h - 190, 37, 37};
        page.hints = {0, h - 180, w - 220, 65};
    }
    return page;
}

// A page that begins right of the side bar stands beside the open panel (a
// module page, or a page next to the board list, whose panel a resize moves
// to x = 160). Deciding by position keeps each page where it belongs on
// every resize; the width would change its answer once the window grows.
QRect webView(int w, int h, const QRect &now)
{
    if (!showing(now))
        return {};
    if (now.x() > sideBarWidth)
        return {panelRight, 107, w - panelRight, h - 80};
    return {sideBarWidth, 97, w - sideBarWidth, h - 80};
}

// Notes browser and get buttons of the firmware and screen-UI pages; the
// picture's height is the one it has before this resize.
void placeInformationPage(int w, int h, const PageGeometries &now, WindowLayout &out)
{
    const int pictureHeight = now.label_9.height();
    if (now.textBrowser_2.height() == firmwareNotesHeight) {
        out.textBrowser_2 = {360, 107, w - 370, firmwareNotesHeight};
        out.pushButton_15 = {w / 2 + 95, 520, 95, 52};
    } else if (showing(now.textBrowser_2)) {
        out.textBrowser_2 = {360, 107, w - 370, h / 4};
        out.pushButton_15 = {w / 2 + 95, h / 3 + 50, 95, 52};
        if (pictureHeight != 0)
            out.pushButton_15 = {w / 2 + 95, h / 4 + 40 + pictureHeight, 95, 52};
    }
    if (showing(now.pushButton_17)) {
        const int y = h / 4 - 50 + pictureHeight;
        out.pushButton_15 = {w / 2 - 134, y, 95, 52};
        out.pushButton_17 = {w / 2 + 132, y, 95, 52};
        out.pushButton_18 = {w / 2 + 398, y, 95, 52};
    }
    if (showing(now.label_9)) {
        if (w < 1000)
            out.label_9 = {w / 2 - 220, h / 4 + 107, 400, 245};
        else
            out.label_9 = {w / 2 - 220, h / 4 + 107, 800, 490};
    }
}

} // namespace

WindowLayout layoutWindow(int w, int h, bool englishMode, const PageGeometries &now)
{
    WindowLayout out;
    out.frame = frame(w, h);
    if (showing(now.tabWidget)) {
        out.tabWidget = {160, 100, w - 160, h - 80};
        out.parameterPage = parameterPage(w, h, englishMode);
    }
    if (showing(now.selectorPanel))
        out.selectorPanel = {160, 108, 180, 730};
    out.webView = webView(w, h, now.webView);
    if (showing(now.plainTextEdit))
        out.plainTextEdit = {160, 100, w - 160, h - 80};
    placeInformationPage(w, h, now, out);
    return out;
}

} // namespace LayoutRules
