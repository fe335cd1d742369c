// A random source that plays back a written sequence, then a fill value.
#pragma once

#include "predict/randomsource.h"

#include <cstddef>
#include <vector>

class ScriptedRandom final : public loto6::RandomSource
{
public:
    explicit ScriptedRandom(std::vector<double> values = {}, double fill = 0.0)
        : m_values(std::move(values)), m_fill(fill)
    {
    }

    // Sets the value handed out at draw number index (counted from 0).
    ScriptedRandom &set(std::size_t index, double value)
    {
        if (m_values.size() <= index) {
            m_values.resize(index + 1, m_fill);
        }
        m_values[index] = value;
        return *this;
    }

    double next() override
    {
        const double value = m_drawn < m_values.size() ? m_values[m_drawn] : m_fill;
        ++m_drawn;
        return value;
    }

    std::size_t drawn() const { return m_drawn; }

private:
    std::vector<double> m_values;
    double m_fill;
    std::size_t m_drawn = 0;
};

// The value that floorish index formulas map onto position `position` of `span`.
inline double valueFor(int position, int span)
{
    return (position - 0.5) / span;
}
