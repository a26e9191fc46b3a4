#include "keyboard.h"
#include "ui_mainwindow.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWebEngineView>

#include "focuschain.h"
#include "focusmark.h"
#include "texts.h"
#include "window.h"

namespace {

using Button = QPushButton *Ui::MainWindow::*;

// The side buttons in order, Ctrl+1 … Ctrl+6.
const Button sideButtons[] = {&Ui::MainWindow::pushButton_4, &Ui::MainWindow::pushButton_5,
                              &Ui::MainWindow::pushButton_6, &Ui::MainWindow::pushButton_8,
                              &Ui::MainWindow::pushButton_9, &Ui::MainWindow::pushButton_13};

// The buttons that open a list in the selector panel.
const Button listButtons[] = {&Ui::MainWindow::pushButton_2, &Ui::MainWindow::pushButton_7,
                              &Ui::MainWindow::pushButton_6, &Ui::MainWindow::pushButton_8,
                              &Ui::MainWindow::pushButton_9};

// Tips of the buttons with a shortcut, in English; the tables give the Chinese.
struct KeyTip
{
    Button button;
    const char *keys;
    const char *text;
};

const char exportTip[] = QT_TRANSLATE_NOOP("Keyboard", "Export the parameter file");

const KeyTip keyTips[] = {
    {&Ui::MainWindow::pushButton_4, "Ctrl+1", QT_TRANSLATE_NOOP("Keyboard", "Introduction")},
    {&Ui::MainWindow::pushButton_5, "Ctrl+2", QT_TRANSLATE_NOOP("Keyboard", "Machine Parameters")},
    {&Ui::MainWindow::pushButton_6, "Ctrl+3", QT_TRANSLATE_NOOP("Keyboard", "Firmware")},
    {&Ui::MainWindow::pushButton_8, "Ctrl+4", QT_TRANSLATE_NOOP("Keyboard", "Screen UI")},
    {&Ui::MainWindow::pushButton_9, "Ctrl+5", QT_TRANSLATE_NOOP("Keyboard", "Expansion Module")},
    {&Ui::MainWindow::pushButton_13, "Ctrl+6", QT_TRANSLATE_NOOP("Keyboard", "Problem Cases")},
    {&Ui::MainWindow::pushButton_10, "Ctrl+E, Ctrl+S", exportTip},
    {&Ui::MainWindow::pushButton_16, "Ctrl+E, Ctrl+S", exportTip},
};

} // namespace

Keyboard::Keyboard(const KeyboardWidgets &widgets)
    : QObject(widgets.window)
    , widgets(widgets)
{
    Ui::MainWindow *ui = widgets.ui;
    // The top bar from left to right, then the side bar from the top.
    const QVector<QWidget *> bars = {
        ui->pushButton_2, ui->pushButton_7, ui->pushButton_3, ui->pushButton_11, ui->pushButton_12,
        ui->pushButton_14, ui->lineEdit, ui->pushButton, ui->pushButton_4, ui->pushButton_5,
        ui->pushButton_6, ui->pushButton_8, ui->pushButton_9, ui->pushButton_13};
    focusChain = new FocusChain(widgets.window, bars, {widgets.selectorPanel},
                                {widgets.selectorPanel, widgets.webView});
    new FocusMark(widgets.window, {ui->quickWidget, ui->quickWidget_2, widgets.webView});
    for (Button button : listButtons)
        (ui->*button)->installEventFilter(this);
    addShortcuts();
    showTips(ui, false);
    // The keys start where the user starts: the board choice.
    ui->pushButton_2->setFocus(Qt::OtherFocusReason);
}

bool Keyboard::tab(bool forward)
{
    return focusChain->move(forward);
}

void Keyboard::addShortcuts()
{
    for (int i = 0; i < int(std::size(sideButtons)); ++i) {
        QPushButton *button = widgets.ui->*sideButtons[i];
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), widgets.window);
        connect(shortcut, &QShortcut::activated, button, [button] {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        });
    }
    // Key sequences need the application: they are made here, not statically.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(QKeySequence::Save)}) {
        auto *shortcut = new QShortcut(keys, widgets.window);
        connect(shortcut, &QShortcut::activated, this, &Keyboard::exportShownView);
    }
}

// Only the arrow on screen exports; taking the keys, it ends the typing in
// the field first, as a click on it does.
void Keyboard::exportShownView()
{
    for (QPushButton *arrow : {widgets.ui->pushButton_10, widgets.ui->pushButton_16}) {
        if (focusChain->reachable(arrow)) {
            arrow->setFocus(Qt::ShortcutFocusReason);
            arrow->click();
            return;
        }
    }
}

void Keyboard::showTips(Ui::MainWindow *ui, bool english)
{
    const TextsIn texts(english);
    for (const KeyTip &tip : keyTips)
        (ui->*tip.button)->setToolTip(QString("%1 (%2)").arg(texts.translate(
                "Keyboard", tip.text), tip.keys));
}

// Down from the button of the open list goes into the list.
bool Keyboard::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Down
        || !focusChain->reachable(widgets.selectorPanel))
        return false;
    widgets.selectorPanel->focusFirstEntry();
    return true;
}
