#include "ui/chartscale.h"

#include <QValueAxis>
#include <array>
#include <cmath>

namespace chartscale {

double roundStep(double highest)
{
    if (!(highest > 0)) {
        return 1;
    }
    constexpr int kMostSteps = 5; // labels a short chart can hold
    const double rough = highest / kMostSteps;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : std::array{1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

void setRoundRange(QValueAxis *axis, double highest)
{
    const double step = roundStep(highest);
    const double top = std::max(step, std::ceil(highest / step) * step);
    axis->setRange(0, top);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(step >= 1 ? QStringLiteral("%d") : QStringLiteral("%g"));
}

} // namespace chartscale
