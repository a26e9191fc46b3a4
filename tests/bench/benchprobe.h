#ifndef BENCHPROBE_H
#define BENCHPROBE_H

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

class QWebEngineView;

// Prints "painted_ms=<wall clock ms>" when the first widget is painted
// (call before any is shown), and "ready_ms=<wall clock ms> pss_kb=
// <proportional memory of this process and its children>" when view has
// finished loading; quits once both are out.
void reportFirstPaint();
void reportWhenLoaded(QWebEngineView *view);

// Resident memory of this process alone (VmRSS), in kB.
qint64 residentKb();
// Proportional memory of this process and all its descendants (the web
// engine's renderer and GPU processes), in kB.
qint64 processTreePssKb();
// Lets the event loop run for a second so that pages finish painting, then
// prints "rss_kb=<residentKb> pss_kb=<processTreePssKb>" and quits.
void settleThenReportMemory();

// Runs action, then waits until sender emits signal (or has already emitted
// it inside action); false after 60 s.
template<typename Sender, typename Signal>
bool actAndWait(Sender *sender, Signal signal, const std::function<void()> &action)
{
    QEventLoop loop;
    bool fired = false;
    const QMetaObject::Connection connection = QObject::connect(sender, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    action();
    if (!fired)
        loop.exec();
    QObject::disconnect(connection);
    return fired;
}

#endif // BENCHPROBE_H
