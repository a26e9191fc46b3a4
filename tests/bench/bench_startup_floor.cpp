// The floor for the client's start: a bare web view showing the same page.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include "benchprobe.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QWebEngineView view;
    view.resize(1200, 864);
    reportFirstPaint();
    reportWhenLoaded(&view);
    view.setUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    view.show();
    return app.exec();
}
