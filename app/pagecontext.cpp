/*
 * Answers for a page which board is selected and what area it may fill, and shows notices over the
 * window. Areas are worked out on each call from the sizes held here, and dialogs go through
 * Prompts::current(), so an installed replacement receives them too.
 */
#include "pagecontext.h"

#include <QDir>
#include <QWidget>

#include "boardcatalogue.h"
#include "layoutrules.h"
#include "prompts.h"
#include "textcodec.h"

// Null when selectedBoard lies outside the catalogue's range, which starts at 1, so test the
// result before reading a field.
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
    return LayoutRules::pageArea(x, y, centralWidth, centralWidget->y() + centralHeight);
}

QRect PageContext::openPanelAt(int x) const
{
    return LayoutRules::openPanel(x, centralWidget->y() + centralHeight);
}

void PageContext::inform(const QString &title, const QString &text) const
{
    Prompts::current()->message(window, QMessageBox::Information, title, text,
                                QMessageBox::Ok | QMessageBox::Cancel);
}

void PageContext::informNoBoard(const QString &chineseText) const
{
    if (englishMode)
        inform("Notice", "Please choose the  controller\n");
    else
        inform("提示", chineseText);
}

// Names the file as it lies in the data tree, so the user can find it.
void PageContext::warnCannotOpen(const QString &path, const QString &reason) const
{
    // With appDir /opt/app, the path /opt/app/data/VorLaM/UI/info.txt is shown as
    // VorLaM/UI/info.txt.
    const QString file = QDir::toNativeSeparators(QDir(appDir + "/data").relativeFilePath(path));
    Prompts::current()->message(window, QMessageBox::Warning, "Warnning",
                                QStringLiteral("can't open %1\n%2").arg(file, reason),
                                QMessageBox::Yes);
}

// On failure the user has already been warned and the result is a null string, so callers need no
// second message.
QString PageContext::readTextFile(const QString &path) const
{
    DecodedText decoded;
    QString reason;
    if (!TextCodec::readFile(path, &decoded, &reason)) {
        warnCannotOpen(path, reason);
        return QString();
    }
    return TextCodec::joinLines(TextCodec::forDisplay(decoded.text));
}
