// The seven functions of navigation, in the order of the page's rows and of
// the inverse path's menu, with every name each layer shows for them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brasswick {

enum class TrigFunction { kHaversine, kSine, kCosecant, kTangent, kCotangent, kSecant, kCosine };
inline constexpr int kTrigFunctions = 7;

struct TrigFunctionNames {
  TrigFunction function;
  int menuNumber;                   // 1 to 7, in the inverse path's menu
  std::string_view naturalLabel;    // "NAT. SINE   = " on the page
  std::string_view integerPattern;  // the page's natural field before the point
  std::string_view logarithmLabel;  // "LOG  SINE   =  " on the page
  std::string_view menuLine;        // " 2 = SINE" in the inverse path's menu
  std::string_view inverseHeading;  // "ARC SINE =" on the inverse result
  std::string_view columnName;      // "SINE", in a table's heading
  std::string_view longName;        // "sine", also the comma-separated column
  std::string_view shortName;       // "sin"
  std::string_view otherShortName;  // "cosec", "cotan", or empty
};

inline constexpr std::array<TrigFunctionNames, kTrigFunctions> kTrigFunctionNames = {{
    {TrigFunction::kHaversine, 1, "NAT. HAVERSINE = ", "####",
     "LOG  HAVERSINE = ", " 1 = HAVERSINE", "ARC-HAVERSINE =", "HAVERSINE", "haversine", "hav", ""},
    {TrigFunction::kSine, 2, "NAT. SINE   = ", "#####", "LOG  SINE   =  ", " 2 = SINE",
     "ARC SINE =", "SINE", "sine", "sin", ""},
    {TrigFunction::kCosecant, 3, "NAT. COSEC. = ", "#####", "LOG  COSEC. =  ", " 3 = COSECANT",
     "ARC COSECANT =", "COSECANT", "cosecant", "csc", "cosec"},
    {TrigFunction::kTangent, 4, "NAT. TAN.   = ", "#####", "LOG  TAN.   =  ", " 4 = TANGENT",
     "ARC TAN =", "TANGENT", "tangent", "tan", ""},
    {TrigFunction::kCotangent, 5, "NAT. COTAN. = ", "#####", "LOG  COTAN. =  ", " 5 = COTANGENT",
     "ARC COTAN =", "COTANGENT", "cotangent", "cot", "cotan"},
    {TrigFunction::kSecant, 6, "NAT. SECANT = ", "#####", "LOG  SECANT =  ", " 6 = SECANT",
     "ARC SECANT =", "SECANT", "secant", "sec", ""},
    {TrigFunction::kCosine, 7, "NAT. COSINE = ", "#####", "LOG  COSINE =  ", " 7 = COSINE",
     "ARC COSINE =", "COSINE", "cosine", "cos", ""},
}};

inline constexpr const TrigFunctionNames& namesOf(TrigFunction function) {
  return kTrigFunctionNames[static_cast<int>(function)];
}

// The function of a menu number 1 to 7; nothing for any other number.
inline constexpr std::optional<TrigFunction> functionOfMenuNumber(int number) {
  if (number < 1 || number > kTrigFunctions) return std::nullopt;
  return kTrigFunctionNames[number - 1].function;
}

}  // namespace brasswick
