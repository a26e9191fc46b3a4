#include "window.h"
#include "ui_window.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

const QString selectedLook = QStringLiteral(
    "QPushButton {border-image: url(:/Images/Image/talk.png); background-color: rgb(0,0,0) }");
const QString neutralLook = QStringLiteral("QPushButton {}");

using Signal = void (Window::*)();
using PanelLists::moduleList;
using PanelLists::screenList;

constexpr bool inEnglish = true;
constexpr bool inChinese = false;

// A caption that makes a button report something other than its number.
struct TextTest
{
    QString text;
    Signal signal;
};

std::array<QPushButton *, PanelLists::positionCount> positionButtons(const Ui::Window &ui)
{
    return {ui.pushButton_2, ui.pushButton_3, ui.pushButton_4, ui.pushButton_5,
            ui.pushButton_6, ui.pushButton, ui.pushButton_7, ui.pushButton_8};
}

void setLooks(const Ui::Window &ui, const QPushButton *selected)
{
    for (QPushButton *button : positionButtons(ui))
        button->setStyleSheet(button == selected ? selectedLook : neutralLook);
}

// Highlights the clicked button and emits the signal of the first test its
// caption passes, else its number signal. The highlight comes first so that
// a receiver resetting the looks has the last word.
void choose(Window *panel, const Ui::Window &ui, QPushButton *clicked,
            std::initializer_list<TextTest> tests, Signal numberSignal)
{
    const QString caption = clicked->text();
    Signal signal = numberSignal;
    for (const TextTest &test : tests) {
        if (caption == test.text) {
            signal = test.signal;
            break;
        }
    }
    setLooks(ui, clicked);
    emit (panel->*signal)();
}

} // namespace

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
    ui->label_2->setGeometry(0, 0, 0, 0);
    ui->label->setGeometry(0, 0, 180, 730);
    for (QPushButton *button : positionButtons(*ui))
        button->installEventFilter(this);
}

Window::~Window()
{
    delete ui;
}

void Window::resetButtonStyles()
{
    setLooks(*ui, nullptr);
}

void Window::focusFirstEntry()
{
    focusEntry(-1, 1);
}

// Positions a list leaves out are collapsed; the keys stay put at the ends.
void Window::focusEntry(int from, int step)
{
    const auto buttons = positionButtons(*ui);
    for (int i = from + step; i >= 0 && i < PanelLists::positionCount; i += step) {
        if (!buttons[i]->size().isEmpty()) {
            buttons[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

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
    ui->label_2->setGeometry(list.arrow);
    const auto buttons = positionButtons(*ui);
    for (int i = 0; i < PanelLists::positionCount; ++i) {
        const QRect full = PanelLists::positionRect(i + 1);
        const bool shown = list.shown.at(i);
        buttons[i]->setGeometry(shown ? full : QRect(full.topLeft(), QSize(0, 0)));
        buttons[i]->setText(shown ? list.texts.at(i) : QString());
    }
}

void Window::on_pushButton_2_clicked()
{
    choose(this, *ui, ui->pushButton_2,
           {{QStringLiteral("中文"), &Window::Chinese}, {QStringLiteral("VorLa R"), &Window::vorlaR}},
           &Window::oneSignal);
}

void Window::on_pushButton_3_clicked()
{
    choose(this, *ui, ui->pushButton_3,
           {{QStringLiteral("English"), &Window::English}, {QStringLiteral("VorLa M"), &Window::vorlaM}},
           &Window::twoSignal);
}

void Window::on_pushButton_4_clicked()
{
    choose(this, *ui, ui->pushButton_4, {{QStringLiteral("VorLa M lite"), &Window::vorlaMLite}},
           &Window::threeSignal);
}

void Window::on_pushButton_5_clicked()
{
    choose(this, *ui, ui->pushButton_5, {{QStringLiteral("VorLa M pro(407)"), &Window::vorlaMPro407}},
           &Window::fourSignal);
}

void Window::on_pushButton_clicked()
{
    choose(this, *ui, ui->pushButton,
           {{QStringLiteral("VorLa M pro X(446)"), &Window::vorlaMProX446}}, &Window::sixSignal);
}

void Window::on_pushButton_7_clicked()
{
    choose(this, *ui, ui->pushButton_7,
           {{QStringLiteral("VorLa M pro X(407)"), &Window::vorlaMProX407}}, &Window::sevenSignal);
}

void Window::on_pushButton_8_clicked()
{
    choose(this, *ui, ui->pushButton_8, {}, &Window::eightSignal);
}

void Window::on_pushButton_6_clicked()
{
    choose(this, *ui, ui->pushButton_6, {{QStringLiteral("VorLa M pro(446)"), &Window::vorlaMPro446}},
           &Window::fiveSignal);
}

void Window::boardLayout() { showList(PanelLists::boardList()); }
void Window::languageLayout() { showList(PanelLists::languageList()); }

void Window::firmwareLayout1English() { showList(screenList(ScreenSet::One, ScreenListKind::Firmware, inEnglish)); }
void Window::firmwareLayout3English() { showList(screenList(ScreenSet::Three, ScreenListKind::Firmware, inEnglish)); }
void Window::firmwareLayout4English() { showList(screenList(ScreenSet::Four, ScreenListKind::Firmware, inEnglish)); }
void Window::firmwareLayout1Chinese() { showList(screenList(ScreenSet::One, ScreenListKind::Firmware, inChinese)); }
void Window::firmwareLayout3Chinese() { showList(screenList(ScreenSet::Three, ScreenListKind::Firmware, inChinese)); }
void Window::firmwareLayout4Chinese() { showList(screenList(ScreenSet::Four, ScreenListKind::Firmware, inChinese)); }

void Window::uiLayout1English() { showList(screenList(ScreenSet::One, ScreenListKind::ScreenUi, inEnglish)); }
void Window::uiLayout3English() { showList(screenList(ScreenSet::Three, ScreenListKind::ScreenUi, inEnglish)); }
void Window::uiLayout4English() { showList(screenList(ScreenSet::Four, ScreenListKind::ScreenUi, inEnglish)); }
void Window::uiLayout1Chinese() { showList(screenList(ScreenSet::One, ScreenListKind::ScreenUi, inChinese)); }
void Window::uiLayout3Chinese() { showList(screenList(ScreenSet::Three, ScreenListKind::ScreenUi, inChinese)); }
void Window::uiLayout4Chinese() { showList(screenList(ScreenSet::Four, ScreenListKind::ScreenUi, inChinese)); }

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
