// The names of the failing steps that an error report's address stands
// for, fixed here, so that editing or renaming the code around a step never
// changes a report. The line number a report names is the section's
// (numeric/run_error.h); the dialogue's sections are numbered in
// dialogue/report_sections.h.
#pragma once

#include <string_view>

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
