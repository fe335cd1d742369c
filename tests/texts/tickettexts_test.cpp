#include "texts/tickettexts.h"

#include "history/games.h"

#include <gtest/gtest.h>

namespace {

TEST(RemainingText, GroupsDigitsAndGivesTheShare)
{
    EXPECT_EQ(loto6::remainingText(loto6::loto6Game(), 6096454),
              "6,096,454 / 6,096,454（100.00%）");
    EXPECT_EQ(loto6::remainingText(loto6::loto6Game(), 1234567), "1,234,567 / 6,096,454（20.25%）");
    EXPECT_EQ(loto6::remainingText(loto6::loto6Game(), 38), "38 / 6,096,454（0.00062%）");
    EXPECT_EQ(loto6::remainingText(loto6::loto6Game(), 0), "0 / 6,096,454（0.00%）");
}

TEST(LineRefusalText, ACutPieceEndsInAnEllipsis)
{
    using loto6::LineFault;
    EXPECT_EQ(loto6::lineRefusalText({LineFault::NotANumber, "abc", 0, 0, true}),
              "「abc…」は数字ではありません");
    EXPECT_EQ(loto6::lineRefusalText({LineFault::NotANumber, "abc", 0, 0, false}),
              "「abc」は数字ではありません");
    EXPECT_EQ(loto6::lineRefusalText({LineFault::OutOfRange, "999", 0, 0, true}),
              "999… は範囲外です");
    EXPECT_EQ(loto6::lineRefusalText({LineFault::OutOfRange, "44", 0, 0, false}),
              "44 は範囲外です");
}

} // namespace
