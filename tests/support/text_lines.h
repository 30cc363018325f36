// The lines of a text that the program wrote, for tests to read one at a
// time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brasswick {

// The lines of `text` without their line feeds; a last line without one
// counts too.
inline std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    lines.emplace_back(text.substr(from, end - from));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  return lines;
}

}  // namespace brasswick
