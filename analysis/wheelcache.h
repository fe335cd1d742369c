// Wheels found before, kept in a plain text file in the program's data
// folder (one file a game, named by the game) so that a search can start
// from, or stop at, a wheel found in an earlier run, for any chosen numbers.
// The file holds wheels of one ticket size, the game's, which the cells
// asked for carry. One wheel a line, the smallest found per cell:
//
//   v t m:a.b.c a.b.c ...
//
// e.g., for tickets of six numbers, "7 2 2:1.2.3.4.5.6 1.2.3.4.5.7
// 1.2.3.4.6.7", where each ticket lists positions 1..v among the chosen
// numbers, ascending (1 for the smallest chosen number). Lines that do not
// read as a wheel for their cell, or whose guarantee does not hold, are
// ignored and dropped at the next store. The file is replaced as a whole,
// never written in part.
#pragma once

#include "analysis/wheel.h"

#include <filesystem>
#include <string>
#include <vector>

namespace loto6 {

class WheelCache
{
public:
    explicit WheelCache(std::filesystem::path file);

    // The cached wheel of the cell (its guarantee checked), or none.
    std::vector<TicketMask> find(const WheelCell &cell) const;

    // Keeps the wheel when it is a wheel for the cell and smaller than the
    // cached one; false when it could not be written.
    bool store(const WheelCell &cell, const std::vector<TicketMask> &tickets) const;

    // The file's text with the wheel in place of the cell's line.
    static std::string withWheel(const std::string &text, const WheelCell &cell,
                                 const std::vector<TicketMask> &tickets);

private:
    std::filesystem::path m_file;
};

} // namespace loto6
