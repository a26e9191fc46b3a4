#ifndef WEBLINKS_H
#define WEBLINKS_H

#include "pagecontext.h"

// The maker's pages the top bar's link buttons open in the system browser.
// The browser runs on its own; its outcome is not the client's concern.
class WebLinks
{
public:
    explicit WebLinks(const PageContext &context);

    void openWebsite() const;
    void openCloud() const;
    // The shop, or in English the help page.
    void openShop() const;

private:
    PageContext context;
};

#endif // WEBLINKS_H
