// Opening a parameter file as the parameters page does: the template and the
// file are read from disk by the client's own file readers, the file's lines
// are put into the template, its fit is measured, and the summary and status
// line are written in both languages. The input is the template's bytes, then
// a NUL byte, then the file's bytes.
//
// What is read from a file is what the same bytes read in memory give; the
// summary starts with the status line, names the file, and lists at most
// ImportSummary::shownLines lines of each kind, however long the file.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

#include "importsummary.h"
#include "parameterimport.h"
#include "templatefit.h"
#include "templatereader.h"
#include "textcodec.h"
#include "valuecheck.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(bytes) == bytes.size());
}

// As the page checks the values the file put into the template.
QStringList problemsOf(const ParameterImport::Result &result, const ParameterTemplate &fresh,
                       bool english)
{
    QStringList problems;
    const ParameterTemplate &t = result.applied;
    for (int k = 0; k < t.values.size() && 2 * k + 1 < t.texts.size(); ++k) {
        const ValueCheck::Verdict verdict =
            ValueCheck::check(t.texts.at(2 * k), t.texts.at(2 * k + 1), t.values.at(k),
                              std::optional<QString>(fresh.values.value(k)));
        problems << (verdict.valid ? QString() : english ? verdict.english : verdict.chinese);
    }
    return problems;
}

// The line breaks before the template note (two) and of seven lists at most:
// two before the heading, one before each line shown and the "more" line.
int mostLineBreaks()
{
    return 2 + 7 * (2 + ImportSummary::shownLines + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    require(dir.isValid());
    const QString templatePath = dir.filePath(QStringLiteral("template.gcode"));
    const QString filePath = dir.filePath(QStringLiteral("参数 file.gcode"));

    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int split = input.indexOf('\0');
    const QByteArray templateBytes = split < 0 ? input : input.left(split);
    const QByteArray fileBytes = split < 0 ? QByteArray() : input.mid(split + 1);
    write(templatePath, templateBytes);
    write(filePath, fileBytes);

    ParameterTemplate fresh;
    require(TemplateReader::readFile(templatePath, &fresh) == TemplateReader::ReadStatus::Read);
    const ParameterTemplate inMemory = TemplateReader::parseBytes(templateBytes);
    require(fresh.texts == inMemory.texts && fresh.values == inMemory.values
            && fresh.flags == inMemory.flags && fresh.codec == inMemory.codec);

    DecodedText decoded;
    require(TextCodec::readFile(filePath, &decoded));
    const DecodedText decodedInMemory = TextCodec::decode(fileBytes);
    require(decoded.text == decodedInMemory.text && decoded.codec == decodedInMemory.codec);

    const ParameterImport::FileLines lines = ParameterImport::readLines(decoded.text);
    const ParameterImport::Result result = ParameterImport::apply(fresh, lines);
    require(result.applied.flags == fresh.flags);

    const TemplateFit::Fit fit = TemplateFit::measure(fresh, result);
    const TemplateFit::Choice choice = TemplateFit::choose({fit}, 0);
    require((choice.verdict == TemplateFit::Verdict::NoParameterLines) == !result.hasParameterLines);
    require(choice.verdict != TemplateFit::Verdict::Elsewhere);

    const QString fileName = QStringLiteral("参数 file.gcode");
    for (bool english : {false, true}) {
        const QString status = ImportSummary::statusLine(result, fileName, english);
        require(status.contains(fileName));
        const QString summary =
            ImportSummary::text(result, fresh, problemsOf(result, fresh, english), fileName, english);
        require(summary.startsWith(status));
        // No line the summary lists has a line break of its own.
        require(summary.count(QLatin1Char('\n')) <= mostLineBreaks());
        if (choice.verdict == TemplateFit::Verdict::Refused)
            require(ImportSummary::refusal(fit, QStringLiteral("VorLa M"), fileName, english)
                        .contains(fileName));
    }
    return 0;
}
