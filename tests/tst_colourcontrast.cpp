// Luminance and contrast of plain RGB values, the notations they are read
// from, and the nearest shade of a hue that reaches a ratio.
#include <QTest>

#include "colourcontrast.h"

using ColourContrast::Rgb;

// Checks the colour arithmetic that other contrast measurements rest on: the ratio of two colours,
// the parsing of written colours, the search for a passing shade, and hue and saturation. Three of
// the checks are driven by tables: a slot ending in _data fills rows, and the slot of the same
// name runs once for each row and fetches its columns by name. Rgb has to be a metatype to travel
// in such a column. The other slots hold a single case each, compared with values worked out by
// hand.
Q_DECLARE_METATYPE(Rgb)

namespace {

const Rgb white{255, 255, 255};
const Rgb black{0, 0, 0};

// Returns the bytes by value, so a constData() pointer taken from the result stays valid only to
// the end of the calling expression. That is long enough for qstrdup and for a QVERIFY2 message.
QByteArray describe(Rgb colour)
{
    return ColourContrast::name(colour).toLatin1();
}

} // namespace

namespace QTest {
template <>
char *toString(const Rgb &colour)
{
    // The test library releases this string with delete[], so it has to be a heap copy, not a
    // pointer into the temporary.
    return qstrdup(describe(colour).constData());
}
} // namespace QTest

class ColourContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void ratioFollowsTheDefinition_data();
    void ratioFollowsTheDefinition();
    void ratioIsTheSameEitherWayRound();
    void notationsAreRead_data();
    void notationsAreRead();
    void passingShadeKeepsTheHue_data();
    void passingShadeKeepsTheHue();
    void passingColourIsKept();
    void unreachableRatioHasNoShade();
    void hueDistanceGoesTheShortWay();
    void saturationRunsFromGreyToPure();
};

// Ratios worked out by hand from the linearised channels.
void ColourContrastTest::ratioFollowsTheDefinition_data()
{
    QTest::addColumn<Rgb>("front");
    QTest::addColumn<Rgb>("back");
    QTest::addColumn<double>("expected");
    // White has luminance 1 and black 0, so (1 + 0.05) / (0 + 0.05) = 21, the highest ratio two
    // colours can have.
    QTest::newRow("black on white") << black << white << 21.0;
    QTest::newRow("equal colours") << Rgb{135, 206, 235} << Rgb{135, 206, 235} << 1.0;
    // L = 0.2126 * 0.2423 + 0.7152 * 0.6172 + 0.0722 * 0.8309 = 0.5529
    QTest::newRow("sky blue on white") << Rgb{135, 206, 235} << white << 1.05 / 0.6029;
    // L = 0.2126: only the red channel lights
    QTest::newRow("red on white") << Rgb{255, 0, 0} << white << 1.05 / 0.2626;
    // 0x77 / 255 = 0.4667 linearises to 0.1845 in every channel
    QTest::newRow("grey 77 on white") << Rgb{0x77, 0x77, 0x77} << white << 1.05 / 0.2345;
    // 10 / 255 lies on the straight part: 0.0392 / 12.92 = 0.003035
    QTest::newRow("near black on black") << Rgb{10, 10, 10} << black << 0.053035 / 0.05;
}

void ColourContrastTest::ratioFollowsTheDefinition()
{
    QFETCH(Rgb, front);
    QFETCH(Rgb, back);
    QFETCH(double, expected);
    const double measured = ColourContrast::ratio(front, back);
    // The expected values come from luminances rounded to four decimals, which shifts a ratio such
    // as 1.05 / 0.2345 = 4.478 by about 0.001; the tolerance leaves room for that.
    QVERIFY2(qAbs(measured - expected) < 0.005, qPrintable(QString::number(measured)));
}

void ColourContrastTest::ratioIsTheSameEitherWayRound()
{
    const Rgb orange{179, 92, 0};
    // The lighter colour comes second in one call and first in the other, so ratio() has to put
    // the lighter one on top itself.
    QCOMPARE(ColourContrast::ratio(orange, white), ColourContrast::ratio(white, orange));
}

void ColourContrastTest::notationsAreRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<bool>("known");
    QTest::addColumn<Rgb>("expected");
    QTest::newRow("six digits") << "#87ceeb" << white << true << Rgb{135, 206, 235};
    QTest::newRow("three digits") << "#47b" << white << true << Rgb{0x44, 0x77, 0xbb};
    // Alpha 0x44 is 68 of 255, so white over black leaves 255 * 68 / 255 = 68 in each channel.
    QTest::newRow("alpha first, over black") << "#44ffffff" << black << true << Rgb{68, 68, 68};
    QTest::newRow("rgb with blanks") << "rgb(0, 162, 202)" << white << true << Rgb{0, 162, 202};
    QTest::newRow("rgb without blanks") << "rgb(0,0,0)" << white << true << black;
    // Here the fourth component counts to 255: 51 / 255 = 0.2, and black over white keeps 255 *
    // 0.8 = 204. The next row gives it as a fraction, where 255 * 0.5 = 127.5 rounds up to 128.
    QTest::newRow("rgba out of 255") << "rgba(0, 0, 0, 51)" << white << true << Rgb{204, 204, 204};
    QTest::newRow("rgba as a fraction") << "rgba(255, 0, 0, 0.5)" << black << true << Rgb{128, 0, 0};
    QTest::newRow("declarative rgba") << "Qt.rgba(0, 0, 0, 0.5)" << white << true << Rgb{128, 128, 128};
    QTest::newRow("named") << "skyblue" << white << true << Rgb{135, 206, 235};
    QTest::newRow("named, any case") << "LimeGreen" << white << true << Rgb{50, 205, 50};
    QTest::newRow("transparent shows the background") << "transparent" << Rgb{1, 2, 3} << true
                                                      << Rgb{1, 2, 3};
    // From here on the text is refused; the empty Rgb only fills the column and is not compared.
    QTest::newRow("five digits") << "#12345" << white << false << Rgb{};
    QTest::newRow("not hex") << "#ggg" << white << false << Rgb{};
    QTest::newRow("two components") << "rgb(1, 2)" << white << false << Rgb{};
    QTest::newRow("unknown name") << "sunset" << white << false << Rgb{};
}

void ColourContrastTest::notationsAreRead()
{
    QFETCH(QString, text);
    QFETCH(Rgb, background);
    QFETCH(bool, known);
    QFETCH(Rgb, expected);
    const std::optional<Rgb> colour = ColourContrast::parse(text, background);
    // A mismatch ends the test here, so the optional is dereferenced below only when it holds a
    // colour.
    QCOMPARE(colour.has_value(), known);
    if (known)
        QCOMPARE(*colour, expected);
}

void ColourContrastTest::passingShadeKeepsTheHue_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<double>("needed");
    QTest::newRow("sky blue, a boundary on white") << Rgb{135, 206, 235} << white << 3.0;
    QTest::newRow("sky blue, text on white") << Rgb{135, 206, 235} << white << 4.5;
    QTest::newRow("lime green on white") << Rgb{50, 205, 50} << white << 3.0;
    // The one row that has to grow lighter to pass; the colours on white have to grow darker.
    QTest::newRow("dark blue on black") << Rgb{0, 0, 120} << black << 4.5;
}

// Reaches the ratio in the hue it started from, and goes no further than it
// has to: asking for less leaves the shade nearer the colour.
void ColourContrastTest::passingShadeKeepsTheHue()
{
    QFETCH(Rgb, colour);
    QFETCH(Rgb, background);
    QFETCH(double, needed);
    const std::optional<Rgb> shade = ColourContrast::passingShade(colour, background, needed);
    QVERIFY(shade);
    QVERIFY2(ColourContrast::ratio(*shade, background) >= needed, describe(*shade).constData());
    // Channels are whole numbers, so a shade can rarely keep the hue exactly; two degrees allow
    // for the rounding.
    QVERIFY2(ColourContrast::hueDistance(*shade, colour) < 2, describe(*shade).constData());
    // Even the lowered ratio must lie above the colour's own, or the colour would come back
    // unchanged and the product below would be zero. Sky blue on white starts at 1.74, under the
    // 2.5 asked for here.
    const std::optional<Rgb> lesser = ColourContrast::passingShade(colour, background, needed - 0.5);
    QVERIFY(lesser);
    const double towardsShade = ColourContrast::luminance(*shade) - ColourContrast::luminance(colour);
    const double towardsLesser = ColourContrast::luminance(*lesser) - ColourContrast::luminance(colour);
    // The product is positive only if both shades moved the same way, both darker or both lighter
    // than the colour.
    QVERIFY(towardsShade * towardsLesser > 0);
    QVERIFY(qAbs(towardsLesser) < qAbs(towardsShade));
}

void ColourContrastTest::passingColourIsKept()
{
    const Rgb blue{0x44, 0x77, 0xbb};
    // This blue has about 4.56:1 on white, already above 3, so it must come back unchanged rather
    // than be moved towards the limit.
    QCOMPARE(ColourContrast::passingShade(blue, white, 3.0), std::optional<Rgb>(blue));
}

void ColourContrastTest::unreachableRatioHasNoShade()
{
    // Even black on white reaches only 21, so the answer is an empty optional and not the closest
    // shade.
    QVERIFY(!ColourContrast::passingShade({128, 128, 128}, white, 22.0));
}

void ColourContrastTest::hueDistanceGoesTheShortWay()
{
    // 350 degrees and 10 degrees lie 20 apart across red.
    QCOMPARE(qRound(ColourContrast::hueDistance({255, 0, 43}, {255, 43, 0})), 20);
    // Greys have no hue, so their distance counts as zero however much their lightness differs.
    QCOMPARE(ColourContrast::hueDistance({90, 90, 90}, {200, 200, 200}), 0.0);
}

void ColourContrastTest::saturationRunsFromGreyToPure()
{
    // Equal channels have a range of 0. Pure red has range 1 at lightness 0.5, which gives 1 / (1
    // - 0) = 1.
    QCOMPARE(ColourContrast::saturation({0x99, 0x99, 0x99}), 0.0);
    QCOMPARE(ColourContrast::saturation({255, 0, 0}), 1.0);
    // Sky blue: lightness 0.7255, range 0.3922, so 0.3922 / (1 - |2 * 0.7255 - 1|).
    QVERIFY(qAbs(ColourContrast::saturation({135, 206, 235}) - 0.3922 / 0.549) < 0.001);
}

QTEST_APPLESS_MAIN(ColourContrastTest)

#include "tst_colourcontrast.moc"
