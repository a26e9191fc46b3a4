#ifndef PAGECONTEXT_H
#define PAGECONTEXT_H

#include <QRect>
#include <QString>

class QWebEngineView;
class QWidget;
struct BoardInfo;

// What a page reads from the window it belongs to. The window owns the
// values and changes them (language switch, board choice, resize); a page
// reads them whenever it acts.
struct PageContext
{
    QWidget *window;              // parent of every dialog a page opens
    const QWidget *centralWidget; // its top is where the status bar's page area starts
    const bool &englishMode;
    const QString &appDir;
    const QString &dataDir; // the language root of the data tree, ends with "/"
    const int &selectedBoard;
    const int &centralWidth;
    const int &centralHeight;

    // Null while no board is chosen.
    const BoardInfo *board() const;
    // A page from (x, y) to the right edge and the status bar: in
    // centralWidget coordinates, and in window coordinates for the web view.
    QRect pageFrom(int x, int y) const;
    QRect webPageFrom(int x, int y) const;
    // The web view's page right of the side bar, or beside the open panel.
    QRect webPage(bool besidePanel) const;
    // The parameters and problem-cases pages.
    QRect contentPage() const;
    // The open selector panel at x, in window coordinates.
    QRect openPanelAt(int x) const;

    // A modal message box through the prompt seam.
    void inform(const QString &title, const QString &text) const;
    // The Chinese text of the parameters page ends in a line break.
    enum class NoBoardAsked { byList, byParametersPage };
    void informNoBoard(NoBoardAsked where = NoBoardAsked::byList) const;
    // The reader's warning for a file that cannot be read, with the reason:
    // the system's words, or why the file was refused (no regular file,
    // above its kind's limit).
    void warnCannotOpen(const QString &path, const QString &reason) const;
    // A text file of the data tree as the pages show it; empty, after the
    // warning, when it cannot be read.
    QString readTextFile(const QString &path) const;
    // A page of the data tree in the web view. One that is there but no
    // regular file, or too big, is refused with the warning and a blank
    // page; a missing one is left to the view.
    void showPage(QWebEngineView *view, const QString &path) const;
};

#endif // PAGECONTEXT_H
