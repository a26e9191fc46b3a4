// The client under bad conditions: writes that fail part-way or meet a
// changed file system, a data tree with pieces missing, and templates no
// one would write by hand. Nothing may be lost, every failure must be told,
// and every page must still open.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWebEngineView>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "exportoracle.h"
#include "parameterpagedriver.h"
#include "removabledrives.h"
#include "scratchmount.h"
#include "slowsource.h"
#include "testsupport.h"

namespace {

// Hidden names are listed too, so a temporary file whose name starts with a dot counts as
// something left behind. QDir sorts by name, so two lists of the same folder compare equal. A
// folder that does not exist also gives an empty list, so callers who care whether it is there
// must check that separately.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// Copies a folder, here the sample tree, so that a test may take pieces away.
bool copyTree(const QString &from, const QString &to)
{
    // The iterator hands out a folder before what is in it, so each file's parent exists by the
    // time the file is copied. A source folder that is missing yields no entries and the function
    // returns true.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // What follows the source root keeps its leading slash: with from "/a/vorla", the entry
        // "/a/vorla/chinese/x" becomes to + "/chinese/x". This needs from without a slash at its
        // end.
        const QString target = to + source.mid(from.size());
        const bool copied = it.fileInfo().isDir() ? QDir().mkpath(target)
                                                  : QFile::copy(source, target);
        // QFile::copy does not overwrite, so a file already at the target ends the copy with false
        // and leaves a partial tree.
        if (!copied)
            return false;
    }
    return true;
}

// Null until initTestCase has stored the handler it replaced. dropClientTrace calls it without a
// check.
QtMessageHandler previousHandler = nullptr;

// The export writes a debug line per text entry: 200,000 for the largest
// template here.
void dropClientTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both the type and the prefix must match, so a warning that happens to begin with "qml: " is
    // still passed on.
    if (type == QtDebugMsg && (message.startsWith("==========") || message.startsWith("qml: ")))
        return;
    previousHandler(type, context, message);
}

// A first-view template of `records` parameters, about 80 bytes each.
QByteArray templateOf(int records)
{
    // A record is one comment line and one parameter line. Every third parameter, starting with
    // the first, has the ~ mark: k = 0 gives "~M1000 S&0.5", k = 1 "M1001 S&1.5", k = 3 "~M1003
    // S&3.5".
    QByteArray bytes;
    for (int k = 0; k < records; ++k) {
        bytes += ";parameter " + QByteArray::number(k) + " of a long list, with its comment\r\n";
        bytes += (k % 3 ? "M" : "~M") + QByteArray::number(1000 + k) + " S&" + QByteArray::number(k)
                 + ".5\r\n";
    }
    return bytes;
}

// About 120 KB, more than the small file system holds.
QByteArray largeTemplate()
{
    return templateOf(1500);
}

const QByteArray secondTemplate = ";X\r\n~M400 T&3\r\n;Y\r\nM500 S&2\r\n";

} // namespace

// Each data row runs between init and cleanup, with its own data tree, work folder and prompts. A
// write test prepares the destination and the fault, opens the page, empties the record of
// prompts, calls write and then looks at the message boxes and at the bytes and names on disk.
// Faults that must strike while a prompt is up are hung on prompts->whileOpen.
class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void failedWriteKeepsEarlierFile_data();
    void failedWriteKeepsEarlierFile();
    void destinationChangedBehindTheDialog_data();
    void destinationChangedBehindTheDialog();
    void linkedDestination_data();
    void linkedDestination();
    void copyOntoItsOwnSource();
    void cancelledCopyKeepsEarlierFile();
    void driveGoneBehindTheDialog_data();
    void driveGoneBehindTheDialog();
    void driveUnmountedDuringCopy();
    void missingData_data();
    void missingData();
    void unusualTemplate_data();
    void unusualTemplate();

private:
    void startWindow();
    bool openParameters();
    bool openFirmware();
    // Starts the export of the first view or the copy of the firmware package
    // to destination; the prompts answer with it.
    void write(const QString &operation, const QString &destination);
    QByteArray expected(const QString &operation) const;
    void click(const char *name) { QTest::mouseClick(page->button(name), Qt::LeftButton); }
    // The path is worked out at each call from the language set at that moment, so english must
    // have its final value before write asks for a copy.
    QString packagePath() const
    {
        return FixtureTree::root() + "/vorla/" + (english ? "english" : "chinese")
               + "/VorLaM/firmware/3.5/package.bin";
    }
    QList<PromptCall> messages();

    // The page driver is built on the window, and the window uses the prompts, so these three have
    // to be released in the order page, window, prompts. Cleanup does so, and the order of
    // declaration gives the same result.
    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<QTemporaryDir> work;
    // The bytes of package.bin as the test knows them. A test that writes a different package has
    // to change this as well, because expected returns it for a copy.
    QByteArray package;
    // Set it before openParameters or openFirmware, which switch the window over only when it is
    // true.
    bool english = false; // the window's language
};

void FaultsTest::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropClientTrace);
}

void FaultsTest::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void FaultsTest::init()
{
    // Tests remove and replace parts of the tree, so it is built anew for each row.
    FixtureTree::clear();
    package.clear();
    // 204,800 bytes, more than the 64 KB disk holds and enough for several chunks. The largest
    // product, 204,799 * 7919 = 1,621,803,281, still fits an int. The bytes include zeros: i = 0
    // gives 0x00, i = 1 gives 7919 >> 3 = 989, cut to 0xDD.
    for (int i = 0; i < 200 * 1024; ++i)
        package += char((i * 7919) >> 3);
    // Both languages get the same content, so a test can run in either window and compare with the
    // same expected bytes.
    for (const QString language : {"chinese/", "english/"}) {
        FixtureTree::write(language + "mainInfo.htm", "<html><title>start</title></html>");
        FixtureTree::write(language + "VorLaM/presentation/controlInfo.htm",
                           "<html>VorLa M</html>");
        FixtureTree::write(language + "VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", largeTemplate());
        FixtureTree::write(language + "VorLaM/setting/Delta-Kossel.gcode", secondTemplate);
        FixtureTree::write(language + "VorLaM/firmware/info.txt", "notes\n");
        FixtureTree::write(language + "VorLaM/firmware/3.5/package.bin", package);
    }
    english = false;
    prompts.reset(new RecordingPrompts);
    work.reset(new QTemporaryDir);
    QVERIFY(work->isValid());
}

void FaultsTest::cleanup()
{
    // The drive list is state outside this object. Without this, the next test would still be told
    // of a STICK that no longer exists.
    RemovableDrives::useDrives(std::nullopt);
    page.reset();
    window.reset();
    prompts.reset();
    // Deletes the work folder. The scratch mounts are local to the tests, so they are gone by now
    // and do not hold the folder busy.
    work.reset();
}

void FaultsTest::startWindow()
{
    // Call this only when the data tree is in the state the test wants, since the start page is
    // already taken from the tree when the window is shown.
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
}

bool FaultsTest::openParameters()
{
    startWindow();
    // The steps depend on each other and stop at the first that fails. The language is touched
    // only for an English run.
    if (!page->showWindow() || (english && !page->chooseLanguage(true)) || !page->chooseBoard(2))
        return false;
    page->openPage();
    // Ready means that the QML of the first view was loaded without errors, so a broken page is
    // reported here and not later as a missing click target.
    return page->view(1)->status() == QQuickWidget::Ready;
}

bool FaultsTest::openFirmware()
{
    startWindow();
    if (!page->showWindow() || (english && !page->chooseLanguage(true)) || !page->chooseBoard(2))
        return false;
    // These two clicks lead to the page whose button opens the package dialog. A width above zero
    // is taken as the sign that the button has been laid out there.
    click("pushButton_6");
    QTest::mouseClick(page->position(2), Qt::LeftButton);
    return page->probe.ui()->pushButton_15->width() > 0;
}

void FaultsTest::write(const QString &operation, const QString &destination)
{
    // An export asks for one name, a copy for two: first the package to read, then the
    // destination. The list is replaced as a whole, so an answer left from an earlier write cannot
    // shift the order. Any operation other than "export" is treated as a copy.
    if (operation == "export") {
        prompts->fileAnswers = QStringList{destination};
        page->clickArrow(1);
    } else {
        prompts->fileAnswers = QStringList{packagePath(), destination};
        click("pushButton_15");
    }
}

QByteArray FaultsTest::expected(const QString &operation) const
{
    if (operation == "copy")
        return package;
    // The export is worked out from the template by the test's own oracle, not by the client. It
    // assumes that the first template is still the large one, so tests that replace the template
    // must compute their expectation themselves.
    return ExportOracle::parameterFile(ExportOracle::records(largeTemplate()));
}

QList<PromptCall> FaultsTest::messages()
{
    QList<PromptCall> result;
    // Taking the calls also empties the record, so a second call reports only what came after the
    // first. File dialogs are dropped along the way.
    for (const PromptCall &call : prompts->take()) {
        if (call.kind == PromptCall::Message)
            result.append(call);
    }
    return result;
}

void FaultsTest::failedWriteKeepsEarlierFile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason"); // a pattern
    for (const char *operation : {"export", "copy"}) {
        // Root is not held back by permission bits, so for root the folder is a file system
        // mounted read-only, and the system gives a different reason.
        QTest::addRow("%s to a read-only folder", operation)
            << operation << "read-only"
            << (geteuid() == 0 ? "Read-only file system" : "Permission denied");
        QTest::addRow("%s filling the disk half-way", operation)
            << operation << "full" << "No space left on device";
        // Smaller than a file's write buffer, larger than the space left.
        QTest::addRow("%s of a small file onto a nearly full disk", operation)
            << operation << "nearly full" << "No space left on device";
        QTest::addRow("%s into a folder removed while the dialog is open", operation)
            << operation << "folder removed" << "No such file or directory";
    }
}

// The earlier file is left as it was, no temporary file stays behind, and a
// warning names the file and the reason.
void FaultsTest::failedWriteKeepsEarlierFile()
{
    QFETCH(QString, operation);
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString folder = work->filePath("out");
    QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<ScratchMount> mount;
    // True for "full" and for "nearly full".
    const bool smallDisk = fault.endsWith("full");
    if (smallDisk && geteuid() != 0)
        QSKIP("a small file system of its own needs root");
    // A mount point cannot be deleted while it is mounted, so the removed folder is a plain one
    // even for root. Without root only the read-only and the removed rows are left, and both work
    // on a plain folder.
    if (geteuid() == 0 && fault != "folder removed") {
        mount.reset(new ScratchMount(folder, smallDisk ? "size=64k" : "size=1m"));
        if (!mount->isMounted())
            QSKIP("tmpfs cannot be mounted here");
    }
    const QString destination = folder + "/earlier.bin";
    // On the small disk the earlier file takes 16 KB. A client that emptied it before writing
    // would gain enough room for the new 10 KB file, and the "nearly full" row would then see no
    // error.
    const QByteArray earlier(smallDisk ? 16 * 1024 : 100, 'e');
    QVERIFY(writeFileBytes(destination, earlier));
    if (fault == "nearly full") {
        // About 10 KB to write, 4 KB left.
        FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", templateOf(130));
        package = package.left(10000);
        // The file and the member are shortened together. Both are changed before the window
        // opens.
        FixtureTree::write("chinese/VorLaM/firmware/3.5/package.bin", package);
        // The size of an export is that of the parameter file, not of the template, so it is
        // measured and not assumed.
        const qint64 newSize = operation == "copy"
            ? package.size()
            : ExportOracle::parameterFile(ExportOracle::records(templateOf(130))).size();
        // Above 8192 the data is well over the 4096 bytes left. Below 16384 it fits into QFile's
        // write buffer, so the error may turn up only when the buffer is flushed, and a client
        // that checks nothing but the result of write would miss it.
        QVERIFY2(newSize > 8192 && newSize < 16384, qPrintable(QString::number(newSize)));
        const qint64 left = 4096;
        // Measured after the earlier file is in place. With 49,152 bytes available, for example,
        // the filler takes 45,056 and leaves 4096.
        const qint64 available = QStorageInfo(folder).bytesAvailable();
        QVERIFY(available > left);
        QVERIFY(writeFileBytes(folder + "/filler", QByteArray(available - left, 'f')));
    }
    // A folder without write permission would keep its files from being deleted with the work
    // folder. The guard also runs when a check fails and the test returns early. Where the folder
    // is gone or read-only by mount, the call fails without effect.
    const auto writableAgain = qScopeGuard([folder] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (fault == "read-only") {
        // The earlier file must already be there, since nothing can be added from here on.
        if (mount)
            QVERIFY(mount->makeReadOnly());
        else
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else if (fault == "folder removed") {
        // The folder goes after the client has offered the dialog and before it gets the name
        // back, so a check made beforehand does not help it.
        prompts->whileOpen = [folder](const PromptCall &call) {
            if (call.kind == PromptCall::SaveFile)
                QDir(folder).removeRecursively();
        };
    }
    // Taken last, so that the filler counts as belonging there. The removed folder has no list to
    // compare.
    const QStringList before = fault == "folder removed" ? QStringList() : entries(folder);
    QVERIFY(operation == "export" ? openParameters() : openFirmware());
    // Drops whatever was asked while the page opened, so that the count below is about the write
    // alone.
    prompts->take();

    write(operation, destination);

    const QList<PromptCall> boxes = messages();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QVERIFY2(boxes.first().text.contains(QDir::toNativeSeparators(destination)),
             qPrintable(boxes.first().text));
    QVERIFY2(boxes.first().text.contains(QRegularExpression(reason)),
             qPrintable(boxes.first().text));
    // A finished save is told in the status bar, so any text here would claim success beside the
    // warning.
    QVERIFY(page->probe.ui()->statusBar->currentMessage().isEmpty());
    if (fault == "folder removed") {
        // The client must not create the folder again in order to save into it.
        QVERIFY(!QFileInfo::exists(folder));
    } else {
        QCOMPARE(readFileBytes(destination), earlier);
        QCOMPARE(entries(folder), before);
    }
}

void FaultsTest::destinationChangedBehindTheDialog_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("removeWhileOpen");
    for (const char *operation : {"export", "copy"}) {
        QTest::addRow("%s over an earlier file", operation) << operation << false;
        QTest::addRow("%s to a file removed while the dialog is open", operation)
            << operation << true;
    }
}

// Both end with the whole new file under the chosen name and nothing else
// in the folder.
void FaultsTest::destinationChangedBehindTheDialog()
{
    QFETCH(QString, operation);
    QFETCH(bool, removeWhileOpen);
    const QString destination = work->filePath("chosen.bin");
    QVERIFY(writeFileBytes(destination, "an earlier file that is longer than nothing"));
    if (removeWhileOpen) {
        // The name is confirmed although its file has just vanished, so the client may not rely on
        // a file being there to replace.
        prompts->whileOpen = [destination](const PromptCall &call) {
            if (call.kind == PromptCall::SaveFile)
                QFile::remove(destination);
        };
    }
    QVERIFY(operation == "export" ? openParameters() : openFirmware());
    prompts->take();

    write(operation, destination);

    QVERIFY(messages().isEmpty());
    QCOMPARE(readFileBytes(destination), expected(operation));
    // The destination lies directly in the work folder, so a temporary file put next to it would
    // show up in this list.
    QCOMPARE(entries(work->path()), QStringList{"chosen.bin"});
}

void FaultsTest::linkedDestination_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("export") << "export";
    QTest::newRow("copy") << "copy";
}

// A chosen name that is a link to a file elsewhere (a stick mounted under
// another name, say) is written through: the link stays, its file changes.
void FaultsTest::linkedDestination()
{
    QFETCH(QString, operation);
    // The target has a folder to itself, so that anything left beside it can be told from the
    // link's own neighbours.
    const QString target = work->filePath("elsewhere/parameters.bin");
    QVERIFY(QDir().mkpath(work->filePath("elsewhere")));
    QVERIFY(writeFileBytes(target, "earlier"));
    const QString link = work->filePath("link.bin");
    QVERIFY(QFile::link(target, link));
    QVERIFY(operation == "export" ? openParameters() : openFirmware());
    prompts->take();

    write(operation, link);

    QVERIFY(messages().isEmpty());
    // Renaming a finished temporary file onto the chosen name would have replaced the link with a
    // plain file and left the target at "earlier".
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFileBytes(target), expected(operation));
    QCOMPARE(entries(work->filePath("elsewhere")), QStringList{"parameters.bin"});
}

// Picking the package itself as the destination must not empty it.
void FaultsTest::copyOntoItsOwnSource()
{
    QVERIFY(openFirmware());
    prompts->take();

    write("copy", packagePath());

    QVERIFY(messages().isEmpty());
    // Opening the destination for writing first would cut the source to nothing before a byte was
    // read. The comparison is with the copy held in memory.
    QCOMPARE(readFileBytes(packagePath()), package);
}

// Cancelling the progress dialog of a slow copy leaves the earlier file.
void FaultsTest::cancelledCopyKeepsEarlierFile()
{
    const QString source = work->filePath("slow-package");
    // It has to stay alive until the click below returns, since it holds up the reads of that
    // copy.
    SlowSource slow(source);
    if (!slow.ok)
        QSKIP("holding up reads needs root");
    const QString folder = work->filePath("out");
    QVERIFY(QDir().mkpath(folder));
    const QString destination = folder + "/package.bin";
    QVERIFY(writeFileBytes(destination, "earlier package"));
    QVERIFY(openFirmware());
    prompts->take();

    QString seen;
    QTimer watcher;
    // The click on the button does not return until the copy has ended, so Cancel must be pressed
    // from a timer that fires while the copy handles events. Until the dialog and its button are
    // visible, each tick does nothing.
    connect(&watcher, &QTimer::timeout, [&] {
        auto *progress = window->findChild<QProgressDialog *>();
        auto *cancel = progress ? progress->findChild<QPushButton *>() : nullptr;
        if (!progress || !progress->isVisible() || !cancel || !cancel->isVisible())
            return;
        seen = progress->windowTitle();
        // Stopped before the click, so that events handled during it cannot bring a second one.
        watcher.stop();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watcher.start(20);
    prompts->fileAnswers = QStringList{source, destination};
    click("pushButton_15");

    // Stays empty when no progress dialog was ever seen, so this also proves that the copy was
    // really cancelled and did not just end.
    QCOMPARE(seen, QString("获取文件"));
    QVERIFY(messages().isEmpty());
    QCOMPARE(readFileBytes(destination), QByteArray("earlier package"));
    QCOMPARE(entries(folder), QStringList{"package.bin"});
}

void FaultsTest::driveGoneBehindTheDialog_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("englishWindow");
    QTest::addColumn<QString>("answer"); // the name the dialog returns
    QTest::addColumn<bool>("afterAnswer"); // else while the dialog is open
    QTest::addColumn<QString>("warning");
    QTest::newRow("export, Chinese") << "export" << false << "chosen.gcode" << false
                                     << "驱动器 STICK 已不在，STICK/chosen.gcode 未能保存。";
    // The name is completed after the dialog has answered, and replacing the
    // file of that name is asked.
    QTest::newRow("export, during the question after the dialog")
        << "export" << false << "chosen" << true
        << "驱动器 STICK 已不在，STICK/chosen.gcode 未能保存。";
    QTest::newRow("copy, English")
        << "copy" << true << "chosen.gcode" << false
        << "The drive STICK is no longer there, so STICK/chosen.gcode was not saved.";
    QTest::newRow("copy, Chinese") << "copy" << false << "chosen.gcode" << false
                                   << "驱动器 STICK 已不在，STICK/chosen.gcode 未能保存。";
}

// The stick is pulled out while the save dialog is open, or just after it
// answered, and its mount point stays behind as an empty folder on the
// computer's own disk. Nothing
// is written there, the warning names the drive and the file in the
// window's language, and the stick (still reached through a descriptor)
// keeps its earlier file and nothing else.
void FaultsTest::driveGoneBehindTheDialog()
{
    QFETCH(QString, operation);
    QFETCH(bool, englishWindow);
    QFETCH(QString, answer);
    QFETCH(bool, afterAnswer);
    const PromptCall::Kind pulledDuring = afterAnswer ? PromptCall::Message : PromptCall::SaveFile;
    QFETCH(QString, warning);
    english = englishWindow;
    const QString stick = work->filePath("STICK");
    QVERIFY(QDir().mkpath(stick));
    // Held by a pointer so that the hook can unmount it by resetting it.
    auto drive = std::make_unique<ScratchMount>(stick, "size=1m");
    if (!drive->isMounted())
        QSKIP("needs root to mount a scratch tmpfs");
    QVERIFY(writeFileBytes(stick + "/chosen.gcode", "earlier"));
    // An open descriptor keeps the file system alive after it has left the folder tree. Without it
    // the stick's content would be gone with the mount and could not be checked.
    const int onDrive = ::open(QFile::encodeName(stick).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(onDrive >= 0);
    const auto closeDrive = qScopeGuard([onDrive] { ::close(onDrive); });
    // The stick is only a folder inside the work folder, so the client has to be told to treat it
    // as a drive.
    RemovableDrives::useDrives(QStringList{stick});
    // Resetting a second time does nothing, so it does not matter if a later prompt of the same
    // kind calls the hook again, as the warning does after the question.
    prompts->whileOpen = [&drive, pulledDuring](const PromptCall &call) {
        if (call.kind == pulledDuring)
            drive.reset();
    };
    QVERIFY(operation == "export" ? openParameters() : openFirmware());
    prompts->take();

    write(operation, stick + "/" + answer);

    QVERIFY(!drive);
    const QList<PromptCall> boxes = messages();
    // With the pull after the answer there are two boxes, the question about replacing and then
    // the warning. Otherwise there is the warning alone.
    QCOMPARE(boxes.size(), afterAnswer ? 2 : 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.last().text, warning);
    QVERIFY(page->probe.ui()->statusBar->currentMessage().isEmpty());
    QCOMPARE(entries(stick), QStringList());
    // This path leads to the open folder itself, wherever it was mounted, while the name STICK now
    // means the empty folder left on the computer's disk.
    const QString detached = QString("/proc/self/fd/%1").arg(onDrive);
    QCOMPARE(entries(detached), QStringList{"chosen.gcode"});
    QCOMPARE(readFileBytes(detached + "/chosen.gcode"), QByteArray("earlier"));
}

// The stick is unmounted lazily while the package is being copied onto
// it. The copy fails with the warning that the drive is gone, the drive
// keeps its earlier file and no temporary one, nothing is left in the mount
// point, and with a stick mounted there again the next copy goes onto it.
void FaultsTest::driveUnmountedDuringCopy()
{
    const QString stick = work->filePath("STICK");
    QVERIFY(QDir().mkpath(stick));
    auto drive = std::make_unique<ScratchMount>(stick, "size=1m");
    if (!drive->isMounted())
        QSKIP("needs root to mount a scratch tmpfs");
    const QString destination = stick + "/package.bin";
    QVERIFY(writeFileBytes(destination, "earlier"));
    const int onDrive = ::open(QFile::encodeName(stick).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(onDrive >= 0);
    const auto closeDrive = qScopeGuard([onDrive] { ::close(onDrive); });
    RemovableDrives::useDrives(QStringList{stick});
    QVERIFY(openFirmware());
    prompts->take();

    // Events are handled between the copy's chunks.
    QTimer unmount;
    // A hidden name such as ".package.bin.ab12.part" shows that the copy has begun and is not yet
    // complete. Only then is the drive taken away, so the test does not hit the time before the
    // copy or after it.
    connect(&unmount, &QTimer::timeout, [&] {
        if (entries(stick).filter(QRegularExpression("^\\.package\\.bin\\..*\\.part$")).isEmpty())
            return;
        drive.reset();
        unmount.stop();
    });
    unmount.start(0);
    write("copy", destination);

    // Had the copy finished before the timer saw its temporary file, the drive would still be
    // there, and the checks below would be about something else.
    QVERIFY(!drive);
    const QList<PromptCall> boxes = messages();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QString("驱动器 STICK 已不在，STICK/package.bin 未能保存。"));
    QVERIFY(page->probe.ui()->statusBar->currentMessage().isEmpty());
    QCOMPARE(entries(stick), QStringList());
    const QString detached = QString("/proc/self/fd/%1").arg(onDrive);
    QCOMPARE(entries(detached), QStringList{"package.bin"});
    QCOMPARE(readFileBytes(detached + "/package.bin"), QByteArray("earlier"));

    // A new, empty file system at the same place. The window is still the one that saw the
    // failure, so nothing of the lost copy may stand in the way of the next.
    ScratchMount again(stick, "size=1m");
    QVERIFY(again.isMounted());
    write("copy", destination);

    QVERIFY(messages().isEmpty());
    QCOMPARE(readFileBytes(destination), package);
    QCOMPARE(entries(stick), QStringList{"package.bin"});
    QCOMPARE(page->probe.ui()->statusBar->currentMessage(),
             QString("已保存到 STICK/package.bin。拔出 STICK 前请先安全弹出。"));
}

void FaultsTest::missingData_data()
{
    QTest::addColumn<QString>("removed"); // under the data tree's root
    QTest::addColumn<bool>("folderInstead");
    // Only files that the client reads as text raise a box: the two templates, the firmware notes,
    // the screen-UI notes and the problem cases. The board folder takes the first four with it, so
    // 4; the language tree also takes the problem cases, so 5. Missing web pages and packages add
    // none.
    QTest::addColumn<int>("cannotOpen"); // "can't open" boxes over the whole round
    QTest::addColumn<bool>("problemsMissing");

    const QString board = "vorla/chinese/VorLaM/";
    QTest::newRow("start page") << "vorla/chinese/mainInfo.htm" << false << 0 << false;
    QTest::newRow("introduction page") << board + "presentation" << false << 0 << false;
    QTest::newRow("first template") << board + "setting/XYZ-HBOT-Ultimaker.gcode" << false << 1
                                    << false;
    QTest::newRow("both templates") << board + "setting" << false << 2 << false;
    QTest::newRow("firmware notes") << board + "firmware/info.txt" << false << 1 << false;
    QTest::newRow("firmware packages") << board + "firmware/3.5" << false << 0 << false;
    QTest::newRow("screen-UI notes") << board + "UI/info.txt" << false << 1 << false;
    QTest::newRow("screen-UI folder") << board + "UI" << false << 1 << false;
    QTest::newRow("module pages") << board + "model" << false << 0 << false;
    QTest::newRow("problem cases") << "vorla/chinese/question" << false << 1 << true;
    QTest::newRow("board folder") << board << false << 4 << false;
    QTest::newRow("language tree") << "vorla/chinese" << false << 5 << true;
    // An empty name makes the path the data root itself, so all of the tree goes.
    QTest::newRow("whole data tree") << "" << false << 5 << true;
    QTest::newRow("first template is a folder") << board + "setting/XYZ-HBOT-Ultimaker.gcode"
                                                << true << 1 << false;
    QTest::newRow("firmware notes are a folder") << board + "firmware/info.txt" << true << 1
                                                 << false;
    QTest::newRow("problem cases are a folder") << "vorla/chinese/question/ques.txt" << true << 1
                                                << true;
}

// Every page of the board is opened in turn: each opens, and the only boxes
// are the reader's "can't open" warnings (and the search's "not found" when
// the problem text is gone). A folder where a file belongs opens but cannot
// be read, which must count as missing too.
void FaultsTest::missingData()
{
    QFETCH(QString, removed);
    QFETCH(bool, folderInstead);
    QFETCH(int, cannotOpen);
    QFETCH(bool, problemsMissing);
    // The small tree from init is replaced by the sample, which also has the module, screen-UI and
    // problem pages visited here.
    FixtureTree::clear();
    QVERIFY(copyTree(QStringLiteral(VORLA_SAMPLE_DATA "/vorla"), FixtureTree::root() + "/vorla"));
    const QString gone = FixtureTree::root() + "/" + removed;
    // Removing a plain file that is not there fails, so a row whose path no longer matches the
    // sample is noticed.
    QVERIFY(QFileInfo(gone).isDir() ? QDir(gone).removeRecursively() : QFile::remove(gone));
    if (folderInstead)
        QVERIFY(QDir().mkpath(gone));
    const QString root = FixtureTree::root() + "/vorla/chinese/";

    startWindow();
    QVERIFY(page->showWindow());
    QWebEngineView *web = page->probe.webView();
    // Only the address is compared. It has to be the right one even in the rows where the page
    // itself is missing.
    QCOMPARE(web->url(), QUrl::fromLocalFile(root + "mainInfo.htm"));
    QVERIFY(page->chooseBoard(2));
    click("pushButton_4");
    QCOMPARE(web->url(), QUrl::fromLocalFile(root + "VorLaM/presentation/controlInfo.htm"));
    QVERIFY(web->width() > 0);

    page->openPage();
    QVERIFY(page->probe.ui()->tabWidget->width() > 0);
    QCOMPARE(page->view(1)->status(), QQuickWidget::Ready);

    click("pushButton_6");
    QTest::mouseClick(page->position(2), Qt::LeftButton);
    QVERIFY(page->probe.ui()->textBrowser_2->width() > 0);
    QVERIFY(page->probe.ui()->pushButton_15->width() > 0);
    click("pushButton_15"); // no answer: the open dialog is cancelled
    // The calls are read without being taken, so the boxes shown so far are still there for the
    // count at the end.
    QList<PromptCall> calls = prompts->calls;
    QCOMPARE(calls.last().kind, PromptCall::OpenFile);
    QCOMPARE(calls.last().dir, root + "VorLaM/firmware/3.5/");

    click("pushButton_8");
    QTest::mouseClick(page->position(1), Qt::LeftButton);
    QVERIFY(page->probe.ui()->label_9->width() > 0);
    QVERIFY(page->probe.ui()->pushButton_17->width() > 0);

    click("pushButton_9");
    QTest::mouseClick(page->position(3), Qt::LeftButton);
    QCOMPARE(web->url(), QUrl::fromLocalFile(root + "VorLaM/model/WIFI/info.htm"));
    QVERIFY(web->width() > 0);

    click("pushButton_13");
    QVERIFY(page->probe.ui()->plainTextEdit->width() > 0);
    page->probe.ui()->lineEdit->setText("WIFI");
    click("pushButton");

    // The search is the last step of the round, so its box comes after all "can't open" boxes.
    // Those have no text here, because it is matched by pattern below.
    QList<PromptCall> expectedBoxes;
    for (int i = 0; i < cannotOpen; ++i) {
        PromptCall box;
        box.icon = QMessageBox::Warning;
        box.title = "Warnning";
        box.buttons = QMessageBox::Yes;
        expectedBoxes.append(box);
    }
    if (problemsMissing) {
        PromptCall box;
        box.icon = QMessageBox::Warning;
        box.title = "查找";
        box.text = "找不到 WIFI";
        box.buttons = QMessageBox::Ok;
        expectedBoxes.append(box);
    }
    // A "can't open" box names a file of the tree that is gone, or is a
    // folder, and says which, as the system says it in the language in use.
    const QRegularExpression cannotOpenText("^can't open (vorla/chinese/\\S+)\n(.+)$");
    const QList<PromptCall> boxes = messages();
    // Compared first, so that the loop stays within both lists.
    QCOMPARE(boxes.size(), expectedBoxes.size());
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes.at(i).icon, expectedBoxes.at(i).icon);
        QCOMPARE(boxes.at(i).title, expectedBoxes.at(i).title);
        QCOMPARE(boxes.at(i).buttons, expectedBoxes.at(i).buttons);
        if (i >= cannotOpen) {
            QCOMPARE(boxes.at(i).text, expectedBoxes.at(i).text);
            continue;
        }
        const QRegularExpressionMatch match = cannotOpenText.match(boxes.at(i).text);
        QVERIFY2(match.hasMatch(), qPrintable(boxes.at(i).text));
        const QFileInfo named(FixtureTree::root() + "/" + match.captured(1));
        // Where something was removed, the named path must be neither file nor folder. Where a
        // folder took its place, it must be a folder.
        QVERIFY2(!named.isFile() && (named.isDir() == folderInstead), qPrintable(boxes.at(i).text));
        // The test opens the same path and takes the system's own words for the failure, so no
        // reason has to be written down here for each case or language.
        QFile reading(named.filePath());
        QVERIFY(!reading.open(QIODevice::ReadOnly));
        QCOMPARE(match.captured(2), reading.errorString());
    }
}

void FaultsTest::unusualTemplate_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("codec"); // what the template's text is in

    const char withNul[] = ";a\0b\r\nM1 S&1\0\r\n;\0\nM2 T&x\0y\r\n;c\nM3 I&4\n";
    // The length is given because the text would otherwise end at the first NUL, after ";a". The
    // one subtracted is the NUL that the compiler adds at the end of the literal.
    QTest::newRow("NUL bytes") << QByteArray(withNul, sizeof(withNul) - 1) << QByteArray("UTF-8");
    QTest::newRow("GB18030 comments, not UTF-8")
        << encodedIn("GB18030", ";喷头温度（摄氏度）\r\nM104 S&200\r\n;热床温度\r\n~M140 S&60\r\n"
                                ";风扇\r\nM106 I&255\r\n")
        << QByteArray("GB18030");
    // The literals are split after \xb0 and \xe9 where a hex digit follows: "\xb0C" would be read
    // as one longer escape.
    QTest::newRow("Latin-1 comments, neither UTF-8 nor GB18030")
        << QByteArray(";Temp\xe9rature de la buse en \xb0""C\r\nM104 S&200\r\n;d\xe9""bit\r\n"
                      "M221 S&100\r\n;caf\xe9\r\nM106 I&255\r\n")
        << QByteArray("ISO-8859-1");
    const QByteArray mega(1024 * 1024, 'w');
    QTest::newRow("1 MB comment line")
        << ";" + mega + "\nM1 S&1\n;b\nM2 S&2\n" << QByteArray("UTF-8");
    QTest::newRow("1 MB parameter line")
        << ";a\nM1 " + mega + "&" + mega + "\n;b\nM2 S&2\n" << QByteArray("UTF-8");
    // Odd records have the ~ mark, and the values start again every 97 records: k = 96 gives "M96
    // S&96", k = 97 "~M97 S&0".
    QByteArray many;
    for (int k = 0; k < 100000; ++k)
        many += ";c" + QByteArray::number(k) + "\n" + (k % 2 ? "~M" : "M") + QByteArray::number(k)
                + " S&" + QByteArray::number(k % 97) + "\n";
    QTest::newRow("100,000 records") << many << QByteArray("UTF-8");
}

// The page opens with the template's records in the lists and the views,
// and the unchanged export is the template in parameter-file form, byte for
// byte.
void FaultsTest::unusualTemplate()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, codec);
    // Written before the window is made, so that the page is filled from it.
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", bytes);
    const QList<ExportOracle::Record> records = ExportOracle::records(bytes);
    QVERIFY(openParameters());
    QVERIFY(messages().isEmpty());

    const int n = records.size();
    QStringList flags;
    for (const ExportOracle::Record &record : records)
        flags << (record.optional ? "true" : "false");
    QCOMPARE(page->probe.paramFlags1(), flags);
    QVERIFY(knowsEncoding(codec));
    QStringList texts;
    QStringList values;
    for (const ExportOracle::Record &record : records) {
        // Each record adds two texts, its comment lines, each ended by CR LF whatever the template
        // used, and then the part before the value. That is why twice as many name rows as records
        // are expected below.
        texts << decodedFrom(codec, record.comments.join("\r\n") + "\r\n")
              << decodedFrom(codec, record.head);
        values << decodedFrom(codec, record.value);
    }
    QCOMPARE(page->probe.paramTexts1(), texts);
    QCOMPARE(page->probe.paramValues1(), values);
    QCOMPARE(page->count(1, NameRows), 2 * n);
    QCOMPARE(page->count(1, FieldRows), n);
    QCOMPARE(page->count(1, BoxRows), n);

    const QString destination = work->filePath("unusual.gcode");
    write("export", destination);

    QVERIFY(messages().isEmpty());
    const QByteArray written = readFileBytes(destination);
    const QByteArray expected = ExportOracle::parameterFile(records);
    // Compared by hand so that a difference in a file of a megabyte or more is reported by its
    // place and the 12 bytes from there.
    if (written != expected) {
        int at = 0;
        // Stops at the end of the shorter one. If one is the beginning of the other, the place
        // reported is the shorter length and its bytes are shown as nothing.
        while (at < qMin(written.size(), expected.size()) && written.at(at) == expected.at(at))
            ++at;
        QFAIL(qPrintable(QString("the export differs from byte %1: %2 where %3 belongs")
                             .arg(at)
                             .arg(QString(written.mid(at, 12).toHex(' ')),
                                  QString(expected.mid(at, 12).toHex(' ')))));
    }
}

VORLA_TEST_MAIN(FaultsTest)
#include "tst_faults.moc"
