// The firmware, screen-UI and module pages the number slots open, the notes
// reader, and the get buttons that copy a package file out.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStatusBar>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "pagegeometry.h"
#include "prompts.h"
#include "safefile.h"
#include "textcodec.h"

namespace {

// A package can be large: the copy goes in chunks, a cancellable progress
// dialog appears when it takes more than half a second, and the window keeps
// repainting in between. Until the window-modal dialog shows, user input
// waits, so no click can start another page or copy halfway through.
SafeFile::CopyResult copyWithProgress(QWidget *window, bool english, const QString &source,
                                      const QString &destination, QString *error)
{
    QProgressDialog progress(english ? "Copying the file…" : "正在复制文件…",
                             english ? "Cancel" : "取消", 0, 1000, window);
    progress.setWindowTitle(english ? "Get file" : "获取文件");
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setMinimumDuration(500);
    progress.setValue(0); // starts the half-second clock

    const auto onChunk = [&progress](qint64 done, qint64 total) {
        const int permille = total > 0 ? int(qMin(done, total) * 1000 / total) : 0;
        if (permille != progress.value())
            progress.setValue(permille);
        QCoreApplication::processEvents(progress.isVisible()
                                            ? QEventLoop::AllEvents
                                            : QEventLoop::ExcludeUserInputEvents);
        return !progress.wasCanceled();
    };
    return SafeFile::copy(source, destination, onChunk, error);
}

// The name with the filter's extension when it has none ("All Files (*.zpf)"
// gives ".zpf"; "*.*" names none).
QString withFilterSuffix(const QString &name, const QString &filter)
{
    const int star = filter.indexOf("*.");
    const QString suffix = filter.mid(star + 2).section(')', 0, 0).trimmed();
    if (star < 0 || suffix.isEmpty() || suffix == "*" || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + "." + suffix;
}

} // namespace

QString MainWindow::readTextFile(const QString &path)
{
    DecodedText decoded;
    if (!TextCodec::readFile(path, &decoded)) {
        warnCannotOpen(path);
        return QString();
    }
    return TextCodec::joinLines(TextCodec::forDisplay(decoded.text));
}

// Number slots ---------------------------------------------------------------
// The panel keeps no mode: the open list, known from the panel flags, says
// what a position means. The panel stays open so the user can pick again.

void MainWindow::oneSignal() { numberChosen(1); }
void MainWindow::twoSignal() { numberChosen(2); }
void MainWindow::threeSignal() { numberChosen(3); }
void MainWindow::fourSignal() { numberChosen(4); }
void MainWindow::fiveSignal() { numberChosen(5); }
void MainWindow::sixSignal() { numberChosen(6); }
void MainWindow::sevenSignal() { numberChosen(7); }
void MainWindow::eightSignal() { numberChosen(8); }

void MainWindow::numberChosen(int choice)
{
    // The three lists open only with a board chosen.
    const BoardInfo *board = BoardCatalogue::board(selectedBoard);
    if (!board)
        return;
    if (!firmwarePanelClosed)
        showFirmwareNotes(*board, choice);
    else if (!uiPanelClosed)
        showScreenUiNotes(*board, choice);
    else if (!modulePanelClosed)
        showModulePage(*board, choice);
}

void MainWindow::showFirmwareNotes(const BoardInfo &board, int choice)
{
    const int W = centralWidth;
    const int H = centralHeight;
    ui->textBrowser_2->setGeometry(360, 107, W - 370, H / 4);
    ui->pushButton_15->setGeometry(W / 2 + 95, H / 3 + 50, 95, 52);
    collapse({ui->label_9});
    // The one-size board's notes get a fixed 400-high browser, which the
    // resize rules keep.
    if (board.sizeFolders.size() == 1) {
        ui->pushButton_15->setGeometry(W / 2 + 95, 520, 95, 52);
        ui->textBrowser_2->setGeometry(360, 107, W - 370, 400);
    }
    ui->textBrowser_2->setText(readTextFile(dataDir + board.firmwareNotes()));
    getFolder15 = dataDir + board.firmwareFolder(choice);
}

void MainWindow::showScreenUiNotes(const BoardInfo &board, int choice)
{
    const int W = centralWidth;
    const int H = centralHeight;
    ui->textBrowser_2->setGeometry(360, 107, W - 370, H / 4);
    ui->pushButton_15->setGeometry(W / 2 + 95, H / 3 + 50, 95, 52);
    ui->label_9->setGeometry(W / 2 - 220, H / 4 + 107, 800, 490);

    // The get buttons stand over the lower part of the picture.
    const int h = ui->label_9->height();
    const QStringList folders = board.uiFolders(choice);
    if (folders.size() == 3) {
        const int y = H / 4 - 50 + h;
        ui->pushButton_15->setGeometry(W / 2 - 134, y, 95, 52);
        ui->pushButton_17->setGeometry(W / 2 + 132, y, 95, 52);
        ui->pushButton_18->setGeometry(W / 2 + 398, y, 95, 52);
        getFolder15 = dataDir + folders.at(0);
        getFolder17 = dataDir + folders.at(1);
        getFolder18 = dataDir + folders.at(2);
    } else if (folders.size() == 1) {
        ui->pushButton_15->setGeometry(W / 2 + 95, H / 4 + 40 + h, 95, 52);
        collapse({ui->pushButton_17, ui->pushButton_18});
        getFolder15 = dataDir + folders.at(0);
    } else {
        // A notes-only size: nothing to get, the folders keep their values.
        collapse({ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    }

    ui->textBrowser_2->setText(readTextFile(dataDir + board.uiNotes(choice)));
    ui->label_9->setStyleSheet("border-image: url(:/Images/Image/"
                               + board.picture(choice, englishMode) + ");");
}

void MainWindow::showModulePage(const BoardInfo &board, int choice)
{
    collapse({ui->label_9});
    // Beside the open panel; webView covers the notes page wherever it is.
    webView->setGeometry(webPageFrom(340, 107));
    loadPage(board.modulePage(choice));
}

// Get buttons ----------------------------------------------------------------

void MainWindow::on_pushButton_15_clicked() { retrieveFile(getFolder15, "All Files (*.*)"); }
void MainWindow::on_pushButton_17_clicked() { retrieveFile(getFolder17, "All Files (*.zpf)"); }
void MainWindow::on_pushButton_18_clicked() { retrieveFile(getFolder18, "All Files (*.*)"); }

// The user has been asked before an existing file is replaced; the copy
// replaces it only once complete, so a failure or a cancel leaves the old
// file as it was.
void MainWindow::retrieveFile(const QString &folder, const QString &saveFilter)
{
    const QString source = Prompts::current()->openFileName(
        this, englishMode ? QStringLiteral("Get file") : QStringLiteral("获取文件"), folder,
        "files (*.*)");
    if (source.isEmpty())
        return;
    const QString destination = chooseDestination(source, saveFilter);
    if (destination.isEmpty())
        return;
    lastSaveFolder = QFileInfo(destination).absolutePath();

    QString error;
    switch (copyWithProgress(this, englishMode, source, destination, &error)) {
    case SafeFile::CopyResult::Copied:
        statusBar()->showMessage((englishMode ? QStringLiteral("File saved to %1")
                                              : QStringLiteral("文件已保存到 %1"))
                                     .arg(QDir::toNativeSeparators(destination)),
                                 10000);
        break;
    case SafeFile::CopyResult::Failed:
        Prompts::current()->message(
            this, QMessageBox::Warning, englishMode ? "Get file" : "获取文件",
            (englishMode ? QStringLiteral("Could not copy %1 to %2.\n%3")
                         : QStringLiteral("无法将 %1 复制到 %2。\n%3"))
                .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(destination),
                     error),
            QMessageBox::Ok);
        break;
    case SafeFile::CopyResult::Cancelled:
        break;
    }
}

// Proposes the package's own name in the folder last saved to. A name typed
// without an extension gets the filter's; the dialog did not see that name,
// so replacing a file of that name is asked here. Empty when the user
// cancelled or declined.
QString MainWindow::chooseDestination(const QString &source, const QString &saveFilter)
{
    const QString caption = englishMode ? QStringLiteral("Save file") : tr("保存文件");
    const QString folder = lastSaveFolder.isEmpty() ? QDir::homePath() : lastSaveFolder;
    const QString chosen = Prompts::current()->saveFileName(
        this, caption, folder + "/" + QFileInfo(source).fileName(), saveFilter);
    if (chosen.isEmpty())
        return QString();
    const QString destination = withFilterSuffix(chosen, saveFilter);
    if (destination == chosen || !QFileInfo::exists(destination))
        return destination;
    const QString question = englishMode
                                 ? QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 : QStringLiteral("%1 已存在。\n要替换它吗？");
    const QMessageBox::StandardButton answer = Prompts::current()->message(
        this, QMessageBox::Question, caption,
        question.arg(QDir::toNativeSeparators(destination)), QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? destination : QString();
}
