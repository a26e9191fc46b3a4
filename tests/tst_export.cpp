// The parameter file export of the real window: the exact bytes written for
// each view, the save dialog, the file name, and failures that must leave an
// earlier file as it was and be reported.

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

#include "exportoracle.h"
#include "parameterpagedriver.h"
#include "scratchmount.h"
#include "testsupport.h"

namespace {

// Three records. The "&" parts a command from its value and the "~" marks an optional command:
// "M100 I&5" is exported as "M100 I5", and "~M200 S&1.5" as ";M200 S1.5" until its box is ticked.
// The last record has an empty value.
const QByteArray exampleTemplate = ";A\n;B\nM100 I&5\n\n;optional\n~M200 S&1.5\n;last\nM300 P&\n";
// This one uses CRLF line ends and has no blank line between its records, where the first uses
// bare LF and has one. Both must come out with CRLF and the same separator line.
const QByteArray secondTemplate = ";X\r\n~M400 T&3\r\n;Y\r\nM500 S&2\r\n";

// One record per line of the first fixture.
QByteArray exampleFile(const QByteArray &firstHead, const QByteArray &secondHead)
{
    // The separator stands between records only, so the last one ends without it. The file then
    // closes with a lone "\n" after the final CRLF, which an exact byte comparison depends on.
    return ";A\r\n;B\r\n" + firstHead + "\r\n; ==================================\r\n"
           ";optional\r\n" + secondHead + "\r\n; ==================================\r\n"
           ";last\r\nM300 P\r\n\n";
}

// The literal is split after the second \xe9 because "b" is a hex digit: unsplit, the compiler
// would read \xe9b as one escape. The first \xe9 is followed by "r", which ends the escape by
// itself.
const QByteArray latin1Template = ";Temp\xe9rature de la buse\r\nM104 S&200\r\n;d\xe9""bit\r\n"
                                  "M221 S&100\r\n";

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Clicks the record's text field, hands the view's window the text the way an
// input method for Chinese commits what the user typed (keys, as the driver
// sends them, carry Latin-1 only), and finishes with Enter.
bool commitText(ParameterPageDriver &page, int view, int record, const QString &text)
{
    // A missing row gives false. True only means that the events were sent, so a caller who needs
    // the value to have arrived must check the window's list, as textTheEncodingCannotHold does.
    QQuickItem *field = page.row(view, FieldRows, record);
    if (!field)
        return false;
    page.click(view, field);
    // The commit goes to whatever item holds the focus in the view's window, so it must not be
    // sent before the click has moved the focus to this field.
    if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }))
        return false;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(page.view(view)->quickWindow(), &commit);
    QTest::keyClick(page.view(view)->quickWindow(), Qt::Key_Return);
    return true;
}

// Debug lines written while a test runs.
QStringList debugLines;
// The handler that was active before recordDebug was installed. It gets every message the tests
// don't collect and is put back at the end of the run.
QtMessageHandler previousHandler = nullptr;

// Keeps only debug messages that begin with ten equals signs, which is how the export's trace
// lines start. Everything else is passed on, so warnings still reach the test log.
void recordDebug(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && message.startsWith("=========="))
        debugLines.append(message);
    else
        previousHandler(type, context, message);
}

} // namespace

// Each test drives a real MainWindow through the page driver, queues the answers to its dialogs in
// advance, clicks a view's export arrow, and then compares the file, the recorded prompts and the
// status bar. A slot ending in _data supplies the rows for the test of the same name.
class ExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void workedExample_data();
    void workedExample();
    void secondView();
    void nothingLoadedIsRefused_data();
    void nothingLoadedIsRefused();
    void oneTemplateBoardHasNoSecondViewToExport_data();
    void oneTemplateBoardHasNoSecondViewToExport();
    void encodingFollowsTheTemplate_data();
    void encodingFollowsTheTemplate();
    void unreadableBytesShownMarkedAndWrittenBack_data();
    void unreadableBytesShownMarkedAndWrittenBack();
    void wideTemplateIsWrittenAsUtf8_data();
    void wideTemplateIsWrittenAsUtf8();
    void textTheEncodingCannotHold_data();
    void textTheEncodingCannotHold();
    void suffix_data();
    void suffix();
    void cancelWritesNothing();
    void savingAgainOverwrites();
    void completedNameIsNotReplacedUnasked_data();
    void completedNameIsNotReplacedUnasked();
    void savedMessageGoesAway();
    void failureClearsTheSavedMessage();
    void failureLeavesEarlierFile_data();
    void failureLeavesEarlierFile();

private:
    // Shows the window, switches to English if asked, chooses the board and opens the parameter
    // page. False means a step failed or a view did not load.
    bool openPage(int board, bool english = false);
    // Full path of a name inside this test's own temporary folder. Nothing is created there.
    QString target(const QString &name) const { return outDir->filePath(name); }

    // Holds the queued answers (fileAnswers, messageAnswer) and records each prompt. take() hands
    // over what was recorded so far and starts afresh, so tests call it just before the step whose
    // prompts they count.
    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    // Receives the exported files. A new one for each data row lets tests compare the complete
    // folder listing.
    std::unique_ptr<QTemporaryDir> outDir;
};

void ExportTest::initTestCase()
{
    // Installed once for the whole run. The lines it collects are cleared in init() instead,
    // before every data row.
    previousHandler = qInstallMessageHandler(recordDebug);
}

void ExportTest::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void ExportTest::init()
{
    FixtureTree::clear();
    // Both language folders get the same templates, so a row that switches to English finds the
    // same parameters and differs only in the interface texts.
    for (const char *language : {"chinese", "english"}) {
        const QString folder = QString(language) + "/VorLaM/setting/";
        FixtureTree::write(folder + "XYZ-HBOT-Ultimaker.gcode", exampleTemplate);
        FixtureTree::write(folder + "Delta-Kossel.gcode", secondTemplate);
    }
    debugLines.clear();
    // The prompts are in place before the window exists, and the driver comes last because it
    // works on the window.
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    outDir.reset(new QTemporaryDir);
}

void ExportTest::cleanup()
{
    // Taken down against the order of init(): the driver goes before the window it refers to. Qt
    // Test runs this after a failed or skipped row as well, so nothing carries over to the next
    // one.
    page.reset();
    window.reset();
    prompts.reset();
    outDir.reset();
}

bool ExportTest::openPage(int board, bool english)
{
    // The steps run from left to right and stop at the first failure. The language is chosen
    // before the board, so the board's templates are read with the language already set.
    if (!page->showWindow() || (english && !page->chooseLanguage(true))
        || !page->chooseBoard(board))
        return false;
    page->openPage();
    // Ready means that the view's QML has loaded without errors. Without that the driver would
    // find no rows to click or type in.
    return page->view(1)->status() == QQuickWidget::Ready
           && page->view(2)->status() == QQuickWidget::Ready;
}

void ExportTest::workedExample_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("edit");
    // The file name the save dialog proposes, which follows the interface language.
    QTest::addColumn<QString>("startingName");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("as read, Chinese") << false << false << "机器完整参数-XYZ及HBOT及Ultimaker及CoreXY"
                                      << exampleFile("M100 I5", ";M200 S1.5");
    QTest::newRow("7 typed and second box ticked, English")
        << true << true << "Complete machine parameters-XYZ-HBOT-Ultimaker-CoreXY"
        << exampleFile("M100 I7", "M200 S1.5");
}

void ExportTest::workedExample()
{
    QFETCH(bool, english);
    QFETCH(bool, edit);
    QFETCH(QString, startingName);
    QFETCH(QByteArray, expected);
    QVERIFY(openPage(2, english));
    if (edit) {
        // Typing replaces the template's 5 in the first record, giving "M100 I7". Ticking the
        // second record's box removes the leading ";", giving "M200 S1.5".
        QVERIFY(page->type(1, 0, "7"));
        QVERIFY(page->tick(1, 1));
    }
    // Drops whatever was recorded while the page was opened and edited, so that the single call
    // expected below is the save dialog.
    prompts->take();
    const QString path = target("machine.gcode");
    prompts->fileAnswers = QStringList{path};

    page->clickArrow(1);

    QCOMPARE(readFileBytes(path), expected);
    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().kind, PromptCall::SaveFile);
    QCOMPARE(calls.first().title, QString("Save"));
    // The proposed name travels in the dialog's directory argument, without a suffix; the suffix
    // is passed separately as defaultSuffix.
    QCOMPARE(calls.first().dir, startingName);
    QCOMPARE(calls.first().filter, QString("All Files (*.gcode)"));
    QCOMPARE(calls.first().defaultSuffix, QString("gcode"));
    // The window keeps the text it exported, one buffer for each view. Exporting the first view
    // must fill its own buffer and leave the second one empty.
    QCOMPARE(page->probe.exportText1().toUtf8(), expected);
    QVERIFY(page->probe.exportText2().isEmpty());
    QStringList trace;
    // Three records give six lines, numbered 0 to 5 and each ending in the total: a comment entry
    // and a command entry for every record.
    for (int i = 0; i < 6; ++i)
        trace << QString("========== %1 ++++++++++++++ 6").arg(i);
    QCOMPARE(debugLines, trace);
    QVERIFY(page->probe.ui()->statusBar->currentMessage().contains(QDir::toNativeSeparators(path)));
}

void ExportTest::secondView()
{
    QVERIFY(openPage(2));
    const QString path = target("delta.gcode");
    prompts->fileAnswers = QStringList{path};

    page->clickArrow(2);

    // The optional "~M400 T&3" is not ticked, so it is written commented out as ";M400 T3".
    const QByteArray expected = ";X\r\n;M400 T3\r\n; ==================================\r\n"
                                ";Y\r\nM500 S2\r\n\n";
    QCOMPARE(readFileBytes(path), expected);
    QCOMPARE(page->probe.exportText2().toUtf8(), expected);
    QVERIFY(page->probe.exportText1().isEmpty());
    // Only the first view's export writes the trace that workedExample checks; this one must stay
    // silent.
    QVERIFY(debugLines.isEmpty());
}

void ExportTest::nothingLoadedIsRefused_data()
{
    QTest::addColumn<int>("board"); // 0: none chosen
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("first view, template missing") << 2 << 1 << false << "此页没有可导出的参数。";
    QTest::newRow("second view, template missing, English")
        << 2 << 2 << true << "This tab has no parameters to export.";
    QTest::newRow("no board chosen") << 0 << 1 << false << "此页没有可导出的参数。";
}

// An empty file on the card would pass for a parameter file. The earlier
// export's "saved" message must not stand beside the refusal either.
void ExportTest::nothingLoadedIsRefused()
{
    QFETCH(int, board);
    QFETCH(int, view);
    QFETCH(bool, english);
    QFETCH(QString, refusal);
    QStringList files;
    // With no board chosen there can be no earlier export, so the list of expected files stays
    // empty and the page is opened straight from the fresh window.
    if (board == 0) {
        QVERIFY(page->showWindow());
    } else {
        QVERIFY(openPage(board, english));
        // A successful export first, so that a "saved" message is showing and must be cleared by
        // the refusal.
        prompts->fileAnswers = QStringList{target("earlier.gcode")};
        page->clickArrow(view);
        QVERIFY(!page->probe.ui()->statusBar->currentMessage().isEmpty());
        files << "earlier.gcode";
        // Choosing the board again after its templates are gone makes the window reload it with
        // nothing to show.
        FixtureTree::clear();
        QVERIFY(page->chooseBoard(board));
    }
    page->openPage();
    prompts->take();
    // An answer is queued although no dialog should come: if the export asked for a name after
    // all, empty.gcode would appear in the folder listing.
    prompts->fileAnswers = QStringList{target("empty.gcode")};

    page->clickArrow(view);

    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    // The one prompt is the warning itself, so the refusal comes before the save dialog and not
    // after the user has picked a name.
    QCOMPARE(calls.first().kind, PromptCall::Message);
    QCOMPARE(calls.first().icon, QMessageBox::Warning);
    QCOMPARE(calls.first().text, refusal);
    QCOMPARE(QDir(outDir->path()).entryList(QDir::Files), files);
    QVERIFY(page->probe.ui()->statusBar->currentMessage().isEmpty());
}

void ExportTest::oneTemplateBoardHasNoSecondViewToExport_data()
{
    QTest::addColumn<bool>("afterTwoTemplateBoard");
    QTest::newRow("after VorLa M") << true;
    QTest::newRow("fresh start") << false;
}

// Neither another board's lists nor an empty file come out of the second
// tab, even when its arrow is reached some other way than by a click.
void ExportTest::oneTemplateBoardHasNoSecondViewToExport()
{
    QFETCH(bool, afterTwoTemplateBoard);
    // Board 1 has this single template. The fixtures of board 2 stay in place, so its second list
    // is there to leak if the window fails to drop it.
    FixtureTree::write("chinese/VorLaR/setting/vorla_R.gcode", ";R\nM1 S&1\n");
    QVERIFY(openPage(afterTwoTemplateBoard ? 2 : 1));
    if (afterTwoTemplateBoard) {
        // Leaves the second tab in front before switching boards. The window must then return to
        // the first tab, as the checks below expect, and not stay on a hidden one.
        page->showTab(2);
        QVERIFY(page->chooseBoard(1));
        page->openPage();
    }
    Ui::MainWindow *ui = page->probe.ui();
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    QVERIFY(!ui->tabWidget->isTabVisible(1));
    QVERIFY(!ui->pushButton_16->isVisible());
    QVERIFY(page->probe.paramValues2().isEmpty());
    prompts->take();
    prompts->fileAnswers = QStringList{target("second.gcode")};

    // The button is hidden and cannot be clicked, so the slot is called by name. invokeMethod
    // returns false if no such slot exists, which makes a renamed slot fail here and not pass
    // unnoticed. The call is direct, so the prompts are complete when it returns.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "on_pushButton_16_clicked"));

    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().text, QString("此页没有可导出的参数。"));
    QVERIFY(QDir(outDir->path()).entryList(QDir::Files).isEmpty());
}

void ExportTest::encodingFollowsTheTemplate_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::newRow("UTF-8") << QByteArray("UTF-8");
    QTest::newRow("GB18030") << QByteArray("GB18030");
}

void ExportTest::encodingFollowsTheTemplate()
{
    QFETCH(QByteArray, codec);
    // Stops early if the codec is not available here, since the fixture could not be encoded and
    // the later failures would mislead.
    QVERIFY(knowsEncoding(codec));
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                       encodedIn(codec, ";热床温度\nM140 S&60\n"));
    QVERIFY(openPage(2));
    // The template ends this line with "\n" but the list holds it with CRLF: line ends are made
    // uniform on reading. A wrong guess of the encoding would also show up here, before anything
    // is exported.
    QCOMPARE(page->probe.paramTexts1().value(0), QString(";热床温度\r\n"));
    const QString path = target("encoded.gcode");
    prompts->fileAnswers = QStringList{path};

    page->clickArrow(1);

    QCOMPARE(readFileBytes(path), encodedIn(codec, ";热床温度\r\nM140 S60\r\n\n"));
}

void ExportTest::unreadableBytesShownMarkedAndWrittenBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shownBlock"); // the first record's comments in their one row
    QTest::addColumn<QString>("shownValue"); // and its value

    // The Chinese text is valid UTF-8, but \xe9 before a carriage return and a lone \xb0 are not.
    // Each is shown as one U+FFFD, so "2\xb0" appears as "2" and the mark.
    QTest::newRow("UTF-8 with Latin-1 bytes")
        << QByteArray(";最大温度 caf\xe9\r\nM104 S&2\xb0\r\n;风扇\r\nM106 S&255\r\n")
        << fromUtf8(";最大温度 caf\uFFFD") << fromUtf8("2\uFFFD");
    // Here no byte above 0x7F forms valid UTF-8, and the text is read as Latin-1: \xe9 becomes é
    // and \xb0 the degree sign. In GB18030 \xe9 and the "p" after it would make a valid pair, but
    // \xb0 before a carriage return would not.
    QTest::newRow("Latin-1, é before a letter")
        << QByteArray(";Vitesse de d\xe9placement\r\nM203 X&3\xb0\r\n;Temp\xe9rature\r\n"
                      "M104 S&200\r\n")
        << fromUtf8(";Vitesse de déplacement") << fromUtf8("3°");
}

// The view shows what could be read, a replacement mark for the rest; the
// export writes the template's bytes back as they were.
void ExportTest::unreadableBytesShownMarkedAndWrittenBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shownBlock);
    QFETCH(QString, shownValue);
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", bytes);
    QVERIFY(openPage(2));

    QQuickItem *names = page->row(1, NameRows, 0);
    QVERIFY(names && !names->childItems().isEmpty());
    QCOMPARE(names->childItems().first()->property("text").toString(), shownBlock);
    QQuickItem *field = page->row(1, FieldRows, 0);
    QVERIFY(field);
    // The template's value is shown as the field's placeholder, not as its text, because nothing
    // has been typed.
    QCOMPARE(field->property("placeholderText").toString(), shownValue);
    const QString path = target("kept.gcode");
    prompts->fileAnswers = QStringList{path};

    page->clickArrow(1);

    // The expected file is built from the raw template bytes, not from the decoded text, so a
    // U+FFFD written in place of \xe9 or \xb0 would fail the comparison.
    QCOMPARE(readFileBytes(path), ExportOracle::parameterFile(ExportOracle::records(bytes)));
}

void ExportTest::wideTemplateIsWrittenAsUtf8_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::newRow("UTF-16LE") << QByteArray("UTF-16LE");
    QTest::newRow("UTF-16BE") << QByteArray("UTF-16BE");
    QTest::newRow("UTF-32LE") << QByteArray("UTF-32LE");
}

// The board reads 8-bit text: a UTF-16 or UTF-32 template is written as
// UTF-8, which the client reads back as well.
void ExportTest::wideTemplateIsWrittenAsUtf8()
{
    QFETCH(QByteArray, codec);
    const QString text = fromUtf8(";热床温度\r\nM140 S&60\r\n;风扇\r\nM106 S&255\r\n");
    QVERIFY(knowsEncoding(codec));
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                       encodedIn(codec, text)); // with a byte-order mark
    QVERIFY(openPage(2));
    QCOMPARE(page->probe.paramTexts1().value(0), fromUtf8(";热床温度\r\n"));
    const QString path = target("wide.gcode");
    prompts->fileAnswers = QStringList{path};

    page->clickArrow(1);

    // The oracle gets the same text in UTF-8, so the result must match what a UTF-8 template with
    // these parameters would export.
    QCOMPARE(readFileBytes(path), ExportOracle::parameterFile(ExportOracle::records(text.toUtf8())));
    QVERIFY(page->probe.ui()->statusBar->currentMessage().contains(QDir::toNativeSeparators(path)));
    // Reads the exported file back as a template. Its commands have no "&" any more, so "M140 S60"
    // comes back whole, and the separator line becomes part of the second record's comment.
    window->readTemplate1(path);
    QCOMPARE(page->probe.paramTexts1(),
             (QStringList{fromUtf8(";热床温度\r\n"), "M140 S60", fromUtf8("; ==================================\r\n;风扇\r\n"),
                          "M106 S255"}));
}

void ExportTest::textTheEncodingCannotHold_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // to the question, if one comes
    QTest::addColumn<QStringList>("words");   // the question holds them; none: no question
    QTest::addColumn<QByteArray>("expected"); // empty: nothing written

    // The entire file changes to UTF-8, not just the typed digits: the é that was one byte in the
    // template takes two here.
    const QByteArray asUtf8 = fromUtf8(";Température de la buse\r\nM104 S２１０\r\n"
                                       "; ==================================\r\n;débit\r\n"
                                       "M221 S100\r\n\n").toUtf8();
    // The question must name the affected command with its typed value, the template's encoding,
    // the one offered instead, and the way out.
    const QStringList english{"M104 S２１０", "ISO-8859-1", "cannot hold", "UTF-8", "Cancel"};
    const QStringList chinese{"M104 S２１０", "ISO-8859-1", "无法写入", "UTF-8", "取消"};
    QTest::newRow("English, written as UTF-8") << true << fromUtf8("２１０") << int(QMessageBox::Yes)
                                               << english << asUtf8;
    QTest::newRow("English, cancelled") << true << fromUtf8("２１０") << int(QMessageBox::Cancel)
                                        << english << QByteArray();
    QTest::newRow("Chinese, written as UTF-8") << false << fromUtf8("２１０") << int(QMessageBox::Yes)
                                               << chinese << asUtf8;
    QTest::newRow("Chinese, cancelled") << false << fromUtf8("２１０") << int(QMessageBox::Cancel)
                                        << chinese << QByteArray();
    // Cancel is queued on purpose: if a question came although "210" fits Latin-1, the export
    // would be cancelled and the expected file would be missing.
    QTest::newRow("text that fits: no question")
        << true << "210" << int(QMessageBox::Cancel) << QStringList()
        << QByteArray(";Temp\xe9rature de la buse\r\nM104 S210\r\n"
                      "; ==================================\r\n;d\xe9""bit\r\nM221 S100\r\n\n");
}

// Typed text a Latin-1 template cannot hold: the user learns which
// parameters, and either gets the file in UTF-8 or no file.
void ExportTest::textTheEncodingCannotHold()
{
    QFETCH(bool, english);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QStringList, words);
    QFETCH(QByteArray, expected);
    for (const char *language : {"chinese", "english"}) {
        FixtureTree::write(QString(language) + "/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                           latin1Template);
    }
    QVERIFY(openPage(2, english));
    // page->type() sends keys, which cannot carry full-width digits, so all rows go through the
    // input method path.
    QVERIFY(commitText(*page, 1, 0, typed));
    QCOMPARE(page->probe.paramValues1().value(0), typed);
    prompts->take();
    const QString path = target("machine.gcode");
    prompts->fileAnswers = QStringList{path};
    prompts->messageAnswer = QMessageBox::StandardButton(answer);

    page->clickArrow(1);

    // Full-width digits are no valid number either; that question is let
    // through here.
    QList<PromptCall> calls = prompts->take();
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const PromptCall &call) { return call.kind == PromptCall::Choice; }),
                calls.end());
    // Counted without the choice prompts: the save dialog alone, or the dialog followed by the
    // encoding question.
    QCOMPARE(calls.size(), words.isEmpty() ? 1 : 2);
    if (!words.isEmpty()) {
        const PromptCall &question = calls.last();
        QCOMPARE(question.kind, PromptCall::Message);
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::Cancel);
        for (const QString &word : words)
            QVERIFY2(question.text.contains(word), qPrintable(question.text));
        // The second record's text fits Latin-1, so naming it would send the user to a parameter
        // that needs no change.
        QVERIFY2(!question.text.contains("M221"), qPrintable(question.text));
    }
    if (expected.isEmpty()) {
        QVERIFY(!QFileInfo::exists(path));
        // Looks at every entry, not only at the target path, so a temporary file left behind by
        // the cancelled export is noticed too.
        QCOMPARE(QDir(outDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    } else {
        QCOMPARE(readFileBytes(path), expected);
        QVERIFY(page->probe.ui()->statusBar->currentMessage().contains(
                QDir::toNativeSeparators(path)));
    }
}

void ExportTest::suffix_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "machine" << "machine.gcode";
    // The dot belongs to the folder, not to the file name, so ".gcode" must still be added.
    QTest::newRow("folder with a dot") << "my.boards/machine" << "my.boards/machine.gcode";
    QTest::newRow("own suffix kept") << "machine.txt" << "machine.txt";
    QTest::newRow("gcode kept") << "machine.gcode" << "machine.gcode";
}

void ExportTest::suffix()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    // Needed by the row with a dotted folder; the export is not expected to create folders.
    QVERIFY(QDir().mkpath(target("my.boards")));
    QVERIFY(openPage(2));
    prompts->fileAnswers = QStringList{target(answer)};

    page->clickArrow(1);

    QCOMPARE(readFileBytes(target(written)), exampleFile("M100 I5", ";M200 S1.5"));
    // The name as answered may exist only when it needed no suffix. For "machine" the export must
    // create machine.gcode and no second file called "machine".
    QCOMPARE(QFileInfo::exists(target(answer)), answer == written);
}

void ExportTest::cancelWritesNothing()
{
    QVERIFY(openPage(2));
    prompts->fileAnswers = QStringList{target("first.gcode")};
    page->clickArrow(1);
    const QString buffer = page->probe.exportText1();
    QVERIFY(!buffer.isEmpty());
    // Changes the parameters after the first export. Had the cancelled export rebuilt its buffer,
    // it would now contain "M100 I8" and differ from the saved copy.
    QVERIFY(page->type(1, 0, "8"));
    const QStringList before = QDir(outDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    prompts->take();

    page->clickArrow(1); // no answer: the dialog is cancelled

    // Just the dialog: cancelling is no failure and brings no message.
    QCOMPARE(prompts->take().size(), 1);
    QCOMPARE(page->probe.exportText1(), buffer);
    QCOMPARE(QDir(outDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void ExportTest::savingAgainOverwrites()
{
    QVERIFY(openPage(2));
    const QString path = target("machine.gcode");
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(1);
    QCOMPARE(readFileBytes(path), exampleFile("M100 I5", ";M200 S1.5"));

    QVERIFY(page->type(1, 0, "9"));
    // An answer serves one dialog, so it has to be queued again for the second export.
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(1);

    QCOMPARE(readFileBytes(path), exampleFile("M100 I9", ";M200 S1.5"));
    // One file in the folder shows that the second export replaced the first and left no temporary
    // or backup copy beside it.
    QCOMPARE(QDir(outDir->path()).entryList(QDir::Files), QStringList{"machine.gcode"});
}

void ExportTest::completedNameIsNotReplacedUnasked_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps the file") << false;
    QTest::newRow("Yes replaces it") << true;
}

// The dialog completes no name with a dot in its path, so it never saw the
// name the file gets; the export asks itself.
void ExportTest::completedNameIsNotReplacedUnasked()
{
    QFETCH(bool, replace);
    QVERIFY(QDir().mkpath(target("my.boards")));
    const QByteArray earlier = "earlier parameters\r\n";
    QVERIFY(writeFileBytes(target("my.boards/machine.gcode"), earlier));
    QVERIFY(openPage(2));
    prompts->take();
    prompts->fileAnswers = QStringList{target("my.boards/machine")};
    prompts->messageAnswer = replace ? QMessageBox::Yes : QMessageBox::No;

    page->clickArrow(1);

    const QList<PromptCall> calls = prompts->take();
    // The save dialog first, then the export's own question about the completed name.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.last().kind, PromptCall::Message);
    QCOMPARE(calls.last().text, QString("machine.gcode 已存在。\n要替换它吗？"));
    QCOMPARE(calls.last().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(readFileBytes(target("my.boards/machine.gcode")),
             replace ? exampleFile("M100 I5", ";M200 S1.5") : earlier);
    QCOMPARE(QDir(target("my.boards")).entryList(QDir::Files), QStringList{"machine.gcode"});
    // The status bar reports a save only if one took place; after No it stays empty.
    QCOMPARE(page->probe.ui()->statusBar->currentMessage().isEmpty(), !replace);
}

// Like a copied package's message, it does not stay for the rest of the run.
void ExportTest::savedMessageGoesAway()
{
    QVERIFY(openPage(2));
    prompts->fileAnswers = QStringList{target("machine.gcode")};
    page->clickArrow(1);
    QVERIFY(page->probe.ui()->statusBar->currentMessage().contains("machine.gcode"));

    // Polls until the message is gone and gives up after 30 seconds, so the test takes only as
    // long as the message stays.
    QTRY_VERIFY_WITH_TIMEOUT(page->probe.ui()->statusBar->currentMessage().isEmpty(), 30000);
}

void ExportTest::failureClearsTheSavedMessage()
{
    QVERIFY(openPage(2));
    prompts->fileAnswers = QStringList{target("machine.gcode")};
    page->clickArrow(1);
    QVERIFY(!page->probe.ui()->statusBar->currentMessage().isEmpty());
    // A regular file where the next path needs a folder. This makes the export fail for every
    // user, root included.
    QFile blocker(target("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    prompts->take();
    prompts->fileAnswers = QStringList{target("blocker/machine.gcode")};

    page->clickArrow(1);

    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.last().icon, QMessageBox::Warning);
    QVERIFY(page->probe.ui()->statusBar->currentMessage().isEmpty());
}

void ExportTest::failureLeavesEarlierFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The reasons are the system's own error texts, which the warning has to pass on to the user.
    QTest::newRow("folder is a regular file") << "parent file" << "Not a directory";
    // 244 letters and ".gcode" make 250 bytes. With the usual limit of 255 for a file name, the
    // earlier file can be created, but a temporary name with six or more extra characters cannot.
    QTest::newRow("no room for the temporary name") << "long name" << "File name too long";
    QTest::newRow("read-only folder") << "read-only" << "Read-only file system";
    QTest::newRow("disk full") << "full" << "No space left on device";
}

void ExportTest::failureLeavesEarlierFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray earlier = "earlier parameters\r\n";
    const QString folder = target("out");
    QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<ScratchMount> mount;
    QString path;
    bool earlierFile = true;

    if (kind == "parent file") {
        QFile blocker(target("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        path = target("blocker/machine.gcode");
        // Nothing can exist below a regular file, so this row checks that no file appears instead
        // of comparing an earlier one.
        earlierFile = false;
    } else if (kind == "long name") {
        // Fits the name limit itself, but not with the temporary file's suffix.
        path = folder + "/" + QString(244, 'p') + ".gcode";
    } else {
        // Permission bits do not stop root, who therefore needs a file system mounted read-only.
        // For other users a folder without write permission does the job, but the system then
        // gives a different reason.
        if (geteuid() != 0 && kind == "read-only") {
            reason = "Permission denied";
        } else if (geteuid() != 0) {
            QSKIP("a small file system of its own needs root");
        } else {
            // Mounted before the earlier file is written, because a mount hides whatever the
            // folder held. The 16k size lets the "full" row run out of space after a few writes.
            mount.reset(new ScratchMount(folder, kind == "full" ? "size=16k" : "size=1m"));
            if (!mount->isMounted())
                QSKIP("tmpfs cannot be mounted here");
        }
        path = folder + "/machine.gcode";
    }
    if (earlierFile)
        QVERIFY(writeFileBytes(path, earlier));
    if (kind == "full") {
        QFile filler(folder + "/filler");
        // Unbuffered, so each write reaches the file system and a full disk shows as a short write
        // in the loop below, not later when a buffer is flushed.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
    } else if (kind == "read-only") {
        // The earlier file is already in place; from here on the folder can be listed but nothing
        // can be created in it.
        if (mount)
            QVERIFY(mount->makeReadOnly());
        else
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    // Runs on every way out, including a failed check, so that the temporary folder can be removed
    // again. For rows that never took the write permission away it changes nothing that matters.
    const auto writable = qScopeGuard([folder] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Taken after the setup and before the export, so the filler and the earlier file are included
    // and anything extra at the end comes from the failed export.
    const QStringList entries = QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QVERIFY(openPage(2));
    prompts->take();
    prompts->fileAnswers = QStringList{path};

    page->clickArrow(1);

    const QList<PromptCall> calls = prompts->take();
    // The save dialog and one warning; a failure must not be reported twice.
    QCOMPARE(calls.size(), 2);
    const PromptCall &box = calls.last();
    QCOMPARE(box.kind, PromptCall::Message);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QVERIFY(page->probe.ui()->statusBar->currentMessage().isEmpty());
    if (earlierFile)
        QCOMPARE(readFileBytes(path), earlier);
    else
        QVERIFY(!QFileInfo::exists(path));
    // The same names as before the export: a half-written temporary file must not stay behind,
    // even on a full disk.
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), entries);
}

VORLA_TEST_MAIN(ExportTest)
#include "tst_export.moc"
