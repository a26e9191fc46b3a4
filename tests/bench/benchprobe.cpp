/*
 * Prints start-up times and memory figures as key=value lines on stdout, then ends the event loop.
 * The first paint and the finished page load each report through oneDone, and whichever comes
 * second quits. Memory is read from /proc, for this process alone or summed over its process tree.
 * The application object must exist before the paint probe is installed on it.
 */
#include "benchprobe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTimer>

#include <functional>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>

namespace {

// A "Name:   <n> kB" line of a /proc file.
qint64 procFieldKb(const QString &path, const QByteArray &name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Pss splits shared pages among the processes mapping them, so summing it over a tree does not
// count them twice. An unreadable process adds 0.
qint64 pssKb(qint64 pid)
{
    return procFieldKb(QString("/proc/%1/smaps_rollup").arg(pid), "Pss:");
}

} // namespace

qint64 residentKb()
{
    return procFieldKb("/proc/self/status", "VmRSS:");
}

qint64 processTreePssKb()
{
    QMultiMap<qint64, qint64> children;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        // A process can exit between the listing and this open.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The name in parentheses may itself hold blanks or ")", so splitting starts after the
        // last one: "42 (a) b) S 7 ..." gives "S", "7", and field 1 is the parent.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), pid);
    }
    qint64 total = 0;
    QList<qint64> pending = {getpid()};
    while (!pending.isEmpty()) {
        const qint64 pid = pending.takeLast();
        total += pssKb(pid);
        pending.append(children.values(pid));
    }
    return total;
}

namespace {

// The first paint event of any widget: the window's first repaint begins.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const std::function<void()> &painted)
        : painted(painted)
    {
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            // Removed before reporting, so later paints cannot count again.
            QCoreApplication::instance()->removeEventFilter(this);
            std::printf("painted_ms=%lld\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            painted();
        }
        // The widget still gets its paint event.
        return false;
    }

private:
    std::function<void()> painted;
};

} // namespace

namespace {
void oneDone()
{
    static int outstanding = 2;
    if (--outstanding == 0)
        QCoreApplication::quit();
}
} // namespace

void reportFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint(oneDone));
}

void reportWhenLoaded(QWebEngineView *view)
{
    // A failed load counts as done too, printed with ok=0.
    QObject::connect(view, &QWebEngineView::loadFinished, [](bool ok) {
        std::printf("ready_ms=%lld pss_kb=%lld ok=%d\n",
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                    static_cast<long long>(processTreePssKb()), ok ? 1 : 0);
        std::fflush(stdout);
        oneDone();
    });
}

void settleThenReportMemory()
{
    QTimer::singleShot(1000, [] {
        std::printf("rss_kb=%lld pss_kb=%lld\n", static_cast<long long>(residentKb()),
                    static_cast<long long>(processTreePssKb()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}
