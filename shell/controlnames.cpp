/*
 * Gives the window's controls their accessible names and descriptions. A constant table pairs
 * object names with English source texts; name() looks each control up in the window and sets the
 * texts in the language asked for. Calling it again with the other language replaces what it set
 * before.
 */
#include "controlnames.h"

#include <QWidget>

#include "texts.h"

namespace {

// Names and descriptions in English; the tables give the Chinese. No
// description where the name says it all.
struct ControlName
{
    const char *objectName;
    const char *name;
    const char *description;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in English. Its
// context must match the one name() passes to translate().
const char exportName[] = QT_TRANSLATE_NOOP("ControlNames", "Export the parameter file");
const char getName[] = QT_TRANSLATE_NOOP("ControlNames", "Get file");
const char getDescription[] = QT_TRANSLATE_NOOP("ControlNames", "Pick a file and copy it where you choose");
const char viewName[] = QT_TRANSLATE_NOOP("ControlNames", "Parameters");
const char viewDescription[] = QT_TRANSLATE_NOOP("ControlNames", "Each parameter's comment, switch and value");
const char hintName[] = QT_TRANSLATE_NOOP("ControlNames", "Export hint");

// The object names must match those in the form. A misspelt one still compiles, and its control is
// silently skipped.
const ControlName controlNames[] = {
    {"pushButton", QT_TRANSLATE_NOOP("ControlNames", "Search"),
     QT_TRANSLATE_NOOP("ControlNames", "Find the search text in the problem cases")},
    {"lineEdit", QT_TRANSLATE_NOOP("ControlNames", "Search text"),
     QT_TRANSLATE_NOOP("ControlNames", "The text to find in the problem cases")},
    // Named by its caption, the board chosen.
    {"pushButton_2", nullptr, QT_TRANSLATE_NOOP("ControlNames", "Opens the list of boards")},
    {"pushButton_10", exportName, nullptr},
    {"pushButton_16", exportName, nullptr},
    {"pushButton_15", getName, getDescription},
    {"pushButton_17", getName, getDescription},
    {"pushButton_18", getName, getDescription},
    {"quickWidget", viewName, viewDescription},
    {"quickWidget_2", viewName, viewDescription},
    {"textBrowser_2", QT_TRANSLATE_NOOP("ControlNames", "Notes"), nullptr},
    {"textBrowser_6", hintName, nullptr},
    {"textBrowser_7", hintName, nullptr},
    {"plainTextEdit", QT_TRANSLATE_NOOP("ControlNames", "Problem cases"), nullptr},
};

} // namespace

void ControlNames::name(QWidget *window, bool english)
{
    const TextsIn texts(english);
    for (const ControlName &control : controlNames) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(control.objectName));
        if (!widget)
            continue;
        // A null name leaves the accessible name as it is.
        if (control.name)
            widget->setAccessibleName(texts.translate("ControlNames", control.name));
        // A null description, unlike a null name, is written as an empty string and clears an
        // earlier one.
        widget->setAccessibleDescription(
            control.description ? texts.translate("ControlNames", control.description) : QString());
    }
}
