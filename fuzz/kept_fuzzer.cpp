// Fuzz target for the file of kept tickets: the input is the file's bytes as
// another copy of the program, an older version or a text editor may have
// left them. A file that reads gives tickets of six different numbers 1 to 43,
// ascending, for draws from 1 on; written back, it reads as the same sets; and
// keeping one more ticket adds that ticket and changes nothing else. A file
// that does not read says which line, and keeping leaves it as it was.

#include "analysis/keptticketsfile.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/fuzzutf8.h"
#include "history/games.h"
#include "history/textfile.h"
#include "texts/tickettexts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fuzz::check;

void checkSets(const loto6::KeptSets &sets)
{
    for (const auto &[draw, tickets] : sets) {
        check(draw >= 1);
        check(!tickets.empty());
        for (const loto6::Ticket &ticket : tickets) {
            for (std::size_t i = 0; i < ticket.size(); ++i) {
                check(ticket[i] >= 1 && ticket[i] <= 43);
                check(i == 0 || ticket[i - 1] < ticket[i]);
            }
        }
    }
}

std::string bytesOf(const std::filesystem::path &file)
{
    const loto6::FileContents read = loto6::readWholeFile(file);
    check(read.status == loto6::ReadStatus::Ok);
    return read.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::filesystem::path history = fuzz::workFolder() / "loto.dat";
    const std::filesystem::path file = loto6::keptTicketsPath(history);
    fuzz::writeFile(file, bytes);

    const loto6::KeptRead read = loto6::readKeptTickets(loto6::loto6Game(), file);
    const loto6::Ticket added{1, 2, 3, 4, 5, 6};
    const int addedTo = 2098;
    if (!read.ok) {
        check(read.sets.empty());
        const std::string problem = loto6::keptProblemText(read);
        check(!problem.empty() && fuzz::isUtf8(problem));
        check(loto6::keepTickets(loto6::loto6Game(), history, addedTo, {added}).status ==
              loto6::KeepResult::Unreadable);
        check(bytesOf(file) == bytes);
        return 0;
    }
    checkSets(read.sets);

    const std::string text = loto6::keptTicketsText(loto6::loto6Game(), read.sets);
    fuzz::writeFile(file, text);
    const loto6::KeptRead again = loto6::readKeptTickets(loto6::loto6Game(), file);
    check(again.ok && again.sets == read.sets);

    check(loto6::keepTickets(loto6::loto6Game(), history, addedTo, {{6, 5, 4, 3, 2, 1}}).status ==
          loto6::KeepResult::Kept);
    loto6::KeptSets expected = read.sets;
    expected[addedTo].push_back(added);
    const loto6::KeptRead kept = loto6::readKeptTickets(loto6::loto6Game(), file);
    check(kept.ok && kept.sets == expected);
    check(bytesOf(file) == loto6::keptTicketsText(loto6::loto6Game(), expected));
    return 0;
}
