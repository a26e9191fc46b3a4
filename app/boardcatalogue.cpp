/*
 * Holds a fixed table of seven boards and answers questions about them by number. Two builder
 * functions fill the table once at program start: one for the single-size board, one for the six
 * filament boards, which share most of their settings. Callers fetch an entry by its one-based
 * index and pass a one-based list choice to its methods, which join folder names into paths
 * relative to the data tree. Nothing here touches the disk, so a wrong folder name shows up only
 * when a caller opens the path.
 */
#include "boardcatalogue.h"

namespace {

const QStringList oneSize = {"5.0"};
const QStringList threeSizes = {"2.8", "3.5", "4.3-5.0"};
const QStringList fourSizes = {"2.8", "3.5", "4.3-5.0", "7.0-10.1"};

// Positions matter in these lists: modulePage takes choice 1 from the first entry and choice 8
// from the last. Blank entries hold a place, so removing one would shift the choices behind it.
const QStringList modulesR = {"WIFI", "externalDrive", "", "", "", "", "", ""};
const QStringList modulesM = {"SD", "USB", "WIFI", "continue", "3in1out", "2E", "hotBed", "externalDrive"};
const QStringList modulesMLite = {"SD", "USB", "WIFI", "continue", "", "", "", ""};
const QStringList modulesMPro = {"SD", "USB", "WIFI", "continue", "Minicontinue", "2E", "hotBed", "2Z"};
const QStringList modulesMProX = {"SD", "USB", "WIFI", "continue", "Minicontinue", "hotBed", "hotBed", "2Z"};

const QString xyzTemplate = "XYZ-HBOT-Ultimaker.gcode";
const QString deltaTemplate = "Delta-Kossel.gcode";
const QString xyzTitle[2] = {"XYZ及HBOT及Ultimaker及CoreXY", "XYZ/HBOT/Ultimaker/CoreXY"};
const QString deltaTitle[2] = {"        Delta及Kossel        ", "        Delta/Kossel        "};

// A filament board; they differ in names, lists, pictures and view heights.
BoardInfo filamentBoard(int index, const QString &choiceName, const QString &switchName,
                        const QString &folder, bool small, ModuleSet modules,
                        const QString &pictureStem, int firstHeight, int secondHeight)
{
    // Decides the layouts with three or four entries, the size folders and the notes-only choice
    // together, so that the number of buttons and the number of folders agree.
    const bool pro = modules == ModuleSet::MPro || modules == ModuleSet::MProX;
    BoardInfo b;
    b.index = index;
    b.choiceName = choiceName;
    b.switchName = switchName;
    b.folder = folder;
    if (pro) {
        b.firmwareLayout[0] = &Window::firmwareLayout4Chinese;
        b.firmwareLayout[1] = &Window::firmwareLayout4English;
        b.uiLayout[0] = &Window::uiLayout4Chinese;
        b.uiLayout[1] = &Window::uiLayout4English;
    } else {
        b.firmwareLayout[0] = &Window::firmwareLayout3Chinese;
        b.firmwareLayout[1] = &Window::firmwareLayout3English;
        b.uiLayout[0] = &Window::uiLayout3Chinese;
        b.uiLayout[1] = &Window::uiLayout3English;
    }
    switch (modules) {
    case ModuleSet::M:
        b.moduleLayout[0] = &Window::moduleLayoutMChinese;
        b.moduleLayout[1] = &Window::moduleLayoutMEnglish;
        b.moduleFolders = modulesM;
        break;
    case ModuleSet::MLite:
        b.moduleLayout[0] = &Window::moduleLayoutMLiteChinese;
        b.moduleLayout[1] = &Window::moduleLayoutMLiteEnglish;
        b.moduleFolders = modulesMLite;
        break;
    case ModuleSet::MPro:
        b.moduleLayout[0] = &Window::moduleLayoutMProChinese;
        b.moduleLayout[1] = &Window::moduleLayoutMProEnglish;
        b.moduleFolders = modulesMPro;
        break;
    // Takes every remaining module set, not just MProX. A set added to the enumeration needs its
    // own case above, or it silently gets these lists.
    default:
        b.moduleLayout[0] = &Window::moduleLayoutMProXChinese;
        b.moduleLayout[1] = &Window::moduleLayoutMProXEnglish;
        b.moduleFolders = modulesMProX;
        break;
    }
    b.sizeFolders = pro ? fourSizes : threeSizes;
    b.uiStyleFolders = small;
    // Choice 4 is the "7.0-10.1" entry of fourSizes. A 0 means that no choice is notes-only, since
    // choices count from 1; the picture stem for it can then stay empty.
    b.uiNotesOnlyChoice = pro ? 4 : 0;
    b.pictureStem = pictureStem;
    b.notesOnlyPictureStem = pro ? QStringLiteral("M pro(10)") : QString();
    b.firstTemplate = xyzTemplate;
    b.secondTemplate = deltaTemplate;
    for (int english = 0; english < 2; ++english) {
        b.firstTabTitle[english] = xyzTitle[english];
        b.secondTabTitle[english] = deltaTitle[english];
    }
    b.firstViewHeight = firstHeight;
    b.secondViewHeight = secondHeight;
    return b;
}

// This board has one size, one template and no second view, so secondTemplate and the second tab
// title are left unset and the second height is 0.
BoardInfo dlpBoard()
{
    BoardInfo b;
    b.index = 1;
    b.choiceName = "VorLa R";
    b.switchName = "VorLa R";
    b.folder = "VorLaR";
    b.firmwareLayout[0] = &Window::firmwareLayout1Chinese;
    b.firmwareLayout[1] = &Window::firmwareLayout1English;
    b.uiLayout[0] = &Window::uiLayout1Chinese;
    b.uiLayout[1] = &Window::uiLayout1English;
    b.moduleLayout[0] = &Window::moduleLayoutRChinese;
    b.moduleLayout[1] = &Window::moduleLayoutREnglish;
    b.sizeFolders = oneSize;
    b.uiStyleFolders = false;
    b.uiNotesOnlyChoice = 0;
    b.pictureStem = "R";
    b.moduleFolders = modulesR;
    b.firstTemplate = "vorla_R.gcode";
    b.firstTabTitle[0] = "DLP机器完整参数_V3.0.8";
    b.firstTabTitle[1] = "DLP_V3.0.8";
    b.firstViewHeight = 5500;
    b.secondViewHeight = 0;
    return b;
}

// An entry's index must be its position plus one, because board() looks up by position alone. The
// table must also stay below the lists and titles, which are initialised in file order and copied
// from here.
const BoardInfo boards[BoardCatalogue::boardCount] = {
    dlpBoard(),
    filamentBoard(2, "VorLa M", "VorLa M", "VorLaM", true, ModuleSet::M, "M", 9500, 8300),
    filamentBoard(3, "Vorla M lite", "Vorla M lite", "VorLaMlite", true, ModuleSet::MLite, "M lite", 7900, 7200),
    filamentBoard(4, "VorLa M pro(407)", "Vorla M pro(407)", "VorLaMpro407", false, ModuleSet::MPro, "M pro", 10100, 9000),
    filamentBoard(5, "VorLa M pro(446)", "Vorla M pro(446)", "VorLaMpro446", false, ModuleSet::MPro, "M pro", 10100, 9000),
    filamentBoard(6, "VorLa M pro X(407)", "Vorla M pro X(407)", "VorLaMproX407", false, ModuleSet::MProX, "M pro", 10100, 9000),
    filamentBoard(7, "VorLa M pro X(446)", "Vorla M pro X(446)", "VorLaMproX446", false, ModuleSet::MProX, "M pro", 10100, 9000),
};

} // namespace

QString BoardInfo::firmwareFolder(int choice) const
{
    // Choice 2 of board 2 gives "VorLaM/firmware/3.5/". For a choice outside the list, value()
    // returns a default string instead of asserting.
    return folder + "/firmware/" + sizeFolders.value(choice - 1) + "/";
}

QString BoardInfo::uiNotes(int choice) const
{
    // On board 4, choice 4 reads "VorLaMpro407/UI/7.0-10.1/info.txt", while choices 1 to 3 share
    // "VorLaMpro407/UI/info.txt".
    if (choice == uiNotesOnlyChoice)
        return folder + "/UI/" + sizeFolders.value(choice - 1) + "/info.txt";
    return folder + "/UI/info.txt";
}

// Returns no folder for a notes-only choice, one for a board without style folders and three
// otherwise, so callers must check the list's size before indexing it.
QStringList BoardInfo::uiFolders(int choice) const
{
    if (choice == uiNotesOnlyChoice)
        return {};
    const QString sizeFolder = folder + "/UI/" + sizeFolders.value(choice - 1) + "/";
    if (!uiStyleFolders)
        return {sizeFolder};
    return {sizeFolder + "Tradition/", sizeFolder + "Colourful/", sizeFolder + "Blue/"};
}

QString BoardInfo::modulePage(int choice) const
{
    return folder + "/model/" + moduleFolders.value(choice - 1) + "/info.htm";
}

QString BoardInfo::picture(int choice, bool english) const
{
    // Choice 4 of a pro board in English gives "vorlaEnglish M pro(10).png"; its other choices
    // give "vorlaEnglish M pro.png".
    const QString &stem = choice == uiNotesOnlyChoice ? notesOnlyPictureStem : pictureStem;
    return (english ? QStringLiteral("vorlaEnglish ") : QStringLiteral("vorla ")) + stem + ".png";
}

const BoardInfo *BoardCatalogue::board(int index)
{
    // Index 0 is what the window holds before a board is chosen, so a null result is ordinary and
    // callers test for it. Other results point into the static table and must not be deleted.
    if (index < 1 || index > boardCount)
        return nullptr;
    return &boards[index - 1];
}

QString BoardCatalogue::switchName(int index, bool english)
{
    if (const BoardInfo *b = board(index))
        return b->switchName;
    return english ? QStringLiteral("VorLa Controller") : QStringLiteral("沃拉主控");
}
