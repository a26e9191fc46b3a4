/*
 * Hands fixed addresses, set at build time through macros, to the desktop's URL handler; only the
 * shop link depends on the language mode.
 */
#include "weblinks.h"

#include <QDesktopServices>
#include <QUrl>

#include "weblinkconfig.h"

namespace {

// Each macro must expand to a string literal, as it initialises a char array.
const char websiteUrl[] = VORLA_WEBSITE_URL;
const char cloudUrl[] = VORLA_CLOUD_URL;
const char shopUrl[] = VORLA_SHOP_URL;
const char englishHelpUrl[] = VORLA_ENGLISH_HELP_URL;

void openExternal(const char *url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace

WebLinks::WebLinks(const PageContext &context)
    : context(context)
{
}

void WebLinks::openWebsite() const
{
    openExternal(websiteUrl);
}

void WebLinks::openCloud() const
{
    openExternal(cloudUrl);
}

void WebLinks::openShop() const
{
    openExternal(context.englishMode ? englishHelpUrl : shopUrl);
}
