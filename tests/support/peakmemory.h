#ifndef PEAKMEMORY_H
#define PEAKMEMORY_H

#include <QFile>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <thread>

// The resident memory of this process from /proc/self/status, in kB, and
// the kernel's peak of it, which resetPeak() starts again from the current
// size so that one process can measure several phases.
namespace PeakMemory {

inline qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+) kB$").arg(field),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

inline qint64 residentKb() { return statusKb("VmRSS"); }
inline qint64 peakKb() { return statusKb("VmHWM"); }

// What the program holds on the C library's heap, freed blocks the
// allocator keeps not counted; a sanitizer's own allocator is not in it.
inline qint64 heapInUseKb()
{
    return static_cast<qint64>(mallinfo2().uordblks / 1024);
}

inline bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Ends the process once its resident memory passes limitKb, so that a page
// that eats memory fails its test long before it takes the machine.
class Guard
{
public:
    explicit Guard(qint64 limitKb)
        : watcher([this, limitKb] {
            while (!done) {
                const qint64 resident = residentKb();
                if (resident > limitKb) {
                    std::fprintf(stderr, "resident memory %lld kB passed the limit of %lld kB\n",
                                 static_cast<long long>(resident), static_cast<long long>(limitKb));
                    std::_Exit(EXIT_FAILURE);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        })
    {
    }
    ~Guard()
    {
        done = true;
        watcher.join();
    }
    Guard(const Guard &) = delete;
    Guard &operator=(const Guard &) = delete;

private:
    std::atomic<bool> done{false};
    std::thread watcher;
};

} // namespace PeakMemory

#endif // PEAKMEMORY_H
