// A window of a pseudo-terminal that a screen writes to as the program sets
// its terminal, what a terminal emulator shows of it, and the emulator's
// answers to the screen's questions.
#pragma once

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "emulated_terminal.h"
#include "fd_test_util.h"
#include "terminal/signals.h"
#include "terminal/terminal_screen.h"

namespace brasswick::support {

// Everything the screen has written so far (it writes before flush returns).
inline std::string drain(int fd) {
  std::string all;
  char chunk[4096];
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, 0) == 1) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    all.append(chunk, static_cast<std::size_t>(n));
  }
  return all;
}

inline void setWindow(int fd, int columns, int rows) {
  winsize w{};
  w.ws_col = static_cast<unsigned short>(columns);
  w.ws_row = static_cast<unsigned short>(rows);
  ::ioctl(fd, TIOCSWINSZ, &w);
}

// A window, of 80 by 25 unless told otherwise, the screen writes to as the
// program sets its terminal (raw, no line discipline between it and what
// the master reads), and what a terminal shows of it; the signals the
// screen follows handled.
struct RawWindow {
  explicit RawWindow(int columns = 80, int rows = 25) : terminal(columns, rows) {
    installSignalHandlers();
    if (pty.slave < 0) return;
    termios raw{};
    ::tcgetattr(pty.slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(pty.slave, TCSANOW, &raw);
    setWindow(pty.master, columns, rows);
  }
  // The window and the terminal take the size, and the screen is told.
  void resize(int columns, int rows) {
    setWindow(pty.master, columns, rows);
    terminal.resize(columns, rows);
    std::raise(SIGWINCH);
  }
  // What the screen has written since last asked, shown on the terminal.
  std::string shown() {
    std::string now = drain(pty.master);
    terminal.feed(now);
    return std::exchange(unread, {}) + now;
  }
  // The screen's questions answered by the terminal itself, once it shows
  // what was written before them: where its cursor stands, and where a
  // cursor sent to the far corner stops.
  TerminalScreen::CursorQuestion answers() {
    return [this](std::string_view question) -> std::optional<CursorReport> {
      std::string before = drain(pty.master);
      terminal.feed(before);
      unread += before;
      CursorReport at;
      if (std::sscanf(terminal.answerTo(question).c_str(), "\x1b[%d;%dR", &at.row, &at.column) != 2)
        return std::nullopt;
      return at;
    };
  }
  PseudoTerminal pty;
  EmulatedTerminal terminal;
  std::string unread;  // shown on the terminal before a question, not yet by shown()
};

}  // namespace brasswick::support
