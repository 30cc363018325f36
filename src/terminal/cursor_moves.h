// The shortest bytes that take the terminal's cursor from where it stands to
// a cell, as a terminal library that counts the cost of its moves writes
// them: nothing where it stands already, a carriage return, line feeds,
// backspaces or a relative move where they are shorter than an absolute one.
#pragma once

#include <string>

namespace brasswick {

struct CursorPlace {
  int row = 0;     // 0: not known
  int column = 0;  // 0: not known; columns + 1: behind the last column, a
                   // wrap pending
};

// `bottom` is the last row of the scroll region: a line feed there would
// scroll, and a relative move stops there, so the way below it is absolute.
void appendMove(std::string& out, CursorPlace from, CursorPlace to, int columns, int bottom);

}  // namespace brasswick
