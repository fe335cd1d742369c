// Histories made up for tests: well-formed draws, or anything a hand-edited
// file could hold.
#pragma once

#include "history/games.h"
#include "history/history.h"
#include "history/historylisting.h"
#include "history/textfile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

inline std::string recordLine(const std::array<int, 7> &numbers)
{
    std::string line;
    for (const int n : numbers) {
        char field[8];
        std::snprintf(field, sizeof field, "%02d,", n);
        line += field;
    }
    return line;
}

// Seven distinct numbers of 1 to 43, in random order.
inline std::array<int, 7> randomDraw(std::mt19937 &engine)
{
    std::array<int, 43> all{};
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), engine);
    std::array<int, 7> draw{};
    std::copy_n(all.begin(), 7, draw.begin());
    return draw;
}

inline std::vector<std::string> wellFormedLines(int count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(recordLine(randomDraw(engine)));
    }
    return lines;
}

inline std::string joinLines(const std::vector<std::string> &lines, const char *end = "\r\n")
{
    std::string text;
    for (const std::string &line : lines) {
        text += line + end;
    }
    return text;
}

// Every line of the history file as the program reads it, without its line
// end; none when the file cannot be read.
inline std::optional<std::vector<std::string>> historyFileLines(const std::filesystem::path &file)
{
    const loto6::HistoryListing listing = loto6::HistoryListing::read(file);
    if (listing.status() != loto6::ReadStatus::Ok) {
        return std::nullopt;
    }
    return loto6::splitLines(listing.contents());
}

// The history of these lines, as a reading of a file of them gives it.
inline loto6::History historyOf(const std::vector<std::string> &lines,
                                const loto6::Game &game = loto6::loto6Game())
{
    return loto6::History::of(loto6::HistoryListing(joinLines(lines)), game);
}
