/*
 * Turns clicks on the list buttons into changes of the five closed flags: click closes an open
 * list, or marks others closed and opens its own, and openSideList reads the flags back.
 */
#include "panelstate.h"

#include <QtGlobal>

bool &PanelState::closedFlag(List list)
{
    switch (list) {
    case List::board: return boardClosed;
    case List::language: return languageClosed;
    case List::firmware: return firmwareClosed;
    case List::screenUi: return screenUiClosed;
    case List::modules: return modulesClosed;
    }
    Q_UNREACHABLE();
}

bool PanelState::click(List list)
{
    bool &closed = closedFlag(list);
    if (!closed) {
        closed = true;
        return false;
    }
    if (list == List::board || list == List::language)
        closeAllButFirmware();
    else
        closeAll();
    // Has to come last: the closing above has also set this list's flag, which the reference
    // points to.
    closed = false;
    return true;
}

void PanelState::closeAll()
{
    closeAllButFirmware();
    firmwareClosed = true;
}

void PanelState::closeAllButFirmware()
{
    boardClosed = true;
    languageClosed = true;
    screenUiClosed = true;
    modulesClosed = true;
}

std::optional<PanelState::List> PanelState::openSideList() const
{
    if (!firmwareClosed)
        return List::firmware;
    if (!screenUiClosed)
        return List::screenUi;
    if (!modulesClosed)
        return List::modules;
    return std::nullopt;
}
