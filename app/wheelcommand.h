// The command line's --wheel action: the chosen numbers, the match and the
// if-count as given, checked, searched (starting from the cache in the data
// folder, which keeps the result) and printed one ticket a line, then the
// count, the cost and the guarantee.
#pragma once

#include "history/game.h"

#include <QString>
#include <QTextStream>
#include <filesystem>

struct WheelCommand
{
    QString numbers;             // "1 2 3 4 5 6 7 8 9 10 11 12" (spaces or commas)
    QString match;               // t, plain digits
    QString ifDrawn;             // m, plain digits; empty: the same as match
    QString seconds;             // the search's budget, plain digits; empty: 10
    std::filesystem::path cache; // the cache file; empty: no cache
    const loto6::Game *game = nullptr;
};

// The exit status: 0, 1 for a wheel that cannot be (numbers, t or m), 2 for
// a malformed option value.
int runWheelCommand(const WheelCommand &command, QTextStream &out, QTextStream &err);
