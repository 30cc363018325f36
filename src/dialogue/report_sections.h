// The line numbers an error report names ("in line 100"): each stands for a
// stretch of the dialogue that the steps in it run inside, set by a
// SectionScope (numeric/run_error.h). Fixed here, so that editing the code
// around a step never changes a report; before the first section, at
// start-up and in the derived functions, a report has no line number.
#pragma once

namespace brasswick::section {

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
