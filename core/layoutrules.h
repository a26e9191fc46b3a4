#ifndef LAYOUTRULES_H
#define LAYOUTRULES_H

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QVector>

#include <optional>

// Where a resize puts every widget of the window, as a function of the
// central widget's size, the language and the page that is showing. A page
// is showing while its widgets are not collapsed, so the widgets' geometries
// are the only page state there is; which page shows is read from them
// (pageShowing) before the size is looked at, and every rectangle a resize
// gives a showing widget reads as showing again. So a resize never opens or
// closes a page, and the layout after it does not depend on earlier sizes.
namespace LayoutRules {

// room: the central widget's height in a window that fills the screen's
// available area. Below fullRoom the arrangement is compact: the side
// buttons share the room, the board picture is the small one and the
// one-size firmware notes leave their get button in sight; from fullRoom up
// nothing depends on it.
constexpr int fullRoom = 820;
bool compact(int room);

// Current geometries of the widgets whose placement depends on their page.
struct PageGeometries
{
    QRect parameters;    // the parameters page's tabs
    QRect selectorPanel; // window coordinates
    QRect webView;       // window coordinates
    QRect problemCases;
    QRect notes;         // firmware / screen-UI notes
    QRect getFirst;      // the get buttons, first to third
    QRect getSecond;
    QRect getThird;
    QRect boardPicture;  // of the screen-UI page
};

// Which page widgets show. A page widget is hidden only when collapsed to
// (0, 0, 0, 0); a showing one may have lost its width in a small window and
// still shows when the window grows again. The panel is closed at several
// points, always with zero width.
struct Page
{
    bool parameters = false;
    bool panelOpen = false;
    bool web = false;
    // A page that begins right of the side bar stands beside the open panel
    // (a module page, or a page next to the board list).
    bool webBesidePanel = false;
    bool problemCases = false;
    bool notes = false;
    // The firmware notes of a board with one screen size have a fixed height.
    bool fixedNotes = false;
    bool picture = false;
    bool getFirst = false;
    bool getSecond = false;
    bool getThird = false;

    bool operator==(const Page &other) const;
    bool operator!=(const Page &other) const { return !(*this == other); }
};

bool collapsed(const QRect &pageWidget);
// oneScreenSize: the selected board offers one screen size.
Page pageShowing(const PageGeometries &now, bool oneScreenSize);

// The widgets of the central widget that every resize places: the top bar,
// the side bar with the separators on its buttons' top edges, and the page
// background.
enum class FrameWidget {
    boardButton,
    languageButton,
    updateButton,
    websiteButton,
    cloudButton,
    shopButton,
    searchField,
    searchButton,
    topBar,
    introductionButton,
    parametersSeparator,
    parametersButton,
    firmwareSeparator,
    firmwareButton,
    screenUiSeparator,
    screenUiButton,
    modulesSeparator,
    modulesButton,
    problemCasesSeparator,
    problemCasesButton,
    sideBarEnd,
    sideBar,
    background,
};

struct Placement
{
    FrameWidget widget;
    QRect rect;
};

// Children of the parameters page; each rectangle serves both tabs.
// The search field and its match count, top right of the tabs beside the
// tab bar.
struct SearchPlacement
{
    QRect field;
    QRect count;
};
SearchPlacement parameterSearch(int centralWidth);

struct ParameterPage
{
    QRect scrollAreas;
    QRect saveButtons;
    QRect hints;
    // Beside the arrow, and where no hint text runs.
    QRect openButtons;
    QRect restoreButtons;
    SearchPlacement search;
};

// The notes, the get buttons and the board picture of the firmware and
// screen-UI pages; each showing page widget gets its rectangle, the others
// stay collapsed.
struct InformationPage
{
    QRect notes;
    QRect getFirst;
    QRect getSecond;
    QRect getThird;
    QRect boardPicture;
};
InformationPage informationPage(int w, int h, const Page &page, int room = fullRoom);

struct WindowLayout
{
    // Top bar, side bar and page background.
    QVector<Placement> frame;
    QRect parameters;
    // Absent while the parameters page is collapsed: its children stay put.
    std::optional<ParameterPage> parameterPage;
    QRect selectorPanel;
    QRect webView;
    QRect problemCases;
    QRect notes;
    QRect getFirst;
    QRect getSecond;
    QRect getThird;
    QRect boardPicture;
};

// w and h: size of the central widget; centralTop: its top in window
// coordinates, where the web view is placed.
// The parameter tabs' children at a central widget of w by h.
ParameterPage parameterPage(int w, int h, bool englishMode);

// A record of a parameters view (its comment and head rows, its field and
// box) takes this many pixels down the view's page.
constexpr int parameterRecordPitch = 120;

// How far a parameters view's page scrolls: the board's height, or, for a
// template whose records do not fit it, down to one record's room below the
// last record. columnsTop: where the first record starts on the page.
int parameterPageHeight(int records, int columnsTop, int minimum);

WindowLayout layoutWindow(int w, int h, bool englishMode, const Page &page, int centralTop,
                          int room = fullRoom);

// Height of each side button, the distance between their top edges.
int sideButtonPitch(int room);

// The parameters and problem-cases pages, in central widget coordinates.
QRect contentPage(int w, int h);

// The web view's page, in window coordinates: right of the side bar, or
// beside the open panel (a module page, or a page next to the board list).
QRect webPage(int w, int statusBarTop, bool besidePanel);

// A page from its top-left corner to the right edge and down to the top of
// the status bar, all in the page's own coordinates.
QRect pageArea(int x, int y, int right, int statusBarTop);

// The open selector panel with its left edge at x (window coordinates): as
// high as its frame, or up to the status bar in a lower window.
QRect openPanel(int x, int statusBarTop);

// Where a closing list leaves the panel: the board and language lists and
// the pages put it at the one, a side list's own button at the other. Only
// the zero width counts as closed, so a resize moves either to (0, 0, 0, 0).
constexpr QRect panelClosed(158, 105, 0, 0);
constexpr QRect sideListClosed(160, 108, 0, 0);

// The smallest central widget on which the search field clears the top-bar
// buttons and the whole side bar is inside.
QSize minimumCentralSize(int room = fullRoom);

// Where the window opens: its wanted place moved and, where it must be,
// shrunk so that with the window manager's frame it lies inside the
// screen's available area.
QRect openingGeometry(const QRect &wanted, const QRect &available, const QMargins &frame);

} // namespace LayoutRules

#endif // LAYOUTRULES_H
