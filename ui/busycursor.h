#ifndef BUSYCURSOR_H
#define BUSYCURSOR_H

#include <QApplication>
#include <QCursor>

// The wait cursor while a long text or a large template is being shown; the
// window does not answer meanwhile.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

#endif // BUSYCURSOR_H
