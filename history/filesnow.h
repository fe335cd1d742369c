// The history and its details file as a change (an import, the undo of the
// last draw) left them, from what the change read and wrote under the
// history's lock: whoever keeps a reading of the files takes these rather
// than reading them again. A part the change does not know is left out.
#pragma once

#include "history/drawdetails.h"
#include "history/history.h"
#include "history/textfile.h"

#include <optional>
#include <string>

namespace loto6 {

struct FilesNow
{
    std::optional<FileContents> history; // the history's bytes
    std::optional<History> draws;        // the same as draws, when the change read them so
    // The details file's bytes (empty when there is no file), and, when the
    // change worked them out, its rows that agree with the history, placed
    // by draw number.
    std::optional<std::string> details;
    DetailsByDraw detailsByDraw;
};

} // namespace loto6
