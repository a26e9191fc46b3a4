#ifndef URLCATCHER_H
#define URLCATCHER_H

#include <QDesktopServices>
#include <QFile>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

// While it lives, no browser can start: the search path is an empty folder,
// the variables that name a browser are unset, and no handler takes web
// addresses. Afterwards the catcher takes them again.
class NoBrowser
{
public:
    explicit NoBrowser(UrlCatcher &catcher) : catcher(catcher), searchPath(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(emptyPath.path()));
        for (const char *variable : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP"})
            qunsetenv(variable);
        for (const char *scheme : {"https", "http"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    ~NoBrowser()
    {
        qputenv("PATH", searchPath);
        for (const char *scheme : {"https", "http"})
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }
    bool valid() const { return emptyPath.isValid(); }

private:
    UrlCatcher &catcher;
    const QByteArray searchPath;
    QTemporaryDir emptyPath;
};

#endif // URLCATCHER_H
