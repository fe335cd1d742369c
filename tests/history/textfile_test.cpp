/*
 * Checks that a history file is read whole and that a leading byte order mark is stripped. Each
 * reading case has its own temporary folder, which holds no history file until the case creates
 * one, and the status tells success, absence, an unreadable path and an oversized file apart.
 */
#include "history/textfile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <string>

using loto6::ReadStatus;
using namespace std::string_literals;

namespace {

TEST(ReadWholeFile, GivesTheBytesAsTheyAre)
{
    TempFolder folder;
    // The s suffix keeps the \0 in the string; a plain literal would be cut off there.
    const std::string bytes = std::string(loto6::kByteOrderMark) + "05,\r\n\r06,\n\0x"s;
    folder.writeHistory(bytes);
    const loto6::FileContents read = loto6::readWholeFile(folder.history());
    EXPECT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.bytes, bytes);
}

TEST(ReadWholeFile, TellsMissingFromUnreadable)
{
    TempFolder folder;
    EXPECT_EQ(loto6::readWholeFile(folder.history()).status, ReadStatus::Missing);
    EXPECT_EQ(loto6::readWholeFile(folder.path()).status, ReadStatus::Unreadable);
    std::filesystem::create_directory(folder.history());
    EXPECT_EQ(loto6::readWholeFile(folder.history()).status, ReadStatus::Unreadable);
}

TEST(ReadWholeFile, ReadsNothingBeyondTheBound)
{
    TempFolder folder;
    folder.writeHistory("0123456789");
    // Ten bytes pass a bound of 10, so the bound itself is still allowed.
    EXPECT_EQ(loto6::readWholeFile(folder.history(), 10).status, ReadStatus::Ok);
    const loto6::FileContents read = loto6::readWholeFile(folder.history(), 9);
    EXPECT_EQ(read.status, ReadStatus::TooLarge);
    EXPECT_TRUE(read.bytes.empty());
}

TEST(ByteOrderMark, OnlyALeadingMarkIsLeftOut)
{
    const std::string mark(loto6::kByteOrderMark);
    EXPECT_EQ(loto6::withoutByteOrderMark(mark + "05,"), "05,");
    EXPECT_EQ(loto6::withoutByteOrderMark(mark + mark), mark);
    EXPECT_EQ(loto6::withoutByteOrderMark("05," + mark), "05," + mark);
    EXPECT_EQ(loto6::withoutByteOrderMark(mark.substr(0, 2) + "05,"), mark.substr(0, 2) + "05,");
}

} // namespace
