#include "history/bundledresults.h"

#include <system_error>

namespace loto6 {

std::filesystem::path findBundledResults(const std::filesystem::path &executableFolder,
                                         const Game &game)
{
    for (const std::filesystem::path &folder :
         {executableFolder, executableFolder / ".." / "share" / "loto6"}) {
        const std::filesystem::path file = folder / game.bundledResultsFileName;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file.lexically_normal();
        }
    }
    return {};
}

} // namespace loto6
