// The floor for the client's memory after every page: a bare web view
// showing the same pages in turn, then reporting its memory.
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
    view.show();
    for (int i = 1; i < argc; ++i) {
        const QUrl page = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i]));
        if (!actAndWait(&view, &QWebEngineView::loadFinished, [&] { view.setUrl(page); }))
            return 1;
    }
    settleThenReportMemory();
    return app.exec();
}
