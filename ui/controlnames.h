// The names of the controls of the two original windows, as their layout
// tables give them (the numbered names of the form they were drawn on) and as
// the code and the tests find them. A name means a different control in each
// window ("Command1" is 神　頼　み in the main window and データー入力 in the
// entry window), so each window's names are in a namespace of their own.
#pragma once

#include <array>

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
// The three rows of six numbers, one box each.
inline constexpr std::array<const char *, 6> kRandomRow{"Label1_0", "Label1_1", "Label1_2",
                                                        "Label1_3", "Label1_4", "Label1_5"};
inline constexpr std::array<const char *, 6> kEliminationRow{"Label2_0", "Label2_1", "Label2_2",
                                                             "Label2_3", "Label2_4", "Label2_5"};
inline constexpr std::array<const char *, 6> kCycleRow{"Label16_0", "Label16_1", "Label16_2",
                                                       "Label16_3", "Label16_4", "Label16_5"};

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
inline constexpr std::array<const char *, 9> kSlots{"Label2_0", "Label2_1", "Label2_2",
                                                    "Label2_3", "Label2_4", "Label2_5",
                                                    "Label2_6", "Label2_7", "Label2_8"};
// Each slot's heading, in the same order.
inline constexpr std::array<const char *, 9> kSlotHeadings{
    "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label11", "Label12"};

} // namespace entryform
