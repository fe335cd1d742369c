#include "ui/mainformtable.h"

#include "texts/methodtexts.h"
#include "ui/controlnames.h"

#include <array>

namespace mainform {
namespace {

using layout::Align;
using layout::Kind;

// clang-format off
constexpr auto kControls = std::to_array<layout::Control>({
    // Outlines first: they lie underneath everything else.
    {"Shape1", Kind::Shape, "", 120, 720, 7695, 855},
    {"Shape2", Kind::Shape, "", 120, 1800, 7695, 1455},
    {"Shape3", Kind::Shape, "", 120, 3480, 7695, 1215},
    {mainform::kHeader, Kind::Label, "", 1320, 120, 5055, 375, 14.25},
    {"Label3", Kind::Label, "第１数字", 1800, 840, 855, 255},
    {"Label4", Kind::Label, "第２数字", 2760, 840, 975, 255},
    {"Label5", Kind::Label, "第３数字", 3720, 840, 855, 255},
    {"Label6", Kind::Label, "第４数字", 4680, 840, 855, 255},
    {"Label7", Kind::Label, "第５数字", 5640, 840, 855, 255},
    {"Label8", Kind::Label, "第６数字", 6720, 840, 735, 255, 0, Align::Left},
    {mainform::kRandomButton, Kind::Button, "神　頼　み", 360, 960, 1215, 375},
    {mainform::kRandomRow[0], Kind::BorderedLabel, "", 2040, 1080, 375, 375, 12},
    {mainform::kRandomRow[1], Kind::BorderedLabel, "", 3000, 1080, 375, 375, 12},
    {mainform::kRandomRow[2], Kind::BorderedLabel, "", 3960, 1080, 375, 375, 12},
    {mainform::kRandomRow[3], Kind::BorderedLabel, "", 4920, 1080, 375, 375, 12},
    {mainform::kRandomRow[4], Kind::BorderedLabel, "", 5880, 1080, 375, 375, 12},
    {mainform::kRandomRow[5], Kind::BorderedLabel, "", 6840, 1080, 375, 375, 12},
    {"Label9", Kind::Label, "第１候補", 1920, 1920, 735, 255},
    {"Label10", Kind::Label, "第２候補", 2880, 1920, 735, 255},
    {"Label11", Kind::Label, "第３候補", 3840, 1920, 735, 255},
    {"Label12", Kind::Label, "第４候補", 4800, 1920, 735, 255},
    {"Label13", Kind::Label, "第５候補", 5760, 1920, 735, 255},
    {"Label14", Kind::Label, "第６候補", 6720, 1920, 735, 255},
    {mainform::kEliminationButton, Kind::Button, "消去法予想", 360, 2040, 1215, 375},
    {mainform::kEliminationRow[0], Kind::BorderedLabel, "", 2040, 2160, 375, 375, 12},
    {mainform::kEliminationRow[1], Kind::BorderedLabel, "", 3000, 2160, 375, 375, 12},
    {mainform::kEliminationRow[2], Kind::BorderedLabel, "", 3960, 2160, 375, 375, 12},
    {mainform::kEliminationRow[3], Kind::BorderedLabel, "", 4920, 2160, 375, 375, 12},
    {mainform::kEliminationRow[4], Kind::BorderedLabel, "", 5880, 2160, 375, 375, 12},
    {mainform::kEliminationRow[5], Kind::BorderedLabel, "", 6840, 2160, 375, 375, 12},
    {mainform::kLagFrame, Kind::Frame, "データ", 360, 2520, 3375, 615},
    {mainform::kOneLag, Kind::Option, loto6::lagOptionName(loto6::LagOption::One), 120, 240, 975, 300, 6.75, Align::Left, false, "Frame1"},
    {mainform::kFiveLags, Kind::Option, loto6::lagOptionName(loto6::LagOption::Five), 1320, 240, 975, 255, 6.75, Align::Left, false, "Frame1"},
    {mainform::kAllLags, Kind::Option, loto6::lagOptionName(loto6::LagOption::All), 2400, 240, 855, 255, 6.75, Align::Left, false, "Frame1"},
    {mainform::kEliminationListCaption, Kind::Label, "消　去　順", 3840, 2880, 975, 255},
    {mainform::kEliminationList, Kind::TextBox, "", 5040, 2760, 2175, 375, 9.75},
    {mainform::kCycleButton, Kind::Button, "周期法予想", 360, 3720, 1215, 375},
    {"Label18", Kind::Label, "第１数字", 1800, 3720, 855, 255},
    {"Label19", Kind::Label, "第２数字", 2760, 3720, 855, 255},
    {"Label20", Kind::Label, "第３数字", 3720, 3720, 855, 255},
    {"Label21", Kind::Label, "第４数字", 4680, 3720, 855, 255},
    {"Label22", Kind::Label, "第５数字", 5640, 3720, 855, 255},
    {"Label23", Kind::Label, "第６数字", 6600, 3720, 855, 255},
    {mainform::kCycleRow[0], Kind::BorderedLabel, "", 2040, 4080, 375, 375, 12},
    {mainform::kCycleRow[1], Kind::BorderedLabel, "", 3000, 4080, 375, 375, 12},
    {mainform::kCycleRow[2], Kind::BorderedLabel, "", 3960, 4080, 375, 375, 12},
    {mainform::kCycleRow[3], Kind::BorderedLabel, "", 4920, 4080, 375, 375, 12},
    {mainform::kCycleRow[4], Kind::BorderedLabel, "", 5880, 4080, 375, 375, 12},
    {mainform::kCycleRow[5], Kind::BorderedLabel, "", 6840, 4080, 375, 375, 12},
    {mainform::kPeriods, Kind::Combo, "", 960, 4200, 615, 300},
    {mainform::kPeriodsCaption, Kind::Label, "周期回数", 240, 4320, 735, 255, 8.25, Align::Left},
    {mainform::kEntryButton, Kind::Button, "抽選結果入力", 1560, 5040, 1695, 375},
    {mainform::kEndButton, Kind::Button, "終　　了", 4440, 5040, 1695, 375},
});
// clang-format on

} // namespace

std::span<const layout::Control> controlTable()
{
    return kControls;
}

} // namespace mainform
