/*
 * Asks the terminal driver for the window's size and clamps the answer, while a failed or zero
 * reply turns into the default ScreenSize.
 */
#include "terminal/window_size.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <optional>

namespace brasswick {
namespace {

constexpr int kMostColumns = 1000;
constexpr int kMostRows = 500;

std::optional<winsize> askTheWindow(int fd) {
  winsize w{};
  if (::ioctl(fd, TIOCGWINSZ, &w) != 0 || w.ws_col == 0 || w.ws_row == 0) return std::nullopt;
  return w;
}

}  // namespace

ScreenSize windowSize(int fd) {
  std::optional<winsize> w = askTheWindow(fd);
  return w ? withinWindowBounds(w->ws_col, w->ws_row) : ScreenSize{};
}

int windowRows(int fd) {
  std::optional<winsize> w = askTheWindow(fd);
  // No lower clamp is needed, since askTheWindow lets no zero through: a height of 1 stays 1.
  return w ? std::min(static_cast<int>(w->ws_row), kMostRows) : ScreenSize{}.rows;
}

ScreenSize withinWindowBounds(int columns, int rows) {
  return {std::clamp(columns, 1, kMostColumns), std::clamp(rows, 2, kMostRows)};
}

}  // namespace brasswick
