// Edits on the parameters page that no export has written yet: choosing a
// board or closing the window first asks whether to give them up, and Cancel
// leaves values, ticks, board and language as they were; switching the
// language carries them over without a question. Driven through the real
// window, its real views and its close event.

#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

// Each language's first template has its own first value, so a re-read shows.
QByteArray firstTemplate(const QByteArray &value)
{
    return ";A\nM100 I&" + value + "\n;optional\n~M200 S&1.5\n;last\nM300 P&\n";
}
// The same in both languages. Its first record starts switched off, which gives the "ticked" edit
// something to switch on.
const QByteArray secondTemplate = ";X\n~M400 T&3\n;Y\nM500 S&2\n";

const QString chineseQuestion = "有未导出的参数修改，放弃吗？";
const QString englishQuestion =
    "You have parameter changes that were not exported. Discard them?";

// Everything a Cancel must leave as it was.
struct Held
{
    // The number at the end of a name is the tab: 1 for the first template, 2 for the second.
    QStringList texts1, values1, shown1, texts2, values2, shown2;
    int board;
    bool english;
    QString boardButton, title, dataDir;

    bool operator==(const Held &o) const
    {
        return texts1 == o.texts1 && values1 == o.values1 && shown1 == o.shown1
               && texts2 == o.texts2 && values2 == o.values2 && shown2 == o.shown2
               && board == o.board && english == o.english && boardButton == o.boardButton
               && title == o.title && dataDir == o.dataDir;
    }
};

} // namespace

// The tests share the same steps: start() brings up the parameters page, edit() changes a tab,
// leave() tries to go away, and the recorded prompts tell whether a question came. held() before
// and after shows whether something moved.
class UnexportedEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cancelKeepsEverything_data();
    void cancelKeepsEverything();
    void discardGoesAhead_data();
    void discardGoesAhead();
    void languageSwitchCarriesTheEdit_data();
    void languageSwitchCarriesTheEdit();
    void noQuestionWhenNothingIsLost_data();
    void noQuestionWhenNothingIsLost();
    void closingHandsOverTheFieldBeingTyped();
    void enterOnTheRealQuestionKeepsTheEdits();

private:
    // The rows shared by the Cancel and the Discard test.
    void actionTable();
    bool start(bool english);
    bool edit(const QString &kind);
    // Chooses a board, a language or closes; true when it went ahead.
    bool leave(const QString &action);
    bool exportView(int view);
    Held held();

    // Answers and records the dialogs while it exists; once it is reset, the real ones open.
    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<QTemporaryDir> outDir;
    // The language start() chose. leave() switches away from it but does not update it.
    bool english = false;
};

void UnexportedEditsTest::init()
{
    // This runs before each data row, so an export or edit of one row cannot reach the next. The
    // templates are written before the window is created.
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate("5"));
    FixtureTree::write("english/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate("6"));
    for (const char *language : {"chinese", "english"}) {
        FixtureTree::write(QString(language) + "/VorLaM/setting/Delta-Kossel.gcode", secondTemplate);
        // The template of the other board; its texts show after a Discard that the board really
        // changed.
        FixtureTree::write(QString(language) + "/VorLaR/setting/vorla_R.gcode", ";R\nM1 S&1\n");
    }
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    outDir.reset(new QTemporaryDir);
}

void UnexportedEditsTest::cleanup()
{
    // The driver was created on the window, so it goes before it, and the prompts stay until the
    // window is gone.
    page.reset();
    window.reset();
    prompts.reset();
    outDir.reset();
}

// The real box: Enter takes its default button, which must not be the one
// that throws the edits away.
void UnexportedEditsTest::enterOnTheRealQuestionKeepsTheEdits()
{
    QVERIFY(start(false));
    QVERIFY(edit("typed"));
    // Taken while the recording prompts are still in place; the comparison at the end needs the
    // state right after the edit.
    const Held before = held();
    prompts.reset(); // the real dialogs from here on
    QString asked;
    // Has to be set up before close(), which does not return until its modal question is answered.
    // The references stay valid for the same reason.
    answerNextModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            asked = box->text();
        // Sent to whatever modal widget opens, so that the test does not hang; if it is no message
        // box, asked stays empty and the comparison below fails.
        QTest::keyClick(modal, Qt::Key_Return);
    });
    // close() returns false when the window refuses its close event.
    QVERIFY(!window->close());
    QCOMPARE(asked, chineseQuestion);
    QVERIFY(window->isVisible());
    QVERIFY(held() == before);
}

bool UnexportedEditsTest::start(bool englishTexts)
{
    english = englishTexts;
    // The order is window, language, board. Chinese needs no step, as the window starts in it, and
    // the first step that fails ends the chain.
    if (!page->showWindow() || (english && !page->chooseLanguage(true)) || !page->chooseBoard(2))
        return false;
    page->openPage();
    // Both views must have loaded their QML, since the tests go on to look up and click items in
    // them.
    return page->view(1)->status() == QQuickWidget::Ready
           && page->view(2)->status() == QQuickWidget::Ready;
}

// "typed": 7 into the first value of tab 0; "ticked": the first record of
// tab 1 switched on.
bool UnexportedEditsTest::edit(const QString &kind)
{
    // The driver counts views from 1 and rows from 0, so tab 0 in the comment above is view 1
    // here.
    if (kind == "typed") {
        page->showTab(1);
        return page->type(1, 0, "7");
    }
    page->showTab(2);
    // The wait lets the view catch up with the click before the test goes on.
    return page->tick(2, 0) && QTest::qWaitFor([this] { return page->checked(2, 0); });
}

// A false result after a question means that Cancel held the action back. An action not named
// here, such as "close", closes the window.
bool UnexportedEditsTest::leave(const QString &action)
{
    // The same board again is chosen once the edits are gone.
    if (action == "same board")
        return page->chooseBoard(2) && !page->probe.edited1() && !page->probe.edited2();
    if (action == "other board")
        return page->chooseBoard(1);
    if (action == "language")
        return page->chooseLanguage(!english);
    return window->close();
}

// Exports one tab through its arrow and tells whether a file with content came out. It needs the
// recording prompts, so it cannot be used after they are reset.
bool UnexportedEditsTest::exportView(int view)
{
    const QString path = outDir->filePath(QString("view%1.gcode").arg(view));
    // The answer for the save dialog has to be queued before the click that opens it.
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(view);
    return readFileBytes(path).size() > 1;
}

// A snapshot of the lists, the board, the language and what the window shows of them. Take it
// before the action and compare it with one taken after.
Held UnexportedEditsTest::held()
{
    MainWindowProbe &p = page->probe;
    return {p.paramTexts1(),          p.paramValues1(),
            p.paramValues1(), p.paramTexts2(),
            p.paramValues2(),         p.paramValues2(),
            p.selectedBoard(),        p.englishMode(),
            p.ui()->pushButton_2->text(), window->windowTitle(),
            p.dataDir()};
}

// Typed edits sit in the first tab and ticked ones in the second, so the rows show that either tab
// alone is enough for the question. Switching the language is missing here because it asks
// nothing.
void UnexportedEditsTest::actionTable()
{
    QTest::addColumn<bool>("englishTexts");
    QTest::addColumn<QString>("editKind");
    QTest::addColumn<QString>("action");
    QTest::newRow("typed, same board") << false << "typed" << "same board";
    QTest::newRow("ticked, other board") << false << "ticked" << "other board";
    QTest::newRow("typed, closing") << false << "typed" << "close";
    QTest::newRow("ticked, closing, English") << true << "ticked" << "close";
}

void UnexportedEditsTest::cancelKeepsEverything_data()
{
    actionTable();
}

// After Cancel the page shows the edits again and exports them.
void UnexportedEditsTest::cancelKeepsEverything()
{
    QFETCH(bool, englishTexts);
    QFETCH(QString, editKind);
    QFETCH(QString, action);
    QVERIFY(start(englishTexts));
    QVERIFY(edit(editKind));
    const Held before = held();
    // Empties the record, so that the count below holds just what the action itself asked.
    prompts->take();
    prompts->messageAnswer = QMessageBox::Cancel;

    QVERIFY(!leave(action));

    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().kind, PromptCall::Message);
    QCOMPARE(calls.first().icon, QMessageBox::Question);
    QCOMPARE(calls.first().text, english ? englishQuestion : chineseQuestion);
    // Compared as a whole: a further button, such as one for saving, would fail here.
    QCOMPARE(calls.first().buttons, QMessageBox::Discard | QMessageBox::Cancel);
    QVERIFY(window->isVisible());
    QVERIFY(held() == before);

    // Opening the page again must not read the template anew, which would bring back the
    // template's value in place of the edit.
    page->openPage();
    QVERIFY(held() == before);
    const int view = editKind == "typed" ? 1 : 2;
    page->showTab(view);
    // A finished value is shown as the field's placeholder. The comparison is retried because the
    // view may follow a little later.
    if (editKind == "typed")
        QTRY_COMPARE(page->row(1, FieldRows, 0)->property("placeholderText").toString(),
                     QString("7"));
    else
        QTRY_VERIFY(page->checked(2, 0));
    QVERIFY(exportView(view));
    const QByteArray file = readFileBytes(outDir->filePath(QString("view%1.gcode").arg(view)));
    // The export drops the marks of the template and ends lines with CR LF: M100 I&5 with 7 typed
    // becomes M100 I7, and ~M400 T&3 once ticked becomes M400 T3.
    QVERIFY2(file.contains(editKind == "typed" ? "\r\nM100 I7\r\n" : ";X\r\nM400 T3\r\n"),
             file.constData());
}

void UnexportedEditsTest::discardGoesAhead_data()
{
    actionTable();
}

void UnexportedEditsTest::discardGoesAhead()
{
    QFETCH(bool, englishTexts);
    QFETCH(QString, editKind);
    QFETCH(QString, action);
    QVERIFY(start(englishTexts));
    QVERIFY(edit(editKind));
    prompts->take();
    prompts->messageAnswer = QMessageBox::Discard;

    QVERIFY(leave(action));

    QCOMPARE(prompts->take().size(), 1);
    if (action == "close") {
        // Once closed, the window has no page left to look at, so the rest applies to the board
        // choices.
        QVERIFY(!window->isVisible());
        return;
    }
    // Takes Discard back, so that it does not stand ready as the answer to a later question.
    prompts->messageAnswer = QMessageBox::NoButton;
    page->openPage();
    MainWindowProbe &p = page->probe;
    const bool englishAfter = action == "language" ? !english : english;
    // The value in the template of that language. Reading 7 here would mean that the typed edit
    // survived the Discard.
    const QString firstValue = englishAfter ? "6" : "5";
    if (action == "other board") {
        QCOMPARE(p.paramTexts1(), QStringList({";R\r\n", "M1 S"}));
    } else {
        QCOMPARE(p.paramValues1().value(0), firstValue);
        QCOMPARE(p.paramValues1().value(0), firstValue);
        // The texts come in pairs of comment block and head, so index 1 is the head of the first
        // record. The semicolon in front shows that it is switched off again and the tick is gone.
        QCOMPARE(p.paramTexts2().value(1), QString(";M400 T"));
    }
    // Nothing is left to lose.
    QVERIFY(page->chooseBoard(2));
    QVERIFY(prompts->take().isEmpty());
}

void UnexportedEditsTest::languageSwitchCarriesTheEdit_data()
{
    QTest::addColumn<bool>("englishTexts");
    QTest::addColumn<QString>("editKind");
    QTest::newRow("typed") << false << "typed";
    QTest::newRow("ticked, English") << true << "ticked";
}

// No question: the new language's lists come with the edit, which is still
// unexported, so a board choice afterwards asks.
void UnexportedEditsTest::languageSwitchCarriesTheEdit()
{
    QFETCH(bool, englishTexts);
    QFETCH(QString, editKind);
    QVERIFY(start(englishTexts));
    QVERIFY(edit(editKind));
    prompts->take();

    // Goes from the language of start() to the other one; there the template's own first value
    // would be 6 after a Chinese start.
    QVERIFY(leave("language"));

    QVERIFY(prompts->take().isEmpty());
    page->openPage();
    const int view = editKind == "typed" ? 1 : 2;
    page->showTab(view);
    if (editKind == "typed")
        QTRY_COMPARE(page->row(1, FieldRows, 0)->property("placeholderText").toString(),
                     QString("7"));
    else
        QTRY_VERIFY(page->checked(2, 0));
    // Cancel keeps the edit in place for the export below, and the single question proves that the
    // switch did not count as an export.
    prompts->messageAnswer = QMessageBox::Cancel;
    QVERIFY(!leave("other board"));
    QCOMPARE(prompts->take().size(), 1);
    prompts->messageAnswer = QMessageBox::NoButton;
    QVERIFY(exportView(view));
    const QByteArray file = readFileBytes(outDir->filePath(QString("view%1.gcode").arg(view)));
    // The lines are the same as without a switch, because the edit now sits in the new language's
    // template.
    QVERIFY2(file.contains(editKind == "typed" ? "\r\nM100 I7\r\n" : ";X\r\nM400 T3\r\n"),
             file.constData());
}

void UnexportedEditsTest::noQuestionWhenNothingIsLost_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    // Three actions with three preparations each give nine rows.
    for (const char *action : {"same board", "language", "close"}) {
        QTest::addRow("nothing edited, %s", action) << "nothing" << action;
        QTest::addRow("edits exported, %s", action) << "exported" << action;
        QTest::addRow("field finished again after export, %s", action) << "refinished" << action;
    }
}

void UnexportedEditsTest::noQuestionWhenNothingIsLost()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QVERIFY(start(false));
    // Both tabs are edited and both exported, since an edit left in either would bring up the
    // question.
    if (before != "nothing") {
        QVERIFY(edit("typed"));
        QVERIFY(edit("ticked"));
        QVERIFY(exportView(1));
        QVERIFY(exportView(2));
    }
    // Return in a field without typing finishes it with the value it had. That must not turn the
    // exported tab into an edited one again.
    if (before == "refinished") {
        page->showTab(1);
        QQuickItem *field = page->row(1, FieldRows, 0);
        page->click(1, field);
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(page->view(1)->quickWindow(), Qt::Key_Return);
    }
    prompts->take();

    QVERIFY(leave(action));

    QVERIFY(prompts->take().isEmpty());
}

// The title bar's close button leaves the focus in the field; what was typed
// there still counts as an edit.
void UnexportedEditsTest::closingHandsOverTheFieldBeingTyped()
{
    QVERIFY(start(false));
    page->showTab(1);
    QQuickItem *field = page->row(1, FieldRows, 0);
    QVERIFY(field);
    page->click(1, field);
    QTRY_VERIFY(field->hasActiveFocus());
    // No Return and no click elsewhere follows, so the field has not handed over its text when the
    // window is told to close.
    page->keys(1, "42");
    prompts->take();
    prompts->messageAnswer = QMessageBox::Cancel;

    QVERIFY(!window->close());

    QCOMPARE(prompts->take().size(), 1);
    // The text reached the list although the closing was cancelled: it has to be handed over
    // before the window decides whether to ask.
    QCOMPARE(page->probe.paramValues1().value(0), QString("42"));
    QVERIFY(exportView(1));
    QVERIFY(readFileBytes(outDir->filePath("view1.gcode")).contains("\r\nM100 I42\r\n"));
}

VORLA_TEST_MAIN(UnexportedEditsTest)
#include "tst_unexportededits.moc"
