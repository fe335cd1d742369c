#include "history/resultfile.h"

#include "history/publishedcsv.h"
#include "history/textfile.h"

#include <algorithm>
#include <optional>

namespace loto6 {

namespace {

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

// How the rows of a file are laid out, told from its first line that is not blank.
struct Layout
{
    ResultFileKind kind = ResultFileKind::None;
    bool firstLineIsHeader = false;
    std::size_t plainTokenCount = 0;
};

// A row of any kind: the draw number when the row gives one.
struct RawRow
{
    std::optional<int> drawNumber;
    Draw draw;
    std::optional<DrawDetails> details;
};

// The rows of the three kinds, for one game.
class RowReader
{
public:
    explicit RowReader(const Game &game) : m_game(game), m_published(game) {}

    Layout layoutOf(std::string_view firstLine) const
    {
        if (m_published.row(firstLine)) {
            return {ResultFileKind::PublishedCsv, false, 0};
        }
        if (m_published.isHeaderLike(firstLine)) {
            return {ResultFileKind::PublishedCsv, true, 0};
        }
        if (isRecordLine(firstLine)) {
            return {ResultFileKind::Records, false, 0};
        }
        const std::size_t tokens = plainTokens(firstLine).size();
        if ((tokens == numbers() || tokens == numbers() + 1) && plainRow(firstLine, tokens)) {
            return {ResultFileKind::PlainRows, false, tokens};
        }
        return {};
    }

    std::optional<RawRow> rowIn(const Layout &layout, std::string_view line) const
    {
        switch (layout.kind) {
        case ResultFileKind::PublishedCsv:
            return publishedRow(line);
        case ResultFileKind::Records:
            return recordRow(line);
        case ResultFileKind::PlainRows:
            return plainRow(line, layout.plainTokenCount);
        case ResultFileKind::None:
            break;
        }
        return std::nullopt;
    }

private:
    std::size_t numbers() const { return static_cast<std::size_t>(m_game.numbersPerDraw()); }

    // Exactly what the program writes: two-digit fields, each followed by a comma.
    bool isRecordLine(std::string_view line) const
    {
        if (line.size() != 3 * numbers()) {
            return false;
        }
        for (std::size_t k = 0; k < numbers(); ++k) {
            if (!isDigit(line[3 * k]) || !isDigit(line[3 * k + 1]) || line[3 * k + 2] != ',') {
                return false;
            }
        }
        return true;
    }

    std::optional<RawRow> publishedRow(std::string_view line) const
    {
        const std::optional<PublishedRow> row = m_published.row(line);
        if (!row) {
            return std::nullopt;
        }
        return RawRow{row->drawNumber, row->draw, row->details};
    }

    std::optional<RawRow> recordRow(std::string_view line) const
    {
        if (!isRecordLine(line)) {
            return std::nullopt;
        }
        return RawRow{std::nullopt, drawFromLine(line, m_game), std::nullopt};
    }

    // tokenCount is the game's numbers, or one more when the rows start with
    // the draw number.
    std::optional<RawRow> plainRow(std::string_view line, std::size_t tokenCount) const
    {
        const std::vector<std::string_view> tokens = plainTokens(line);
        if (tokens.size() != tokenCount) {
            return std::nullopt;
        }
        const std::size_t first = tokenCount - numbers(); // the first main number
        RawRow row;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            const std::optional<int> number = csvNumber(tokens[k]);
            if (!number) {
                return std::nullopt;
            }
            if (k < first) {
                row.drawNumber = *number;
            } else if (k - first < static_cast<std::size_t>(m_game.mainNumbers)) {
                row.draw.main.push_back(*number);
            } else {
                row.draw.bonus.push_back(*number);
            }
        }
        return row;
    }

    const Game &m_game;
    PublishedCsv m_published;
};

// Empty when the draw is one that can be drawn.
std::string numbersProblem(const Draw &draw, const Game &game)
{
    const auto inRange = [&game](int number) {
        return number >= 1 && number <= game.highestNumber;
    };
    const std::string range = "1から" + std::to_string(game.highestNumber) + "の間にありません (";
    for (const int number : draw.main) {
        if (!inRange(number)) {
            return "本数字が" + range + std::to_string(number) + ")";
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
            return "ボーナス数字が" + range + std::to_string(bonus) + ")";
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

ResultFile parseResultFile(std::string_view bytes, const Game &game)
{
    bytes = withoutByteOrderMark(bytes);
    const RowReader reader(game);
    ResultFile file;
    Layout layout;
    DrawSequence sequence;
    for (const Line &line : linesOf(bytes)) {
        if (isBlank(line.text)) {
            continue;
        }
        if (layout.kind == ResultFileKind::None) {
            layout = reader.layoutOf(line.text);
            file.kind = layout.kind;
            if (layout.kind == ResultFileKind::None) {
                return refused(std::move(file), line.number, "抽選結果として読めません");
            }
            if (layout.firstLineIsHeader) {
                continue;
            }
        }
        const std::optional<RawRow> raw = reader.rowIn(layout, line.text);
        if (!raw) {
            return refused(std::move(file), line.number, "抽選結果として読めません");
        }
        ResultRow row;
        row.line = line.number;
        row.drawNumber = raw->drawNumber.value_or(static_cast<int>(file.rows.size()) + 1);
        row.draw = raw->draw;
        row.details = raw->details;
        std::string problem = numbersProblem(row.draw, game);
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
