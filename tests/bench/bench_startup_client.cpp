// The client as it starts for a user, reporting its first repaint and when its start page is ready.
#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

#include "benchprobe.h"
#include "clientmain.h"

static void armProbe()
{
    reportFirstPaint();
    QTimer::singleShot(0, [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *view = window->findChild<QWebEngineView *>())
                reportWhenLoaded(view);
        }
    });
}
Q_COREAPP_STARTUP_FUNCTION(armProbe)

int main(int argc, char *argv[])
{
    return runClient(argc, argv);
}
