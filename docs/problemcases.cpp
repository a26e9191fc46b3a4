// The problem-cases page and the search of the top bar.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QWebEngineView>

#include "boardcatalogue.h"
#include "pagegeometry.h"
#include "prompts.h"

namespace {
const char questionPressed[] =
    "QPushButton {border-image: url(:/Images/Image/question.png);background-color: rgb(0,0,0) }";
const char questionNormal[] = "QPushButton {border-image: url(:/Images/Image/question.png);}"
                              "QPushButton:hover:!pressed { color: #00cdff; };";
} // namespace

void MainWindow::on_pushButton_13_clicked()
{
    selectorPanel->resetButtonStyles();
    ui->plainTextEdit->clear();
    ui->plainTextEdit->setGeometry(pageFrom(160, 100));
    collapse({ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    resetSidePanel();
    collapse({webView, ui->label_9});
    // Leaves the edit's cursor at the end: the first search starts there.
    ui->plainTextEdit->appendPlainText(readTextFile(dataDir + DataTree::problemCases));
}

void MainWindow::on_pushButton_13_pressed() { ui->pushButton_13->setStyleSheet(questionPressed); }
void MainWindow::on_pushButton_13_released() { ui->pushButton_13->setStyleSheet(questionNormal); }

// Searches backwards from the current selection, without wrapping, whatever
// the edit holds; repeated clicks walk towards the beginning.
void MainWindow::on_pushButton_clicked()
{
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget});
    selectorPanel->setGeometry(158, 105, 0, 0);
    collapse({webView, ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    resetSidePanel();

    const QString text = ui->lineEdit->text();
    if (!ui->plainTextEdit->find(text, QTextDocument::FindBackward)) {
        Prompts::current()->message(this, QMessageBox::Warning, tr("查找"),
                                    tr("找不到 %1").arg(text), QMessageBox::Ok);
        return;
    }
    // The focus is on the find button: keep the match in the active colour.
    QPalette palette = ui->plainTextEdit->palette();
    palette.setBrush(QPalette::Highlight, QBrush(palette.color(QPalette::Active, QPalette::Highlight)));
    ui->plainTextEdit->setPalette(palette);
}
