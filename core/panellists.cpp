/*
 * Builds the selector panel's lists as plain data: an arrow rectangle and eight positions, each
 * shown or hidden with a caption. The public functions choose the arrow and the captions, and
 * makeList pads the result to the full eight. Board and language names go in as they stand; screen
 * and module captions are kept as English source strings and looked up by translated on each call,
 * so a list already built does not follow a language switch. A caption's place in its table
 * decides its position on the panel, and nothing here remembers which list is open.
 */
#include "panellists.h"

#include <QStringList>

#include <vector>

#include "texts.h"

namespace {

// A caption in English; the tables give the Chinese. The comment tells apart
// the one caption whose Chinese differs by board.
struct Caption
{
    const char *source;
    const char *comment;
};

using Captions = std::vector<Caption>;

// Must equal the first argument of the QT_TRANSLATE_NOOP entries below: those only mark strings
// for extraction, and the lookup at run time goes by this name.
const char context[] = "PanelLists";

const QRect noArrow(0, 0, 0, 0);
// Beside the side buttons for firmware, screen UI and modules, 120 pixels apart.
const QRect firmwareArrow(0, 290, 11, 16);
const QRect screenUiArrow(0, 410, 11, 16);
const QRect moduleArrow(0, 530, 11, 16);

// Fills both vectors up to positionCount, so any position can be indexed. For the two languages,
// entries 0 and 1 are shown and 2 to 7 are hidden with empty captions.
PanelList makeList(PanelList::Kind kind, const QRect &arrow, const QStringList &captions)
{
    // Where asserts are compiled out, the loop would silently drop any caption past the eighth.
    Q_ASSERT(captions.size() <= PanelLists::positionCount);
    PanelList list;
    list.kind = kind;
    list.arrow = arrow;
    for (int i = 0; i < PanelLists::positionCount; ++i) {
        const bool shown = i < captions.size();
        list.shown.append(shown);
        list.texts.append(shown ? captions.at(i) : QString());
    }
    return list;
}

QStringList translated(const Captions &captions, bool english)
{
    const TextsIn texts(english);
    QStringList out;
    for (const Caption &caption : captions)
        out << texts.translate(context, caption.source, caption.comment);
    return out;
}

const Captions &screenCaptions(ScreenSet set)
{
    static const Captions one{{QT_TRANSLATE_NOOP("PanelLists", "5-inch screen"), nullptr}};
    static const Captions three{{QT_TRANSLATE_NOOP("PanelLists", "2.8-inch screen"), nullptr},
                                {QT_TRANSLATE_NOOP("PanelLists", "3.5-inch screen"), nullptr},
                                {QT_TRANSLATE_NOOP("PanelLists", "4.3-5.0-inch\n screen"), nullptr}};
    static const Captions four{{QT_TRANSLATE_NOOP("PanelLists", "2.8-inch screen"), nullptr},
                               {QT_TRANSLATE_NOOP("PanelLists", "3.5-inch screen"), nullptr},
                               {QT_TRANSLATE_NOOP("PanelLists", "4.3-5.0-inch\n screen"), nullptr},
                               {QT_TRANSLATE_NOOP("PanelLists", "7.0-10.1-inch\n screen"), nullptr}};
    switch (set) {
    case ScreenSet::One:
        return one;
    case ScreenSet::Three:
        return three;
    case ScreenSet::Four:
        return four;
    }
    // The switch has no default, so the compiler can warn about a set without a table; getting
    // here is undefined behaviour.
    Q_UNREACHABLE();
}

const Captions &moduleCaptions(ModuleSet set)
{
    static const Caption sd{QT_TRANSLATE_NOOP("PanelLists", "SD card slot"), nullptr};
    static const Caption usb{QT_TRANSLATE_NOOP("PanelLists", "USB port external"), nullptr};
    static const Caption wifi{QT_TRANSLATE_NOOP("PanelLists", "WIFI Module"), nullptr};
    static const Caption drive{QT_TRANSLATE_NOOP("PanelLists", "High Power\nMotor Drive"), nullptr};
    // The source strings are lookup keys, including their capitals, spaces and line breaks:
    // tidying one here without changing the translation tables loses its Chinese.
    static const Caption powerLoss{QT_TRANSLATE_NOOP("PanelLists", "Power Continued\n to Play"), nullptr};
    static const Caption largePowerLoss{QT_TRANSLATE_NOOP("PanelLists", "power \ncontinued to play"), nullptr};
    static const Caption miniPowerLoss{QT_TRANSLATE_NOOP("PanelLists", "Micro-Power \nContinued to Play"), nullptr};
    static const Caption heatedBed{QT_TRANSLATE_NOOP("PanelLists", "Heated bed \npower expansion"), nullptr};
    // The order carries meaning, because a click on these lists is read by position number: the
    // motor drive is position 2 in r but position 8 in m.
    static const Captions r{{QT_TRANSLATE_NOOP("PanelLists", "WIFIModule"), nullptr}, drive};
    static const Captions m{sd, usb, wifi, powerLoss,
                            {QT_TRANSLATE_NOOP("PanelLists", "3 in 1 out Module"), nullptr},
                            {QT_TRANSLATE_NOOP("PanelLists", "Double Nozzles\n Module"), nullptr},
                            {QT_TRANSLATE_NOOP("PanelLists", "Heated Bed\nPower Expansion"), nullptr},
                            drive};
    // The lite board names its USB module otherwise in Chinese.
    static const Captions mLite{sd, QT_TRANSLATE_NOOP3("PanelLists", "USB port external", "VorLa M lite"),
                                wifi, powerLoss};
    static const Captions mPro{sd, usb, wifi, largePowerLoss, miniPowerLoss,
                               {QT_TRANSLATE_NOOP("PanelLists", "E2 module"), nullptr}, heatedBed,
                               {QT_TRANSLATE_NOOP("PanelLists", "Z2 module"), nullptr}};
    // Positions 7 and 8 are shown without a caption and still answer a click.
    static const Captions mProX{sd, usb, wifi, largePowerLoss, miniPowerLoss, heatedBed,
                                {"", nullptr}, {"", nullptr}};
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
    // The pitch of 68 is two less than the height of 70, so neighbours overlap by two pixels:
    // position 1 covers y 0 to 69, position 2 covers 68 to 137.
    return QRect(0, 68 * (position - 1), 180, 70);
}

PanelList boardList()
{
    // The pro X entries stand (446) above (407), unlike the pro entries.
    return makeList(PanelList::Kind::boards, noArrow,
                    {"VorLa R", "VorLa M", "VorLa M lite", "VorLa M pro(407)", "VorLa M pro(446)",
                     "VorLa M pro X(446)", "VorLa M pro X(407)"});
}

PanelList languageList()
{
    // Each language named in itself, whatever the interface shows.
    return makeList(PanelList::Kind::languages, noArrow, {"中文", "English"});
}

PanelList screenList(ScreenSet set, ScreenListKind kind, bool english)
{
    const QRect &arrow = kind == ScreenListKind::Firmware ? firmwareArrow : screenUiArrow;
    return makeList(PanelList::Kind::numbers, arrow, translated(screenCaptions(set), english));
}

PanelList moduleList(ModuleSet set, bool english)
{
    return makeList(PanelList::Kind::numbers, moduleArrow, translated(moduleCaptions(set), english));
}

} // namespace PanelLists
