// Reading the user's own tickets: text of one or more lines, six numbers to a
// line, as people type or paste them ("1 5 12 22 33 40", "０１，０５，１２，…").
// Numbers may be written in ASCII or full-width digits and are separated by
// spaces, tabs, commas, "、", full-width commas or ideographic spaces.
#pragma once

#include "analysis/prize.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace loto6 {

struct TicketLine
{
    int lineNumber = 0; // 1 for the text's first line; blank lines count
    Ticket numbers{};   // ascending
    friend bool operator==(const TicketLine &, const TicketLine &) = default;
};

struct RefusedLine
{
    int lineNumber = 0;
    std::string reason; // "44 は範囲外です"

    // "2行目: 44 は範囲外です"
    std::string message() const;
    friend bool operator==(const RefusedLine &, const RefusedLine &) = default;
};

struct ParsedTickets
{
    std::vector<TicketLine> tickets;
    std::vector<RefusedLine> refused;
};

// One line: the six numbers ascending, or why it is not a ticket (six
// different numbers from 1 to 43).
std::variant<Ticket, std::string> parseTicketLine(std::string_view line);

// Every line of the text; blank lines are skipped, and a refused line does not
// stop the lines after it.
ParsedTickets parseTickets(std::string_view text);

} // namespace loto6
