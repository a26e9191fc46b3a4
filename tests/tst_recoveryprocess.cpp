// The built client as its own program, on a display of the test's own and
// with a data folder of its own, driven by the display's pointer and
// keyboard (xdotool): an edit typed into the parameters page survives a
// SIGKILL and comes back on the next start, and a SIGTERM ends the client
// at once, without a question, keeping the edit. What the user would lose
// is read from the disk: the recovery file and the exported parameter file.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QProcess>
#include <QQuickItem>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "editrecovery.h"
#include "parameterpagedriver.h"
#include "testdisplay.h"
#include "testsupport.h"

namespace {

const QByteArray firstTemplate = ";kinematics (0 XYZ, 1 HBOT)\r\nM4100 T&0\r\n"
                                 ";X steps per mm\r\nM4201 S&80.0\r\n";
const QByteArray secondTemplate = ";delta radius\nM4601 S&105.0\n;end\nM4999&\n";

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
        if (!writeFileBytes(path, file.second))
            return false;
    }
    return true;
}

// Where the board button and the lists the selector panel opens lie; top is
// the menu bar's height.
QRect boardButtonArea(int top)
{
    return QRect(5, top + 30, 186, 30);
}
const QRect panelArea(0, 108, 180, 300);

// Taller than the client starts, so that the records show without scrolling.
const QSize windowSize(1200, 1100);

// Where the parameters page puts the first tab's first field and its arrow,
// in window coordinates, read from a window of the same program shown here.
struct PageLayout
{
    int menuBarHeight = 0;
    QPoint field;
    QPoint arrow;
    QPoint boardR; // "VorLa R" in the board list
};

bool measure(PageLayout *layout)
{
    FixtureTree::clear();
    if (!writeTree(FixtureTree::root()))
        return false;
    RecordingPrompts prompts;
    MainWindow window;
    window.resize(windowSize);
    ParameterPageDriver page(window);
    if (!page.showWindow() || !page.chooseBoard(2))
        return false;
    page.openPage();
    Ui::MainWindow *ui = page.probe.ui();
    layout->menuBarHeight = ui->centralWidget->mapTo(&window, QPoint()).y();
    QScrollArea *area = page.scrollArea(1);
    if (!QTest::qWaitFor([&] {
            return area->verticalScrollBar()->maximum() > 0
                   && page.view(1)->width() == area->widget()->layout()->contentsRect().width();
        }))
        return false;
    QQuickItem *field = page.row(1, FieldRows, 0);
    if (!field)
        return false;
    const QPointF centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
    layout->field = page.view(1)->mapTo(&window, centre.toPoint());
    layout->arrow = ui->pushButton_10->mapTo(&window, ui->pushButton_10->rect().center());
    QTest::mouseClick(page.button("pushButton_2"), Qt::LeftButton);
    QPushButton *boardR = page.position(1);
    if (!boardR || boardR->width() == 0)
        return false;
    layout->boardR = boardR->mapTo(&window, boardR->rect().center());
    return true;
}

} // namespace

class RecoveryProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editSurvivesAKill();
    void refusedOfferRemovesTheFile();
    void termKeepsTheEditWithoutAQuestion();
    void termWhileTheDiscardQuestionIsOpen();

private:
    bool startClient();
    // Shows the client's window at the measured size and gives it the keys.
    bool findWindow();
    // VorLa M, its parameters page, "1" into the first field and Enter.
    bool typeEdit();
    bool fileHoldsTheEdit() const;
    // The edit typed, the client killed once the file holds it, and started
    // again: its offer has the keys.
    bool offeredAfterKill();
    QPoint at(const QPoint &inWindow) const { return origin + inWindow; }

    PageLayout layout;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<QProcess> client;
    QString programDir;
    QString recoveryFile;
    QString windowId;
    QPoint origin;
};

void RecoveryProcessTest::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()
        || QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("needs xdotool and Xvfb");
    QVERIFY2(measure(&layout), "the parameters page of a window here did not show its rows");
}

void RecoveryProcessTest::init()
{
    work.reset(new QTemporaryDir);
    QVERIFY(work->isValid());
    programDir = work->filePath("client");
    recoveryFile = work->filePath("data-home/vorla-client/unexported-edits.json");
    const QString built = QCoreApplication::applicationDirPath() + "/../../vorla-client";
    QVERIFY(QDir().mkpath(programDir) && QDir().mkpath(work->filePath("screen")));
    QVERIFY(QFile::copy(built, programDir + "/vorla-client"));
    QVERIFY(writeTree(programDir + "/data"));
    display.reset(new TestDisplay);
    QVERIFY2(display->start(work->filePath("screen")), "no display of the test's own");
}

void RecoveryProcessTest::cleanup()
{
    if (client && QTest::currentTestFailed())
        qWarning("the client said:\n%s", client->readAll().right(4000).constData());
    if (client && client->state() != QProcess::NotRunning) {
        client->kill();
        client->waitForFinished();
    }
    client.reset();
    display.reset();
    work.reset();
}

bool RecoveryProcessTest::startClient()
{
    QProcessEnvironment environment = display->environment();
    environment.insert("XDG_DATA_HOME", work->filePath("data-home"));
    // Built with the sanitizers, the client's leak check at exit reports the
    // GL driver's memory, which only the test programs keep loaded; its exit
    // code must tell how it ended, nothing else.
    if (environment.contains("ASAN_OPTIONS"))
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    client.reset(new QProcess);
    client->setProcessEnvironment(environment);
    client->setProcessChannelMode(QProcess::MergedChannels);
    client->setWorkingDirectory(work->path());
    client->start(programDir + "/vorla-client", QStringList());
    return client->waitForStarted();
}

bool RecoveryProcessTest::findWindow()
{
    windowId = display->waitForWindow(client->processId(), "VorLa");
    if (windowId.isEmpty()
        || !display->xdotool({"windowsize", "--sync", windowId,
                              QString::number(windowSize.width()),
                              QString::number(windowSize.height())}))
        return false;
    return display->origin(windowId, &origin) && display->focus(windowId);
}

bool RecoveryProcessTest::typeEdit()
{
    const int top = layout.menuBarHeight;
    const QRect boardButton = boardButtonArea(top);
    const QRect content(160, top + 100, 600, 500);
    const auto shown = [this](const QRect &area) { return area.translated(origin); };
    return display->click(at(boardButton.center()), shown(panelArea))
           && display->click(at(QPoint(90, 108 + 68 + 35)), shown(boardButton)) // "VorLa M"
           && display->click(at(QPoint(80, top + 220 + 60)), shown(content)) // the parameters
           && display->click(at(layout.field))
           && display->xdotool({"type", "--delay", "20", "1"})
           && display->xdotool({"key", "Return"});
}

bool RecoveryProcessTest::fileHoldsTheEdit() const
{
    const QList<EditRecovery::ViewEdits> views =
        EditRecovery::read(readFileBytes(recoveryFile)).views;
    return views.size() == 1 && views.first().board == 2 && views.first().tab == 0
           && views.first().records.size() == 1 && views.first().records.first().index == 0
           && views.first().records.first().value == "1";
}

bool RecoveryProcessTest::offeredAfterKill()
{
    if (!startClient() || !findWindow() || !typeEdit()
        || !QTest::qWaitFor([this] { return fileHoldsTheEdit(); }, 30000))
        return false;
    client->kill();
    if (!client->waitForFinished(30000) || !fileHoldsTheEdit() || !startClient() || !findWindow())
        return false;
    const QString offer = display->waitForWindow(client->processId(), "参数设置");
    return !offer.isEmpty() && display->focus(offer);
}

// Killed a moment after the file holds the edit; started again, the client
// offers it, Enter takes it, and the arrow exports it.
void RecoveryProcessTest::editSurvivesAKill()
{
    QVERIFY2(offeredAfterKill(), readFileBytes(recoveryFile).constData());
    QVERIFY(display->xdotool({"key", "Return"}));
    QVERIFY(QTest::qWaitFor(
        [&] { return display->windows(client->processId(), "参数设置").isEmpty(); }, eventTimeoutMs));

    const QString exported = work->filePath("restored.gcode");
    QVERIFY(display->focus(windowId));
    QVERIFY(display->click(at(layout.arrow)));
    const QString dialog = display->waitForWindow(client->processId(), "Save");
    QVERIFY2(!dialog.isEmpty(), "no save dialog");
    QVERIFY(display->focus(dialog));
    QVERIFY(display->xdotool({"key", "ctrl+a"}));
    QVERIFY(display->xdotool({"type", "--delay", "20", exported}));
    QVERIFY(display->xdotool({"key", "Return"}));
    QVERIFY2(QTest::qWaitFor([&] { return readFileBytes(exported).contains("\r\nM4100 T1\r\n"); },
                             30000),
             readFileBytes(exported).constData());
    QVERIFY(QTest::qWaitFor([this] { return !QFile::exists(recoveryFile); }, 30000));
    QCOMPARE(client->state(), QProcess::Running);
}

void RecoveryProcessTest::refusedOfferRemovesTheFile()
{
    QVERIFY2(offeredAfterKill(), readFileBytes(recoveryFile).constData());
    QVERIFY(display->xdotool({"key", "Tab", "Return"}));
    QVERIFY(QTest::qWaitFor([this] { return !QFile::exists(recoveryFile); }, 30000));
    QVERIFY(display->windows(client->processId(), "参数设置").isEmpty());
    QCOMPARE(client->state(), QProcess::Running);
}

// The client ends by itself, at once and normally; the edit stays.
void RecoveryProcessTest::termKeepsTheEditWithoutAQuestion()
{
    QVERIFY(startClient());
    QVERIFY2(findWindow(), "the client's window did not show");
    QVERIFY(typeEdit());
    QVERIFY(QTest::qWaitFor([this] { return fileHoldsTheEdit(); }, 30000));

    QElapsedTimer ending;
    ending.start();
    client->terminate();
    QVERIFY2(client->waitForFinished(30000), "the client asked or hung instead of ending");
    qInfo("ended %lld ms after SIGTERM", ending.elapsed());

    QCOMPARE(client->exitStatus(), QProcess::NormalExit);
    QCOMPARE(client->exitCode(), 0);
    QVERIFY(fileHoldsTheEdit());
}

// The question a board change asks about the edit is open when the SIGTERM
// comes: the client still ends by itself, keeping the edit.
void RecoveryProcessTest::termWhileTheDiscardQuestionIsOpen()
{
    QVERIFY(startClient());
    QVERIFY2(findWindow(), "the client's window did not show");
    QVERIFY(typeEdit());
    QVERIFY(QTest::qWaitFor([this] { return fileHoldsTheEdit(); }, 30000));
    QVERIFY(display->click(at(boardButtonArea(layout.menuBarHeight).center()),
                           panelArea.translated(origin)));
    QVERIFY(display->click(at(layout.boardR)));
    QVERIFY2(!display->waitForWindow(client->processId(), "参数设置").isEmpty(),
             "no question about the edit");

    client->terminate();

    QVERIFY2(client->waitForFinished(30000), "the client hung instead of ending");
    QCOMPARE(client->exitStatus(), QProcess::NormalExit);
    QCOMPARE(client->exitCode(), 0);
    QVERIFY(fileHoldsTheEdit());
}

VORLA_TEST_MAIN(RecoveryProcessTest)
#include "tst_recoveryprocess.moc"
