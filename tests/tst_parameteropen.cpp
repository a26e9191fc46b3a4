// Opening a parameter file into a view of the parameters page, the marks of
// values and boxes that differ from the template, and restoring the
// template. Driven through the real window and its declarative views, over
// the sample templates of a two-template board.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QWebEngineView>
#include <QPointer>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTemporaryDir>

#include <memory>

#include "importsummary.h"
#include "layoutrules.h"
#include "parameterfile.h"
#include "textcodec.h"
#include "mainwindowprobe.h"
#include "parameterpagedriver.h"
#include "testsupport.h"

// A typical test calls start(), which loads both tabs of the two-template board, writes a file
// into outDir, and opens it through openFile(), the shortcut, a drop or a direct call.
// RecordingPrompts answers the dialogs from values set beforehand and records them as PromptCall
// entries, which the test reads by index, with the open dialog itself as entry 0. The view's state
// then tells which texts and values it holds and whether they count as edited or unexported.
class ParameterOpenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportedFileOpensBack_data();
    void exportedFileOpensBack();
    void realDialogStartsInTheLastFolder();
    void summaryNamesWhatDidNotFit_data();
    void summaryNamesWhatDidNotFit();
    void fileWithoutParametersChangesNothing();
    void unreadableFileIsNamed();
    void buttonsStayBesideTheArrow_data();
    void buttonsStayBesideTheArrow();
    void restoreAsksOnlyAboutEdits_data();
    void restoreAsksOnlyAboutEdits();
    void fileOfAnotherTabIsOffered_data();
    void fileOfAnotherTabIsOffered();
    void fileOfAnotherBoardAsksAboutEdits_data();
    void fileOfAnotherBoardAsksAboutEdits();
    void fileOfNoTemplateIsRefused();
    void enterOnTheOfferOpensNothing();
    void enterKeepsEditsOverAFile();
    void openingOverEditsAsks_data();
    void openingOverEditsAsks();
    void ctrlOOpensFromAnyPage_data();
    void ctrlOOpensFromAnyPage();
    void ctrlOWithoutBoardChoosesIt();
    void handEditedFileOpensClean();
    void droppedFileOpensOnItsPage();
    void languageSwitchCarriesTheTemplate_data();
    void languageSwitchCarriesTheTemplate();

private:
    bool start(bool english);
    // changedRecord is the index of the record that gets another value; at -1 the values stay the
    // template's.
    QString writeExport(const QString &name, const QString &samplePath, ParameterTemplate *t,
                        int changedRecord = -1);
    bool pageShows() const
    {
        // Pages are put away by collapsing their widgets, so the geometry is what tells whether
        // this one shows.
        return !LayoutRules::collapsed(page->probe.ui()->tabWidget->geometry());
    }
    // Views count from 1 in the tests, as in the button names, and from 0 in the probe. Being a
    // reference, the result shows the current state and not an earlier copy.
    ParametersPage::ViewState &state(int view) { return page->probe.parameterView(view - 1); }
    QByteArray exported(int view, const QString &name);
    void openFile(int view, const QString &path);
    int firstOptionalRecord(int view);
    QByteArray switchedOn(const QByteArray &file, int view, int record);
    QString lastMessage();

    // page is built on *window, so it has to go before window does; cleanup() keeps to that order.
    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<QTemporaryDir> outDir;
};

void ParameterOpenTest::init()
{
    // The sample tree and the recorder are in place before the window is built, so they apply from
    // its first moment. New objects for each test keep edits and recorded calls out of the next
    // one.
    FixtureTree::clear();
    FixtureTree::useSample();
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    outDir.reset(new QTemporaryDir);
}

void ParameterOpenTest::cleanup()
{
    // The driver refers to the window and so is destroyed first; the recorder outlives the window,
    // the reverse of the order in init().
    page.reset();
    window.reset();
    prompts.reset();
    outDir.reset();
}

// VorLa M, whose two tabs show two templates.
bool ParameterOpenTest::start(bool english)
{
    // Stops at the first step that fails. Chinese needs no switch, as the window starts in it, and
    // the language is chosen before the board.
    if (!page->showWindow() || (english && !page->chooseLanguage(true)) || !page->chooseBoard(2))
        return false;
    page->openPage();
    // Both views must be loaded, because the tests read rows and states of the second tab too.
    return page->view(1)->status() == QQuickWidget::Ready
           && page->view(2)->status() == QQuickWidget::Ready;
}

// A sample template's export, one value changed, as a file of outDir.
QString ParameterOpenTest::writeExport(const QString &name, const QString &samplePath,
                                       ParameterTemplate *t, int changedRecord)
{
    // t is filled on the way and later serves as the expected state. On a read failure the null
    // path makes the caller's isEmpty() check stop the test.
    if (TemplateReader::readFile(QStringLiteral(VORLA_SAMPLE_DATA "/vorla/") + samplePath, t)
        != TemplateReader::ReadStatus::Read)
        return QString();
    if (changedRecord >= 0)
        t->values[changedRecord] = QStringLiteral("123.5");
    const QString path = outDir->filePath(name);
    // Encoded in the codec the template was read in, as an export does it, so the bytes can be
    // compared with a real export.
    const QByteArray bytes = TextCodec::encode(ParameterFile::text(t->texts, t->values), t->codec);
    return writeFileBytes(path, bytes) ? path : QString();
}

QByteArray ParameterOpenTest::exported(int view, const QString &name)
{
    // The answer for the save dialog is laid ready before the click, because the dialog is asked
    // for while the click is handled. The result is what really reached the disk.
    const QString path = outDir->filePath(name);
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(view);
    return readFileBytes(path, "<not written>");
}

// Through the tab's open button.
void ParameterOpenTest::openFile(int view, const QString &path)
{
    page->showTab(view);
    prompts->fileAnswers = QStringList{path};
    QTest::mouseClick(window->findChild<QPushButton *>(QString("openButton_%1").arg(view)),
                      Qt::LeftButton);
}

int ParameterOpenTest::firstOptionalRecord(int view)
{
    // flags holds strings, "true" for a record that may be switched off. indexOf gives -1 when
    // there is none, which the caller has to check.
    return state(view).flags.indexOf("true");
}

// The file with the record's switched-off line switched on.
QByteArray ParameterOpenTest::switchedOn(const QByteArray &file, int view, int record)
{
    // Builds the line as the export wrote it, head and value in one: ";M200 S" and "1.5" would
    // give ;M200 S1.5.
    const QByteArray line = (state(view).texts.at(2 * record + 1)
                             + state(view).values.at(record))
                                    .toUtf8();
    QByteArray out = file;
    // With the line ends on both sides only a whole line matches, not the start of a longer one,
    // and mid(1) drops the ";". If nothing matches, the bytes come back unchanged.
    out.replace("\r\n" + line + "\r\n", "\r\n" + line.mid(1) + "\r\n");
    return out;
}

QString ParameterOpenTest::lastMessage()
{
    // Takes the recorded calls away with it, so a message has to be read once and kept if it is
    // needed again.
    const QList<PromptCall> calls = prompts->take();
    return calls.isEmpty() ? QString() : calls.last().text;
}

void ParameterOpenTest::exportedFileOpensBack_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("taken");
    QTest::newRow("Chinese, first tab") << false << 1 << "已从 edited.gcode 读入";
    QTest::newRow("Chinese, second tab") << false << 2 << "已从 edited.gcode 读入";
    QTest::newRow("English, first tab") << true << 1 << "values were taken from edited.gcode";
    QTest::newRow("English, second tab") << true << 2 << "values were taken from edited.gcode";
}

// A file exported with a typed value and a switched-on box, opened into the
// view read afresh, shows both as edits and exports the same bytes again.
void ParameterOpenTest::exportedFileOpensBack()
{
    QFETCH(bool, english);
    QFETCH(int, view);
    QFETCH(QString, taken);
    QVERIFY(start(english));
    const QString templateValue = state(view).values.at(0);
    const int optional = firstOptionalRecord(view);
    QVERIFY(optional >= 0);
    page->showTab(view);
    QVERIFY(page->type(view, 0, "4242"));
    // The box is switched on in the file's bytes and not by a click, so the view has never held
    // this combination before the file is opened.
    const QByteArray file = switchedOn(exported(view, "plain.gcode"), view, optional);
    QVERIFY(writeFileBytes(outDir->filePath("edited.gcode"), file));

    // Discard answers the question about the typed value; the answer is withdrawn right after, so
    // the later steps run without one.
    prompts->messageAnswer = QMessageBox::Discard;
    QTest::mouseClick(window->findChild<QPushButton *>(QString("restoreButton_%1").arg(view)),
                      Qt::LeftButton);
    prompts->messageAnswer = QMessageBox::NoButton;
    // The restore must leave no edits behind, or the checks after opening could pass on what was
    // typed before.
    QCOMPARE(state(view).values.at(0), templateValue);
    QVERIFY(!state(view).edited);
    prompts->take();

    openFile(view, outDir->filePath("edited.gcode"));
    const QString summary = lastMessage();
    QVERIFY2(summary.contains(taken), qPrintable(summary));
    QVERIFY(window->statusBar()->currentMessage().contains(taken));
    // An opened file counts as an edit, since the view now differs from the template, and as
    // unexported until it is written again.
    QVERIFY(state(view).edited);
    QVERIFY(state(view).unexported);

    QQuickItem *field = page->row(view, FieldRows, 0);
    QVERIFY(field);
    QCOMPARE(field->property("text").toString(), QString("4242"));
    QVERIFY(field->property("changed").toBool());
    // A changed field offers the template's value as its tip; a changed box, further down, offers
    // the template's line, which starts with ";" because the record was off.
    QCOMPARE(field->property("templateTip").toString(), templateValue);
    QQuickItem *untouched = page->row(view, FieldRows, 1);
    QVERIFY(untouched);
    QVERIFY(!untouched->property("changed").toBool());
    QQuickItem *box = page->row(view, BoxRows, optional);
    QVERIFY(box);
    QVERIFY(box->property("checked").toBool());
    QVERIFY(box->property("changed").toBool());
    QVERIFY(box->property("templateTip").toString().startsWith(";"));

    // Compared with the very bytes that were opened, so order, separators and line ends have to
    // agree too. The export clears unexported, but the marks against the template stay.
    QCOMPARE(exported(view, "again.gcode"), file);
    QVERIFY(!state(view).unexported);

    // The page makes its rows anew on reopening; the marks come back.
    page->openFirmwareList();
    page->openPage();
    // Fetched again, because the earlier pointer belongs to a row that has been replaced.
    field = page->row(view, FieldRows, 0);
    QVERIFY(field);
    QVERIFY(field->property("changed").toBool());
    QCOMPARE(field->property("text").toString(), QString("4242"));

    // A value typed over a taken one is what a later reopening shows.
    page->click(view, field);
    // Keys sent before the field has the focus would not reach it. Ctrl+A then makes 5151 replace
    // 4242 instead of being added to it.
    QVERIFY(QTest::qWaitFor([field] { return field->hasActiveFocus(); }));
    QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_A, Qt::ControlModifier);
    page->keys(view, "5151");
    QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_Return);
    page->openFirmwareList();
    page->openPage();
    page->showTab(view);
    field = page->row(view, FieldRows, 0);
    QVERIFY(field);
    QCOMPARE(field->property("text").toString(), QString("5151"));
}

// The real open dialog, answered as a user does: it lists parameter files,
// and the next one starts in the folder of the file opened before.
void ParameterOpenTest::realDialogStartsInTheLastFolder()
{
    QVERIFY(start(false));
    page->showTab(1);
    QVERIFY(page->type(1, 0, "77"));
    const QByteArray file = exported(1, "real.gcode");
    // Without the recorder the window shows its real dialogs.
    prompts.reset();

    QString filter, folder, summary;
    bool answered = false;
    // Must be arranged before the key press: a modal dialog runs its own event loop, and nothing
    // after the press is reached until it is closed.
    answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Some other dialog would block the test, so it is closed, and the wait for the summary
        // then fails.
        if (!dialog) {
            modal->close();
            return;
        }
        filter = dialog->nameFilters().join(";;");
        // fileNameEdit and buttonBox are object names inside Qt's own widget-based file dialog; a
        // native dialog has no such children.
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(outDir->filePath("real.gcode"));
        // Nested and set before the click, because the summary box comes up while the click on
        // Open is still being handled.
        answerNextModal([&](QWidget *box) {
            if (auto *message = qobject_cast<QMessageBox *>(box))
                summary = message->text();
            box->close();
        });
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>("buttonBox")
                                  ->button(QDialogButtonBox::Open),
                          Qt::LeftButton);
        answered = true;
    });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return !summary.isEmpty(); }, 20000));
    QVERIFY(answered);
    QCOMPARE(filter, QString("参数文件 (*.gcode);;所有文件 (*)"));
    QVERIFY2(summary.contains("real.gcode"), qPrintable(summary));
    QVERIFY(state(1).unexported);

    // The shortcut reaches only the active window. With no window manager on
    // the test display, nothing gives the focus back once the dialogs close,
    // and the first one's closing can leave it nowhere.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The second dialog is only asked for its folder and then closed without choosing a file.
    answerNextModal([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            folder = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
        modal->close();
    });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return !folder.isEmpty(); }, 20000));
    // Canonical on both sides, as the temporary folder may be reached through a symbolic link.
    QCOMPARE(folder, QFileInfo(outDir->path()).canonicalFilePath());
    prompts.reset(new RecordingPrompts);
    // The view still exports the bytes opened first, so closing the second dialog changed nothing.
    QCOMPARE(exported(1, "back.gcode"), file);
}

void ParameterOpenTest::summaryNamesWhatDidNotFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("unknownHeading");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("missingHeading");
    QTest::addColumn<QString>("keptOnHeading");
    // 25 unknown lines, of which 20 are listed, leave 5 for the closing remark.
    QTest::newRow("Chinese") << false << "文件中本模板没有的参数行（25 行）" << "另有 5 行"
                             << "文件中没有的参数" << "仍保持开启";
    QTest::newRow("English") << true << "this template does not have (25)" << "and 5 more"
                             << "the file does not have" << "they stay on";
}

// Lines of another board, records the file lacks and a required record the
// file switches off: each is named in the summary, the long list cut at 20.
void ParameterOpenTest::summaryNamesWhatDidNotFit()
{
    QFETCH(bool, english);
    QFETCH(QString, unknownHeading);
    QFETCH(QString, more);
    QFETCH(QString, missingHeading);
    QFETCH(QString, keptOnHeading);
    QVERIFY(start(english));
    const QStringList texts = state(1).texts;
    // A record that is not optional: its line can be switched off in the file but not in the view.
    const int required = state(1).flags.indexOf("false");
    QVERIFY(required >= 0);
    // The view's own lines but the last record's; the required one switched
    // off where an export puts it, before a separator line.
    QByteArray file;
    // The condition k + 1 < size / 2 leaves out the last record, which becomes the one the file
    // lacks.
    for (int k = 0; k + 1 < texts.size() / 2; ++k) {
        const QString line = texts.at(2 * k + 1) + (k == required ? "5" : state(1).values.at(k));
        file += (k == required ? ";" + line : line).toUtf8()
                + "\r\n; ==================================\r\n";
    }
    // Gives M9910 to M9934, which have no record in this template.
    for (int i = 0; i < 25; ++i)
        file += "M99" + QByteArray::number(10 + i) + " S1\r\n";
    QVERIFY(writeFileBytes(outDir->filePath("other.gcode"), file));
    openFile(1, outDir->filePath("other.gcode"));

    const QString summary = lastMessage();
    QVERIFY2(summary.contains(unknownHeading), qPrintable(summary));
    QVERIFY(summary.contains("M9910 S1"));
    // M9929 is the 20th of these lines and the last one listed, M9930 the 21st.
    QVERIFY(summary.contains("M9929 S1"));
    QVERIFY(!summary.contains("M9930 S1"));
    QVERIFY(summary.contains(more));
    QVERIFY(summary.contains(missingHeading));
    QVERIFY(summary.contains(keptOnHeading));
    // The head stays active although the file had it off, but the value 5 from that line is taken.
    QVERIFY(!state(1).texts.at(2 * required + 1).startsWith(";"));
    QCOMPARE(state(1).values.at(required), QString("5"));
}

void ParameterOpenTest::fileWithoutParametersChangesNothing()
{
    QVERIFY(start(true));
    const QStringList values = state(2).values;
    // G28 is a command but no parameter line, so a file can hold G-code and still have nothing to
    // take.
    QVERIFY(writeFileBytes(outDir->filePath("notes.gcode"), ";just a note\r\nG28\r\n"));
    openFile(2, outDir->filePath("notes.gcode"));
    QCOMPARE(lastMessage(), QString("notes.gcode has no parameter lines; nothing was changed."));
    QCOMPARE(state(2).values, values);
    QVERIFY(!state(2).edited);
    QVERIFY(!state(2).unexported);
}

void ParameterOpenTest::unreadableFileIsNamed()
{
    QVERIFY(start(false));
    const QStringList values = state(1).values;
    // Nothing was written under this name, so reading it fails. The message names the file on its
    // first line and gives the system's reason after it.
    openFile(1, outDir->filePath("gone.gcode"));
    const QList<PromptCall> calls = prompts->take();
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls.last().icon, QMessageBox::Warning);
    QVERIFY2(calls.last().text.startsWith("无法读取参数文件 gone.gcode。\n"),
             qPrintable(calls.last().text));
    QVERIFY(calls.last().text.contains("No such file"));
    QCOMPARE(state(1).values, values);
    QVERIFY(!state(1).edited);
}

void ParameterOpenTest::restoreAsksOnlyAboutEdits_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("no edits") << false << int(QMessageBox::NoButton) << true;
    QTest::newRow("edits, Cancel") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("edits, Discard") << true << int(QMessageBox::Discard) << true;
}

void ParameterOpenTest::restoreAsksOnlyAboutEdits()
{
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(bool, restored);
    QVERIFY(start(false));
    const QStringList values = state(2).values;
    page->showTab(2);
    if (typed)
        QVERIFY(page->type(2, 0, "31"));
    // Drops the calls of the set-up, so that the number counted below comes from the button alone.
    prompts->take();
    prompts->messageAnswer = QMessageBox::StandardButton(answer);
    QTest::mouseClick(window->findChild<QPushButton *>("restoreButton_2"), Qt::LeftButton);
    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), typed ? 1 : 0);
    if (typed) {
        QCOMPARE(calls.first().buttons, QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(calls.first().defaultButton, QMessageBox::Cancel);
    }
    // Cancel has to keep the value together with both state flags and the field's mark; Discard
    // and the case without edits both end in the plain template state.
    QCOMPARE(state(2).values == values, restored);
    QCOMPARE(state(2).edited, !restored);
    QCOMPARE(state(2).unexported, !restored);
    QQuickItem *field = page->row(2, FieldRows, 0);
    QVERIFY(field);
    QCOMPARE(field->property("changed").toBool(), !restored);
}

void ParameterOpenTest::buttonsStayBesideTheArrow_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

namespace {

// Where the hint draws its characters, in its parent's coordinates.
QList<QRect> hintCharacters(QTextBrowser *hint)
{
    QList<QRect> boxes;
    const QString text = hint->toPlainText();
    QTextCursor cursor(hint->document());
    for (int i = 0; i + 1 < text.size(); ++i) {
        // Position i is the gap before character i, so the cursor rectangles at i and i + 1 give
        // its left and right edge.
        cursor.setPosition(i);
        const QRect before = hint->cursorRect(cursor);
        cursor.setPosition(i + 1);
        const QRect after = hint->cursorRect(cursor);
        // When the next position is on another line, the two edges do not give the character's
        // width, so it is left out, as blanks are.
        if (text.at(i).isSpace() || after.top() != before.top())
            continue;
        // The line's box less its leading above and below the glyphs.
        const QRect line(before.topLeft(), QPoint(after.left() - 1, before.bottom()));
        const QRect box = line.adjusted(0, 3, 0, -3);
        // cursorRect() counts from the viewport; mapping to the hint's parent puts the boxes into
        // the frame the button geometry is compared in.
        boxes << box.translated(hint->viewport()->mapTo(hint->parentWidget(), QPoint(0, 0)));
    }
    return boxes;
}

} // namespace

// On opening and after a resize each tab's open button stands next to its
// arrow without covering it nor any of the hint's text, and the restore
// button covers neither.
void ParameterOpenTest::buttonsStayBesideTheArrow()
{
    QFETCH(bool, english);
    QVERIFY(start(english));
    // Shared by both calls below, so the first layout and the one after the resize are held to the
    // same rules.
    const auto check = [&](const char *when) {
        for (int view : {1, 2}) {
            page->showTab(view);
            const QRect arrow = page->button(view == 1 ? "pushButton_10" : "pushButton_16")->geometry();
            auto *open = window->findChild<QPushButton *>(QString("openButton_%1").arg(view));
            auto *restore = window->findChild<QPushButton *>(QString("restoreButton_%1").arg(view));
            const QRect o = open->geometry();
            // The distance along the side where the two stand apart: with the arrow's right edge
            // at 100 and the button's left at 110 that term is 10, and at equal height the other
            // three are negative. Overlapping rectangles give no positive term.
            const int gap = qMax(qMax(o.left() - arrow.right(), arrow.left() - o.right()),
                                 qMax(o.top() - arrow.bottom(), arrow.top() - o.bottom()));
            QVERIFY2(open->isVisible() && restore->isVisible(), when);
            QVERIFY2(!open->geometry().intersects(arrow), when);
            QVERIFY2(gap > 0 && gap <= 15, qPrintable(QString("%1: %2").arg(when).arg(gap)));
            QVERIFY2(!restore->geometry().intersects(arrow), when);
            QVERIFY2(!restore->geometry().intersects(open->geometry()), when);
            auto *hint =
                    view == 1 ? page->probe.ui()->textBrowser_6 : page->probe.ui()->textBrowser_7;
            for (const QRect &character : hintCharacters(hint)) {
                QVERIFY2(!o.intersects(character),
                         qPrintable(QString("%1: the open button %2,%3 covers text at %4,%5")
                                            .arg(when)
                                            .arg(o.left())
                                            .arg(o.right())
                                            .arg(character.left())
                                            .arg(character.right())));
            }
            QVERIFY2(open->parentWidget()->rect().contains(open->geometry()), when);
            QVERIFY2(restore->parentWidget()->rect().contains(restore->geometry()), when);
            QCOMPARE(open->toolTip(), english ? QString("Open a parameter file") : QString("打开参数文件"));
        }
    };
    check("on opening");
    QTabWidget *tabs = page->probe.ui()->tabWidget;
    // The tab widget is expected to grow by exactly what the window grows.
    const QSize grown = tabs->size() + QSize(300, 150);
    window->resize(window->width() + 300, window->height() + 150);
    // The new geometry may arrive only after resize() has returned, so the size is waited for
    // before the positions are checked.
    QTRY_COMPARE(tabs->size(), grown);
    check("after a resize");
}

// A question's two answers, true for the first.
static void answerRows(const char *column, const char *yes, const char *no)
{
    // The column name has to be the one the test fetches, accept or discard for the callers here.
    QTest::addColumn<bool>(column);
    QTest::newRow(yes) << true;
    QTest::newRow(no) << false;
}

void ParameterOpenTest::fileOfAnotherTabIsOffered_data()
{
    answerRows("accept", "open there", "cancel");
}

// The other tab's file never mixes into this tab: the user is told where it
// belongs and may open it there; this tab's edit stays either way.
void ParameterOpenTest::fileOfAnotherTabIsOffered()
{
    QFETCH(bool, accept);
    QVERIFY(start(true));
    // This edit in the first tab is what must survive both answers.
    QVERIFY(page->type(1, 0, "333"));
    const QStringList secondValues = state(2).values;
    ParameterTemplate delta;
    // Delta-Kossel is the template of the second tab. Record 1 is changed so that the file differs
    // from what that tab already shows.
    const QString path = writeExport("delta.gcode", "english/VorLaM/setting/Delta-Kossel.gcode",
                                     &delta, 1);
    QVERIFY(!path.isEmpty());
    prompts->take();
    prompts->choiceAnswer = accept ? QMessageBox::Open : QMessageBox::Cancel;
    openFile(1, path);

    const QList<PromptCall> calls = prompts->take();
    // Entry 0 is the open dialog, entry 1 the offer to open the file where it belongs.
    QVERIFY(calls.size() >= 2);
    QCOMPARE(calls.at(1).kind, PromptCall::Choice);
    QVERIFY2(calls.at(1).text.contains("This file was made for VorLa M – Delta-Kossel"),
             qPrintable(calls.at(1).text));
    QCOMPARE(calls.at(1).defaultButton, QMessageBox::Cancel);
    QCOMPARE(state(1).values.at(0), QString("333"));
    QVERIFY(state(1).unexported);
    QTabWidget *tabs = page->probe.ui()->tabWidget;
    if (!accept) {
        QCOMPARE(calls.size(), 2);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(state(2).values, secondValues);
        return;
    }
    QCOMPARE(tabs->currentIndex(), 1);
    // Compared with the values that went into the file, the changed 123.5 included.
    QCOMPARE(state(2).values, delta.values);
    QCOMPARE(state(2).texts, delta.texts);
}

void ParameterOpenTest::fileOfAnotherBoardAsksAboutEdits_data()
{
    answerRows("discard", "discard", "keep the edits");
}

// Going to the file's board is a board choice: unexported edits are asked
// about first, Cancel keeps everything.
void ParameterOpenTest::fileOfAnotherBoardAsksAboutEdits()
{
    QFETCH(bool, discard);
    QVERIFY(start(false));
    QVERIFY(page->type(1, 0, "333"));
    ParameterTemplate resin;
    const QString path = writeExport("resin.gcode", "chinese/VorLaR/setting/vorla_R.gcode", &resin, 2);
    QVERIFY(!path.isEmpty());
    prompts->take();
    // Answers only the question about the edits; the offer before it goes through with the
    // recorder's own answer.
    prompts->messageAnswer = discard ? QMessageBox::Discard : QMessageBox::Cancel;
    openFile(1, path);

    const QList<PromptCall> calls = prompts->take();
    QVERIFY(calls.size() >= 3);
    QCOMPARE(calls.at(1).kind, PromptCall::Choice);
    QVERIFY2(calls.at(1).text.contains("VorLa R – vorla_R"), qPrintable(calls.at(1).text));
    QCOMPARE(calls.at(2).kind, PromptCall::Message);
    QCOMPARE(calls.at(2).defaultButton, QMessageBox::Cancel);
    QPushButton *boardButton = page->probe.ui()->pushButton_2;
    if (!discard) {
        // Cancel ends it at three calls: the open dialog, the offer and the question about the
        // edits.
        QCOMPARE(calls.size(), 3);
        QCOMPARE(boardButton->text(), QString("VorLa M"));
        QCOMPARE(state(1).values.at(0), QString("333"));
        return;
    }
    // The button carries the name of the chosen board, so its text shows that the switch took
    // place.
    QCOMPARE(boardButton->text(), QString("VorLa R"));
    QVERIFY(pageShows());
    QCOMPARE(state(1).values, resin.values);
}

// Fewer than half of its lines have a record anywhere: nothing changes.
void ParameterOpenTest::fileOfNoTemplateIsRefused()
{
    QVERIFY(start(true));
    const QStringList values = state(1).values;
    // One line with a record, the first head with the value 9, and ten lines without one make the
    // 1 of 11 that the message names.
    QByteArray file = (state(1).texts.at(1) + "9\r\n").toUtf8();
    for (int i = 0; i < 10; ++i)
        file += "M99" + QByteArray::number(10 + i) + " S1\r\n";
    QVERIFY(writeFileBytes(outDir->filePath("strange.gcode"), file));
    prompts->take();
    openFile(1, outDir->filePath("strange.gcode"));
    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.last().icon, QMessageBox::Warning);
    QVERIFY2(calls.last().text.contains("at best 1 of its 11 parameter lines"),
             qPrintable(calls.last().text));
    QCOMPARE(state(1).values, values);
    QVERIFY(!state(1).unexported);
}

// Enter on the real question keeps the file out: Cancel is its default.
void ParameterOpenTest::enterOnTheOfferOpensNothing()
{
    QVERIFY(start(true));
    const QStringList secondValues = state(2).values;
    ParameterTemplate delta;
    const QString path = writeExport("delta.gcode", "english/VorLaM/setting/Delta-Kossel.gcode",
                                     &delta, 1);
    QVERIFY(!path.isEmpty());
    // Emptied first, so that the old recorder is destroyed before the new one is built; reset(new
    // ...) alone would construct the new one while the old still exists.
    prompts.reset();
    prompts.reset(new RealChoicePrompts);
    bool asked = false;
    bool closedByKey = false;
    // Arranged before openFile(), which returns only after the question has been closed.
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        asked = box->text().contains("Delta-Kossel");
        // The key goes where a user's would, to the widget with the focus, or to the box itself if
        // there is none.
        QWidget *focus = box->focusWidget();
        QTest::keyClick(focus ? focus : box, Qt::Key_Return);
        closedByKey = !box->isVisible();
        // If Enter did not close the box, it is rejected here, so the test fails at closedByKey
        // and does not hang.
        if (!closedByKey)
            box->reject();
    });
    openFile(1, path);
    QVERIFY(asked);
    QVERIFY(closedByKey);
    QCOMPARE(page->probe.ui()->tabWidget->currentIndex(), 0);
    QCOMPARE(state(2).values, secondValues);
    QVERIFY(!state(2).unexported);
}

// Enter on the real discard question keeps the typed value.
void ParameterOpenTest::enterKeepsEditsOverAFile()
{
    QVERIFY(start(true));
    ParameterTemplate own;
    const QString path = writeExport("own.gcode", "english/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                                     &own, 0);
    QVERIFY(!path.isEmpty());
    QVERIFY(page->type(1, 0, "333"));
    prompts.reset(); // the real dialogs from here on
    QString asked;
    // Whatever dialog comes up gets the Enter, and a message box's text is kept to prove that it
    // was the question about the edits.
    answerNextModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            asked = box->text();
        QWidget *focus = modal->focusWidget();
        QTest::keyClick(focus ? focus : modal, Qt::Key_Return);
    });
    window->openParameterFile(path); // as a dropped file, without the open dialog
    QVERIFY2(asked.contains("were not exported"), qPrintable(asked));
    QCOMPARE(state(1).values.at(0), QString("333"));
    QVERIFY(state(1).unexported);
}

void ParameterOpenTest::openingOverEditsAsks_data()
{
    answerRows("discard", "discard", "cancel");
}

// Typed 333, opened a file: the question comes first, Cancel its default.
void ParameterOpenTest::openingOverEditsAsks()
{
    QFETCH(bool, discard);
    QVERIFY(start(true));
    ParameterTemplate own;
    const QString path = writeExport("own.gcode", "english/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                                     &own, 0);
    QVERIFY(!path.isEmpty());
    QVERIFY(page->type(1, 0, "333"));
    prompts->take();
    prompts->messageAnswer = discard ? QMessageBox::Discard : QMessageBox::Cancel;
    openFile(1, path);
    const QList<PromptCall> calls = prompts->take();
    QVERIFY(calls.size() >= 2);
    // The file belongs to the first tab itself, so the question about the edits comes straight
    // after the open dialog, with no offer in between.
    QCOMPARE(calls.at(1).kind, PromptCall::Message);
    QCOMPARE(calls.at(1).buttons, QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(calls.at(1).defaultButton, QMessageBox::Cancel);
    // Discard lets in the file's 123.5, Cancel leaves the typed 333.
    QCOMPARE(state(1).values.at(0), discard ? own.values.at(0) : QString("333"));
}

void ParameterOpenTest::ctrlOOpensFromAnyPage_data()
{
    QTest::addColumn<QString>("otherPage"); // its side button
    QTest::newRow("introduction") << "pushButton_4";
    // Lies over the parameters page without collapsing it.
    QTest::newRow("problem cases") << "pushButton_13";
}

// From another page the file shows on its own tab; the board is already the
// file's, so nothing is asked.
void ParameterOpenTest::ctrlOOpensFromAnyPage()
{
    QFETCH(QString, otherPage);
    QVERIFY(start(true));
    QTest::mouseClick(page->button(qPrintable(otherPage)), Qt::LeftButton);
    QWidget *problemCases = page->probe.ui()->plainTextEdit;
    ParameterTemplate delta;
    const QString path = writeExport("delta.gcode", "english/VorLaM/setting/Delta-Kossel.gcode",
                                     &delta, 1);
    prompts->take();
    prompts->fileAnswers = QStringList{path};
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    // Both conditions are needed: under the problem cases the parameters page is not collapsed, so
    // pageShows() alone would be true before the file was opened.
    QTRY_VERIFY(pageShows() && LayoutRules::collapsed(problemCases->geometry()));
    QCOMPARE(page->probe.ui()->tabWidget->currentIndex(), 1);
    QCOMPARE(state(2).values, delta.values);
    for (const PromptCall &call : prompts->take())
        QVERIFY(call.kind != PromptCall::Choice);
}

void ParameterOpenTest::ctrlOWithoutBoardChoosesIt()
{
    // Not start(), which would choose a board: here the file itself has to bring one.
    QVERIFY(page->showWindow());
    ParameterTemplate resin;
    const QString path = writeExport("resin.gcode", "chinese/VorLaR/setting/vorla_R.gcode", &resin, 2);
    prompts->fileAnswers = QStringList{path};
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(pageShows());
    QCOMPARE(page->probe.ui()->pushButton_2->text(), QString("VorLa R"));
    QCOMPARE(state(1).values, resin.values);
}

void ParameterOpenTest::languageSwitchCarriesTheTemplate_data()
{
    QTest::addColumn<bool>("toEnglish");
    QTest::addColumn<bool>("restore"); // else open a file
    QTest::newRow("to English, restore") << true << true;
    QTest::newRow("to Chinese, restore") << false << true;
    QTest::newRow("to English, open") << true << false;
    QTest::newRow("to Chinese, open") << false << false;
}

// After the edits were carried to the new language, restoring and opening
// use that language's template, and the export writes it.
void ParameterOpenTest::languageSwitchCarriesTheTemplate()
{
    QFETCH(bool, toEnglish);
    QFETCH(bool, restore);
    // Starts in the language that is left, so that the switch below has a typed 333 to carry
    // along.
    QVERIFY(start(!toEnglish));
    QVERIFY(page->type(1, 0, "333"));
    QVERIFY(page->chooseLanguage(toEnglish));
    page->openPage();
    ParameterTemplate fresh;
    const QString language = toEnglish ? "english/" : "chinese/";
    // For restoring, the file is the plain template of the new language and only serves for
    // comparison. For opening, record 1 is changed, so the view can match only if the file was
    // taken.
    const QString path = writeExport("file.gcode", language + "VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                                     &fresh, restore ? -1 : 1);
    QVERIFY(!path.isEmpty());
    // Either way the carried 333 is an edit that has not been exported, so the question about it
    // is answered with Discard.
    prompts->messageAnswer = QMessageBox::Discard;
    if (restore)
        QTest::mouseClick(window->findChild<QPushButton *>("restoreButton_1"), Qt::LeftButton);
    else
        openFile(1, path);
    QCOMPARE(state(1).texts, fresh.texts);
    QCOMPARE(state(1).values, fresh.values);
    prompts->messageAnswer = QMessageBox::NoButton;
    // Texts, values and codec all have to be those of the new language for the bytes to agree.
    QCOMPARE(exported(1, "after.gcode"), readFileBytes(path));
}

// Typed in a text editor: the forms a G-code reader takes open with clean
// values, the summary says the file was not in the board's own form, and a
// record the file lacks shows the template's value in its field.
void ParameterOpenTest::handEditedFileOpensClean()
{
    QVERIFY(start(true));
    ParameterTemplate own;
    const QString path = writeExport("own.gcode", "english/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                                     &own);
    QVERIFY(!path.isEmpty());
    const QString first = own.texts.at(1) + own.values.at(0);
    const QString second = own.texts.at(3) + own.values.at(1);
    QString text = QString::fromUtf8(readFileBytes(path));
    // Without this check a replacement that found nothing would leave the file as it was and hide
    // the cause of a later failure.
    QVERIFY(text.contains(first + "\r\n") && text.contains(second + "\r\n"));
    // Puts a leading blank, a lower-case first letter, 77 after the digits and a comment into one
    // line: M92 X80 would become " m92 X8077 ; mine".
    const QString edited = " " + QString(first).replace(0, 1, "m") + "77 ; mine";
    text.replace(first + "\r\n", edited + "\r\n");
    // Only an empty line remains, so record 1 is one the file lacks.
    text.replace(second + "\r\n", "\r\n");
    QVERIFY(writeFileBytes(path, text.toUtf8()));
    prompts->take();
    openFile(1, path);

    // Neither the blank before the comment nor the comment may end up in the value.
    QCOMPARE(state(1).values.at(0), own.values.at(0) + "77");
    const QString summary = lastMessage();
    QVERIFY2(summary.contains("not in the board's own form") && summary.contains(edited),
             qPrintable(summary));
    QVERIFY(!summary.contains("marked red"));
    QQuickItem *lacking = page->row(1, FieldRows, 1);
    QVERIFY(lacking);
    // An empty field with the template's value as its placeholder keeps a value the file did not
    // give apart from one it did.
    QCOMPARE(lacking->property("text").toString(), QString());
    QCOMPARE(lacking->property("placeholderText").toString(), own.values.at(1));
}

// Dropped on the window, or named on the command line (which opens it the
// same way), a file shows on the page of its template.
void ParameterOpenTest::droppedFileOpensOnItsPage()
{
    QVERIFY(start(true));
    // Leaves the parameters page, so that the drop has to bring it back.
    QTest::mouseClick(page->button("pushButton_4"), Qt::LeftButton);
    ParameterTemplate delta;
    const QString path = writeExport("delta.gcode", "english/VorLaM/setting/Delta-Kossel.gcode",
                                     &delta, 1);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = window->rect().center();
    // Qt delivers a drop only where the drag was accepted on entering, so both events are sent and
    // the acceptance of the first is checked.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QTRY_VERIFY(pageShows());
    QCOMPARE(page->probe.ui()->tabWidget->currentIndex(), 1);
    QCOMPARE(state(2).values, delta.values);
    // The web view has to refuse drops, or it could take a file dropped over it before the window
    // gets to see it.
    QVERIFY(!page->probe.webView()->acceptDrops());
}

VORLA_TEST_MAIN(ParameterOpenTest)
#include "tst_parameteropen.moc"
