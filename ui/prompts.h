#ifndef PROMPTS_H
#define PROMPTS_H

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>

class QWidget;

// Every modal message box and file dialog of the client goes through the
// current Prompts object, so that tests can answer them without a person.
// The default object shows the real dialogs.
// The save dialog is the toolkit's own, not the desktop's: a desktop's
// dialog may skip the default suffix, and with it the replace question.
class Prompts
{
public:
    virtual ~Prompts();

    // A message box, with no default button unless one is given; returns the
    // button that closed it.
    virtual QMessageBox::StandardButton
    message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // The same with buttons of the caller's texts (in the window's language).
    using LabelledButtons = QList<QPair<QMessageBox::StandardButton, QString>>;
    virtual QMessageBox::StandardButton
    labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text, const LabelledButtons &buttons,
                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // Empty when the user cancelled. The file dialogs list the mounted
    // removable drives in their side bar.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter);
    // The dialog adds defaultSuffix to a name without one before it checks
    // whether the file exists, so its replace question covers the real name.
    // A dir without a folder opens on the removable drive when exactly one
    // is mounted, otherwise in the working folder.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, const QString &defaultSuffix = QString());

    static Prompts *current();
    // Makes prompts current (not owned); nullptr restores the real dialogs.
    static void install(Prompts *prompts);
};

#endif // PROMPTS_H
