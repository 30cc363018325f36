// A line of text laid out in rows of a width, as a terminal that lays its
// lines out again at a new width does. No terminal is involved here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brasswick {

// One row of a line laid out.
struct LaidOutRow {
  std::string text;       // the row's part of the line's text
  std::size_t cells = 0;  // the line's cells in the row, blanks past its text included
  bool runsOn = false;    // the line goes on in the next row
};

// The rows a line of `cells` cells takes `width` columns wide (at least 1):
// every row but the last full and running on into the next, the last
// holding the rest; a line of no cells takes one row. `text` is the line's
// start, at most `cells` long; the cells past it are blank.
std::vector<LaidOutRow> layOut(std::string_view text, std::size_t cells, int width);

}  // namespace brasswick
