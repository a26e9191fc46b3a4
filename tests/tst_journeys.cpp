// Whole user journeys through the real window and the real dialogs: the file
// dialogs and message boxes are answered as a person would, by typing into
// them and pressing their buttons, and the files the user gets are compared
// byte for byte with what the template and the edits must give.

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWebEngineView>

#include <cctype>
#include <memory>

#include "exportoracle.h"
#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Answers the real modal dialogs of a journey in the order they come, one
// step per dialog. A step that meets no dialog and a dialog that no step
// expects are both reported; the unexpected dialog is closed so the journey
// cannot hang.
class ModalScript
{
public:
    // Returns what was wrong with the dialog, or an empty string.
    using Answer = std::function<QString(QWidget *)>;

    ModalScript()
    {
        guard.setInterval(200);
        QObject::connect(&guard, &QTimer::timeout, [this] { closeUnexpected(); });
        guard.start();
    }

    // The next dialog, after the ones already expected.
    void expect(const QString &what, const Answer &answer)
    {
        queue.append({what, answer});
        if (!armed)
            armNext();
    }

    // A dialog that opens while the current answer runs (a confirmation the
    // answer's key press brings up).
    void expectNested(const QString &what, const Answer &answer) { arm({what, answer}); }

    bool finished() const { return queue.isEmpty() && !armed && waiting == 0; }

    QStringList errors;

private:
    struct Step
    {
        QString what;
        Answer answer;
    };

    void armNext()
    {
        armed = !queue.isEmpty();
        if (armed)
            arm(queue.takeFirst(), true);
    }

    void arm(const Step &step, bool queued = false)
    {
        ++waiting;
        // Owned by the script, so a step still waiting dies with it.
        auto *timer = new QTimer(&owner);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [this, timer, clock, step, queued] {
            QWidget *modal = QApplication::activeModalWidget();
            const bool fresh = modal && !claimed.contains(modal);
            if (!fresh && clock->elapsed() < 20000)
                return;
            timer->stop();
            timer->deleteLater();
            --waiting;
            if (!fresh) {
                errors << "no dialog came for: " + step.what;
            } else {
                claimed.append(modal);
                const QString error = step.answer(modal);
                if (!error.isEmpty())
                    errors << step.what + ": " + error;
                // A busy machine may take a moment to close it.
                QPointer<QWidget> answered = modal;
                const bool closed = QTest::qWaitFor(
                    [answered] { return !answered || !answered->isVisible(); }, eventTimeoutMs);
                if (!closed) {
                    errors << step.what + ": the dialog stayed open";
                    close(modal);
                }
            }
            if (queued)
                armNext();
        });
        timer->start();
    }

    void closeUnexpected()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || claimed.contains(modal) || waiting > 0) {
            unexpectedSince.invalidate();
            return;
        }
        if (!unexpectedSince.isValid()) {
            unexpectedSince.start();
            return;
        }
        if (unexpectedSince.elapsed() < 3000)
            return;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        errors << QString("unexpected dialog \"%1\" %2")
                      .arg(modal->windowTitle(), box ? box->text() : QString());
        claimed.append(modal);
        close(modal);
    }

    static void close(QWidget *modal)
    {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QObject owner;
    QList<Step> queue;
    bool armed = false;
    int waiting = 0;
    QList<QPointer<QWidget>> claimed;
    QTimer guard;
    QElapsedTimer unexpectedSince;
};

// What a file dialog must look like when it opens.
struct FileDialogLook
{
    QFileDialog::AcceptMode mode;
    QString caption;
    QString filter;
    QString directory;   // compared as canonical paths; empty: not checked
    QString initialName; // text of the name field; empty: not checked
};

QString checkLook(QFileDialog *dialog, const FileDialogLook &look)
{
    QStringList wrong;
    if (dialog->acceptMode() != look.mode)
        wrong << "wrong kind of file dialog";
    if (dialog->windowTitle() != look.caption)
        wrong << "caption " + dialog->windowTitle();
    if (dialog->nameFilters() != QStringList{look.filter})
        wrong << "filters " + dialog->nameFilters().join('|');
    if (!look.directory.isEmpty()
        && canonical(dialog->directory().absolutePath()) != canonical(look.directory))
        wrong << "directory " + dialog->directory().absolutePath();
    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    if (!look.initialName.isEmpty() && (!name || name->text() != look.initialName))
        wrong << "name field " + (name ? name->text() : QString("missing"));
    return wrong.join("; ");
}

QString pressButton(QFileDialog *dialog, QDialogButtonBox::StandardButton which);

// Puts the name into the dialog's name field and clicks its accept button,
// as a user does. The dialog settles its buttons only once it shows. The
// name is set whole: keys typed one by one race the dialog's completion list
// on a busy machine.
QString typeName(QFileDialog *dialog, const QString &name)
{
    auto *field = dialog->findChild<QLineEdit *>("fileNameEdit");
    if (!field)
        return "the dialog has no name field";
    if (!QTest::qWaitForWindowExposed(dialog, eventTimeoutMs))
        return "the dialog never showed";
    field->setFocus();
    field->setText(name);
    if (QCompleter *completer = field->completer()) {
        if (completer->popup() && completer->popup()->isVisible())
            completer->popup()->hide();
    }
    return pressButton(dialog, dialog->acceptMode() == QFileDialog::AcceptSave
                                   ? QDialogButtonBox::Save
                                   : QDialogButtonBox::Open);
}

// Clicks a button of a shown file dialog as a user does, once it takes clicks.
QString pressButton(QFileDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
    QPushButton *button = buttons ? buttons->button(which) : nullptr;
    if (!button)
        return "the dialog has no such button";
    if (!QTest::qWaitForWindowExposed(dialog, eventTimeoutMs))
        return "the dialog never showed";
    const QString name = dialog->findChild<QLineEdit *>("fileNameEdit")->text();
    if (!QTest::qWaitFor([button] { return button->isEnabled(); }, eventTimeoutMs))
        return "the button stays disabled for " + name;
    QTest::mouseClick(button, Qt::LeftButton);
    return QString();
}

ModalScript::Answer fileDialog(const FileDialogLook &look, const QString &name)
{
    return [look, name](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return "not a file dialog but " + QString(modal->metaObject()->className());
        const QString wrong = checkLook(dialog, look);
        const QString typed = typeName(dialog, name);
        return QStringList{wrong, typed}.filter(QRegularExpression(".")).join("; ");
    };
}

// Saves under the name the dialog proposes, as it stands. When the file
// exists, the dialog's own replace question comes first and gets `reply`;
// after a No the user cancels the dialog.
ModalScript::Answer acceptProposed(ModalScript *steps, const FileDialogLook &look,
                                   QMessageBox::StandardButton reply = QMessageBox::NoButton)
{
    return [steps, look, reply](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return "not a file dialog but " + QString(modal->metaObject()->className());
        const QString completed = look.initialName + ".gcode";
        if (reply != QMessageBox::NoButton) {
            steps->expectNested("replace question", [completed, reply](QWidget *box) {
                auto *question = qobject_cast<QMessageBox *>(box);
                if (!question || !question->text().contains(completed))
                    return "no question about " + completed;
                QTest::mouseClick(question->button(reply), Qt::LeftButton);
                return QString();
            });
        }
        QStringList wrong{checkLook(dialog, look), pressButton(dialog, QDialogButtonBox::Save)};
        if (reply == QMessageBox::No)
            wrong << pressButton(dialog, QDialogButtonBox::Cancel);
        return wrong.filter(QRegularExpression(".")).join("; ");
    };
}

ModalScript::Answer messageBox(const QString &title, const QString &text,
                               QMessageBox::StandardButton press)
{
    return [title, text, press](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return "not a message box but " + QString(modal->metaObject()->className());
        QStringList wrong;
        if (box->windowTitle() != title)
            wrong << "title " + box->windowTitle();
        if (box->text() != text)
            wrong << "text " + box->text();
        QAbstractButton *button = box->button(press);
        if (!button)
            return (wrong << "no such button").join("; ");
        QTest::mouseClick(button, Qt::LeftButton);
        return wrong.join("; ");
    };
}

// The client's own trace of every export and the page's console line per
// finished field would bury the test's output.
QtMessageHandler previousHandler = nullptr;

void dropClientTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && (message.startsWith("==========") || message.startsWith("qml: ")))
        return;
    previousHandler(type, context, message);
}

// The name each tab's save dialog proposes.
QString startingName(bool english, int view)
{
    static const char *const names[2][2] = {
        {"机器完整参数-XYZ及HBOT及Ultimaker及CoreXY", "机器完整参数-Delta及Kossel"},
        {"Complete machine parameters-XYZ-HBOT-Ultimaker-CoreXY",
         "Complete machine parameters-Delta-Kossel"},
    };
    return names[english][view - 1];
}

// Panel positions 1 … 8.
QString languageFolder(bool english)
{
    return english ? "english" : "chinese";
}

} // namespace

class JourneysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parameterFiles_data();
    void parameterFiles();
    void exportsKeepEachOthersFiles();
    void completedNameAsksBeforeReplacing();
    void firmwarePackage();
    void screenUiPackage_data();
    void screenUiPackage();
    void modulePage_data();
    void modulePage();
    void problemCaseSearch_data();
    void problemCaseSearch();

private:
    bool start(bool english, int board);
    QString tree(bool english, const QString &relative) const
    {
        return FixtureTree::root() + "/vorla/" + languageFolder(english) + "/" + relative;
    }
    QPushButton *button(const char *name) const { return page->button(name); }
    bool click(QPushButton *pushButton)
    {
        if (!pushButton || pushButton->width() == 0 || pushButton->height() == 0)
            return false;
        QTest::mouseClick(pushButton, Qt::LeftButton);
        return true;
    }
    // Exports a view through the real save dialog and returns what was written.
    QByteArray exportView(int view, const QString &typedName, const QString &writtenName);
    void edit(int view, QList<ExportOracle::Record> *records);

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<ModalScript> script;
    std::unique_ptr<QTemporaryDir> outDir;
    bool english = false;
};

void JourneysTest::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropClientTrace);
    FixtureTree::useSample();
}

void JourneysTest::init()
{
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    script.reset(new ModalScript);
    outDir.reset(new QTemporaryDir);
    QVERIFY(outDir->isValid());
}

void JourneysTest::cleanup()
{
    if (script)
        QVERIFY2(script->errors.isEmpty(), qPrintable(script->errors.join('\n')));
    page.reset();
    window.reset();
    script.reset();
    outDir.reset();
}

bool JourneysTest::start(bool englishTexts, int board)
{
    english = englishTexts;
    return page->showWindow() && (!english || page->chooseLanguage(true))
           && page->chooseBoard(board);
}

QByteArray JourneysTest::exportView(int view, const QString &typedName, const QString &writtenName)
{
    script->expect("save dialog of view " + QString::number(view),
                   fileDialog({QFileDialog::AcceptSave, "Save", "All Files (*.gcode)", QString(),
                               startingName(english, view)},
                              outDir->filePath(typedName)));
    page->clickArrow(view);
    if (!script->finished())
        return "the save dialog did not run";
    return readFileBytes(outDir->filePath(writtenName));
}

// Types into the first and the last value of the view that takes one (a
// head ending in a digit takes none) and switches its first optional
// parameter on; in the second view also a second optional parameter on and
// off again. The records get the same edits.
void JourneysTest::edit(int view, QList<ExportOracle::Record> *records)
{
    int last = records->size() - 1;
    while (last > 0 && std::isdigit(static_cast<unsigned char>(records->at(last).head.back())))
        --last;
    const int optional = ExportOracle::firstOptional(*records);
    QVERIFY2(last > 2 && optional > 0, "the template has too few records");
    const QString first = view == 1 ? "1" : "4";
    QVERIFY(page->type(view, 0, first));
    (*records)[0].value = first.toLatin1();
    QVERIFY(page->type(view, last, "7"));
    (*records)[last].value = "7";

    QVERIFY(!page->checked(view, optional));
    QVERIFY(page->tick(view, optional));
    QTRY_VERIFY(page->checked(view, optional));
    ExportOracle::setSwitched(&(*records)[optional], true);
    if (view == 2) {
        const int second = ExportOracle::firstOptional(*records, optional + 1);
        QVERIFY(second > optional);
        QVERIFY(page->tick(view, second));
        QTRY_VERIFY(page->checked(view, second));
        QVERIFY(page->tick(view, second));
        QTRY_VERIFY(!page->checked(view, second));
    }
}

void JourneysTest::parameterFiles_data()
{
    QTest::addColumn<bool>("englishTexts");
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("folder");
    QTest::newRow("Chinese, VorLa M") << false << 2 << "VorLaM";
    QTest::newRow("English, VorLa M pro(446)") << true << 5 << "VorLaMpro446";
}

// Start, choose the board, edit both tabs, export both, then leave the page
// and come back: the edits are still there and export the same files again.
void JourneysTest::parameterFiles()
{
    QFETCH(bool, englishTexts);
    QFETCH(int, board);
    QFETCH(QString, folder);
    QVERIFY(start(englishTexts, board));
    QVERIFY(click(button("pushButton_5")));
    QCOMPARE(page->view(1)->status(), QQuickWidget::Ready);
    QCOMPARE(page->view(2)->status(), QQuickWidget::Ready);

    QList<ExportOracle::Record> first =
        ExportOracle::records(readFileBytes(tree(english, folder + "/setting/XYZ-HBOT-Ultimaker.gcode")));
    QList<ExportOracle::Record> second =
        ExportOracle::records(readFileBytes(tree(english, folder + "/setting/Delta-Kossel.gcode")));
    QCOMPARE(page->count(1, NameRows), 2 * first.size());
    // The second tab takes its lists when it is first shown.
    page->showTab(2);
    QCOMPARE(page->count(2, NameRows), 2 * second.size());
    page->showTab(1);
    edit(1, &first);
    if (QTest::currentTestFailed())
        return;
    page->showTab(2);
    edit(2, &second);
    if (QTest::currentTestFailed())
        return;

    // No suffix typed: the file gets ".gcode".
    QCOMPARE(exportView(1, "machine", "machine.gcode"), ExportOracle::parameterFile(first));
    QVERIFY(!QFileInfo::exists(outDir->filePath("machine")));
    QCOMPARE(exportView(2, "delta.gcode", "delta.gcode"), ExportOracle::parameterFile(second));

    QVERIFY(click(button("pushButton_4")));
    QVERIFY(click(button("pushButton_5")));
    QVERIFY(page->checked(1, ExportOracle::firstOptional(first)));
    QCOMPARE(exportView(1, "again-1.gcode", "again-1.gcode"), ExportOracle::parameterFile(first));
    QCOMPARE(exportView(2, "again-2.gcode", "again-2.gcode"), ExportOracle::parameterFile(second));
}

// Each tab proposes a name of its own, so two exports in a row accepting the
// proposed names leave two files; a third export aims at an existing file
// and the dialog asks about the name the file really gets.
void JourneysTest::exportsKeepEachOthersFiles()
{
    SKIP_WHILE_DRIVES_MOUNTED();
    QVERIFY(start(false, 2));
    // The dialog starts in the working folder, as the client's does.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(outDir->path()));
    const auto back = qScopeGuard([previous] { QDir::setCurrent(previous); });
    QVERIFY(click(button("pushButton_5")));
    QList<ExportOracle::Record> first =
        ExportOracle::records(readFileBytes(tree(false, "VorLaM/setting/XYZ-HBOT-Ultimaker.gcode")));
    const QList<ExportOracle::Record> second =
        ExportOracle::records(readFileBytes(tree(false, "VorLaM/setting/Delta-Kossel.gcode")));
    const auto look = [this](int view) {
        return FileDialogLook{QFileDialog::AcceptSave, "Save", "All Files (*.gcode)",
                              outDir->path(), startingName(false, view)};
    };
    const QString firstFile = outDir->filePath(startingName(false, 1) + ".gcode");
    const QString secondFile = outDir->filePath(startingName(false, 2) + ".gcode");
    const QByteArray unedited = ExportOracle::parameterFile(first);

    for (int view = 1; view <= 2; ++view) {
        script->expect("save dialog of view " + QString::number(view),
                       acceptProposed(script.get(), look(view)));
        page->clickArrow(view);
        QVERIFY(script->finished());
    }
    QCOMPARE(readFileBytes(firstFile), unedited);
    QCOMPARE(readFileBytes(secondFile), ExportOracle::parameterFile(second));

    // Back in the window, which the closed dialogs left inactive.
    QVERIFY(page->showWindow());
    page->showTab(1);
    QVERIFY(page->type(1, 0, "1"));
    first[0].value = "1";
    script->expect("save dialog, No", acceptProposed(script.get(), look(1), QMessageBox::No));
    page->clickArrow(1);
    QVERIFY(script->finished());
    QCOMPARE(readFileBytes(firstFile), unedited);

    script->expect("save dialog, Yes", acceptProposed(script.get(), look(1), QMessageBox::Yes));
    page->clickArrow(1);
    QVERIFY(script->finished());
    QCOMPARE(readFileBytes(firstFile), ExportOracle::parameterFile(first));
    QCOMPARE(readFileBytes(secondFile), ExportOracle::parameterFile(second));
    QCOMPARE(QDir(outDir->path()).entryList(QDir::Files).size(), 2);
}

// A folder name with a dot keeps the dialog from adding the extension, so it
// never saw the existing file; the export asks before replacing it.
void JourneysTest::completedNameAsksBeforeReplacing()
{
    QVERIFY(start(true, 2));
    QVERIFY(click(button("pushButton_5")));
    const QString folder = outDir->filePath("card.backup");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray earlier = "earlier parameters\r\n";
    QVERIFY(writeFileBytes(folder + "/machine.gcode", earlier));
    const QByteArray exported = ExportOracle::parameterFile(ExportOracle::records(
        readFileBytes(tree(true, "VorLaM/setting/XYZ-HBOT-Ultimaker.gcode"))));

    for (const QMessageBox::StandardButton reply : {QMessageBox::No, QMessageBox::Yes}) {
        script->expect("save dialog", fileDialog({QFileDialog::AcceptSave, "Save",
                                                  "All Files (*.gcode)", QString(),
                                                  startingName(true, 1)},
                                                 folder + "/machine"));
        script->expect("replace question",
                       messageBox("Save", "machine.gcode already exists.\nDo you want to replace it?",
                                  reply));
        page->clickArrow(1);
        QVERIFY(script->finished());
        QCOMPARE(readFileBytes(folder + "/machine.gcode"),
                 reply == QMessageBox::Yes ? exported : earlier);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"machine.gcode"});
    }
}

// The firmware list, a screen size, the notes, and the package copied out
// through the real open and save dialogs.
void JourneysTest::firmwarePackage()
{
    SKIP_WHILE_DRIVES_MOUNTED();
    QVERIFY(start(false, 2));
    QVERIFY(click(button("pushButton_6")));
    QCOMPARE(page->position(2)->text(), QString("3.5英寸屏幕"));
    QVERIFY(click(page->position(2)));

    const QString notes = QString::fromUtf8(readFileBytes(tree(false, "VorLaM/firmware/info.txt")));
    QCOMPARE(page->probe.ui()->textBrowser_2->toPlainText(),
             QTextDocumentFragment::fromHtml(notes).toPlainText());
    const QString folder = tree(false, "VorLaM/firmware/3.5");
    const QStringList packages = QDir(folder).entryList(QDir::Files);
    QCOMPARE(packages.size(), 1);
    const QString destination = outDir->filePath("firmware.bin");
    script->expect("open dialog", fileDialog({QFileDialog::AcceptOpen, "获取文件", "files (*.*)",
                                              folder, QString()},
                                             packages.first()));
    // Nothing saved yet: the home folder, with the package's own name.
    script->expect("save dialog",
                   fileDialog({QFileDialog::AcceptSave, "保存文件", "All Files (*.*)",
                               QDir::homePath(), packages.first()},
                              destination));

    QVERIFY(click(button("pushButton_15")));

    QVERIFY(script->finished());
    QCOMPARE(readFileBytes(destination), readFileBytes(folder + "/" + packages.first()));
}

void JourneysTest::screenUiPackage_data()
{
    QTest::addColumn<bool>("englishTexts");
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("getButton");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("saveFilter");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("replace");

    QTest::newRow("English, VorLa M lite, 3.5, Colourful, over an earlier file")
        << true << 3 << 2 << "pushButton_17" << "VorLaMlite/UI/3.5/Colourful" << "All Files (*.zpf)"
        << "vorlaEnglish M lite.png" << true;
    QTest::newRow("Chinese, VorLa M, 2.8, Blue")
        << false << 2 << 1 << "pushButton_18" << "VorLaM/UI/2.8/Blue" << "All Files (*.*)"
        << "vorla M.png" << false;
    QTest::newRow("Chinese, VorLa M pro(446), 2.8, single package")
        << false << 5 << 1 << "pushButton_15" << "VorLaMpro446/UI/2.8" << "All Files (*.*)"
        << "vorla M pro.png" << false;
}

// A replaced destination is really replaced once the user has confirmed.
void JourneysTest::screenUiPackage()
{
    SKIP_WHILE_DRIVES_MOUNTED();
    QFETCH(bool, englishTexts);
    QFETCH(int, board);
    QFETCH(int, choice);
    QFETCH(QString, getButton);
    QFETCH(QString, folder);
    QFETCH(QString, saveFilter);
    QFETCH(QString, picture);
    QFETCH(bool, replace);
    QVERIFY(start(englishTexts, board));
    QVERIFY(click(button("pushButton_8")));
    QVERIFY(click(page->position(choice)));
    QCOMPARE(page->probe.ui()->label_9->styleSheet(),
             "border-image: url(:/Images/Image/" + picture + ");");

    const QString source = tree(english, folder);
    const QStringList packages = QDir(source).entryList(QDir::Files);
    QCOMPARE(packages.size(), 1);
    const QString destination = outDir->filePath("screen.zpf");
    if (replace)
        QVERIFY(writeFileBytes(destination, "an earlier screen package"));
    script->expect("open dialog",
                   fileDialog({QFileDialog::AcceptOpen, english ? "Get file" : "获取文件",
                               "files (*.*)", source, QString()},
                              packages.first()));
    ModalScript *steps = script.get();
    const ModalScript::Answer save =
        fileDialog({QFileDialog::AcceptSave, english ? "Save file" : "保存文件", saveFilter,
                    QDir::homePath(), packages.first()},
                   destination);
    script->expect("save dialog", [steps, save, replace](QWidget *modal) {
        if (replace) {
            steps->expectNested("replace confirmation", [](QWidget *box) {
                auto *question = qobject_cast<QMessageBox *>(box);
                if (!question || !question->text().contains("screen.zpf"))
                    return QString("no question about the existing file");
                QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
                return QString();
            });
        }
        return save(modal);
    });

    QVERIFY(click(button(qPrintable(getButton))));

    QVERIFY(script->finished());
    QCOMPARE(readFileBytes(destination), readFileBytes(source + "/" + packages.first()));
    QCOMPARE(QDir(outDir->path()).entryList(QDir::Files), QStringList{"screen.zpf"});
}

void JourneysTest::modulePage_data()
{
    QTest::addColumn<bool>("englishTexts");
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("pagePath");
    QTest::newRow("Chinese, VorLa R, second module")
        << false << 1 << 2 << "VorLaR/model/externalDrive/info.htm";
    QTest::newRow("English, VorLa M pro X(446), caption-less position 7")
        << true << 7 << 7 << "VorLaMproX446/model/hotBed/info.htm";
    QTest::newRow("Chinese, VorLa M pro(407), position 8")
        << false << 4 << 8 << "VorLaMpro407/model/2Z/info.htm";
}

void JourneysTest::modulePage()
{
    QFETCH(bool, englishTexts);
    QFETCH(int, board);
    QFETCH(int, choice);
    QFETCH(QString, pagePath);
    QVERIFY(start(englishTexts, board));
    QWebEngineView *web = page->probe.webView();
    QSignalSpy loads(web, &QWebEngineView::loadFinished);
    QVERIFY(click(button("pushButton_9")));
    QVERIFY(click(page->position(choice)));

    const QString file = tree(english, pagePath);
    QCOMPARE(web->url(), QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    QCOMPARE(web->geometry(), QRect(340, 107, page->probe.centralWidth() - 340,
                                    page->probe.centralHeight() - 107));
    const QString html = QString::fromUtf8(readFileBytes(file));
    const int open = html.indexOf("<title>") + 7;
    const QString title = html.mid(open, html.indexOf("</title>") - open);
    QVERIFY(!title.isEmpty());
    QTRY_VERIFY(!loads.isEmpty() && loads.last().first().toBool() && web->title() == title);
}

void JourneysTest::problemCaseSearch_data()
{
    QTest::addColumn<bool>("englishTexts");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("laterWord"); // only further down than word's second place
    QTest::newRow("Chinese") << false << "热敏电阻" << "扩展";
    QTest::newRow("English, any letter case") << true << "THERMISTOR" << "Extension";
}

// The page shows the problem text; repeated searches walk back from the end;
// a word that lies behind the search position is found from the end (Enter
// searching too); a word that is not there gets the real "not found" box in
// the window's language.
void JourneysTest::problemCaseSearch()
{
    QFETCH(bool, englishTexts);
    QFETCH(QString, word);
    QFETCH(QString, laterWord);
    QVERIFY(start(englishTexts, 2));
    QVERIFY(click(button("pushButton_13")));
    QPlainTextEdit *edit = page->probe.ui()->plainTextEdit;
    const QString text =
        QString::fromUtf8(readFileBytes(tree(english, "question/ques.txt"))).remove('\r');
    QCOMPARE(edit->toPlainText(), text);

    QLineEdit *field = page->probe.ui()->lineEdit;
    QTest::mouseClick(field, Qt::LeftButton);
    typeText(field, word);
    int from = -1;
    for (int step = 0; step < 2; ++step) {
        const int expected = text.lastIndexOf(word, from, Qt::CaseInsensitive);
        QVERIFY2(expected >= 0, "the word must occur twice");
        QVERIFY(click(button("pushButton")));
        QCOMPARE(edit->textCursor().selectionStart(), expected);
        QCOMPARE(edit->textCursor().selectedText().compare(word, Qt::CaseInsensitive), 0);
        from = expected - 1;
    }
    const int last = text.lastIndexOf(laterWord, -1, Qt::CaseInsensitive);
    QVERIFY(last > edit->textCursor().selectionStart());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeText(field, laterWord);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(edit->textCursor().selectionStart(), last);
    const int selected = last;

    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    typeText(field, "xyzzy");
    script->expect("not found", englishTexts
                                    ? messageBox("Find", "Cannot find xyzzy", QMessageBox::Ok)
                                    : messageBox("查找", "找不到 xyzzy", QMessageBox::Ok));
    QVERIFY(click(button("pushButton")));

    QVERIFY(script->finished());
    QCOMPARE(edit->textCursor().selectionStart(), selected);
}

VORLA_TEST_MAIN(JourneysTest)
#include "tst_journeys.moc"
