/*
 * Starts an Xvfb process, learns from its output which display it took, and runs the current test
 * executable again as a child process. Call start first and go on only if it returns true, because
 * environment uses the name it fills in.
 */
#include "owndesktop.h"

#include <QCoreApplication>
#include <QRegularExpression>

OwnDesktop::~OwnDesktop()
{
    server.terminate();
    server.waitForFinished();
}

bool OwnDesktop::start(const QString &screen)
{
    server.start("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", screen});
    if (!server.waitForStarted())
        return false;
    // The number may arrive in pieces, so this waits for a whole line; the 60 seconds apply to
    // each wait.
    while (!server.canReadLine())
        if (!server.waitForReadyRead(60000))
            return false;
    // A line "99" becomes the display name ":99".
    name = ':' + QString::fromLatin1(server.readLine()).trimmed();
    return true;
}

QProcessEnvironment OwnDesktop::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name);
    return environment;
}

QString OwnDesktop::runThisProgram(const QProcessEnvironment &environment)
{
    QProcess tests;
    tests.setProcessEnvironment(environment);
    tests.setProcessChannelMode(QProcess::MergedChannels);
    tests.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!tests.waitForFinished(600000))
        return "the tests did not end";
    const QString output = QString::fromUtf8(tests.readAll());
    // Skipped tests still exit with 0, so the totals line must also show at least one pass and no
    // skips.
    const bool passed = tests.exitStatus() == QProcess::NormalExit && tests.exitCode() == 0
                        && output.contains(QRegularExpression(
                            "Totals: [1-9][0-9]* passed, 0 failed, 0 skipped"));
    return passed ? QString() : output;
}
