#include "busyread.h"

#include <QApplication>
#include <QFileInfo>

#include "filereading.h"

// The size only chooses whether to show the cursor; the read checks the
// file itself.
BusyRead::BusyRead(const QString &path)
    : big(QFileInfo(path).size() > FileReading::bigFile)
    , busy(big)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyRead::~BusyRead()
{
    done();
    if (big)
        FileReading::returnFreedMemory();
}

void BusyRead::done()
{
    if (busy)
        QApplication::restoreOverrideCursor();
    busy = false;
}
