#ifndef ODDFILES_H
#define ODDFILES_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Files a user may pick, or find in a damaged data tree, that are no
// ordinary text file: what each reader must refuse without waiting.
namespace OddFiles {

// A named pipe with no writer; open(2) for reading waits on it for good.
inline bool makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool makeLink(const QString &target, const QString &path)
{
    return QFile::link(target, path);
}

// A file of size bytes that takes no room: no byte is written.
inline bool makeSparse(const QString &path, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const bool sized = ::ftruncate(fd, off_t(size)) == 0;
    return ::close(fd) == 0 && sized;
}

// A reader stuck on the pipe would hang the test for good; after waitMs
// this opens the pipe for writing and closes it, which lets such a reader go
// on (it then reads an empty file), so the test fails on its time instead.
class PipeRelease
{
public:
    PipeRelease(const QString &pipe, int waitMs)
        : path(QFile::encodeName(pipe))
        , thread([this, waitMs] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
            while (!stop && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (stop)
                return;
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        })
    {
    }
    ~PipeRelease()
    {
        stop = true;
        thread.join();
    }
    PipeRelease(const PipeRelease &) = delete;
    PipeRelease &operator=(const PipeRelease &) = delete;

private:
    const QByteArray path;
    std::atomic<bool> stop{false};
    std::thread thread;
};

} // namespace OddFiles

#endif // ODDFILES_H
