// Places of the text on the terminal's screen, and how they move as the
// window changes size.
#pragma once

#include <functional>

namespace brasswick {

// A place of the text: a row and a column, counted from 1.
struct TextPlace {
  int row = 0;
  int column = 0;
};

// Where places of the text went as the window changed size: the rows move
// up or down, and on a terminal that lays its lines out again at a new
// width a place goes with the character it was at. Empty: nothing moved.
using TextMove = std::function<TextPlace(TextPlace)>;

}  // namespace brasswick
