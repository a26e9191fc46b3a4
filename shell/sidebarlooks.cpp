/*
 * Swaps the style sheets of the side-bar buttons between normal and highlighted looks. No record
 * is kept of which button is highlighted: the look lives in the buttons alone, so pressing a list
 * button sets all three list buttons anew.
 */
#include "sidebarlooks.h"

#include <QPushButton>

#include "stylesheets.h"

// Only the pointers are copied; the buttons must outlive this object.
SideBarLooks::SideBarLooks(const SideBarButtons &buttons)
    : buttons(buttons)
{
}

void SideBarLooks::pressed(Button button)
{
    switch (button) {
    case Button::introduction:
        buttons.introduction->setStyleSheet(StyleSheets::introductionPressed);
        break;
    case Button::parameters:
        buttons.parameters->setStyleSheet(StyleSheets::parametersPressed);
        break;
    // Setting all three takes the highlight off whichever list button had it. The neighbours'
    // variant depends on the button pressed: here both get the spaced one, for screenUi neither
    // does, for modules only screenUi does.
    case Button::firmware:
        buttons.firmware->setStyleSheet(StyleSheets::firmwareActive);
        buttons.screenUi->setStyleSheet(StyleSheets::screenUiNormalSpaced);
        buttons.modules->setStyleSheet(StyleSheets::modulesNormalSpaced);
        break;
    case Button::screenUi:
        buttons.modules->setStyleSheet(StyleSheets::modulesNormal);
        buttons.firmware->setStyleSheet(StyleSheets::firmwareNormal);
        buttons.screenUi->setStyleSheet(StyleSheets::screenUiActive);
        break;
    case Button::modules:
        buttons.screenUi->setStyleSheet(StyleSheets::screenUiNormalSpaced);
        buttons.firmware->setStyleSheet(StyleSheets::firmwareNormal);
        buttons.modules->setStyleSheet(StyleSheets::modulesActive);
        break;
    case Button::problemCases:
        buttons.problemCases->setStyleSheet(StyleSheets::problemCasesPressed);
        break;
    }
}

// The list buttons stay black after the release.
void SideBarLooks::released(Button button)
{
    switch (button) {
    case Button::introduction:
        buttons.introduction->setStyleSheet(StyleSheets::introductionNormal);
        break;
    case Button::parameters:
        buttons.parameters->setStyleSheet(StyleSheets::parametersNormal);
        break;
    case Button::problemCases:
        buttons.problemCases->setStyleSheet(StyleSheets::problemCasesNormal);
        break;
    // Named one by one instead of using a default, so a compiler can warn when a new button is not
    // handled.
    case Button::firmware:
    case Button::screenUi:
    case Button::modules:
        break;
    }
}

// Also undoes the spaced variants that pressed() may have left on the neighbours.
void SideBarLooks::restoreListButtons()
{
    buttons.firmware->setStyleSheet(StyleSheets::firmwareNormal);
    buttons.screenUi->setStyleSheet(StyleSheets::screenUiNormal);
    buttons.modules->setStyleSheet(StyleSheets::modulesNormal);
}

// Touches one button only: after firmware was pressed and its list closes, the other two keep
// their spaced look.
void SideBarLooks::restoreListButton(PanelState::List list)
{
    switch (list) {
    case PanelState::List::firmware:
        buttons.firmware->setStyleSheet(StyleSheets::firmwareNormal);
        break;
    case PanelState::List::screenUi:
        buttons.screenUi->setStyleSheet(StyleSheets::screenUiNormal);
        break;
    case PanelState::List::modules:
        buttons.modules->setStyleSheet(StyleSheets::modulesNormal);
        break;
    // These lists have no button among the six held here.
    case PanelState::List::board:
    case PanelState::List::language:
        break;
    }
}
