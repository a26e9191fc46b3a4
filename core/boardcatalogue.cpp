/*
 * Describes each supported board in one table row and derives from it the folders, pages and
 * pictures that belong to a screen or module choice. Callers fetch a row by board index and then
 * ask it for paths, which are relative and begin with the board's folder. Board indexes and
 * choices both count from 1, while the lists count from 0, hence the subtractions. The row order
 * is the board index, so a row inserted in the middle renumbers the boards after it.
 */
#include "boardcatalogue.h"

#include "texts.h"


namespace {

// The position in these lists is the screen choice: in threeSizes, choice 3 is 4.3-5.0. The names
// are also folder names in the paths built below, so changing one means renaming the folders.
const QStringList oneSize = {"5.0"};
const QStringList threeSizes = {"2.8", "3.5", "4.3-5.0"};
const QStringList fourSizes = {"2.8", "3.5", "4.3-5.0", "7.0-10.1"};

// The position is the module choice, and it differs between boards: WIFI is choice 1 here but
// choice 3 in modulesM. Empty strings fill the slots for which a board has no module, so that each
// list keeps eight entries.
const QStringList modulesR = {"WIFI", "externalDrive", "", "", "", "", "", ""};
const QStringList modulesM = {"SD", "USB", "WIFI", "continue", "3in1out", "2E", "hotBed", "externalDrive"};
const QStringList modulesMLite = {"SD", "USB", "WIFI", "continue", "", "", "", ""};
const QStringList modulesMPro = {"SD", "USB", "WIFI", "continue", "Minicontinue", "2E", "hotBed", "2Z"};
const QStringList modulesMProX = {"SD", "USB", "WIFI", "continue", "Minicontinue", "hotBed", "hotBed", "2Z"};

// The pro boards' largest screen has notes and a picture of its own.
const int largeScreenNotesOnly = 4;
// Used in place of the ordinary stem when the choice equals largeScreenNotesOnly. That number is
// the position of 7.0-10.1 in fourSizes, counted from 1, so the two must change together.
const QString largeScreenPicture = "M pro(10)";

const QString xyzTemplate = "XYZ-HBOT-Ultimaker.gcode";
const QString deltaTemplate = "Delta-Kossel.gcode";
// The macro only marks the text for the translation tools and leaves it as it is; TabTitle's
// operator looks it up later under the same BoardCatalogue context. The padding spaces in the next
// title are part of its lookup key, so a translation must be filed under the padded text.
const TabTitle xyzTitle = {QT_TRANSLATE_NOOP("BoardCatalogue", "XYZ/HBOT/Ultimaker/CoreXY")};
const TabTitle deltaTitle = {QT_TRANSLATE_NOOP("BoardCatalogue", "        Delta/Kossel        ")};

// The pro and pro X boards differ in their names, folder and modules.
BoardInfo proBoard(const QString &choiceName, const QString &switchName, const QString &folder,
                   ModuleSet modules, const QStringList &moduleFolders)
{
    // Values are matched to fields by position alone, so a field added or moved in BoardInfo needs
    // the same change here and in the rows written out below.
    return {
        choiceName,
        switchName,
        folder,
        ScreenSet::Four,       // screens
        modules,
        fourSizes,             // sizeFolders
        UiPackages::OneFolder, // uiPackages
        largeScreenNotesOnly,  // uiNotesOnlyChoice
        "M pro",               // pictureStem
        largeScreenPicture,    // notesOnlyPictureStem
        moduleFolders,
        xyzTemplate,           // firstTemplate
        deltaTemplate,         // secondTemplate
        xyzTitle,              // firstTabTitle
        deltaTitle,            // secondTabTitle
        10100,                 // firstViewHeight
        9000,                  // secondViewHeight
    };
}

// One row per board, in board index order.
const BoardInfo boards[BoardCatalogue::boardCount] = {
    {
        "VorLa R",                                // choiceName
        "VorLa R",                                // switchName
        "VorLaR",                                 // folder
        ScreenSet::One,                           // screens
        ModuleSet::R,                             // modules
        oneSize,                                  // sizeFolders
        UiPackages::OneFolder,                    // uiPackages
        0,                                        // uiNotesOnlyChoice
        "R",                                      // pictureStem
        "",                                       // notesOnlyPictureStem
        modulesR,                                 // moduleFolders
        "vorla_R.gcode",                          // firstTemplate
        "",                                       // secondTemplate
        {QT_TRANSLATE_NOOP("BoardCatalogue", "DLP_V3.0.8")}, // firstTabTitle
        {""},                                                 // secondTabTitle
        5500,                                     // firstViewHeight
        0,                                        // secondViewHeight
    },
    {
        "VorLa M",               // choiceName
        "VorLa M",               // switchName
        "VorLaM",                // folder
        ScreenSet::Three,        // screens
        ModuleSet::M,            // modules
        threeSizes,              // sizeFolders
        UiPackages::ThreeStyles, // uiPackages
        0,                       // uiNotesOnlyChoice
        "M",                     // pictureStem
        "",                      // notesOnlyPictureStem
        modulesM,                // moduleFolders
        xyzTemplate,             // firstTemplate
        deltaTemplate,           // secondTemplate
        xyzTitle,                // firstTabTitle
        deltaTitle,              // secondTabTitle
        9500,                    // firstViewHeight
        8300,                    // secondViewHeight
    },
    {
        "Vorla M lite",          // choiceName
        "Vorla M lite",          // switchName
        "VorLaMlite",            // folder
        ScreenSet::Three,        // screens
        ModuleSet::MLite,        // modules
        threeSizes,              // sizeFolders
        UiPackages::ThreeStyles, // uiPackages
        0,                       // uiNotesOnlyChoice
        "M lite",                // pictureStem
        "",                      // notesOnlyPictureStem
        modulesMLite,            // moduleFolders
        xyzTemplate,             // firstTemplate
        deltaTemplate,           // secondTemplate
        xyzTitle,                // firstTabTitle
        deltaTitle,              // secondTabTitle
        7900,                    // firstViewHeight
        7200,                    // secondViewHeight
    },
    proBoard("VorLa M pro(407)", "Vorla M pro(407)", "VorLaMpro407", ModuleSet::MPro, modulesMPro),
    proBoard("VorLa M pro(446)", "Vorla M pro(446)", "VorLaMpro446", ModuleSet::MPro, modulesMPro),
    proBoard("VorLa M pro X(407)", "Vorla M pro X(407)", "VorLaMproX407", ModuleSet::MProX,
             modulesMProX),
    proBoard("VorLa M pro X(446)", "Vorla M pro X(446)", "VorLaMproX446", ModuleSet::MProX,
             modulesMProX),
};

} // namespace

// For the VorLa M, choice 3 gives VorLaM/firmware/4.3-5.0/. A choice beyond the list does not
// fail: value() returns an empty string and the path then has an empty folder name, so check the
// range beforehand.
QString BoardInfo::firmwareFolder(int choice) const
{
    return folder + "/firmware/" + sizeFolders.value(choice - 1) + "/";
}

// The screens of a board share one notes file, except the notes-only choice: on the pro 407,
// choice 2 gives VorLaMpro407/UI/info.txt and choice 4 gives VorLaMpro407/UI/7.0-10.1/info.txt.
// Boards without such a screen store 0, which no valid choice equals.
QString BoardInfo::uiNotes(int choice) const
{
    if (choice == uiNotesOnlyChoice)
        return folder + "/UI/" + sizeFolders.value(choice - 1) + "/info.txt";
    return folder + "/UI/info.txt";
}

// An empty list means there is no package to offer, only notes, so callers must not assume a first
// entry. Choice 2 gives the single folder VorLaMpro407/UI/3.5/ on the pro 407, but three style
// folders below VorLaM/UI/3.5/ on the VorLa M.
QStringList BoardInfo::uiFolders(int choice) const
{
    if (choice == uiNotesOnlyChoice)
        return {};
    const QString sizeFolder = folder + "/UI/" + sizeFolders.value(choice - 1) + "/";
    if (uiPackages == UiPackages::OneFolder)
        return {sizeFolder};
    return {sizeFolder + "Tradition/", sizeFolder + "Colourful/", sizeFolder + "Blue/"};
}

// Choice 2 on the VorLa M gives VorLaM/model/USB/info.htm. An empty slot would give a path without
// a module name, so ask only for modules the board has.
QString BoardInfo::modulePage(int choice) const
{
    return folder + "/model/" + moduleFolders.value(choice - 1) + "/info.htm";
}

// On a pro board, choice 4 in English gives "vorlaEnglish M pro(10).png"; the space after the
// prefix belongs to the file name.
QString BoardInfo::picture(int choice, bool english) const
{
    const QString &stem = choice == uiNotesOnlyChoice ? notesOnlyPictureStem : pictureStem;
    return (english ? QStringLiteral("vorlaEnglish ") : QStringLiteral("vorla ")) + stem + ".png";
}

const BoardInfo *BoardCatalogue::board(int index)
{
    // Index 4 returns the fourth row, VorLa M pro(407), and 0 returns null. The pointer leads into
    // the constant table, so it stays valid while the program runs and must not be deleted.
    if (index < 1 || index > boardCount)
        return nullptr;
    return &boards[index - 1];
}

QString TabTitle::operator[](bool englishMode) const
{
    return TextsIn(englishMode).translate("BoardCatalogue", source);
}

// Board names are returned untranslated; only the fallback for an index without a board depends on
// the language.
QString BoardCatalogue::switchName(int index, bool english)
{
    if (const BoardInfo *b = board(index))
        return b->switchName;
    return TextsIn(english).translate("BoardCatalogue", "VorLa Controller");
}
