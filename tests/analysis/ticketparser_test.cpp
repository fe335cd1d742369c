#include "analysis/ticketparser.h"
#include "history/games.h"
#include "texts/tickettexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace {

struct AcceptedCase
{
    const char *name;
    std::string line;
    loto6::Ticket ticket;
};

void PrintTo(const AcceptedCase &c, std::ostream *out)
{
    *out << c.name;
}

class AcceptedLine : public testing::TestWithParam<AcceptedCase>
{
};

TEST_P(AcceptedLine, GivesTheSixNumbersAscending)
{
    const auto result = loto6::parseTicketLine(loto6::loto6Game(), GetParam().line);
    ASSERT_TRUE(std::holds_alternative<loto6::Ticket>(result))
        << loto6::lineRefusalText(std::get<loto6::LineRefusal>(result));
    EXPECT_EQ(std::get<loto6::Ticket>(result), GetParam().ticket);
}

const loto6::Ticket kSample{1, 5, 12, 22, 33, 40};

INSTANTIATE_TEST_SUITE_P(
    Tickets, AcceptedLine,
    testing::Values(AcceptedCase{"Spaces", "1 5 12 22 33 40", kSample},
                    AcceptedCase{"CommasTwoDigits", "01,05,12,22,33,40", kSample},
                    AcceptedCase{"CommaAndSpace", "1, 5, 12, 22, 33, 40", kSample},
                    AcceptedCase{"IdeographicComma", "1、5、12、22、33、40", kSample},
                    AcceptedCase{"FullWidth", "０１，０５，１２，２２，３３，４０", kSample},
                    AcceptedCase{"IdeographicSpaces",
                                 "１\u3000５\u3000１２\u3000２２\u3000３３\u3000４０", kSample},
                    AcceptedCase{"MixedDigitsOneNumber", "1 5 1２ 22 33 40", kSample},
                    AcceptedCase{"AnyOrderTabsAndEdges", "\t 40 33\t22 12 5 1 , ", kSample},
                    AcceptedCase{"LeadingZeros", "001 005 012 022 033 040", kSample},
                    AcceptedCase{"Bounds", "43 1 2 3 4 42", loto6::Ticket{1, 2, 3, 4, 42, 43}}),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase
{
    const char *name;
    std::string line;
    std::string reason;
};

void PrintTo(const RefusedCase &c, std::ostream *out)
{
    *out << c.name;
}

class RefusedTicketLine : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedTicketLine, SaysWhy)
{
    const auto result = loto6::parseTicketLine(loto6::loto6Game(), GetParam().line);
    ASSERT_TRUE(std::holds_alternative<loto6::LineRefusal>(result));
    EXPECT_EQ(loto6::lineRefusalText(std::get<loto6::LineRefusal>(result)), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Tickets, RefusedTicketLine,
    testing::Values(
        RefusedCase{"AboveRange", "1 5 12 22 33 44", "44 は範囲外です"},
        RefusedCase{"Zero", "0 5 12 22 33 40", "0 は範囲外です"},
        RefusedCase{"FullWidthAboveRange", "１ ５ １２ ２２ ３３ ４４", "44 は範囲外です"},
        RefusedCase{"HugeNumber", "1 5 12 22 33 99999999999999999999999",
                    "9999999999999999… は範囲外です"},
        RefusedCase{"FiveNumbers", "1 5 12 22 33", "数字が5個しかありません"},
        RefusedCase{"SevenNumbers", "1 5 12 22 33 40 41", "数字が7個あります"},
        RefusedCase{"NoNumbers", "", "数字がありません"},
        RefusedCase{"Twice", "1 12 5 12 33 40", "12 が2回あります"},
        RefusedCase{"ThriceWrittenApart", "12 ０１２ 5 １２ 33 40", "12 が3回あります"},
        RefusedCase{"Word", "1 5 12 abc 33 40", "「abc」は数字ではありません"},
        RefusedCase{"NumberWithLetter", "1 5 12 22a 33 40", "「22a」は数字ではありません"},
        RefusedCase{"Negative", "-1 5 12 22 33 40", "「-1」は数字ではありません"},
        RefusedCase{"Semicolons", "1;5;12;22;33;40", "「1;5;12;22;33;40」は数字ではありません"},
        RefusedCase{"BrokenUtf8", "1 5 12 22 33 4\xff", "「4\uFFFD」は数字ではありません"},
        RefusedCase{"LongWord", "1 5 12 22 33 abcdefghijklmnopqrstuvwxyz",
                    "「abcdefghijklmnop…」は数字ではありません"},
        // The first fault of a line is the one named.
        RefusedCase{"WordBeforeRange", "44 x 1 2 3 4", "「x」は数字ではありません"},
        RefusedCase{"RangeBeforeCount", "1 2 3 44", "44 は範囲外です"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TicketText, EveryLineCheckedBlankLinesSkippedLineNumbersAsTyped)
{
    const loto6::ParsedTickets parsed =
        loto6::parseTickets(loto6::loto6Game(), "1 5 12 22 33 40\r\n"
                                                "1 5 12 22 33 44\r\n"
                                                "\r\n"
                                                "1 5 12 22 33\n"
                                                " \u3000 \n"
                                                "1 12 5 12 33 40\r"
                                                "０１，０２，０３，０４，０５，０６");
    const std::vector<loto6::TicketLine> tickets{{1, kSample}, {7, {1, 2, 3, 4, 5, 6}}};
    EXPECT_EQ(parsed.tickets, tickets);
    std::vector<std::string> messages;
    for (const loto6::RefusedLine &refused : parsed.refused) {
        messages.push_back(loto6::refusedLineText(refused));
    }
    const std::vector<std::string> expected{
        "2行目: 44 は範囲外です", "4行目: 数字が5個しかありません", "6行目: 12 が2回あります"};
    EXPECT_EQ(messages, expected);
}

// A piece at fault longer than 16 characters is given by its first 16.
TEST(ParseTicketLine, ALongPieceIsGivenByItsStart)
{
    const auto refusalOf = [](std::string_view line) {
        return std::get<loto6::LineRefusal>(loto6::parseTicketLine(loto6::loto6Game(), line));
    };
    const loto6::LineRefusal longWord = refusalOf("1 5 12 22 33 abcdefghijklmnopq");
    EXPECT_EQ(longWord.written, "abcdefghijklmnop");
    EXPECT_TRUE(longWord.cut);
    const loto6::LineRefusal word = refusalOf("1 5 12 22 33 ａbcdefghijklmnop");
    EXPECT_EQ(word.written, "ａbcdefghijklmnop");
    EXPECT_FALSE(word.cut);
    const loto6::LineRefusal huge = refusalOf("1 5 12 22 33 12345678901234567");
    EXPECT_EQ(huge.written, "1234567890123456");
    EXPECT_TRUE(huge.cut);
    EXPECT_FALSE(refusalOf("1 5 12 22 33 1234567890123456").cut);
}

// Mini Loto's tickets: five numbers of 1 to 31.
TEST(ParseTicketLine, CountAndRangeFollowTheGame)
{
    const loto6::Game &mini = loto6::miniLotoGame();
    const auto five = loto6::parseTicketLine(mini, "31 1 5 12 22");
    ASSERT_TRUE(std::holds_alternative<loto6::Ticket>(five));
    EXPECT_EQ(std::get<loto6::Ticket>(five), (loto6::Ticket{1, 5, 12, 22, 31}));
    const auto six = loto6::parseTicketLine(mini, "1 5 12 22 30 31");
    ASSERT_TRUE(std::holds_alternative<loto6::LineRefusal>(six));
    EXPECT_EQ(std::get<loto6::LineRefusal>(six).fault, loto6::LineFault::TooMany);
    const auto high = loto6::parseTicketLine(mini, "1 5 12 22 32");
    ASSERT_TRUE(std::holds_alternative<loto6::LineRefusal>(high));
    EXPECT_EQ(std::get<loto6::LineRefusal>(high).fault, loto6::LineFault::OutOfRange);
}

} // namespace
