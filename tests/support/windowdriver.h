#ifndef WINDOWDRIVER_H
#define WINDOWDRIVER_H

#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "testsupport.h"
#include "ui_mainwindow.h"
#include "window.h"

// Clicks the real buttons of a window and of its selector panel, as a user
// does.
class WindowDriver
{
public:
    explicit WindowDriver(MainWindow &window)
        : probe(window)
    {
    }

    // A button of the main window's form (the panel has buttons of the same names).
    QPushButton *button(const char *name) const
    {
        return probe.ui()->centralWidget->findChild<QPushButton *>(name);
    }

    // The selector panel's button at position 1 … 8.
    QPushButton *position(int n) const
    {
        static const char *const names[] = {"pushButton_2", "pushButton_3", "pushButton_4",
                                            "pushButton_5", "pushButton_6", "pushButton",
                                            "pushButton_7", "pushButton_8"};
        return probe.selectorPanel()->findChild<QPushButton *>(names[n - 1]);
    }

    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickPosition(int n) { QTest::mouseClick(position(n), Qt::LeftButton); }

    // Board 1 … 7 from the board list (the pro X entries stand (446) above
    // (407)). False when a button is missing or the board was not taken.
    bool chooseBoard(int board)
    {
        static const int positions[] = {1, 2, 3, 4, 5, 7, 6};
        return clickBoth("pushButton_2", positions[board - 1]) && probe.selectedBoard() == board;
    }

    // The language button, then "中文" or "English" in the panel.
    bool chooseLanguage(bool english)
    {
        return clickBoth("pushButton_7", english ? 2 : 1) && probe.englishMode() == english;
    }

    // The list buttons of the side bar.
    void openFirmwareList() { click("pushButton_6"); }
    void openScreenUiList() { click("pushButton_8"); }
    void openModuleList() { click("pushButton_9"); }

    // An open panel as the window shows it: a list opens 180 by 730 below
    // y 108 and ends where the status bar begins, when that is higher.
    QRect shownPanel(const QRect &opened) const
    {
        const int roomAbove = probe.ui()->statusBar->y() - opened.y();
        return opened.width() == 0 ? opened
                                   : QRect(opened.topLeft(),
                                           QSize(opened.width(), qMin(opened.height(), roomAbove)));
    }

    MainWindowProbe probe;

private:
    // A window button that opens a list, then an entry of the list.
    bool clickBoth(const char *name, int entry)
    {
        if (!button(name))
            return false;
        click(name);
        if (!position(entry))
            return false;
        clickPosition(entry);
        return true;
    }
};

// A main window for one test function. The prompts are recorded from before
// the window exists until after it is gone (members end in reverse order).
struct ShownWindow
{
    // Shows the window and waits until the display has drawn it.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    RecordingPrompts prompts;
    MainWindow window;
    WindowDriver driver{window};
};

#endif // WINDOWDRIVER_H
