/*
 * Cuts a line into rows of a given width by ceiling division, working only from its arguments.
 */
#include "terminal/line_layout.h"

#include <algorithm>

namespace brasswick {

std::vector<LaidOutRow> layOut(std::string_view text, std::size_t cells, int width) {
  const auto columns = static_cast<std::size_t>(std::max(width, 1));
  const std::size_t count = std::max<std::size_t>(1, (cells + columns - 1) / columns);
  std::vector<LaidOutRow> rows;
  rows.reserve(count);
  for (std::size_t row = 0; row < count; ++row) {
    const std::size_t start = row * columns;
    // Clamping the start keeps substr from throwing when a row lies wholly past the text.
    rows.push_back({std::string(text.substr(std::min(text.size(), start), columns)),
                    std::min(columns, cells - std::min(cells, start)), row + 1 < count});
  }
  return rows;
}

}  // namespace brasswick
