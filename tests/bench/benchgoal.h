#ifndef BENCHGOAL_H
#define BENCHGOAL_H

#include <QByteArray>
#include <QVector>

#include <algorithm>

#include <cmath>
#include <cstdio>

// Prints "<what>: R× (<detail>) goal ≤ G×: met" or "missed"; the ratio as
// printed, to two decimals, decides.
inline bool printGoal(const char *what, double ratio, double goal, const QByteArray &detail)
{
    const bool met = std::round(ratio * 100) <= std::round(goal * 100);
    std::printf("%s: %.2f× (%s) goal ≤ %.2f×: %s\n", what, ratio, detail.constData(), goal,
                met ? "met" : "missed");
    std::fflush(stdout);
    return met;
}

inline double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

#endif // BENCHGOAL_H
