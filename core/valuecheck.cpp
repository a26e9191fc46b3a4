/*
 * Runs a value through a chain of tests and returns at the first that settles it. The head's last
 * letter decides whether the value is tested at all; then formOf sorts it by its spelling,
 * letterTakes compares that form with the letter, and numberIn makes the number that is held
 * against statedRange. A default Verdict is valid, so an empty return means accepted, while
 * invalid builds the reason in both languages.
 */
#include "valuecheck.h"

#include <QRegularExpression>
#include <QStringList>

#include "texts.h"

#include <algorithm>
#include <optional>

namespace ValueCheck {

namespace {

// The bounds as numbers for comparing, and as the comment spells them for the message.
struct Range
{
    double low;
    double high;
    QString lowText;
    QString highText;
};

// The reason in both languages, from the tables; the arguments fill %1 and %2.
Verdict invalid(const char *reason, const QStringList &arguments = {})
{
    auto in = [&](bool english) {
        QString text = TextsIn(english).translate("ValueCheck", reason);
        // Each arg call fills the lowest placeholder left, so the order of the arguments decides
        // which is %1 and which %2.
        for (const QString &argument : arguments)
            text = text.arg(argument);
        return text;
    };
    // The order follows Verdict's fields: valid, english, chinese.
    return {false, in(true), in(false)};
}

bool isFullWidth(QChar c)
{
    // The full-width counterparts of ASCII "!" to "~". The ideographic space U+3000 lies outside
    // and is caught by the test for spaces.
    return c.unicode() >= 0xff01 && c.unicode() <= 0xff5e;
}

bool saysText(const QString &commentBlock)
{
    return commentBlock.contains(QLatin1String("as text"), Qt::CaseInsensitive)
            || commentBlock.contains(QString::fromUtf8("文字"));
}

// How a value is spelled, not what it is worth: "10", "0xA", "10.0" and "1e1" have four different
// forms.
enum class Form { Empty, Decimal, Hexadecimal, Fraction, Exponent, Other };

Form formOf(const QString &value)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression hex(QStringLiteral("^0[xX][0-9A-Fa-f]+$"));
    // Digits may be missing on one side of the point, not on both: "1." and ".5" match, "." does
    // not.
    static const QRegularExpression fraction(QStringLiteral("^[+-]?([0-9]+\\.[0-9]*|\\.[0-9]+)$"));
    static const QRegularExpression exponent(
            QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)[eE][+-]?[0-9]+$"));
    if (value.isEmpty())
        return Form::Empty;
    if (decimal.match(value).hasMatch())
        return Form::Decimal;
    if (hex.match(value).hasMatch())
        return Form::Hexadecimal;
    if (fraction.match(value).hasMatch())
        return Form::Fraction;
    if (exponent.match(value).hasMatch())
        return Form::Exponent;
    return Form::Other;
}

// The forms the head's letter takes by itself.
bool letterTakes(QChar letter, Form form)
{
    if (form == Form::Decimal)
        return true;
    // An exponent is taken for no letter; it passes only when the template's value has one too.
    if (letter == QLatin1Char('I'))
        return form == Form::Hexadecimal;
    return letter == QLatin1Char('S') && form == Form::Fraction;
}

double numberIn(const QString &value, Form form)
{
    if (form != Form::Hexadecimal)
        return value.toDouble();
    double number = 0; // no overflow, however many digits
    // Starts after the "0x": for "0x1F" number becomes 1, then 1 * 16 + 15 = 31.
    for (QChar digit : value.mid(2))
        number = number * 16 + QString(digit).toInt(nullptr, 16);
    return number;
}

// The last range of the block: the line nearest the parameter explains it.
std::optional<Range> statedRange(const QString &commentBlock)
{
    static const QString number = QStringLiteral("([+-]?[0-9]+(?:\\.[0-9]+)?)");
    // number holds one capture group and is used twice, so group 1 is the low bound and group 2
    // the high one.
    static const QRegularExpression range(
            QString::fromUtf8("(?:range|范围)\\s*") + number
                    + QString::fromUtf8("\\s*(?:to|～|~)\\s*") + number,
            QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch last;
    QRegularExpressionMatchIterator matches = range.globalMatch(commentBlock);
    while (matches.hasNext())
        last = matches.next();
    if (!last.hasMatch())
        return std::nullopt;
    return Range{last.captured(1).toDouble(), last.captured(2).toDouble(), last.captured(1),
                 last.captured(2)};
}

} // namespace

Verdict check(const QString &commentBlock, const QString &head, const QString &value,
              const std::optional<QString> &templateValue)
{
    if (templateValue && value == *templateValue)
        return {};
    // An empty head gives a null character, which is no checked letter, so any value passes.
    const QChar letter = head.isEmpty() ? QChar() : head.back();
    if (letter.isDigit() && !value.isEmpty())
        return invalid(QT_TRANSLATE_NOOP("ValueCheck", "the command takes no value"));
    const bool checked = letter == QLatin1Char('I') || letter == QLatin1Char('S')
            || (letter == QLatin1Char('T') && !saysText(commentBlock));
    if (!checked)
        return {};
    const Form form = formOf(value);
    if (form == Form::Empty)
        return invalid(QT_TRANSLATE_NOOP("ValueCheck", "no value"));
    // Comes before the form test, which would call "1 000" merely "not an integer". It also stops
    // "12\n", which the patterns accept because $ matches before a final line break.
    if (std::any_of(value.begin(), value.end(), [](QChar c) { return c.isSpace(); }))
        return invalid(QT_TRANSLATE_NOOP("ValueCheck", "contains spaces"));
    if (std::any_of(value.begin(), value.end(), isFullWidth))
        return invalid(QT_TRANSLATE_NOOP("ValueCheck", "contains full-width characters"));

    // Other is left out because it is no common form: "abc" would otherwise pass wherever the
    // template has "xyz".
    const bool templateForm =
            templateValue && form != Form::Other && form == formOf(*templateValue);
    if (!templateForm && !letterTakes(letter, form)) {
        return letter == QLatin1Char('S')
                ? invalid(QT_TRANSLATE_NOOP("ValueCheck", "not a floating-point number"))
                : invalid(QT_TRANSLATE_NOOP("ValueCheck", "not an integer"));
    }
    // form is never Other here, as templateForm excludes it and letterTakes refuses it, so the
    // value does convert to a number.
    const double number = numberIn(value, form);

    const std::optional<Range> range = statedRange(commentBlock);
    if (range && (number < range->low || number > range->high))
        return invalid(QT_TRANSLATE_NOOP("ValueCheck", "outside %1 to %2"), {range->lowText, range->highText});
    return {};
}

} // namespace ValueCheck
