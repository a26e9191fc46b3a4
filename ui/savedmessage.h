#ifndef SAVEDMESSAGE_H
#define SAVEDMESSAGE_H

#include <QString>

class QStatusBar;

// Tells in the status bar, for ten seconds, where a file the user asked for
// was saved, with the reminder to eject the drive it lies on. The path is
// shortened in its middle where the whole message would not fit, so the
// reminder always shows; the bar's tooltip holds the whole path while the
// message stands.
void showSavedMessage(QStatusBar *bar, bool english, const QString &savedFile);

#endif // SAVEDMESSAGE_H
