#include "layoutrules.h"

#include <iterator>
#include <tuple>

namespace LayoutRules {

namespace {

constexpr int sideBarWidth = 160;
// Right edge of an open selector panel, where a page beside it begins.
constexpr int panelRight = 340;
constexpr QRect panelFrame(0, 108, 180, 730);
// The firmware notes of a board with one screen size are this high; all
// other notes follow the window height.
constexpr int fixedNotesHeight = 400;
// The rightmost top-bar button and the lowest side button: the search field
// must stay right of the one, the window bottom below the other.
constexpr QRect shopButtonRect(720, 30, 150, 30);
constexpr int searchFieldFromRight = 320;
constexpr int fullPitch = 120;

constexpr int topBarHeight = 100;
constexpr int sideButtonCount = 6;
// The smallest side button still holds its icon and caption.
constexpr int compactPitch = 64;

// The side bar from the top bar down: a 3-pixel separator on the top edge of
// each button after the first, and one below the last.
QVector<Placement> sideButtons(int pitch)
{
    using F = FrameWidget;
    const F order[] = {F::introductionButton, F::parametersSeparator, F::parametersButton,
                       F::firmwareSeparator,  F::firmwareButton,      F::screenUiSeparator,
                       F::screenUiButton,     F::modulesSeparator,    F::modulesButton,
                       F::problemCasesSeparator, F::problemCasesButton, F::sideBarEnd};
    QVector<Placement> out;
    for (int i = 0; i < int(std::size(order)); ++i) {
        const int top = topBarHeight + (i + 1) / 2 * pitch;
        const bool separator = i % 2 == 1;
        out.append({order[i], {0, top, sideBarWidth, separator ? 3 : pitch}});
    }
    return out;
}

QVector<Placement> frame(int w, int h, int room)
{
    using F = FrameWidget;
    QVector<Placement> out = {
        {F::boardButton, {5, 30, 186, 30}},
        {F::languageButton, {160, 30, 166, 30}},
        {F::updateButton, {310, 30, 130, 30}},
        {F::websiteButton, {440, 30, 130, 30}},
        {F::cloudButton, {570, 30, 150, 30}},
        {F::shopButton, shopButtonRect},
        {F::searchField, {w - searchFieldFromRight, 30, 280, 30}},
        {F::searchButton, {w - 30, 33, 25, 25}},
        {F::topBar, {0, 0, w + 10, topBarHeight}},
    };
    out += sideButtons(sideButtonPitch(room));
    out.append({F::sideBar, {0, h / 50, sideBarWidth, h}});
    out.append({F::background, {0, 0, w, h}});
    return out;
}

} // namespace

// The tabs are as wide as the scroll areas.
SearchPlacement parameterSearch(int centralWidth)
{
    const int right = centralWidth - 160;
    return {{right - 300, 0, 200, 24}, {right - 95, 0, 90, 24}};
}

namespace {

QRect webView(int w, int h, const Page &page, int centralTop)
{
    if (!page.web)
        return {};
    return webPage(w, centralTop + h, page.webBesidePanel);
}

auto fields(const Page &p)
{
    return std::tie(p.parameters, p.panelOpen, p.web, p.webBesidePanel, p.problemCases, p.notes,
                    p.fixedNotes, p.picture, p.getFirst, p.getSecond, p.getThird);
}

} // namespace

// The tab pages end at the status bar too: their lower children keep their
// distances to the pages' bottom edge.
ParameterPage parameterPage(int w, int h, bool englishMode)
{
    ParameterPage page;
    page.search = parameterSearch(w);
    if (englishMode) {
        page.saveButtons = {w - 240, h - 210, 37, 37};
        page.hints = {0, h - 220, w - 220, 65};
    } else {
        page.saveButtons = {200, h - 210, 37, 37};
        page.hints = {0, h - 200, w - 220, 65};
    }
    // The hint's text runs on right after the arrow, so the open button
    // stands above the arrow, beside the restore button. The arrow keeps its
    // minimum size of 50 by 50. The view ends above the two: over it they
    // would hide a value or a match at its lower edge.
    page.openButtons = englishMode ? QRect(w - 240, h - 252, 37, 37) : QRect(206, h - 252, 37, 37);
    page.restoreButtons = {w - 430, h - 252, 170, 37};
    page.scrollAreas = {0, 0, w - 160, page.restoreButtons.top() - 4};
    return page;
}

int parameterPageHeight(int records, int columnsTop, int minimum)
{
    if (records <= 0)
        return minimum;
    return qMax(minimum, columnsTop + (records + 1) * parameterRecordPitch);
}

// The get buttons stand over the lower part of the picture as it is at this
// size.
InformationPage informationPage(int w, int h, const Page &page, int room)
{
    InformationPage out;
    if (page.picture) {
        if (w < 1000 || compact(room))
            out.boardPicture = {w / 2 - 220, h / 4 + 107, 400, 245};
        else
            out.boardPicture = {w / 2 - 220, h / 4 + 107, 800, 490};
    }
    // In a low room the fixed notes end where their get button still fits.
    const int fixedNotes = qMin(fixedNotesHeight, room - 180);
    if (page.notes)
        out.notes = {360, 107, w - 370, page.fixedNotes ? fixedNotes : h / 4};

    // In a low window a third of the height no longer clears the notes.
    const int belowNotes =
        compact(room) ? qMax(h / 3 + 50, out.notes.bottom() + 14) : h / 3 + 50;
    const int pictureHeight = out.boardPicture.height();
    const int styleRow = h / 4 - 50 + pictureHeight;
    if (page.getFirst) {
        if (page.getSecond)
            out.getFirst = {w / 2 - 134, styleRow, 95, 52};
        else if (page.picture)
            out.getFirst = {w / 2 + 95, h / 4 + 40 + pictureHeight, 95, 52};
        else if (page.fixedNotes)
            out.getFirst = {w / 2 + 95, 107 + fixedNotes + 13, 95, 52};
        else
            out.getFirst = {w / 2 + 95, belowNotes, 95, 52};
    }
    if (page.getSecond)
        out.getSecond = {w / 2 + 132, styleRow, 95, 52};
    if (page.getThird)
        out.getThird = {w / 2 + 398, styleRow, 95, 52};
    return out;
}

bool Page::operator==(const Page &other) const
{
    return fields(*this) == fields(other);
}

bool collapsed(const QRect &pageWidget)
{
    return pageWidget == QRect(0, 0, 0, 0);
}

Page pageShowing(const PageGeometries &now, bool oneScreenSize)
{
    Page page;
    page.parameters = !collapsed(now.parameters);
    page.panelOpen = now.selectorPanel.width() != 0;
    page.web = !collapsed(now.webView);
    page.webBesidePanel = page.web && now.webView.x() > sideBarWidth;
    page.problemCases = !collapsed(now.problemCases);
    page.notes = !collapsed(now.notes);
    page.picture = !collapsed(now.boardPicture);
    // Only the firmware page shows notes without the board picture.
    page.fixedNotes = page.notes && !page.picture && oneScreenSize;
    page.getFirst = !collapsed(now.getFirst);
    page.getSecond = !collapsed(now.getSecond);
    page.getThird = !collapsed(now.getThird);
    return page;
}

bool compact(int room)
{
    return room < fullRoom;
}

int sideButtonPitch(int room)
{
    return qBound(compactPitch, (room - topBarHeight) / sideButtonCount, fullPitch);
}

WindowLayout layoutWindow(int w, int h, bool englishMode, const Page &page, int centralTop,
                          int room)
{
    WindowLayout out;
    out.frame = frame(w, h, room);
    if (page.parameters) {
        out.parameters = contentPage(w, h);
        out.parameterPage = parameterPage(w, h, englishMode);
    }
    if (page.panelOpen)
        out.selectorPanel = openPanel(sideBarWidth, centralTop + h);
    out.webView = webView(w, h, page, centralTop);
    if (page.problemCases)
        out.problemCases = contentPage(w, h);
    const InformationPage information = informationPage(w, h, page, room);
    out.notes = information.notes;
    out.getFirst = information.getFirst;
    out.getSecond = information.getSecond;
    out.getThird = information.getThird;
    out.boardPicture = information.boardPicture;
    return out;
}

QRect contentPage(int w, int h)
{
    return pageArea(sideBarWidth, 100, w, h);
}

QRect webPage(int w, int statusBarTop, bool besidePanel)
{
    if (besidePanel)
        return pageArea(panelRight, 107, w, statusBarTop);
    return pageArea(sideBarWidth, 97, w, statusBarTop);
}

QRect pageArea(int x, int y, int right, int statusBarTop)
{
    return {x, y, right - x, statusBarTop - y};
}

QRect openPanel(int x, int statusBarTop)
{
    // Its width alone says that it is open, so a window too low for it keeps it so.
    const int height = qBound(0, statusBarTop - panelFrame.y(), panelFrame.height());
    return {x, panelFrame.y(), panelFrame.width(), height};
}

QSize minimumCentralSize(int room)
{
    return {shopButtonRect.right() + 1 + searchFieldFromRight,
            topBarHeight + sideButtonCount * sideButtonPitch(room)};
}

QRect openingGeometry(const QRect &wanted, const QRect &available, const QMargins &frame)
{
    const QRect inside = available.marginsRemoved(frame);
    QRect out(wanted.topLeft(), wanted.size().boundedTo(inside.size()));
    out.moveRight(qMin(out.right(), inside.right()));
    out.moveBottom(qMin(out.bottom(), inside.bottom()));
    out.moveLeft(qMax(out.left(), inside.left()));
    out.moveTop(qMax(out.top(), inside.top()));
    return out;
}

} // namespace LayoutRules
