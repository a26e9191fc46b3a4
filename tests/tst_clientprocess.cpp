// The built client run as its own program from a folder of its own, on a
// display of the test's own, driven as a user drives it: the pointer and the
// keyboard of the display (xdotool) click the buttons where the resize rules
// put them and type into the parameter views and the file dialogs; the
// result is read from the disk. The screen is watched between steps instead
// of sleeping.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProgressDialog>
#include <QLayout>
#include <QQuickItem>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "exportoracle.h"
#include "parameterpagedriver.h"
#include "slowsource.h"
#include "testdisplay.h"
#include "testsupport.h"

namespace {

// Four records a view, all in sight without scrolling; record 1 is optional.
const QByteArray firstTemplate = ";kinematics (0 XYZ, 1 HBOT)\r\nM4100 T&0\r\n"
                                 ";filament sensor\r\n~M4800 I&0\r\n"
                                 ";X steps per mm\r\nM4201 S&80.0\r\n"
                                 ";Z steps per mm\r\nM4203 S&400.0\r\n";
const QByteArray secondTemplate =
    ";delta radius\nM4601 S&105.0\n;probe\n~M4701 T&3\n;height\nM4602 S&300.0\n;end\nM4999&\n";

const QByteArray firmwarePackage = QByteArray(300 * 1024, 'F') + "end of the firmware\n";
const QString firmwarePackagePath = "chinese/VorLaM/firmware/3.5/firmware.bin";

bool writeTree(const QString &root)
{
    const QList<QPair<QString, QByteArray>> files = {
        {"chinese/mainInfo.htm", "<html><body>start</body></html>"},
        {"chinese/VorLaM/presentation/controlInfo.htm", "<html><body>VorLa M</body></html>"},
        {"chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate},
        {"chinese/VorLaM/setting/Delta-Kossel.gcode", secondTemplate},
        {"chinese/VorLaM/firmware/info.txt", "firmware notes\n"},
        {firmwarePackagePath, firmwarePackage},
    };
    for (const auto &file : files) {
        const QString path = root + "/vorla/" + file.first;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!writeFileBytes(path, file.second))
            return false;
    }
    return true;
}

// Where the parameters page puts the things the user types into and clicks,
// in window coordinates. The declarative rows and the tab bar depend on the
// style and fonts, so they are read from a window of the same program shown
// here, the same way, before the client starts.
struct PageLayout
{
    int menuBarHeight = 0; // the central widget starts below the menu bar
    QPoint field[2][4];    // view, record
    QPoint box[2];         // view: the optional record's check box
    QPoint arrow[2];
    QPoint tab[2];
    QPoint boardButton;    // as read, to cross-check the rules
};

// Taller than the client starts, so that the four records of each tab show
// below the instruction text without scrolling.
const QSize windowSize(1200, 1100);

QPoint inWindow(QWidget *widget, const QPoint &point)
{
    return widget->mapTo(widget->window(), point);
}

QPoint centre(QQuickWidget *view, QQuickItem *item)
{
    const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return inWindow(view, scene.toPoint());
}

bool measure(PageLayout *layout)
{
    FixtureTree::clear();
    if (!writeTree(FixtureTree::root()))
        return false;
    MainWindow window;
    window.resize(windowSize);
    ParameterPageDriver page(window);
    if (!page.showWindow() || !page.chooseBoard(2))
        return false;
    page.openPage();
    Ui::MainWindow *ui = page.probe.ui();
    layout->menuBarHeight = ui->centralWidget->mapTo(&window, QPoint()).y();
    layout->boardButton = inWindow(ui->pushButton_2, QPoint());
    for (int view = 1; view <= 2; ++view) {
        page.showTab(view);
        // The rows start below the instruction text, which wraps to the
        // view's final width.
        QScrollArea *area = page.scrollArea(view);
        if (!QTest::qWaitFor([&] {
                return area->verticalScrollBar()->maximum() > 0
                       && page.view(view)->width() == area->widget()->layout()->contentsRect().width();
            }, eventTimeoutMs))
            return false;
        for (int record = 0; record < 4; ++record) {
            QQuickItem *field = page.row(view, FieldRows, record);
            if (!field)
                return false;
            layout->field[view - 1][record] = centre(page.view(view), field);
        }
        QQuickItem *box = page.row(view, BoxRows, 1);
        if (!box || !box->isVisible())
            return false;
        layout->box[view - 1] = centre(page.view(view), box);
        QPushButton *arrow = view == 1 ? ui->pushButton_10 : ui->pushButton_16;
        layout->arrow[view - 1] = inWindow(arrow, arrow->rect().center());
        QTabBar *bar = ui->tabWidget->tabBar();
        layout->tab[view - 1] = inWindow(bar, bar->tabRect(view - 1).center());
    }
    return true;
}

// The client's window on the test's display.
class ClientWindow
{
public:
    ClientWindow(TestDisplay &display, qint64 pid)
        : display(display)
        , pid(pid)
    {
    }

    // Finds the window and gives it the keyboard: no window manager does,
    // the user's click into it would.
    bool find()
    {
        id = display.waitForWindow(pid, "VorLa");
        return !id.isEmpty() && display.origin(id, &origin)
               && display.xdotool({"windowfocus", "--sync", id});
    }

    // A click at a point of the window; an area given is watched until it
    // shows the click's effect.
    bool click(const QPoint &point, const QRect &watched = QRect())
    {
        return display.click(origin + point, watched.translated(origin));
    }

    bool type(const QString &text, const QRect &watched)
    {
        const QByteArray before = display.pixels(watched.translated(origin));
        return display.xdotool({"type", "--delay", "20", text})
               && display.waitForChange(watched.translated(origin), before);
    }

    bool key(const QString &name) { return display.xdotool({"key", name}); }

    bool saveAs(const QString &path) { return answerFileDialog("Save", path); }

    // Answers the file dialog the last click opened: the name typed into
    // its name field, Enter.
    bool answerFileDialog(const QString &title, const QString &path)
    {
        const QString dialog = display.waitForWindow(pid, title);
        if (dialog.isEmpty())
            return false;
        if (!display.focus(dialog) || !key("ctrl+a") || !display.xdotool({"type", "--delay", "20", path})
            || !key("Return"))
            return false;
        return QTest::qWaitFor([&] { return display.windows(pid, title).isEmpty(); },
                               eventTimeoutMs);
    }

    QString id;
    QPoint origin;

private:
    TestDisplay &display;
    qint64 pid;
};

bool fileHolds(const QString &path, const QByteArray &bytes)
{
    return QTest::qWaitFor([&] { return readFileBytes(path) == bytes; }, eventTimeoutMs);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Where the firmware page of VorLa M puts what a copy needs, read from a
// window of the same program shown here, as for the parameters page.
struct RetrievalLayout
{
    QPoint boardButton;
    QPoint boardM; // "VorLa M" in the board list
    QPoint firmwareButton;
    QPoint size35; // the "3.5" entry of the firmware list
    QPoint getButton;
    QPoint cancel; // within the progress dialog
};

bool measure(RetrievalLayout *layout)
{
    FixtureTree::clear();
    if (!writeTree(FixtureTree::root()))
        return false;
    RecordingPrompts prompts;
    MainWindow window;
    WindowDriver driver(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QPushButton *board = driver.button("pushButton_2");
    layout->boardButton = inWindow(board, board->rect().center());
    driver.click("pushButton_2");
    layout->boardM = inWindow(driver.position(2), driver.position(2)->rect().center());
    driver.clickPosition(2);
    if (driver.probe.selectedBoard() != 2)
        return false;
    QPushButton *firmware = driver.button("pushButton_6");
    layout->firmwareButton = inWindow(firmware, firmware->rect().center());
    driver.openFirmwareList();
    layout->size35 = inWindow(driver.position(2), driver.position(2)->rect().center());
    driver.clickPosition(2);
    QPushButton *get = driver.button("pushButton_15");
    if (get->width() == 0)
        return false;
    layout->getButton = inWindow(get, get->rect().center());

    // A copy that lasts shows the progress dialog; its Cancel is read, then
    // pressed.
    QTemporaryDir dir;
    SlowSource slow(dir.filePath("slow"));
    if (!slow.ok)
        return false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *progress = window.findChild<QProgressDialog *>();
        auto *cancel = progress ? progress->findChild<QPushButton *>() : nullptr;
        if (!progress || !progress->isVisible() || !cancel || !cancel->isVisible())
            return;
        watch.stop();
        layout->cancel = cancel->mapTo(progress, cancel->rect().center());
        progress->cancel();
    });
    watch.start(20);
    prompts.fileAnswers = QStringList{dir.filePath("slow"), dir.filePath("copy.bin")};
    driver.click("pushButton_15");
    return !layout->cancel.isNull();
}

} // namespace

class ClientProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportsFromTheRunningClient();
    void copiesFromTheRunningClient();
    void cleanup();

private:
    // The program in a folder whose name has a blank and Chinese letters,
    // with its own data tree beside it, and a display of its own.
    bool install();
    bool startClient();
    bool openFirmwarePage(ClientWindow &window, const RetrievalLayout &layout);

    QString programDir;
    QString outDir;
    std::unique_ptr<QProcess> client;
    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<QTemporaryDir> work; // outlives the two programs run from it
};

void ClientProcessTest::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()
        || QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("needs xdotool and Xvfb");
}

bool ClientProcessTest::install()
{
    work.reset(new QTemporaryDir);
    if (!work->isValid())
        return false;
    programDir = work->filePath("客户端 copy");
    outDir = work->filePath("out");
    const QString built = QCoreApplication::applicationDirPath() + "/../../vorla-client";
    if (!QDir().mkpath(programDir) || !QDir().mkpath(outDir)
        || !QFile::copy(built, programDir + "/vorla-client") || !writeTree(programDir + "/data"))
        return false;
    display.reset(new TestDisplay);
    return QDir().mkpath(work->filePath("screen")) && display->start(work->filePath("screen"));
}

bool ClientProcessTest::startClient()
{
    client.reset(new QProcess);
    // The client keeps its window's size for the next start; each test
    // function's clients start from the size the layout was measured in.
    QProcessEnvironment environment = display->environment();
    environment.insert("XDG_CONFIG_HOME", work->filePath("config"));
    client->setProcessEnvironment(environment);
    client->setProcessChannelMode(QProcess::MergedChannels);
    client->setWorkingDirectory(outDir);
    client->start(programDir + "/vorla-client", QStringList());
    return client->waitForStarted();
}

void ClientProcessTest::cleanup()
{
    if (client && QTest::currentTestFailed())
        qWarning("the client said:\n%s", client->readAll().right(4000).constData());
    if (client && client->state() != QProcess::NotRunning) {
        client->terminate();
        if (!client->waitForFinished(10000)) {
            client->kill();
            client->waitForFinished();
        }
    }
    client.reset();
    display.reset();
    work.reset();
}

// Choose VorLa M, open the parameters page, type into three fields (the
// last one included) and tick the optional parameter of the first tab,
// export it without a suffix, then type into the second tab and export it,
// type once more and click the arrow without Enter and export again; the
// files hold what the templates and the edits give.
void ClientProcessTest::exportsFromTheRunningClient()
{
    PageLayout layout;
    QVERIFY2(measure(&layout), "the parameters page of a window here did not show its rows");
    const int top = layout.menuBarHeight;
    QCOMPARE(layout.boardButton, QPoint(5, top + 30));

    QVERIFY2(install(), "the program, its data tree or its display could not be set up");
    QVERIFY(startClient());
    ClientWindow window(*display, client->processId());
    QVERIFY2(window.find(), "the client's window did not show");
    QVERIFY(display->xdotool({"windowsize", "--sync", window.id, QString::number(windowSize.width()),
                              QString::number(windowSize.height())}));

    const QRect panel(0, 108, 180, 300);
    const QRect boardButton(5, top + 30, 186, 30);
    const QRect content(160, top + 100, 600, 500);
    QVERIFY(window.click(boardButton.center(), panel));
    QVERIFY(window.click(QPoint(90, 108 + 68 + 35), boardButton)); // "VorLa M"
    QVERIFY(window.click(QPoint(80, top + 220 + 60), content));    // machine parameters

    QList<ExportOracle::Record> first = ExportOracle::records(firstTemplate);
    QList<ExportOracle::Record> second = ExportOracle::records(secondTemplate);
    const auto fieldArea = [](const QPoint &middle) {
        return QRect(middle - QPoint(150, 12), QSize(300, 24));
    };
    QVERIFY(window.click(layout.field[0][0]));
    QVERIFY(window.type("1", fieldArea(layout.field[0][0])));
    QVERIFY(window.key("Return"));
    first[0].value = "1";
    QVERIFY(window.click(layout.field[0][2]));
    QVERIFY(window.type("160.25", fieldArea(layout.field[0][2])));
    QVERIFY(window.key("Return"));
    first[2].value = "160.25";
    QVERIFY(window.click(layout.field[0][3]));
    QVERIFY(window.type("5", fieldArea(layout.field[0][3])));
    QVERIFY(window.key("Return"));
    first[3].value = "5"; // the last record keeps its value
    QVERIFY(window.click(layout.box[0], QRect(layout.box[0] - QPoint(8, 8), QSize(16, 16))));
    ExportOracle::setSwitched(&first[1], true);

    QVERIFY(window.click(layout.arrow[0]));
    QVERIFY(window.saveAs(outDir + "/machine"));
    QVERIFY2(fileHolds(outDir + "/machine.gcode", ExportOracle::parameterFile(first)),
             readFileBytes(outDir + "/machine.gcode").toPercentEncoding(" ;()").constData());

    QVERIFY(window.click(layout.tab[1], content));
    QVERIFY(window.click(layout.field[1][0]));
    QVERIFY(window.type("98.5", fieldArea(layout.field[1][0])));
    QVERIFY(window.key("Return"));
    second[0].value = "98.5";
    QVERIFY(window.click(layout.arrow[1]));
    QVERIFY(window.saveAs(outDir + "/delta.gcode"));
    QVERIFY2(fileHolds(outDir + "/delta.gcode", ExportOracle::parameterFile(second)),
             readFileBytes(outDir + "/delta.gcode").toPercentEncoding(" ;()").constData());

    // Typed, and the arrow clicked straight away, without Enter.
    QVERIFY(window.click(layout.field[1][2]));
    QVERIFY(window.type("250", fieldArea(layout.field[1][2])));
    second[2].value = "250";
    QVERIFY(window.click(layout.arrow[1]));
    QVERIFY(window.saveAs(outDir + "/unfinished.gcode"));
    QVERIFY2(fileHolds(outDir + "/unfinished.gcode", ExportOracle::parameterFile(second)),
             readFileBytes(outDir + "/unfinished.gcode").toPercentEncoding(" ;()").constData());
    QCOMPARE(client->state(), QProcess::Running);
}

// VorLa M, the firmware list, "3.5": each click is watched until its
// effect shows.
bool ClientProcessTest::openFirmwarePage(ClientWindow &window, const RetrievalLayout &layout)
{
    const QRect panels(0, 108, 340, 300); // the board list's and the side lists'
    const auto around = [](const QPoint &middle) {
        return QRect(middle - QPoint(20, 10), QSize(40, 20));
    };
    return window.click(layout.boardButton, panels)
           && window.click(layout.boardM, around(layout.boardButton))
           && window.click(layout.firmwareButton, panels)
           && window.click(layout.size35, around(layout.getButton));
}

// A slow copy cancelled with the progress dialog's Cancel button leaves
// nothing; one killed half-way leaves its hidden temporary file, named
// after the destination, and the next copy there, by the started-again
// client, removes it.
void ClientProcessTest::copiesFromTheRunningClient()
{
    if (!SlowSource::available())
        QSKIP("holding up reads needs root");
    RetrievalLayout layout;
    QVERIFY2(measure(&layout), "the firmware page of a window here did not show its copy");
    QVERIFY2(install(), "the program, its data tree or its display could not be set up");
    QVERIFY(QDir().mkpath(work->filePath("sources")));
    const QString destination = outDir + "/copy.bin";
    // The temporary file of a copy, named after the destination.
    const auto leftover = [&] {
        return QDir(outDir).entryList({".copy.bin.*.part"}, QDir::Files | QDir::Hidden).value(0);
    };

    QVERIFY(startClient());
    std::unique_ptr<ClientWindow> window(new ClientWindow(*display, client->processId()));
    QVERIFY2(window->find(), "the client's window did not show");
    QVERIFY(openFirmwarePage(*window, layout));

    const auto startCopy = [&](const QString &source) {
        if (!window->click(layout.getButton))
            return QString("the get button");
        if (!window->answerFileDialog("获取文件", source))
            return QString("the open dialog");
        if (!window->answerFileDialog("保存文件", destination))
            return QString("the save dialog");
        return QString();
    };
    // The progress dialog has the open dialog's title.
    const auto progressDialog = [&] {
        return display->waitForWindow(client->processId(), "获取文件");
    };

    {
        SlowSource slow(work->filePath("sources/slow-1"));
        QVERIFY(slow.ok);
        QCOMPARE(startCopy(work->filePath("sources/slow-1")), QString());
        const QString progress = progressDialog();
        QVERIFY2(!progress.isEmpty(), "no progress dialog");
        QPoint corner;
        QVERIFY(display->origin(progress, &corner));
        QVERIFY(display->click(corner + layout.cancel));
        const bool stopped = QTest::qWaitFor(
            [&] { return display->windows(client->processId(), "获取文件").isEmpty(); },
            eventTimeoutMs);
        QVERIFY2(stopped, "Cancel did not stop the copy");
        QCOMPARE(entries(outDir), QStringList());
    }

    {
        SlowSource slow(work->filePath("sources/slow-2"));
        QVERIFY(slow.ok);
        QCOMPARE(startCopy(work->filePath("sources/slow-2")), QString());
        QVERIFY(!progressDialog().isEmpty());
        const auto growing = [&] {
            return !leftover().isEmpty() && QFileInfo(outDir + "/" + leftover()).size() > 0;
        };
        QVERIFY(QTest::qWaitFor(growing, eventTimeoutMs));
        client->kill();
        QVERIFY(client->waitForFinished(eventTimeoutMs));
        QCOMPARE(entries(outDir), QStringList{leftover()});
    }

    QVERIFY(startClient());
    window.reset(new ClientWindow(*display, client->processId()));
    QVERIFY2(window->find(), "the client's window did not show again");
    QVERIFY(openFirmwarePage(*window, layout));
    // The open dialog starts in the package's folder, whose path has letters
    // a keyboard does not type.
    QCOMPARE(startCopy(QFileInfo(firmwarePackagePath).fileName()), QString());
    QVERIFY(fileHolds(destination, firmwarePackage));
    QVERIFY(QTest::qWaitFor([&] { return entries(outDir) == QStringList{"copy.bin"}; },
                            eventTimeoutMs));
    QCOMPARE(client->state(), QProcess::Running);
}

VORLA_TEST_MAIN(ClientProcessTest)
#include "tst_clientprocess.moc"
