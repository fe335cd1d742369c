// The names of the controls of the two original windows, as their layout
// tables give them (the numbered names of the form they were drawn on) and as
// the code and the tests find them. A name means a different control in each
// window ("Command1" is 神　頼　み in the main window and データー入力 in the
// entry window), so each window's names are in a namespace of their own.
#pragma once

#include "history/game.h"

#include <array>
#include <cstddef>

namespace mainform {

inline constexpr const char *kHeader = "Label17";
inline constexpr const char *kRandomButton = "Command1";
inline constexpr const char *kEntryButton = "Command2";
inline constexpr const char *kEndButton = "Command3";
inline constexpr const char *kCycleButton = "Command4";
inline constexpr const char *kEliminationButton = "Command5";
inline constexpr const char *kLagFrame = "Frame1";
inline constexpr const char *kOneLag = "Option1";
inline constexpr const char *kFiveLags = "Option2";
inline constexpr const char *kAllLags = "Option3";
inline constexpr const char *kEliminationList = "Text1";
inline constexpr const char *kEliminationListCaption = "Label15";
inline constexpr const char *kPeriods = "Combo1";
inline constexpr const char *kPeriodsCaption = "Label24";
// The three rows of numbers, one box each and a heading above it: as many of
// them as the game's ticket has.
inline constexpr std::array<const char *, loto6::kMostMainNumbers> kRandomBoxes{
    "Label1_0", "Label1_1", "Label1_2", "Label1_3", "Label1_4", "Label1_5", "Label1_6"};
inline constexpr std::array<const char *, loto6::kMostMainNumbers> kEliminationBoxes{
    "Label2_0", "Label2_1", "Label2_2", "Label2_3", "Label2_4", "Label2_5", "Label2_6"};
inline constexpr std::array<const char *, loto6::kMostMainNumbers> kCycleBoxes{
    "Label16_0", "Label16_1", "Label16_2", "Label16_3", "Label16_4", "Label16_5", "Label16_6"};
inline constexpr std::array<const char *, loto6::kMostMainNumbers> kRandomHeadings{
    "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label25"};
inline constexpr std::array<const char *, loto6::kMostMainNumbers> kEliminationHeadings{
    "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label26"};
inline constexpr std::array<const char *, loto6::kMostMainNumbers> kCycleHeadings{
    "Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label27"};

// The rows as the form was laid out, for Loto 6's six numbers.
inline constexpr std::size_t kLaidOutBoxes = 6;
template<std::size_t N>
constexpr std::array<const char *, kLaidOutBoxes> laidOut(const std::array<const char *, N> &names)
{
    std::array<const char *, kLaidOutBoxes> first{};
    for (std::size_t i = 0; i < kLaidOutBoxes; ++i) {
        first[i] = names[i];
    }
    return first;
}
inline constexpr auto kRandomRow = laidOut(kRandomBoxes);
inline constexpr auto kEliminationRow = laidOut(kEliminationBoxes);
inline constexpr auto kCycleRow = laidOut(kCycleBoxes);

} // namespace mainform

namespace entryform {

inline constexpr const char *kPrompt = "Label10";
inline constexpr const char *kEntry = "Label1";
inline constexpr const char *kClearKey = "Command3";
inline constexpr const char *kOkKey = "command4";
inline constexpr const char *kSaveButton = "Command1";
inline constexpr const char *kCloseButton = "Command5";
inline constexpr const char *kListing = "Text1";
// The keys 0 to 9.
inline constexpr std::array<const char *, 10> kDigitKeys{
    "Command2_0", "Command2_1", "Command2_2", "Command2_3", "Command2_4",
    "Command2_5", "Command2_6", "Command2_7", "Command2_8", "Command2_9"};
// The main numbers, then the bonus numbers: the first of them as many as the
// game has. Loto 6's bonus is the seventh.
inline constexpr std::array<const char *, loto6::kMostMainNumbers + loto6::kMostBonusNumbers>
    kSlots{"Label2_0", "Label2_1", "Label2_2", "Label2_3", "Label2_4",
           "Label2_5", "Label2_6", "Label2_7", "Label2_8"};
// Each slot's heading, in the same order.
inline constexpr std::array<const char *, loto6::kMostMainNumbers + loto6::kMostBonusNumbers>
    kSlotHeadings{"Label3", "Label4", "Label5",  "Label6", "Label7",
                  "Label8", "Label9", "Label11", "Label12"};

} // namespace entryform
