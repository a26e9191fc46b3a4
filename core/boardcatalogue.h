#ifndef BOARDCATALOGUE_H
#define BOARDCATALOGUE_H

#include <QString>
#include <QStringList>

#include "panellists.h"

// A tab title, written in English; the tables give the Chinese.
struct TabTitle
{
    const char *source;
    // The title in a language, picked by englishMode.
    QString operator[](bool englishMode) const;
};

// How a board's screen-UI package of one size is split into folders.
enum class UiPackages {
    OneFolder,   // {size}/
    ThreeStyles, // {size}/Tradition/, {size}/Colourful/, {size}/Blue/
};

// Everything the client knows about one of the seven boards. The catalogue
// holds one row per board, keyed by the board index 1 … 7 that MainWindow
// keeps in selectedBoard; every board-dependent decision reads it.
struct BoardInfo
{
    QString choiceName; // board button text after choosing the board
    QString switchName; // board button text after a language switch
    QString folder;     // folder under the language root

    // The screen sizes of the firmware and screen-UI lists, and the module list.
    ScreenSet screens;
    ModuleSet modules;

    // Screen-size folder per firmware / screen-UI choice 1 … n.
    QStringList sizeFolders;
    UiPackages uiPackages;
    // Screen-UI choice that has its own notes and no files (0 = none).
    int uiNotesOnlyChoice;
    // Board picture of the screen-UI page: "vorla " / "vorlaEnglish " + stem + ".png".
    QString pictureStem;
    QString notesOnlyPictureStem;

    // Module folder per module choice 1 … 8 (empty = not offered).
    QStringList moduleFolders;

    // Parameter templates under folder + "/setting/"; the second is empty for
    // a one-template board.
    QString firstTemplate;
    QString secondTemplate;
    TabTitle firstTabTitle;
    TabTitle secondTabTitle;
    // Minimum heights of the two parameter views (0 = left unset).
    int firstViewHeight;
    int secondViewHeight;

    // Paths under the language root. A choice is a panel position, 1 … n.
    bool hasSecondTemplate() const { return !secondTemplate.isEmpty(); }
    QString templatePath(const QString &file) const { return folder + "/setting/" + file; }
    QString introductionPage() const { return folder + "/presentation/controlInfo.htm"; }
    QString firmwareNotes() const { return folder + "/firmware/info.txt"; }
    QString firmwareFolder(int choice) const;
    QString uiNotes(int choice) const;
    // Folders the get buttons offer on the screen-UI page: one, three styles,
    // or none for the notes-only choice.
    QStringList uiFolders(int choice) const;
    QString modulePage(int choice) const;
    QString picture(int choice, bool english) const;
};

namespace DataTree {
const QString startPage = QStringLiteral("mainInfo.htm");
const QString problemCases = QStringLiteral("question/ques.txt");
// The language root under the application folder; ends with "/".
inline QString languageRoot(bool english)
{
    return english ? QStringLiteral("/data/vorla/english/") : QStringLiteral("/data/vorla/chinese/");
}
} // namespace DataTree

namespace BoardCatalogue {

constexpr int boardCount = 7;

// The board with index 1 … 7, or nullptr for any other index.
const BoardInfo *board(int index);

// Board button text after a language switch, for any selectedBoard value.
QString switchName(int index, bool english);

} // namespace BoardCatalogue

#endif // BOARDCATALOGUE_H
