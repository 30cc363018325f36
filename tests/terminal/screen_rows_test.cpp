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

// As a terminal that lays its lines out again puts `count` rows of its own
// above the program's when the window grows: the program's rows move down,
// the last ones off the bottom.
void bringRowsBack(ScreenRows& rows, int count) {
  ScreenRows::Rewrap same = rows.rewrap(80, 80, rows.count());
  rows.placeWindow(same, 1 - count, rows.count());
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
// program's rows down; they are never the last row shown, and leave by
// scrolling as any row does.
TEST(ScreenRows, RowsBroughtBackStandAboveTheProgramsOwn) {
  ScreenRows rows = numbered(6, 3);
  bringRowsBack(rows, 3);
  EXPECT_EQ(rows.foreignRows(), 3);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"", "", "", "r1", "r2", "r3"}));
  EXPECT_EQ(rows.lastShown(80), 6);

  rows.scroll();
  EXPECT_EQ(rows.foreignRows(), 2);
  EXPECT_EQ(rows.rowsAbove(), 0);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"", "", "r1", "r2", "r3", ""}));
}

// Shortened, the rows brought back leave the window before the program's.
TEST(ScreenRows, ShorteningLetsTheRowsBroughtBackGoFirst) {
  ScreenRows rows = numbered(5, 3);
  bringRowsBack(rows, 2);
  ASSERT_EQ(rows.foreignRows(), 2);
  EXPECT_EQ(rows.resize(3, 5), -2);
  EXPECT_EQ(rows.foreignRows(), 0);
  EXPECT_EQ(rows.rowsAbove(), 0);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{"r1", "r2", "r3"}));
  EXPECT_EQ(rows.clear(), 3);
}

// The rules of a terminal that lays its lines out again (tmux 3.3, as
// measured): a line longer than the window is cut into rows marked wrapped;
// a wrapped row joins the next with all its cells, blank ones too; blanks
// written count as text; a line exactly as wide as the window takes one row.
TEST(ScreenRowsRewrap, CutsAndJoinsLinesAsTheTerminalDoes) {
  ScreenRows rows(4);
  rows.countWrittenBlanks();
  rows.write(1, 1, std::string(25, 'a'));
  rows.write(2, 1, "0123456789");
  rows.write(3, 1, "tail ");
  ScreenRows::Rewrap narrow = rows.rewrap(80, 10, 3);
  ASSERT_EQ(narrow.size(), 5);
  rows.placeWindow(narrow, 1, 6);
  EXPECT_EQ(contents(rows), (std::vector<std::string>{std::string(10, 'a'), std::string(10, 'a'),
                                                      "aaaaa", "0123456789", "tail ", ""}));
  EXPECT_TRUE(rows.wrapped(1));
  EXPECT_TRUE(rows.wrapped(2));
  EXPECT_FALSE(rows.wrapped(3));
  EXPECT_FALSE(rows.wrapped(4));

  // At 4 columns the blank written behind "tail" takes a row of its own.
  ScreenRows::Rewrap narrower = rows.rewrap(10, 4, 5);
  EXPECT_EQ(narrower.size(), 7 + 3 + 2);

  // A wrapped row erased from its start is a line of its own again; one cut
  // further on still runs on into the next row, its erased cells blank.
  rows.cut(1, 1, 10);
  rows.cut(2, 4, 10);
  ScreenRows::Rewrap wide = rows.rewrap(10, 80, 5);
  rows.placeWindow(wide, 1, 4);
  EXPECT_EQ(contents(rows),
            (std::vector<std::string>{"", "aaa       aaaaa", "0123456789", "tail "}));
}

// Erased from its first column, a row ends the line of the row above it
// too, in the window or kept above it: the two are no longer joined.
TEST(ScreenRowsRewrap, ARowErasedFromItsStartEndsTheLineAbove) {
  for (int top : {1, 2}) {
    ScreenRows rows(3);
    rows.countWrittenBlanks();
    rows.write(1, 1, std::string(25, 'a'));
    rows.placeWindow(rows.rewrap(80, 10, 1), top, 4 - top);
    rows.cut(3 - top, 1, 10);
    rows.placeWindow(rows.rewrap(10, 80, 4 - top), top, 4 - top);
    std::vector<std::string> ends = {std::string(10, 'a'), "", "aaaaa"};
    EXPECT_EQ(contents(rows), std::vector<std::string>(ends.begin() + top - 1, ends.end()))
        << "top " << top;
  }
}

// GNU screen's rules (4.09, as measured): blanks written at a line's end
// are dropped when it is laid out again, and a row erased from its start
// (by the screen's fresh row) leaves the line of the row above running on.
TEST(ScreenRowsRewrap, WithoutBlanksCountedOrLinesEndedByErasing) {
  ScreenRows rows(4);
  rows.keepLinesAboveErasedRows();
  rows.write(1, 1, std::string(25, 'a'));
  rows.write(2, 1, "tail ");
  rows.placeWindow(rows.rewrap(80, 4, 2), 1, 9);
  EXPECT_EQ(rows.row(8), "tail");  // its blank takes no row
  EXPECT_EQ(rows.lastShown(4), 8);
  rows.cut(7, 1, 4);
  EXPECT_FALSE(rows.wrapped(7));
  EXPECT_TRUE(rows.wrapped(6));
  rows.placeWindow(rows.rewrap(4, 80, 8), 1, 4);
  // The erased row is still the end of the line above, not a line of its own.
  EXPECT_EQ(contents(rows), (std::vector<std::string>{std::string(24, 'a'), "tail", "", ""}));

  // Blanks inside a line are cells of a row that runs on, even where those
  // at a line's end do not count.
  ScreenRows gap(3);
  gap.write(1, 1, "ab  cd");
  gap.placeWindow(gap.rewrap(80, 2, 1), 1, 3);
  EXPECT_EQ(gap.shownCells(2, 2), "  ");
  EXPECT_TRUE(gap.cut(2, 2, 2));

  // The blanks of a row that runs on into an erased last row stay cells of
  // the line, laid out from a row above its end too: they take their rows.
  ScreenRows erased(4);
  erased.keepLinesAboveErasedRows();
  erased.write(1, 1, std::string(16, 'b'));
  erased.placeWindow(erased.rewrap(80, 6, 1), 1, 4);  // 6, 6 and 4 cells
  erased.cut(2, 3, 6);
  erased.cut(3, 1, 6);
  ScreenRows::Rewrap narrower = erased.rewrap(6, 4, 2);
  EXPECT_EQ(narrower.size(), 3);  // 12 cells in rows of 4
  erased.placeWindow(narrower, 1, 4);
  EXPECT_EQ(contents(erased), (std::vector<std::string>{"bbbb", "bbbb", "", ""}));
  EXPECT_TRUE(erased.wrapped(2));
}

// Where written blanks count (tmux), a row erased from a column past its
// first keeps its cells as blanks of its line; erased from its first column
// it has none.
TEST(ScreenRowsRewrap, ARowErasedFromItsMiddleKeepsItsCellsWhereBlanksCount) {
  ScreenRows rows(3);
  rows.countWrittenBlanks();
  rows.write(1, 1, "twelve cells");
  rows.cut(1, 5, 80);
  ScreenRows::Rewrap narrow = rows.rewrap(80, 4, 1);
  EXPECT_EQ(narrow.size(), 3);
  EXPECT_EQ(narrow.cursorRow({1, 5}), 2);  // among the cells kept, not behind them
  rows.cut(1, 1, 80);
  EXPECT_EQ(rows.rewrap(80, 4, 1).size(), 1);
}

// A cursor kept with its text (GNU screen): behind its line's text it goes
// to just behind it; given the cursor, the blank rows down to it are part
// of that line, and without it, a row of their own.
TEST(ScreenRowsRewrap, ACursorKeptWithItsTextTakesTheBlankRowsDownToItIntoItsLine) {
  ScreenRows rows(12);
  rows.write(1, 1, "prompt ? ");
  ScreenRows::Rewrap column = rows.rewrap(80, 1, 1);
  TextPlace put = column.cursorBehindItsText({1, 10});
  EXPECT_EQ(put.row, 9);
  EXPECT_EQ(put.column, 1);
  rows.placeWindow(column, 1, 12);
  TextPlace kept = rows.rewrap(1, 3, 9, TextPlace{9, 1}).cursorBehindItsText({9, 1});
  EXPECT_EQ(kept.row, 3);
  EXPECT_EQ(kept.column, 3);
  TextPlace moved = rows.rewrap(1, 3, 9).cursorBehindItsText({9, 1});
  EXPECT_EQ(moved.row, 4);
  EXPECT_EQ(moved.column, 1);
}

// Places go with their characters; a cursor at or behind the end of its
// row's text goes to the end of its line; the window's top is where the
// terminal says.
TEST(ScreenRowsRewrap, PlacesFollowTheirCharacters) {
  ScreenRows rows(5);
  rows.countWrittenBlanks();
  rows.write(1, 1, "first");
  rows.write(2, 1, "PRESS ENTER ? ");  // 14 cells
  ScreenRows::Rewrap narrow = rows.rewrap(80, 6, 2);
  EXPECT_EQ(narrow.size(), 1 + 3);
  EXPECT_EQ(narrow.after({2, 7}).row, 3);  // the 'E' of ENTER
  EXPECT_EQ(narrow.after({2, 7}).column, 1);
  EXPECT_EQ(narrow.after({2, 15}).row, 4);  // behind the text: 14 = 2 * 6 + 2
  EXPECT_EQ(narrow.after({2, 15}).column, 3);
  EXPECT_EQ(narrow.cursorRow({2, 15}), 4);
  EXPECT_EQ(narrow.cursorRow({2, 30}), 4);
  EXPECT_EQ(narrow.after({4, 1}).row, 6);  // rows below keep their distance
  // 14 cells fill two rows of 7: behind them, the cursor stands on the
  // second row's edge, or reported in column 1, on the row below.
  ScreenRows::Rewrap filled = rows.rewrap(80, 7, 2);
  EXPECT_EQ(filled.cursorRow({2, 15}, 8), 3);
  EXPECT_EQ(filled.cursorRow({2, 15}, 1), 4);

  // The terminal shows the cursor's row on its row 2: row 1 of what was
  // laid out goes above the window, and comes back when it widens again.
  rows.placeWindow(narrow, 3, 5);
  EXPECT_EQ(rows.row(1), "ENTER ");
  EXPECT_EQ(rows.rowsAbove(), 2);
  ScreenRows::Rewrap wide = rows.rewrap(6, 80, 2);
  EXPECT_EQ(wide.size(), 2);
  EXPECT_EQ(wide.after({2, 3}).row, 2);
  EXPECT_EQ(wide.after({2, 3}).column, 15);
  rows.placeWindow(wide, 1, 5);
  EXPECT_EQ(rows.row(1), "first");
  EXPECT_EQ(rows.row(2), "PRESS ENTER ? ");

  // A window whose top stands above the rows laid out shows rows that are
  // not the program's there.
  rows.placeWindow(rows.rewrap(80, 80, 2), -1, 5);
  EXPECT_EQ(rows.foreignRows(), 2);
  EXPECT_EQ(rows.row(3), "first");
}

}  // namespace
}  // namespace brasswick
