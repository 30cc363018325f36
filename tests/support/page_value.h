// A value read off the function page's text, for tests that set a table
// beside the page.
#pragma once

#include <string>
#include <string_view>

namespace brasswick {

// The value the function page shows after `label` ("LOG  SINE", "NAT.
// SINE"): the natural value, or a logarithm in the tabular notation
// ("9.69897" from "(9) .69897").
inline std::string pageValue(const std::string& page, std::string_view label) {
  const std::size_t at = page.find(label);
  const std::string line = page.substr(at, page.find('\n', at) - at);
  if (label.substr(0, 3) == "LOG") {
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')');
    return line.substr(open + 1, close - open - 1) + line.substr(close + 2);
  }
  return line.substr(line.find_last_of(' ') + 1);
}

}  // namespace brasswick
