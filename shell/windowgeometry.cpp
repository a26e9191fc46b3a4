#include "windowgeometry.h"
#include "ui_mainwindow.h"

#include <QWebEngineView>

#include "boardcatalogue.h"
#include "parameterspage.h"
#include "window.h"

WindowGeometry::WindowGeometry(Ui::MainWindow *ui, Window *selectorPanel, QWebEngineView *webView,
                               ParametersPage *parametersPage)
    : ui(ui)
    , selectorPanel(selectorPanel)
    , webView(webView)
    , parametersPage(parametersPage)
{
}

void WindowGeometry::fit(const BoardInfo *board, bool englishMode)
{
    const QWidget *central = ui->centralWidget;
    const LayoutRules::Page page =
        LayoutRules::pageShowing(pageGeometries(), board && board->sizeFolders.size() == 1);
    const LayoutRules::WindowLayout layout = LayoutRules::layoutWindow(
        central->width(), central->height(), englishMode, page, central->y());

    for (const LayoutRules::Placement &placement : layout.frame)
        frameWidget(placement.widget)->setGeometry(placement.rect);
    ui->tabWidget->setGeometry(layout.parameters);
    if (layout.parameterPage)
        placeParameterPage(*layout.parameterPage);
    selectorPanel->setGeometry(layout.selectorPanel);
    webView->setGeometry(layout.webView);
    ui->plainTextEdit->setGeometry(layout.problemCases);
    ui->textBrowser_2->setGeometry(layout.notes);
    ui->pushButton_15->setGeometry(layout.getFirst);
    ui->pushButton_17->setGeometry(layout.getSecond);
    ui->pushButton_18->setGeometry(layout.getThird);
    ui->label_9->setGeometry(layout.boardPicture);
}

LayoutRules::PageGeometries WindowGeometry::pageGeometries() const
{
    LayoutRules::PageGeometries now;
    now.parameters = ui->tabWidget->geometry();
    now.selectorPanel = selectorPanel->geometry();
    now.webView = webView->geometry();
    now.problemCases = ui->plainTextEdit->geometry();
    now.notes = ui->textBrowser_2->geometry();
    now.getFirst = ui->pushButton_15->geometry();
    now.getSecond = ui->pushButton_17->geometry();
    now.getThird = ui->pushButton_18->geometry();
    now.boardPicture = ui->label_9->geometry();
    return now;
}

void WindowGeometry::placeParameterPage(const LayoutRules::ParameterPage &page)
{
    ui->scrollArea_2->setGeometry(page.scrollAreas);
    ui->scrollArea_3->setGeometry(page.scrollAreas);
    ui->pushButton_10->setGeometry(page.saveButtons);
    ui->pushButton_16->setGeometry(page.saveButtons);
    parametersPage->placeImportButtons(page.openButtons, page.restoreButtons);
    ui->textBrowser_6->setGeometry(page.hints);
    ui->textBrowser_7->setGeometry(page.hints);
    parametersPage->placeSearch();
}

QWidget *WindowGeometry::frameWidget(LayoutRules::FrameWidget role) const
{
    using F = LayoutRules::FrameWidget;
    switch (role) {
    case F::boardButton: return ui->pushButton_2;
    case F::languageButton: return ui->pushButton_7;
    case F::updateButton: return ui->pushButton_3;
    case F::websiteButton: return ui->pushButton_11;
    case F::cloudButton: return ui->pushButton_12;
    case F::shopButton: return ui->pushButton_14;
    case F::searchField: return ui->lineEdit;
    case F::searchButton: return ui->pushButton;
    case F::topBar: return ui->label;
    case F::introductionButton: return ui->pushButton_4;
    case F::parametersSeparator: return ui->label_3;
    case F::parametersButton: return ui->pushButton_5;
    case F::firmwareSeparator: return ui->label_4;
    case F::firmwareButton: return ui->pushButton_6;
    case F::screenUiSeparator: return ui->label_5;
    case F::screenUiButton: return ui->pushButton_8;
    case F::modulesSeparator: return ui->label_6;
    case F::modulesButton: return ui->pushButton_9;
    case F::problemCasesSeparator: return ui->label_7;
    case F::problemCasesButton: return ui->pushButton_13;
    case F::sideBarEnd: return ui->label_8;
    case F::sideBar: return ui->label_2;
    case F::background: return ui->textBrowser_3;
    }
    Q_UNREACHABLE();
}
