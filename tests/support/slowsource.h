#ifndef SLOWSOURCE_H
#define SLOWSOURCE_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <thread>
#include <unistd.h>

// A regular file whose every read waits a while: a source whose copy lasts
// as long as the test likes, e.g. long enough for the progress dialog to
// show. (A copy refuses a pipe.) Each read waits for a thread to allow it,
// 40 ms later; after half a minute reads fail. The file is sparse and so
// large that the copy's share done stays below a thousandth meanwhile, as
// if its size were unknown. Holding up reads needs root; ok is false
// without it.
class SlowSource
{
public:
    explicit SlowSource(const QString &path)
    {
        QFile file(path);
        const bool made = file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 36);
        file.close();
        notifier = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_NONBLOCK,
                                   O_RDONLY | O_LARGEFILE);
        ok = made && notifier >= 0
             && ::fanotify_mark(notifier, FAN_MARK_ADD, FAN_ACCESS_PERM, AT_FDCWD,
                                QFile::encodeName(path).constData())
                    == 0;
        if (ok)
            answerer = std::thread([this] { answer(); });
    }
    ~SlowSource()
    {
        stop = true;
        if (answerer.joinable())
            answerer.join();
        // Reads still waiting are allowed as the notifier goes.
        if (notifier >= 0)
            ::close(notifier);
    }
    SlowSource(const SlowSource &) = delete;
    SlowSource &operator=(const SlowSource &) = delete;

    bool ok = false;

    // Whether reads can be held up here at all.
    static bool available()
    {
        const QTemporaryDir dir;
        return dir.isValid() && SlowSource(dir.filePath("probe")).ok;
    }

private:
    void answer()
    {
        alignas(fanotify_event_metadata) char buffer[4096];
        while (!stop) {
            pollfd waiting{notifier, POLLIN, 0};
            if (::poll(&waiting, 1, 10) <= 0)
                continue;
            const ssize_t length = ::read(notifier, buffer, sizeof buffer);
            auto *event = reinterpret_cast<fanotify_event_metadata *>(buffer);
            for (ssize_t left = length; FAN_EVENT_OK(event, left);
                 event = FAN_EVENT_NEXT(event, left)) {
                for (int slept = 0; slept < 40 && !stop; slept += 5)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                const fanotify_response reply{event->fd,
                                              __u32(++reads < 750 ? FAN_ALLOW : FAN_DENY)};
                if (::write(notifier, &reply, sizeof reply) < 0)
                    stop = true; // the read goes on when the notifier closes
                ::close(event->fd);
            }
        }
    }

    int notifier = -1;
    int reads = 0;
    std::atomic<bool> stop{false};
    std::thread answerer;
};

#endif // SLOWSOURCE_H
