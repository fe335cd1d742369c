#include "history/games.h"
#include "history/resultfile.h"
#include "texts/importtexts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using loto6::ResultFileKind;

namespace {

// Draw number, six main numbers, bonus.
using Row = std::array<int, 8>;

// The first three real draws, as the published CSV gives them.
const std::vector<Row> kFirstThree = {
    {1, 2, 8, 10, 13, 27, 30, 39}, {2, 1, 9, 16, 20, 21, 43, 5}, {3, 1, 5, 15, 31, 36, 38, 13}};
const std::vector<Row> kNewestFirst = {kFirstThree[2], kFirstThree[1], kFirstThree[0]};

constexpr const char *kHeader = "開催回,日付,第1数字,第2数字,第3数字,第4数字,第5数字,第6数字,"
                                "BONUS数字,1等口数,2等口数,1等賞金,キャリーオーバー";
// The same header in Shift_JIS: its first field is 開催回 as 8A 4A 8D C3 89 F1.
constexpr const char *kShiftJisHeader = "\x8a\x4a\x8d\xc3\x89\xf1,\x93\xfa\x95\x74,a,b,c,d,e,f,"
                                        "BONUS\x90\x94\x8e\x9a";

const std::string kRows = "1,2000/10/5,2,8,10,13,27,30,39,2,2,262,0\r\n"
                          "2,2000/10/12,1,9,16,20,21,43,5,0,7,195,102580607\r\n"
                          "3,2000/10/19,1,5,15,31,36,38,13,2,8,164,0\r\n";

struct ParseCase
{
    const char *name;
    std::string bytes;
    ResultFileKind kind;
    std::vector<Row> rows;
    std::vector<int> lines; // the file line of each row
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

std::vector<Row> rowsOf(const loto6::ResultFile &file)
{
    std::vector<Row> rows;
    for (const loto6::ResultRow &r : file.rows) {
        const auto &m = r.draw.main;
        rows.push_back({r.drawNumber, m[0], m[1], m[2], m[3], m[4], m[5], r.draw.bonus[0]});
    }
    return rows;
}

class ParseResultFileTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseResultFileTest, ReadsEveryRowOfTheKind)
{
    const ParseCase &c = GetParam();
    const loto6::ResultFile file = loto6::parseResultFile(c.bytes, loto6::loto6Game());
    ASSERT_TRUE(file.readable()) << file.refusal.line << ": " << loto6::refusalText(file.refusal);
    EXPECT_EQ(file.kind, c.kind);
    EXPECT_EQ(rowsOf(file), c.rows);
    std::vector<int> lines;
    for (const loto6::ResultRow &r : file.rows) {
        lines.push_back(r.line);
    }
    EXPECT_EQ(lines, c.lines);
}

std::string withLf(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        if (c != '\r') {
            out += c;
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ParseResultFileTest,
    testing::Values(
        ParseCase{"CsvWithHeaderCrLf",
                  std::string(kHeader) + "\r\n" + kRows,
                  ResultFileKind::PublishedCsv,
                  kFirstThree,
                  {2, 3, 4}},
        ParseCase{"CsvWithHeaderLf",
                  withLf(std::string(kHeader) + "\r\n" + kRows),
                  ResultFileKind::PublishedCsv,
                  kFirstThree,
                  {2, 3, 4}},
        ParseCase{"CsvWithoutHeader", kRows, ResultFileKind::PublishedCsv, kFirstThree, {1, 2, 3}},
        ParseCase{"CsvUtf8Bom",
                  "\xEF\xBB\xBF" + std::string(kHeader) + "\r\n" + kRows,
                  ResultFileKind::PublishedCsv,
                  kFirstThree,
                  {2, 3, 4}},
        ParseCase{"CsvShiftJisHeader",
                  std::string(kShiftJisHeader) + "\r\n" + kRows,
                  ResultFileKind::PublishedCsv,
                  kFirstThree,
                  {2, 3, 4}},
        ParseCase{"CsvNewestFirst",
                  std::string(kHeader) + "\n3,2000/10/19,1,5,15,31,36,38,13\n"
                                         "2,2000/10/12,1,9,16,20,21,43,5\n"
                                         "1,2000/10/5,2,8,10,13,27,30,39\n",
                  ResultFileKind::PublishedCsv,
                  kNewestFirst,
                  {2, 3, 4}},
        ParseCase{"CsvDashedDatesNineColumns",
                  "1,2000-10-05,2,8,10,13,27,30,39\n2,2000-10-12,1,9,16,20,21,43,5\n"
                  "3,2000-10-19,1,5,15,31,36,38,13",
                  ResultFileKind::PublishedCsv,
                  kFirstThree,
                  {1, 2, 3}},
        ParseCase{"CsvQuotedFieldsWithCommas",
                  "\"開催回\",\"日付\",\"第1数字\",\"第2数字\",\"第3数字\",\"第4数字\",\"第5数字\","
                  "\"第6数字\",\"BONUS数字\",\"1等賞金\"\r\n"
                  "\"1\",\"2000/10/5\",\"2\",\"8\",\"10\",\"13\",\"27\",\"30\",\"39\","
                  "\"200,000,000\"\r\n"
                  "\"2\",\"2000/10/12\",\"1\",\"9\",\"16\",\"20\",\"21\",\"43\",\"5\",\"0\"\r\n"
                  "\"3\",\"2000/10/19\",\"01\",\"05\",\"15\",\"31\",\"36\",\"38\",\"13\","
                  "\"1,000\"\r\n",
                  ResultFileKind::PublishedCsv,
                  kFirstThree,
                  {2, 3, 4}},
        ParseCase{"CsvBlankAndCommaRowsSkipped",
                  std::string(kHeader) + "\r\n\r\n1,2000/10/5,2,8,10,13,27,30,39\r\n  \r\n"
                                         "2,2000/10/12,1,9,16,20,21,43,5\r\n,,,,,,,,,\r\n"
                                         "3,2000/10/19,1,5,15,31,36,38,13\r\n\r\n\r\n",
                  ResultFileKind::PublishedCsv,
                  kFirstThree,
                  {3, 5, 7}},
        ParseCase{"CsvSpacesAroundFieldsLoneCr",
                  "1, 2000/10/5 , 2, 8,10,13,27,30, 39\r2,2000/10/12,1,9,16,20,21,43,5\r"
                  "3,2000/10/19,1,5,15,31,36,38,13\r",
                  ResultFileKind::PublishedCsv,
                  kFirstThree,
                  {1, 2, 3}},
        ParseCase{"CsvNoFinalLineEnd",
                  std::string(kHeader) + "\r\n1,2000/10/5,2,8,10,13,27,30,39",
                  ResultFileKind::PublishedCsv,
                  {kFirstThree[0]},
                  {2}},
        ParseCase{"CsvStartingLater",
                  "1198,2017/8/7,2,8,10,12,31,42,21\r\n1199,2017/8/10,1,2,3,4,5,6,7\r\n",
                  ResultFileKind::PublishedCsv,
                  {{1198, 2, 8, 10, 12, 31, 42, 21}, {1199, 1, 2, 3, 4, 5, 6, 7}},
                  {1, 2}},
        ParseCase{"RecordsCrLf",
                  "02,08,10,13,27,30,39,\r\n01,09,16,20,21,43,05,\r\n",
                  ResultFileKind::Records,
                  {kFirstThree[0], kFirstThree[1]},
                  {1, 2}},
        ParseCase{"RecordsInTypedOrderLfNoFinalLineEnd",
                  "05,32,11,40,07,23,18,\n\n30,02,08,10,13,27,39,",
                  ResultFileKind::Records,
                  {{1, 5, 32, 11, 40, 7, 23, 18}, {2, 30, 2, 8, 10, 13, 27, 39}},
                  {1, 3}},
        ParseCase{"PlainCommas",
                  "2,8,10,13,27,30,39\n1,9,16,20,21,43,5\n",
                  ResultFileKind::PlainRows,
                  {kFirstThree[0], kFirstThree[1]},
                  {1, 2}},
        ParseCase{"PlainSpacesAndTabs",
                  "2 8 10 13 27 30 39\r\n1\t9\t16\t20\t21\t43\t5\r\n"
                  " 1,  5, 15, 31, 36, 38,\t13 \r\n",
                  ResultFileKind::PlainRows,
                  kFirstThree,
                  {1, 2, 3}},
        ParseCase{"PlainWithDrawNumbers",
                  "1 2 8 10 13 27 30 39\n2 1 9 16 20 21 43 5\n3 1 5 15 31 36 38 13\n",
                  ResultFileKind::PlainRows,
                  kFirstThree,
                  {1, 2, 3}},
        ParseCase{"PlainWithDrawNumbersNewestFirst",
                  "3\t1\t5\t15\t31\t36\t38\t13\n2\t1\t9\t16\t20\t21\t43\t5\n"
                  "1\t2\t8\t10\t13\t27\t30\t39\n",
                  ResultFileKind::PlainRows,
                  kNewestFirst,
                  {1, 2, 3}}),
    [](const testing::TestParamInfo<ParseCase> &info) { return info.param.name; });

struct RefusalCase
{
    const char *name;
    std::string bytes;
    int line;
    std::string reason;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class RefusedResultFileTest : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(RefusedResultFileTest, NamesTheLineAndTheReason)
{
    const RefusalCase &c = GetParam();
    const loto6::ResultFile file = loto6::parseResultFile(c.bytes, loto6::loto6Game());
    EXPECT_FALSE(file.readable());
    EXPECT_EQ(file.refusal.line, c.line);
    EXPECT_EQ(loto6::refusalText(file.refusal), c.reason);
    EXPECT_TRUE(file.rows.empty());
}

const std::string kGood = "1,2000/10/5,2,8,10,13,27,30,39\n";

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedResultFileTest,
    testing::Values(
        RefusalCase{"Empty", "", 0, "抽選結果が1行もありません"},
        RefusalCase{"HeaderOnly", std::string(kHeader) + "\r\n\r\n", 0,
                    "抽選結果が1行もありません"},
        RefusalCase{"NoKnownKind", "\n\nこんにちは\n", 3, "抽選結果として読めません"},
        // Six numbers that are no Mini Loto draw either (above 31).
        RefusalCase{"SixNumbersOnly", "2,8,10,13,27,40\n", 1, "抽選結果として読めません"},
        RefusalCase{"CsvShortRow", kGood + "2,2000/10/12,1,9,16,20,21,43\n", 2,
                    "抽選結果として読めません"},
        RefusalCase{"CsvBadDate", kGood + "2,10月12日,1,9,16,20,21,43,5\n", 2,
                    "抽選結果として読めません"},
        RefusalCase{"CsvLetterInNumbers", kGood + "2,2000/10/12,1,9,16,2O,21,43,5\n", 2,
                    "抽選結果として読めません"},
        RefusalCase{"CsvSecondHeader", std::string(kHeader) + "\n" + kGood + kHeader + "\n", 3,
                    "抽選結果として読めません"},
        RefusalCase{"RecordsThenPlain", "02,08,10,13,27,30,39,\n1 9 16 20 21 43 5\n", 2,
                    "抽選結果として読めません"},
        RefusalCase{"PlainMixedShapes", "2 8 10 13 27 30 39\n2 1 9 16 20 21 43 5\n", 2,
                    "抽選結果として読めません"},
        RefusalCase{"MainRepeated", kGood + "2,2000/10/12,5,9,16,5,21,43,7\n", 2,
                    "本数字に同じ数字があります (5, 5)"},
        RefusalCase{"MainTooLarge", "02,08,10,13,27,44,39,\n", 1,
                    "本数字が1から43の間にありません (44)"},
        RefusalCase{"MainZero", "2 8 0 13 27 30 39\n", 1, "本数字が1から43の間にありません (0)"},
        RefusalCase{"BonusTooLarge", kGood + "2,2000/10/12,1,9,16,20,21,43,50\n", 2,
                    "ボーナス数字が1から43の間にありません (50)"},
        RefusalCase{"BonusAmongMain", kGood + "2,2000/10/12,1,9,16,20,21,43,9\n", 2,
                    "ボーナス数字が本数字と同じです (9)"},
        RefusalCase{"DrawNumberZero", "0,2000/10/5,2,8,10,13,27,30,39\n", 1,
                    "開催回が正しくありません (0)"},
        RefusalCase{"DrawRepeatedAtOnce", kGood + kGood, 2, "第1回が2度あります"},
        RefusalCase{"DrawRepeatedLater",
                    kGood + "2,2000/10/12,1,9,16,20,21,43,5\n3,2000/10/19,1,5,15,31,36,38,13\n"
                            "2,2000/10/12,1,9,16,20,21,43,5\n",
                    4, "第2回が2度あります"},
        RefusalCase{"OneDrawMissing", kGood + "3,2000/10/19,1,5,15,31,36,38,13\n", 2,
                    "第2回が抜けています"},
        RefusalCase{"DrawsMissingNewestFirst",
                    "1203 1 2 3 4 5 6 7\n1202 1 2 3 4 5 6 7\n1197 1 2 3 4 5 6 7\n", 3,
                    "第1198回から第1201回が抜けています"},
        RefusalCase{"DrawsTurningBack",
                    "5 1 2 3 4 5 6 7\n6 1 2 3 4 5 6 7\n7 1 2 3 4 5 6 7\n3 1 2 3 4 5 6 7\n", 4,
                    "第7回の次が第3回です（開催回が続いていません）"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

} // namespace
