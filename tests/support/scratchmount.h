#ifndef SCRATCHMOUNT_H
#define SCRATCHMOUNT_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sched.h>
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

// A file or folder made to appear at another path, e.g. a writable file
// inside a read-only folder. Needs root, like ScratchMount.
class BindMount
{
public:
    BindMount(const QString &source, const QString &target)
        : target(QFile::encodeName(target))
    {
        mounted = ::mount(QFile::encodeName(source).constData(), this->target.constData(), nullptr,
                          MS_BIND, nullptr)
                  == 0;
    }
    ~BindMount()
    {
        if (mounted)
            ::umount2(target.constData(), MNT_DETACH);
    }
    BindMount(const BindMount &) = delete;
    BindMount &operator=(const BindMount &) = delete;

    bool isMounted() const { return mounted; }

private:
    QByteArray target;
    bool mounted = false;
};

// Gives the process a mount table of its own: what it mounts afterwards no
// other program sees (the file dialogs of tests running beside it would list
// a drive mounted here), and it goes when the process ends. Call it before
// the first thread starts. Needs root, like ScratchMount.
inline bool usePrivateMounts()
{
    return ::unshare(CLONE_NEWNS) == 0
           && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

#endif // SCRATCHMOUNT_H
