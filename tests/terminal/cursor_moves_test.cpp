#include "terminal/cursor_moves.h"

#include <gtest/gtest.h>

namespace brasswick {
namespace {

// An 80-column screen whose scroll region ends on row 24.
std::string move(CursorPlace from, CursorPlace to) {
  std::string out;
  appendMove(out, from, to, 80, 24);
  return out;
}

TEST(CursorMoves, TheShortestWayThatIsSafe) {
  const struct {
    const char* name;
    CursorPlace from;
    CursorPlace to;
    const char* bytes;
  } cases[] = {
      {"where it stands", {5, 10}, {5, 10}, ""},
      {"not known", {0, 0}, {5, 10}, "\x1b[5;10H"},
      {"home", {0, 0}, {1, 1}, "\x1b[H"},
      {"a row's start", {0, 0}, {7, 1}, "\x1b[7H"},
      {"next row's start", {5, 30}, {6, 1}, "\r\n"},
      {"two rows down", {5, 1}, {7, 1}, "\n\n"},
      {"many rows down", {12, 1}, {20, 1}, "\x1b[8B"},
      {"one right", {5, 10}, {5, 11}, "\x1b[C"},
      {"two left", {5, 10}, {5, 8}, "\b\b"},
      {"far left", {5, 70}, {5, 20}, "\x1b[50D"},
      {"up", {9, 4}, {5, 4}, "\x1b[4A"},
      // Behind the last column a wrap is pending: only a carriage return
      // acts the same everywhere.
      {"from a pending wrap", {5, 81}, {6, 1}, "\r\n"},
      {"from a pending wrap, a column", {5, 81}, {5, 79}, "\r\x1b[78C"},
      {"row known, column not", {5, 0}, {5, 1}, "\r"},
      // A line feed on the region's last row scrolls, and a relative move
      // stops there: the key line is reached absolutely.
      {"to the key line", {24, 1}, {25, 1}, "\x1b[25H"},
      {"from the key line", {25, 10}, {24, 1}, "\r\x1b[A"},
  };
  for (const auto& c : cases) EXPECT_EQ(move(c.from, c.to), c.bytes) << c.name;
}

}  // namespace
}  // namespace brasswick
