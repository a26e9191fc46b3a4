#include "clientmain.h"

#include <QApplication>

#include "mainwindow.h"

int runClient(int &argc, char **argv)
{
    // The declarative views and the web view share one process.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return app.exec();
}
