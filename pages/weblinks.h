#ifndef WEBLINKS_H
#define WEBLINKS_H

#include "pagecontext.h"

class QStatusBar;

// The maker's pages the top bar's link buttons open in the system browser.
class WebLinks
{
public:
    WebLinks(const PageContext &context, QStatusBar *statusBar);

    void openWebsite() const;
    void openCloud() const;
    // The shop, or in English the help page.
    void openShop() const;

private:
    void open(const char *url) const;

    PageContext context;
    QStatusBar *statusBar;
};

#endif // WEBLINKS_H
