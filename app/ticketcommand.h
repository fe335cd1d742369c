// The command line's --tickets action: the rules as given (--keep, --exclude,
// --sum, --odd, --high, --max-run, --max-same-digit, --no-past-winners),
// checked, counted exactly, and N different tickets drawn uniformly among the
// combinations left, printed one a line, then the count, the cost and what
// remains.
#pragma once

#include "history/game.h"

#include <QString>
#include <QTextStream>
#include <filesystem>
#include <optional>

struct TicketCommand
{
    QString tickets;      // N, plain digits
    QString keep;         // "1 2" (spaces or commas); empty: none
    QString exclude;      // likewise
    QString sum;          // "100-160"; empty: any
    QString odd;          // "2-4"; empty: any
    QString high;         // "2-4"; empty: any
    QString maxRun;       // k, plain digits; empty: no limit
    QString maxSameDigit; // k, plain digits; empty: no limit
    bool noPastWinners = false;
    std::optional<QString> seed;       // plain digits; none: seeded from the clock
    std::filesystem::path historyFile; // read for the past 1等 combinations
    const loto6::Game *game = nullptr;
};

// The exit status: 0; 1 for rules that cannot be met (nothing left, fewer
// left than asked, a number kept and excluded, more kept than a ticket has, a
// number out of range) or an unreadable history; 2 for a malformed value.
int runTicketCommand(const TicketCommand &command, QTextStream &out, QTextStream &err);
