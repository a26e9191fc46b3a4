#include "clientmain.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

#include "mainwindow.h"

int runClient(int &argc, char **argv)
{
    // The declarative views and the web view share one process.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    installFontSubstitutes();
    MainWindow window;
    window.show();
    // The toolkit has taken its own arguments: a file left opens on its page.
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (!files.isEmpty())
        QTimer::singleShot(0, &window, [&window, file = files.first()] { window.openParameterFile(file); });
    return app.exec();
}

void installFontSubstitutes()
{
    const QStringList families = {QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("Noto Sans CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), families);
    QFont::insertSubstitutions(QStringLiteral("微软雅黑 Light"), families);
}
