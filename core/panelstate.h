#ifndef PANELSTATE_H
#define PANELSTATE_H

#include <optional>

// Which list of the selector panel is open. The panel keeps no mode of its
// own: these five flags are all there is, and a flag is true while its list
// is closed. The firmware flag outlives the board and language lists, so a
// firmware list left open under one of them is closed, not reopened, by its
// button's next click.
struct PanelState
{
    enum class List { board, language, firmware, screenUi, modules };

    bool boardClosed = true;
    bool languageClosed = true;
    bool firmwareClosed = true;
    bool screenUiClosed = true;
    bool modulesClosed = true;

    // A click on the list's button; true when it opens the list. Opening a
    // list marks the others closed, the firmware list only when a side list
    // opens.
    bool click(List list);
    // Escape, a board choice, a language switch and the page buttons.
    void closeAll();
    // The introduction page keeps the firmware list marked open.
    void closeAllButFirmware();
    // The side list a panel position refers to; of the three at most one is open.
    std::optional<List> openSideList() const;

private:
    bool &closedFlag(List list);
};

#endif // PANELSTATE_H
