#ifndef BUSYREAD_H
#define BUSYREAD_H

#include <QString>

#include <optional>

#include "busycursor.h"

// Around the read of a file that may be big: the busy cursor until done(),
// and at the end the memory its buffers took handed back to the system.
// Declared before the buffers, so that they are freed first.
class BusyRead
{
public:
    explicit BusyRead(const QString &path);
    ~BusyRead();
    BusyRead(const BusyRead &) = delete;
    BusyRead &operator=(const BusyRead &) = delete;

    // The user's cursor back, before a message box.
    void done();

private:
    const bool big;
    std::optional<BusyCursor> cursor;
};

#endif // BUSYREAD_H
