#include "ui/mainformtable.h"

#include "history/game.h"
#include "texts/methodtexts.h"
#include "ui/controlnames.h"

#include <algorithm>
#include <array>
#include <cstring>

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

constexpr std::array<const char *, loto6::kMostMainNumbers> kNumberCaptions{
    "第１数字", "第２数字", "第３数字", "第４数字", "第５数字", "第６数字", "第７数字"};
constexpr std::array<const char *, loto6::kMostMainNumbers> kCandidateCaptions{
    "第１候補", "第２候補", "第３候補", "第４候補", "第５候補", "第６候補", "第７候補"};

// A row of boxes and their headings, as the laid-out table names them.
struct Row
{
    const std::array<const char *, loto6::kMostMainNumbers> &boxes;
    const std::array<const char *, loto6::kMostMainNumbers> &headings;
    const std::array<const char *, loto6::kMostMainNumbers> &captions;
};
const std::array<Row, 3> kRows{{{kRandomBoxes, kRandomHeadings, kNumberCaptions},
                                {kEliminationBoxes, kEliminationHeadings, kCandidateCaptions},
                                {kCycleBoxes, kCycleHeadings, kNumberCaptions}}};

bool named(const layout::Control &control, const char *name)
{
    return std::strcmp(control.name, name) == 0;
}

const layout::Control &laidOut(const char *name)
{
    return *std::find_if(kControls.begin(), kControls.end(),
                         [name](const layout::Control &c) { return named(c, name); });
}

// Where the boxes of a row of k stand: from the laid-out first box, spread
// over the laid-out span, never closer than the laid-out spacing.
struct Spacing
{
    int step = 0;
    int extraWidth = 0; // beyond the laid-out span
};

Spacing spacingFor(int boxes)
{
    const int first = laidOut(kRandomBoxes[0]).left;
    const int laidStep = laidOut(kRandomBoxes[1]).left - first;
    const int span = laidOut(kRandomBoxes[kLaidOutBoxes - 1]).left - first;
    const int step = boxes > 1 ? std::max(laidStep, span / (boxes - 1)) : 0;
    return {step, std::max(0, step * (boxes - 1) - span)};
}

// Places the row of k from its first box and heading; true when the control
// is one of the row's boxes or headings.
bool addRowControl(const layout::Control &control, int boxes, int step,
                   std::vector<layout::Control> &out)
{
    for (const Row &row : kRows) {
        for (std::size_t m = 0; m < kLaidOutBoxes; ++m) {
            const bool box = named(control, row.boxes[m]);
            if (!box && !named(control, row.headings[m])) {
                continue;
            }
            for (int i = 0; m == 0 && i < boxes; ++i) {
                layout::Control placed = control;
                placed.name = box ? row.boxes[i] : row.headings[i];
                placed.caption = box ? control.caption : row.captions[i];
                placed.left = control.left + i * step;
                out.push_back(placed);
            }
            return true;
        }
    }
    return false;
}

// The outlines widen with the rows; the header and the bottom buttons stay
// in the middle, the elimination list under the rows' right end.
void moveWithTheWidth(layout::Control &control, int extraWidth)
{
    if (control.kind == Kind::Shape) {
        control.width += extraWidth;
    } else if (named(control, kHeader) || named(control, kEntryButton) ||
               named(control, kEndButton)) {
        control.left += extraWidth / 2;
    } else if (named(control, kEliminationList) || named(control, kEliminationListCaption)) {
        control.left += extraWidth;
    }
}

} // namespace

Form formFor(const loto6::Game &game)
{
    const int boxes = game.ticketNumbers();
    if (boxes == static_cast<int>(kLaidOutBoxes)) {
        return {{kControls.begin(), kControls.end()}, kClientWidth, kClientHeight};
    }
    const Spacing spacing = spacingFor(boxes);
    Form form{{}, kClientWidth + spacing.extraWidth, kClientHeight};
    for (const layout::Control &control : kControls) {
        if (!addRowControl(control, boxes, spacing.step, form.controls)) {
            form.controls.push_back(control);
            moveWithTheWidth(form.controls.back(), spacing.extraWidth);
        }
    }
    return form;
}

std::span<const layout::Control> controlTable()
{
    return kControls;
}

} // namespace mainform
