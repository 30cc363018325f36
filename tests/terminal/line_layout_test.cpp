// A line laid out at a width: random lines and widths, laid out and joined
// back, give the same line, and no cell is lost or gained.
#include "terminal/line_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace brasswick {
namespace {

TEST(LineLayout, RowsJoinedBackGiveTheLineCellForCell) {
  std::mt19937 random(20041018);
  for (int run = 0; run < 20000; ++run) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, 300)(random), ' ');
    for (char& c : text) c = " ab7"[std::uniform_int_distribution<int>(0, 3)(random)];
    const std::size_t cells =
        text.size() + std::uniform_int_distribution<std::size_t>(0, 90)(random);
    const int width = std::uniform_int_distribution<int>(1, 200)(random);
    const std::vector<LaidOutRow> rows = layOut(text, cells, width);
    const auto columns = static_cast<std::size_t>(width);
    SCOPED_TRACE(testing::Message() << text.size() << " of " << cells << " cells at " << width);
    ASSERT_EQ(rows.size(), cells == 0 ? 1 : (cells + columns - 1) / columns);
    std::string joined;
    std::size_t cellsJoined = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const LaidOutRow& row = rows[i];
      const bool last = i + 1 == rows.size();
      EXPECT_EQ(row.runsOn, !last);
      // Every row but the last is full; none is wider than the window, nor
      // holds more text than cells.
      if (!last) {
        EXPECT_EQ(row.cells, columns);
      }
      EXPECT_LE(row.cells, columns);
      EXPECT_LE(row.text.size(), row.cells);
      joined += row.text + std::string(row.cells - row.text.size(), ' ');
      cellsJoined += row.cells;
    }
    EXPECT_EQ(cellsJoined, cells);
    EXPECT_EQ(joined, text + std::string(cells - text.size(), ' '));
  }
}

TEST(LineLayout, AnEmptyLineTakesOneRowAndAWidthBelowOneIsOne) {
  const std::vector<LaidOutRow> empty = layOut("", 0, 80);
  ASSERT_EQ(empty.size(), 1U);
  EXPECT_EQ(empty[0].cells, 0U);
  EXPECT_FALSE(empty[0].runsOn);
  const std::vector<LaidOutRow> narrow = layOut("ab", 2, 0);
  ASSERT_EQ(narrow.size(), 2U);
  EXPECT_EQ(narrow[0].text, "a");
  EXPECT_EQ(narrow[1].text, "b");
}

}  // namespace
}  // namespace brasswick
