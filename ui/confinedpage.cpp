#include "confinedpage.h"

#include <QDir>
#include <QWebEngineSettings>

#include <algorithm>

#include "boardcatalogue.h"
#include "systembrowser.h"

namespace {

// The blank page is what the view shows for a page it refused to read; data
// addresses are the engine's own inline pictures.
bool engineOwn(const QUrl &url)
{
    return url == QUrl(QStringLiteral("about:blank")) || url.scheme() == QLatin1String("data");
}

} // namespace

TreeOnlyRequests::TreeOnlyRequests(const QString &appDir, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , roots{QDir::cleanPath(appDir + DataTree::languageRoot(false)) + '/',
            QDir::cleanPath(appDir + DataTree::languageRoot(true)) + '/'}
{
}

// The engine resolves "../" in a page's links before it asks, so a link out
// of the tree arrives as a path outside the roots.
bool TreeOnlyRequests::inTree(const QUrl &url) const
{
    if (!url.isLocalFile())
        return false;
    const QString path = QDir::cleanPath(url.toLocalFile());
    return std::any_of(roots.begin(), roots.end(),
                       [&](const QString &root) { return path.startsWith(root); });
}

void TreeOnlyRequests::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    info.block(!inTree(url) && !engineOwn(url));
}

ConfinedPage::ConfinedPage(const PageContext &context, QStatusBar *statusBar, QObject *parent)
    : QWebEnginePage(parent)
    , context(context)
    , statusBar(statusBar)
    , requests(new TreeOnlyRequests(context.appDir, this))
{
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    setUrlRequestInterceptor(requests);
}

// Only a click is the user's wish to go there; anything else leading out of
// the tree (a frame, a redirect, a form) is dropped.
bool ConfinedPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool)
{
    if (requests->inTree(url) || engineOwn(url))
        return true;
    if (type == NavigationTypeLinkClicked)
        SystemBrowser::open(url, context.englishMode, statusBar);
    return false;
}
