// The calculator's own texts, as the end-to-end tests expect to see them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brasswick::e2e {

inline const std::vector<std::string> kBannerHead = {"", " BRASSWICK v1.3", " October 18, 2004"};

// "ENTER CHOICE  [ 1 ] ? " for the default text " 1".
inline std::string choicePrompt(std::string_view defaultText) {
  return "ENTER CHOICE  [" + std::string(defaultText) + " ] ? ";
}

inline std::string placesPrompt(std::string_view defaultText) {
  return "ENTER NUMBER OF DECIMAL PLACES (5,7,9,11) [" + std::string(defaultText) + " ] ? ";
}

// One pass of the main menu as its rows read, up to the choice prompt.
inline std::vector<std::string> menuPass(std::string_view placesText,
                                         std::string_view defaultText) {
  return {"",
          " 1 = ANGLE IN,  TRIG FUNCTION OUT",
          " 2 = TRIG FUNCTION IN,  ANGLE OUT",
          " 3 = DECIMAL PLACES (" + std::string(placesText) + " )",
          " 4 = EXIT",
          "",
          choicePrompt(defaultText)};
}

inline constexpr std::string_view kHitAnyKey = "Hit any key to return to system";

// The report line after the message, with any location.
inline std::string reportPattern(std::string_view message, int section) {
  return std::string(message) + " in line " + std::to_string(section) +
         " of module BRASSWK  at address [0-9A-F]{4}:[0-9A-F]{4}";
}

}  // namespace brasswick::e2e
