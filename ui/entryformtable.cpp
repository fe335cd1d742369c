#include "ui/entryformtable.h"

#include "history/game.h"
#include "ui/controlnames.h"

#include <array>

namespace entryform {
namespace {

using layout::Align;
using layout::Control;
using layout::Kind;

// clang-format off
constexpr auto kKeypad = std::to_array<Control>({
    {kPrompt, Kind::Label, "", 600, 120, 2175, 495, 12},
    {kEntry, Kind::BorderedLabel, "", 1320, 720, 735, 495, 18},
    {kDigitKeys[7], Kind::Button, "7", 480, 1440, 735, 615, 18},
    {kDigitKeys[8], Kind::Button, "8", 1320, 1440, 735, 615, 18},
    {kDigitKeys[9], Kind::Button, "9", 2160, 1440, 735, 615, 18},
    {kDigitKeys[4], Kind::Button, "4", 480, 2160, 735, 615, 18},
    {kDigitKeys[5], Kind::Button, "5", 1320, 2160, 735, 615, 18},
    {kDigitKeys[6], Kind::Button, "6", 2160, 2160, 735, 615, 18},
    {kDigitKeys[1], Kind::Button, "1", 480, 2880, 735, 615, 18},
    {kDigitKeys[2], Kind::Button, "2", 1320, 2880, 735, 615, 18},
    {kDigitKeys[3], Kind::Button, "3", 2160, 2880, 735, 615, 18},
    {kDigitKeys[0], Kind::Button, "0", 480, 3600, 735, 615, 18},
    {kClearKey, Kind::Button, "クリア", 1320, 3600, 735, 615, 9.75, Align::Centre, true},
    {kOkKey, Kind::Button, "O K", 2160, 3600, 735, 615, 9.75, Align::Centre, true},
    {kSaveButton, Kind::Button, "データー入力", 480, 4320, 2415, 495, 12, Align::Centre, true},
    {kCloseButton, Kind::Button, "終　　了", 480, 4920, 2415, 495, 12, Align::Centre, true},
});
// clang-format on

constexpr std::array<const char *, loto6::kMostMainNumbers> kMainCaptions{
    "第１本数字", "第２本数字", "第３本数字", "第４本数字",
    "第５本数字", "第６本数字", "第７本数字"};
constexpr const char *kOnlyBonusCaption = "ボーナス数字";
constexpr std::array<const char *, loto6::kMostBonusNumbers> kBonusCaptions{"ボーナス数字１",
                                                                            "ボーナス数字２"};

// Loto 6's form: the first main number's heading and box, the steps to the
// next column and row, the bonus's heading and box, and the listing.
constexpr int kRows = 2;
constexpr int kLaidColumns = 3;
constexpr int kHeadingLeft = 3240, kHeadingTop = 240, kHeadingWidth = 855, kHeadingHeight = 255;
constexpr int kSlotLeft = 3360, kSlotTop = 480, kSlotWidth = 615, kSlotHeight = 495;
constexpr int kColumnStep = 1080, kRowStep = 960;
constexpr int kBonusHeadingLeft = 6480, kBonusHeadingWidth = 1095;
constexpr int kBonusSlotLeft = 6720, kBonusSlotTop = 960;
constexpr int kBonusHeadingAbove = 360; // from its heading's top to its box's
constexpr int kListingLeft = 3120, kListingTop = 2280, kListingWidth = 4575, kListingHeight = 3015;
constexpr int kClientWidth = 7875, kClientHeight = 5595;
constexpr int kRightMargin = 60;
constexpr double kHeadingPoints = 8.25, kSlotPoints = 18;

Control heading(const char *name, const char *caption, int left, int top, int width)
{
    return {name,  Kind::Label,    caption,        left,       top,
            width, kHeadingHeight, kHeadingPoints, Align::Left};
}

Control slot(const char *name, int left, int top)
{
    return {name, Kind::BorderedLabel, "", left, top, kSlotWidth, kSlotHeight, kSlotPoints};
}

void addMainRow(Form &form, int row, int columns, int mainNumbers)
{
    for (int m = row * columns; m < std::min(mainNumbers, (row + 1) * columns); ++m) {
        const int column = m - row * columns;
        form.controls.push_back(heading(kSlotHeadings[m], kMainCaptions[m],
                                        kHeadingLeft + column * kColumnStep,
                                        kHeadingTop + row * kRowStep, kHeadingWidth));
    }
    for (int m = row * columns; m < std::min(mainNumbers, (row + 1) * columns); ++m) {
        const int column = m - row * columns;
        form.controls.push_back(
            slot(kSlots[m], kSlotLeft + column * kColumnStep, kSlotTop + row * kRowStep));
    }
}

// One bonus number sits between the rows; more are spread evenly about it.
void addBonusColumn(Form &form, const loto6::Game &game, int extraWidth)
{
    const int bonusNumbers = game.bonusNumbers;
    for (int i = 0; i < bonusNumbers; ++i) {
        const int top = kBonusSlotTop + (2 * i - (bonusNumbers - 1)) * kRowStep / 2;
        const int left = kBonusHeadingLeft + extraWidth;
        const int width = bonusNumbers == 1 ? kBonusHeadingWidth
                                            : kClientWidth + extraWidth - kRightMargin - left;
        const int at = game.mainNumbers + i;
        form.controls.push_back(heading(kSlotHeadings[at],
                                        bonusNumbers == 1 ? kOnlyBonusCaption : kBonusCaptions[i],
                                        left, top - kBonusHeadingAbove, width));
        form.controls.push_back(slot(kSlots[at], kBonusSlotLeft + extraWidth, top));
    }
}

} // namespace

Form formFor(const loto6::Game &game)
{
    const int columns = (game.mainNumbers + kRows - 1) / kRows;
    const int extraWidth = std::max(0, columns - kLaidColumns) * kColumnStep;
    Form form;
    form.controls.assign(kKeypad.begin(), kKeypad.end());
    addMainRow(form, 0, columns, game.mainNumbers);
    addBonusColumn(form, game, extraWidth);
    for (int row = 1; row < kRows; ++row) {
        addMainRow(form, row, columns, game.mainNumbers);
    }
    form.controls.push_back({kListing, Kind::ListBox, "", kListingLeft, kListingTop,
                             kListingWidth + extraWidth, kListingHeight});
    form.clientWidth = kClientWidth + extraWidth;
    form.clientHeight = kClientHeight;
    return form;
}

} // namespace entryform
