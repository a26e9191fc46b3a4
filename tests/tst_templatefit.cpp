// Which template a parameter file was made for, over every template of the
// sample document tree.

#include <QDir>
#include <QDirIterator>
#include <QTest>

#include "parameterfile.h"
#include "parameterimport.h"
#include "parametertext.h"
#include "templatefit.h"
#include "templatereader.h"

// initTestCase fills samples, and fitsOf measures one file against all of them in that order. The
// candidate that TemplateFit::choose returns, and the current view given to it, are therefore
// indices into samples.
class TemplateFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyExportFindsItsOwnTemplate();
    void handTrimmedExportStaysHere();
    void fileOfNoTemplateIsRefused_data();
    void fileOfNoTemplateIsRefused();

private:
    struct Sample
    {
        QString language; // "chinese" or "english"
        QString place;    // board folder and file, the same in both languages
        ParameterTemplate read;
        QStringList heads;
    };
    QList<TemplateFit::Fit> fitsOf(const QString &fileText, const QString &language) const;
    QList<Sample> samples;
};

// Gives the text an export of the template has; flags are not needed for it.
static QString exportOf(const ParameterTemplate &t)
{
    return ParameterFile::text(t.texts, t.values);
}

void TemplateFitTest::initTestCase()
{
    const QString root = QStringLiteral(VORLA_SAMPLE_DATA "/vorla/");
    for (const QString language : {"chinese", "english"}) {
        QDirIterator it(root + language, {"*.gcode"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            Sample sample;
            sample.language = language;
            sample.place = QDir(root + language).relativeFilePath(it.next());
            // next() has moved the iterator on in the line before, so filePath() names the same
            // file here.
            QCOMPARE(TemplateReader::readFile(it.filePath(), &sample.read),
                     TemplateReader::ReadStatus::Read);
            // texts holds pairs, a comment run at 2k and its parameter line without the value at
            // 2k + 1. The heads are thus entries 1, 3, 5 and so on, which can be compared across
            // languages.
            for (int k = 1; k < sample.read.texts.size(); k += 2)
                sample.heads << sample.read.texts.at(k);
            samples << sample;
        }
    }
    // A folder that is not there yields no files and no error, and the loops of the other tests
    // would then pass without checking anything.
    QVERIFY(samples.size() >= 26);
}

// The file is split into lines once and applied to each template in turn. Templates in the given
// language are marked as preferred, which lets choose decide between the two languages of one
// board.
QList<TemplateFit::Fit> TemplateFitTest::fitsOf(const QString &fileText,
                                                const QString &language) const
{
    const ParameterImport::FileLines file = ParameterImport::readLines(fileText);
    QList<TemplateFit::Fit> fits;
    for (const Sample &sample : samples) {
        fits << TemplateFit::measure(sample.read, ParameterImport::apply(sample.read, file));
        fits.last().preferred = sample.language == language;
    }
    return fits;
}

// Opened into any view, an export lands in a template of its own parameter
// lines, never merged into another; in the window's language that is the
// template it came from.
void TemplateFitTest::everyExportFindsItsOwnTemplate()
{
    for (const Sample &file : samples) {
        const QString text = exportOf(file.read);
        // Each export is opened into each view, which with 26 samples makes 676 choices.
        for (int current = 0; current < samples.size(); ++current) {
            const Sample &view = samples.at(current);
            const TemplateFit::Choice choice = TemplateFit::choose(fitsOf(text, view.language), current);
            const QString row = file.language + "/" + file.place + " into " + view.language + "/"
                    + view.place;
            QVERIFY2(choice.candidate >= 0, qPrintable(row));
            const Sample &chosen = samples.at(choice.candidate);
            QVERIFY2(chosen.heads == file.heads, qPrintable(row));
            // A view with the same parameter lines keeps the file even if its language is the
            // other one; in that case there is nowhere better to go.
            if (view.heads == file.heads) {
                QVERIFY2(choice.verdict == TemplateFit::Verdict::Here, qPrintable(row));
                continue;
            }
            QVERIFY2(choice.verdict == TemplateFit::Verdict::Elsewhere, qPrintable(row));
            QVERIFY2(chosen.language == view.language, qPrintable(row));
            // Two boards' templates can write the same file; then either is its own.
            if (file.language == view.language)
                QVERIFY2(chosen.read.texts == file.read.texts, qPrintable(row));
        }
    }
}

// A file the user shortened by hand still fits the view it came from best.
void TemplateFitTest::handTrimmedExportStaysHere()
{
    for (int current = 0; current < samples.size(); ++current) {
        const ParameterTemplate &own = samples.at(current).read;
        ParameterTemplate trimmed;
        for (int k = 0; k < own.flags.size(); ++k) {
            // Drops records 4, 9, 14 and so on, a fifth of a long template; one with fewer than
            // five records stays whole.
            if (k % 5 == 4)
                continue;
            trimmed.texts << own.texts.at(2 * k) << own.texts.at(2 * k + 1);
            trimmed.values << own.values.at(k);
        }
        const TemplateFit::Choice choice = TemplateFit::choose(
                fitsOf(exportOf(trimmed), samples.at(current).language), current);
        QVERIFY2(choice.verdict == TemplateFit::Verdict::Here, qPrintable(samples.at(current).place));
    }
}

void TemplateFitTest::fileOfNoTemplateIsRefused_data()
{
    QTest::addColumn<QString>("file");
    // The verdict travels as an int, so that the enum needs no meta-type of its own.
    QTest::addColumn<int>("verdict");
    QString strange;
    // Makes the ten lines M9910 S1 to M9919 S1.
    for (int i = 0; i < 10; ++i)
        strange += QStringLiteral("M99%1 S1\r\n").arg(10 + i);
    QTest::newRow("words of no template") << strange << int(TemplateFit::Verdict::Refused);
    // The M4101 stands inside a comment and must not count as a parameter line. A file with
    // nothing to compare gets a verdict of its own, apart from one whose lines fit nowhere.
    QTest::newRow("comments only") << fileText({";M4101 was 220", ";a note"})
                                   << int(TemplateFit::Verdict::NoParameterLines);
    QTest::newRow("empty") << QString() << int(TemplateFit::Verdict::NoParameterLines);
}

void TemplateFitTest::fileOfNoTemplateIsRefused()
{
    QFETCH(QString, file);
    QFETCH(int, verdict);
    // -1 is no index into samples and 0 is the first one: the verdict must be the same with and
    // without a current template.
    for (int current : {-1, 0}) {
        const TemplateFit::Choice choice = TemplateFit::choose(fitsOf(file, "english"), current);
        QCOMPARE(int(choice.verdict), verdict);
    }
}

QTEST_APPLESS_MAIN(TemplateFitTest)
#include "tst_templatefit.moc"
