#include "weblinks.h"

#include <QDesktopServices>
#include <QStatusBar>
#include <QUrl>

#include "weblinkconfig.h"

namespace {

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

// The desktop only reports that it found no browser to start; its reason
// goes to the terminal. The message stays until another replaces it, so the
// address can be copied out by hand.
void WebLinks::open(const char *url) const
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return;
    const QString text = context.englishMode
                             ? QStringLiteral("No web browser could be started to open %1")
                             : QStringLiteral("无法启动网页浏览器打开 %1");
    statusBar->showMessage(text.arg(QString::fromUtf8(url)));
}
