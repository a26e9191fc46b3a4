// The problem-cases page and the search of the top bar.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "pagegeometry.h"
#include "prompts.h"

namespace {
const char questionPressed[] =
    "QPushButton {border-image: url(:/Images/Image/question.png);background-color: rgb(0,0,0) }";
const char questionNormal[] = "QPushButton {border-image: url(:/Images/Image/question.png);}"
                              "QPushButton:hover:!pressed { color: #00cdff; };";

// Backwards from the selection, not case-sensitive; past the top it goes on
// from the end, so only a text that is nowhere fails.
bool findBackwardsAround(QPlainTextEdit *edit, const QString &text)
{
    const QTextDocument *document = edit->document();
    QTextCursor match = document->find(text, edit->textCursor(), QTextDocument::FindBackward);
    if (match.isNull())
        match = document->find(text, document->characterCount() - 1, QTextDocument::FindBackward);
    if (match.isNull())
        return false;
    edit->setTextCursor(match);
    return true;
}
} // namespace

void MainWindow::on_pushButton_13_clicked()
{
    showProblemCases();
}

void MainWindow::showProblemCases()
{
    selectorPanel->resetButtonStyles();
    ui->plainTextEdit->clear();
    ui->plainTextEdit->setGeometry(pageFrom(160, 100));
    collapse({ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    resetSidePanel();
    collapse({webView, ui->label_9});
    // Leaves the edit's cursor at the end: the first search starts there.
    ui->plainTextEdit->appendPlainText(readTextFile(dataDir + DataTree::problemCases));
    // The append scrolls to the end; the reader starts at the top.
    ui->plainTextEdit->verticalScrollBar()->setValue(0);
}

// The web view covers the edit when another page took the content area
// without collapsing it.
bool MainWindow::problemCasesShown() const
{
    return ui->plainTextEdit->width() > 0 && webView->width() == 0;
}

void MainWindow::on_pushButton_13_pressed() { ui->pushButton_13->setStyleSheet(questionPressed); }
void MainWindow::on_pushButton_13_released() { ui->pushButton_13->setStyleSheet(questionNormal); }

void MainWindow::on_lineEdit_returnPressed()
{
    on_pushButton_clicked();
}

// Repeated searches walk towards the beginning and then around from the end.
// Started from another page, the search opens the problem cases first.
void MainWindow::on_pushButton_clicked()
{
    const bool onPage = problemCasesShown();
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget});
    selectorPanel->setGeometry(158, 105, 0, 0);
    collapse({webView, ui->pushButton_15, ui->pushButton_17, ui->pushButton_18});
    resetSidePanel();
    if (!onPage)
        showProblemCases();

    const QString text = ui->lineEdit->text();
    if (!findBackwardsAround(ui->plainTextEdit, text)) {
        Prompts::current()->message(this, QMessageBox::Warning,
                                    englishMode ? tr("Find") : tr("查找"),
                                    (englishMode ? tr("Cannot find %1") : tr("找不到 %1")).arg(text),
                                    QMessageBox::Ok);
        return;
    }
    // The focus stays on the find button or the search field: keep the match
    // in the active colour.
    QPalette palette = ui->plainTextEdit->palette();
    palette.setBrush(QPalette::Highlight, QBrush(palette.color(QPalette::Active, QPalette::Highlight)));
    ui->plainTextEdit->setPalette(palette);
}
