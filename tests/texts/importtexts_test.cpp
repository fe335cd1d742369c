// The words for causes that the file tests reach only with difficulty: a
// details file that could not be renamed or locked, many differing draws,
// details that could not be written, and a history that could not be read.
#include "texts/historytexts.h"
#include "texts/importtexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using loto6::DetailsNote;
using loto6::DetailsNoteCause;
using loto6::DetailsProblemCause;

struct NoteCase
{
    const char *name;
    DetailsNote note;
    std::string text;
};

void PrintTo(const NoteCase &c, std::ostream *os)
{
    *os << c.name;
}

class DetailsNoteTextTest : public testing::TestWithParam<NoteCase>
{
};

TEST_P(DetailsNoteTextTest, SaysWhatBecameOfTheDetails)
{
    EXPECT_EQ(loto6::detailsNoteText(GetParam().note), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, DetailsNoteTextTest,
    testing::Values(
        NoteCase{"OneDiffering",
                 {DetailsNoteCause::Differing, {2}, {}, {}},
                 "当せん金などの詳細のうち、第2回は数字が履歴と違うため使いません。"},
        NoteCase{"FiveDiffering",
                 {DetailsNoteCause::Differing, {1, 2, 3, 4, 5}, {}, {}},
                 "当せん金などの詳細のうち、第1回・第2回・第3回・第4回・第5回は数字が履歴と違うため"
                 "使いません。"},
        NoteCase{"SevenDiffering",
                 {DetailsNoteCause::Differing, {1, 2, 3, 4, 5, 8, 9}, {}, {}},
                 "当せん金などの詳細のうち、第1回・第2回・第3回・第4回・第5回ほか2回は数字が履歴と"
                 "違うため使いません。"},
        NoteCase{
            "NotUsed",
            {DetailsNoteCause::NotUsed,
             {},
             {DetailsProblemCause::Unreadable, 0},
             "/d/loto-details.csv"},
            "当せん金などの詳細のファイルを読めませんでした（ファイルを読み込めませんでした）。\n"
            "/d/loto-details.csv\nこのファイルは使わずに続けます。"},
        NoteCase{
            "SetAside",
            {DetailsNoteCause::SetAside,
             {},
             {DetailsProblemCause::OutOfOrder, 4},
             "/d/loto-details.csv.bad"},
            "当せん金などの詳細のファイルを読めませんでした（4行目: 開催回の順が正しくありません）"
            "。\n使わずに、名前を変えて残しました:\n/d/loto-details.csv.bad\n抽選結果はそのまま使"
            "えます。過去の抽選結果を取り込むと、詳細も作り直されます。"}),
    [](const testing::TestParamInfo<NoteCase> &info) { return info.param.name; });

TEST(ImportText, NotesAndUnwrittenDetailsFollowTheOutcome)
{
    loto6::ImportResult result;
    result.status = loto6::ImportStatus::Imported;
    result.historyFile = "/d/loto.dat";
    result.firstNew = 3;
    result.lastNew = 3;
    result.detailsNotes = {{DetailsNoteCause::Differing, {1}, {}, {}}};
    result.detailsWritten = false;
    EXPECT_EQ(loto6::importText(result),
              "第3回の抽選結果を取り込みました。\n"
              "当せん金などの詳細のうち、第1回は数字が履歴と違うため使いません。\n"
              "当せん金などの詳細のファイルは書き込めませんでした（抽選結果はそのままです）。\n"
              "/d/loto-details.csv");
}

TEST(ImportText, AHistoryThatCannotBeReadIsNamedWithItsCause)
{
    loto6::ImportResult result;
    result.resultFile = "/d/results.csv";
    result.historyFile = "/d/loto.dat";
    result.refusedFile = result.historyFile;
    result.unread.status = loto6::ReadStatus::Unreadable;
    result.unread.kind = loto6::FileKind::Pipe;
    EXPECT_EQ(loto6::importText(result), "抽選結果を取り込めませんでした。\n/d/loto.dat\n"
                                         "履歴ファイルを読み込めませんでした（パイプ（FIFO）で、"
                                         "ファイルではありません）");
    result.refusedFile = result.resultFile;
    EXPECT_EQ(loto6::importText(result), "抽選結果を取り込めませんでした。\n/d/results.csv\n"
                                         "パイプ（FIFO）で、ファイルではありません");
    result.unread.kind = loto6::FileKind::Regular;
    EXPECT_EQ(loto6::importText(result),
              "抽選結果を取り込めませんでした。\n/d/results.csv\nファイルを読めませんでした");
}

} // namespace
