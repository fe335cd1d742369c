// What a chart's count scale must be: ticks at a round step (1, 2 or 5 times
// a power of ten) from 0, two to five of them, up to just past the tallest bar.
#pragma once

#include <QString>
#include <QValueAxis>
#include <cmath>

// Empty when the scale is round and holds highest, else what is wrong.
inline QString roundScaleProblem(const QValueAxis *axis, double highest)
{
    const double step = axis->tickInterval();
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double factor = step / power;
    const bool roundStep =
        std::abs(factor - 1) < 1e-9 || std::abs(factor - 2) < 1e-9 || std::abs(factor - 5) < 1e-9;
    const double steps = axis->max() / step;
    const bool wholeSteps = std::abs(steps - std::round(steps)) < 1e-9;
    if (axis->tickType() == QValueAxis::TicksDynamic && axis->tickAnchor() == 0 &&
        axis->min() == 0 && roundStep && wholeSteps && steps >= 2 - 1e-9 && steps <= 5 + 1e-9 &&
        axis->max() >= highest && axis->max() - step < highest * 1.1) {
        return {};
    }
    return QStringLiteral("ticks every %1 from %2 to %3 for bars up to %4")
        .arg(step)
        .arg(axis->min())
        .arg(axis->max())
        .arg(highest);
}
