#include "panellists.h"

#include <QStringList>

namespace {

// Captions of one list in both interface languages. Every list shows a run of
// positions from the top; the captions say how many.
struct Captions
{
    QStringList english;
    QStringList chinese;

    const QStringList &in(bool inEnglish) const { return inEnglish ? english : chinese; }
};

const QRect noArrow(0, 0, 0, 0);
// Beside the side buttons for firmware, screen UI and modules, 120 pixels apart.
const QRect firmwareArrow(0, 290, 11, 16);
const QRect screenUiArrow(0, 410, 11, 16);
const QRect moduleArrow(0, 530, 11, 16);

PanelList makeList(const QRect &arrow, const QStringList &captions)
{
    Q_ASSERT(captions.size() <= PanelLists::positionCount);
    PanelList list;
    list.arrow = arrow;
    for (int i = 0; i < PanelLists::positionCount; ++i) {
        const bool shown = i < captions.size();
        list.shown.append(shown);
        list.texts.append(shown ? captions.at(i) : QString());
    }
    return list;
}

const Captions &screenCaptions(ScreenSet set)
{
    static const Captions one{
        {"5-inch screen"},
        {"5.0英寸屏幕"}};
    static const Captions three{
        {"2.8-inch screen", "3.5-inch screen", "4.3-5.0-inch\n screen"},
        {"2.8英寸屏幕", "3.5英寸屏幕", "4.3-5.0英寸屏幕"}};
    static const Captions four{
        {"2.8-inch screen", "3.5-inch screen", "4.3-5.0-inch\n screen", "7.0-10.1-inch\n screen"},
        {"2.8英寸屏幕", "3.5英寸屏幕", "4.3-5.0英寸屏幕", "7.0-10.1英寸屏幕"}};
    switch (set) {
    case ScreenSet::One:
        return one;
    case ScreenSet::Three:
        return three;
    case ScreenSet::Four:
        return four;
    }
    Q_UNREACHABLE();
}

const Captions &moduleCaptions(ModuleSet set)
{
    static const Captions r{
        {"WIFIModule", "High Power\nMotor Drive"},
        {"WIFI模块", "外接驱动器"}};
    static const Captions m{
        {"SD card slot", "USB port external", "WIFI Module", "Power Continued\n to Play",
         "3 in 1 out Module", "Double Nozzles\n Module", "Heated Bed\nPower Expansion",
         "High Power\nMotor Drive"},
        {"SD卡外接模块", "USB外接模块", "WIFI模块", "断电续打模块",
         "三进一出模块", "双头模块", "外接大热床模块", "外接驱动器"}};
    static const Captions mLite{
        {"SD card slot", "USB port external", "WIFI Module", "Power Continued\n to Play"},
        {"SD卡外接模块", "USB驱动模块", "WIFI模块", "断电续打模块"}};
    static const Captions mPro{
        {"SD card slot", "USB port external", "WIFI Module", "power \ncontinued to play",
         "Micro-Power \nContinued to Play", "E2 module", "Heated bed \npower expansion",
         "Z2 module"},
        {"SD卡外接模块", "USB外接模块", "WIFI模块", "大型断电续打",
         "Mini断电续打", "双头模块", "外接大热床模块", "双Z模块"}};
    // Positions 7 and 8 are shown without a caption and still answer a click.
    static const Captions mProX{
        {"SD card slot", "USB port external", "WIFI Module", "power \ncontinued to play",
         "Micro-Power \nContinued to Play", "Heated bed \npower expansion", "", ""},
        {"SD卡外接模块", "USB外接模块", "WIFI模块", "大型断电续打",
         "Mini断电续打", "外接大热床模块", "", ""}};
    switch (set) {
    case ModuleSet::R:
        return r;
    case ModuleSet::M:
        return m;
    case ModuleSet::MLite:
        return mLite;
    case ModuleSet::MPro:
        return mPro;
    case ModuleSet::MProX:
        return mProX;
    }
    Q_UNREACHABLE();
}

} // namespace

namespace PanelLists {

QRect positionRect(int position)
{
    Q_ASSERT(position >= 1 && position <= positionCount);
    return QRect(0, 68 * (position - 1), 180, 70);
}

PanelList boardList()
{
    // The pro X entries stand (446) above (407), unlike the pro entries.
    return makeList(noArrow, {"VorLa R", "VorLa M", "VorLa M lite", "VorLa M pro(407)",
                              "VorLa M pro(446)", "VorLa M pro X(446)", "VorLa M pro X(407)"});
}

PanelList languageList()
{
    return makeList(noArrow, {"中文", "English"});
}

PanelList screenList(ScreenSet set, ScreenListKind kind, bool english)
{
    const QRect &arrow = kind == ScreenListKind::Firmware ? firmwareArrow : screenUiArrow;
    return makeList(arrow, screenCaptions(set).in(english));
}

PanelList moduleList(ModuleSet set, bool english)
{
    return makeList(moduleArrow, moduleCaptions(set).in(english));
}

} // namespace PanelLists
