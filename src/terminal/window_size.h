// The size of the terminal window behind a descriptor.
#pragma once

#include "console/ends.h"

namespace brasswick {

// Columns and rows from the terminal (TIOCGWINSZ), kept within 1 to 1000
// columns and 2 to 500 rows; 80 by 25 when the size cannot be learned.
ScreenSize windowSize(int fd);
// A size kept within those bounds.
ScreenSize withinWindowBounds(int columns, int rows);
// The rows the window has, within the same bounds but for a window one row
// high, where windowSize keeps two (a text row and the key line).
int windowRows(int fd);

}  // namespace brasswick
