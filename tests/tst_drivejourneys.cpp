// A USB stick plugged in while the client runs: a small file system mounted
// where the desktop mounts drives. The real file dialogs list it in their
// side bar, the export's and the get buttons' save dialogs start on it, and
// the status bar names the saved file from the drive on and reminds the user
// to eject it. Once it is pulled out, the dialogs are as before.

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

#include <pwd.h>
#include <unistd.h>

#include "exportoracle.h"
#include "parameterpagedriver.h"
#include "removabledrives.h"
#include "scratchmount.h"
#include "testsupport.h"

namespace {

// Before any thread exists, so that every thread of the test sees the drive
// and no other program does.
const bool privateMounts = usePrivateMounts();

// The dialogs store their side bar in the user's settings for the next
// dialog; this test's dialogs store theirs apart, so that a fault here
// leaves no entry in other programs' dialogs.
const QTemporaryDir settingsHome;
const bool ownSettings = qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome.path()));

// A drive as the desktop mounts one, at /run/media/<user>/VORLA-TEST. The
// folder /run/media gets a file system of this process's own, so the test
// leaves nothing in the real one but, where it was missing, the folder
// itself, which goes again with the drive.
class TestDrive
{
public:
    TestDrive()
    {
        const passwd *user = getpwuid(geteuid());
        const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString("user");
        madeMediaFolder = !QFileInfo::exists(media) && QDir().mkdir(media);
        folders.reset(new ScratchMount(media, "size=64k,mode=755"));
        path = media + "/" + name + "/VORLA-TEST";
        if (folders->isMounted() && QDir().mkpath(path))
            drive.reset(new ScratchMount(path, "size=1m"));
    }
    ~TestDrive()
    {
        pullOut();
        folders.reset();
        if (madeMediaFolder)
            QDir().rmdir(media);
    }
    TestDrive(const TestDrive &) = delete;
    TestDrive &operator=(const TestDrive &) = delete;

    bool isMounted() const { return drive && drive->isMounted(); }
    void pullOut() { drive.reset(); }

    const QString media = "/run/media";
    QString path;

private:
    bool madeMediaFolder = false;
    std::unique_ptr<ScratchMount> folders;
    std::unique_ptr<ScratchMount> drive;
};

// What a file dialog showed when it opened.
struct DialogSeen
{
    bool came = false;
    QString caption;
    QList<QUrl> sidebar;
    QString directory; // canonical
    QString name;      // the name field
    QString problem;
};

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Answers the next file dialog as a user does: reads it, puts name into its
// name field (an empty name keeps the proposed one) and clicks Save or Open.
// A dialog that does not take the answer is cancelled so the test goes on.
// beforeAccept runs just before the click, then once the dialog has closed.
void answerFileDialog(DialogSeen *seen, const QString &name = QString(),
                      const std::function<void()> &then = {},
                      const std::function<void()> &beforeAccept = {})
{
    answerNextModal([seen, name, then, beforeAccept](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            seen->problem = "not a file dialog but " + QString(modal->metaObject()->className());
            modal->close();
            return;
        }
        seen->came = true;
        seen->caption = dialog->windowTitle();
        seen->sidebar = dialog->sidebarUrls();
        seen->directory = canonical(dialog->directory().absolutePath());
        auto *field = dialog->findChild<QLineEdit *>("fileNameEdit");
        auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
        const bool saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        const auto which = saving ? QDialogButtonBox::Save : QDialogButtonBox::Open;
        QPushButton *accept = buttons ? buttons->button(which) : nullptr;
        if (!field || !accept || !QTest::qWaitForWindowExposed(dialog, eventTimeoutMs)) {
            seen->problem = "the dialog has no name field or button, or never showed";
            dialog->reject();
            return;
        }
        seen->name = field->text();
        if (!name.isEmpty())
            field->setText(name);
        if (beforeAccept)
            beforeAccept();
        if (!QTest::qWaitFor([accept] { return accept->isEnabled(); }, eventTimeoutMs))
            seen->problem = "the button stays disabled";
        else
            QTest::mouseClick(accept, Qt::LeftButton);
        QPointer<QFileDialog> answered = dialog;
        if (!QTest::qWaitFor([answered] { return !answered || !answered->isVisible(); },
                             eventTimeoutMs)) {
            seen->problem += " the dialog stayed open";
            dialog->reject();
        }
        if (then)
            then();
    });
}

// The side bar a save dialog has of its own.
QList<QUrl> ownSidebar()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return dialog.sidebarUrls();
}

// Whether the bar shows its whole message: it draws it on one line from 6
// pixels in up to the size grip (12 pixels short of its right edge without
// one) and cuts off the rest.
bool showsWholeMessage(const QStatusBar *bar)
{
    const QSizeGrip *grip = bar->findChild<QSizeGrip *>();
    const int right = grip && grip->isVisible() ? grip->x() : bar->width() - 12;
    return bar->fontMetrics().horizontalAdvance(bar->currentMessage()) <= right - 6;
}

// Whether shown names the file at path: whole, or shortened in its middle
// to fit the bar, keeping its first folder (the drive's, on a drive) and the
// file's extension.
bool namesFile(const QString &shown, const QString &path)
{
    const QString first = path.section('/', 0, path.startsWith('/') ? 1 : 0) + '/';
    const QString end = path.right(6);
    return shown == path
           || (shown.contains(QChar(0x2026)) && shown.startsWith(first) && shown.endsWith(end));
}

QtMessageHandler previousHandler = nullptr;

// The export's trace, one line per record, would bury the test's output.
void dropClientTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && (message.startsWith("==========") || message.startsWith("qml: ")))
        return;
    previousHandler(type, context, message);
}

} // namespace

class DriveJourneysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportStartsOnTheDrive_data();
    void exportStartsOnTheDrive();
    void packageDialogsListTheDrive();
    void drivePulledOutWhileTheDialogIsOpen();

private:
    QString tree(const QString &relative) const
    {
        return FixtureTree::root() + "/vorla/" + (english ? "english/" : "chinese/") + relative;
    }
    bool start(int board)
    {
        return page->showWindow() && (!english || page->chooseLanguage(true))
               && page->chooseBoard(board);
    }
    QStatusBar *statusBar() const { return page->probe.ui()->statusBar; }
    QString statusText() const { return statusBar()->currentMessage(); }

    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    bool english = false;
};

void DriveJourneysTest::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropClientTrace);
    FixtureTree::useSample();
}

void DriveJourneysTest::init()
{
    QVERIFY(settingsHome.isValid() && ownSettings);
    if (!privateMounts)
        QSKIP("mounting a drive of the test's own needs root");
    drive.reset(new TestDrive);
    if (!drive->isMounted())
        QSKIP("the drive could not be mounted");
    if (RemovableDrives::mounted() != QStringList{drive->path})
        QSKIP("this machine has removable drives of its own mounted");
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
}

void DriveJourneysTest::cleanup()
{
    page.reset();
    window.reset();
    drive.reset();
}

void DriveJourneysTest::exportStartsOnTheDrive_data()
{
    QTest::addColumn<bool>("englishTexts");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("reminder");
    QTest::newRow("Chinese") << false << "机器完整参数-XYZ及HBOT及Ultimaker及CoreXY"
                             << "已保存到 " << "。拔出 VORLA-TEST 前请先安全弹出。";
    QTest::newRow("English") << true << "Complete machine parameters-XYZ-HBOT-Ultimaker-CoreXY"
                             << "Saved to " << ". Eject VORLA-TEST before you pull it out.";
}

// The proposed name on the drive, accepted as it stands, writes the file
// there; the message, reminder included, fits the window at its first
// width, and its tooltip holds the whole path. After the drive is pulled
// out the dialog starts in the working folder again, its side bar holds no
// dead entry and the message no reminder.
void DriveJourneysTest::exportStartsOnTheDrive()
{
    QFETCH(bool, englishTexts);
    QFETCH(QString, proposed);
    QFETCH(QString, lead);
    QFETCH(QString, reminder);
    english = englishTexts;
    const QList<QUrl> own = ownSidebar();
    QVERIFY(start(2));
    QVERIFY(page->button("pushButton_5"));
    page->openPage();
    const QByteArray expected = ExportOracle::parameterFile(ExportOracle::records(
        readFileBytes(tree("VorLaM/setting/XYZ-HBOT-Ultimaker.gcode"))));

    DialogSeen onDrive;
    answerFileDialog(&onDrive);
    page->clickArrow(1);
    QVERIFY2(onDrive.came && onDrive.problem.isEmpty(), qPrintable(onDrive.problem));
    QCOMPARE(onDrive.sidebar, own + QList<QUrl>{QUrl::fromLocalFile(drive->path)});
    QCOMPARE(onDrive.directory, drive->path);
    QCOMPARE(onDrive.name, proposed);
    const QString file = drive->path + "/" + proposed + ".gcode";
    QCOMPARE(readFileBytes(file), expected);
    const QString message = statusText();
    QVERIFY2(message.startsWith(lead) && message.endsWith(reminder), qPrintable(message));
    const QString shown = message.mid(lead.size(), message.size() - lead.size() - reminder.size());
    QVERIFY2(namesFile(shown, "VORLA-TEST/" + proposed + ".gcode"), qPrintable(shown));
    QVERIFY2(showsWholeMessage(statusBar()), qPrintable(message));
    QCOMPARE(statusBar()->toolTip(), QDir::toNativeSeparators(file));

    drive->pullOut();
    QTemporaryDir working;
    QVERIFY(working.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    const auto back = qScopeGuard([previous] { QDir::setCurrent(previous); });
    DialogSeen pulledOut;
    answerFileDialog(&pulledOut);
    page->clickArrow(1);
    QVERIFY2(pulledOut.came && pulledOut.problem.isEmpty(), qPrintable(pulledOut.problem));
    QCOMPARE(pulledOut.sidebar, own);
    QCOMPARE(pulledOut.directory, canonical(working.path()));
    const QString beside = canonical(working.path()) + "/" + proposed + ".gcode";
    QCOMPARE(readFileBytes(beside), expected);
    QVERIFY2(statusText().startsWith(lead)
                 && namesFile(statusText().mid(lead.size()), QDir::toNativeSeparators(beside)),
             qPrintable(statusText()));
    QCOMPARE(statusBar()->toolTip(), QDir::toNativeSeparators(beside));
    statusBar()->clearMessage();
    QVERIFY(statusBar()->toolTip().isEmpty());
}

// Copying a firmware package: both dialogs offer the drive and the save
// dialog starts on it, even after a copy saved elsewhere; the copy onto the
// drive ends with the reminder, as an export does.
void DriveJourneysTest::packageDialogsListTheDrive()
{
    english = false;
    QVERIFY(start(2));
    page->openFirmwareList();
    page->clickPosition(2);
    const QString folder = tree("VorLaM/firmware/3.5");
    const QStringList packages = QDir(folder).entryList(QDir::Files);
    QCOMPARE(packages.size(), 1);
    const QByteArray package = readFileBytes(folder + "/" + packages.first());
    const QList<QUrl> withDrive = ownSidebar() + QList<QUrl>{QUrl::fromLocalFile(drive->path)};
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());

    const auto copy = [&](const QString &destination, DialogSeen *save) {
        DialogSeen open;
        answerFileDialog(&open, packages.first(), [&] { answerFileDialog(save, destination); });
        QTest::mouseClick(page->button("pushButton_15"), Qt::LeftButton);
        QVERIFY2(open.came && open.problem.isEmpty(), qPrintable(open.problem));
        QVERIFY2(save->came && save->problem.isEmpty(), qPrintable(save->problem));
        QCOMPARE(open.caption, QString("获取文件"));
        QCOMPARE(open.sidebar, withDrive);
        QCOMPARE(save->caption, QString("保存文件"));
        QCOMPARE(save->sidebar, withDrive);
        QCOMPARE(save->directory, drive->path);
        QCOMPARE(save->name, packages.first());
        QCOMPARE(readFileBytes(destination), package);
        QCOMPARE(statusBar()->toolTip(), QDir::toNativeSeparators(destination));
    };

    DialogSeen first;
    const QString offDrive = elsewhere.path() + "/firmware.bin";
    copy(offDrive, &first);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(statusText(), "已保存到 " + QDir::toNativeSeparators(offDrive));

    DialogSeen second;
    copy(drive->path + "/firmware.bin", &second);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(statusText(), QString("已保存到 VORLA-TEST/firmware.bin。拔出 VORLA-TEST 前请先安全弹出。"));
    QVERIFY2(showsWholeMessage(statusBar()), qPrintable(statusText()));
}

// The stick goes while the real save dialog shows it, and the user clicks
// Save on the name it proposed: the warning names the drive and the file,
// and nothing lands in the folder the drive leaves behind.
void DriveJourneysTest::drivePulledOutWhileTheDialogIsOpen()
{
    english = false;
    QVERIFY(start(2));
    page->openPage();
    const QString proposed = "机器完整参数-XYZ及HBOT及Ultimaker及CoreXY";

    DialogSeen onDrive;
    QString warning;
    const auto readWarning = [&warning] {
        answerNextModal([&warning](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            warning = box ? box->text() : "not a message box";
            modal->close();
        });
    };
    answerFileDialog(&onDrive, QString(), readWarning, [this] { drive->pullOut(); });
    page->clickArrow(1);

    QVERIFY2(onDrive.came && onDrive.problem.isEmpty(), qPrintable(onDrive.problem));
    QCOMPARE(onDrive.directory, drive->path);
    QCOMPARE(warning, "驱动器 VORLA-TEST 已不在，VORLA-TEST/" + proposed + ".gcode 未能保存。");
    QCOMPARE(QDir(drive->path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(statusText().isEmpty());
}

VORLA_TEST_MAIN(DriveJourneysTest)
#include "tst_drivejourneys.moc"
