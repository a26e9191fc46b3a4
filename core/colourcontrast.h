#ifndef COLOURCONTRAST_H
#define COLOURCONTRAST_H

#include <QString>

#include <optional>

// Legibility of one colour on another as the accessibility guidelines
// measure it: relative luminance of the sRGB values and the ratio
// (L1 + 0.05) / (L2 + 0.05), from 1:1 (alike) to 21:1 (black on white).
namespace ColourContrast {

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
    bool operator!=(const Rgb &other) const { return !(*this == other); }
};

// Ratios the guidelines ask for.
constexpr double normalText = 4.5;
constexpr double largeText = 3.0;      // 18 pt, or 14 pt bold
constexpr double controlBoundary = 3.0; // also focus marks

// The notations of the style sheets and the declarative page: "#rgb",
// "#rrggbb", "#aarrggbb", "rgb(r, g, b)", "rgba(r, g, b, a)" (a as a
// fraction or out of 255), "Qt.rgba(r, g, b, a)" (fractions) and the named
// colours the client uses. A see-through colour is given as it shows over
// the background. Nothing for an unknown notation.
std::optional<Rgb> parse(const QString &text, Rgb background = {255, 255, 255});

// alpha 0 is the background, 1 the colour itself.
Rgb over(Rgb colour, double alpha, Rgb background);

double luminance(Rgb colour);
double ratio(Rgb a, Rgb b);

// Hue in degrees, 0 for greys; saturation from 0 (grey) to 1; and the shorter way round the circle between
// two hues.
double hue(Rgb colour);
double saturation(Rgb colour);
double hueDistance(Rgb a, Rgb b);

// The shade of the same hue and saturation nearest in lightness to colour
// that reaches the ratio on background; nothing where no shade does.
std::optional<Rgb> passingShade(Rgb colour, Rgb background, double needed);

QString name(Rgb colour);

} // namespace ColourContrast

#endif // COLOURCONTRAST_H
