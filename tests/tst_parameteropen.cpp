// Opening a parameter file into a view of the parameters page, the marks of
// values and boxes that differ from the template, and restoring the
// template. Driven through the real window and its declarative views, over
// the sample templates of a two-template board.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTemporaryDir>

#include <memory>

#include "dataobject.h"
#include "importsummary.h"
#include "mainwindowprobe.h"
#include "parameterpagedriver.h"
#include "testsupport.h"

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

private:
    bool start(bool english);
    ParametersPage::ViewState &state(int view) { return page->probe.parameterView(view - 1); }
    QByteArray exported(int view, const QString &name);
    void openFile(int view, const QString &path);
    int firstOptionalRecord(int view);
    QByteArray switchedOn(const QByteArray &file, int view, int record);
    QString lastMessage();

    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<QTemporaryDir> outDir;
};

void ParameterOpenTest::init()
{
    FixtureTree::clear();
    FixtureTree::useSample();
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    outDir.reset(new QTemporaryDir);
}

void ParameterOpenTest::cleanup()
{
    page.reset();
    window.reset();
    prompts.reset();
    outDir.reset();
}

// VorLa M, whose two tabs show two templates.
bool ParameterOpenTest::start(bool english)
{
    if (!page->showWindow() || (english && !page->chooseLanguage(true)) || !page->chooseBoard(2))
        return false;
    page->openPage();
    return page->view(1)->status() == QQuickWidget::Ready
           && page->view(2)->status() == QQuickWidget::Ready;
}

QByteArray ParameterOpenTest::exported(int view, const QString &name)
{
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
    return state(view).flags.indexOf("true");
}

// The file with the record's switched-off line switched on.
QByteArray ParameterOpenTest::switchedOn(const QByteArray &file, int view, int record)
{
    const QByteArray line = (state(view).texts.at(2 * record + 1)
                             + state(view).valuesModel->mylist.at(record))
                                    .toUtf8();
    QByteArray out = file;
    out.replace("\r\n" + line + "\r\n", "\r\n" + line.mid(1) + "\r\n");
    return out;
}

QString ParameterOpenTest::lastMessage()
{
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
    const QByteArray file = switchedOn(exported(view, "plain.gcode"), view, optional);
    QVERIFY(writeFileBytes(outDir->filePath("edited.gcode"), file));

    prompts->messageAnswer = QMessageBox::Discard;
    QTest::mouseClick(window->findChild<QPushButton *>(QString("restoreButton_%1").arg(view)),
                      Qt::LeftButton);
    prompts->messageAnswer = QMessageBox::NoButton;
    QCOMPARE(state(view).values.at(0), templateValue);
    QVERIFY(!state(view).edited);
    prompts->take();

    openFile(view, outDir->filePath("edited.gcode"));
    const QString summary = lastMessage();
    QVERIFY2(summary.contains(taken), qPrintable(summary));
    QVERIFY(window->statusBar()->currentMessage().contains(taken));
    QVERIFY(state(view).edited);
    QVERIFY(state(view).unexported);

    QQuickItem *field = page->row(view, "myQmlB", 0);
    QVERIFY(field);
    QCOMPARE(field->property("text").toString(), QString("4242"));
    QVERIFY(field->property("changed").toBool());
    QCOMPARE(field->property("templateTip").toString(), templateValue);
    QQuickItem *untouched = page->row(view, "myQmlB", 1);
    QVERIFY(untouched);
    QVERIFY(!untouched->property("changed").toBool());
    QQuickItem *box = page->row(view, "myQmlC", optional);
    QVERIFY(box);
    QVERIFY(box->property("checked").toBool());
    QVERIFY(box->property("changed").toBool());
    QVERIFY(box->property("templateTip").toString().startsWith(";"));

    QCOMPARE(exported(view, "again.gcode"), file);
    QVERIFY(!state(view).unexported);

    // The page makes its rows anew on reopening; the marks come back.
    page->openFirmwareList();
    page->openPage();
    field = page->row(view, "myQmlB", 0);
    QVERIFY(field);
    QVERIFY(field->property("changed").toBool());
    QCOMPARE(field->property("text").toString(), QString("4242"));

    // A value typed over a taken one is what a later reopening shows.
    page->click(view, field);
    QVERIFY(QTest::qWaitFor([field] { return field->hasActiveFocus(); }));
    QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_A, Qt::ControlModifier);
    page->keys(view, "5151");
    QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_Return);
    page->openFirmwareList();
    page->openPage();
    page->showTab(view);
    field = page->row(view, "myQmlB", 0);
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
    prompts.reset();

    QString filter, folder, summary;
    bool answered = false;
    answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        filter = dialog->nameFilters().join(";;");
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(outDir->filePath("real.gcode"));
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
    answerNextModal([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            folder = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
        modal->close();
    });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return !folder.isEmpty(); }, 20000));
    QCOMPARE(folder, QFileInfo(outDir->path()).canonicalFilePath());
    prompts.reset(new RecordingPrompts);
    QCOMPARE(exported(1, "back.gcode"), file);
}

void ParameterOpenTest::summaryNamesWhatDidNotFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("unknownHeading");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("missingHeading");
    QTest::addColumn<QString>("keptOnHeading");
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
    const int required = state(1).flags.indexOf("false");
    QVERIFY(required >= 0);
    // Switched off where an export puts it: before a separator line.
    QByteArray file = ";" + (texts.at(2 * required + 1) + "5").toUtf8()
                      + "\r\n; ==================================\r\n";
    for (int i = 0; i < 25; ++i)
        file += "M99" + QByteArray::number(10 + i) + " S1\r\n";
    QVERIFY(writeFileBytes(outDir->filePath("other.gcode"), file));
    openFile(1, outDir->filePath("other.gcode"));

    const QString summary = lastMessage();
    QVERIFY2(summary.contains(unknownHeading), qPrintable(summary));
    QVERIFY(summary.contains("M9910 S1"));
    QVERIFY(summary.contains("M9929 S1"));
    QVERIFY(!summary.contains("M9930 S1"));
    QVERIFY(summary.contains(more));
    QVERIFY(summary.contains(missingHeading));
    QVERIFY(summary.contains(keptOnHeading));
    QVERIFY(!state(1).texts.at(2 * required + 1).startsWith(";"));
    QCOMPARE(state(1).valuesModel->mylist.at(required), QString("5"));
}

void ParameterOpenTest::fileWithoutParametersChangesNothing()
{
    QVERIFY(start(true));
    const QStringList values = state(2).values;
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
    prompts->take();
    prompts->messageAnswer = QMessageBox::StandardButton(answer);
    QTest::mouseClick(window->findChild<QPushButton *>("restoreButton_2"), Qt::LeftButton);
    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), typed ? 1 : 0);
    if (typed) {
        QCOMPARE(calls.first().buttons, QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(calls.first().defaultButton, QMessageBox::Cancel);
    }
    QCOMPARE(state(2).valuesModel->mylist == values, restored);
    QCOMPARE(state(2).edited, !restored);
    QCOMPARE(state(2).unexported, !restored);
    QQuickItem *field = page->row(2, "myQmlB", 0);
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
        cursor.setPosition(i);
        const QRect before = hint->cursorRect(cursor);
        cursor.setPosition(i + 1);
        const QRect after = hint->cursorRect(cursor);
        if (text.at(i).isSpace() || after.top() != before.top())
            continue;
        // The line's box less its leading above and below the glyphs.
        const QRect line(before.topLeft(), QPoint(after.left() - 1, before.bottom()));
        const QRect box = line.adjusted(0, 3, 0, -3);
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
    const auto check = [&](const char *when) {
        for (int view : {1, 2}) {
            page->showTab(view);
            const QRect arrow = page->button(view == 1 ? "pushButton_10" : "pushButton_16")->geometry();
            auto *open = window->findChild<QPushButton *>(QString("openButton_%1").arg(view));
            auto *restore = window->findChild<QPushButton *>(QString("restoreButton_%1").arg(view));
            const QRect o = open->geometry();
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
    const QSize grown = tabs->size() + QSize(300, 150);
    window->resize(window->width() + 300, window->height() + 150);
    QTRY_COMPARE(tabs->size(), grown);
    check("after a resize");
}

VORLA_TEST_MAIN(ParameterOpenTest)
#include "tst_parameteropen.moc"
