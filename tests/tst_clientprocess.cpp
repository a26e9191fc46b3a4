// The built client run as its own program from a folder of its own, driven
// as a user drives it: the pointer and the keyboard of the display (xdotool)
// click the buttons where the resize rules put them and type into the
// parameter views and the save dialog; the result is read from the disk.
// The screen is watched between steps instead of sleeping.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>

#include <memory>

#include "exportoracle.h"
#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

// Record 1 of each view is optional, so its check box shows without
// scrolling, as do the first records' fields.
const QByteArray firstTemplate = ";kinematics (0 XYZ, 1 HBOT)\r\nM4100 T&0\r\n"
                                 ";filament sensor\r\n~M4800 I&0\r\n"
                                 ";X steps per mm\r\nM4201 S&80.0\r\n"
                                 ";last\r\nM4999&\r\n";
const QByteArray secondTemplate = ";delta radius\nM4601 S&105.0\n;probe\n~M4701 T&3\n;end\nM4999&\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeTree(const QString &root)
{
    const QList<QPair<QString, QByteArray>> files = {
        {"chinese/mainInfo.htm", "<html><body>start</body></html>"},
        {"chinese/VorLaM/presentation/controlInfo.htm", "<html><body>VorLa M</body></html>"},
        {"chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate},
        {"chinese/VorLaM/setting/Delta-Kossel.gcode", secondTemplate},
    };
    for (const auto &file : files) {
        const QString path = root + "/vorla/" + file.first;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size())
            return false;
    }
    return true;
}

// Runs one xdotool command; false when it failed or hung.
bool xdotool(const QStringList &arguments, QString *output = nullptr, int timeoutMs = 15000)
{
    QProcess tool;
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The shown windows of the process with this title. xdotool's own name
// match also lets through windows whose title is not Latin-1, so each name
// is compared here.
QStringList windows(qint64 pid, const QString &title)
{
    QString found;
    xdotool({"search", "--onlyvisible", "--pid", QString::number(pid), "--name", "."}, &found);
    QStringList matching;
    for (const QString &id : found.split('\n', Qt::SkipEmptyParts)) {
        QString name;
        if (xdotool({"getwindowname", id}, &name) && name.startsWith(title))
            matching.append(id);
    }
    return matching;
}

QString findWindow(qint64 pid, const QString &title, int timeoutMs)
{
    QString id;
    const bool shown = QTest::qWaitFor(
        [&] {
            id = windows(pid, title).value(0);
            return !id.isEmpty();
        },
        timeoutMs);
    return shown ? id : QString();
}

bool clickAt(const QPoint &screen)
{
    return xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()),
                    "click", "1"});
}

// Where the parameters page puts the things the user types into and clicks,
// in window coordinates. The declarative rows and the tab bar depend on the
// style and fonts, so they are read from a window of the same program shown
// here, the same way, before the client starts.
struct PageLayout
{
    int menuBarHeight = 0; // the central widget starts below the menu bar
    QPoint field[2][3];    // view, record
    QPoint box[2];         // view: the optional record's check box
    QPoint arrow[2];
    QPoint tab[2];
    QPoint boardButton;    // as read, to cross-check the rules
};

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
    ParameterPageDriver page(window);
    if (!page.showWindow() || !page.chooseBoard(2))
        return false;
    page.openPage();
    Ui::MainWindow *ui = page.probe.ui();
    layout->menuBarHeight = ui->centralWidget->mapTo(&window, QPoint()).y();
    layout->boardButton = inWindow(ui->pushButton_2, QPoint());
    for (int view = 1; view <= 2; ++view) {
        page.showTab(view);
        for (int record = 0; record < 3; ++record) {
            QQuickItem *field = page.row(view, "myQmlB", record);
            if (!field)
                return false;
            layout->field[view - 1][record] = centre(page.view(view), field);
        }
        QQuickItem *box = page.row(view, "myQmlC", 1);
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

// The client's window as the display shows it.
class ClientWindow
{
public:
    explicit ClientWindow(qint64 pid)
        : pid(pid)
    {
    }

    bool find()
    {
        id = findWindow(pid, "VorLa", 30000);
        QString geometry;
        if (id.isEmpty() || !xdotool({"getwindowgeometry", "--shell", id}, &geometry))
            return false;
        for (const QString &line : geometry.split('\n')) {
            if (line.startsWith("X="))
                origin.setX(line.mid(2).toInt());
            else if (line.startsWith("Y="))
                origin.setY(line.mid(2).toInt());
        }
        return true;
    }

    QImage grab(const QRect &area) const
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(id.toULongLong(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    }

    // Until the area looks different from before, or stops changing.
    bool waitForChange(const QRect &area, const QImage &before, int timeoutMs = 15000) const
    {
        return QTest::qWaitFor([&] { return grab(area) != before; }, timeoutMs);
    }

    bool click(const QPoint &point) { return clickAt(origin + point); }

    // A click at a point of the window, then the area is watched until it
    // shows the click's effect.
    bool click(const QPoint &point, const QRect &watched)
    {
        const QImage before = grab(watched);
        return clickAt(origin + point) && waitForChange(watched, before);
    }

    bool type(const QString &text, const QRect &watched)
    {
        const QImage before = grab(watched);
        return xdotool({"type", "--delay", "20", text}) && waitForChange(watched, before);
    }

    QString id;
    QPoint origin;

private:
    qint64 pid;
};

// Answers the save dialog the click opens: the name typed into its name
// field, Enter.
bool saveAs(qint64 pid, const QString &path)
{
    const QString dialog = findWindow(pid, "Save", 20000);
    if (dialog.isEmpty())
        return false;
    // Without a window manager nothing hands the new window the keyboard.
    const bool focused = QTest::qWaitFor([&] {
        QString now;
        xdotool({"windowfocus", "--sync", dialog});
        return xdotool({"getwindowfocus"}, &now) && now == dialog;
    });
    if (!focused)
        return false;
    if (!xdotool({"key", "ctrl+a"}) || !xdotool({"type", "--delay", "20", path})
        || !xdotool({"key", "Return"}))
        return false;
    return QTest::qWaitFor([&] { return windows(pid, "Save").isEmpty(); }, 15000);
}

bool fileHolds(const QString &path, const QByteArray &bytes)
{
    return QTest::qWaitFor([&] { return readAll(path) == bytes; }, 15000);
}

} // namespace

class ClientProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportsFromTheRunningClient();
    void cleanup();

private:
    std::unique_ptr<QProcess> client;
};

void ClientProcessTest::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("needs xdotool");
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
}

// Choose VorLa M, open the parameters page, type into two fields and tick
// the optional parameter of the first tab, export it without a suffix, then
// the same in the second tab; both files hold what the templates and the
// edits give.
void ClientProcessTest::exportsFromTheRunningClient()
{
    PageLayout layout;
    QVERIFY2(measure(&layout), "the parameters page of a window here did not show its rows");
    const int top = layout.menuBarHeight;
    QCOMPARE(layout.boardButton, QPoint(5, top + 30));

    // The program in a folder whose name has a blank and Chinese letters,
    // with its own data tree beside it.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString programDir = base.filePath("客户端 copy");
    const QString outDir = base.filePath("out");
    QVERIFY(QDir().mkpath(programDir) && QDir().mkpath(outDir));
    const QString built = QCoreApplication::applicationDirPath() + "/../../vorla-client";
    QVERIFY2(QFile::copy(built, programDir + "/vorla-client"), qPrintable(built));
    QVERIFY(writeTree(programDir + "/data"));

    client.reset(new QProcess);
    client->setProcessChannelMode(QProcess::MergedChannels);
    client->setWorkingDirectory(outDir);
    client->start(programDir + "/vorla-client", QStringList());
    QVERIFY(client->waitForStarted());
    ClientWindow window(client->processId());
    QVERIFY2(window.find(), "the client's window did not show");
    // No window manager gives the window the keyboard: the user's click
    // into it would.
    QVERIFY(xdotool({"windowfocus", "--sync", window.id}));

    const QRect panel(0, 108, 180, 300);
    const QRect boardButton(5, top + 30, 186, 30);
    const QRect content(160, top + 100, 600, 500);
    QVERIFY(window.click(boardButton.center(), panel));
    QVERIFY(window.click(QPoint(90, 108 + 68 + 35), boardButton)); // "VorLa M"
    QVERIFY(window.click(QPoint(80, top + 220 + 60), content));    // machine parameters

    QList<ExportOracle::Record> first = ExportOracle::records(firstTemplate);
    QList<ExportOracle::Record> second = ExportOracle::records(secondTemplate);
    const auto fieldArea = [](const QPoint &centre) {
        return QRect(centre - QPoint(150, 12), QSize(300, 24));
    };
    QVERIFY(window.click(layout.field[0][0]));
    QVERIFY(window.type("1", fieldArea(layout.field[0][0])));
    QVERIFY(xdotool({"key", "Return"}));
    first[0].value = "1";
    QVERIFY(window.click(layout.field[0][2]));
    QVERIFY(window.type("160.25", fieldArea(layout.field[0][2])));
    QVERIFY(xdotool({"key", "Return"}));
    first[2].value = "160.25";
    QVERIFY(window.click(layout.box[0], QRect(layout.box[0] - QPoint(8, 8), QSize(16, 16))));
    ExportOracle::setSwitched(&first[1], true);

    QVERIFY(clickAt(window.origin + layout.arrow[0]));
    QVERIFY(saveAs(client->processId(), outDir + "/machine"));
    QVERIFY2(fileHolds(outDir + "/machine.gcode", ExportOracle::parameterFile(first)),
             readAll(outDir + "/machine.gcode").constData());

    QVERIFY(window.click(layout.tab[1], content));
    QVERIFY(window.click(layout.field[1][0]));
    QVERIFY(window.type("98.5", fieldArea(layout.field[1][0])));
    QVERIFY(xdotool({"key", "Return"}));
    second[0].value = "98.5";
    QVERIFY(clickAt(window.origin + layout.arrow[1]));
    QVERIFY(saveAs(client->processId(), outDir + "/delta.gcode"));
    QVERIFY2(fileHolds(outDir + "/delta.gcode", ExportOracle::parameterFile(second)),
             readAll(outDir + "/delta.gcode").constData());
    QCOMPARE(client->state(), QProcess::Running);
}

VORLA_TEST_MAIN(ClientProcessTest)
#include "tst_clientprocess.moc"
