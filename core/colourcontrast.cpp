/*
 * Reads colour notations into opaque Rgb values and measures how well two colours stand apart.
 * parse hands hex digits and function calls to their own readers, and both blend see-through
 * colours onto the background with over. luminance and ratio work on linearised channels, while
 * hue, saturation and passingShade go through Hsl, where lightness can change alone. Computed
 * channels pass through channel, which keeps them whole numbers from 0 to 255.
 */
#include "colourcontrast.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ColourContrast {

namespace {

struct Named
{
    const char *name;
    Rgb colour;
};

// The named colours the style sheets and the page use.
const Named namedColours[] = {
    {"black", {0, 0, 0}},          {"white", {255, 255, 255}},
    {"red", {255, 0, 0}},          {"skyblue", {135, 206, 235}},
    {"limegreen", {50, 205, 50}},
};

int channel(double value)
{
    return std::clamp(int(std::lround(value)), 0, 255);
}

// A short digit d stands for dd, which is d times 17: f gives 255 and 8 gives 136. With eight
// digits the top byte is alpha, so 80ff0000 over white mixes 128/255 of red and comes out as 255,
// 127, 127.
std::optional<Rgb> parseHex(const QString &digits, Rgb background)
{
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    switch (digits.size()) {
    case 3:
        return Rgb{int((value >> 8) & 0xf) * 17, int((value >> 4) & 0xf) * 17, int(value & 0xf) * 17};
    case 6:
        return Rgb{int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff)};
    case 8: // alpha first, as the declarative page writes it
        return over({int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff)},
                    ((value >> 24) & 0xff) / 255.0, background);
    default:
        return std::nullopt;
    }
}

// "r, g, b" or "r, g, b, a"; fractions says whether all four are out of 1.
std::optional<Rgb> parseComponents(const QString &list, bool fractions, Rgb background)
{
    const QStringList parts = list.split(',');
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    // Alpha starts at 1, so a list of three parts is opaque.
    double values[4] = {0, 0, 0, 1};
    for (int k = 0; k < parts.size(); ++k) {
        bool ok = false;
        values[k] = parts[k].trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    const double scale = fractions ? 255.0 : 1.0;
    const Rgb colour{channel(values[0] * scale), channel(values[1] * scale), channel(values[2] * scale)};
    // A style sheet's alpha is out of 255 unless written as a fraction.
    const bool alphaIsFraction = fractions || parts.size() < 4 || parts[3].contains('.');
    // The decimal point decides the scale: in rgba, 128 means 128/255 and 0.5 means half, while 1
    // is 1/255 and only 1.0 is opaque.
    return over(colour, alphaIsFraction ? values[3] : values[3] / 255.0, background);
}

// Undoes the sRGB encoding, which is a straight line near black and a power curve above it;
// luminance may only add up linear light.
double linear(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl
{
    double hue = 0;        // degrees
    double saturation = 0; // 0 to 1
    double lightness = 0;  // 0 to 1
};

// Hue is measured from the strongest channel. For 50, 205, 50 the lightness is 0.5, the range and
// saturation are about 0.61, and green leading with red and blue equal gives 2, or 120 degrees.
Hsl toHsl(Rgb colour)
{
    const double r = colour.red / 255.0, g = colour.green / 255.0, b = colour.blue / 255.0;
    const double most = std::max({r, g, b}), least = std::min({r, g, b});
    const double lightness = (most + least) / 2;
    const double range = most - least;
    // A grey has no hue, and black or white would make the saturation divide by zero.
    if (range == 0)
        return {0, 0, lightness};
    const double saturation = range / (1 - std::abs(2 * lightness - 1));
    double h = most == r ? std::fmod((g - b) / range, 6.0) : most == g ? (b - r) / range + 2 : (r - g) / range + 4;
    // fmod keeps the sign, so a red leaning to blue comes out negative: 255, 0, 51 gives -0.2,
    // which becomes 5.8, or 348 degrees.
    if (h < 0)
        h += 6;
    return {h * 60, saturation, lightness};
}

// The inverse of toHsl: each sixth of the circle has one channel at full chroma, one at x and one
// at zero, and m then lifts all three to the wanted lightness.
Rgb toRgb(Hsl hsl)
{
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double h = hsl.hue / 60;
    const double x = chroma * (1 - std::abs(std::fmod(h, 2.0) - 1));
    const double m = hsl.lightness - chroma / 2;
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = chroma, g = x;
    else if (h < 2)
        r = x, g = chroma;
    else if (h < 3)
        g = chroma, b = x;
    else if (h < 4)
        g = x, b = chroma;
    else if (h < 5)
        r = x, b = chroma;
    else
        r = chroma, b = x;
    return {channel((r + m) * 255), channel((g + m) * 255), channel((b + m) * 255)};
}

} // namespace

std::optional<Rgb> parse(const QString &text, Rgb background)
{
    const QString colour = text.trimmed();
    if (colour.startsWith('#'))
        return parseHex(colour.mid(1), background);
    static const QRegularExpression function(R"(^(Qt\.rgba|rgba|rgb)\s*\(([^)]*)\)$)");
    const QRegularExpressionMatch call = function.match(colour);
    if (call.hasMatch())
        return parseComponents(call.captured(2), call.captured(1) == "Qt.rgba", background);
    if (colour.compare("transparent", Qt::CaseInsensitive) == 0)
        return background;
    for (const Named &named : namedColours) {
        if (colour.compare(named.name, Qt::CaseInsensitive) == 0)
            return named.colour;
    }
    return std::nullopt;
}

Rgb over(Rgb colour, double alpha, Rgb background)
{
    const auto mix = [alpha](int front, int back) { return channel(front * alpha + back * (1 - alpha)); };
    return {mix(colour.red, background.red), mix(colour.green, background.green),
            mix(colour.blue, background.blue)};
}

double luminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

// Taking the larger luminance on top makes the order of the arguments irrelevant. White on black
// gives 1.05 / 0.05, which is 21.
double ratio(Rgb a, Rgb b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double hue(Rgb colour)
{
    return toHsl(colour).hue;
}

double saturation(Rgb colour)
{
    return toHsl(colour).saturation;
}

double hueDistance(Rgb a, Rgb b)
{
    const double apart = std::abs(hue(a) - hue(b));
    // Hues 350 and 10 are 340 apart one way and 20 the other, so 20 is returned.
    return std::min(apart, 360 - apart);
}

std::optional<Rgb> passingShade(Rgb colour, Rgb background, double needed)
{
    const Hsl start = toHsl(colour);
    // Steps finer than one channel level, outwards in both directions.
    for (int step = 0; step <= 1000; ++step) {
        for (int direction : {-1, 1}) {
            const double lightness = start.lightness + direction * step / 1000.0;
            if (lightness < 0 || lightness > 1)
                continue;
            // The ratio is taken after rounding to whole channels, so the shade returned really
            // reaches it. At each step the darker shade is tried before the lighter one, and step
            // 0 tries the starting lightness itself.
            const Rgb shade = toRgb({start.hue, start.saturation, lightness});
            if (ratio(shade, background) >= needed)
                return shade;
        }
    }
    return std::nullopt;
}

QString name(Rgb colour)
{
    return QString::asprintf("#%02x%02x%02x", colour.red, colour.green, colour.blue);
}

} // namespace ColourContrast
