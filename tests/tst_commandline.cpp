// How the command line is read before and after the toolkit has taken its
// own options out of it.
#include <QTest>

#include "commandline.h"

using CommandLine::Reading;

// Checks the two readings of a command line. The first may only answer a request for help or the
// version and otherwise lets the program run; the second picks the file to open or refuses an
// option nobody took. Each table row holds bare arguments, which line() turns into a full list
// before a reading gets them, and the returned outcome, text and file are compared with the row.
Q_DECLARE_METATYPE(Reading::Outcome)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void beforeToolkit_data();
    void beforeToolkit();
    void afterToolkit_data();
    void afterToolkit();
    void helpNamesTheOptions();
};

namespace {

// Puts the program's own path first, as in the list a real start delivers. The path comes from the
// application object, so one must exist by the time this is called.
QStringList line(const QStringList &arguments)
{
    return QStringList{QCoreApplication::applicationFilePath()} + arguments;
}

} // namespace

void TestCommandLine::beforeToolkit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Reading::Outcome>("outcome");

    const auto answer = Reading::Answer;
    const auto run = Reading::Run;
    QTest::newRow("nothing") << QStringList() << run;
    QTest::newRow("--help") << QStringList{"--help"} << answer;
    QTest::newRow("-h") << QStringList{"-h"} << answer;
    QTest::newRow("--version") << QStringList{"--version"} << answer;
    QTest::newRow("-v") << QStringList{"-v"} << answer;
    QTest::newRow("a file") << QStringList{"machine.gcode"} << run;
    // Still the toolkit's to take, or to leave over for the second reading.
    QTest::newRow("a toolkit option") << QStringList{"-style", "fusion"} << run;
    // The first reading cannot tell a mistake from an option meant for the toolkit, so it lets
    // this pass; the same argument is refused in afterToolkit_data.
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << run;
    // Not a bundle of letters that holds -h or -v.
    QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "look.qss"} << run;
    // Read letter by letter, this would contain a v and print the version.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << run;
    QTest::newRow("help among toolkit options")
        << QStringList{"-reverse", "--help", "-platform", "offscreen"} << answer;
    // A bare -- ends the options, so what follows is a file name even if it looks like a request
    // for help.
    QTest::newRow("a file called --help") << QStringList{"--", "--help"} << run;
}

void TestCommandLine::beforeToolkit()
{
    QFETCH(QStringList, arguments);
    QFETCH(Reading::Outcome, outcome);

    const Reading reading = CommandLine::beforeToolkit(line(arguments));
    QCOMPARE(reading.outcome, outcome);
    // Text comes with an answer and must be absent when the program is to run.
    QCOMPARE(reading.text.isEmpty(), outcome == Reading::Run);
}

void TestCommandLine::afterToolkit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Reading::Outcome>("outcome");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    const auto run = Reading::Run;
    const auto refuse = Reading::Refuse;
    QTest::newRow("nothing") << QStringList() << run << QString() << QString();
    QTest::newRow("a file") << QStringList{"machine.gcode"} << run << "machine.gcode" << QString();
    QTest::newRow("a file with blanks and Chinese")
        << QStringList{"/tmp/机器 参数.gcode"} << run << "/tmp/机器 参数.gcode" << QString();
    // Further files are ignored without a refusal.
    QTest::newRow("two files: the first") << QStringList{"a.gcode", "b.gcode"} << run << "a.gcode"
                                          << QString();
    QTest::newRow("a file that looks like an option")
        << QStringList{"--", "-x.gcode"} << run << "-x.gcode" << QString();
    QTest::newRow("an unknown option")
        << QStringList{"--bogus"} << refuse << QString() << "Unknown option 'bogus'.";
    // A refusal wins over the file beside it, and the file stays empty.
    QTest::newRow("an unknown option beside a file")
        << QStringList{"machine.gcode", "-x"} << refuse << QString() << "Unknown option 'x'.";
}

void TestCommandLine::afterToolkit()
{
    QFETCH(QStringList, arguments);
    QFETCH(Reading::Outcome, outcome);
    QFETCH(QString, file);
    QFETCH(QString, message);

    const Reading reading = CommandLine::afterToolkit(line(arguments));
    QCOMPARE(reading.outcome, outcome);
    QCOMPARE(reading.file, file);
    if (outcome == Reading::Refuse) {
        // The application's name in front tells a reader of the terminal which program is
        // complaining.
        QVERIFY2(reading.text.startsWith(QCoreApplication::applicationName() + ": "),
                 qPrintable(reading.text));
        // Only part of the text is compared, so the refusal may say more than the message.
        QVERIFY2(reading.text.contains(message), qPrintable(reading.text));
    }
}

void TestCommandLine::helpNamesTheOptions()
{
    const QString help = CommandLine::beforeToolkit(line({"--help"})).text;
    for (const char *part : {"Usage:", "[file]", "-h, --help", "-v, --version"})
        QVERIFY2(help.contains(part), part);
    QVERIFY(!help.contains("--help-all"));
    const QString version = CommandLine::beforeToolkit(line({"--version"})).text;
    // The macro is a string literal joined to its neighbours at compile time; the closing line
    // break belongs to the text.
    QCOMPARE(version, QCoreApplication::applicationName() + " " VORLA_PROJECT_VERSION "\n");
    // A version request that reaches the second reading gets the same text as in the first.
    QCOMPARE(CommandLine::afterToolkit(line({"-v"})).text, version);
}

// Creates a QCoreApplication without a GUI, which the application path and name used above rely
// on.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
