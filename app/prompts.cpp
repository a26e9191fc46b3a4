/*
 * Puts message boxes and file choosers behind one replaceable object. Callers go through
 * current(), which hands out the built-in instance unless install() has set another. The built-in
 * dialogs block until answered, and a cancelled file chooser yields an empty string.
 */
#include "prompts.h"

#include <QFileDialog>

namespace {
Prompts realPrompts;
Prompts *installed = nullptr;
} // namespace

Prompts::~Prompts() = default;

QMessageBox::StandardButton Prompts::message(QWidget *parent, QMessageBox::Icon icon,
                                             const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString Prompts::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

// The toolkit's own dialog: a desktop's dialog may ignore the default suffix.
QString Prompts::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Added only to a typed name that has no suffix: with gcode, part becomes part.gcode.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

Prompts *Prompts::current()
{
    return installed ? installed : &realPrompts;
}

// Stores the bare pointer and takes no ownership, so the object must outlive its installation;
// null brings the built-in one back.
void Prompts::install(Prompts *prompts)
{
    installed = prompts;
}
