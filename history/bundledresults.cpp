#include "history/bundledresults.h"

#include "history/drawhistory.h"

#include <system_error>

namespace loto6 {

static_assert(kBundledResultsFileName != kHistoryFileName, "never taken for the history");

std::filesystem::path findBundledResults(const std::filesystem::path &executableFolder)
{
    for (const std::filesystem::path &folder :
         {executableFolder, executableFolder / ".." / "share" / "loto6"}) {
        const std::filesystem::path file = folder / kBundledResultsFileName;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file.lexically_normal();
        }
    }
    return {};
}

} // namespace loto6
