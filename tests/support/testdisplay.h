#ifndef TESTDISPLAY_H
#define TESTDISPLAY_H

#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include "filesupport.h"

// An X display of the test's own for a client run as its own program, so
// that no window of another test lies under the pointer. Its pointer and
// keyboard are driven with xdotool; its screen memory lies in a file the
// test reads pixels from, so that each step is followed by watching its
// effect instead of sleeping.
class TestDisplay
{
public:
    ~TestDisplay();

    // A server can report a display it does not serve after all (a busy
    // machine, a stale server of another run): it is tried a few times, and
    // only one that answers a client counts.
    bool start(const QString &screenFolder);

    // The system's environment with this display, for the programs started.
    QProcessEnvironment environment() const;

    // Runs one xdotool command on this display; false when it failed or hung.
    bool xdotool(const QStringList &arguments, QString *output = nullptr,
                 int timeoutMs = 60000) const;

    // The shown windows of the process whose title starts so.
    QStringList windows(qint64 pid, const QString &title) const;
    // The first of them once one shows, else an empty id.
    QString waitForWindow(qint64 pid, const QString &title, int timeoutMs = eventTimeoutMs) const;
    // Without a window manager nothing hands a new window the keyboard.
    bool focus(const QString &id) const;
    // The top left corner of a window on the screen.
    bool origin(const QString &id, QPoint *corner) const;

    // Clicks at a point of the screen; with an area to watch, then waits
    // until the area shows the click's effect.
    bool click(const QPoint &point, const QRect &watched = QRect());

    // The pixels of a screen rectangle as the server has drawn them.
    QByteArray pixels(const QRect &area);
    bool waitForChange(const QRect &area, const QByteArray &before, int timeoutMs = eventTimeoutMs);

    QString name;

private:
    bool startServer(const QString &screenFolder);
    bool answers() const;
    void stopServer();
    bool readLayout();

    QProcess server;
    QFile screen;
    qint64 pixelOffset = 0;
    qint64 lineBytes = 0;
};

#endif // TESTDISPLAY_H
