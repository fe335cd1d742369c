#include "analysis/ticketparser.h"

#include "history/drawhistory.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace loto6 {

namespace {

// Longest piece of a refused token quoted back in a reason, in characters.
constexpr std::size_t kQuotedLength = 16;

struct CodePoint
{
    char32_t value = 0;
    std::size_t length = 1;
};

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}

// The character starting at byte i; a byte that starts no well-formed UTF-8
// sequence is one character of its own, read as U+FFFD.
CodePoint decodeAt(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80U) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        value = lead & 0x1FU;
        lowest = 0x80;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        value = lead & 0x0FU;
        lowest = 0x800;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        value = lead & 0x07U;
        lowest = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (i + length > text.size()) {
        return {kReplacement, 1};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(byte)) {
            return {kReplacement, 1};
        }
        value = (value << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < lowest || value > 0x10FFFF || surrogate) {
        return {kReplacement, 1};
    }
    return {value, length};
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0U | (c >> 6U));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0U | (c >> 12U));
        out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (c >> 18U));
        out += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    }
}

bool isSeparator(char32_t c)
{
    switch (c) {
    case U' ':
    case U'\t':
    case U',':
    case U'、':     // ideographic comma
    case U'，':     // full-width comma
    case U'\u3000': // ideographic space
    case U'\uFEFF': // byte-order mark at the start of pasted text
        return true;
    default:
        return false;
    }
}

// The digit 0 to 9 of an ASCII or full-width digit, else -1.
int digitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'０' && c <= U'９') {
        return static_cast<int>(c - U'０');
    }
    return -1;
}

using Token = std::u32string;

std::vector<Token> tokensOf(std::string_view line)
{
    std::vector<Token> tokens;
    Token current;
    for (std::size_t i = 0; i < line.size();) {
        const CodePoint c = decodeAt(line, i);
        i += c.length;
        if (isSeparator(c.value)) {
            if (!current.empty()) {
                tokens.push_back(std::move(current));
                current.clear();
            }
        } else {
            current += c.value;
        }
    }
    if (!current.empty()) {
        tokens.push_back(std::move(current));
    }
    return tokens;
}

// A piece of the line at fault: at most kQuotedLength characters of it.
LineRefusal refusalQuoting(LineFault fault, const Token &token)
{
    std::string text;
    for (std::size_t k = 0; k < std::min(token.size(), kQuotedLength); ++k) {
        appendUtf8(text, token[k]);
    }
    return {fault, text, 0, 0, token.size() > kQuotedLength};
}

// A token of digits only, as ASCII digits without leading zeros ("0" for
// zero); empty when the token is not a number.
std::string digitsOf(const Token &token)
{
    std::string digits;
    for (const char32_t c : token) {
        const int d = digitValue(c);
        if (d < 0) {
            return {};
        }
        if (d != 0 || !digits.empty()) {
            digits += static_cast<char>('0' + d);
        }
    }
    return digits.empty() ? "0" : digits;
}

bool inRange(const Game &game, const std::string &digits)
{
    if (digits.size() > 2) {
        return false;
    }
    const int value = std::stoi(digits);
    return value >= 1 && value <= game.highestNumber;
}

LineRefusal refusalQuoting(LineFault fault, const std::string &digits)
{
    return {fault, digits.substr(0, kQuotedLength), 0, 0, digits.size() > kQuotedLength};
}

LineRefusal countRefusal(const Game &game, std::size_t count)
{
    if (count == 0) {
        return {LineFault::NoNumbers, {}, 0, 0};
    }
    return {count < static_cast<std::size_t>(game.ticketNumbers()) ? LineFault::TooFew
                                                                   : LineFault::TooMany,
            {},
            static_cast<int>(count),
            0};
}

// Why a line of numbers in range is no ticket, nothing when it is one.
std::optional<LineRefusal> duplicateRefusal(const std::vector<int> &numbers)
{
    for (const int n : numbers) {
        const auto times = std::count(numbers.begin(), numbers.end(), n);
        if (times > 1) {
            return LineRefusal{LineFault::Repeated, {}, static_cast<int>(times), n};
        }
    }
    return std::nullopt;
}

bool isBlank(std::string_view line)
{
    return tokensOf(line).empty();
}

} // namespace

std::variant<Ticket, LineRefusal> parseTicketLine(const Game &game, std::string_view line)
{
    const std::vector<Token> tokens = tokensOf(line);
    std::vector<std::string> digits;
    digits.reserve(tokens.size());
    for (const Token &token : tokens) {
        digits.push_back(digitsOf(token));
        if (digits.back().empty()) {
            return refusalQuoting(LineFault::NotANumber, token);
        }
    }
    for (const std::string &number : digits) {
        if (!inRange(game, number)) {
            return refusalQuoting(LineFault::OutOfRange, number);
        }
    }
    if (digits.size() != static_cast<std::size_t>(game.ticketNumbers())) {
        return countRefusal(game, digits.size());
    }
    std::vector<int> numbers;
    numbers.reserve(digits.size());
    for (const std::string &number : digits) {
        numbers.push_back(std::stoi(number));
    }
    if (std::optional<LineRefusal> refusal = duplicateRefusal(numbers)) {
        return *refusal;
    }
    Ticket ticket(numbers.size());
    std::copy(numbers.begin(), numbers.end(), ticket.begin());
    std::sort(ticket.begin(), ticket.end());
    return ticket;
}

ParsedTickets parseTickets(const Game &game, std::string_view text)
{
    ParsedTickets parsed;
    const std::vector<std::string> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isBlank(lines[i])) {
            continue;
        }
        const int lineNumber = static_cast<int>(i) + 1;
        auto result = parseTicketLine(game, lines[i]);
        if (auto *ticket = std::get_if<Ticket>(&result)) {
            parsed.tickets.push_back({lineNumber, *ticket});
        } else {
            parsed.refused.push_back({lineNumber, std::get<LineRefusal>(std::move(result))});
        }
    }
    return parsed;
}

} // namespace loto6
