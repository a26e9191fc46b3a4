#include "parameterexport.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>

#include "exportencoding.h"
#include "parameterfile.h"
#include "parameterview.h"
#include "prompts.h"
#include "removabledrives.h"
#include "safefile.h"
#include "savedmessage.h"
#include "textcodec.h"
#include "textpieces.h"
#include "texts.h"

namespace {

// A message box lays out every line it lists whole: a comment or value of
// megabytes is listed cut.
const int longestListedText = 1000;

QStringList listedLines(const QStringList &lines)
{
    QStringList listed;
    for (const QString &line : lines)
        listed << TextPieces::shortened(line, longestListedText);
    return listed;
}

// One debug line per entry of the first view's export. Written to a
// terminal or a log, a template of megabytes would take seconds over it, so
// one line stands for the entries past the first tracedEntries.
const int tracedEntries = 10000;

void traceExport(int entries)
{
    const int traced = qMin(entries, tracedEntries);
    for (int i = 0; i < traced; ++i)
        qDebug() << "==========" << i << "++++++++++++++" << entries;
    if (traced < entries)
        qDebug() << "==========" << traced << "..." << entries - 1 << "++++++++++++++" << entries;
}

// A comment block on one line, without its semicolons.
QString commentLine(const QString &block)
{
    QStringList lines;
    for (QString line : block.split(QLatin1Char('\n'))) {
        while (line.startsWith(QLatin1Char(';')))
            line.remove(0, 1);
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.join(QLatin1Char(' '));
}

QString saveTitle(bool english)
{
    return TextsIn(english).translate("ParameterExport", "Save");
}

} // namespace

ParameterExport::ParameterExport(const PageContext &context, QTabWidget *tabs,
                                 QStatusBar *statusBar, const std::function<void()> &editsChanged)
    : context(context)
    , tabs(tabs)
    , statusBar(statusBar)
    , editsChanged(editsChanged)
{
}

void ParameterExport::run(int viewIndex, ParameterView &view)
{
    if (view.texts.isEmpty()) {
        refuseEmpty();
        return;
    }
    if (!invalidConfirmed(view))
        return;
    const RemovableDrives::OfferedDrives offered;
    const QString path = askPath(viewIndex);
    if (path.isEmpty())
        return;

    view.exportText = ParameterFile::text(view.texts, view.values);
    if (viewIndex == 0)
        traceExport(int(view.texts.size()));
    const QByteArray bytes = encode(view);
    if (bytes.isEmpty())
        return;

    // A drive gone since the dialog, or during the write, is the reason.
    const bool english = context.englishMode;
    QString error;
    const QString gone = offered.goneMessage(english, path);
    if (!gone.isEmpty() || !SafeFile::write(path, bytes, &error)) {
        warnNotSaved(path, error, gone.isEmpty() ? offered.goneMessage(english, path) : gone);
        return;
    }
    view.unexported = false;
    editsChanged();
    showSavedMessage(statusBar, english, path);
}

// An empty file would pass for a parameter file on the card.
void ParameterExport::refuseEmpty()
{
    const bool english = context.englishMode;
    statusBar->clearMessage();
    Prompts::current()->message(context.window, QMessageBox::Warning, saveTitle(english),
                                TextsIn(english).translate(
                                        "ParameterExport", "This tab has no parameters to export."),
                                QMessageBox::Ok);
}

// The board would refuse or misread such values; the user may still know
// better, but only by choosing to: Enter cancels.
bool ParameterExport::invalidConfirmed(const ParameterView &view)
{
    const bool english = context.englishMode;
    const QStringList problems = view.problems(english);
    QStringList listed;
    for (int k = 0; k < problems.size(); ++k) {
        if (!problems.at(k).isEmpty())
            listed << QStringLiteral("%1: %2 (%3)").arg(
                    TextPieces::shortened(commentLine(view.texts.at(2 * k)), longestListedText),
                    TextPieces::shortened(view.values.at(k), longestListedText), problems.at(k));
    }
    if (listed.isEmpty())
        return true;
    const QString text = TextsIn(english).translate(
            "ParameterExport", "These values are not valid:\n%1\n\nExport anyway?");
    return Prompts::current()->labelledMessage(
               context.window, QMessageBox::Warning, saveTitle(english),
               text.arg(listed.join(QLatin1Char('\n'))),
               {{QMessageBox::Yes, TextsIn(english).translate("ParameterExport", "Export anyway")},
                {QMessageBox::Cancel, TextsIn(english).translate("ParameterExport", "Cancel")}},
               QMessageBox::Cancel)
           == QMessageBox::Yes;
}

// Empty when the user cancelled or kept an existing file.
QString ParameterExport::askPath(int viewIndex)
{
    const QString defaultName = TextsIn(context.englishMode).translate(
            "ParameterExport", "Complete machine parameters");
    const QString startingName =
        ParameterFile::startingName(defaultName, tabs->tabText(viewIndex));
    const QString chosen = Prompts::current()->saveFileName(
        context.window, tr("Save"), startingName, tr("All Files (*.gcode)"), ParameterFile::suffix);
    // The dialog has asked about the name it returned, not about one
    // completed only here.
    const QString path = ParameterFile::withDefaultSuffix(chosen);
    if (path != chosen && QFileInfo::exists(path) && !replaceConfirmed(path))
        return QString();
    return path;
}

bool ParameterExport::replaceConfirmed(const QString &path)
{
    const bool english = context.englishMode;
    const QString text = TextsIn(english).translate(
            "ParameterExport", "%1 already exists.\nDo you want to replace it?");
    return Prompts::current()->message(context.window, QMessageBox::Warning, saveTitle(english),
                                       text.arg(QFileInfo(path).fileName()),
                                       QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// The parameter file in the template's encoding, or in UTF-8 when that cannot
// hold some parameters and the user agrees; empty when the user cancels (a
// parameter file always ends with a line end).
QByteArray ParameterExport::encode(const ParameterView &view)
{
    const QByteArray codec = ExportEncoding::fileCodec(view.codec);
    bool fits = false;
    const QByteArray bytes = TextCodec::encode(view.exportText, codec, &fits);
    if (fits)
        return bytes;
    const bool english = context.englishMode;
    const QString question =
            TextsIn(english).translate(
                    "ParameterExport", "The file's encoding (%1) cannot hold these parameters:\n%2\n\n"
                                     "Write the parameter file as UTF-8 instead? Cancel writes "
                                     "nothing.");
    const QStringList unwritable = ExportEncoding::unwritableLines(view.texts, view.values, codec);
    const QMessageBox::StandardButton answer = Prompts::current()->message(
            context.window, QMessageBox::Question, saveTitle(english),
            question.arg(QString::fromLatin1(codec), listedLines(unwritable).join(QLatin1Char('\n'))),
            QMessageBox::Yes | QMessageBox::Cancel);
    return answer == QMessageBox::Yes ? TextCodec::encode(view.exportText, "UTF-8") : QByteArray();
}

// A drive that went is all the user needs to hear.
void ParameterExport::warnNotSaved(const QString &path, const QString &error, const QString &gone)
{
    const bool english = context.englishMode;
    statusBar->clearMessage();
    const QString text = TextsIn(english).translate(
            "ParameterExport", "The parameter file %1 was not saved.\n%2");
    Prompts::current()->message(context.window, QMessageBox::Warning, saveTitle(english),
                                gone.isEmpty() ? text.arg(QDir::toNativeSeparators(path), error)
                                               : gone,
                                QMessageBox::Ok);
}
