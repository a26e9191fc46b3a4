#include "texts.h"

#include <QCoreApplication>
#include <QTranslator>

// Outside any namespace, as the resource's initialiser is: linked from a
// static library, nothing else would pull the table in.
static void initTables()
{
    Q_INIT_RESOURCE(translations);
}

QTranslator *Texts::table(bool english)
{
    static QTranslator tables[2];
    static const bool loaded = [] {
        initTables();
        return tables[0].load(QStringLiteral(":/translations/vorla_zh_CN.qm"))
               && tables[1].load(QStringLiteral(":/translations/vorla_en.qm"));
    }();
    Q_ASSERT_X(loaded, "Texts::table", "the translations are compiled in");
    Q_UNUSED(loaded)
    return &tables[english];
}

// Installing a table twice would list it twice; each change reaches the
// widgets as one language change.
void Texts::use(bool english)
{
    QCoreApplication::removeTranslator(table(false));
    QCoreApplication::removeTranslator(table(true));
    QCoreApplication::installTranslator(table(english));
}

QString TextsIn::translate(const char *context, const char *source, const char *disambiguation) const
{
    const QString text = Texts::table(english)->translate(context, source, disambiguation);
    return text.isNull() ? QString::fromUtf8(source) : text;
}
