#include "analysis/wheelcache.h"

#include "history/atomicfile.h"
#include "history/textfile.h"

#include <bit>
#include <map>
#include <sstream>
#include <system_error>
#include <tuple>

namespace loto6 {

namespace {

using CellKey = std::tuple<int, int, int>;

std::string readText(const std::filesystem::path &file)
{
    return readWholeFile(file).bytes;
}

std::string lineOf(const WheelCell &cell, const std::vector<TicketMask> &tickets)
{
    std::string line =
        std::to_string(cell.v) + ' ' + std::to_string(cell.t) + ' ' + std::to_string(cell.m) + ':';
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        line += i == 0 ? "" : " ";
        TicketMask mask = tickets[i];
        for (int j = 0; mask != 0; ++j) {
            line += (j == 0 ? "" : ".") + std::to_string(std::countr_zero(mask) + 1);
            mask &= mask - 1;
        }
    }
    return line;
}

// One ticket "a.b.c" of positions 1..v, or 0.
TicketMask ticketOf(const std::string &word, int v)
{
    std::istringstream in(word);
    TicketMask mask = 0;
    std::string part;
    while (std::getline(in, part, '.')) {
        if (part.empty() || part.size() > 2 ||
            part.find_first_not_of("0123456789") != std::string::npos) {
            return 0;
        }
        const int position = std::stoi(part);
        if (position < 1 || position > v) {
            return 0;
        }
        mask |= 1U << (position - 1);
    }
    return mask;
}

// A line's cell and wheel of tickets of k numbers; the wheel is empty when
// the line is not a wheel whose guarantee holds.
std::pair<WheelCell, std::vector<TicketMask>> wheelOf(const std::string &line, int k)
{
    const std::size_t colon = line.find(':');
    WheelCell cell;
    cell.k = k;
    std::istringstream head(line.substr(0, colon));
    std::string rest;
    if (colon == std::string::npos || !(head >> cell.v >> cell.t >> cell.m) || (head >> rest) ||
        !wheelCellProblem(cell).ok()) {
        return {};
    }
    std::vector<TicketMask> tickets;
    std::istringstream words(line.substr(colon + 1));
    std::string word;
    while (words >> word) {
        tickets.push_back(ticketOf(word, cell.v));
    }
    if (!guaranteeHolds(cell, tickets)) {
        tickets.clear();
    }
    return {cell, tickets};
}

std::map<CellKey, std::vector<TicketMask>> wheelsOf(const std::string &text, int k)
{
    std::map<CellKey, std::vector<TicketMask>> wheels;
    for (const std::string &line : splitLines(text)) {
        auto [cell, tickets] = wheelOf(line, k);
        auto &kept = wheels[{cell.v, cell.t, cell.m}];
        if (!tickets.empty() && (kept.empty() || tickets.size() < kept.size())) {
            kept = std::move(tickets);
        }
    }
    return wheels;
}

} // namespace

WheelCache::WheelCache(std::filesystem::path file) : m_file(std::move(file)) {}

std::vector<TicketMask> WheelCache::find(const WheelCell &cell) const
{
    auto wheels = wheelsOf(readText(m_file), cell.k);
    const auto found = wheels.find({cell.v, cell.t, cell.m});
    return found == wheels.end() ? std::vector<TicketMask>{} : found->second;
}

bool WheelCache::store(const WheelCell &cell, const std::vector<TicketMask> &tickets) const
{
    const std::string text = readText(m_file);
    const std::string updated = withWheel(text, cell, tickets);
    if (updated == text) {
        return true;
    }
    std::error_code ignored;
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    return replaceFile(m_file, updated).ok();
}

std::string WheelCache::withWheel(const std::string &text, const WheelCell &cell,
                                  const std::vector<TicketMask> &tickets)
{
    auto wheels = wheelsOf(text, cell.k);
    auto &kept = wheels[{cell.v, cell.t, cell.m}];
    if (guaranteeHolds(cell, tickets) && (kept.empty() || tickets.size() < kept.size())) {
        kept = tickets;
    }
    std::string out;
    for (const auto &[key, wheel] : wheels) {
        if (!wheel.empty()) {
            const auto [v, t, m] = key;
            out += lineOf({v, cell.k, t, m}, wheel) + '\n';
        }
    }
    return out;
}

} // namespace loto6
