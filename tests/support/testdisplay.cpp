/*
 * Runs a private virtual X server and lets a test act on it as a user would: xdotool finds,
 * focuses and clicks windows, and the screen's pixels are read from the file the server keeps in
 * screenFolder. start() has to succeed first, since it sets the display name passed to each
 * xdotool call and the layout that pixels() needs. Waiting goes through QTest::qWaitFor, which
 * keeps the test's own events running between tries.
 */
#include "testdisplay.h"

#include <QTest>
#include <QtEndian>

TestDisplay::~TestDisplay()
{
    stopServer();
}

bool TestDisplay::start(const QString &screenFolder)
{
    // A server that does not come up or answer is stopped before the next try, as one QProcess
    // cannot start a second program while the first runs. Once it answers, a screen file that
    // cannot be opened or read ends start() without another try.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startServer(screenFolder) && answers()) {
            screen.setFileName(screenFolder + "/Xvfb_screen0");
            return screen.open(QIODevice::ReadOnly) && readLayout();
        }
        stopServer();
    }
    return false;
}

QProcessEnvironment TestDisplay::environment() const
{
    // Only the child processes get this DISPLAY; the test's own environment is left alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name);
    return environment;
}

bool TestDisplay::xdotool(const QStringList &arguments, QString *output, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start("xdotool", arguments);
    // Also false when xdotool could not be started. After a kill the second wait collects the
    // process before tool is destroyed.
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    // Filled even when the exit code reports failure, but left untouched on a timeout.
    if (output)
        *output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// xdotool's own name match also lets through windows whose title is not
// Latin-1, so each name is compared here.
QStringList TestDisplay::windows(qint64 pid, const QString &title) const
{
    // The result of the search is not checked: with no match, found stays empty and so does the
    // list.
    QString found;
    xdotool({"search", "--onlyvisible", "--pid", QString::number(pid), "--name", "."}, &found);
    QStringList matching;
    for (const QString &id : found.split('\n', Qt::SkipEmptyParts)) {
        QString windowName;
        // A window may close between the search and this call; it is then left out.
        if (xdotool({"getwindowname", id}, &windowName) && windowName.startsWith(title))
            matching.append(id);
    }
    return matching;
}

QString TestDisplay::waitForWindow(qint64 pid, const QString &title, int timeoutMs) const
{
    QString id;
    const bool shown = QTest::qWaitFor(
        [&] {
            // value(0) gives an empty string for an empty list, which keeps the wait going.
            id = windows(pid, title).value(0);
            return !id.isEmpty();
        },
        timeoutMs);
    return shown ? id : QString();
}

bool TestDisplay::focus(const QString &id) const
{
    return QTest::qWaitFor(
        [&] {
            QString now;
            // Asked again on each try, since only the focus read back afterwards counts.
            xdotool({"windowfocus", "--sync", id});
            return xdotool({"getwindowfocus"}, &now) && now == id;
        },
        eventTimeoutMs);
}

bool TestDisplay::origin(const QString &id, QPoint *corner) const
{
    QString geometry;
    if (!xdotool({"getwindowgeometry", "--shell", id}, &geometry))
        return false;
    for (const QString &line : geometry.split('\n')) {
        // The output has lines such as "X=160"; mid(2) leaves the number.
        if (line.startsWith("X="))
            corner->setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            corner->setY(line.mid(2).toInt());
    }
    return true;
}

bool TestDisplay::click(const QPoint &point, const QRect &watched)
{
    // Taken before the click, or a quick repaint would already be in it and no change would be
    // seen. A null rectangle skips the wait.
    const QByteArray before = watched.isNull() ? QByteArray() : pixels(watched);
    return xdotool({"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()),
                    "click", "1"})
           && (watched.isNull() || waitForChange(watched, before));
}

QByteArray TestDisplay::pixels(const QRect &area)
{
    QByteArray result;
    // bottom() is the last row inside the area, hence <=. For an area at (10, 20) of 2 x 3 pixels
    // this reads rows 20 to 22, each 8 bytes from byte 40 of its line.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        screen.seek(pixelOffset + y * lineBytes + area.left() * 4);
        result += screen.read(area.width() * 4);
    }
    return result;
}

bool TestDisplay::waitForChange(const QRect &area, const QByteArray &before, int timeoutMs)
{
    return QTest::qWaitFor([&] { return pixels(area) != before; }, timeoutMs);
}

bool TestDisplay::startServer(const QString &screenFolder)
{
    // The server writes its display number once it accepts clients. It must
    // not reset when its last client goes: a client started right after a
    // killed one would find no server to connect to.
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-fbdir",
                          screenFolder, "-nolisten", "tcp", "-noreset"});
    if (!server.waitForStarted()
        || !QTest::qWaitFor([this] { return server.canReadLine(); }, eventTimeoutMs))
        return false;
    // The line "99" becomes the display name ":99".
    name = ":" + QString::fromLatin1(server.readLine()).trimmed();
    return true;
}

bool TestDisplay::answers() const
{
    // One call may hang for 15 seconds while the server is still coming up, so the whole wait is
    // longer.
    return QTest::qWaitFor([this] { return xdotool({"getdisplaygeometry"}, nullptr, 15000); },
                           60000);
}

void TestDisplay::stopServer()
{
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(5000);
    }
}

// The screen file is an X window dump: a big-endian header, the colour
// table, then 32-bit pixels line by line.
bool TestDisplay::readLayout()
{
    // The fixed part of the header is 25 fields of 4 bytes.
    const QByteArray header = screen.read(100);
    if (header.size() < 100)
        return false;
    const auto field = [&header](int index) {
        return qFromBigEndian<quint32>(header.constData() + 4 * index);
    };
    const quint32 headerSize = field(0);
    const quint32 bitsPerPixel = field(11);
    lineBytes = field(12);
    const quint32 colours = field(19);
    // The header's own size is used because the window name follows the fixed fields. With 160
    // bytes and 256 colours of 12 bytes each, the pixels start at 160 + 3072 = 3232.
    pixelOffset = headerSize + colours * 12;
    // pixels() counts 4 bytes for each pixel, so another depth is refused.
    return bitsPerPixel == 32;
}
