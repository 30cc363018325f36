// Reaching past a PtySession to the program it runs: its process (to send it
// signals and see it stopped), its terminal device (to change the window's
// size), its output pipe (to close it under the program), a second screen
// that follows the program's output through a change of the window's size,
// and readings of the raw bytes the program wrote.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {

namespace probes {

[[noreturn]] inline void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

inline std::string linkTarget(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t n = readlink(path.c_str(), target, sizeof target);
  if (n < 0) fail("readlink " + path);
  return std::string(target, static_cast<std::size_t>(n));
}

}  // namespace probes

// The one process this test has started and not yet reaped: the program of
// the PtySession alive at the time.
inline pid_t onlyChild() {
  std::ifstream in("/proc/thread-self/children");
  std::vector<pid_t> pids;
  for (pid_t pid = 0; in >> pid;) pids.push_back(pid);
  if (pids.size() != 1) {
    throw std::runtime_error("expected one child process, found " + std::to_string(pids.size()));
  }
  return pids.front();
}

// True once `pid` is stopped (or, with `stopped` false, runs again), within
// the timeout.
inline bool waitUntilStopped(pid_t pid, bool stopped, Milliseconds timeout = kDefaultTimeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    // The state follows the command name in parentheses: T is stopped.
    const bool isStopped = close != std::string::npos && close + 2 < stat.size() &&
                           stat[close + 2] == 'T';
    if (isStopped == stopped) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(Milliseconds(2));
  }
}

// The program's terminal, opened a second time by its name: the window's
// size is set through it, and the kernel tells the program with SIGWINCH.
class TerminalDevice {
 public:
  explicit TerminalDevice(pid_t pid) {
    const std::string name = probes::linkTarget("/proc/" + std::to_string(pid) + "/fd/0");
    fd_ = open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) probes::fail("open " + name);
  }
  ~TerminalDevice() { close(fd_); }
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  void resize(int columns, int rows) const {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (ioctl(fd_, TIOCSWINSZ, &size) != 0) probes::fail("TIOCSWINSZ");
  }

 private:
  int fd_ = -1;
};

// Closes this process's reading end of the pipe that `pid` writes its
// standard output into: the descriptor is replaced by the reading end of a
// pipe without a writer, which the PtySession then finds at its end and
// closes itself.
inline void closeOutputPipe(pid_t pid) {
  const std::string pipe = probes::linkTarget("/proc/" + std::to_string(pid) + "/fd/1");
  if (pipe.rfind("pipe:", 0) != 0) throw std::runtime_error("standard output is " + pipe);
  int reader = -1;
  for (int fd = 3; fd < 1024; ++fd) {
    char target[PATH_MAX];
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(path.c_str(), target, sizeof target);
    if (n > 0 && std::string_view(target, static_cast<std::size_t>(n)) == pipe) reader = fd;
  }
  if (reader < 0) throw std::runtime_error("no reading end of " + pipe);
  int dead[2];
  if (pipe2(dead, O_CLOEXEC) != 0) probes::fail("pipe2");
  close(dead[1]);
  if (dup3(dead[0], reader, O_CLOEXEC) < 0) probes::fail("dup3");
  close(dead[0]);
}

// A terminal screen of its own that reads the session's output from the
// first byte, and can change its size where the window did.
class FollowingScreen {
 public:
  explicit FollowingScreen(const PtySession& session)
      : session_(session), columns_(session.columns()), rows_(session.rowCount()) {
    vterm_ = vterm_new(rows_, columns_);
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    static const VTermScreenCallbacks callbacks = [] {
      VTermScreenCallbacks c{};
      c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
        if (prop == VTERM_PROP_CURSORVISIBLE) {
          static_cast<FollowingScreen*>(user)->cursorVisible_ = value->boolean != 0;
        }
        return 1;
      };
      return c;
    }();
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);
  }
  ~FollowingScreen() { vterm_free(vterm_); }
  FollowingScreen(const FollowingScreen&) = delete;
  FollowingScreen& operator=(const FollowingScreen&) = delete;

  // Takes in what the session has read so far.
  void catchUp() {
    const std::string& output = session_.output();
    if (fed_ < output.size()) {
      vterm_input_write(vterm_, output.data() + fed_, output.size() - fed_);
      fed_ = output.size();
    }
  }

  // The window changes size after everything read so far; returns the
  // offset in the output from which the program writes for the new size.
  std::size_t resize(int columns, int rows) {
    catchUp();
    vterm_set_size(vterm_, rows, columns);
    columns_ = columns;
    rows_ = rows;
    return fed_;
  }

  int columns() const { return columns_; }
  int rowCount() const { return rows_; }

  std::string row(int row) {
    catchUp();
    std::string text;
    for (int column = 0; column < columns_; ++column) text += cell(row - 1, column);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  std::vector<std::string> rows() {
    std::vector<std::string> all;
    for (int r = 1; r <= rows_; ++r) all.push_back(row(r));
    return all;
  }

  CursorPosition cursor() {
    catchUp();
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return CursorPosition{position.row + 1, position.col + 1};
  }

  bool cursorVisible() {
    catchUp();
    return cursorVisible_;
  }

  // The text from the top of the screen to the cursor, without its blanks:
  // a prompt wrapped over several rows reads as one.
  std::string textBeforeCursor() {
    const CursorPosition at = cursor();
    std::string text;
    for (int r = 0; r < at.row; ++r) {
      const int end = r + 1 == at.row ? at.column - 1 : columns_;
      for (int column = 0; column < end; ++column) text += cell(r, column);
    }
    return withoutBlanks(text);
  }

  static std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
      if (c != ' ') out += c;
    }
    return out;
  }

  std::string dump() {
    std::ostringstream out;
    out << "screen (" << columns_ << "x" << rows_ << "), cursor at " << cursor()
        << (cursorVisible_ ? "" : " (hidden)") << ":\n";
    const std::vector<std::string> all = rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
      out << std::setw(2) << i + 1 << " |" << all[i] << "|\n";
    }
    return out.str();
  }

 private:
  std::string cell(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    const uint32_t c = cell.chars[0];
    if (c == 0) return " ";
    std::string out;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | ((c >> 12) & 0x0F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
  }

  const PtySession& session_;
  int columns_;
  int rows_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursorVisible_ = true;
  std::size_t fed_ = 0;
};

// The cursor moves (CSI row;column H) and scroll regions (CSI top;bottom r)
// in `bytes` that reach beyond a screen of `columns` by `rows`, one line
// each.
inline std::string addressesOutside(std::string_view bytes, int columns, int rows) {
  std::string found;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 2)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) ||
                                  bytes[end] == ';')) {
      ++end;
    }
    if (end >= bytes.size()) break;
    const char final = bytes[end];
    if (final != 'H' && final != 'r') continue;
    const std::string params(bytes.substr(at + 2, end - at - 2));
    const std::size_t semicolon = params.find(';');
    const std::string first = params.substr(0, semicolon);
    const std::string second = semicolon == std::string::npos ? "" : params.substr(semicolon + 1);
    const int a = first.empty() ? 1 : std::stoi(first);
    const int b = second.empty() ? (final == 'H' ? 1 : rows) : std::stoi(second);
    const bool outside = final == 'H' ? (a > rows || b > columns) : (b > rows || a >= b);
    if (outside) found += "ESC[" + params + final + " at byte " + std::to_string(at) + "\n";
  }
  return found;
}

// The bytes below blank other than CR, LF, BS and BEL, as "\xNN" each.
inline std::string unexpectedControls(std::string_view bytes) {
  std::string found;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 || byte == 0x7F) && c != '\r' && c != '\n' && c != '\b' && c != '\a') {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      if (found.find(hex) == std::string::npos) found += hex;
    }
  }
  return found;
}

// What a stream of bytes leaves on paper, as a teletype prints it: CR goes
// to the start of the line, LF to the next line, BS one column back, and a
// character overwrites the cell under the print head. Lines are given
// without their trailing blanks; a UTF-8 sequence fills one cell.
inline std::vector<std::string> printedLines(std::string_view bytes) {
  std::vector<std::vector<std::string>> cells(1);
  std::size_t line = 0;
  std::size_t column = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\r') {
      column = 0;
    } else if (byte == '\n') {
      if (++line == cells.size()) cells.emplace_back();
    } else if (byte == '\b') {
      if (column > 0) --column;
    } else if (byte >= 0x20 && byte != 0x7F) {
      std::string glyph(1, bytes[i]);
      while (byte >= 0xC0 && i + 1 < bytes.size() &&
             (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
        glyph += bytes[++i];
      }
      std::vector<std::string>& row = cells[line];
      if (row.size() <= column) row.resize(column + 1, " ");
      row[column++] = glyph;
    }
  }
  std::vector<std::string> lines;
  for (const auto& row : cells) {
    std::string text;
    for (const std::string& glyph : row) text += glyph;
    text.erase(text.find_last_not_of(' ') + 1);
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace brasswick::e2e
