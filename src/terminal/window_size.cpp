#include "terminal/window_size.h"

#include <sys/ioctl.h>

#include <algorithm>

namespace brasswick {

ScreenSize windowSize(int fd) {
  winsize w{};
  if (::ioctl(fd, TIOCGWINSZ, &w) != 0 || w.ws_col == 0 || w.ws_row == 0) return {};
  return withinWindowBounds(w.ws_col, w.ws_row);
}

ScreenSize withinWindowBounds(int columns, int rows) {
  return {std::clamp(columns, 1, 1000), std::clamp(rows, 2, 500)};
}

}  // namespace brasswick
