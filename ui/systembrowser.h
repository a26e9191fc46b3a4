#ifndef SYSTEMBROWSER_H
#define SYSTEMBROWSER_H

class QStatusBar;
class QUrl;

// Web addresses leave the client for the system's browser, which runs on its
// own. When none can be started, the status bar says so and gives the
// address to type in elsewhere.
namespace SystemBrowser {

void open(const QUrl &url, bool englishMode, QStatusBar *statusBar);

} // namespace SystemBrowser

#endif // SYSTEMBROWSER_H
