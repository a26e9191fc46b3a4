#include "benchprobe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>

namespace {

qint64 pssKb(qint64 pid)
{
    QFile file(QString("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The web engine runs its renderer and GPU work in child processes.
qint64 processTreePssKb()
{
    QMultiMap<qint64, qint64> children;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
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

} // namespace

void reportWhenLoaded(QWebEngineView *view)
{
    QObject::connect(view, &QWebEngineView::loadFinished, [](bool ok) {
        std::printf("ready_ms=%lld pss_kb=%lld ok=%d\n",
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                    static_cast<long long>(processTreePssKb()), ok ? 1 : 0);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}
