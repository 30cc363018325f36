// Expected screen text for the angle tests, written with a readable degree
// sign.
#pragma once

#include <string>
#include <string_view>

#include "console/code_page.h"

namespace brasswick::support {

// The text with every UTF-8 "°" turned into the screen's degree sign.
inline std::string withDegreeSign(std::string_view text) {
  constexpr std::string_view kUtf8Degree = "\xC2\xB0";
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kUtf8Degree.size()) == kUtf8Degree) {
      result += kDegreeSign;
      i += kUtf8Degree.size() - 1;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace brasswick::support
