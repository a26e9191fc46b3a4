// Writes the real-sized seeds the fuzzers start from, beside the small
// committed ones: every sample template, its export, and generated large
// templates (one with a comment line of megabytes, one of many records) with
// theirs. They are made at fuzz time so that no megabytes are committed.
//   fuzz_seeds DATA-FOLDER OUT-FOLDER
// makes OUT-FOLDER/<target>/ for each target that reads templates or files.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "exportencoding.h"
#include "parameterfile.h"
#include "templatereader.h"
#include "textcodec.h"

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray exported(const QByteArray &templateBytes)
{
    const ParameterTemplate t = TemplateReader::parseBytes(templateBytes);
    return TextCodec::encode(ParameterFile::text(t.texts, t.values),
                             ExportEncoding::fileCodec(t.codec));
}

// The template with one comment line of about lineBytes, mixed Latin and
// Chinese text, before its first parameter line.
QByteArray withLongLine(const QByteArray &templateBytes, int lineBytes)
{
    const int first = templateBytes.indexOf("\nM");
    if (first < 0)
        return templateBytes;
    const QByteArray piece = QString::fromUtf8("max feed rate 最大进给速度 ").toUtf8();
    QByteArray line = ";";
    while (line.size() < lineBytes)
        line += piece;
    return templateBytes.left(first + 1) + line + "\r\n" + templateBytes.mid(first + 1);
}

// The template's records repeated until it holds about totalBytes.
QByteArray repeated(const QByteArray &templateBytes, int totalBytes)
{
    QByteArray out;
    while (out.size() < totalBytes)
        out += templateBytes;
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds DATA-FOLDER OUT-FOLDER\n");
        return 2;
    }
    const QString data = QFile::decodeName(argv[1]);
    const QDir out(QFile::decodeName(argv[2]));
    const QStringList targets{"templatereader", "parameterfile", "textcodec", "parameterimport",
                              "openfile"};
    for (const QString &target : targets) {
        if (!out.mkpath(target))
            return 1;
    }

    QList<QPair<QString, QByteArray>> templates;
    QByteArray largest;
    QDirIterator it(data, {"*.gcode"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        templates.append({QDir(data).relativeFilePath(path).replace('/', '-'), bytes});
        if (bytes.size() > largest.size())
            largest = bytes;
    }
    if (templates.isEmpty())
        return 1;
    // Large templates in use hold megabytes; the whole input stays below the
    // fuzzers' -max_len with the export beside the template.
    templates.append({"long-line.gcode", withLongLine(largest, 1 << 20)});
    templates.append({"many-records.gcode", repeated(largest, 1 << 20)});

    bool ok = true;
    for (const auto &[name, bytes] : templates) {
        const QByteArray file = exported(bytes);
        ok = ok && write(out.filePath("templatereader/" + name), bytes)
             && write(out.filePath("templatereader/export-" + name), file)
             && write(out.filePath("parameterfile/" + name), bytes)
             && write(out.filePath("textcodec/" + name), bytes)
             && write(out.filePath("textcodec/export-" + name), file)
             && write(out.filePath("parameterimport/" + name), bytes + '\0' + file)
             && write(out.filePath("openfile/" + name), bytes + '\0' + file);
    }
    std::printf("%d templates and their exports written to %s\n", int(templates.size()),
                argv[2]);
    return ok ? 0 : 1;
}
