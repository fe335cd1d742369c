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

// Why a line is no ticket; texts/tickettexts.h words it.
enum class LineFault
{
    NotANumber, // `written` is no number
    OutOfRange, // `written` is a number outside the game's
    NoNumbers,
    TooFew,  // `count` numbers
    TooMany, // `count` numbers
    Repeated // `number` is there `count` times
};

struct LineRefusal
{
    LineFault fault = LineFault::NoNumbers;
    std::string written; // the piece of the line at fault, or its start when long
    int count = 0;
    int number = 0;
    bool cut = false; // `written` is only the start of the piece
    friend bool operator==(const LineRefusal &, const LineRefusal &) = default;
};

struct RefusedLine
{
    int lineNumber = 0;
    LineRefusal refusal;
    friend bool operator==(const RefusedLine &, const RefusedLine &) = default;
};

struct ParsedTickets
{
    std::vector<TicketLine> tickets;
    std::vector<RefusedLine> refused;
};

// One line: the ticket's numbers ascending, or why it is not a ticket (as
// many different numbers of 1 to N as the game's ticket has).
std::variant<Ticket, LineRefusal> parseTicketLine(const Game &game, std::string_view line);

// Every line of the text; blank lines are skipped, and a refused line does not
// stop the lines after it.
ParsedTickets parseTickets(const Game &game, std::string_view text);

} // namespace loto6
