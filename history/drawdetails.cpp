#include "history/drawdetails.h"

#include <algorithm>
#include <cstdio>

namespace loto6 {

namespace {

constexpr std::size_t kDetailsColumns = 20;
constexpr std::size_t kFirstWinnersColumn = 9;
constexpr std::size_t kFirstPrizeColumn = kFirstWinnersColumn + kTierCount;
constexpr std::size_t kCarryOverColumn = kFirstPrizeColumn + kTierCount;
constexpr std::size_t kNumbersPerRow = 7;     // six main numbers, then the bonus
constexpr std::size_t kMostNumberDigits = 9;  // within an int
constexpr std::size_t kMostAmountDigits = 15; // far beyond any prize, within int64

constexpr std::string_view kHeader =
    "開催回,日付,第1数字,第2数字,第3数字,第4数字,第5数字,第6数字,BONUS数字,"
    "1等口数,2等口数,3等口数,4等口数,5等口数,1等賞金,2等賞金,3等賞金,4等賞金,5等賞金,"
    "キャリーオーバー";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<std::int64_t> digitsValue(std::string_view digits, std::size_t most)
{
    if (digits.empty() || digits.size() > most ||
        !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> numberIn(std::string_view field)
{
    const std::optional<std::int64_t> value = digitsValue(csvFieldText(field), kMostNumberDigits);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// 12345678, or 12,345,678 inside quotes.
std::optional<std::int64_t> amountIn(std::string_view field)
{
    std::string digits;
    for (const char c : csvFieldText(field)) {
        if (c != ',') {
            digits += c;
        }
    }
    return digitsValue(digits, kMostAmountDigits);
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month)
{
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month) - 1];
}

// 2000/10/5 or 2000-10-05: a calendar date.
std::optional<DrawDate> dateIn(std::string_view field)
{
    field = csvFieldText(field);
    const std::size_t first = field.find_first_of("/-");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t second = field.find(field[first], first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> year = digitsValue(field.substr(0, first), 4);
    const std::optional<std::int64_t> month =
        digitsValue(field.substr(first + 1, second - first - 1), 2);
    const std::optional<std::int64_t> day = digitsValue(field.substr(second + 1), 2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1) {
        return std::nullopt;
    }
    const DrawDate date{static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)};
    if (date.day > daysIn(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

template<std::size_t N>
bool readAmounts(const std::vector<std::string_view> &fields, std::size_t first,
                 std::array<std::int64_t, N> &amounts)
{
    for (std::size_t k = 0; k < N; ++k) {
        const std::optional<std::int64_t> amount = amountIn(fields[first + k]);
        if (!amount) {
            return false;
        }
        amounts[k] = *amount;
    }
    return true;
}

} // namespace

std::string_view csvFieldText(std::string_view field)
{
    const auto trimmed = [](std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        }
        return text;
    };
    field = trimmed(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        field = trimmed(field.substr(1, field.size() - 2));
    }
    return field;
}

std::optional<std::int64_t> DrawDetails::prizeOf(int tierIndex) const
{
    if (tierIndex < 0 || tierIndex >= static_cast<int>(kTierCount)) {
        return std::nullopt;
    }
    const auto k = static_cast<std::size_t>(tierIndex);
    return winners[k] > 0 ? std::optional<std::int64_t>(prizes[k]) : std::nullopt;
}

const DrawDetails *detailsOf(const DetailsByDraw &details, int drawNumber)
{
    if (drawNumber < 1 || static_cast<std::size_t>(drawNumber) > details.size()) {
        return nullptr;
    }
    const std::optional<DrawDetails> &found = details[static_cast<std::size_t>(drawNumber) - 1];
    return found ? &*found : nullptr;
}

std::string_view detailsHeader()
{
    return kHeader;
}

std::vector<std::string_view> csvFields(std::string_view line, std::size_t most)
{
    std::vector<std::string_view> fields;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size() && fields.size() + 1 < most; ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::optional<DrawDetails> detailsFromCsvRow(std::string_view line)
{
    // One more than the layout has, to notice a row that goes on.
    const std::vector<std::string_view> fields = csvFields(line, kDetailsColumns + 1);
    if (fields.size() != kDetailsColumns) {
        return std::nullopt;
    }
    DrawDetails details;
    const std::optional<int> drawNumber = numberIn(fields[0]);
    const std::optional<DrawDate> date = dateIn(fields[1]);
    if (!drawNumber || *drawNumber < 1 || !date) {
        return std::nullopt;
    }
    details.drawNumber = *drawNumber;
    details.date = *date;
    for (std::size_t k = 0; k < kNumbersPerRow; ++k) {
        const std::optional<int> number = numberIn(fields[2 + k]);
        if (!number) {
            return std::nullopt;
        }
        if (k < static_cast<std::size_t>(kMainNumbers)) {
            details.draw.main.push_back(*number);
        } else {
            details.draw.bonus.push_back(*number);
        }
    }
    std::array<std::int64_t, 1> carryOver{};
    if (!readAmounts(fields, kFirstWinnersColumn, details.winners) ||
        !readAmounts(fields, kFirstPrizeColumn, details.prizes) ||
        !readAmounts(fields, kCarryOverColumn, carryOver)) {
        return std::nullopt;
    }
    details.carryOver = carryOver[0];
    return details;
}

std::string detailsCsvRow(const DrawDetails &details)
{
    std::string row = std::to_string(details.drawNumber);
    row += ',' + std::to_string(details.date.year) + '/' + std::to_string(details.date.month) +
           '/' + std::to_string(details.date.day);
    for (const int number : details.draw.main) {
        row += ',' + std::to_string(number);
    }
    for (const int number : details.draw.bonus) {
        row += ',' + std::to_string(number);
    }
    for (const std::int64_t winners : details.winners) {
        row += ',' + std::to_string(winners);
    }
    for (const std::int64_t prize : details.prizes) {
        row += ',' + std::to_string(prize);
    }
    row += ',' + std::to_string(details.carryOver);
    return row;
}

std::string isoDate(const DrawDate &date)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
    return text.data();
}

std::string japaneseDate(const DrawDate &date)
{
    return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" +
           std::to_string(date.day) + "日";
}

} // namespace loto6
