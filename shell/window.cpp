/*
 * Shows one list at a time on eight fixed buttons and turns a click into a signal. A layout method
 * gets its PanelList and hands it to showList(), which places the buttons and stores the list's
 * kind; a click slot then calls choose(), which finds the signal from that kind and the position.
 * Looks, keys, geometry and clicks share the button order of positionButtons(). Until a list has
 * been shown, clicks are read as plain numbers.
 */
#include "window.h"
#include "ui_window.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

const QString selectedLook = QStringLiteral(
    "QPushButton {border-image: url(:/Images/Image/talk.png); background-color: rgb(0,0,0) }");
// A widget's new style sheet replaces its old one, so this empty rule is enough to remove the
// highlight.
const QString neutralLook = QStringLiteral("QPushButton {}");

using Signal = void (Window::*)();
using PanelLists::moduleList;
using PanelLists::screenList;

constexpr bool inEnglish = true;
constexpr bool inChinese = false;

// From top position 0 to 7. The form's names do not follow the positions: pushButton is at
// position 5, between pushButton_6 and pushButton_7. A change here must be matched in the click
// slots, which pass their position as a number.
std::array<QPushButton *, PanelLists::positionCount> positionButtons(const Ui::Window &ui)
{
    return {ui.pushButton_2, ui.pushButton_3, ui.pushButton_4, ui.pushButton_5,
            ui.pushButton_6, ui.pushButton, ui.pushButton_7, ui.pushButton_8};
}

// With nullptr no button matches, so all eight turn neutral.
void setLooks(const Ui::Window &ui, const QPushButton *selected)
{
    for (QPushButton *button : positionButtons(ui))
        button->setStyleSheet(button == selected ? selectedLook : neutralLook);
}

// What a click on each position emits, by the kind of list shown. The board
// signals follow the order of the board list.
const Signal boardSignals[] = {&Window::vorlaR,       &Window::vorlaM,        &Window::vorlaMLite,
                               &Window::vorlaMPro407, &Window::vorlaMPro446, &Window::vorlaMProX446,
                               &Window::vorlaMProX407};
// In the order of the language list's positions: 0 emits Chinese, 1 emits English.
const Signal languageSignals[] = {&Window::Chinese, &Window::English};
const Signal numberSignals[] = {&Window::oneSignal,  &Window::twoSignal,   &Window::threeSignal,
                                &Window::fourSignal, &Window::fiveSignal,  &Window::sixSignal,
                                &Window::sevenSignal, &Window::eightSignal};

// Positions beyond a kind's own signals fall through to the numbers: boards has seven entries, so
// position 7 gives eightSignal. The last lookup is unchecked, so position must lie in 0 to 7.
Signal signalAt(PanelList::Kind kind, int position)
{
    if (kind == PanelList::Kind::boards && position < int(std::size(boardSignals)))
        return boardSignals[position];
    if (kind == PanelList::Kind::languages && position < int(std::size(languageSignals)))
        return languageSignals[position];
    return numberSignals[position];
}

} // namespace

// The set's numeric value is the index, so both arrays must follow the order of the ScreenSet
// enumerators, and a new set needs an entry in each. The result is a member pointer, which the
// caller invokes on a panel.
Window::Layout Window::firmwareLayout(ScreenSet set, bool english)
{
    static const Layout englishLayouts[] = {&Window::firmwareLayout1English, &Window::firmwareLayout3English,
                                      &Window::firmwareLayout4English};
    static const Layout chineseLayouts[] = {&Window::firmwareLayout1Chinese, &Window::firmwareLayout3Chinese,
                                     &Window::firmwareLayout4Chinese};
    return (english ? englishLayouts : chineseLayouts)[int(set)];
}

Window::Layout Window::uiLayout(ScreenSet set, bool english)
{
    static const Layout englishLayouts[] = {&Window::uiLayout1English, &Window::uiLayout3English,
                                      &Window::uiLayout4English};
    static const Layout chineseLayouts[] = {&Window::uiLayout1Chinese, &Window::uiLayout3Chinese,
                                     &Window::uiLayout4Chinese};
    return (english ? englishLayouts : chineseLayouts)[int(set)];
}

// The same indexing rule, here with the enumerators of ModuleSet.
Window::Layout Window::moduleLayout(ModuleSet set, bool english)
{
    static const Layout englishLayouts[] = {&Window::moduleLayoutREnglish, &Window::moduleLayoutMEnglish,
                                      &Window::moduleLayoutMLiteEnglish, &Window::moduleLayoutMProEnglish,
                                      &Window::moduleLayoutMProXEnglish};
    static const Layout chineseLayouts[] = {&Window::moduleLayoutRChinese, &Window::moduleLayoutMChinese,
                                     &Window::moduleLayoutMLiteChinese, &Window::moduleLayoutMProChinese,
                                     &Window::moduleLayoutMProXChinese};
    return (english ? englishLayouts : chineseLayouts)[int(set)];
}

Window::Window(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Window)
{
    ui->setupUi(this);
    // No window type: the panel is drawn inside its parent, not as a dialog.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    // The arrow has no size until showList() gives it the rectangle of a list.
    ui->label_2->setGeometry(0, 0, 0, 0);
    ui->label->setGeometry(0, 0, 180, 730);
    // Key presses go to the button that has the focus, not to the panel, so each button needs the
    // filter.
    for (QPushButton *button : positionButtons(*ui))
        button->installEventFilter(this);
}

Window::~Window()
{
    // The form object is not a QObject and has no parent to delete it; the widgets themselves are
    // children of the dialog.
    delete ui;
}

void Window::resetButtonStyles()
{
    setLooks(*ui, nullptr);
}

void Window::focusFirstEntry()
{
    // Starting one before position 0 makes 0 the first position tried.
    focusEntry(-1, 1);
}

// Positions a list leaves out are collapsed; the keys stay put at the ends.
void Window::focusEntry(int from, int step)
{
    const auto buttons = positionButtons(*ui);
    // From 2 with step 1, when 3 and 4 are collapsed, the focus goes to 5. If the loop runs out,
    // the focus stays where it was.
    for (int i = from + step; i >= 0 && i < PanelLists::positionCount; i += step) {
        if (!buttons[i]->size().isEmpty()) {
            buttons[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Other keys pass through, so Enter and Space still reach the button. Up and Down are consumed
// even at the ends; otherwise the button's own arrow handling would move the focus by its own
// rules.
bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const auto buttons = positionButtons(*ui);
    const int at = int(std::find(buttons.begin(), buttons.end(), watched) - buttons.begin());
    focusEntry(at, key == Qt::Key_Down ? 1 : -1);
    return true;
}

void Window::reject()
{
    emit closeRequested();
}

void Window::showList(const PanelList &list)
{
    // Stored together with the new texts, so that the next click is read against the list the user
    // sees.
    shownKind = list.kind;
    ui->label_2->setGeometry(list.arrow);
    const auto buttons = positionButtons(*ui);
    for (int i = 0; i < PanelLists::positionCount; ++i) {
        // positionRect() counts from 1, the list's arrays from 0.
        const QRect full = PanelLists::positionRect(i + 1);
        const bool shown = list.shown.at(i);
        // A position left out keeps its corner but has zero size; focusEntry() recognises it by
        // that. The looks are not touched here, so an earlier highlight stays until choose() or
        // resetButtonStyles().
        buttons[i]->setGeometry(shown ? full : QRect(full.topLeft(), QSize(0, 0)));
        buttons[i]->setText(shown ? list.texts.at(i) : QString());
    }
}

// The position decides, never the caption, which changes with the language.
// The highlight comes first so that a receiver resetting the looks has the
// last word.
void Window::choose(int position)
{
    setLooks(*ui, positionButtons(*ui)[position]);
    // Position 1 emits vorlaM for a board list, English for a language list and twoSignal for a
    // numbers list.
    emit (this->*signalAt(shownKind, position))();
}

// Qt connects these slots by name when the form is set up, so renaming a button or slot cuts the
// connection without a build error. Each number must equal the button's index in
// positionButtons().
void Window::on_pushButton_2_clicked() { choose(0); }
void Window::on_pushButton_3_clicked() { choose(1); }
void Window::on_pushButton_4_clicked() { choose(2); }
void Window::on_pushButton_5_clicked() { choose(3); }
void Window::on_pushButton_6_clicked() { choose(4); }
void Window::on_pushButton_clicked() { choose(5); }
void Window::on_pushButton_7_clicked() { choose(6); }
void Window::on_pushButton_8_clicked() { choose(7); }

// Neither of these two lists takes a language, unlike the ones below.
void Window::boardLayout() { showList(PanelLists::boardList()); }
void Window::languageLayout() { showList(PanelLists::languageList()); }

// Wrappers without parameters, so that each fits the Layout type and can stand in the arrays of
// firmwareLayout(). The set and language in the name must agree with the arguments.
void Window::firmwareLayout1English() { showList(screenList(ScreenSet::One, ScreenListKind::Firmware, inEnglish)); }
void Window::firmwareLayout3English() { showList(screenList(ScreenSet::Three, ScreenListKind::Firmware, inEnglish)); }
void Window::firmwareLayout4English() { showList(screenList(ScreenSet::Four, ScreenListKind::Firmware, inEnglish)); }
void Window::firmwareLayout1Chinese() { showList(screenList(ScreenSet::One, ScreenListKind::Firmware, inChinese)); }
void Window::firmwareLayout3Chinese() { showList(screenList(ScreenSet::Three, ScreenListKind::Firmware, inChinese)); }
void Window::firmwareLayout4Chinese() { showList(screenList(ScreenSet::Four, ScreenListKind::Firmware, inChinese)); }

// Built by the same screenList() as the firmware lists; only the kind argument differs.
void Window::uiLayout1English() { showList(screenList(ScreenSet::One, ScreenListKind::ScreenUi, inEnglish)); }
void Window::uiLayout3English() { showList(screenList(ScreenSet::Three, ScreenListKind::ScreenUi, inEnglish)); }
void Window::uiLayout4English() { showList(screenList(ScreenSet::Four, ScreenListKind::ScreenUi, inEnglish)); }
void Window::uiLayout1Chinese() { showList(screenList(ScreenSet::One, ScreenListKind::ScreenUi, inChinese)); }
void Window::uiLayout3Chinese() { showList(screenList(ScreenSet::Three, ScreenListKind::ScreenUi, inChinese)); }
void Window::uiLayout4Chinese() { showList(screenList(ScreenSet::Four, ScreenListKind::ScreenUi, inChinese)); }

// Reached through moduleLayout(), whose arrays pair each ModuleSet with its method in either
// language.
void Window::moduleLayoutREnglish() { showList(moduleList(ModuleSet::R, inEnglish)); }
void Window::moduleLayoutMEnglish() { showList(moduleList(ModuleSet::M, inEnglish)); }
void Window::moduleLayoutMLiteEnglish() { showList(moduleList(ModuleSet::MLite, inEnglish)); }
void Window::moduleLayoutMProEnglish() { showList(moduleList(ModuleSet::MPro, inEnglish)); }
void Window::moduleLayoutMProXEnglish() { showList(moduleList(ModuleSet::MProX, inEnglish)); }
void Window::moduleLayoutRChinese() { showList(moduleList(ModuleSet::R, inChinese)); }
void Window::moduleLayoutMChinese() { showList(moduleList(ModuleSet::M, inChinese)); }
void Window::moduleLayoutMLiteChinese() { showList(moduleList(ModuleSet::MLite, inChinese)); }
void Window::moduleLayoutMProChinese() { showList(moduleList(ModuleSet::MPro, inChinese)); }
void Window::moduleLayoutMProXChinese() { showList(moduleList(ModuleSet::MProX, inChinese)); }
