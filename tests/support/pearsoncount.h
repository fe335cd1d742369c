// The numbers' chi-square worked out plainly from the draws' main numbers,
// for tests to hold the program's figure against: Pearson's sum over 1 to
// `highest`, scaled by (N − 1)/(N − k) because a draw's k numbers differ.
#pragma once

#include <QList>

inline double scaledPearson(const QList<QList<int>> &rows, int highest, int numbers)
{
    QList<int> counts(highest + 1, 0);
    for (const QList<int> &row : rows) {
        for (const int n : row) {
            ++counts[n];
        }
    }
    const double expected = static_cast<double>(rows.size()) * numbers / highest;
    double pearson = 0;
    for (int n = 1; n <= highest; ++n) {
        pearson += (counts[n] - expected) * (counts[n] - expected) / expected;
    }
    return pearson * (highest - 1) / (highest - numbers);
}
