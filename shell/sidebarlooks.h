#ifndef SIDEBARLOOKS_H
#define SIDEBARLOOKS_H

#include "panelstate.h"

class QPushButton;

struct SideBarButtons
{
    QPushButton *introduction;
    QPushButton *parameters;
    QPushButton *firmware;
    QPushButton *screenUi;
    QPushButton *modules;
    QPushButton *problemCases;
};

// The pressed looks of the side bar. The introduction, parameters and
// problem-cases buttons are black only while held down; of the three list
// buttons the last one pressed stays black until its list closes or the
// side bar is reset.
class SideBarLooks
{
public:
    enum class Button { introduction, parameters, firmware, screenUi, modules, problemCases };

    explicit SideBarLooks(const SideBarButtons &buttons);

    void pressed(Button button);
    void released(Button button);
    // The three list buttons back to their normal looks.
    void restoreListButtons();
    // One list button, as its list closes.
    void restoreListButton(PanelState::List list);

private:
    SideBarButtons buttons;
};

#endif // SIDEBARLOOKS_H
