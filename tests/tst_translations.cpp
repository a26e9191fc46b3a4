// The translations kept in the repository: complete, compiled into the
// client as they stand, and holding every text of the code and the form.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "texts.h"

namespace {

// One message of a translation file, with the context it stands under.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty

    // The unit separator keeps the three parts apart, so that a context "ab" with source "c" does
    // not give the same key as "a" with "bc".
    QString key() const { return context + '\x1f' + source + '\x1f' + comment; }
};

// Gives the entries in file order. A file that cannot be opened gives an empty list, which the
// size check in everyTextIsTranslated catches.
QVector<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QVector<Message> messages;
    QString context;
    Message message;
    // readNextStartElement also returns false at a closing tag, so atEnd decides whether to go on
    // and the check below skips those tags. A parse error counts as the end, and the entries read
    // up to then are returned.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A fresh message, so that the comment of the one before does not stick to an entry
            // without a comment.
            message = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText moves the reader on to the
            // closing tag, where the attributes are gone.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            // The entry is stored here, so its source and comment must stand before the
            // translation in the file.
            messages << message;
        }
    }
    return messages;
}

const QString sourceDir = QStringLiteral(VORLA_SOURCE_DIR);

QString tsPath(bool english)
{
    return sourceDir + (english ? "/translations/vorla_en.ts" : "/translations/vorla_zh_CN.ts");
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void theBuildCompilesTheFiles_data();
    void theBuildCompilesTheFiles();
    void theFilesHoldEveryTextOfTheCode();
    void aLanguageIsLookedUpInItsOwnTable();
};

void TranslationsTest::everyTextIsTranslated_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void TranslationsTest::everyTextIsTranslated()
{
    QFETCH(bool, english);
    const QVector<Message> messages = readTs(tsPath(english));
    // Without this an unreadable file would pass, since the loop would have nothing to check.
    QVERIFY(messages.size() > 50);
    for (const Message &message : messages) {
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + ": " + message.source));
        QVERIFY2(!message.translation.isEmpty(), qPrintable(message.source));
    }
}

void TranslationsTest::theBuildCompilesTheFiles_data()
{
    everyTextIsTranslated_data();
}

// Every entry, disambiguated ones included, reads in the client as written
// in the file.
void TranslationsTest::theBuildCompilesTheFiles()
{
    QFETCH(bool, english);
    const QTranslator *table = Texts::table(english);
    for (const Message &message : readTs(tsPath(english))) {
        // A named copy, because the pointer handed to translate must stay valid during the call.
        // An entry without a comment passes a null pointer, which means no disambiguation.
        const QByteArray comment = message.comment.toUtf8();
        QCOMPARE(table->translate(message.context.toUtf8(), message.source.toUtf8(),
                                  comment.isEmpty() ? nullptr : comment.constData()),
                 message.translation);
    }
}

// The files' own update, run on copies, finds nothing new and nothing gone.
void TranslationsTest::theFilesHoldEveryTextOfTheCode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList copies;
    // Chinese first, then English; the comparison below picks the files by the same order.
    for (const bool english : {false, true}) {
        const QString copy = dir.filePath(QFileInfo(tsPath(english)).fileName());
        QVERIFY(QFile::copy(tsPath(english), copy));
        copies << copy;
    }
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUPDATE", VORLA_LUPDATE);
    update.setProcessEnvironment(environment);
    update.start(sourceDir + "/scripts/update-translations.sh", copies);
    // Waits up to two minutes; it is also false when the script could not be started.
    QVERIFY(update.waitForFinished(120000));
    QCOMPARE(update.exitCode(), 0);
    for (int i = 0; i < 2; ++i) {
        QVector<Message> before = readTs(i ? tsPath(true) : tsPath(false));
        // The copy was rewritten in place by the script. Translation and type are part of the
        // compared strings, so a text newly marked as vanished shows up as well as an added one.
        QVector<Message> after = readTs(copies.at(i));
        QStringList beforeKeys, afterKeys;
        for (const Message &m : before)
            beforeKeys << m.key() + '\x1f' + m.translation + m.type;
        for (const Message &m : after)
            afterKeys << m.key() + '\x1f' + m.translation + m.type;
        // Sorted, so that a mere change of order in the file is no difference.
        beforeKeys.sort();
        afterKeys.sort();
        QCOMPARE(afterKeys, beforeKeys);
    }
}

// A text asked for in one language comes from that table, whichever table
// the application has installed.
void TranslationsTest::aLanguageIsLookedUpInItsOwnTable()
{
    Texts::use(true);
    // English is installed at this point, so the Chinese answer can come from the requested table
    // alone. The two blanks at the end belong to the source text and must match.
    QCOMPARE(TextsIn(false).translate("Navigation", "Store  "), QString("购买链接"));
    QCOMPARE(TextsIn(true).translate("Navigation", "Store  "), QString("Store  "));
    Texts::use(false);
    QCOMPARE(TextsIn(true).translate("Navigation", "Engilsh"), QString("Engilsh"));
    QCOMPARE(TextsIn(false).translate("Navigation", "Engilsh"), QString("中文"));
    // The ordinary lookup goes through the installed table, which is Chinese since the last
    // switch.
    QCOMPARE(QCoreApplication::translate("Navigation", "Engilsh"), QString("中文"));
    // The same source has two Chinese texts: the disambiguation picks the first, and the lookup
    // without one must not return it.
    QCOMPARE(TextsIn(false).translate("PanelLists", "USB port external", "VorLa M lite"),
             QString("USB驱动模块"));
    QCOMPARE(TextsIn(false).translate("PanelLists", "USB port external"), QString("USB外接模块"));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
