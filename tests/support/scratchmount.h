#ifndef SCRATCHMOUNT_H
#define SCRATCHMOUNT_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/mount.h>

// A small file system of the test's own mounted over a folder, for the
// failures permission bits cannot cause when the tests run as root: a
// read-only medium and a full disk. Mounting needs root; where it fails,
// isMounted() is false and the test skips.
class ScratchMount
{
public:
    // options as for tmpfs, e.g. "size=64k".
    ScratchMount(const QString &folder, const QByteArray &options)
        : folder(QFile::encodeName(folder))
    {
        mounted = ::mount("tmpfs", this->folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~ScratchMount()
    {
        if (mounted)
            ::umount2(folder.constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool isMounted() const { return mounted; }
    bool makeReadOnly()
    {
        return ::mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray folder;
    bool mounted = false;
};

#endif // SCRATCHMOUNT_H
