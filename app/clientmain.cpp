#include "clientmain.h"

#include <QApplication>
#include <QFont>

#include "mainwindow.h"

int runClient(int &argc, char **argv)
{
    // The declarative views and the web view share one process.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    installFontSubstitutes();
    MainWindow window;
    window.show();
    return app.exec();
}

void installFontSubstitutes()
{
    const QStringList families = {QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("Noto Sans CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), families);
    QFont::insertSubstitutions(QStringLiteral("微软雅黑 Light"), families);
}
