/*
 * Enters draws into a RecordEntry as a keypad would, digits and then confirm, and checks the
 * phase, entry count, pending record and slot texts that follow.
 */
#include "history/recordentry.h"

#include <gtest/gtest.h>

using loto6::RecordEntry;
using Refusal = RecordEntry::Refusal;

namespace {

void type(RecordEntry &entry, int number)
{
    // A tens digit is pressed only when there is one: 32 goes in as 3 then 2, 40 as 4 then 0, but
    // 5 as a single 5, which the record still shows as "05".
    if (number >= 10) {
        entry.pressDigit(number / 10);
    }
    entry.pressDigit(number % 10);
    ASSERT_EQ(entry.confirm(), Refusal::None) << number;
}

TEST(RecordEntry, SevenNumbersMakeTheRecordInTheOrderTyped)
{
    RecordEntry entry;
    for (const int n : {5, 32, 11, 40, 7, 23}) {
        EXPECT_EQ(entry.phase(), RecordEntry::Phase::MainNumber);
        type(entry, n);
    }
    EXPECT_EQ(entry.phase(), RecordEntry::Phase::Bonus);
    EXPECT_EQ(entry.entryCount(), 6);
    type(entry, 18);
    EXPECT_EQ(entry.phase(), RecordEntry::Phase::Complete);
    EXPECT_EQ(entry.pendingRecord(), "05,32,11,40,07,23,18,");
    // The count was 6 before the seventh number; completing the record sets it back to 0.
    EXPECT_EQ(entry.entryCount(), 0);
}

TEST(RecordEntry, CompleteRecordIgnoresTheKeypadUntilTheNextDraw)
{
    RecordEntry entry;
    for (const int n : {1, 2, 3, 4, 5, 6, 7}) {
        type(entry, n);
    }
    EXPECT_EQ(entry.pressDigit(8), Refusal::None);
    EXPECT_EQ(entry.confirm(), Refusal::None);
    EXPECT_EQ(entry.entry(), "");
    EXPECT_EQ(entry.pendingRecord(), "01,02,03,04,05,06,07,");

    entry.startNextDraw();
    EXPECT_EQ(entry.phase(), RecordEntry::Phase::MainNumber);
    EXPECT_EQ(entry.pendingRecord(), "");
    EXPECT_EQ(entry.slotTexts()[6], "");
    type(entry, 1);
    EXPECT_EQ(entry.slotTexts()[0], "01");
}

} // namespace
