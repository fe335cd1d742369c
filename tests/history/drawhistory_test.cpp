#include "history/drawhistory.h"
#include "support/records.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using loto6::DrawTable;
using loto6::ReadStatus;
using loto6::WriteResult;

namespace {

struct FieldCase
{
    const char *line;
    int k;
    int expected;
};

void PrintTo(const FieldCase &c, std::ostream *os)
{
    *os << '"' << c.line << "\" field " << c.k;
}

class FieldValueTest : public testing::TestWithParam<FieldCase>
{
};

TEST_P(FieldValueTest, ReadsTheLeadingNumberOfTheField)
{
    const FieldCase &c = GetParam();
    EXPECT_EQ(loto6::fieldValue(c.line, c.k), c.expected) << '"' << c.line << "\" field " << c.k;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldValueTest,
    testing::Values(FieldCase{"05,32,11,40,07,23,18,", 0, 5},
                    FieldCase{"05,32,11,40,07,23,18,", 1, 32},
                    FieldCase{"05,32,11,40,07,23,18,", 6, 18}, FieldCase{" 7,32,", 0, 7},
                    FieldCase{"7,,32,", 0, 7}, FieldCase{"05,32,11,40,07,23, 9,", 6, 9},
                    FieldCase{"", 0, 0}, FieldCase{"", 6, 0}, FieldCase{"05,3", 1, 3},
                    FieldCase{"05,3", 2, 0}, FieldCase{"  ,", 0, 0}, FieldCase{"-5,", 0, 0},
                    FieldCase{"+5,", 0, 0}, FieldCase{"5.5", 0, 5}, FieldCase{"x5,", 0, 0},
                    FieldCase{"99,", 0, 99}, FieldCase{"123", 0, 12},
                    // Only the two characters of the field count, commas never.
                    FieldCase{"0512", 1, 2}, FieldCase{"05,32,", 7, 0}, FieldCase{"05,", -1, 0}));

struct SplitCase
{
    std::string contents;
    std::vector<std::string> lines;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << testing::PrintToString(c.contents);
}

class SplitLinesTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitLinesTest, SplitsAtEveryKindOfLineEnd)
{
    EXPECT_EQ(loto6::splitLines(GetParam().contents), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitLinesTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\nb\n", {"a", "b"}},
                    SplitCase{"a\rb\r", {"a", "b"}}, SplitCase{"a\r\n\r\nb\r\n", {"a", "", "b"}},
                    SplitCase{"\r\n", {""}}, SplitCase{"a\n\rb", {"a", "", "b"}},
                    SplitCase{"a\r\r\nb\n", {"a", "", "b"}}));

class LoadHistoryTest : public testing::Test
{
protected:
    TempFolder folder;
    DrawTable table;
};

TEST_F(LoadHistoryTest, MissingFileLeavesAnEmptyTable)
{
    table.drawLines[0] = "stale";
    table.drawCount = 1;
    EXPECT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Missing);
    EXPECT_EQ(table.drawCount, 0);
    EXPECT_EQ(table.nextDrawNumber(), 1);
    EXPECT_EQ(table.drawLines[0], "");
    EXPECT_FALSE(std::filesystem::exists(folder.history()));
}

TEST_F(LoadHistoryTest, AFolderInPlaceOfTheFileIsUnreadable)
{
    std::filesystem::create_directory(folder.history());
    EXPECT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Unreadable);
    EXPECT_EQ(table.drawCount, 0);
}

TEST_F(LoadHistoryTest, EmptyFileHasNoDraws)
{
    folder.writeHistory("");
    EXPECT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Ok);
    EXPECT_EQ(table.drawCount, 0);
    EXPECT_EQ(table.nextDrawNumber(), 1);
}

TEST_F(LoadHistoryTest, BlankLinesAndAMissingFinalLineEndCount)
{
    folder.writeHistory("05,32,11,40,07,23,18,\r\n\r\n01,02,03,04,05,06,07,");
    ASSERT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Ok);
    EXPECT_EQ(table.drawCount, 3);
    EXPECT_EQ(table.drawLines[1], "");
    EXPECT_EQ(table.drawLines[2], "01,02,03,04,05,06,07,");
    EXPECT_EQ(table.nextDrawNumber(), 4);
}

TEST_F(LoadHistoryTest, FullTableLoadsCompletely)
{
    const auto lines = wellFormedLines(601, 1);
    folder.writeHistory(joinLines(lines));
    ASSERT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Ok);
    EXPECT_EQ(table.drawCount, 601);
    EXPECT_FALSE(table.outgrewTable());
    EXPECT_EQ(table.drawLines[0], lines[0]);
    EXPECT_EQ(table.drawLines[600], lines[600]);
}

TEST_F(LoadHistoryTest, LongerFileKeepsTheNewestDrawsAndIsNotChanged)
{
    const auto lines = wellFormedLines(700, 2);
    const std::string contents = joinLines(lines);
    folder.writeHistory(contents);
    ASSERT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Ok);
    EXPECT_EQ(table.drawCount, 601);
    EXPECT_EQ(table.fileLineCount, 700);
    EXPECT_TRUE(table.outgrewTable());
    EXPECT_EQ(table.nextDrawNumber(), 701);
    EXPECT_EQ(table.drawLines[0], lines[99]);
    EXPECT_EQ(table.drawLines[600], lines[699]);
    EXPECT_EQ(folder.readHistory(), contents);
}

const std::string kMark = "\xEF\xBB\xBF"; // UTF-8 byte-order mark

TEST_F(LoadHistoryTest, LeadingByteOrderMarkIsSkippedAndKept)
{
    const std::string contents = kMark + "05,32,11,40,07,23,18,\r\n01,02,03,04,05,06,07,\r\n";
    folder.writeHistory(contents);
    ASSERT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Ok);
    EXPECT_EQ(table.drawCount, 2);
    EXPECT_EQ(table.drawLines[0], "05,32,11,40,07,23,18,");
    EXPECT_EQ(loto6::fieldValue(table.drawLines[0], 0), 5);
    EXPECT_EQ(folder.readHistory(), contents);
}

TEST_F(LoadHistoryTest, OnlyTheLeadingByteOrderMarkIsSkipped)
{
    folder.writeHistory(kMark + kMark + "05,\r\n" + kMark + "06,");
    ASSERT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Ok);
    EXPECT_EQ(table.drawLines[0], kMark + "05,");
    EXPECT_EQ(table.drawLines[1], kMark + "06,");
}

TEST_F(LoadHistoryTest, AppendToAFileOfOnlyAByteOrderMarkAddsNoBlankDraw)
{
    folder.writeHistory(kMark);
    ASSERT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"), WriteResult::Ok);
    EXPECT_EQ(folder.readHistory(), kMark + "05,32,11,40,07,23,18,\r\n");
    ASSERT_EQ(loto6::loadHistory(folder.history(), table), ReadStatus::Ok);
    EXPECT_EQ(table.drawCount, 1);
}

TEST_F(LoadHistoryTest, ReloadingAShorterFileEmptiesTheSlotsPastIt)
{
    folder.writeHistory(joinLines(wellFormedLines(5, 3)));
    loto6::loadHistory(folder.history(), table);
    folder.writeHistory(joinLines(wellFormedLines(2, 4)));
    loto6::loadHistory(folder.history(), table);
    EXPECT_EQ(table.drawCount, 2);
    EXPECT_EQ(table.drawLines[2], "");
    EXPECT_EQ(table.drawLines[4], "");
}

struct AppendCase
{
    const char *name;
    std::optional<std::string> before; // nothing: no file yet
    std::string after;
};

void PrintTo(const AppendCase &c, std::ostream *os)
{
    *os << c.name;
}

class AppendRecordTest : public testing::TestWithParam<AppendCase>
{
protected:
    TempFolder folder;
};

TEST_P(AppendRecordTest, RecordStartsALineOfItsOwn)
{
    const AppendCase &c = GetParam();
    if (c.before) {
        folder.writeHistory(*c.before);
    }
    ASSERT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"), WriteResult::Ok);
    EXPECT_EQ(folder.readHistory(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppendRecordTest,
    testing::Values(AppendCase{"NoFile", std::nullopt, "05,32,11,40,07,23,18,\r\n"},
                    AppendCase{"EmptyFile", "", "05,32,11,40,07,23,18,\r\n"},
                    AppendCase{"EndsInCrLf", "01,02,03,04,05,06,07,\r\n",
                               "01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,\r\n"},
                    AppendCase{"NoFinalLineEnd", "01,02,03,04,05,06,07,",
                               "01,02,03,04,05,06,07,\r\n05,32,11,40,07,23,18,\r\n"},
                    AppendCase{"EndsInLoneLf", "01,02,03,04,05,06,07,\n",
                               "01,02,03,04,05,06,07,\n05,32,11,40,07,23,18,\r\n"}),
    [](const testing::TestParamInfo<AppendCase> &info) { return std::string(info.param.name); });

TEST(AppendRecordFailure, FolderThatIsNotAFolder)
{
    TempFolder folder;
    const auto notAFolder = folder.path() / "file";
    std::ofstream(notAFolder) << "x";
    EXPECT_EQ(loto6::appendRecord(notAFolder / "loto.dat", "05,32,11,40,07,23,18,"),
              WriteResult::Failed);
}

// The history's folder in the user's data folder appears with the first draw.
TEST(AppendRecord, CreatesMissingFolders)
{
    TempFolder folder;
    const auto file = folder.path() / "share" / "loto6" / "loto.dat";
    ASSERT_EQ(loto6::appendRecord(file, "05,32,11,40,07,23,18,"), WriteResult::Ok);
    EXPECT_EQ(fileBytes(file), "05,32,11,40,07,23,18,\r\n");
}

TEST(AppendRecordFailure, FullDisk)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    TempFolder folder;
    std::filesystem::create_symlink("/dev/full", folder.history());
    EXPECT_EQ(loto6::appendRecord(folder.history(), "05,32,11,40,07,23,18,"), WriteResult::Failed);
}

TEST(HistoryPath, IsTheFileBesideTheGivenFolder)
{
    EXPECT_EQ(loto6::historyPath("/opt/loto6"), std::filesystem::path("/opt/loto6") / "loto.dat");
}

} // namespace
