// The link buttons of the top bar: each opens a page of the maker in the
// system browser and puts the start page back in the client.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWebEngineView>

#include "pagegeometry.h"
#include "weblinkconfig.h"

namespace {
const char websiteUrl[] = VORLA_WEBSITE_URL;
const char cloudUrl[] = VORLA_CLOUD_URL;
const char shopUrl[] = VORLA_SHOP_URL;
const char englishHelpUrl[] = VORLA_ENGLISH_HELP_URL;
} // namespace

// The web-site and cloud buttons leave the panel and its flags alone: an
// open list stays marked open under webView, so its button's next click
// closes it.
void MainWindow::on_pushButton_11_clicked()
{
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget});
    openExternal(websiteUrl);
    showStartPage();
    restoreSideButtonLooks();
    webView->show();
}

void MainWindow::on_pushButton_12_clicked()
{
    collapse({ui->tabWidget});
    selectorPanel->resetButtonStyles();
    openExternal(cloudUrl);
    showStartPage();
    restoreSideButtonLooks();
    webView->show();
}

void MainWindow::on_pushButton_14_clicked()
{
    resetSidePanel();
    openExternal(englishMode ? englishHelpUrl : shopUrl);
    showStartPage();
    webView->show();
}

// Update: back to nothing but the start page, every other page collapsed.
void MainWindow::on_pushButton_3_clicked()
{
    openExternal(websiteUrl);
    selectorPanel->resetButtonStyles();
    collapse({ui->tabWidget, ui->label_9, ui->textBrowser_2, ui->pushButton_15, ui->pushButton_17,
              ui->pushButton_18, ui->plainTextEdit});
    showStartPage();
    resetSidePanel();
}

// The browser runs on its own; its outcome is not the client's concern.
void MainWindow::openExternal(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}
