// What an error report names: the line number ("in line 100"), which stands
// for a stretch of the program that the steps in it run inside, set by a
// SectionScope; and the name of the failing step, which makes the offset of
// the report's address. Both are fixed here, so that editing or renaming the
// code around a step never changes a report.
#pragma once

#include <string_view>

namespace brasswick::section {

inline constexpr int kNone = 0;  // start-up and the derived functions: "No line number"
inline constexpr int kMainMenu = 50;
inline constexpr int kFunctionTable = 100;
inline constexpr int kInverseNumber = 200;
inline constexpr int kInverseMenu = 275;
// The result block of function k (1 haversine .. 7 cosine) is 300 + 10 (k - 1).
inline constexpr int kFirstInverseResult = 300;
inline constexpr int kFourAngles = 1000;
inline constexpr int kTwoAngles = 1050;
inline constexpr int kShowAngle = 1100;
inline constexpr int kShowLogarithm = 1200;
inline constexpr int kPromptedEntry = 1700;  // enterNumber, waitForEnter, decimal places

}  // namespace brasswick::section

namespace brasswick::step {

inline constexpr std::string_view kFindField = "findField";  // a pattern's field
inline constexpr std::string_view kDivide = "divide";        // a quotient
inline constexpr std::string_view kStore = "store";          // a result stored as a double
inline constexpr std::string_view kRoundToInteger = "roundToInteger";  // a choice made whole
inline constexpr std::string_view kSelectBranch = "selectBranch";      // a menu's dispatch
inline constexpr std::string_view kNearestDouble = "nearestDouble";    // a typed decimal
inline constexpr std::string_view kParseRadix = "parseRadix";          // a typed &H or &O number
inline constexpr std::string_view kTakeTypeMark = "takeTypeMark";      // a typed % or & mark
inline constexpr std::string_view kEditLine = "editLine";              // a line entry

}  // namespace brasswick::step
