// The machine-parameters page: reading the board's templates into the lists,
// handing them to the two declarative views, taking the views' edits and
// exporting the parameter file.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QIcon>
#include <QPalette>
#include <QQmlContext>
#include <QQuickWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "dataobject.h"
#include "pagegeometry.h"
#include "parameterfile.h"
#include "prompts.h"
#include "safefile.h"
#include "templatereader.h"
#include "textcodec.h"

namespace {

// The hover image is left empty: the tab bar has no hover picture of its own.
const char tabStyle[] =
    " QTabBar::tab:hover {border-image: url()}           QTabBar::tab:selected {border-image: "
    "url(:/Images/Image/up_back.png);width: 300px;height: 30px;background: transparent;position: "
    "absolute;}";
const char secondTabStyle[] = " QTabBar::tab:selected {border-image: url()}";

const char englishHint[] =
    "After the parameter is set, click the arrow to export the parameter file, copy the file to "
    "the U disk or SD card and print the file,so the motherboard set up successfully.";
// The arrow button sits over the gap after "点此".
const char chineseHint[] = "设置完成后，点此                导出参数文件，并拷贝到U盘/SD卡并打印，即主板配置完成.";

bool isCommentedOut(const QString &head)
{
    return head.startsWith(QLatin1Char(';'));
}

bool containsLineBreak(const QString &value)
{
    return value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
}

// Height of one record (comment row and head row) on the page.
const int recordPitch = 120;

// One wheel notch moves three records, whatever the desktop's lines per
// notch. Fresh lists start at the top of the page; edited ones keep their
// place.
void prepareScrolling(QScrollArea *area, bool freshLists)
{
    QScrollBar *bar = area->verticalScrollBar();
    bar->setSingleStep(3 * recordPitch / qMax(1, QApplication::wheelScrollLines()));
    if (freshLists)
        bar->setValue(0);
}

} // namespace

// One view with the lists and models behind it.
struct MainWindow::ParameterView
{
    QQuickWidget *widget;
    QStringList &texts;
    QStringList &values;
    QStringList &flags;
    QByteArray &codec;
    DataObject *valuesModel;
    DataObject *flagsModel;
    bool &edited;
    QString &exportText;
};

MainWindow::ParameterView MainWindow::parameterView(int view)
{
    if (view == 1)
        return {ui->quickWidget, paramTexts1, paramValues1, paramFlags1, templateCodec1,
                valuesModel1, flagsModel1, edited1, exportText1};
    return {ui->quickWidget_2, paramTexts2, paramValues2, paramFlags2, templateCodec2,
            valuesModel2, flagsModel2, edited2, exportText2};
}

void MainWindow::readTemplate1(const QString &path)
{
    readTemplateInto(parameterView(1), path);
}

void MainWindow::readTemplate2(const QString &path)
{
    readTemplateInto(parameterView(2), path);
}

void MainWindow::readTemplateInto(const ParameterView &view, const QString &path)
{
    ParameterTemplate read;
    const TemplateReader::ReadStatus status = TemplateReader::readFile(path, &read);
    view.flags = read.flags;
    view.texts = read.texts;
    view.values = read.values;
    view.codec = read.codec;
    if (status == TemplateReader::ReadStatus::CannotOpen)
        warnCannotOpen();
}

void MainWindow::on_pushButton_5_clicked()
{
    const int W = centralWidth;
    const int H = centralHeight;
    selectorPanel->resetButtonStyles();
    collapse({ui->textBrowser_2, ui->pushButton_15, ui->pushButton_17, ui->pushButton_18,
              ui->plainTextEdit, ui->label_9});
    ui->tabWidget->setGeometry(160, 100, W - 160, H - 80);
    collapse({ui->textBrowser});
    selectorPanel->setGeometry(158, 105, 0, 0);
    ui->scrollArea_2->setGeometry(0, 0, W - 160, H - 200);
    ui->scrollArea_3->setGeometry(0, 0, W - 160, H - 200);
    const int hintY = englishMode ? H - 200 : H - 180;
    ui->textBrowser_6->setGeometry(0, hintY, W - 220, 65);
    ui->textBrowser_7->setGeometry(0, hintY, W - 220, 65);
    resetSidePanel();
    collapse({webView});

    const QString hint = englishMode ? englishHint : chineseHint;
    ui->textBrowser_6->setPlainText(hint);
    ui->textBrowser_7->setPlainText(hint);
    const int arrowX = englishMode ? W - 220 : 200;
    ui->pushButton_10->setGeometry(arrowX, H - 190, 37, 37);
    ui->pushButton_16->setGeometry(arrowX, H - 190, 37, 37);

    if (const BoardInfo *board = BoardCatalogue::board(selectedBoard)) {
        showParameterViews(*board);
        return;
    }
    paramValues1.clear();
    paramTexts1.clear();
    paramValues2.clear();
    paramTexts2.clear();
    informNoBoard("未选择主板\n");
}

// Each view's edited flag keeps its own lists from being read again; choosing
// a board clears both.
void MainWindow::showParameterViews(const BoardInfo &board)
{
    const int language = englishMode ? 1 : 0;
    ui->tabWidget->setTabText(0, board.firstTabTitle[language]);
    ui->tabWidget->setTabText(1, board.secondTabTitle[language]);
    if (board.hasSecondTemplate()) {
        ui->quickWidget_2->show();
        prepareScrolling(ui->scrollArea_3, !edited2);
        if (!edited2)
            readTemplate2(dataDir + board.templatePath(board.secondTemplate));
    } else {
        ui->quickWidget_2->close();
    }
    prepareScrolling(ui->scrollArea_2, !edited1);
    if (!edited1)
        readTemplate1(dataDir + board.templatePath(board.firstTemplate));

    if (board.hasSecondTemplate()) {
        showLists(parameterView(2));
        ui->quickWidget_2->setMinimumHeight(board.secondViewHeight);
    }
    showLists(parameterView(1));
    ui->quickWidget->setMinimumHeight(board.firstViewHeight);
}

// Setting the properties again, even to the same objects, makes the page
// rebuild its columns from the current lists.
void MainWindow::showLists(const ParameterView &view)
{
    view.valuesModel->setmylist(view.values);
    view.flagsModel->setmylist(view.flags);
    QQmlContext *context = view.widget->rootContext();
    context->setContextProperty("nameModel", QVariant::fromValue(view.texts));
    context->setContextProperty("key", view.valuesModel);
    context->setContextProperty("TF", view.flagsModel);
}

void MainWindow::setQmlData(int index, QString data)
{
    storeValue(parameterView(1), index, data);
}

void MainWindow::setQmlData_V1(int index, QString data)
{
    storeValue(parameterView(2), index, data);
}

void MainWindow::setQmlData_V2(int i, int j)
{
    switchParameter(parameterView(1), i, j != -1);
}

void MainWindow::setQmlData_V3(int i, int j)
{
    switchParameter(parameterView(2), i, j != -1);
}

// An empty field keeps the stored value; a line break would split the
// parameter line in the file. The model feeds the export, the list a later
// opening of the page.
void MainWindow::storeValue(const ParameterView &view, int index, const QString &data)
{
    QStringList &shown = view.valuesModel->mylist;
    if (data.isEmpty() || containsLineBreak(data) || index < 0 || index >= shown.size())
        return;
    shown[index] = data;
    if (index < view.values.size())
        view.values[index] = data;
    view.edited = true;
}

// Sets, never toggles: a box and its head that disagree must not lose the
// head's first character.
void MainWindow::switchParameter(const ParameterView &view, int record, bool on)
{
    if (record < 0 || record >= view.texts.size() / 2)
        return;
    QString &head = view.texts[2 * record + 1];
    if (isCommentedOut(head) != on)
        return;
    head = on ? head.mid(1) : QLatin1Char(';') + head;
    view.edited = true;
}

void MainWindow::tabwidgetCurrentChanged(int index)
{
    ui->quickWidget->setPalette(QPalette(QColor(Qt::red)));
    ui->tabWidget->setTabIcon(index == 1 ? 0 : 1, QIcon(QString()));
    ui->tabWidget->setStyleSheet(tabStyle);
    if (index != 1)
        ui->tab_2->setStyleSheet(secondTabStyle);
}

void MainWindow::on_pushButton_10_clicked()
{
    exportParameters(1);
}

void MainWindow::on_pushButton_16_clicked()
{
    exportParameters(2);
}

void MainWindow::exportParameters(int viewNumber)
{
    const QString defaultName =
        englishMode ? QStringLiteral("Complete machine parameters") : QStringLiteral("机器完整参数");
    const QString chosen = Prompts::current()->saveFileName(this, tr("Save"), defaultName,
                                                            tr("All Files (*.gcode)"));
    if (chosen.isEmpty())
        return;
    const QString path = ParameterFile::withDefaultSuffix(chosen);

    const ParameterView view = parameterView(viewNumber);
    view.exportText = ParameterFile::text(view.texts, view.valuesModel->mylist);
    if (viewNumber == 1) {
        for (int i = 0; i < view.texts.size(); ++i)
            qDebug() << "==========" << i << "++++++++++++++" << view.texts.size();
    }

    QString error;
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!SafeFile::write(path, TextCodec::encode(view.exportText, view.codec), &error)) {
        const QString text = englishMode ? QStringLiteral("The parameter file %1 was not saved.\n%2")
                                         : QStringLiteral("参数文件 %1 未能保存。\n%2");
        Prompts::current()->message(this, QMessageBox::Warning,
                                    englishMode ? QStringLiteral("Save") : QStringLiteral("保存"),
                                    text.arg(shownPath, error), QMessageBox::Ok);
        return;
    }
    ui->statusBar->showMessage(
        (englishMode ? QStringLiteral("Saved to %1") : QStringLiteral("已保存到 %1")).arg(shownPath));
}
