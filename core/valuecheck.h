#ifndef VALUECHECK_H
#define VALUECHECK_H

#include <QString>

#include <optional>

// Checks a typed value against the letter its head ends in: "I" an integer,
// decimal or hexadecimal ("0x"); "S" a floating-point number; "T" a decimal
// integer unless the comment says the value is text (names, passwords).
// Other letters take anything. A head ending in a digit takes no value: one
// would run into that number. A range stated in the comment block ("range
// 50 to 1000", "范围50～1000") is inclusive.
//
// The value is checked as the board gets it: no spaces anywhere (nothing is
// trimmed), ASCII only (full-width digits are refused), no exponent, a sign
// only on decimals.
//
// What the template itself writes for a record is valid for that record:
// given templateValue, an equal value (empty too) is never a problem, and a
// value written in the same form (hexadecimal, with a fraction or with an
// exponent) is taken whatever the letter; a stated range still bounds it.
namespace ValueCheck {

struct Verdict
{
    bool valid = true;
    QString english; // the reason, when not valid
    QString chinese;
};

Verdict check(const QString &commentBlock, const QString &head, const QString &value,
              const std::optional<QString> &templateValue = std::nullopt);

} // namespace ValueCheck

#endif // VALUECHECK_H
