#include "controlnames.h"

#include <QWidget>

namespace {

// Names and descriptions of the language switch, indexed by englishMode; no
// description where the name says it all.
struct ControlName
{
    const char *objectName;
    const char *name[2];
    const char *description[2];
};

const ControlName controlNames[] = {
    {"pushButton", {"搜索", "Search"}, {"在问题案列中查找搜索框里的文字", "Find the search text in the problem cases"}},
    {"lineEdit", {"搜索框", "Search text"}, {"要在问题案列中查找的文字", "The text to find in the problem cases"}},
    // Named by its caption, the board chosen.
    {"pushButton_2", {nullptr, nullptr}, {"打开主板列表", "Opens the list of boards"}},
    {"pushButton_10", {"导出参数文件", "Export the parameter file"}, {nullptr, nullptr}},
    {"pushButton_16", {"导出参数文件", "Export the parameter file"}, {nullptr, nullptr}},
    {"pushButton_15", {"获取文件", "Get file"}, {"选出一个文件，复制到所选的位置", "Pick a file and copy it where you choose"}},
    {"pushButton_17", {"获取文件", "Get file"}, {"选出一个文件，复制到所选的位置", "Pick a file and copy it where you choose"}},
    {"pushButton_18", {"获取文件", "Get file"}, {"选出一个文件，复制到所选的位置", "Pick a file and copy it where you choose"}},
    {"quickWidget", {"参数", "Parameters"}, {"每个参数的注释、开关和数值", "Each parameter's comment, switch and value"}},
    {"quickWidget_2", {"参数", "Parameters"}, {"每个参数的注释、开关和数值", "Each parameter's comment, switch and value"}},
    {"textBrowser_2", {"说明", "Notes"}, {nullptr, nullptr}},
    {"textBrowser_6", {"导出提示", "Export hint"}, {nullptr, nullptr}},
    {"textBrowser_7", {"导出提示", "Export hint"}, {nullptr, nullptr}},
    {"plainTextEdit", {"问题案列", "Problem cases"}, {nullptr, nullptr}},
};

} // namespace

void ControlNames::name(QWidget *window, bool english)
{
    for (const ControlName &control : controlNames) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(control.objectName));
        if (!widget)
            continue;
        if (control.name[english])
            widget->setAccessibleName(QString::fromUtf8(control.name[english]));
        widget->setAccessibleDescription(QString::fromUtf8(control.description[english]));
    }
}
