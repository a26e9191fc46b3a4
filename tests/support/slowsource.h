#ifndef SLOWSOURCE_H
#define SLOWSOURCE_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe that a thread fills slowly: a source whose copy lasts as long
// as the test likes, e.g. long enough for the progress dialog to show. The
// test must ignore SIGPIPE: the writer outlives a reader that gave up.
class SlowSource
{
public:
    explicit SlowSource(const QString &path)
        : path(QFile::encodeName(path))
    {
        ok = ::mkfifo(this->path.constData(), 0600) == 0;
        if (ok)
            writer = std::thread([this] { feed(); });
    }
    ~SlowSource()
    {
        stop = true;
        if (writer.joinable())
            writer.join();
    }

    bool ok = false;

private:
    void feed()
    {
        int fd = -1;
        while (!stop && (fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const QByteArray block(16 * 1024, 'p');
        // Ends when the reader closes its end (EPIPE) or after 30 seconds.
        for (int i = 0; !stop && fd >= 0 && i < 3000; ++i) {
            if (::write(fd, block.constData(), block.size()) < 0 && errno != EAGAIN)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (fd >= 0)
            ::close(fd);
    }

    QByteArray path;
    std::atomic<bool> stop{false};
    std::thread writer;
};

#endif // SLOWSOURCE_H
