#include "busyread.h"

#include <QFileInfo>

#include "filereading.h"

// The size only chooses whether to show the cursor; the read checks the
// file itself.
BusyRead::BusyRead(const QString &path)
    : big(QFileInfo(path).size() > FileReading::bigFile)
{
    if (big)
        cursor.emplace();
}

BusyRead::~BusyRead()
{
    done();
    if (big)
        FileReading::returnFreedMemory();
}

void BusyRead::done()
{
    cursor.reset();
}
