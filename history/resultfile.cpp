#include "history/resultfile.h"

#include "history/drawdetails.h"
#include "history/drawhistory.h"

#include <algorithm>
#include <array>
#include <optional>

namespace loto6 {

namespace {

constexpr std::size_t kCsvColumns = 9; // draw number, date, six main numbers, bonus
constexpr std::size_t kMostDigits = 9; // keeps every number within an int
constexpr std::size_t kNumbersPerRow = kFieldsPerRecord;

struct Line
{
    std::string_view text;
    int number = 0;
};

// The history file's line rule, each line numbered from 1.
std::vector<Line> linesOf(std::string_view bytes)
{
    std::vector<Line> lines;
    int number = 1;
    forEachLine(bytes, [&](std::size_t start, std::size_t end) {
        lines.push_back({bytes.substr(start, end - start), number++});
    });
    return lines;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Spreadsheets save empty rows as a run of commas.
bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return isSpace(c) || c == ','; });
}

std::optional<int> numberIn(std::string_view field)
{
    field = csvFieldText(field);
    if (field.empty() || field.size() > kMostDigits ||
        !std::all_of(field.begin(), field.end(), isDigit)) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : field) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// 2000/10/5 or 2000-10-05.
bool isDate(std::string_view field)
{
    field = csvFieldText(field);
    const std::size_t first = field.find_first_of("/-");
    if (first == std::string_view::npos) {
        return false;
    }
    const char separator = field[first];
    const std::size_t second = field.find(separator, first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    const std::array parts{field.substr(0, first), field.substr(first + 1, second - first - 1),
                           field.substr(second + 1)};
    return std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
        return !part.empty() && part.size() <= 4 && std::all_of(part.begin(), part.end(), isDigit);
    });
}

// The first columns of a CSV row, split at the commas outside double quotes
// ("1,234,567" is one field). Later columns are not looked at.
std::vector<std::string_view> csvFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    fields.reserve(kCsvColumns);
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            fields.push_back(line.substr(start, i - start));
            if (fields.size() == kCsvColumns) {
                return fields;
            }
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Numbers separated by any run of commas, spaces and tabs.
std::vector<std::string_view> plainTokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (isSpace(line[i]) || line[i] == ',')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !isSpace(line[i]) && line[i] != ',') {
            ++i;
        }
        if (i > start) {
            tokens.push_back(line.substr(start, i - start));
        }
    }
    return tokens;
}

// Exactly what the program writes: seven two-digit fields, each followed by a comma.
bool isRecordLine(std::string_view line)
{
    if (line.size() != 3 * kNumbersPerRow) {
        return false;
    }
    for (std::size_t k = 0; k < kNumbersPerRow; ++k) {
        if (!isDigit(line[3 * k]) || !isDigit(line[3 * k + 1]) || line[3 * k + 2] != ',') {
            return false;
        }
    }
    return true;
}

struct RawRow
{
    std::optional<int> drawNumber; // empty when the row does not give one
    std::array<int, kNumbersPerRow> numbers{};
};

std::optional<RawRow> csvRow(std::string_view line)
{
    const std::vector<std::string_view> fields = csvFields(line);
    if (fields.size() < kCsvColumns) {
        return std::nullopt;
    }
    RawRow row{numberIn(fields[0]), {}};
    if (!row.drawNumber || !isDate(fields[1])) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < kNumbersPerRow; ++k) {
        const std::optional<int> number = numberIn(fields[2 + k]);
        if (!number) {
            return std::nullopt;
        }
        row.numbers[k] = *number;
    }
    return row;
}

std::optional<RawRow> recordRow(std::string_view line)
{
    if (!isRecordLine(line)) {
        return std::nullopt;
    }
    RawRow row;
    for (std::size_t k = 0; k < kNumbersPerRow; ++k) {
        row.numbers[k] = fieldValue(line, static_cast<int>(k));
    }
    return row;
}

// tokenCount is 7, or 8 when the rows start with the draw number.
std::optional<RawRow> plainRow(std::string_view line, std::size_t tokenCount)
{
    const std::vector<std::string_view> tokens = plainTokens(line);
    if (tokens.size() != tokenCount) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const std::string_view token : tokens) {
        const std::optional<int> number = numberIn(token);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    RawRow row;
    const std::size_t first = tokenCount - kNumbersPerRow;
    if (first == 1) {
        row.drawNumber = numbers.front();
    }
    std::copy(numbers.begin() + static_cast<std::ptrdiff_t>(first), numbers.end(),
              row.numbers.begin());
    return row;
}

// How the rows of a file are laid out, told from its first line that is not blank.
struct Layout
{
    ResultFileKind kind = ResultFileKind::None;
    bool firstLineIsHeader = false;
    std::size_t plainTokenCount = 0;
};

Layout layoutOf(std::string_view firstLine)
{
    const std::vector<std::string_view> fields = csvFields(firstLine);
    if (fields.size() >= kCsvColumns) {
        if (csvRow(firstLine)) {
            return {ResultFileKind::PublishedCsv, false, 0};
        }
        if (!numberIn(fields[0])) {
            return {ResultFileKind::PublishedCsv, true, 0};
        }
    }
    if (isRecordLine(firstLine)) {
        return {ResultFileKind::Records, false, 0};
    }
    const std::size_t tokens = plainTokens(firstLine).size();
    if ((tokens == kNumbersPerRow || tokens == kNumbersPerRow + 1) && plainRow(firstLine, tokens)) {
        return {ResultFileKind::PlainRows, false, tokens};
    }
    return {};
}

std::optional<RawRow> rowIn(const Layout &layout, std::string_view line)
{
    switch (layout.kind) {
    case ResultFileKind::PublishedCsv:
        return csvRow(line);
    case ResultFileKind::Records:
        return recordRow(line);
    case ResultFileKind::PlainRows:
        return plainRow(line, layout.plainTokenCount);
    case ResultFileKind::None:
        break;
    }
    return std::nullopt;
}

bool inRange(int number)
{
    return number >= 1 && number <= kHighestNumber;
}

// Empty when the draw is one that can be drawn.
std::string numbersProblem(const Draw &draw)
{
    for (const int number : draw.main) {
        if (!inRange(number)) {
            return "本数字が1から43の間にありません (" + std::to_string(number) + ")";
        }
    }
    for (std::size_t m = 0; m < draw.main.size(); ++m) {
        if (std::find(draw.main.begin() + static_cast<std::ptrdiff_t>(m) + 1, draw.main.end(),
                      draw.main[m]) != draw.main.end()) {
            std::string text = "本数字に同じ数字があります (";
            const std::string number = std::to_string(draw.main[m]);
            text.append(number).append(", ").append(number).append(")");
            return text;
        }
    }
    for (const int bonus : draw.bonus) {
        if (!inRange(bonus)) {
            return "ボーナス数字が1から43の間にありません (" + std::to_string(bonus) + ")";
        }
        if (draw.contains(bonus)) {
            return "ボーナス数字が本数字と同じです (" + std::to_string(bonus) + ")";
        }
    }
    return {};
}

// The draw numbers must run on one by one, up or down, with no gap and no repeat.
class DrawSequence
{
public:
    // Empty when number may follow the rows seen so far.
    std::string problemWith(int number)
    {
        if (number < 1) {
            return "開催回が正しくありません (" + std::to_string(number) + ")";
        }
        std::string problem = m_count == 0 ? std::string() : problemAfterPrevious(number);
        if (problem.empty()) {
            if (m_count == 1) {
                m_step = number > m_previous ? 1 : -1;
            }
            if (m_count == 0) {
                m_first = number;
            }
            m_previous = number;
            ++m_count;
        }
        return problem;
    }

private:
    std::string problemAfterPrevious(int number) const
    {
        if (number == m_previous + m_step || (m_count == 1 && number == m_previous - 1)) {
            return {};
        }
        const int low = std::min(m_first, m_previous);
        const int high = std::max(m_first, m_previous);
        if (number >= low && number <= high) {
            return drawName(number) + "が2度あります";
        }
        const bool upwards = m_count == 1 || m_step > 0;
        const bool downwards = m_count == 1 || m_step < 0;
        if (upwards && number > m_previous) {
            return missingDrawsText(m_previous + 1, number - 1);
        }
        if (downwards && number < m_previous) {
            return missingDrawsText(number + 1, m_previous - 1);
        }
        return drawName(m_previous) + "の次が" + drawName(number) +
               "です（開催回が続いていません）";
    }

    int m_count = 0;
    int m_first = 0;
    int m_previous = 0;
    int m_step = 1;
};

ResultFile refused(ResultFile file, int line, std::string reason)
{
    file.rows.clear();
    file.refusedLine = line;
    file.refusal = std::move(reason);
    return file;
}

} // namespace

std::string drawName(int number)
{
    return "第" + std::to_string(number) + "回";
}

std::string missingDrawsText(int from, int to)
{
    if (from == to) {
        return drawName(from) + "が抜けています";
    }
    return drawName(from) + "から" + drawName(to) + "が抜けています";
}

ResultFile parseResultFile(std::string_view bytes)
{
    bytes = withoutByteOrderMark(bytes);
    ResultFile file;
    Layout layout;
    DrawSequence sequence;
    for (const Line &line : linesOf(bytes)) {
        if (isBlank(line.text)) {
            continue;
        }
        if (layout.kind == ResultFileKind::None) {
            layout = layoutOf(line.text);
            file.kind = layout.kind;
            if (layout.kind == ResultFileKind::None) {
                return refused(std::move(file), line.number, "抽選結果として読めません");
            }
            if (layout.firstLineIsHeader) {
                continue;
            }
        }
        const std::optional<RawRow> raw = rowIn(layout, line.text);
        if (!raw) {
            return refused(std::move(file), line.number, "抽選結果として読めません");
        }
        ResultRow row;
        row.line = line.number;
        row.drawNumber = raw->drawNumber.value_or(static_cast<int>(file.rows.size()) + 1);
        row.draw.main.assign(std::span<const int>(raw->numbers).first(kMainNumbers));
        row.draw.bonus.assign(std::span<const int>(raw->numbers).subspan(kMainNumbers));
        if (layout.kind == ResultFileKind::PublishedCsv) {
            row.details = detailsFromCsvRow(line.text);
        }
        std::string problem = numbersProblem(row.draw);
        if (problem.empty()) {
            problem = sequence.problemWith(row.drawNumber);
        }
        if (!problem.empty()) {
            return refused(std::move(file), line.number, std::move(problem));
        }
        file.rows.push_back(row);
    }
    if (file.rows.empty()) {
        return refused(std::move(file), 0, "抽選結果が1行もありません");
    }
    return file;
}

} // namespace loto6
