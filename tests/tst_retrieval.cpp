// The get buttons: the two dialogs, the copy with real files, its failures
// and its cancellation.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <csignal>
#include <unistd.h>

#include "mainwindow.h"
#include "scratchmount.h"
#include "slowsource.h"
#include "testsupport.h"
#include "windowdriver.h"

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
    QVERIFY(writeFileBytes(path, bytes));
}

// Every package file holds its own path, so a copy of the wrong one shows.
QByteArray packageBytes(const QString &relativePath)
{
    return "package " + relativePath.toUtf8() + "\n";
}

// Watches for the copy's progress dialog from inside the event processing
// the copy does between chunks.
class ProgressWatcher : public QObject
{
public:
    ProgressWatcher(QWidget *window, int intervalMs)
        : window(window)
    {
        connect(&timer, &QTimer::timeout, this, &ProgressWatcher::look);
        timer.start(intervalMs);
    }

    // Called with the dialog on every tick; returns true to stop watching.
    std::function<bool(QProgressDialog *)> onDialog;
    int ticksWithDialog = 0;
    bool seenVisible = false;

private:
    void look()
    {
        auto *dialog = window->findChild<QProgressDialog *>();
        if (!dialog)
            return;
        ++ticksWithDialog;
        seenVisible = seenVisible || dialog->isVisible();
        if (onDialog && onDialog(dialog))
            timer.stop();
    }

    QWidget *window;
    QTimer timer;
};

} // namespace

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

private:
    void openFirmwarePage();
    QString source() const { return probe().getFolder15() + "firmware.bin"; }
    QStringList entriesOf(const QString &folder) const;
    MainWindowProbe &probe() const { return fixture->driver.probe; }

    std::unique_ptr<ShownWindow> fixture;
    QTemporaryDir *work = nullptr;
    std::unique_ptr<ScratchMount> mount; // a file system this test mounted
};

void TestRetrieval::initTestCase()
{
    // The slow source's writer must not die with the reader.
    std::signal(SIGPIPE, SIG_IGN);
    FixtureTree::clear();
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
    fixture.reset();
    mount.reset();
    if (::geteuid() != 0)
        QFile::setPermissions(work->path() + "/readonly",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    delete work;
}

void TestRetrieval::openFirmwarePage()
{
    QVERIFY(fixture->driver.chooseBoard(2));
    fixture->driver.openFirmwareList();
    fixture->driver.clickPosition(2);
    QVERIFY(QFileInfo::exists(source()));
    QVERIFY(fixture->prompts.take().isEmpty());
}

QStringList TestRetrieval::entriesOf(const QString &folder) const
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void TestRetrieval::retrieve_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("board");
    QTest::addColumn<bool>("screenUi");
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
    QTest::newRow("single screen-UI package, English") << true << 4 << true << 3 << "pushButton_15"
                                                       << "VorLaMpro407/UI/4.3-5.0/ui.bin"
                                                       << "All Files (*.*)";
}

void TestRetrieval::retrieve()
{
    QFETCH(bool, english);
    QFETCH(int, board);
    QFETCH(bool, screenUi);
    QFETCH(int, choice);
    QFETCH(QString, button);
    QFETCH(QString, package);
    QFETCH(QString, filter);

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
    fixture->prompts.fileAnswers = QStringList{packagePath, destination};
    ProgressWatcher watcher(&fixture->window, 0);
    fixture->driver.click(button.toLatin1().constData());

    const QList<PromptCall> calls = fixture->prompts.take();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).kind, PromptCall::OpenFile);
    QCOMPARE(calls.at(0).title, QString("获取文件"));
    QCOMPARE(calls.at(0).dir, root + QFileInfo(package).path() + "/");
    QCOMPARE(calls.at(0).filter, QString("files (*.*)"));
    QCOMPARE(calls.at(1).kind, PromptCall::SaveFile);
    QCOMPARE(calls.at(1).title, QString("保存文件"));
    QCOMPARE(calls.at(1).dir, QString());
    QCOMPARE(calls.at(1).filter, filter);

    QCOMPARE(readAll(destination), packageBytes(language(english) + "/" + package));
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
    QTest::newRow("read-only medium, new file") << "read-only" << "";
    QTest::newRow("read-only medium, old file") << "read-only, old file" << "is not writable";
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
    QString source = this->source();
    const QByteArray old = "old destination\n";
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
            if (hasOld)
                writeFile(destination, old);
            QVERIFY(mount->makeReadOnly());
        } else {
            if (hasOld)
                writeFile(destination, old);
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        if (!hasOld)
            reason = ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
    } else if (failure == "no space") {
        if (::geteuid() != 0)
            QSKIP("needs root to mount a small file system");
        const QString folder = work->filePath("small");
        QVERIFY(QDir().mkpath(folder));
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
    QTest::newRow("save dialog") << QStringList{"source", ""} << 2;
}

void TestRetrieval::cancelledDialog()
{
    QFETCH(QStringList, answers);
    QFETCH(int, dialogs);

    openFirmwarePage();
    answers.replaceInStrings("source", source());
    fixture->prompts.fileAnswers = answers;
    fixture->driver.click("pushButton_15");

    const QList<PromptCall> calls = fixture->prompts.take();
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
    writeFile(source, QByteArray(32 * 1024 * 1024, 'L'));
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

    QCOMPARE(watcher.ticksWithDialog, 1);
    QCOMPARE(readAll(destination), old);
    QCOMPARE(entriesOf(work->filePath("out")), QStringList{"copy.bin"});
    QCOMPARE(fixture->prompts.take().size(), 2);
    QVERIFY(fixture->window.statusBar()->currentMessage().isEmpty());
    QVERIFY(!fixture->window.findChild<QProgressDialog *>());
}

// A copy that takes its time shows the dialog, keeps events flowing, and
// its Cancel button stops it.
void TestRetrieval::slowCopyShowsACancellableDialog()
{
    openFirmwarePage();
    const QString source = work->filePath("slow.fifo");
    SlowSource slow(source);
    QVERIFY(slow.ok);
    QVERIFY(QDir().mkpath(work->filePath("out")));
    const QString destination = work->filePath("out/copy.bin");

    // Cancel only after the shown dialog has lived through a few rounds of
    // event processing.
    ProgressWatcher watcher(&fixture->window, 20);
    int ticksShown = 0;
    watcher.onDialog = [&](QProgressDialog *dialog) {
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

VORLA_TEST_MAIN(TestRetrieval)
#include "tst_retrieval.moc"
