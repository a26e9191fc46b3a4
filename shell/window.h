#ifndef WINDOW_H
#define WINDOW_H

#include <QDialog>

#include "panellists.h"

namespace Ui {
class Window;
}

// The selector panel: a frameless column of up to eight choice buttons drawn
// inside the main window. Which signal a click emits depends on the clicked
// position and the kind of list shown, never on the caption.
class Window : public QDialog
{
    Q_OBJECT

public:
    using Layout = void (Window::*)();

    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    void resetButtonStyles();
    // The keys go to the first choice of the list shown.
    void focusFirstEntry();

    // Escape: the panel never hides itself, since only the main window knows
    // which list is open; it asks the window to close it.
    void reject() override;

    // Places the arrow, the eight rectangles and the eight texts of one list.
    void showList(const PanelList &list);

    // The named list of a board's screen set or module set in one language.
    static Layout firmwareLayout(ScreenSet set, bool english);
    static Layout uiLayout(ScreenSet set, bool english);
    static Layout moduleLayout(ModuleSet set, bool english);

    void boardLayout();
    void languageLayout();
    void firmwareLayout1English();
    void firmwareLayout3English();
    void firmwareLayout4English();
    void firmwareLayout1Chinese();
    void firmwareLayout3Chinese();
    void firmwareLayout4Chinese();
    void uiLayout1English();
    void uiLayout3English();
    void uiLayout4English();
    void uiLayout1Chinese();
    void uiLayout3Chinese();
    void uiLayout4Chinese();
    void moduleLayoutREnglish();
    void moduleLayoutMEnglish();
    void moduleLayoutMLiteEnglish();
    void moduleLayoutMProEnglish();
    void moduleLayoutMProXEnglish();
    void moduleLayoutRChinese();
    void moduleLayoutMChinese();
    void moduleLayoutMLiteChinese();
    void moduleLayoutMProChinese();
    void moduleLayoutMProXChinese();

signals:
    void Chinese();
    void vorlaR();
    void vorlaM();
    void English();
    void vorlaMLite();
    void vorlaMPro407();
    void vorlaMPro446();
    void vorlaMProX407();
    void vorlaMProX446();
    void eightSignal();
    void sevenSignal();
    void sixSignal();
    void fiveSignal();
    void fourSignal();
    void threeSignal();
    void twoSignal();
    void oneSignal();
    void closeRequested();

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_pushButton_6_clicked();

protected:
    // Up and Down move between the choices shown; Enter and Space choose.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusEntry(int from, int step);
    void choose(int position);

    Ui::Window *ui;
    PanelList::Kind shownKind = PanelList::Kind::numbers;
};

#endif // WINDOW_H
