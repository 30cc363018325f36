#include "terminal/window_size.h"

#include <sys/ioctl.h>

#include <algorithm>

namespace brasswick {

ScreenSize windowSize(int fd) {
  winsize w{};
  if (::ioctl(fd, TIOCGWINSZ, &w) != 0 || w.ws_col == 0 || w.ws_row == 0) return {};
  return {std::clamp(static_cast<int>(w.ws_col), 1, 1000),
          std::clamp(static_cast<int>(w.ws_row), 2, 500)};
}

}  // namespace brasswick
