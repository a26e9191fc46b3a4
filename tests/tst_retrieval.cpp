// The get buttons: the two dialogs, the copy with real files, its failures
// and its cancellation.
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPointer>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>
#include <unistd.h>

#include "mainwindow.h"
#include "scratchmount.h"
#include "slowsource.h"
#include "testsupport.h"
#include "windowdriver.h"

// Drives the get buttons of a shown window and checks what comes of them: the dialogs asked for,
// the files left on disk and the status bar. Most tests open a page, queue the dialog answers,
// click once and then look at the recorded prompts and the folder. The copy runs inside that
// click, so answers, watchers and timers must be in place before it; they act from the event
// processing the copy or a dialog does. The package tree is written once and shared, while the
// window and the work folder are new for every test and data row.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

QString language(bool english)
{
    return english ? "english" : "chinese";
}

QByteArray readAll(const QString &path)
{
    return readFileBytes(path, "<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QVERIFY returns from this helper alone: a failed write marks the test as failed, but the
    // caller runs on. The same holds for the page helpers further down.
    QVERIFY(writeFileBytes(path, bytes));
}

// Every package file holds its own path, so a copy of the wrong one shows.
QByteArray packageBytes(const QString &relativePath)
{
    // For "english/VorLaM/UI/2.8/Blue/ui.bin" the file holds "package
    // english/VorLaM/UI/2.8/Blue/ui.bin" and a newline, so a package of the wrong language, board
    // or theme differs in its bytes.
    return "package " + relativePath.toUtf8() + "\n";
}

// Watches for the copy's progress dialog from inside the event processing
// the copy does between chunks.
class ProgressWatcher : public QObject
{
public:
    // An interval of 0 fires in each round of event processing, which is as often as the copy lets
    // anything run. A longer interval spaces the looks out in time, for tests that count rounds of
    // a slow copy.
    ProgressWatcher(QWidget *window, int intervalMs)
        : window(window)
    {
        connect(&timer, &QTimer::timeout, this, &ProgressWatcher::look);
        timer.start(intervalMs);
    }

    // Called with the dialog on every tick; returns true to stop watching.
    std::function<bool(QProgressDialog *)> onDialog;
    // Counts every tick at which the dialog exists, hidden or not. It stands still once onDialog
    // has returned true, because the timer is stopped then.
    int ticksWithDialog = 0;
    // Once true it stays true, so it can be asked after the dialog is gone.
    bool seenVisible = false;

private:
    void look()
    {
        // The progress dialog is a child of the window and can exist before it is visible. Finding
        // none means that no copy is at work at this moment, and the tick is not counted.
        auto *dialog = window->findChild<QProgressDialog *>();
        if (!dialog)
            return;
        ++ticksWithDialog;
        // Noted before onDialog runs, since the callback may cancel the dialog, which hides it.
        seenVisible = seenVisible || dialog->isVisible();
        if (onDialog && onDialog(dialog))
            timer.stop();
    }

    QWidget *window;
    QTimer timer;
};

// Answers the real modal dialogs in the order of the steps. A step returns
// what was wrong with its dialog, or an empty string. A dialog no step
// expects is rejected after a while and reported, so a test cannot hang.
class RealDialogs
{
public:
    struct Step
    {
        QString what;
        std::function<QString(QWidget *)> answer;
    };

    // The timer is a member, so the connection that captures this ends together with the object.
    // Make it before the click that opens the dialogs: that click does not return until they are
    // closed.
    explicit RealDialogs(const QList<Step> &steps)
        : steps(steps)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start(20);
    }

    // A step leaves the list when its dialog turns up, so what is left at the end never had one.
    // An empty result means that every step met its dialog, each found it right, and no unexpected
    // dialog was reported.
    QStringList problems() const
    {
        QStringList all = errors;
        for (const Step &step : steps)
            all << "no dialog came for: " + step.what;
        return all;
    }

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A dialog stays the active modal one for some ticks after it was given its step. Without
        // the answered list the next tick would spend the following step on the same dialog.
        if (!modal || !modal->isVisible() || answered.contains(modal)) {
            // Starts the grace period anew, so that time spent on earlier dialogs is not charged
            // to a later one.
            unexpectedSince.invalidate();
            return;
        }
        if (!steps.isEmpty()) {
            // The answer may open the next dialog inside it (a replace
            // question): it runs outside this timer, which a nested loop
            // would not fire again while it is busy.
            const Step step = steps.takeFirst();
            // Entered before the answer runs, because the answer is only queued here and further
            // ticks may come first.
            answered.append(modal);
            // The timer serves as context object: an answer still pending when this object goes is
            // dropped instead of running on a dead one. The step is captured by value, as it has
            // already left the list.
            QTimer::singleShot(0, &timer, [this, step, modal] {
                const QString wrong = step.answer(modal);
                if (!wrong.isEmpty())
                    errors << step.what + ": " + wrong;
            });
            return;
        }
        if (!unexpectedSince.isValid())
            unexpectedSince.start();
        // Ticks come every 20 ms, so an unexpected dialog is rejected at the first tick that finds
        // 3000 ms gone by. The wait leaves time for a dialog that closes by itself.
        if (unexpectedSince.elapsed() < 3000)
            return;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        errors << "unexpected dialog " + modal->windowTitle() + " " + (box ? box->text() : "");
        answered.append(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    }

    QList<Step> steps;
    QStringList errors;
    // QPointer turns null when its dialog is deleted. A later dialog that happens to get the same
    // address is therefore not taken for one already answered.
    QList<QPointer<QWidget>> answered;
    QElapsedTimer unexpectedSince;
    QTimer timer;
};

// Checks the real file dialog's caption (and, when given, its start folder
// and proposed name), puts the name into its name field and clicks its
// accept button, as a user does.
QString acceptFileDialog(QWidget *modal, const QString &caption, const QString &name,
                         const QString &folder = QString(), const QString &proposed = QString())
{
    // Works on the widgets of Qt's own file dialog, whose inner parts carry the object names
    // looked up below. Mismatches are gathered rather than returned at once, so the dialog still
    // gets its click and the client can go on.
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog)
        return QString("not a file dialog but ") + modal->metaObject()->className();
    QStringList wrong;
    if (dialog->windowTitle() != caption)
        wrong << "caption " + dialog->windowTitle();
    // Canonical paths are compared, so a folder reached through a symbolic link still counts as
    // the same one.
    if (!folder.isEmpty() && dialog->directory().canonicalPath() != QDir(folder).canonicalPath())
        wrong << "folder " + dialog->directory().path();
    auto *field = dialog->findChild<QLineEdit *>("fileNameEdit");
    auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
    QPushButton *accept = buttons ? buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                        ? QDialogButtonBox::Save
                                                        : QDialogButtonBox::Open)
                                  : nullptr;
    if (!field || !accept || !QTest::qWaitForWindowExposed(dialog))
        return (wrong << "no name field or accept button").join("; ");
    // Must be read before setText below overwrites the proposal.
    if (!proposed.isEmpty() && field->text() != proposed)
        wrong << "proposed name " + field->text();
    field->setText(name);
    // The dialog enables its button in response to the name, which can take some rounds of events.
    // A click on a disabled button would do nothing and leave the dialog open.
    if (!QTest::qWaitFor([accept] { return accept->isEnabled(); }, 5000))
        return (wrong << "the accept button stays disabled").join("; ");
    QTest::mouseClick(accept, Qt::LeftButton);
    return wrong.join("; ");
}

// Real input through the display server: it reaches the client as the
// user's own clicks do, queued behind what the client is busy with.
bool realClick(QWidget *widget)
{
    // xdotool works in screen coordinates, hence the mapping to global. With --sync it waits for
    // the pointer to arrive before it clicks. A true result says that xdotool ended well, not that
    // the client has handled the click, which may still be queued.
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                                         QString::number(at.y()), "click", "1"})
           == 0;
}

} // namespace

// Qt Test runs each private slot between init and cleanup, once per row where a slot of the same
// name with _data supplies rows. The helpers are no slots, so they are not run as tests.
class TestRetrieval : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void retrieve_data();
    void retrieve();
    void replacesAfterConfirmation();
    void failedCopy_data();
    void failedCopy();
    void cancelledDialog_data();
    void cancelledDialog();
    void cancelledLargeCopy();
    void slowCopyShowsACancellableDialog();
    void saveDialogStartsWhereLastSaved();
    void typedName_data();
    void typedName();
    void typedNameInTheRealDialog_data();
    void typedNameInTheRealDialog();
    void inputWaitsWhileTheCopyRuns();
    void progressDialogShowsAfterHalfASecond();
    void progressFollowsTheCopy();

private:
    void openFirmwarePage();
    void openScreenUiPage();
    // Asks the window anew at each call, so it names the package of the page open at that time.
    // Open a page first.
    QString source() const { return probe().getFolder15() + "firmware.bin"; }
    QStringList entriesOf(const QString &folder) const;
    MainWindowProbe &probe() const { return fixture->driver.probe; }

    std::unique_ptr<ShownWindow> fixture;
    // Owned from init to cleanup. It is made before the window and deleted after it.
    QTemporaryDir *work = nullptr;
    std::unique_ptr<ScratchMount> mount; // a file system this test mounted
};

void TestRetrieval::initTestCase()
{
    FixtureTree::clear();
    // These relative paths are written below both language folders, which gives 14 packages. The
    // rows of retrieve_data name the same paths, so change both together.
    const QStringList packages = {
        "VorLaM/firmware/3.5/firmware.bin",      "VorLaR/firmware/5.0/firmware.bin",
        "VorLaM/UI/2.8/Tradition/ui.bin",        "VorLaM/UI/2.8/Colourful/ui.zpf",
        "VorLaM/UI/2.8/Blue/ui.bin",             "VorLaMlite/UI/3.5/Colourful/ui.zpf",
        "VorLaMpro407/UI/4.3-5.0/ui.bin",
    };
    for (bool english : {false, true}) {
        FixtureTree::write(language(english) + "/mainInfo.htm", "<html><body>start</body></html>");
        for (const QString &package : packages)
            FixtureTree::write(language(english) + "/" + package,
                               packageBytes(language(english) + "/" + package));
        // Every board has a firmware and a UI folder in both languages, even where the list above
        // puts no package, as with the firmware of VorLaMlite.
        for (const char *board : {"VorLaR", "VorLaM", "VorLaMlite", "VorLaMpro407"}) {
            FixtureTree::write(language(english) + "/" + board + "/firmware/info.txt", "notes\n");
            FixtureTree::write(language(english) + "/" + board + "/UI/info.txt", "notes\n");
        }
    }
}

void TestRetrieval::init()
{
    work = new QTemporaryDir;
    QVERIFY(work->isValid());
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestRetrieval::cleanup()
{
    // The order matters: the window goes first, then the mount inside the work folder, then the
    // folder itself. A folder with something still mounted in it could not be removed.
    fixture.reset();
    mount.reset();
    // A test run without root may have taken the write permission from this folder. It is given
    // back so that the files in it can be deleted. Where the folder does not exist, the call fails
    // without effect.
    if (::geteuid() != 0)
        QFile::setPermissions(work->path() + "/readonly",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    delete work;
}

void TestRetrieval::openFirmwarePage()
{
    // Chooses board 2 and the second entry of its firmware list, which is the package
    // VorLaM/firmware/3.5/firmware.bin of the Chinese tree.
    QVERIFY(fixture->driver.chooseBoard(2));
    fixture->driver.openFirmwareList();
    fixture->driver.clickPosition(2);
    QVERIFY(QFileInfo::exists(source()));
    // Besides checking that nothing was asked on the way, take empties the record. The tests can
    // then count prompts from their own click on.
    QVERIFY(fixture->prompts.take().isEmpty());
}

// VorLa M, 2.8 inch: all three get buttons.
void TestRetrieval::openScreenUiPage()
{
    QVERIFY(fixture->driver.chooseBoard(2));
    fixture->driver.openScreenUiList();
    fixture->driver.clickPosition(1);
    QVERIFY(fixture->driver.button("pushButton_17")->width() > 0);
    QVERIFY(fixture->prompts.take().isEmpty());
}

QStringList TestRetrieval::entriesOf(const QString &folder) const
{
    // Hidden entries are listed too, because the copy's temporary file begins with a dot. Without
    // that flag a leftover ".copy.bin.*.part" would go unnoticed in every check that uses this
    // list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void TestRetrieval::retrieve_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("board");
    QTest::addColumn<bool>("screenUi");
    // Position in the list that the row opens: the firmware list, or the screen-UI list when
    // screenUi is true. Board 2 with position 2 of the firmware list leads to VorLaM 3.5.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("filter");

    QTest::newRow("firmware") << false << 2 << false << 2 << "pushButton_15"
                              << "VorLaM/firmware/3.5/firmware.bin" << "All Files (*.*)";
    QTest::newRow("firmware, English") << true << 1 << false << 1 << "pushButton_15"
                                       << "VorLaR/firmware/5.0/firmware.bin" << "All Files (*.*)";
    QTest::newRow("Tradition") << false << 2 << true << 1 << "pushButton_15"
                               << "VorLaM/UI/2.8/Tradition/ui.bin" << "All Files (*.*)";
    QTest::newRow("Colourful") << false << 2 << true << 1 << "pushButton_17"
                               << "VorLaM/UI/2.8/Colourful/ui.zpf" << "All Files (*.zpf)";
    QTest::newRow("Blue") << false << 2 << true << 1 << "pushButton_18"
                          << "VorLaM/UI/2.8/Blue/ui.bin" << "All Files (*.*)";
    QTest::newRow("Colourful, English") << true << 3 << true << 2 << "pushButton_17"
                                        << "VorLaMlite/UI/3.5/Colourful/ui.zpf" << "All Files (*.zpf)";
    // This page has one package without a theme folder, so it is fetched with the first get button
    // and the any-file filter, unlike the themed pages.
    QTest::newRow("single screen-UI package, English") << true << 4 << true << 3 << "pushButton_15"
                                                       << "VorLaMpro407/UI/4.3-5.0/ui.bin"
                                                       << "All Files (*.*)";
}

void TestRetrieval::retrieve()
{
    SKIP_WHILE_DRIVES_MOUNTED();
    QFETCH(bool, english);
    QFETCH(int, board);
    QFETCH(bool, screenUi);
    QFETCH(int, choice);
    QFETCH(QString, button);
    QFETCH(QString, package);
    QFETCH(QString, filter);

    // The window starts in Chinese, so only the English rows need a switch. It comes before the
    // board is chosen, as the folders depend on the language.
    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    QVERIFY(fixture->driver.chooseBoard(board));
    if (screenUi)
        fixture->driver.openScreenUiList();
    else
        fixture->driver.openFirmwareList();
    fixture->driver.clickPosition(choice);
    QVERIFY(fixture->prompts.take().isEmpty());

    const QString root = FixtureTree::root() + "/vorla/" + language(english) + "/";
    const QString packagePath = root + package;
    const QString destination = work->filePath("copy.bin");
    // The answers are used up in the order the dialogs open: first the file to get, then the place
    // to save it.
    fixture->prompts.fileAnswers = QStringList{packagePath, destination};
    ProgressWatcher watcher(&fixture->window, 0);
    fixture->driver.click(button.toLatin1().constData());

    const QList<PromptCall> calls = fixture->prompts.take();
    // Checked before the calls are read by index. A third call would be a question or a warning
    // that this plain copy must not raise.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).kind, PromptCall::OpenFile);
    QCOMPARE(calls.at(0).title, english ? QString("Get file") : QString("获取文件"));
    // For VorLaM/firmware/3.5/firmware.bin the open dialog has to start in the folder
    // VorLaM/firmware/3.5/ of the language in use.
    QCOMPARE(calls.at(0).dir, root + QFileInfo(package).path() + "/");
    QCOMPARE(calls.at(0).filter, QString("files (*.*)"));
    QCOMPARE(calls.at(1).kind, PromptCall::SaveFile);
    QCOMPARE(calls.at(1).title, english ? QString("Save file") : QString("保存文件"));
    // Nothing saved yet: the home folder, with the package's own name.
    QCOMPARE(calls.at(1).dir, QDir::homePath() + "/" + QFileInfo(package).fileName());
    QCOMPARE(calls.at(1).filter, filter);

    QCOMPARE(readAll(destination), packageBytes(language(english) + "/" + package));
    // One entry in the folder also shows that the temporary file of the copy is gone.
    QCOMPARE(entriesOf(work->path()), QStringList{"copy.bin"});
    QVERIFY(fixture->window.statusBar()->currentMessage().contains(QDir::toNativeSeparators(destination)));
    // A copy this small never shows its progress dialog.
    QVERIFY(!watcher.seenVisible);
}

// The save dialog asked before replacing; the copy must then replace.
void TestRetrieval::replacesAfterConfirmation()
{
    openFirmwarePage();
    const QString destination = work->filePath("firmware.bin");
    // The old file is much longer than the package, 4096 bytes against 49. If the copy wrote over
    // it without cutting it off, the tail of old bytes would show in the comparison.
    writeFile(destination, QByteArray(4096, 'o'));
    fixture->prompts.fileAnswers = QStringList{source(), destination};
    fixture->driver.click("pushButton_15");

    QCOMPARE(readAll(destination), readAll(source()));
    QCOMPARE(entriesOf(work->path()), QStringList{"firmware.bin"});
    QCOMPARE(fixture->prompts.take().size(), 2);
}

void TestRetrieval::failedCopy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason"); // the system's words for it

    QTest::newRow("source gone behind the dialog") << "source gone" << "No such file or directory";
    QTest::newRow("destination folder is a regular file") << "folder is a file" << "Not a directory";
    // The reason stays empty here because it depends on the user running the test. failedCopy
    // fills it in, since an empty string is contained in any message and would check nothing.
    QTest::newRow("read-only medium, new file") << "read-only" << "";
    QTest::newRow("read-only medium, old file") << "read-only, old file" << "";
    QTest::newRow("no space left") << "no space" << "No space left on device";
}

// Each failure is reported with the file and the reason, and an old
// destination survives it.
void TestRetrieval::failedCopy()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);

    openFirmwarePage();
    QString destination = work->filePath("copy.bin");
    // The local name hides the method, hence this->. Some cases below replace it with a file of
    // their own.
    QString source = this->source();
    const QByteArray old = "old destination\n";
    // Decides which ending is checked: the old bytes still there, or no destination at all.
    bool hasOld = false;
    if (failure == "source gone") {
        // Copy a file of the test's own that vanishes while the save dialog is open.
        source = work->filePath("vanishing.bin");
        writeFile(source, "soon gone");
        fixture->prompts.whileOpen = [source](const PromptCall &call) {
            if (call.kind == PromptCall::SaveFile)
                QFile::remove(source);
        };
    } else if (failure == "folder is a file") {
        // A regular file takes the place of a folder in the destination's path, so nothing can be
        // created below it.
        writeFile(work->filePath("plain"), "a file");
        destination = work->filePath("plain/copy.bin");
    } else if (failure.startsWith("read-only")) {
        const QString folder = work->filePath("readonly");
        QVERIFY(QDir().mkpath(folder));
        destination = folder + "/copy.bin";
        hasOld = failure.endsWith("old file");
        if (::geteuid() == 0) {
            // Root ignores permission bits; only a read-only mount stops it.
            mount.reset(new ScratchMount(folder, "size=1m"));
            if (!mount->isMounted())
                QSKIP("cannot mount a file system here");
            // The old file has to be written while the mount still accepts writes, so before
            // makeReadOnly. The branch for other users keeps the same order with the permissions.
            if (hasOld)
                writeFile(destination, old);
            QVERIFY(mount->makeReadOnly());
        } else {
            if (hasOld)
                writeFile(destination, old);
            // Without write permission no new file can be created in the folder, though the old
            // one can still be read for the check at the end. cleanup restores the permission.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        reason = ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
    } else if (failure == "no space") {
        if (::geteuid() != 0)
            QSKIP("needs root to mount a small file system");
        const QString folder = work->filePath("small");
        QVERIFY(QDir().mkpath(folder));
        // The source is 1 MiB and the file system holds 64 KiB, so space runs out partway through
        // the copy. The source lies outside the mount; the small old file fits on it and must
        // outlive the failure.
        mount.reset(new ScratchMount(folder, "size=64k"));
        if (!mount->isMounted())
            QSKIP("cannot mount a file system here");
        destination = folder + "/copy.bin";
        writeFile(destination, old);
        source = work->filePath("big.bin");
        writeFile(source, QByteArray(1024 * 1024, 'b'));
        hasOld = true;
    }

    fixture->prompts.fileAnswers = QStringList{source, destination};
    fixture->driver.click("pushButton_15");

    const QList<PromptCall> calls = fixture->prompts.take();
    // The open dialog, the save dialog and then one warning.
    QCOMPARE(calls.size(), 3);
    const PromptCall &box = calls.at(2);
    QCOMPARE(box.kind, PromptCall::Message);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(destination)), qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QVERIFY(fixture->window.statusBar()->currentMessage().isEmpty());

    const QString folder = QFileInfo(destination).path();
    if (hasOld) {
        QCOMPARE(readAll(destination), old);
        // The old file alone in its folder: the failed copy has also taken its temporary file
        // away.
        QCOMPARE(entriesOf(folder), QStringList{"copy.bin"});
    } else {
        QVERIFY(!QFileInfo::exists(destination));
    }
}

void TestRetrieval::cancelledDialog_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("dialogs");

    QTest::newRow("open dialog") << QStringList{""} << 1;
    // "source" stands for the package path, which is not known yet: the rows are made before init
    // has built a window.
    QTest::newRow("save dialog") << QStringList{"source", ""} << 2;
}

void TestRetrieval::cancelledDialog()
{
    QFETCH(QStringList, answers);
    QFETCH(int, dialogs);

    openFirmwarePage();
    // Puts in the real path now that the page is open. The empty answers do not contain the word
    // and stay empty, which is how a dialog is cancelled here.
    answers.replaceInStrings("source", source());
    fixture->prompts.fileAnswers = answers;
    fixture->driver.click("pushButton_15");

    const QList<PromptCall> calls = fixture->prompts.take();
    // Cancelling the first dialog must keep the second from opening: one call for the first row,
    // two for the other.
    QCOMPARE(calls.size(), dialogs);
    QCOMPARE(calls.last().kind, dialogs == 1 ? PromptCall::OpenFile : PromptCall::SaveFile);
    QVERIFY(entriesOf(work->path()).isEmpty());
    QVERIFY(fixture->window.statusBar()->currentMessage().isEmpty());
}

// Cancelled halfway: no partial file, the old destination as it was.
void TestRetrieval::cancelledLargeCopy()
{
    openFirmwarePage();
    const QString source = work->filePath("large.bin");
    // The size gives the watcher a round of event processing before the copy is done. The check on
    // ticksWithDialog fails if it did not get one.
    writeFile(source, QByteArray(32 * 1024 * 1024, 'L'));
    // A folder of its own for the destination, so that the source does not appear among the
    // entries checked.
    QVERIFY(QDir().mkpath(work->filePath("out")));
    const QString destination = work->filePath("out/copy.bin");
    const QByteArray old = "old destination\n";
    writeFile(destination, old);

    ProgressWatcher watcher(&fixture->window, 0);
    watcher.onDialog = [](QProgressDialog *dialog) {
        dialog->cancel();
        return true;
    };
    fixture->prompts.fileAnswers = QStringList{source, destination};
    fixture->driver.click("pushButton_15");

    // The callback cancels at the first tick and stops the watching, which gives exactly 1. With 0
    // the copy would have ended without being cancelled at all.
    QCOMPARE(watcher.ticksWithDialog, 1);
    QCOMPARE(readAll(destination), old);
    QCOMPARE(entriesOf(work->filePath("out")), QStringList{"copy.bin"});
    // Only the open and the save dialog: a cancellation is the user's wish and brings up no
    // warning.
    QCOMPARE(fixture->prompts.take().size(), 2);
    QVERIFY(fixture->window.statusBar()->currentMessage().isEmpty());
    // The dialog must be deleted, not just hidden, since findChild would find a hidden one too.
    QVERIFY(!fixture->window.findChild<QProgressDialog *>());
}

// A copy that takes its time shows the dialog, keeps events flowing, and
// its Cancel button stops it.
void TestRetrieval::slowCopyShowsACancellableDialog()
{
    openFirmwarePage();
    const QString source = work->filePath("slow.bin");
    SlowSource slow(source);
    if (!slow.ok)
        QSKIP("holding up reads needs root");
    QVERIFY(QDir().mkpath(work->filePath("out")));
    const QString destination = work->filePath("out/copy.bin");

    // Cancel only after the shown dialog has lived through a few rounds of
    // event processing.
    ProgressWatcher watcher(&fixture->window, 20);
    int ticksShown = 0;
    watcher.onDialog = [&](QProgressDialog *dialog) {
        // The visibility test comes first, so hidden ticks are not counted. The first two visible
        // ticks make the counter 1 and 2 and return; the third reaches the button.
        if (!dialog->isVisible() || ++ticksShown < 3)
            return false;
        auto *cancel = dialog->findChild<QPushButton *>();
        if (!cancel || !cancel->isVisible())
            return false;
        QTest::mouseClick(cancel, Qt::LeftButton);
        return true;
    };
    fixture->prompts.fileAnswers = QStringList{source, destination};
    fixture->driver.click("pushButton_15");

    QVERIFY(ticksShown >= 3);
    QVERIFY(!QFileInfo::exists(destination));
    QVERIFY(entriesOf(work->filePath("out")).isEmpty());
    QCOMPARE(fixture->prompts.take().size(), 2);
}

// The second save dialog starts in the folder the first copy went to.
void TestRetrieval::saveDialogStartsWhereLastSaved()
{
    SKIP_WHILE_DRIVES_MOUNTED();
    openFirmwarePage();
    QVERIFY(QDir().mkpath(work->filePath("stick")));
    fixture->prompts.fileAnswers = QStringList{source(), work->filePath("stick/first.bin")};
    fixture->driver.click("pushButton_15");
    QCOMPARE(fixture->prompts.take().at(1).dir, QDir::homePath() + "/firmware.bin");
    QCOMPARE(readAll(work->filePath("stick/first.bin")), readAll(source()));

    fixture->driver.click("pushButton_15"); // the open dialog is cancelled
    fixture->prompts.fileAnswers = QStringList{source(), ""};
    fixture->driver.click("pushButton_15");
    const QList<PromptCall> calls = fixture->prompts.take();
    // The cancelled click left one open dialog in the record, and the next click adds an open and
    // a save dialog. The save dialog to check is thus the third.
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls.at(2).kind, PromptCall::SaveFile);
    // Only the folder is remembered. The proposed name is again the package's own and not
    // first.bin.
    QCOMPARE(calls.at(2).dir, work->filePath("stick") + "/firmware.bin");
    QCOMPARE(entriesOf(work->filePath("stick")), QStringList{"first.bin"});
}

void TestRetrieval::typedName_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing"); // a file already in the folder
    // A column of this type needs the metatype declaration at the top of the file.
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: no question
    QTest::addColumn<QString>("written"); // empty: nothing written

    const auto none = QMessageBox::NoButton;
    QTest::newRow("no extension: the filter's") << "pushButton_17" << "theme" << "" << none
                                                << "theme.zpf";
    QTest::newRow("an extension of its own") << "pushButton_17" << "theme.bin" << "" << none
                                             << "theme.bin";
    QTest::newRow("any-file filter adds none") << "pushButton_15" << "theme" << "" << none
                                               << "theme";
    QTest::newRow("completed name exists, replaced") << "pushButton_17" << "theme" << "theme.zpf"
                                                     << QMessageBox::Yes << "theme.zpf";
    QTest::newRow("completed name exists, kept") << "pushButton_17" << "theme" << "theme.zpf"
                                                 << QMessageBox::No << "";
    // The dialog itself asked about the name as chosen.
    QTest::newRow("chosen name exists") << "pushButton_17" << "theme.zpf" << "theme.zpf" << none
                                        << "theme.zpf";
}

// A name without an extension gets the filter's; replacing a file of the
// completed name is asked, and "No" writes nothing.
void TestRetrieval::typedName()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, written);

    openScreenUiPage();
    // The button brings the filter with it: pushButton_17 has *.zpf and completes a bare name,
    // pushButton_15 takes any file and adds nothing.
    const QString package = button == "pushButton_17" ? probe().getFolder17() + "ui.zpf"
                                                      : probe().getFolder15() + "ui.bin";
    const QByteArray earlier = "an earlier theme\n";
    if (!existing.isEmpty())
        writeFile(work->filePath(existing), earlier);
    // Scripted answers skip the file dialog's own replace question, so any question recorded here
    // was asked by the client.
    fixture->prompts.fileAnswers = QStringList{package, work->filePath(typed)};
    if (answer != QMessageBox::NoButton)
        fixture->prompts.messageAnswer = answer;
    fixture->driver.click(qPrintable(button));

    const QList<PromptCall> calls = fixture->prompts.take();
    QCOMPARE(calls.size(), answer == QMessageBox::NoButton ? 2 : 3);
    if (answer != QMessageBox::NoButton) {
        const PromptCall &question = calls.at(2);
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY2(question.text.contains(QDir::toNativeSeparators(work->filePath(existing))),
                 qPrintable(question.text));
    }
    // Works out what must lie in the folder. "Kept" gives theme.zpf and an empty name, which is
    // dropped; "replaced" gives theme.zpf twice, which becomes one entry.
    QStringList expected = QStringList{existing, written};
    expected.removeAll(QString());
    expected.removeDuplicates();
    expected.sort();
    QCOMPARE(entriesOf(work->path()), expected);
    if (written.isEmpty()) {
        QCOMPARE(readAll(work->filePath(existing)), earlier);
        QVERIFY(fixture->window.statusBar()->currentMessage().isEmpty());
    } else {
        QCOMPARE(readAll(work->filePath(written)), readAll(package));
    }
}

void TestRetrieval::typedNameInTheRealDialog_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exists"); // theme.zpf is there already
    QTest::addColumn<QMessageBox::StandardButton>("press"); // NoButton: no question

    QTest::newRow("bare name") << false << "theme" << false << QMessageBox::NoButton;
    QTest::newRow("bare name, completed one exists, No") << true << "theme" << true
                                                         << QMessageBox::No;
    QTest::newRow("bare name, completed one exists, Yes") << false << "theme" << true
                                                          << QMessageBox::Yes;
    // The dialog asks on its own; the client must not ask again.
    QTest::newRow("full name exists, Yes") << true << "theme.zpf" << true << QMessageBox::Yes;
}

// The real dialogs: the proposal, the completed name, one replace question.
void TestRetrieval::typedNameInTheRealDialog()
{
    SKIP_WHILE_DRIVES_MOUNTED();
    QFETCH(bool, english);
    QFETCH(QString, typed);
    QFETCH(bool, exists);
    QFETCH(QMessageBox::StandardButton, press);

    if (english)
        QVERIFY(fixture->driver.chooseLanguage(true));
    openScreenUiPage();
    const QString package = probe().getFolder17() + "ui.zpf";
    const QString completed = work->filePath("theme.zpf");
    const QByteArray earlier = "an earlier theme\n";
    if (exists)
        writeFile(completed, earlier);

    QList<RealDialogs::Step> steps{
        {"open dialog",
         [=](QWidget *modal) {
             return acceptFileDialog(modal, english ? "Get file" : "获取文件", package);
         }},
        {"save dialog",
         [=](QWidget *modal) {
             return acceptFileDialog(modal, english ? "Save file" : "保存文件",
                                     work->filePath(typed), QDir::homePath(), "ui.zpf");
         }},
    };
    // For the bare name the client asks after the save dialog has closed; for the full name the
    // file dialog asks while still open. One step serves both. A second question would find no
    // step left and end up among the problems.
    if (press != QMessageBox::NoButton) {
        steps.append({"replace question", [=](QWidget *modal) {
                          auto *box = qobject_cast<QMessageBox *>(modal);
                          if (!box || !box->text().contains("theme.zpf") || !box->button(press))
                              return QString("no question about theme.zpf");
                          QTest::mouseClick(box->button(press), Qt::LeftButton);
                          return QString();
                      }});
    }
    Prompts::install(nullptr); // the real dialogs
    // Has to exist before the click, which stays inside the modal dialogs until they are answered.
    RealDialogs dialogs(steps);
    fixture->driver.click("pushButton_17");

    QVERIFY2(dialogs.problems().isEmpty(), qPrintable(dialogs.problems().join("\n")));
    // The same in every row: the typed name "theme" must never turn into a file without its
    // extension.
    QCOMPARE(entriesOf(work->path()), QStringList{"theme.zpf"});
    QCOMPARE(readAll(completed), press == QMessageBox::No ? earlier : readAll(package));
}

// While the copy runs, clicks on the window wait and are then dropped: one
// before the progress dialog shows, one while it shows. A click on its
// Cancel button stops the copy.
void TestRetrieval::inputWaitsWhileTheCopyRuns()
{
    if (QGuiApplication::platformName() != "xcb"
        || QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("needs an X display and xdotool");
    openFirmwarePage();
    const QString source = work->filePath("slow.bin");
    SlowSource slow(source);
    if (!slow.ok)
        QSKIP("holding up reads needs root");
    QVERIFY(QDir().mkpath(work->filePath("out")));
    const QString destination = work->filePath("out/copy.bin");
    // Opens the problem cases, whose missing text would bring up a box.
    QPushButton *problemCases = fixture->driver.button("pushButton_13");

    ProgressWatcher watcher(&fixture->window, 20);
    bool clickedBefore = false;
    int ticksShown = 0;
    bool cancelClicked = false;
    watcher.onDialog = [&](QProgressDialog *dialog) {
        if (!dialog->isVisible()) {
            // Tried again on the next tick if xdotool failed, but made only once when it worked,
            // so a single click waits in the queue before the dialog shows.
            if (!clickedBefore)
                clickedBefore = realClick(problemCases);
            return false;
        }
        auto *cancel = dialog->findChild<QPushButton *>();
        if (++ticksShown < 3 || !cancel || !cancel->isVisible())
            return false;
        // The click on the window goes first so that it is waiting when Cancel stops the copy. If
        // it were delivered after the copy rather than dropped, the checks on the prompts and the
        // text field would catch it.
        cancelClicked = realClick(problemCases) && realClick(cancel);
        return true;
    };
    fixture->prompts.fileAnswers = QStringList{source, destination};
    fixture->driver.click("pushButton_15");

    QVERIFY(clickedBefore);
    QVERIFY(cancelClicked);
    QCOMPARE(fixture->prompts.take().size(), 2);
    // The text field of the problem cases has no width as long as they are not opened, so neither
    // click got through.
    QCOMPARE(probe().ui()->plainTextEdit->width(), 0);
    QVERIFY(!QFileInfo::exists(destination));
    QVERIFY(entriesOf(work->filePath("out")).isEmpty());
    QVERIFY(fixture->window.statusBar()->currentMessage().isEmpty());
}

// Measured against timers of the same event loop, which fire in the order
// of their deadlines however busy the machine is: not yet shown at a
// quarter of the half second, shown by four times it.
void TestRetrieval::progressDialogShowsAfterHalfASecond()
{
    openFirmwarePage();
    const QString source = work->filePath("slow.bin");
    SlowSource slow(source);
    if (!slow.ok)
        QSKIP("holding up reads needs root");
    QVERIFY(QDir().mkpath(work->filePath("out")));
    const int delayMs = 500;

    QTimer early;
    QTimer late;
    early.setSingleShot(true);
    late.setSingleShot(true);
    bool hiddenEarly = false;
    bool shownLate = false;
    connect(&early, &QTimer::timeout, [&] {
        auto *dialog = fixture->window.findChild<QProgressDialog *>();
        // The dialog must exist and be hidden. A missing dialog would mean that the copy was not
        // running, and the test would prove nothing.
        hiddenEarly = dialog && !dialog->isVisible();
    });
    connect(&late, &QTimer::timeout, [&] {
        auto *dialog = fixture->window.findChild<QProgressDialog *>();
        shownLate = dialog && dialog->isVisible();
        // Ends the slow copy whether or not the dialog was shown, so that the test does not wait
        // for the rest of the file.
        if (dialog)
            dialog->cancel();
    });
    // The copy starts as the save dialog returns.
    fixture->prompts.whileOpen = [&](const PromptCall &call) {
        if (call.kind != PromptCall::SaveFile)
            return;
        // The two timers fire 125 ms and 2000 ms after the save dialog, on either side of the half
        // second.
        early.start(delayMs / 4);
        late.start(delayMs * 4);
    };
    fixture->prompts.fileAnswers = QStringList{source, work->filePath("out/copy.bin")};
    fixture->driver.click("pushButton_15");

    QVERIFY(hiddenEarly);
    QVERIFY(shownLate);
    QVERIFY(entriesOf(work->filePath("out")).isEmpty());
}

// While the dialog shows, its value is the share of the file written so
// far, in thousandths, up to the whole.
void TestRetrieval::progressFollowsTheCopy()
{
    openFirmwarePage();
    const QString source = work->filePath("large.bin");
    const qint64 total = 32 * 1024 * 1024;
    writeFile(source, QByteArray(total, 'L'));
    QVERIFY(QDir().mkpath(work->filePath("out")));
    const QString destination = work->filePath("out/copy.bin");
    // The copy's temporary file, named after the destination.
    const auto partial = [this] {
        const QDir out(work->filePath("out"));
        // Hidden is needed because the temporary file's name starts with a dot.
        const QDir::Filters files = QDir::Files | QDir::Hidden;
        return out.filePath(out.entryList({".copy.bin.*.part"}, files).value(0));
    };

    // Each round of event processing takes a while, so the copy lasts long
    // enough for the dialog to show.
    ProgressWatcher watcher(&fixture->window, 0);
    QList<int> values;
    QStringList mismatches;
    watcher.onDialog = [&](QProgressDialog *dialog) {
        // Sleeps before the visibility check on purpose: the rounds before the dialog shows have
        // to be slowed too, or the copy could be over by then.
        QThread::msleep(10);
        if (!dialog->isVisible())
            return false;
        // With 16 of the 32 MiB written this gives 500. The product is computed in 64 bits, since
        // 32 MiB times 1000 does not fit into 32.
        const int written = int(QFileInfo(partial()).size() * 1000 / total);
        // Gathered here and checked after the copy, because QVERIFY's plain return does not fit a
        // callback that returns bool.
        if (dialog->value() != written)
            mismatches << QString("%1 for %2").arg(dialog->value()).arg(written);
        values << dialog->value();
        return false;
    };
    fixture->prompts.fileAnswers = QStringList{source, destination};
    fixture->driver.click("pushButton_15");

    QVERIFY(watcher.seenVisible);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.mid(0, 5).join(", ")));
    // With too few values the check for a rising order would say little.
    QVERIFY(values.size() > 2);
    for (int i = 1; i < values.size(); ++i)
        QVERIFY(values.at(i) >= values.at(i - 1));
    QVERIFY(values.first() < 1000);
    // Asks for a round of events after the last chunk with the dialog still visible, so that the
    // user sees the full bar.
    QCOMPARE(values.last(), 1000);
    QCOMPARE(QFileInfo(destination).size(), total);
}

VORLA_TEST_MAIN(TestRetrieval)
#include "tst_retrieval.moc"
