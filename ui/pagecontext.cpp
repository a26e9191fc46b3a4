/*
 * Answers a page's questions about its window and shows its notices, warnings and files. The
 * values are references into the window, so each call sees the latest size, board and language,
 * and the window must outlive this object. Rectangles come from LayoutRules in two coordinate
 * systems, and a caller must choose the one its widget's parent uses. File failures end in
 * warnCannotOpen, and the boxes opened here go through Prompts::current().
 */
#include "pagecontext.h"

#include <QDir>
#include <QWebEngineView>
#include <QWidget>

#include "boardcatalogue.h"
#include "busyread.h"
#include "layoutrules.h"
#include "prompts.h"
#include "textcodec.h"
#include "texts.h"

const BoardInfo *PageContext::board() const
{
    return BoardCatalogue::board(selectedBoard);
}

QRect PageContext::pageFrom(int x, int y) const
{
    return LayoutRules::pageArea(x, y, centralWidth, centralHeight);
}

// The web view lies in window coordinates; the status bar begins where the
// central widget ends.
QRect PageContext::webPageFrom(int x, int y) const
{
    // With the central widget at y 30 and 600 high, the bottom passed is 630, where pageFrom
    // passes 600.
    return LayoutRules::pageArea(x, y, centralWidth, centralWidget->y() + centralHeight);
}

QRect PageContext::webPage(bool besidePanel) const
{
    return LayoutRules::webPage(centralWidth, centralWidget->y() + centralHeight, besidePanel);
}

QRect PageContext::contentPage() const
{
    return LayoutRules::contentPage(centralWidth, centralHeight);
}

QRect PageContext::openPanelAt(int x) const
{
    return LayoutRules::openPanel(x, centralWidget->y() + centralHeight);
}

void PageContext::inform(const QString &title, const QString &text) const
{
    // The answer is dropped, so Ok and Cancel both merely close the box.
    Prompts::current()->message(window, QMessageBox::Information, title, text,
                                QMessageBox::Ok | QMessageBox::Cancel);
}

void PageContext::informNoBoard(NoBoardAsked where) const
{
    const TextsIn texts(englishMode);
    // The third argument tells two identical source texts apart, so each can have its own
    // translation.
    inform(texts.translate("PageContext", "Notice"),
           where == NoBoardAsked::byParametersPage
               ? texts.translate(
                       "PageContext", "Please choose the  controller\n", "parameters page")
               : texts.translate("PageContext", "Please choose the  controller\n"));
}

// Names the file as it lies in the data tree, so the user can find it.
void PageContext::warnCannotOpen(const QString &path, const QString &reason) const
{
    const QString file = QDir::toNativeSeparators(QDir(appDir + "/data").relativeFilePath(path));
    // The same words in both languages, as the readers have always had them.
    const TextsIn texts(englishMode);
    // Both values go into one arg call, so a "%2" within a file name is not replaced by the
    // reason.
    Prompts::current()->message(window, QMessageBox::Warning, texts.translate("PageContext", "Warnning"),
                                texts.translate("PageContext", "can't open %1\n%2").arg(file, reason),
                                QMessageBox::Yes);
}

QString PageContext::readTextFile(const QString &path) const
{
    QString text;
    FileReading::Failure failure;
    {
        // The inner block destroys busy before the modal warning can open.
        BusyRead busy(path);
        DecodedText decoded;
        if (TextCodec::readFile(path, FileReading::Kind::Text, &decoded, &failure))
            text = TextCodec::joinLines(TextCodec::forDisplay(decoded.text));
    }
    if (failure.cause != FileReading::Failure::Cause::None)
        warnCannotOpen(path, failure.reason(englishMode));
    return text;
}

void PageContext::showPage(QWebEngineView *view, const QString &path) const
{
    FileReading::Failure failure;
    // A system failure, such as a missing file, still goes to the view; other causes are refused.
    if (FileReading::check(path, FileReading::Kind::Page, &failure)
        || failure.cause == FileReading::Failure::Cause::System) {
        view->setUrl(QUrl::fromLocalFile(path));
        return;
    }
    view->setUrl(QUrl(QStringLiteral("about:blank")));
    warnCannotOpen(path, failure.reason(englishMode));
}
