#ifndef CONFINEDPAGE_H
#define CONFINEDPAGE_H

#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

#include "pagecontext.h"

class QStatusBar;

// Lets the web engine fetch only the files of the data tree and the page
// machinery's own addresses: a page of the tree naming a remote picture,
// style sheet or frame gets nothing, so showing a page never reaches the
// network.
class TreeOnlyRequests : public QWebEngineUrlRequestInterceptor
{
public:
    TreeOnlyRequests(const QString &appDir, QObject *parent);

    // Whether url is a file under one of the language roots of the tree.
    bool inTree(const QUrl &url) const;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    QStringList roots;
};

// The web view's page. The tree's pages are plain documents, so scripts do
// not run; the view goes only to pages of the tree, and a link to anywhere
// else opens in the system's browser while the view stays on its page.
class ConfinedPage : public QWebEnginePage
{
public:
    ConfinedPage(const PageContext &context, QStatusBar *statusBar, QObject *parent);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    PageContext context;
    QStatusBar *statusBar;
    TreeOnlyRequests *requests;
};

#endif // CONFINEDPAGE_H
