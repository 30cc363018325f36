// The screen's character set, code page 437, and its Unicode glyphs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brasswick {

inline constexpr char kDegreeSign = static_cast<char>(248);
// The degree sign U+00B0 in UTF-8, as typed on most terminals today.
inline constexpr std::string_view kUtf8DegreeSign = "\xC2\xB0";

// The Unicode code point of a code page 437 character; control characters
// 1..31 and 127 map to their glyphs (1 is U+263A), 0 to a blank.
char32_t unicodeOf(unsigned char c);

// The code page 437 character with that glyph, if there is one.
std::optional<unsigned char> codePageOf(char32_t codePoint);

// Text of code page 437 characters as UTF-8.
std::string toUtf8(std::string_view cp437);

}  // namespace brasswick
