// The sample document tree holds every path the client reads, in both
// languages, with content that reads cleanly.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "boardcatalogue.h"
#include "templatereader.h"
#include "textcodec.h"

namespace {

// The language roots hang under the application folder as ".../data/vorla/…".
QString root(bool english)
{
    // path() drops the last component of VORLA_SAMPLE_DATA, so "/x/data" gives "/x".
    // languageRoot() must therefore start with a slash and bring that folder name itself, as the
    // two strings are simply joined.
    return QFileInfo(QStringLiteral(VORLA_SAMPLE_DATA)).path() + DataTree::languageRoot(english);
}

// Every path under a language root that the client can read for a board.
QStringList readablePaths(const BoardInfo &b)
{
    QStringList paths = {b.introductionPage(), b.templatePath(b.firstTemplate), b.firmwareNotes()};
    if (b.hasSecondTemplate())
        paths << b.templatePath(b.secondTemplate);
    // Choices count from 1, so the last valid one equals the number of size folders.
    for (int choice = 1; choice <= b.sizeFolders.size(); ++choice)
        paths << b.firmwareFolder(choice) << b.uiNotes(choice) << b.uiFolders(choice);
    for (int choice = 1; choice <= b.moduleFolders.size(); ++choice) {
        // An empty entry has no page to read, yet it still uses up its number: with a gap in
        // second place, the third folder stays choice 3.
        if (!b.moduleFolders.at(choice - 1).isEmpty())
            paths << b.modulePage(choice);
    }
    paths.removeDuplicates();
    return paths;
}

// The part of a template that must be the same in both languages. Wording that may differ is left
// out, so == can compare a Chinese template with an English one directly.
struct Lines
{
    QStringList heads, values, flags;
    bool operator==(const Lines &o) const
    {
        return heads == o.heads && values == o.values && flags == o.flags;
    }
};

Lines parameterLines(const ParameterTemplate &t)
{
    Lines lines;
    // Only the odd entries are kept; of five texts these are 1 and 3. The even ones, such as the
    // comment at 0, are skipped because they may be translated.
    for (int k = 1; k < t.texts.size(); k += 2)
        lines.heads << t.texts.at(k);
    lines.values = t.values;
    lines.flags = t.flags;
    return lines;
}

// Relative links and pictures of an HTML page or style sheet.
QStringList relativeReferences(const QString &text)
{
    // The first branch captures an href or src value in group 1, the second a url(...) value in
    // group 2, with or without quotes.
    static const QRegularExpression reference(
        R"((?:href|src)\s*=\s*["']([^"']+)["']|url\(\s*["']?([^"')]+)["']?\s*\))",
        QRegularExpression::CaseInsensitiveOption);
    // Matches targets that cannot be looked up beside the page: those with a scheme such as
    // "mailto:", bare fragments such as "#top", and those starting with "//".
    static const QRegularExpression absolute(R"(^([a-z][a-z0-9+.-]*:|#|//))",
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    auto it = reference.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        QString target = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        if (absolute.match(target).hasMatch())
            continue;
        // Fragment and query are not part of the file name: "a.htm?x=1#top" becomes "a.htm". A
        // target that was only a query ends up empty and is dropped.
        target = target.section('#', 0, 0).section('?', 0, 0);
        if (!target.isEmpty())
            found << target;
    }
    return found;
}

// Writes to problem only on failure, so the caller must pass in an empty string. A file that
// cannot be read gives empty text; one that decodes badly still returns what was decoded.
QString cleanText(const QString &path, QString *problem)
{
    DecodedText decoded;
    if (!TextCodec::readFile(path, &decoded)) {
        *problem = "cannot read";
        return {};
    }
    if (decoded.codec != "UTF-8" || decoded.text.contains(QChar::ReplacementCharacter))
        *problem = "does not decode cleanly as UTF-8";
    return decoded.text;
}

} // namespace

class DataTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void everyReadablePathExistsInBothLanguages_data();
    void everyReadablePathExistsInBothLanguages();
    void templatesReadFitAndMatchAcrossLanguages_data();
    void templatesReadFitAndMatchAcrossLanguages();
    void textsAreNonEmptyAndDecodeCleanly();
    void pageLinksResolve();
};

void DataTreeTest::everyReadablePathExistsInBothLanguages_data()
{
    QTest::addColumn<QString>("path");
    for (bool english : {false, true}) {
        // The language prefix keeps the rows apart, since both languages use the same relative
        // paths.
        QTest::newRow(qPrintable((english ? "en " : "zh ") + DataTree::startPage))
            << root(english) + DataTree::startPage;
        QTest::newRow(qPrintable((english ? "en " : "zh ") + DataTree::problemCases))
            << root(english) + DataTree::problemCases;
        for (int index = 1; index <= BoardCatalogue::boardCount; ++index) {
            for (const QString &path : readablePaths(*BoardCatalogue::board(index)))
                QTest::newRow(qPrintable((english ? "en " : "zh ") + path)) << root(english) + path;
        }
    }
}

void DataTreeTest::everyReadablePathExistsInBothLanguages()
{
    QFETCH(QString, path);
    const QFileInfo info(path);
    // exists() accepts folders as well as files; a trailing slash in the path is what marks a
    // folder for the further check.
    QVERIFY2(info.exists(), qPrintable(path));
    // A package folder offers at least one file to get.
    if (path.endsWith('/'))
        QVERIFY2(!QDir(path).entryList(QDir::Files).isEmpty(), qPrintable(path + " is empty"));
}

void DataTreeTest::templatesReadFitAndMatchAcrossLanguages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("viewHeight");
    for (int index = 1; index <= BoardCatalogue::boardCount; ++index) {
        const BoardInfo &b = *BoardCatalogue::board(index);
        // The row holds the path without a root, because the test reads the same file under both
        // language roots.
        QTest::newRow(qPrintable(b.templatePath(b.firstTemplate)))
            << b.templatePath(b.firstTemplate) << b.firstViewHeight;
        if (b.hasSecondTemplate())
            QTest::newRow(qPrintable(b.templatePath(b.secondTemplate)))
                << b.templatePath(b.secondTemplate) << b.secondViewHeight;
    }
}

void DataTreeTest::templatesReadFitAndMatchAcrossLanguages()
{
    QFETCH(QString, file);
    QFETCH(int, viewHeight);
    ParameterTemplate chinese, english;
    QCOMPARE(TemplateReader::readFile(root(false) + file, &chinese), TemplateReader::ReadStatus::Read);
    QCOMPARE(TemplateReader::readFile(root(true) + file, &english), TemplateReader::ReadStatus::Read);
    // With no flags there would be zero records, and the height check below would pass without
    // testing anything.
    QVERIFY(!chinese.flags.isEmpty());
    QCOMPARE(chinese.codec, QByteArray("UTF-8"));
    // Each record takes 120 pixels of the view below its 150-pixel header.
    const int records = chinese.flags.size();
    // Five records need 5 * 120 + 150 = 750 pixels, so a view of exactly 750 still fits. Only the
    // Chinese count is checked here; the comparison below makes the English one equal.
    QVERIFY2(records * 120 + 150 <= viewHeight,
             qPrintable(QString("%1 records do not fit %2 pixels").arg(records).arg(viewHeight)));
    QVERIFY2(parameterLines(chinese) == parameterLines(english),
             "the languages must export the same parameter lines");
    // The comments are in each language's own words.
    QVERIFY(chinese.texts.at(0) != english.texts.at(0));
}

void DataTreeTest::textsAreNonEmptyAndDecodeCleanly()
{
    QStringList texts;
    for (bool english : {false, true}) {
        texts << root(english) + DataTree::problemCases;
        for (int index = 1; index <= BoardCatalogue::boardCount; ++index) {
            const BoardInfo &b = *BoardCatalogue::board(index);
            texts << root(english) + b.firmwareNotes();
            for (int choice = 1; choice <= b.sizeFolders.size(); ++choice)
                texts << root(english) + b.uiNotes(choice);
        }
    }
    // Boards may name the same notes file, which needs checking only once.
    texts.removeDuplicates();
    for (const QString &path : texts) {
        QString problem;
        const QString text = cleanText(path, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(path + ": " + problem));
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(path + " is empty"));
    }
}

void DataTreeTest::pageLinksResolve()
{
    int pages = 0;
    QStringList broken;
    for (bool english : {false, true}) {
        // Walks the whole tree instead of the catalogue, so pages reached only through links are
        // checked too.
        QDirIterator it(root(english), {"*.htm", "*.html", "*.css"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString page = it.next();
            ++pages;
            QString problem;
            const QString text = cleanText(page, &problem);
            if (!problem.isEmpty())
                broken << page + ": " + problem;
            // Targets are resolved from the page's own folder, not the language root:
            // "../img/c.png" in "a/b.htm" is looked up as "a/../img/c.png".
            const QDir here = QFileInfo(page).dir();
            for (const QString &target : relativeReferences(text)) {
                if (!QFileInfo::exists(here.filePath(target)))
                    broken << page + " -> " + target;
            }
        }
    }
    // If no page were found, for instance under a wrong root, the list of broken links would be
    // empty and the test would pass.
    QVERIFY(pages > 0);
    // Problems are gathered over both languages and reported together, one per line, instead of
    // stopping at the first.
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
}

QTEST_APPLESS_MAIN(DataTreeTest)

#include "tst_datatree.moc"
