#ifndef STYLESHEETS_H
#define STYLESHEETS_H

#include <QString>

// Every style sheet the client sets at run time, named by what it styles.
namespace StyleSheets {

// Side buttons. The three list buttons (firmware, screen UI, modules) stay
// black while their list is open; the "spaced" normal looks are the variants
// that the pressed handlers write, one blank apart.
const char introductionNormal[] = "QPushButton { border-image: url(:/Images/Image/state.png);}"
                                  "QPushButton:hover:!pressed { color: #00cdff; };";
const char introductionPressed[] =
    "QPushButton {border-image: url(:/Images/Image/state.png);background-color: rgb(0,0,0) }";
const char parametersNormal[] = "QPushButton { border-image: url(:/Images/Image/set.png);}"
                                "QPushButton:hover:!pressed { color: #00cdff; };";
const char parametersPressed[] =
    "QPushButton { border-image: url(:/Images/Image/set.png);background-color: rgb(0,0,0)} ";
const char firmwareNormal[] = "QPushButton { border-image: url(:/Images/Image/tool.png);}"
                              "QPushButton:hover:!pressed { color: #00cdff; };";
const char firmwareActive[] =
    "QPushButton {border-image: url(:/Images/Image/tool.png);background-color: rgb(0,0,0) }";
const char screenUiNormal[] = "QPushButton { border-image: url(:/Images/Image/ui.png);}"
                              "QPushButton:hover:!pressed { color: #00cdff; };";
const char screenUiNormalSpaced[] = "QPushButton { border-image: url(:/Images/Image/ui.png);} "
                                    "QPushButton:hover:!pressed { color: #00cdff; };";
const char screenUiActive[] =
    "QPushButton {border-image: url(:/Images/Image/ui.png);background-color: rgb(0,0,0) }";
const char modulesNormal[] = "QPushButton { border-image: url(:/Images/Image/Mode.png);}"
                             "QPushButton:hover:!pressed { color: #00cdff; };";
const char modulesNormalSpaced[] = "QPushButton { border-image: url(:/Images/Image/Mode.png);} "
                                   "QPushButton:hover:!pressed { color: #00cdff; };";
const char modulesActive[] =
    "QPushButton {border-image: url(:/Images/Image/Mode.png); background-color: rgb(0,0,0) }";
const char problemCasesPressed[] =
    "QPushButton {border-image: url(:/Images/Image/question.png);background-color: rgb(0,0,0) }";
const char problemCasesNormal[] = "QPushButton {border-image: url(:/Images/Image/question.png);}"
                                  "QPushButton:hover:!pressed { color: #00cdff; };";

// The get buttons' picture carries its caption, indexed by englishMode.
const char *const getButton[2] = {
    "QPushButton {border-image: url(:/Images/Image/get.png);}",
    "QPushButton {border-image: url(:/Images/Image/Englishget.png);}",
};

// The parameters page's tab bar. The hover image is left empty: the tab bar
// has no hover picture of its own. The window starts with the first text and
// every tab switch writes the second; they differ only in the blanks between
// the rules, and both are kept to the letter.
const char parameterTabs[] =
    " QTabBar::tab:hover {border-image: url()}       QTabBar::tab:selected {border-image: "
    "url(:/Images/Image/up_back.png);width: 300px;height: 30px;background: transparent;position: "
    "absolute;}";
const char parameterTabsSwitched[] =
    " QTabBar::tab:hover {border-image: url()}           QTabBar::tab:selected {border-image: "
    "url(:/Images/Image/up_back.png);width: 300px;height: 30px;background: transparent;position: "
    "absolute;}";
const char secondParameterTab[] = " QTabBar::tab:selected {border-image: url()}";

// The board picture of the screen-UI page, a file of the compiled-in images.
inline QString boardPicture(const QString &file)
{
    return "border-image: url(:/Images/Image/" + file + ");";
}

} // namespace StyleSheets

#endif // STYLESHEETS_H
