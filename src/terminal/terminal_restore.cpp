/*
 * Keeps a process-wide record of what was done to the terminal, so that ordinary code or a signal
 * handler can undo it. The take and note functions fill the record in, and giveTerminalBack undoes
 * what it says. A descriptor of 0 or more means the terminal is held, while the applied flags tell
 * whether the changes are in force now. That split lets a stopped process give the terminal back
 * and, once continued, take it again with the modes it had worked out.
 */
#include "terminal/terminal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string_view>

#include "terminal/escape_sequences.h"

namespace brasswick {
namespace {

// A lock inside an atomic could deadlock when a handler interrupts the code holding it.
static_assert(std::atomic<int>::is_always_lock_free, "the state is read in signal handlers");

// Keyboard.
std::atomic<int> modesFd{-1};
std::atomic<bool> rawApplied{false};
termios savedModes;
termios rawModes;

// Screen.
std::atomic<int> screenFd{-1};
std::atomic<bool> screenApplied{false};
std::atomic<int> screenRows{25};
std::atomic<int> shapes{static_cast<int>(CursorShapes::kNone)};
std::atomic<bool> keyLineShown{false};
std::atomic<int> userCursorStyle{0};
std::atomic<bool> shapeSet{false};
std::atomic<int> textRow{1};
std::atomic<int> textColumn{1};

// A byte buffer that signal handlers can fill: no allocation, no locale.
struct Sequence {
  char bytes[128];
  std::size_t size = 0;

  void add(std::string_view text) {
    for (char c : text)
      if (size < sizeof bytes) bytes[size++] = c;
  }
  void add(char c) { add(std::string_view(&c, 1)); }
  // Digits come out lowest first and are copied in reverse: 120 is gathered as 0, 2, 1. Negative
  // numbers become 0.
  void add(int number) {
    char digits[12];
    int n = 0;
    unsigned value = number < 0 ? 0u : static_cast<unsigned>(number);
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0 && n < 12);
    while (n > 0 && size < sizeof bytes) bytes[size++] = digits[--n];
  }
  void moveTo(int row, int column) {
    add(escape::kCsi);
    add(row);
    add(';');
    add(column);
    add(escape::kCursorPositionFinal);
  }
};

void writeQuietly(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0) return;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

void giveScreenBack() {
  int fd = screenFd.load();
  // The exchange lets only one caller through, so a signal during a normal release does not send
  // the sequence twice.
  if (fd < 0 || !screenApplied.exchange(false)) return;
  int rows = screenRows.load();
  Sequence s;
  s.add(escape::kResetScrollRegion);
  if (keyLineShown.load()) {
    s.moveTo(rows, 1);
    s.add(escape::kEraseLine);
  }
  // Of 25 rows, text ending at row 10, column 5 leaves the cursor on row 11; at column 1 it stays
  // on row 10. Row 25 has none below it and stays 25.
  int row = textRow.load();
  if (textColumn.load() > 1 && row < rows) ++row;
  s.moveTo(row, 1);
  if (row == rows && !keyLineShown.load()) s.add(escape::kEraseLine);
  s.add(escape::kShowCursor);
  switch (shapeSet.load() ? static_cast<CursorShapes>(shapes.load()) : CursorShapes::kNone) {
    case CursorShapes::kDecscusr:
      s.add(escape::kCsi);
      s.add(userCursorStyle.load());
      s.add(escape::kCursorStyleFinal);
      break;
    case CursorShapes::kLinux:
      s.add(escape::kLinuxDefaultCursor);
      break;
    case CursorShapes::kNone:
      break;
  }
  writeQuietly(fd, s.bytes, s.size);
}

// A stop and continue in the middle of the call interrupts it; the modes
// are set all the same.
int setModes(int fd, const termios& modes) {
  int result;
  // TCSAFLUSH waits for written output to go out and drops input not yet read.
  while ((result = tcsetattr(fd, TCSAFLUSH, &modes)) != 0 && errno == EINTR) {
  }
  return result;
}

void giveModesBack(int fd) {
  if (fd < 0 || !rawApplied.exchange(false)) return;
  setModes(fd, savedModes);
}

int heldFd() {
  int fd = modesFd.load();
  return fd >= 0 ? fd : screenFd.load();
}

}  // namespace

bool takeRawMode(int fd) {
  termios modes;
  if (tcgetattr(fd, &modes) != 0) return false;
  savedModes = modes;
  // With ICRNL and ISIG off, Enter arrives as a carriage return and Ctrl-C as a byte for the
  // decoder. With OPOST off a newline no longer gains a carriage return, so endEcho writes both.
  modes.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  rawModes = modes;
  modesFd.store(fd);
  if (setModes(fd, rawModes) != 0) {
    modesFd.store(-1);
    return false;
  }
  rawApplied.store(true);
  return true;
}

void releaseRawMode() {
  // Forgotten first, so that a continue arriving now does not take it again.
  giveModesBack(modesFd.exchange(-1));
}

void noteScreenTaken(int fd, int rows, CursorShapes cursorShapes) {
  screenRows.store(rows);
  shapes.store(static_cast<int>(cursorShapes));
  keyLineShown.store(false);
  shapeSet.store(false);
  textRow.store(1);
  textColumn.store(1);
  // The descriptor and the flag come last: a signal before them on a first take finds no screen
  // held.
  screenFd.store(fd);
  screenApplied.store(true);
}

void noteUserCursorStyle(int style) { userCursorStyle.store(style); }
void noteCursorShapeSet() { shapeSet.store(true); }

void noteScreenRows(int rows) { screenRows.store(rows); }
void noteKeyLineShown(bool shown) { keyLineShown.store(shown); }

void noteTextPosition(int row, int column) {
  textRow.store(row);
  textColumn.store(column);
}

void noteScreenApplied() { screenApplied.store(screenFd.load() >= 0); }

void releaseScreen() {
  giveScreenBack();
  screenFd.store(-1);
}

void giveTerminalBack() {
  giveScreenBack();
  giveModesBack(modesFd.load());
}

bool terminalInForeground() {
  int fd = heldFd();
  if (fd < 0) return false;
  pid_t foreground = tcgetpgrp(fd);
  return foreground < 0 || foreground == getpgrp();
}

// Changing modes from the background would raise SIGTTOU, hence the check first. True can also
// mean that only the screen is held and no modes were set.
bool retakeTerminal() {
  if (!terminalInForeground()) return false;
  int fd = modesFd.load();
  if (fd >= 0 && setModes(fd, rawModes) == 0) rawApplied.store(true);
  return true;
}

void releaseTerminal() {
  releaseScreen();
  releaseRawMode();
}

}  // namespace brasswick
