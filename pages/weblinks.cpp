/*
 * Sends addresses fixed at build time to the system browser: the public methods only choose one,
 * and open() adds the current language and the status bar.
 */
#include "weblinks.h"

#include <QUrl>

#include "systembrowser.h"
#include "weblinkconfig.h"

namespace {

// These are array initialisers, so each macro has to expand to a string literal.
const char websiteUrl[] = VORLA_WEBSITE_URL;
const char cloudUrl[] = VORLA_CLOUD_URL;
const char shopUrl[] = VORLA_SHOP_URL;
const char englishHelpUrl[] = VORLA_ENGLISH_HELP_URL;

} // namespace

WebLinks::WebLinks(const PageContext &context, QStatusBar *statusBar)
    : context(context)
    , statusBar(statusBar)
{
}

void WebLinks::openWebsite() const
{
    open(websiteUrl);
}

void WebLinks::openCloud() const
{
    open(cloudUrl);
}

void WebLinks::openShop() const
{
    open(context.englishMode ? englishHelpUrl : shopUrl);
}

void WebLinks::open(const char *url) const
{
    SystemBrowser::open(QUrl(url), context.englishMode, statusBar);
}
