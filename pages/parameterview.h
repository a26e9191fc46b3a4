#ifndef PARAMETERVIEW_H
#define PARAMETERVIEW_H

#include <QString>

#include <array>

#include "editstate.h"

class QPushButton;
class QQuickWidget;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTextBrowser;
class QWidget;

// The widgets of one tab: a declarative view in a scroll area, the hint
// below it and the export arrow; and the window's slots for the view's
// edited values and switched records.
struct ParameterViewWidgets
{
    QQuickWidget *view;
    QScrollArea *scrollArea;
    QTextBrowser *hint;
    QPushButton *exportButton;
    const char *valueSlot;
    const char *flagSlot;
};

struct ParametersWidgets
{
    QTabWidget *tabs;
    QWidget *secondTab;
    std::array<ParameterViewWidgets, 2> views;
    QStatusBar *statusBar;
    // Stacked above the tabs, the problem cases cover them without
    // collapsing them.
    QWidget *problemCases;
};

// One view's edit state and the buttons of its tab.
struct ParameterView : EditState
{
    // The board's height of the view's page, which more records exceed.
    int minimumPageHeight = 0;
    // The text of the last export.
    QString exportText;
    QPushButton *openButton = nullptr;
    QPushButton *restoreButton = nullptr;
};

using ParameterViews = std::array<ParameterView, 2>;

#endif // PARAMETERVIEW_H
