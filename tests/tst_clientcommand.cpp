// The built client's command line, run as a program: the answers that need
// no display, an option nobody knows, and the language of a first start
// from the system's locale, which the next start keeps whatever the locale
// says then.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "testsupport.h"

namespace {

const QString versionLine = QStringLiteral("vorla-client " VORLA_PROJECT_VERSION "\n");

// "V1.5" for 1.5.0.
QString title(bool english)
{
    const QString version = QStringLiteral(VORLA_PROJECT_VERSION).section('.', 0, 1);
    return (english ? QStringLiteral("VorLa Client V") : QStringLiteral("VorLa 客户端 V")) + version;
}

// The system's environment without the variables that name a locale.
QProcessEnvironment withoutLocale()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(name);
    return environment;
}

} // namespace

class TestClientCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void unknownOptionStartsNothing_data();
    void unknownOptionStartsNothing();
    void firstStartFollowsLocale_data();
    void firstStartFollowsLocale();
    void cleanup();

private:
    // Runs the client to its end; false when it did not end by itself.
    bool runToEnd(QProcess &client, const QStringList &arguments);
    // Starts the client with the settings folder; the title of its window,
    // empty when none showed.
    QString startClient(const QProcessEnvironment &environment, const QString &settings);
    // Empty while no window shows (the client makes its window anew when the
    // first view that draws with OpenGL comes).
    QString shownTitle();
    bool endClient();

    QString program;
    std::unique_ptr<QProcess> client;
};

void TestClientCommand::initTestCase()
{
    useOwnDataFolder();
    program = QCoreApplication::applicationDirPath() + "/../../vorla-client";
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
}

bool TestClientCommand::runToEnd(QProcess &client, const QStringList &arguments)
{
    client.start(program, arguments);
    if (client.waitForFinished(eventTimeoutMs) && client.exitStatus() == QProcess::NormalExit)
        return true;
    client.kill();
    client.waitForFinished();
    return false;
}

void TestClientCommand::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");

    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("--version") << QStringList{"--version"} << false;
    QTest::newRow("-v") << QStringList{"-v"} << false;
    QTest::newRow("help after a toolkit option") << QStringList{"-reverse", "--help"} << true;
    QTest::newRow("version before a file") << QStringList{"--version", "machine.gcode"} << false;
}

void TestClientCommand::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess client;
    client.setProcessEnvironment(environment);
    QVERIFY(runToEnd(client, arguments));

    const QString out = QString::fromLocal8Bit(client.readAllStandardOutput());
    QVERIFY2(client.readAllStandardError().isEmpty(), qPrintable(out));
    QCOMPARE(client.exitCode(), 0);
    if (help) {
        for (const char *part : {"Usage:", "vorla-client", "[file]", "--help", "--version"})
            QVERIFY2(out.contains(part), qPrintable(out));
    } else {
        QCOMPARE(out, versionLine);
    }
}

void TestClientCommand::unknownOptionStartsNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("--bogus") << QStringList{"--bogus"} << "vorla-client: Unknown option 'bogus'.";
    QTest::newRow("beside a file and a toolkit option")
        << QStringList{"-style", "fusion", "machine.gcode", "-x"}
        << "vorla-client: Unknown option 'x'.";
}

// The toolkit takes its options from a display; a client that started would
// run until it is closed.
void TestClientCommand::unknownOptionStartsNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("no display to start the toolkit on");

    QProcess client;
    QVERIFY(runToEnd(client, arguments));
    const QString errors = QString::fromLocal8Bit(client.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QVERIFY(client.readAllStandardOutput().isEmpty());
    QVERIFY(client.exitCode() != 0);
}

QString TestClientCommand::startClient(const QProcessEnvironment &environment,
                                       const QString &settings)
{
    QProcessEnvironment own = environment;
    own.insert("XDG_CONFIG_HOME", settings);
    client.reset(new QProcess);
    client->setProcessEnvironment(own);
    // What the client says reaches the test's log, so a failed start shows why.
    client->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client->start(program, QStringList());
    QString title;
    const auto shownOrEnded = [&] {
        return !(title = shownTitle()).isEmpty() || client->state() == QProcess::NotRunning;
    };
    const bool settled =
        client->waitForStarted(eventTimeoutMs) && QTest::qWaitFor(shownOrEnded, eventTimeoutMs);
    if (title.isEmpty())
        qWarning("the client showed no window: %s, exit code %d",
                 !settled ? "none came in time" : "it ended", client->exitCode());
    return title;
}

// SIGTERM ends the run without a close.
bool TestClientCommand::endClient()
{
    client->terminate();
    return client->waitForFinished(eventTimeoutMs) && client->exitStatus() == QProcess::NormalExit;
}

void TestClientCommand::cleanup()
{
    if (client && client->state() != QProcess::NotRunning) {
        client->kill();
        client->waitForFinished();
    }
    client.reset();
}

// The title of the client's shown window, empty while there is none. Its
// name is compared here: xdotool's own match would let non-Latin-1 titles by.
QString TestClientCommand::shownTitle()
{
    QProcess tool;
    tool.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(client->processId()),
                           "--name", "."});
    tool.waitForFinished(eventTimeoutMs);
    const QStringList windows =
        QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString &window : windows) {
        tool.start("xdotool", {"getwindowname", window});
        tool.waitForFinished(eventTimeoutMs);
        const QString name = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
        if (name.startsWith("VorLa "))
            return name;
    }
    return QString();
}

void TestClientCommand::firstStartFollowsLocale_data()
{
    QTest::addColumn<QStringList>("locale"); // NAME=value
    QTest::addColumn<bool>("english");

    QTest::newRow("LC_ALL English") << QStringList{"LC_ALL=en_US.UTF-8"} << true;
    QTest::newRow("LANG British English") << QStringList{"LANG=en_GB.UTF-8"} << true;
    QTest::newRow("LC_ALL Chinese") << QStringList{"LC_ALL=zh_CN.UTF-8"} << false;
    QTest::newRow("LANG Chinese") << QStringList{"LANG=zh_CN.UTF-8"} << false;
    QTest::newRow("C locale") << QStringList{"LANG=C.UTF-8"} << false;
    QTest::newRow("English messages, Chinese otherwise")
        << QStringList{"LANG=zh_CN.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << true;
    QTest::newRow("LC_ALL Chinese over LANG English")
        << QStringList{"LANG=en_US.UTF-8", "LC_ALL=zh_CN.UTF-8"} << false;
}

void TestClientCommand::firstStartFollowsLocale()
{
    QFETCH(QStringList, locale);
    QFETCH(bool, english);
    if (qEnvironmentVariableIsEmpty("DISPLAY")
        || QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("needs a display and xdotool");

    QProcessEnvironment environment = withoutLocale();
    for (const QString &setting : locale)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    const QTemporaryDir settings;
    QVERIFY(settings.isValid());
    QCOMPARE(startClient(environment, settings.path()), title(english));
    // A run ended without a close keeps its language all the same.
    QVERIFY(endClient());

    QProcessEnvironment other = withoutLocale();
    other.insert("LC_ALL", english ? "zh_CN.UTF-8" : "en_US.UTF-8");
    QCOMPARE(startClient(other, settings.path()), title(english));
    QVERIFY(endClient());
}

QTEST_GUILESS_MAIN(TestClientCommand)
#include "tst_clientcommand.moc"
