#include "history/drawhistory.h"
#include "history/historylisting.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace {

const std::string kMark = "\xEF\xBB\xBF"; // UTF-8 byte-order mark

std::vector<std::string> linesOf(const loto6::HistoryListing &listing)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < listing.lineCount(); ++i) {
        lines.emplace_back(listing.line(i));
    }
    return lines;
}

class HistoryListingTest : public testing::TestWithParam<std::string>
{
};

// The listing must split exactly as the load does.
TEST_P(HistoryListingTest, SplitsAsTheLoadSplits)
{
    const std::string &contents = GetParam();
    const loto6::HistoryListing listing(contents);
    EXPECT_EQ(linesOf(listing), loto6::splitLines(loto6::withoutByteOrderMark(contents)));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, HistoryListingTest,
                         testing::Values("", "a", "a\r\nb\r\n", "a\r\nb", "a\nb\n", "a\rb\r",
                                         "a\r\n\r\nb\r\n", "\r\n", "\n", "\r", "a\n\rb",
                                         "a\r\r\nb\n", "\r\r\n\n", kMark, kMark + "\r\n",
                                         kMark + "a\r\nb", kMark.substr(0, 2) + "a",
                                         std::string("a\0b\r\n", 5)));

TEST(HistoryListingRead, ReadsTheFileAsItIs)
{
    TempFolder folder;
    folder.writeHistory(kMark + "05,32,11,40,07,23,18,\r\n01,02,");
    const auto listing = loto6::HistoryListing::read(folder.history());
    EXPECT_EQ(listing.status(), loto6::ReadStatus::Ok);
    EXPECT_EQ(linesOf(listing), (std::vector<std::string>{"05,32,11,40,07,23,18,", "01,02,"}));
}

TEST(HistoryListingRead, MissingAndUnreadable)
{
    TempFolder folder;
    EXPECT_EQ(loto6::HistoryListing::read(folder.history()).status(), loto6::ReadStatus::Missing);
    std::filesystem::create_directory(folder.history());
    const auto listing = loto6::HistoryListing::read(folder.history());
    EXPECT_EQ(listing.status(), loto6::ReadStatus::Unreadable);
    EXPECT_EQ(listing.lineCount(), 0U);
}

} // namespace
