// The colours that tell the ten most and the ten least frequent numbers apart,
// shared by the chart's bars and the table's rows.
#pragma once

#include "analysis/numberstats.h"

#include <QColor>
#include <QString>

namespace statscolours {

inline QColor barColour(loto6::FrequencyBand band)
{
    switch (band) {
    case loto6::FrequencyBand::Most:
        return {0xd6, 0x45, 0x3d}; // red
    case loto6::FrequencyBand::Least:
        return {0x2f, 0x6d, 0xb5}; // blue
    case loto6::FrequencyBand::Middle:
        break;
    }
    return {0xa8, 0xa8, 0xa8}; // grey
}

// A pale tint of the bar colour behind a table row.
inline QColor rowTint(loto6::FrequencyBand band)
{
    return barColour(band).lighter(band == loto6::FrequencyBand::Middle ? 100 : 175);
}

inline QString bandName(loto6::FrequencyBand band)
{
    switch (band) {
    case loto6::FrequencyBand::Most:
        return QStringLiteral("多い10個");
    case loto6::FrequencyBand::Least:
        return QStringLiteral("少ない10個");
    case loto6::FrequencyBand::Middle:
        break;
    }
    return QStringLiteral("その他");
}

} // namespace statscolours
