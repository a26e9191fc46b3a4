#include "toolkittexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
// Qt 5 words the few system errors it names itself in English, in every
// language; Qt 6 translates them. They stay as Qt 5 had them, so that a
// reason reads the same under both.
class ToolkitTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override
    {
        static const QByteArrayList systemErrors = {"Permission denied", "Too many open files",
                                                    "No such file or directory",
                                                    "No space left on device"};
        if (qstrcmp(context, "QIODevice") == 0 && systemErrors.contains(sourceText))
            return QString();
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// Owned by the application, so it goes with it.
QPointer<QTranslator> installed;

bool exchange(bool english, const QString &folder)
{
    // Deleting a translator takes it out of the application.
    delete installed;
    if (english)
        return true;
    auto *translator = new ToolkitTranslator(QCoreApplication::instance());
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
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
