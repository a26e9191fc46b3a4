// The machine-parameters page: reading the board's templates into the lists,
// handing them to the two declarative views, taking the views' edits and
// exporting the parameter file.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPalette>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QWebEngineView>

#include "boardcatalogue.h"
#include "dataobject.h"
#include "exportencoding.h"
#include "pagegeometry.h"
#include "parameterfile.h"
#include "prompts.h"
#include "removabledrives.h"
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

// The parameter file in the template's encoding, or in UTF-8 when that cannot
// hold some parameters and the user agrees; empty when the user cancels (a
// parameter file always ends with a line end).
QByteArray encodeParameterFile(QWidget *parent, bool english, const QString &file,
                               const QByteArray &templateCodec, const QStringList &texts,
                               const QStringList &values)
{
    const QByteArray codec = ExportEncoding::fileCodec(templateCodec);
    bool fits = false;
    const QByteArray bytes = TextCodec::encode(file, codec, &fits);
    if (fits)
        return bytes;
    const QString question =
            english ? QStringLiteral("The file's encoding (%1) cannot hold these parameters:\n%2\n\n"
                                     "Write the parameter file as UTF-8 instead? Cancel writes "
                                     "nothing.")
                    : QStringLiteral("文件的编码（%1）无法写入以下参数：\n%2\n\n"
                                     "改用 UTF-8 写入参数文件吗？取消则不写入。");
    const QStringList unwritable = ExportEncoding::unwritableLines(texts, values, codec);
    const QMessageBox::StandardButton answer = Prompts::current()->message(
            parent, QMessageBox::Question, english ? QStringLiteral("Save") : QStringLiteral("保存"),
            question.arg(QString::fromLatin1(codec), unwritable.join(QLatin1Char('\n'))),
            QMessageBox::Yes | QMessageBox::Cancel);
    return answer == QMessageBox::Yes ? TextCodec::encode(file, "UTF-8") : QByteArray();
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
    bool &unexported;
    QString &exportText;
};

MainWindow::ParameterView MainWindow::parameterView(int view)
{
    if (view == 1)
        return {ui->quickWidget, paramTexts1, paramValues1, paramFlags1, templateCodec1,
                valuesModel1, flagsModel1, edited1, unexported1, exportText1};
    return {ui->quickWidget_2, paramTexts2, paramValues2, paramFlags2, templateCodec2,
            valuesModel2, flagsModel2, edited2, unexported2, exportText2};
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
        warnCannotOpen(path);
}

void MainWindow::on_pushButton_5_clicked()
{
    const int W = centralWidth;
    const int H = centralHeight;
    selectorPanel->resetButtonStyles();
    collapse({ui->textBrowser_2, ui->pushButton_15, ui->pushButton_17, ui->pushButton_18,
              ui->plainTextEdit, ui->label_9});
    ui->tabWidget->setGeometry(pageFrom(160, 100));
    collapse({ui->textBrowser});
    selectorPanel->setGeometry(158, 105, 0, 0);
    // The page ends at the status bar; its lower children keep their
    // distances to that edge.
    ui->scrollArea_2->setGeometry(0, 0, W - 160, H - 220);
    ui->scrollArea_3->setGeometry(0, 0, W - 160, H - 220);
    const int hintY = englishMode ? H - 220 : H - 200;
    ui->textBrowser_6->setGeometry(0, hintY, W - 220, 65);
    ui->textBrowser_7->setGeometry(0, hintY, W - 220, 65);
    resetSidePanel();
    collapse({webView});

    const QString hint = englishMode ? englishHint : chineseHint;
    ui->textBrowser_6->setPlainText(hint);
    ui->textBrowser_7->setPlainText(hint);
    const int arrowX = englishMode ? W - 220 : 200;
    ui->pushButton_10->setGeometry(arrowX, H - 210, 37, 37);
    ui->pushButton_16->setGeometry(arrowX, H - 210, 37, 37);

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
    // A one-template board has no second tab to show or export.
    if (!board.hasSecondTemplate())
        ui->tabWidget->setCurrentIndex(0);
    ui->tabWidget->setTabVisible(1, board.hasSecondTemplate());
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
    context->setContextProperty("nameModel", QVariant::fromValue(TextCodec::forDisplay(view.texts)));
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
    // A field finished again with its old text changes nothing.
    if (shown[index] != data)
        view.unexported = true;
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
    view.unexported = true;
}

// A board's lists come from its templates; a one-template board's second
// tab must not keep another board's lists.
void MainWindow::resetListsFor(const BoardInfo &board)
{
    dropEdits();
    if (!board.hasSecondTemplate())
        forgetLists(parameterView(2));
}

void MainWindow::forgetLists(const ParameterView &view)
{
    view.texts.clear();
    view.values.clear();
    view.flags.clear();
    showLists(view);
}

// Makes the next opening of the page read the templates afresh.
void MainWindow::dropEdits()
{
    edited1 = false;
    edited2 = false;
    unexported1 = false;
    unexported2 = false;
}

// A close from the title bar leaves the focus in the field being typed in;
// taking it away finishes the field, which hands its value over.
void MainWindow::finishTyping()
{
    for (QQuickWidget *view : {ui->quickWidget, ui->quickWidget_2})
        view->quickWindow()->contentItem()->setFocus(false);
}

// True when no edit would be lost unwritten, or the user lets them go.
bool MainWindow::discardEditsConfirmed()
{
    if (!unexported1 && !unexported2)
        return true;
    const QString text =
        englishMode
            ? QStringLiteral("You have parameter changes that were not exported. Discard them?")
            : QStringLiteral("有未导出的参数修改，放弃吗？");
    return Prompts::current()->message(
               this, QMessageBox::Question,
               englishMode ? QStringLiteral("Machine Parameters") : QStringLiteral("参数设置"),
               text, QMessageBox::Discard | QMessageBox::Cancel)
           == QMessageBox::Discard;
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
    const ParameterView view = parameterView(viewNumber);
    if (view.texts.isEmpty()) {
        refuseEmptyExport();
        return;
    }
    const QString path = askExportPath(viewNumber);
    if (path.isEmpty())
        return;

    view.exportText = ParameterFile::text(view.texts, view.valuesModel->mylist);
    if (viewNumber == 1) {
        for (int i = 0; i < view.texts.size(); ++i)
            qDebug() << "==========" << i << "++++++++++++++" << view.texts.size();
    }

    const QByteArray bytes = encodeParameterFile(this, englishMode, view.exportText, view.codec,
                                                 view.texts, view.valuesModel->mylist);
    if (bytes.isEmpty())
        return;

    QString error;
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!SafeFile::write(path, bytes, &error)) {
        ui->statusBar->clearMessage();
        const QString text = englishMode ? QStringLiteral("The parameter file %1 was not saved.\n%2")
                                         : QStringLiteral("参数文件 %1 未能保存。\n%2");
        Prompts::current()->message(this, QMessageBox::Warning,
                                    englishMode ? QStringLiteral("Save") : QStringLiteral("保存"),
                                    text.arg(shownPath, error), QMessageBox::Ok);
        return;
    }
    view.unexported = false;
    // As long as a copied package's message.
    ui->statusBar->showMessage(
        (englishMode ? QStringLiteral("Saved to %1") : QStringLiteral("已保存到 %1")).arg(shownPath)
            + RemovableDrives::ejectReminder(englishMode, path),
        10000);
}

// Empty when the user cancelled or kept an existing file.
QString MainWindow::askExportPath(int viewNumber)
{
    const QString defaultName =
        englishMode ? QStringLiteral("Complete machine parameters") : QStringLiteral("机器完整参数");
    const QString startingName =
        ParameterFile::startingName(defaultName, ui->tabWidget->tabText(viewNumber - 1));
    const QString chosen = Prompts::current()->saveFileName(
        this, tr("Save"), startingName, tr("All Files (*.gcode)"), ParameterFile::suffix);
    // The dialog has asked about the name it returned, not about one
    // completed only here.
    const QString path = ParameterFile::withDefaultSuffix(chosen);
    if (path != chosen && QFileInfo::exists(path) && !replaceConfirmed(path))
        return QString();
    return path;
}

// An empty file would pass for a parameter file on the card.
void MainWindow::refuseEmptyExport()
{
    ui->statusBar->clearMessage();
    Prompts::current()->message(
        this, QMessageBox::Warning, englishMode ? QStringLiteral("Save") : QStringLiteral("保存"),
        englishMode ? QStringLiteral("This tab has no parameters to export.")
                    : QStringLiteral("此页没有可导出的参数。"),
        QMessageBox::Ok);
}

bool MainWindow::replaceConfirmed(const QString &path)
{
    const QString text = englishMode ? QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     : QStringLiteral("%1 已存在。\n要替换它吗？");
    return Prompts::current()->message(
               this, QMessageBox::Warning,
               englishMode ? QStringLiteral("Save") : QStringLiteral("保存"),
               text.arg(QFileInfo(path).fileName()), QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}
