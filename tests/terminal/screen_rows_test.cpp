#include "terminal/screen_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brasswick {
namespace {

// Rows "r1" to "rN" on an area of `count` rows.
ScreenRows numbered(int count, int filled) {
  ScreenRows rows(count);
  for (int r = 1; r <= filled; ++r) rows.write(r, 1, "r" + std::to_string(r));
  return rows;
}

std::vector<std::string> contents(const ScreenRows& rows) {
  std::vector<std::string> all;
  for (int r = 1; r <= rows.count(); ++r) all.emplace_back(rows.row(r));
  return all;
}

TEST(ScreenRows, WritesCellsAtTheirColumnsAndCutsThem) {
  ScreenRows rows(3);
  rows.write(2, 4, "abc");
  rows.write(2, 1, "x");
  rows.write(2, 5, "Z");
  EXPECT_EQ(rows.row(2), "x  aZc");
  EXPECT_EQ(rows.row(9), "");  // outside the area
  // A cut is shown when the window showed something from its column on.
  EXPECT_FALSE(rows.cut(2, 3, 2));  // the window ends before the column
  EXPECT_EQ(rows.row(2), "x ");
  EXPECT_FALSE(rows.cut(2, 2, 80));  // blanks only
  EXPECT_TRUE(rows.cut(2, 1, 80));
  EXPECT_EQ(rows.row(2), "");
  rows.write(1, 1, std::string(100, 'w'));
  EXPECT_FALSE(rows.cut(1, 90, 80));  // beyond the window's edge
  EXPECT_EQ(rows.row(1).size(), 89u);
}

TEST(ScreenRows, ClearTellsTheLastRowInUse) {
  ScreenRows rows(24);
  EXPECT_EQ(rows.clear(), 0);
  rows.write(1, 1, "one");
  rows.write(3, 1, "three");
  rows.write(5, 1, "   ");  // blanks hold no text
  EXPECT_EQ(rows.clear(), 3);
  EXPECT_EQ(rows.lastShown(80), 0);
}

TEST(ScreenRows, LastShownDependsOnTheWindowsWidth) {
  ScreenRows rows(5);
  rows.write(2, 1, "two");
  rows.write(4, 20, "four");
  EXPECT_EQ(rows.lastShown(80), 4);
  EXPECT_EQ(rows.lastShown(10), 2);  // row four starts beyond column 10
  EXPECT_EQ(shownPart("abc   def  ", 7), "abc   d");
  EXPECT_EQ(shownPart("abc   def  ", 5), "abc");
}

// Shortened below the row kept, the area pushes its top rows above; grown
// again, they come back first, in order, and scrolling meanwhile keeps them
// in order with the rows that scrolled out after them.
TEST(ScreenRows, ResizeKeepsTheRowsThatLeaveTheTop) {
  const struct {
    const char* name;
    std::vector<int> counts;  // each resize in turn, the text on row `keep`
    int keep;
    std::vector<int> moved;
    std::vector<std::string> after;
    int above = 0;
  } cases[] = {
      {"shorter, text still inside", {5}, 4, {0}, {"r1", "r2", "r3", "r4", "r5"}},
      {"shorter, text would fall off", {3}, 5, {-2}, {"r3", "r4", "r5"}, 2},
      {"back to the old size", {3, 6}, 5, {-2, 2}, {"r1", "r2", "r3", "r4", "r5", ""}},
      {"a row at a time",
       {5, 4, 3, 4, 5, 6},
       6,
       {-1, -1, -1, 1, 1, 1},
       {"r1", "r2", "r3", "r4", "r5", "r6"}},
      {"taller than it ever was", {2, 8}, 6, {-4, 4}, {"r1", "r2", "r3", "r4", "r5", "r6", "", ""}},
      {"to nothing and back", {0, 6}, 6, {-6, 6}, {"r1", "r2", "r3", "r4", "r5", "r6"}},
  };
  for (const auto& c : cases) {
    ScreenRows rows = numbered(6, 6);
    int keep = c.keep;
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      int moved = rows.resize(c.counts[i], keep);
      EXPECT_EQ(moved, c.moved[i]) << c.name << ", resize " << i;
      keep += moved;
    }
    EXPECT_EQ(contents(rows), c.after) << c.name;
    EXPECT_EQ(rows.rowsAbove(), c.above) << c.name;
  }
}

TEST(ScreenRows, ScrollingWhileShortKeepsTheOrderAbove) {
  ScreenRows rows = numbered(4, 4);
  EXPECT_EQ(rows.resize(2, 4), -2);  // r1 r2 above
  rows.scroll();                     // r3 joins them
  rows.write(2, 1, "new");
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"r4", "new"}));
  EXPECT_EQ(rows.resize(5, 2), 3);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"r1", "r2", "r3", "r4", "new"}));
}

// At full height the top row scrolls out for good: the terminal's history
// holds it.
TEST(ScreenRows, ScrollingAtFullHeightLetsTheTopRowGo) {
  ScreenRows rows = numbered(3, 3);
  rows.scroll();
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"r2", "r3", ""}));
  EXPECT_EQ(rows.resize(5, 2), 0);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"r2", "r3", "", "", ""}));
}

// Rows a terminal brings back onto the top of a grown window push the
// program's rows down, into the blank rows at the bottom; they are never
// the last row shown, leave by scrolling, and come off first again.
TEST(ScreenRows, RowsBroughtBackStandAboveTheProgramsOwn) {
  ScreenRows rows = numbered(6, 3);
  EXPECT_EQ(rows.takeForeignRows(5), 3);  // only three rows at the bottom are blank
  EXPECT_EQ(rows.foreignRows(), 3);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"", "", "", "r1", "r2", "r3"}));
  EXPECT_EQ(rows.lastShown(80), 6);

  rows.scroll();
  EXPECT_EQ(rows.foreignRows(), 2);
  EXPECT_EQ(rows.rowsAbove(), 0);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"", "", "r1", "r2", "r3", ""}));

  // Taken off the top by the terminal: the rows brought back go first,
  // then the program's own.
  EXPECT_EQ(rows.dropTop(3), 1);
  EXPECT_EQ(rows.foreignRows(), 0);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"r2", "r3", "", "", "", ""}));
  EXPECT_EQ(rows.dropTop(9), 6);
  EXPECT_EQ(rows.lastShown(80), 0);
}

// Shortened, the rows brought back leave the window before the program's.
TEST(ScreenRows, ShorteningLetsTheRowsBroughtBackGoFirst) {
  ScreenRows rows = numbered(5, 3);
  ASSERT_EQ(rows.takeForeignRows(2), 2);
  EXPECT_EQ(rows.resize(3, 5), -2);
  EXPECT_EQ(rows.foreignRows(), 0);
  EXPECT_EQ(rows.rowsAbove(), 0);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"r1", "r2", "r3"}));
  EXPECT_EQ(rows.clear(), 3);
}

}  // namespace
}  // namespace brasswick
