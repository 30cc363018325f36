#include "terminal/cursor_moves.h"

#include <cstdlib>

#include "terminal/escape_sequences.h"

namespace brasswick {
namespace {

using escape::appendNumber;

std::string absoluteMove(CursorPlace to) {
  std::string out(escape::kCsi);
  if (to.row != 1 || to.column != 1) appendNumber(out, to.row);
  if (to.column != 1) {
    out += ';';
    appendNumber(out, to.column);
  }
  out += escape::kCursorPositionFinal;
  return out;
}

std::string csi(int count, char final) {
  std::string out(escape::kCsi);
  if (count != 1) appendNumber(out, count);
  out += final;
  return out;
}

// Down or up within the row's column; empty when no short way is safe.
std::string verticalMove(CursorPlace from, CursorPlace to, int bottom) {
  int rows = to.row - from.row;
  if (rows < 0) return csi(-rows, escape::kCursorUpFinal);
  if (rows == 0) return {};
  std::string down = csi(rows, escape::kCursorDownFinal);
  if (to.row <= bottom && from.row <= bottom && rows < static_cast<int>(down.size()))
    return std::string(static_cast<std::size_t>(rows), '\n');
  return down;
}

}  // namespace

void appendMove(std::string& out, CursorPlace from, CursorPlace to, int columns, int bottom) {
  bool rowKnown = from.row >= 1;
  bool columnKnown = from.column >= 1 && from.column <= columns;
  if (rowKnown && columnKnown && from.row == to.row && from.column == to.column) return;
  std::string best = absoluteMove(to);
  // A relative move down stops at the scroll region's bottom margin.
  bool leavesRegion = from.row <= bottom && to.row > bottom;
  if (rowKnown && !leavesRegion) {
    // A pending wrap is cleared by a carriage return on every terminal;
    // other moves from there differ, so they start with one.
    std::string relative = verticalMove(from, to, bottom);
    if (to.column == 1) {
      if (!columnKnown || from.column != 1) relative.insert(0, "\r");
    } else if (!columnKnown) {
      relative += '\r';
      relative += csi(to.column - 1, escape::kCursorRightFinal);
    } else if (to.column > from.column) {
      relative += csi(to.column - from.column, escape::kCursorRightFinal);
    } else if (to.column < from.column) {
      int back = from.column - to.column;
      std::string left = csi(back, escape::kCursorLeftFinal);
      relative += back < static_cast<int>(left.size())
                      ? std::string(static_cast<std::size_t>(back), '\b')
                      : left;
    }
    if (relative.size() < best.size()) best = relative;
  }
  out += best;
}

}  // namespace brasswick
