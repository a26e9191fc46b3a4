// The machine-parameters page of the real window: which templates the side
// button reads for each board and language, how it lays out and titles the
// page, when it keeps the user's edits, and the tab bar's restyling.

#include <QFileInfo>
#include <QIcon>
#include <QQmlContext>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWebEngineView>

#include <memory>

#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

// The hints are compared with the browsers' plain text character by character, so the spacing and
// punctuation here have to match the page's text exactly, oddities included.
const QString englishHint =
    "After the parameter is set, click the arrow to export the parameter file, copy the file to "
    "the U disk or SD card and print the file,so the motherboard set up successfully.";
// The run of spaces is part of the expected text. In Chinese the arrow is expected at x 200,
// within the hint's own width.
const QString chineseHint =
    "设置完成后，点此                导出参数文件，并拷贝到U盘/SD卡并打印，即主板配置完成.";

// Compared as a whole string after a switch in either direction, so the leading space and the
// inner runs of spaces count too.
const QString tabSheet =
    " QTabBar::tab:hover {border-image: url()}           QTabBar::tab:selected {border-image: "
    "url(:/Images/Image/up_back.png);width: 300px;height: 30px;background: transparent;position: "
    "absolute;}";

// Every fixture template names its own file in its one head, so the lists
// tell which file was read.
QByteArray taggedTemplate(const QString &relativePath, const QString &mark = QString())
{
    // The file has one comment line and one head line. The mark goes into the head before "&1", so
    // a changed template differs from the first one in its head only, while comment and value stay
    // the same.
    return (";" + relativePath + "\nM " + relativePath + mark + "&1\n").toUtf8();
}

// The lists a reader should make of taggedTemplate: the comment line now ends in "\r\n", and the
// head stops before the "&". The 1 behind it is expected in the values list instead.
QStringList taggedTexts(const QString &relativePath, const QString &mark = QString())
{
    return {";" + relativePath + "\r\n", "M " + relativePath + mark};
}

// Only the board and language pairs that the tests open are here. VorLaMlite has Chinese files
// only and VorLaMpro446 English ones only, so a new test for another pair has to add its files
// first, or the page will warn about missing templates.
const QStringList templateFiles = {
    "chinese/VorLaR/setting/vorla_R.gcode",
    "english/VorLaR/setting/vorla_R.gcode",
    "chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
    "chinese/VorLaM/setting/Delta-Kossel.gcode",
    "english/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
    "english/VorLaM/setting/Delta-Kossel.gcode",
    "chinese/VorLaMlite/setting/XYZ-HBOT-Ultimaker.gcode",
    "chinese/VorLaMlite/setting/Delta-Kossel.gcode",
    "english/VorLaMpro446/setting/XYZ-HBOT-Ultimaker.gcode",
    "english/VorLaMpro446/setting/Delta-Kossel.gcode",
};

// Writes the whole set again. Called with a mark while a window is open, it changes the disk
// behind the page, so lists that show the mark must have been read afterwards.
void writeTemplates(const QString &mark = QString())
{
    for (const QString &file : templateFiles)
        FixtureTree::write(file, taggedTemplate(file, mark));
}

} // namespace

class ParametersPageTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init before each row of a data-driven test and cleanup after it, so every row
    // starts with fresh files, a new window and no recorded prompts. A test may therefore delete
    // or rewrite templates without restoring them.
    void init();
    void cleanup();

    void opensTheBoardsPage_data();
    void opensTheBoardsPage();
    void noBoardChosen_data();
    void noBoardChosen();
    void readerLeavesListsEmptyUnlessRead_data();
    void readerLeavesListsEmptyUnlessRead();
    void missingTemplateWarnsOncePerFile_data();
    void missingTemplateWarnsOncePerFile();
    void editsSurviveReopening_data();
    void editsSurviveReopening();
    void languageSwitchReadsTheNewFolder_data();
    void languageSwitchReadsTheNewFolder();
    void oneTemplateBoardHasNoSecondTab();
    void tabSwitchRestyles();

private:
    bool start(bool english);
    QStringList shownNames(int view);

    // The order matters: members are destroyed from the last to the first, so even without cleanup
    // the driver goes before the window it was built on, and the window before the prompts.
    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
};

// The templates are on disk and the prompts recorder exists before the window is built, so neither
// can be missed by anything the window does from its construction on.
void ParametersPageTest::init()
{
    FixtureTree::clear();
    writeTemplates();
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
}

// Takes the objects down in the reverse order of init, because the driver was made from a
// reference to the window.
void ParametersPageTest::cleanup()
{
    page.reset();
    window.reset();
    prompts.reset();
}

// Start of most tests. Only English is chosen explicitly; start(false) picks no language, so the
// Chinese rows rely on a new window coming up in Chinese. False means the window or the switch
// failed, hence the QVERIFY around each call.
bool ParametersPageTest::start(bool english)
{
    return page->showWindow() && (!english || page->chooseLanguage(true));
}

// Weaves the view's comment and head columns back into the interleaved order of the text lists, so
// that the result can be compared with paramTexts1 or paramTexts2 directly.
QStringList ParametersPageTest::shownNames(int view)
{
    QStringList names;
    const QStringList comments = page->shown(view, "comment");
    const QStringList heads = page->shown(view, "head");
    for (int k = 0; k < comments.size(); ++k)
        names << comments.at(k) << heads.value(k);
    // heads.value(k) gives an empty string where a head is lacking, and this cuts that padding
    // off. With 3 comments and 2 heads the loop makes 6 names, and the first 5 remain.
    return names.mid(0, comments.size() + heads.size());
}

void ParametersPageTest::opensTheBoardsPage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("firstFile");
    QTest::addColumn<QString>("secondFile"); // empty: the second view is closed
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<QString>("secondTitle");
    QTest::addColumn<int>("firstHeight");
    QTest::addColumn<int>("secondHeight");

    // A board with one template: the empty secondFile makes the test expect a hidden second view,
    // and the 0 is a filler, since that branch does not read secondHeight.
    QTest::newRow("VorLa R, Chinese")
        << false << 1 << "chinese/VorLaR/setting/vorla_R.gcode" << "" << "DLP机器完整参数_V3.0.8" << ""
        << 5500 << 0;
    QTest::newRow("VorLa R, English")
        << true << 1 << "english/VorLaR/setting/vorla_R.gcode" << "" << "DLP_V3.0.8" << "" << 5500 << 0;
    // The spaces around the second title belong to the tab text and are compared as well.
    QTest::newRow("VorLa M, Chinese")
        << false << 2 << "chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode"
        << "chinese/VorLaM/setting/Delta-Kossel.gcode" << "XYZ及HBOT及Ultimaker及CoreXY"
        << "        Delta及Kossel        " << 9500 << 8300;
    QTest::newRow("VorLa M lite, Chinese")
        << false << 3 << "chinese/VorLaMlite/setting/XYZ-HBOT-Ultimaker.gcode"
        << "chinese/VorLaMlite/setting/Delta-Kossel.gcode" << "XYZ及HBOT及Ultimaker及CoreXY"
        << "        Delta及Kossel        " << 7900 << 7200;
    QTest::newRow("VorLa M pro(446), English")
        << true << 5 << "english/VorLaMpro446/setting/XYZ-HBOT-Ultimaker.gcode"
        << "english/VorLaMpro446/setting/Delta-Kossel.gcode" << "XYZ/HBOT/Ultimaker/CoreXY"
        << "        Delta/Kossel        " << 10100 << 9000;
}

// Opens the page for one board and language and checks it in layers: first the lists that were
// read, then what the views show of them, then titles, geometry and the widgets that have to make
// room.
void ParametersPageTest::opensTheBoardsPage()
{
    QFETCH(bool, english);
    QFETCH(int, board);
    QFETCH(QString, firstFile);
    QFETCH(QString, secondFile);
    QFETCH(QString, firstTitle);
    QFETCH(QString, secondTitle);
    QFETCH(int, firstHeight);
    QFETCH(int, secondHeight);
    QVERIFY(start(english));
    QVERIFY(page->chooseBoard(board));
    page->openPage();
    MainWindowProbe &p = page->probe;
    Ui::MainWindow *ui = p.ui();
    const int W = p.centralWidth();
    const int H = p.centralHeight();

    // No recorded box means that every template the board needs was found and read.
    QVERIFY(prompts->take().isEmpty());
    QCOMPARE(p.paramTexts1(), taggedTexts(firstFile));
    QCOMPARE(shownNames(1), p.paramTexts1());
    QCOMPARE(page->shown(1, "value"), p.paramValues1());
    QCOMPARE(page->shown(1, "switchable"), p.paramFlags1());
    // The template has one record, and a record takes two name rows, one for its comment and one
    // for its head.
    QCOMPARE(page->count(1, NameRows), 2);
    QCOMPARE(page->pageHeight(1), firstHeight);
    if (secondFile.isEmpty()) {
        QVERIFY(ui->quickWidget_2->isHidden());
        QVERIFY(p.paramTexts2().isEmpty());
        QCOMPARE(page->pageHeight(2), 0);
    } else {
        QVERIFY(!ui->quickWidget_2->isHidden());
        QCOMPARE(p.paramTexts2(), taggedTexts(secondFile));
        // The tab not shown takes its lists when it is shown.
        QCOMPARE(page->count(2, NameRows), 0);
        ui->tabWidget->setCurrentIndex(1);
        QCOMPARE(shownNames(2), p.paramTexts2());
        QCOMPARE(page->shown(2, "value"), p.paramValues2());
        QCOMPARE(page->count(2, NameRows), 2);
        ui->tabWidget->setCurrentIndex(0);
        QCOMPARE(page->pageHeight(2), secondHeight);
    }
    QCOMPARE(ui->tabWidget->tabText(0), firstTitle);
    QCOMPARE(ui->tabWidget->tabText(1), secondTitle);

    // The tab widget fills what is left of the central area beside the 160 wide side bar and below
    // the top 100. For a 1200 × 800 area that is 1040 × 700 at (160, 100), and the scroll areas in
    // it are 1040 × 544.
    QCOMPARE(ui->tabWidget->geometry(), QRect(160, 100, W - 160, H - 100));
    // The views end above the open and restore buttons.
    QCOMPARE(ui->scrollArea_2->geometry(), QRect(0, 0, W - 160, H - 256));
    QCOMPARE(ui->scrollArea_3->geometry(), QRect(0, 0, W - 160, H - 256));
    // In English the hint sits 20 higher and the arrow starts at W - 220, just where the hint
    // ends. In Chinese the arrow lies at x 200 inside the hint's width. The height of the arrow's
    // place, H - 210, is the same for both.
    const QRect hint(0, english ? H - 220 : H - 200, W - 220, 65);
    // The arrows' minimum size in the form wins over the 37 × 37 asked for.
    const QRect arrow(QPoint(english ? W - 220 : 200, H - 210),
                      QSize(37, 37).expandedTo(ui->pushButton_10->minimumSize()));
    for (QTextBrowser *browser : {ui->textBrowser_6, ui->textBrowser_7}) {
        QCOMPARE(browser->geometry(), hint);
        QCOMPARE(browser->toPlainText(), english ? englishHint : chineseHint);
    }
    QCOMPARE(ui->pushButton_10->geometry(), arrow);
    QCOMPARE(ui->pushButton_16->geometry(), arrow);
    const QList<QWidget *> hiddenWidgets = {p.webView(),      ui->textBrowser,  ui->textBrowser_2,
                                            ui->plainTextEdit, ui->label_9,     ui->pushButton_15,
                                            ui->pushButton_17, ui->pushButton_18};
    // The page puts these widgets away by giving them an empty geometry, so the geometry is what
    // gets compared, not their visibility.
    for (QWidget *hidden : hiddenWidgets)
        QCOMPARE(hidden->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(p.selectorPanel()->size(), QSize(0, 0));
    QVERIFY(p.boardPanelClosed() && p.languagePanelClosed() && p.firmwarePanelClosed()
            && p.uiPanelClosed() && p.modulePanelClosed());
}

void ParametersPageTest::noBoardChosen_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << false << "提示" << "未选择主板\n";
    QTest::newRow("English") << true << "Notice" << "Please choose the  controller\n";
}

// Opening the page without a board asks once, empties the texts and values of both views and still
// lays out the frame.
void ParametersPageTest::noBoardChosen()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QVERIFY(start(english));
    MainWindowProbe &p = page->probe;
    // Both views get old data first, since a new window's empty lists could not show whether
    // anything was cleared. The two flags differ so that a mix-up between the views would show.
    p.paramTexts1() = QStringList{";a\r\n", "M1 S"};
    p.paramValues1() = QStringList{"1"};
    p.paramFlags1() = QStringList{"false"};
    p.paramTexts2() = QStringList{";b\r\n", "M2 S"};
    p.paramValues2() = QStringList{"2"};
    p.paramFlags2() = QStringList{"true"};

    page->openPage();

    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().kind, PromptCall::Message);
    QCOMPARE(calls.first().icon, QMessageBox::Information);
    QCOMPARE(calls.first().title, title);
    QCOMPARE(calls.first().text, text);
    QCOMPARE(calls.first().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(p.paramTexts1().isEmpty() && p.paramValues1().isEmpty());
    QVERIFY(p.paramTexts2().isEmpty() && p.paramValues2().isEmpty());
    // The switch flags are the exception: they keep what they held while the texts and values are
    // emptied.
    QCOMPARE(p.paramFlags1(), QStringList{"false"});
    QCOMPARE(p.paramFlags2(), QStringList{"true"});
    // The page frame shows without data.
    QCOMPARE(p.ui()->tabWidget->geometry(),
             QRect(160, 100, p.centralWidth() - 160, p.centralHeight() - 100));
    QCOMPARE(page->count(1, NameRows), 0);
}

void ParametersPageTest::readerLeavesListsEmptyUnlessRead_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("file"); // under the fixture tree; empty: an empty path
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QStringList>("texts");

    // Both readers have to behave alike, so each case runs once per view, with the reader's name
    // in the row's name.
    for (int view : {1, 2}) {
        const QByteArray name = view == 1 ? "readTemplate1" : "readTemplate2";
        // An empty path is no error: the lists are emptied without a box, unlike for a path that
        // cannot be opened.
        QTest::newRow(name + ", empty path") << view << "" << false << QStringList();
        QTest::newRow(name + ", missing file") << view << "chinese/none.gcode" << true << QStringList();
        // The folder exists but cannot be read as a file, so it has to warn just like a missing
        // one.
        QTest::newRow(name + ", a folder") << view << "chinese/VorLaM" << true << QStringList();
        QTest::newRow(name + ", read") << view << "chinese/VorLaM/setting/Delta-Kossel.gcode"
                                       << false
                                       << taggedTexts("chinese/VorLaM/setting/Delta-Kossel.gcode");
    }
}

void ParametersPageTest::readerLeavesListsEmptyUnlessRead()
{
    QFETCH(int, view);
    QFETCH(QString, file);
    QFETCH(bool, warned);
    QFETCH(QStringList, texts);
    MainWindowProbe &p = page->probe;
    // References to the window's own lists, so the checks after the call see what the reader did
    // to them.
    QStringList &viewTexts = view == 1 ? p.paramTexts1() : p.paramTexts2();
    QStringList &viewValues = view == 1 ? p.paramValues1() : p.paramValues2();
    QStringList &viewFlags = view == 1 ? p.paramFlags1() : p.paramFlags2();
    // The old value "0" and flag "true" differ from the "1" and "false" that the fixture gives, so
    // leftovers cannot pass for a fresh read.
    viewTexts = QStringList{";old\r\n", "M0 S"};
    viewValues = QStringList{"0"};
    viewFlags = QStringList{"true"};
    const QString path = file.isEmpty() ? QString() : FixtureTree::root() + "/vorla/" + file;

    if (view == 1)
        window->readTemplate1(path);
    else
        window->readTemplate2(path);

    QCOMPARE(prompts->take().size(), warned ? 1 : 0);
    QCOMPARE(viewTexts, texts);
    QCOMPARE(viewValues, texts.isEmpty() ? QStringList() : QStringList{"1"});
    QCOMPARE(viewFlags, texts.isEmpty() ? QStringList() : QStringList{"false"});
    // The other view's lists are not the reader's.
    QCOMPARE((view == 1 ? p.paramTexts2() : p.paramTexts1()), QStringList());
}

void ParametersPageTest::missingTemplateWarnsOncePerFile_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<bool>("firstEmpty");
    QTest::addColumn<bool>("secondEmpty");

    // The second view is expected empty here as well, though no file of its own is missing: this
    // board has only one template.
    QTest::newRow("VorLa R") << 1 << QStringList{"chinese/VorLaR/setting/vorla_R.gcode"} << true
                             << true;
    QTest::newRow("VorLa M, second view's template")
        << 2 << QStringList{"chinese/VorLaM/setting/Delta-Kossel.gcode"} << false << true;
    QTest::newRow("VorLa M, both templates")
        << 2
        << QStringList{"chinese/VorLaM/setting/Delta-Kossel.gcode",
                       "chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode"}
        << true << true;
}

void ParametersPageTest::missingTemplateWarnsOncePerFile()
{
    QFETCH(int, board);
    QFETCH(QStringList, missing);
    QFETCH(bool, firstEmpty);
    QFETCH(bool, secondEmpty);
    // The file has to go before the page opens, as that is when the templates are read. The check
    // on remove catches a wrong path, which would leave the file in place and no warning to test.
    for (const QString &file : missing)
        QVERIFY(QFile::remove(FixtureTree::root() + "/vorla/" + file));
    QVERIFY(start(false));
    QVERIFY(page->chooseBoard(board));

    page->openPage();

    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), missing.size());
    QStringList texts;
    for (const PromptCall &call : calls) {
        QCOMPARE(call.icon, QMessageBox::Warning);
        QCOMPARE(call.title, QString("Warnning"));
        QCOMPARE(call.buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
        texts << call.text;
    }
    // Each box names its file in the data tree and the reason.
    QStringList expectedTexts;
    // The box gives the path from "vorla/" on, not the full path used for the removal, and then
    // the system's reason on a line of its own.
    for (const QString &file : missing)
        expectedTexts << "can't open vorla/" + file + "\nNo such file or directory";
    // Sorted on both sides, so the test does not depend on which view's template is tried first.
    texts.sort();
    expectedTexts.sort();
    QCOMPARE(texts, expectedTexts);
    MainWindowProbe &p = page->probe;
    // One missing template must not cost the other view its data: with only Delta-Kossel.gcode
    // gone, the first view still has its lists and its two name rows.
    QCOMPARE(p.paramTexts1().isEmpty(), firstEmpty);
    QCOMPARE(p.paramValues1().isEmpty(), firstEmpty);
    QCOMPARE(p.paramFlags1().isEmpty(), firstEmpty);
    QCOMPARE(page->count(1, NameRows), firstEmpty ? 0 : 2);
    QCOMPARE(p.paramTexts2().isEmpty(), secondEmpty);
    QCOMPARE(p.paramFlags2().isEmpty(), secondEmpty);
    QCOMPARE(p.ui()->tabWidget->geometry().width(), p.centralWidth() - 160);
}

void ParametersPageTest::editsSurviveReopening_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("view");
    QTest::newRow("VorLa R") << 1 << 1;
    QTest::newRow("VorLa M, first view") << 2 << 1;
    QTest::newRow("VorLa M, second view") << 2 << 2;
}

// Between the openings the templates change on disk, so a read shows.
void ParametersPageTest::editsSurviveReopening()
{
    QFETCH(int, board);
    QFETCH(int, view);
    QVERIFY(start(false));
    QVERIFY(page->chooseBoard(board));
    page->openPage();
    page->showTab(view);
    // A copy, not a reference: it keeps the texts from before the templates change, for the
    // comparison after reopening.
    const QStringList texts = view == 1 ? page->probe.paramTexts1() : page->probe.paramTexts2();
    QVERIFY(page->type(view, 0, "77"));

    writeTemplates(" changed");
    page->openPage();

    MainWindowProbe &p = page->probe;
    // These refer to the window's lists, so the checks after the board is chosen again see the new
    // contents without fetching them a second time.
    const QStringList &editedTexts = view == 1 ? p.paramTexts1() : p.paramTexts2();
    const QStringList &editedValues = view == 1 ? p.paramValues1() : p.paramValues2();
    // Equal to the first texts, so without " changed": the edited view was not read again, and its
    // typed 77 is still there.
    QCOMPARE(editedTexts, texts);
    QCOMPARE(editedValues, QStringList{"77"});
    QCOMPARE(shownNames(view), texts);
    page->showTab(view);
    // The field shows its value as placeholder text. QTRY_COMPARE keeps processing events until it
    // matches or the time runs out, so the row may be filled in a little later.
    QTRY_COMPARE(page->row(view, FieldRows, 0)->property("placeholderText").toString(),
                 QString("77"));
    if (board != 1) {
        // The other view was not edited, so it shows the changed template.
        const int other = 3 - view;
        const QStringList &otherTexts = other == 1 ? p.paramTexts1() : p.paramTexts2();
        QVERIFY(otherTexts.value(1).endsWith(" changed"));
        page->showTab(other);
        QCOMPARE(shownNames(other), otherTexts);
    }

    // Choosing the board, even the same one, drops the edits once the user
    // has let them go.
    prompts->take();
    // The answer to the question that choosing a board raises while there are edits not yet
    // exported.
    prompts->messageAnswer = QMessageBox::Discard;
    QVERIFY(page->chooseBoard(board));
    page->openPage();
    QVERIFY(editedTexts.value(1).endsWith(" changed"));
    QCOMPARE(editedValues, QStringList{"1"});
    const QList<PromptCall> calls = prompts->take();
    // The count covers both the choice of the board and the reopening, so the question comes once
    // and the reopening adds no box.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().text, QString("有未导出的参数修改，放弃吗？"));
}

void ParametersPageTest::languageSwitchReadsTheNewFolder_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("exported");
    QTest::newRow("not edited") << false << false;
    QTest::newRow("first view edited") << true << false;
    // An export does not end the edit: in this row the first view still has to count as edited
    // after the language switch.
    QTest::newRow("first view edited and exported") << true << true;
}

// The lists follow the language without a question; edits stay edits.
void ParametersPageTest::languageSwitchReadsTheNewFolder()
{
    QFETCH(bool, edit);
    QFETCH(bool, exported);
    QTemporaryDir outDir;
    QVERIFY(start(false));
    QVERIFY(page->chooseBoard(2));
    page->openPage();
    if (edit)
        QVERIFY(page->type(1, 0, "5"));
    if (exported) {
        // The name the save dialog will return, so the arrow's click writes into the temporary
        // folder, which removes itself at the end of the test.
        prompts->fileAnswers = QStringList{outDir.filePath("machine.gcode")};
        page->clickArrow(1);
        QVERIFY(QFileInfo::exists(outDir.filePath("machine.gcode")));
    }
    prompts->take();
    // Should a question come after all, this answers it and the test runs on to the check that no
    // prompt was recorded.
    prompts->messageAnswer = QMessageBox::Discard;

    QVERIFY(page->chooseLanguage(true));
    page->openPage();

    MainWindowProbe &p = page->probe;
    QCOMPARE(prompts->take().size(), 0);
    QCOMPARE(p.selectedBoard(), 2);
    // The flag has to stay as it was through both the switch and the reading of the new lists, in
    // the exported row too.
    QCOMPARE(p.edited1(), edit);
    // The fixture's heads have no command word, so the edit cannot follow.
    QCOMPARE(p.ui()->statusBar->currentMessage().contains(
                 "M chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode"),
             edit);
    QCOMPARE(p.paramTexts1(), taggedTexts("english/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode"));
    QCOMPARE(p.paramTexts2(), taggedTexts("english/VorLaM/setting/Delta-Kossel.gcode"));
    QCOMPARE(p.ui()->tabWidget->tabText(0), QString("XYZ/HBOT/Ultimaker/CoreXY"));
}

// Tab 1 of a one-template board would show another board's lists, or none;
// the page never opens on it.
void ParametersPageTest::oneTemplateBoardHasNoSecondTab()
{
    QVERIFY(start(false));
    QVERIFY(page->chooseBoard(2));
    page->openPage();
    MainWindowProbe &p = page->probe;
    Ui::MainWindow *ui = p.ui();
    // The second tab is in front before the board changes, so the later index 0 proves that the
    // page moved away from it rather than that it was never left.
    page->showTab(2);
    QCOMPARE(ui->tabWidget->currentIndex(), 1);

    QVERIFY(page->chooseBoard(1));
    // Checked before the page is opened: choosing the board already has to empty the second view's
    // lists, or they would still hold the former board's records.
    QVERIFY(p.paramTexts2().isEmpty() && p.paramValues2().isEmpty() && p.paramFlags2().isEmpty());
    QVERIFY(p.paramValues2().isEmpty() && p.paramFlags2().isEmpty());
    page->openPage();

    QCOMPARE(p.paramTexts1(), taggedTexts("chinese/VorLaR/setting/vorla_R.gcode"));
    QVERIFY(p.paramTexts2().isEmpty());
    QVERIFY(p.ui()->quickWidget_2->isHidden());
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    QVERIFY(!ui->tabWidget->isTabVisible(1));
    // This arrow goes with the second tab and pushButton_10 with the first, so their visibility
    // tells which tab is really in front.
    QVERIFY(!ui->pushButton_16->isVisible());
    QVERIFY(ui->pushButton_10->isVisible());

    // A two-template board brings the tab back with its own lists.
    QVERIFY(page->chooseBoard(2));
    page->openPage();
    QVERIFY(ui->tabWidget->isTabVisible(1));
    QCOMPARE(p.paramTexts2(), taggedTexts("chinese/VorLaM/setting/Delta-Kossel.gcode"));
    page->showTab(2);
    QCOMPARE(ui->tabWidget->currentIndex(), 1);
    QVERIFY(ui->pushButton_16->isVisible());
}

void ParametersPageTest::tabSwitchRestyles()
{
    QVERIFY(start(false));
    QVERIFY(page->chooseBoard(2));
    page->openPage();
    Ui::MainWindow *ui = page->probe.ui();
    const QIcon marker(":/Images/Image/up.png");
    // A resource that failed to load would give a null icon, and the null checks below would then
    // pass without the switch having cleared anything.
    QVERIFY(!marker.isNull());
    // Both tabs get an icon, so the switch shows by what is gone: moving to a tab clears the icon
    // of the one left behind and keeps its own.
    ui->tabWidget->setTabIcon(0, marker);
    ui->tabWidget->setTabIcon(1, marker);

    page->showTab(2);
    QCOMPARE(ui->tabWidget->currentIndex(), 1);
    QVERIFY(ui->tabWidget->tabIcon(0).isNull());
    QVERIFY(!ui->tabWidget->tabIcon(1).isNull());
    QCOMPARE(ui->tabWidget->styleSheet(), tabSheet);

    // Opening the page again keeps the tab that shows.
    page->openPage();
    QCOMPARE(ui->tabWidget->currentIndex(), 1);

    page->showTab(1);
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    // On the way back it is the second tab's turn to lose its icon. The first one's was cleared by
    // the earlier switch, so it tells nothing here.
    QVERIFY(ui->tabWidget->tabIcon(1).isNull());
    QCOMPARE(ui->tabWidget->styleSheet(), tabSheet);
    // Going back also gives the second tab's page a sheet of its own, which takes the border image
    // off the selected tab.
    QCOMPARE(ui->tab_2->styleSheet(), QString(" QTabBar::tab:selected {border-image: url()}"));
}

VORLA_TEST_MAIN(ParametersPageTest)
#include "tst_parameterspage.moc"
