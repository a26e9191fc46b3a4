#include "toolkittexts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include "qtversions.h"

namespace {
// Owned by the application, so it goes with it.
QPointer<QTranslator> installed;

bool exchange(bool english, const QString &folder)
{
    // Deleting a translator takes it out of the application.
    delete installed;
    if (english)
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
} // namespace

QString ToolkitTexts::systemFolder()
{
    return QtVersions::translationsFolder();
}

bool ToolkitTexts::use(bool english, const QString &folder)
{
    const bool loaded = exchange(english, folder);
    // Every widget and view hears of the change, and the declarative views
    // rebuild their rows on it: now, before the caller lays out the pages in
    // the new language, not under the user's next click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return loaded;
}
