#include "prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

#include "removabledrives.h"

namespace {
Prompts realPrompts;
Prompts *installed = nullptr;

// The mounted drives join the side bar of a toolkit file dialog while it is
// open. They leave it again before the dialog closes: the dialog stores its
// side bar for the next one, and a drive pulled out meanwhile would stay as
// a dead entry.
class DriveShortcuts
{
public:
    DriveShortcuts(QFileDialog &dialog, const QStringList &drives)
        : dialog(dialog)
    {
        QList<QUrl> urls = dialog.sidebarUrls();
        for (const QString &drive : drives) {
            const QUrl url = QUrl::fromLocalFile(drive);
            if (!urls.contains(url)) {
                urls << url;
                added << url;
            }
        }
        dialog.setSidebarUrls(urls);
    }
    ~DriveShortcuts()
    {
        QList<QUrl> urls = dialog.sidebarUrls();
        for (const QUrl &url : added)
            urls.removeAll(url);
        dialog.setSidebarUrls(urls);
    }
    DriveShortcuts(const DriveShortcuts &) = delete;
    DriveShortcuts &operator=(const DriveShortcuts &) = delete;

private:
    QFileDialog &dialog;
    QList<QUrl> added;
};

// A box is never higher than this part of the screen's available height,
// a scrolling text no wider: the rest is left to the window manager's frame.
constexpr int screenPercent = 80;

// A text too high for the screen would push the box's buttons below it; it
// scrolls inside the box instead. The box sizes itself round its layout
// when it shows, so the scroll area's fixed height sets the box's height.
void fitToScreen(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!label || !grid)
        return;
    const QWidget *over = box.parentWidget() ? box.parentWidget() : &box;
    const QSize screen = over->screen()->availableGeometry().size();
    const int room = screen.height() * screenPercent / 100;
    if (box.sizeHint().height() <= room)
        return;
    const int others = box.sizeHint().height() - label->sizeHint().height();
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    auto *scroller = new QScrollArea(&box);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int lineWidth =
        label->sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width();
    grid->removeWidget(label);
    scroller->setWidget(label);
    label->setWordWrap(true);
    scroller->setMinimumWidth(qMin(lineWidth, screen.width() * screenPercent / 100));
    scroller->setFixedHeight(room - others);
    grid->addWidget(scroller, row, column, rowSpan, columnSpan);
}
// The save dialog adds the default suffix as Qt 5's does: only to a typed
// name without any dot, so that a name in a folder such as "card.backup" is
// returned as typed, for the caller to complete and ask about. Qt 6's dialog
// looks at the file name alone, completes it and asks its own replace
// question first.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    QString chosen() const { return typedAsIs.isEmpty() ? selectedFiles().value(0) : typedAsIs; }

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void accept() override
    {
        const QLineEdit *edit = findChild<QLineEdit *>("fileNameEdit");
        const QString typed = edit ? edit->text() : QString();
        const QString path = directory().absoluteFilePath(typed);
        const bool dotInFolder = typed.contains('.') && !QFileInfo(typed).fileName().contains('.');
        if (!dotInFolder || QFileInfo::exists(path)) {
            QFileDialog::accept();
            return;
        }
        typedAsIs = path;
        QDialog::accept();
    }
#endif

private:
    QString typedAsIs;
};

QString firstChosen(QFileDialog &dialog, const QStringList &drives)
{
    const DriveShortcuts shortcuts(dialog, drives);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
} // namespace

Prompts::~Prompts() = default;

QMessageBox::StandardButton Prompts::message(QWidget *parent, QMessageBox::Icon icon,
                                             const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    fitToScreen(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton Prompts::labelledMessage(QWidget *parent, QMessageBox::Icon icon,
                                                     const QString &title, const QString &text,
                                                     const LabelledButtons &buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    for (const auto &button : buttons) {
        QPushButton *added = box.addButton(button.first);
        added->setText(button.second);
        if (button.first == defaultButton)
            box.setDefaultButton(added);
    }
    fitToScreen(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The platform chooses the dialog, as it did; a desktop's own dialog lists
// the drives by itself.
QString Prompts::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return firstChosen(dialog, RemovableDrives::mounted());
}

// The toolkit's own dialog: a desktop's dialog may ignore the default suffix.
QString Prompts::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter, const QString &defaultSuffix)
{
    const QStringList drives = RemovableDrives::mounted();
    SaveDialog dialog(parent, caption, RemovableDrives::saveStart(dir, drives), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(defaultSuffix);
    const DriveShortcuts shortcuts(dialog, drives);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : QString();
}

Prompts *Prompts::current()
{
    return installed ? installed : &realPrompts;
}

void Prompts::install(Prompts *prompts)
{
    installed = prompts;
}
