#include "systembrowser.h"

#include <QDesktopServices>
#include <QStatusBar>
#include <QUrl>

#include "texts.h"

// The desktop only reports that it found no browser to start; its reason
// goes to the terminal. The message stays until another replaces it, so the
// address can be copied out by hand.
void SystemBrowser::open(const QUrl &url, bool englishMode, QStatusBar *statusBar)
{
    if (QDesktopServices::openUrl(url))
        return;
    const QString text = TextsIn(englishMode).translate(
            "SystemBrowser", "No web browser could be started to open %1");
    statusBar->showMessage(text.arg(url.toString()));
}
