#include "savedmessage.h"

#include <QDir>
#include <QSizeGrip>
#include <QStatusBar>

#include "removabledrives.h"

namespace {

// The bar draws its message on one line from 6 pixels in up to its size
// grip, or up to 12 pixels short of its right edge without one.
int messageWidth(const QStatusBar *bar)
{
    const QSizeGrip *grip = bar->findChild<QSizeGrip *>();
    const int right = grip && grip->isVisible() ? grip->x() : bar->width() - 12;
    return right - 6;
}

} // namespace

void showSavedMessage(QStatusBar *bar, bool english, const QString &savedFile)
{
    const RemovableDrives::SavedMessage message = RemovableDrives::savedMessage(english, savedFile);
    const QFontMetrics metrics = bar->fontMetrics();
    const int room = messageWidth(bar) - metrics.horizontalAdvance(message.text(QString()));
    bar->showMessage(message.text(metrics.elidedText(message.path, Qt::ElideMiddle, room)), 10000);
    bar->setToolTip(QDir::toNativeSeparators(savedFile));
    // The tooltip goes with the message, whatever replaces or ends it.
    auto *standing = new QObject(bar);
    QObject::connect(bar, &QStatusBar::messageChanged, standing, [bar, standing] {
        bar->setToolTip(QString());
        standing->deleteLater();
    });
}
