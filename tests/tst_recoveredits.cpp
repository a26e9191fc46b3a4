// The unexported edits kept in the user's data folder while the client runs:
// written soon after each edit, gone with every way the edits end, offered
// back to a window started over the same folder, and kept without a
// question when the session ends. Driven through the real window, its views
// and its close event; a window destroyed without closing stands for a
// killed client.

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#include "editrecovery.h"
#include "parameterpagedriver.h"
#include "recoveryfile.h"
#include "testsupport.h"

namespace {

// Three records, of which record 0, "M100 I", is the one the tests type into. The value is a
// parameter so that the two languages can differ: init() writes 5 for Chinese and 6 for English,
// and a test can tell by it which template a view has loaded.
QByteArray firstTemplate(const QByteArray &value)
{
    return ";A\nM100 I&" + value + "\n;optional\n~M200 S&1.5\n;last\nM300 P&\n";
}
// Record 0 is the one edit("ticked") switches on. Ticking leaves its value alone, so the recovery
// file is expected to hold "3", and the export the line "M400 T3" without the leading "~".
const QByteArray secondTemplate = ";X\n~M400 T&3\n;Y\nM500 S&2\n";

// Reads the disk anew on each call, so the QTRY macros, which evaluate their expression again and
// again, see the file as it is at that moment.
EditRecovery::Contents recovered()
{
    return EditRecovery::read(readFileBytes(RecoveryFile::path()));
}

// The value the file holds for a view's record, or "(none)".
QString keptValue(int tab, int record)
{
    // Tabs count from 0 here but from 1 in the page driver and in edit() and exportView(): text
    // typed on page tab 1 is found with keptValue(0, 0).
    for (const EditRecovery::ViewEdits &view : recovered().views) {
        for (const EditRecovery::Record &kept : view.records) {
            // A record kept as switched off gets a suffix, so comparing with a plain "3" checks
            // both the value and that the record is on.
            if (view.tab == tab && kept.index == record)
                return kept.value + (kept.on ? "" : " (off)");
        }
    }
    // Also what a polling comparison gets until the record has been written, and again once it has
    // been dropped from the file.
    return "(none)";
}

// Loaded: the file is written by the next turn of the event loop, but the
// machine may be slow to get there.
const int fileTimeout = eventTimeoutMs;

} // namespace

// Qt Test runs init() before and cleanup() after every test function and every data row, so each
// row starts from fresh templates, without a recovery file and without a window. A test makes its
// "next start" itself, with killWindow() and then a new MainWindow over the same folder.
class RecoverEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editsEndAndTheFileGoes_data();
    void editsEndAndTheFileGoes();
    void exportOfOneViewKeepsTheOther();
    void offeredAgainAndTaken_data();
    void offeredAgainAndTaken();
    void refusedRemovesTheFile_data();
    void refusedRemovesTheFile();
    void realOfferAnsweredByKeys_data();
    void realOfferAnsweredByKeys();
    void languageSwitchCarriesTheFile();
    void templateChangedSinceIsNamed();
    void unusableFileSaysSo_data();
    void unusableFileSaysSo();
    void sessionEndKeepsTheFileWithoutQuestion();
    void unfinishedTypingIsKeptAndOffered();
    void failedWriteIsReportedOnce();
    void anotherRunningClientsFileIsLeftAlone();

private:
    bool startWindow(bool english = false);
    // "typed": text into record 0 of tab 1; "ticked": record 0 of tab 2.
    bool edit(const QString &kind, const QString &text = "7");
    bool exportView(int view);
    void killWindow();

    // The order of these three matters: members are destroyed last to first, so the driver goes
    // before the window it was built on, and the window before the prompts. killWindow() and
    // cleanup() keep the same order.
    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    QTemporaryDir outDir;
};

void RecoverEditsTest::init()
{
    FixtureTree::clear();
    // Only this template differs between the languages; the Delta and vorla_R ones below are the
    // same in both.
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate("5"));
    FixtureTree::write("english/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate("6"));
    for (const char *language : {"chinese", "english"}) {
        FixtureTree::write(QString(language) + "/VorLaM/setting/Delta-Kossel.gcode", secondTemplate);
        FixtureTree::write(QString(language) + "/VorLaR/setting/vorla_R.gcode", ";R\nM1 S&1\n");
    }
    // A file left over here would be read by keptValue() as if the new window had written it, and
    // could be offered to that window.
    QFile::remove(RecoveryFile::path());
    prompts.reset(new RecordingPrompts);
}

void RecoverEditsTest::cleanup()
{
    // The window has to go before the file is removed, or it could still write the file again.
    killWindow();
    prompts.reset();
    QFile::remove(RecoveryFile::path());
}

// Leaves a window on board 2 with its parameters page open, and returns false as soon as one step
// fails. Where English is wanted, it is chosen before the board.
bool RecoverEditsTest::startWindow(bool english)
{
    // Expects that no window is up: replacing one here would destroy it while the old driver still
    // refers to it. After init() or killWindow() both pointers are empty.
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    if (!page->showWindow() || (english && !page->chooseLanguage(true)) || !page->chooseBoard(2))
        return false;
    page->openPage();
    // Ready means that the QML of the first view has loaded; before that there are no rows to type
    // into.
    return page->view(1)->status() == QQuickWidget::Ready;
}

// Any kind other than "typed" ticks the box, and the text is then ignored. The edited tab stays
// the shown one.
bool RecoverEditsTest::edit(const QString &kind, const QString &text)
{
    if (kind == "typed") {
        page->showTab(1);
        return page->type(1, 0, text);
    }
    page->showTab(2);
    // Waits until the view itself reports the tick, so that a caller does not go on with an edit
    // that has not arrived yet.
    return page->tick(2, 0) && QTest::qWaitFor([this] { return page->checked(2, 0); });
}

bool RecoverEditsTest::exportView(int view)
{
    const QString path = outDir.filePath(QString("view%1.gcode").arg(view));
    // Has to be in place before the click, which is what asks for the path.
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(view);
    return readFileBytes(path).size() > 1;
}

// Gone without its close event, as a killed client.
void RecoverEditsTest::killWindow()
{
    // The driver goes first, as it was built on the window.
    page.reset();
    window.reset();
}

void RecoverEditsTest::editsEndAndTheFileGoes_data()
{
    // Two kinds of edit times four endings give eight rows, named like "typed, export".
    QTest::addColumn<QString>("editKind");
    QTest::addColumn<QString>("ending");
    for (const char *kind : {"typed", "ticked"}) {
        for (const char *ending : {"export", "restore template values", "board change, Discard",
                                   "close, Discard"})
            QTest::addRow("%s, %s", kind, ending) << kind << ending;
    }
}

// The file holds the edit soon after it was made, and goes with the edit.
void RecoverEditsTest::editsEndAndTheFileGoes()
{
    QFETCH(QString, editKind);
    QFETCH(QString, ending);
    QVERIFY(startWindow());
    QVERIFY(edit(editKind));
    // The tab counts from 0, hence the tab + 1 in the calls below. A typed edit is kept as "7",
    // the default text of edit(), and a ticked one as "3", its template value.
    const int tab = editKind == "typed" ? 0 : 1;
    const QString expected = editKind == "typed" ? "7" : "3";
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(tab, 0), expected, fileTimeout);
    // Drops the questions recorded so far, so that the count after the restore button covers that
    // button's question alone.
    prompts->take();
    prompts->messageAnswer = QMessageBox::Discard;

    if (ending == "export") {
        prompts->messageAnswer = QMessageBox::NoButton;
        QVERIFY(exportView(tab + 1));
    } else if (ending == "restore template values") {
        page->showTab(tab + 1);
        QMetaObject::invokeMethod(page->probe.parameterView(tab).restoreButton, "click");
        QCOMPARE(prompts->take().size(), 1);
    } else if (ending == "board change, Discard") {
        QVERIFY(page->chooseBoard(1));
    } else {
        QVERIFY(window->close());
    }

    // Polled, because the removal may come only with a later turn of the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(RecoveryFile::path()), fileTimeout);
}

void RecoverEditsTest::exportOfOneViewKeepsTheOther()
{
    QVERIFY(startWindow());
    QVERIFY(edit("typed"));
    QVERIFY(edit("ticked"));
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(1, 0), QString("3"), fileTimeout);

    QVERIFY(exportView(1));

    // The file has to be written again without the first view rather than removed. Once the first
    // record is gone, the second can be compared without waiting, since it is read from that same
    // new file.
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(0, 0), QString("(none)"), fileTimeout);
    QCOMPARE(keptValue(1, 0), QString("3"));
    // Cancel keeps the edit, and the file with it.
    prompts->messageAnswer = QMessageBox::Cancel;
    // close() returns false when the window refuses its close event, which is how Cancel shows
    // here.
    QVERIFY(!window->close());
    QCOMPARE(keptValue(1, 0), QString("3"));
}

void RecoverEditsTest::offeredAgainAndTaken_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("question");
    QTest::newRow("Chinese") << false << "7"
                             << "恢复上次未导出的 VorLa M – XYZ及HBOT及Ultimaker及CoreXY，中文、"
                                "VorLa M – Delta及Kossel，中文 的修改吗？";
    // The text must come back exactly as typed, though it is no number. The empty question tells
    // the test to skip comparing the wording, which the other two rows cover.
    QTest::newRow("a text that is no valid value") << false << "7,5abc" << QString();
    QTest::newRow("English") << true << "8"
                             << "恢复上次未导出的 VorLa M – XYZ及HBOT及Ultimaker及CoreXY，英文、"
                                "VorLa M – Delta及Kossel，英文 的修改吗？";
}

// A kill after the edits: the next window offers them on their board and
// language, shows every one marked as changed, and still asks before they
// are lost; the export writes them.
void RecoverEditsTest::offeredAgainAndTaken()
{
    QFETCH(bool, english);
    QFETCH(QString, typed);
    QFETCH(QString, question);
    QVERIFY(startWindow(english));
    QVERIFY(edit("typed", typed));
    QVERIFY(edit("ticked"));
    // The tick was made last, so a file that holds it must hold the typed text too, and the next
    // line needs no waiting.
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(1, 0), QString("3"), fileTimeout);
    QCOMPARE(keptValue(0, 0), typed);
    killWindow();
    prompts->take();

    // Not startWindow(): this window gets neither a board nor a language from the test, so the
    // board 2 and the language found further down can only come from the recovered edits.
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    QVERIFY(page->showWindow());
    prompts->choiceAnswer = QMessageBox::Yes;
    window->offerRecoveredEdits();

    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().kind, PromptCall::Choice);
    if (!question.isEmpty())
        QCOMPARE(calls.first().text, question);
    // Chinese in the English row as well: the question is asked in the new window's language, and
    // that changes only once the edits are taken back.
    QCOMPARE(calls.first().buttonTexts, QStringList({"恢复", "放弃"}));
    QCOMPARE(calls.first().defaultButton, QMessageBox::Yes);
    MainWindowProbe &p = page->probe;
    QCOMPARE(p.selectedBoard(), 2);
    QCOMPARE(p.englishMode(), english);
    QVERIFY(p.unexported1() && p.unexported2());
    page->showTab(1);
    QQuickItem *field = page->row(1, FieldRows, 0);
    QVERIFY(field);
    QTRY_COMPARE(field->property("text").toString(), typed);
    QVERIFY(field->property("changed").toBool());
    // Record 1 was never edited, so the mark has to follow each record and not the whole view.
    QVERIFY(!page->row(1, FieldRows, 1)->property("changed").toBool());
    page->showTab(2);
    QTRY_VERIFY(page->checked(2, 0));
    QVERIFY(page->row(2, BoxRows, 0)->property("changed").toBool());

    // Recovered edits count as unexported like fresh ones: closing asks once, and Cancel keeps the
    // window open for the exports below.
    prompts->messageAnswer = QMessageBox::Cancel;
    QVERIFY(!window->close());
    QCOMPARE(prompts->take().size(), 1);
    prompts->messageAnswer = QMessageBox::NoButton;
    QVERIFY(exportView(1));
    // The template line "M100 I&5" with "7" typed becomes "M100 I7": the "&" is gone, and the line
    // ends are CRLF although the template has LF. "7,5abc" is exported just as it was typed.
    QVERIFY(readFileBytes(outDir.filePath("view1.gcode")).contains("\r\nM100 I" + typed.toUtf8() + "\r\n"));
    QVERIFY(exportView(2));
    QVERIFY(readFileBytes(outDir.filePath("view2.gcode")).contains(";X\r\nM400 T3\r\n"));
    // Checked only after both exports, since the file has to stay as long as one view still has
    // edits.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(RecoveryFile::path()), fileTimeout);
}

void RecoverEditsTest::refusedRemovesTheFile_data()
{
    QTest::addColumn<bool>("englishWindow");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Chinese window")
        << false << "恢复上次未导出的 VorLa M – XYZ及HBOT及Ultimaker及CoreXY，中文 的修改吗？"
        << QStringList{"恢复", "放弃"};
    // The window is English but the edits belong to the Chinese template, so the question is
    // worded in English and still names the edits' own language.
    QTest::newRow("English window") << true
                                    << "Restore the unexported changes of VorLa M – "
                                       "XYZ/HBOT/Ultimaker/CoreXY, Chinese from the last session?"
                                    << QStringList{"Restore", "Discard"};
}

void RecoverEditsTest::refusedRemovesTheFile()
{
    QFETCH(bool, englishWindow);
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    QVERIFY(startWindow());
    QVERIFY(edit("typed"));
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(0, 0), QString("7"), fileTimeout);
    killWindow();

    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    QVERIFY(page->showWindow());
    // Switched before the offer and without choosing a board, so the check for board 0 below shows
    // that refusing leaves the selection alone.
    QVERIFY(!englishWindow || page->chooseLanguage(true));
    prompts->take();
    prompts->choiceAnswer = QMessageBox::Discard;
    window->offerRecoveredEdits();

    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().text, question);
    QCOMPARE(calls.first().buttonTexts, buttons);
    // No waiting here: the file has to be gone by the time offerRecoveredEdits() returns.
    QVERIFY(!QFile::exists(RecoveryFile::path()));
    QCOMPARE(page->probe.selectedBoard(), 0);
    // Nothing is left to ask about.
    QVERIFY(window->close());
    QVERIFY(prompts->take().isEmpty());
}

void RecoverEditsTest::realOfferAnsweredByKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("restored");
    QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << true;
    // Enter alone presses the default button, which restores; Tab first moves the focus to the
    // other one.
    QTest::newRow("Tab, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << false;
}

// The real box: Enter takes the edits back, the other button lets them go.
void RecoverEditsTest::realOfferAnsweredByKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, restored);
    QVERIFY(startWindow());
    QVERIFY(edit("typed"));
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(0, 0), QString("7"), fileTimeout);
    killWindow();
    // From here on a real message box opens instead of a recorded call. The swap is made while no
    // window exists.
    prompts.reset(new RealChoicePrompts);

    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    QVERIFY(page->showWindow());
    // The keys go where the user's would: to the box's focus, once the box
    // has the keyboard (no window manager hands it over here).
    answerNextModal([&](QWidget *modal) {
        modal->activateWindow();
        const bool focused = QTest::qWaitFor(
            [modal] { return modal->isAncestorOf(QApplication::focusWidget()); });
        // The focus widget is looked up again for each key, so after Tab the Return goes to the
        // button that has just received the focus. Without any focus in the box, the keys go to
        // the box itself.
        for (int key : keys)
            QTest::keyClick(focused ? QApplication::focusWidget() : modal, Qt::Key(key));
    });
    // The answer has to be arranged before this call, which does not come back until the modal box
    // is closed.
    window->offerRecoveredEdits();

    QCOMPARE(page->probe.unexported1(), restored);
    // value(0) gives an empty string when the list has no entry 0, so the refused row needs no
    // check of the list's size.
    QCOMPARE(page->probe.paramValues1().value(0), restored ? QString("7") : QString());
    QCOMPARE(QFile::exists(RecoveryFile::path()), restored);
}

// The edits go to the other language's template, and so does the file.
void RecoverEditsTest::languageSwitchCarriesTheFile()
{
    QVERIFY(startWindow());
    QVERIFY(edit("typed"));
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(0, 0), QString("7"), fileTimeout);

    QVERIFY(page->chooseLanguage(true));

    const auto englishFile = [] {
        // Read once, so that all conditions look at the same state of the file. The size is
        // checked first because first() must not be called on an empty list.
        const EditRecovery::Contents contents = recovered();
        return contents.views.size() == 1 && contents.views.first().english
               && contents.views.first().templatePath.endsWith(
                   "/english/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode");
    };
    QTRY_VERIFY_WITH_TIMEOUT(englishFile(), fileTimeout);
    QCOMPARE(keptValue(0, 0), QString("7"));
    killWindow();

    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    QVERIFY(page->showWindow());
    window->offerRecoveredEdits();
    QVERIFY(page->probe.englishMode());
    QCOMPARE(page->probe.paramValues1().value(0), QString("7"));
    // The template value is the English 6 while the edit is still 7: the edit was moved onto the
    // other template and did not bring the Chinese 5 along.
    QCOMPARE(page->probe.parameterView(0).templateValues.value(0), QString("6"));
}

// The file from before a template update: what still fits comes back, the
// rest is named.
void RecoverEditsTest::templateChangedSinceIsNamed()
{
    QVERIFY(startWindow());
    QVERIFY(edit("typed"));
    QVERIFY(edit("ticked"));
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(1, 0), QString("3"), fileTimeout);
    killWindow();
    // The changed record keeps its place as record 0 and only its text differs, "M401 T" for "M400
    // T". Matching by index alone would put the old edit on a different parameter.
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode",
                       QByteArray(secondTemplate).replace("M400 T", "M401 T"));

    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    QVERIFY(page->showWindow());
    window->offerRecoveredEdits();

    MainWindowProbe &p = page->probe;
    QCOMPARE(p.paramValues1().value(0), QString("7"));
    QCOMPARE(p.paramTexts2().value(1), QString(";M401 T"));
    // The tick was this view's only edit, so with it left out the view must not count as changed.
    QVERIFY(!p.unexported2());
    QCOMPARE(p.ui()->statusBar->currentMessage(),
             QString("模板已更改，未能恢复的参数：M400 T"));
}

void RecoverEditsTest::unusableFileSaysSo_data()
{
    EditRecovery::ViewEdits first;
    first.board = 2;
    // Matches the three records of firstTemplate(), and "M100 I" is the text of its record 0, so
    // this view fits the template and can be offered.
    first.recordCount = 3;
    first.records = {{0, "M100 I", "7", true}};
    EditRecovery::ViewEdits secondOfR = first;
    secondOfR.board = 1;
    secondOfR.tab = 1;
    const QByteArray whole = EditRecovery::write({first});

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("offered");
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << false;
    QTest::newRow("a second tab the board lacks") << EditRecovery::write({secondOfR}) << false;
    // The language is a bool in ViewEdits, so an unknown one cannot be written directly; the view
    // is written as English and the name is then replaced in the finished bytes.
    EditRecovery::ViewEdits unknownLanguage = first;
    unknownLanguage.tab = 1;
    unknownLanguage.english = true;
    QTest::newRow("one view of two fits")
        << EditRecovery::write({first, unknownLanguage}).replace("\"english\"", "\"klingon\"")
        << true;
}

// A file that is not all usable is said to be so; what is usable is
// offered, and nothing else is touched.
void RecoverEditsTest::unusableFileSaysSo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, offered);
    // No window has run yet in this test, so the folder may not exist.
    QVERIFY(QDir().mkpath(QFileInfo(RecoveryFile::path()).absolutePath()));
    QVERIFY(writeFileBytes(RecoveryFile::path(), bytes));
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    QVERIFY(page->showWindow());
    prompts->choiceAnswer = QMessageBox::Yes;

    window->offerRecoveredEdits();

    QCOMPARE(prompts->take().size(), offered ? 1 : 0);
    QCOMPARE(page->probe.ui()->statusBar->currentMessage(),
             QString("上次未导出的部分修改无法读取，已略去。"));
    QCOMPARE(page->probe.paramValues1().value(0), offered ? QString("7") : QString());
    // With nothing usable to offer, the file has to stay on disk byte for byte.
    if (!offered)
        QCOMPARE(readFileBytes(RecoveryFile::path()), bytes);
}

// A logout or a SIGTERM: the file holds the edits, including the field
// being typed in, and the window closes without asking.
void RecoverEditsTest::sessionEndKeepsTheFileWithoutQuestion()
{
    QVERIFY(startWindow());
    page->showTab(1);
    QQuickItem *field = page->row(1, FieldRows, 0);
    QVERIFY(field);
    page->click(1, field);
    QTRY_VERIFY(field->hasActiveFocus());
    // No Enter follows, so the text is still being typed when the session ends.
    page->keys(1, "42");
    prompts->take();

    // Has to come before close(): this test relies on it to keep the edits and to let the window
    // close without a question.
    window->keepEditsForNextStart();
    QVERIFY(window->close());

    QVERIFY(prompts->take().isEmpty());
    // Compared without waiting, so the write must be finished by the time close() returns.
    QCOMPARE(keptValue(0, 0), QString("42"));
    // Lets anything still queued run; a late write or removal must not change what was kept.
    QCoreApplication::processEvents();
    QCOMPARE(keptValue(0, 0), QString("42"));
}

// A kill while a field is still being typed into, before Enter or Tab: the
// keys typed so far come back.
void RecoverEditsTest::unfinishedTypingIsKeptAndOffered()
{
    QVERIFY(startWindow());
    page->showTab(1);
    QQuickItem *field = page->row(1, FieldRows, 0);
    QVERIFY(field);
    page->click(1, field);
    QTRY_VERIFY(field->hasActiveFocus());
    page->keys(1, "42");
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(0, 0), QString("42"), fileTimeout);
    // Goes on in the same field, so "42" becomes "429". The second wait shows that the file
    // follows the typing and is not written just once.
    page->keys(1, "9");
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(0, 0), QString("429"), fileTimeout);
    // Writing the file must not take the focus away, as that would interrupt the user's typing.
    QVERIFY(field->hasActiveFocus());
    killWindow();
    prompts->take();

    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    QVERIFY(page->showWindow());
    prompts->choiceAnswer = QMessageBox::Yes;
    window->offerRecoveredEdits();
    QCOMPARE(prompts->take().size(), 1);
    QVERIFY(page->probe.unexported1());
    page->showTab(1);
    // Fetched again because the earlier pointer belonged to the window that was destroyed.
    field = page->row(1, FieldRows, 0);
    QVERIFY(field);
    QTRY_COMPARE(field->property("text").toString(), QString("429"));
    QVERIFY(field->property("changed").toBool());
}

// The editing goes on; the status bar says it once.
void RecoverEditsTest::failedWriteIsReportedOnce()
{
    const QString folder = QFileInfo(RecoveryFile::path()).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    // A plain file now has the folder's name, so the folder cannot be created and every write of
    // the recovery file fails. The folder has to be removed first to free the name.
    QVERIFY(writeFileBytes(folder, "a file where the folder would be"));
    QVERIFY(startWindow());
    QStatusBar *bar = page->probe.ui()->statusBar;

    QVERIFY(edit("typed"));
    QTRY_VERIFY_WITH_TIMEOUT(bar->currentMessage().startsWith("未导出的修改无法为意外退出保存"),
                             fileTimeout);
    // Emptied so that a second report would show up in the check below.
    bar->clearMessage();
    QVERIFY(edit("ticked"));
    // Makes the second attempt to write at once instead of waiting for the event loop, so the
    // empty status bar is checked after a write that failed.
    window->recordEditsNow();

    QVERIFY(bar->currentMessage().isEmpty());
    QVERIFY(prompts->take().isEmpty());
    QCOMPARE(page->probe.paramValues1().value(0), QString("7"));
    QVERIFY(page->probe.unexported2());
    // Frees the folder's name again for the tests that follow.
    QVERIFY(QFile::remove(folder));
}

// Two clients at once: the second neither offers, replaces nor removes the
// first one's edits, and says so once.
void RecoverEditsTest::anotherRunningClientsFileIsLeftAlone()
{
    QVERIFY(startWindow());
    QVERIFY(edit("typed"));
    QTRY_COMPARE_WITH_TIMEOUT(keptValue(0, 0), QString("7"), fileTimeout);
    const QByteArray firstFile = readFileBytes(RecoveryFile::path());
    prompts->take();

    // The first window stays alive throughout, which is what makes this one a second client; both
    // run in the test's own process over the same recovery file.
    MainWindow second;
    ParameterPageDriver secondPage(second);
    second.offerRecoveredEdits();
    QVERIFY(prompts->take().isEmpty());
    QVERIFY(secondPage.showWindow() && secondPage.chooseBoard(2));
    secondPage.openPage();
    secondPage.showTab(1);
    QVERIFY(secondPage.type(1, 0, "9"));
    QTRY_COMPARE_WITH_TIMEOUT(secondPage.probe.ui()->statusBar->currentMessage(),
                              QString("未导出的修改无法为意外退出保存：另一个客户端正在运行"),
                              fileTimeout);
    // Discards only the second window's own "9". Ending edits normally removes the file, and here
    // it must not, because the file belongs to the first window.
    prompts->messageAnswer = QMessageBox::Discard;
    QVERIFY(second.close());

    // Comparing all the bytes also catches the file being written again with the same edits in
    // another form.
    QCOMPARE(readFileBytes(RecoveryFile::path()), firstFile);
}

VORLA_TEST_MAIN(RecoverEditsTest)
#include "tst_recoveredits.moc"
