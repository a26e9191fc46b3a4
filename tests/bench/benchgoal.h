#ifndef BENCHGOAL_H
#define BENCHGOAL_H

#include <QByteArray>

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

#endif // BENCHGOAL_H
