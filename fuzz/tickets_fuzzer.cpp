// Fuzz target for reading the user's tickets: the input is the text typed or
// pasted into 当せん確認. Every line is a ticket (six different numbers 1 to 43,
// ascending) or a refusal with its reason, whole lines alike, and a ticket
// written back in either digit form reads as the same ticket.

#include "analysis/ticketparser.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/fuzzutf8.h"
#include "history/drawhistory.h"
#include "history/games.h"
#include "texts/tickettexts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using fuzz::check;

void checkTicket(const loto6::Ticket &ticket)
{
    for (std::size_t i = 0; i < ticket.size(); ++i) {
        check(ticket[i] >= 1 && ticket[i] <= 43);
        check(i == 0 || ticket[i - 1] < ticket[i]);
    }
}

std::string twoDigits(int n)
{
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// "０１" and so on: full-width digits are three bytes in UTF-8, EF BC 90 to
// EF BC 99.
std::string fullWidth(int n)
{
    std::string text;
    for (const char digit : twoDigits(n)) {
        text += "\xEF\xBC";
        text += static_cast<char>(0x90 + (digit - '0'));
    }
    return text;
}

// Written back as "01 05 12 22 33 40", "40,33,…" or full-width digits
// between ideographic spaces, the ticket reads the same.
void checkRoundTrip(const loto6::Ticket &ticket)
{
    std::string ascii;
    std::string reversed;
    std::string wide;
    for (std::size_t i = 0; i < ticket.size(); ++i) {
        ascii += (i > 0 ? " " : "") + twoDigits(ticket[i]);
        reversed += (i > 0 ? "," : "") + std::to_string(ticket[ticket.size() - 1 - i]);
        wide += (i > 0 ? "\xE3\x80\x80" : "") + fullWidth(ticket[i]);
    }
    for (const std::string &text : {ascii, reversed, wide}) {
        const auto again = loto6::parseTicketLine(loto6::loto6Game(), text);
        check(std::holds_alternative<loto6::Ticket>(again) &&
              std::get<loto6::Ticket>(again) == ticket);
    }
}

void checkLine(const std::variant<loto6::Ticket, loto6::LineRefusal> &result)
{
    if (const auto *ticket = std::get_if<loto6::Ticket>(&result)) {
        checkTicket(*ticket);
        checkRoundTrip(*ticket);
        return;
    }
    const std::string reason = loto6::lineRefusalText(std::get<loto6::LineRefusal>(result));
    check(!reason.empty());
    // The reason is shown as it stands: a piece of the line quoted in it is
    // whole characters, a byte that starts none read as U+FFFD.
    check(fuzz::isUtf8(reason));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const loto6::ParsedTickets parsed = loto6::parseTickets(loto6::loto6Game(), text);
    const std::vector<std::string> lines = loto6::splitLines(text);

    // Each line that is not blank gives one ticket or one refusal, the same
    // as when it is read alone.
    std::size_t ticket = 0;
    std::size_t refused = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const auto alone = loto6::parseTicketLine(loto6::loto6Game(), lines[i]);
        if (ticket < parsed.tickets.size() && parsed.tickets[ticket].lineNumber == lineNumber) {
            check(std::holds_alternative<loto6::Ticket>(alone) &&
                  std::get<loto6::Ticket>(alone) == parsed.tickets[ticket].numbers);
            ++ticket;
        } else if (refused < parsed.refused.size() &&
                   parsed.refused[refused].lineNumber == lineNumber) {
            const loto6::RefusedLine &line = parsed.refused[refused];
            check(std::holds_alternative<loto6::LineRefusal>(alone) &&
                  std::get<loto6::LineRefusal>(alone) == line.refusal);
            check(loto6::refusedLineText(line) ==
                  std::to_string(lineNumber) + "行目: " + loto6::lineRefusalText(line.refusal));
            ++refused;
        } else {
            // Skipped as blank: nothing to read on it.
            check(std::holds_alternative<loto6::LineRefusal>(alone));
            check(lines[i].find_first_of("0123456789") == std::string::npos);
            continue;
        }
        checkLine(alone);
    }
    check(ticket == parsed.tickets.size() && refused == parsed.refused.size());
    return 0;
}
