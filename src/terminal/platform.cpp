#include "terminal/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "terminal/batch_keyboard.h"
#include "terminal/signals.h"
#include "terminal/stream_ends.h"
#include "terminal/terminal_ends.h"
#include "terminal/terminal_kind.h"
#include "terminal/terminal_restore.h"

namespace brasswick {
namespace {

// The screen whose batch still has to leave when the process ends by
// std::exit; set while a console runs.
ScreenEnd* activeScreen = nullptr;
std::atomic<bool> ending{false};

// The program is on its way out: keys still arriving raise no signal, and
// the terminal is given back as it was.
void giveBackForGood() {
  ignoreKeyboardSignals();
  releaseTerminal();
}

void restoreAtExit() {
  ending.store(true);
  if (ScreenEnd* screen = activeScreen) {
    activeScreen = nullptr;
    screen->flush();
  }
  giveBackForGood();
}

// One line on standard error, below whatever the screen shows.
void reportFailure(const char* stream, int errorNumber) {
  std::string line = "brasswick: ";
  line += stream;
  line += ": ";
  line += std::strerror(errorNumber);
  line += '\n';
  writeAll(STDERR_FILENO, line);
}

// Standard output is gone (a reader that quit, a terminal that closed):
// nothing more can be said, so the program ends quietly. Any other failure
// is reported.
void endOnLostOutput(int errorNumber) {
  if (ending.exchange(true)) return;
  activeScreen = nullptr;
  giveBackForGood();
  if (errorNumber == EPIPE || errorNumber == EIO) std::exit(0);
  reportFailure("standard output", errorNumber);
  std::exit(1);
}

// Input that cannot be read is no end of input: what was written so far
// still leaves, the error is reported, and the status says the run failed.
void endOnReadError(int errorNumber) {
  if (ending.exchange(true)) return;
  if (ScreenEnd* screen = activeScreen) {
    activeScreen = nullptr;
    screen->flush();
  }
  giveBackForGood();
  reportFailure("standard input", errorNumber);
  std::exit(1);
}

// A standard stream that the parent left closed is opened on /dev/null, so
// that no other file (the signal wake-up pipe, the terminal) takes its number
// and is taken for it: input then ends at once, and output is opened for
// reading only, so that every write fails as it would on the closed stream.
void reserveStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    // The lower numbers are all open, so the new descriptor is `fd`.
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDONLY);
  }
}

// The ends of one run, given back in order (screen, then keyboard modes)
// however the run ends.
struct Ends {
  std::unique_ptr<ScreenEnd> screen;
  std::unique_ptr<KeyboardEnd> keyboard;
  int ttyFd = -1;

  void close() {
    activeScreen = nullptr;
    ignoreKeyboardSignals();
    screen.reset();
    keyboard.reset();
    if (ttyFd > STDERR_FILENO) ::close(ttyFd);
    ttyFd = -1;
  }
  ~Ends() { close(); }
};

void openBatchEnds(Ends& ends) {
  ends.screen =
      std::make_unique<StreamScreen>(STDOUT_FILENO, -1, GlyphEncoding::forCurrentLocale(), "\n");
  ScreenEnd* screen = ends.screen.get();
  ends.keyboard = std::make_unique<BatchKeyboard>(STDIN_FILENO, [screen] { screen->flush(); });
  activeScreen = screen;
}

void openEnds(Ends& ends) {
  bool inputIsTerminal = ::isatty(STDIN_FILENO) == 1;
  bool outputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
  // A terminal that TERM does not describe, or describes as dumb, gets no
  // escape sequences.
  TerminalFamily family = terminalFamily(terminalNamesFromEnvironment(), terminfoFolders());
  bool cells = outputIsTerminal && family != TerminalFamily::kPlain;
  GlyphEncoding encoding = GlyphEncoding::forCurrentLocale();

  // The terminal beside a redirected standard output: the typed line is
  // echoed and the bell rung there.
  if (inputIsTerminal && !outputIsTerminal) {
    ends.ttyFd = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (ends.ttyFd < 0) ends.ttyFd = STDIN_FILENO;
  }
  int sideFd = outputIsTerminal ? STDOUT_FILENO : ends.ttyFd;

  TerminalScreen* terminalScreen = nullptr;
  if (cells) {
    auto terminal = std::make_unique<TerminalScreen>(STDOUT_FILENO, traitsOf(family), encoding);
    if (inputIsTerminal) terminal->askCursorStyle();
    terminalScreen = terminal.get();
    ends.screen = std::move(terminal);
  } else {
    ends.screen = std::make_unique<StreamScreen>(STDOUT_FILENO, sideFd, encoding);
  }
  ScreenEnd* screen = ends.screen.get();
  auto flushScreen = [screen] { screen->flush(); };

  if (inputIsTerminal) {
    TerminalKeyboard::Echo echo = cells              ? TerminalKeyboard::Echo::kNone
                                  : outputIsTerminal ? TerminalKeyboard::Echo::kInPlace
                                                     : TerminalKeyboard::Echo::kLines;
    auto keyboard = std::make_unique<TerminalKeyboard>(STDIN_FILENO, echo, sideFd, encoding);
    if (terminalScreen != nullptr) {
      // In raw mode now, the answers are not echoed; they come in the order
      // of the questions, so the cursor style's is in before the position's.
      terminalScreen->flush();
      if (std::optional<CursorReport> at = keyboard->askCursorPosition(STDOUT_FILENO))
        terminalScreen->startAt(at->row, at->column);
    }
    keyboard->setBeforeWait([screen, last = screen->size()]() mutable {
      screen->flush();
      ScreenSize now = screen->size();
      bool resized = now.columns != last.columns || now.rows != last.rows;
      last = now;
      return resized;
    });
    ends.keyboard = std::move(keyboard);
  } else {
    auto keyboard = std::make_unique<StreamKeyboard>(STDIN_FILENO);
    keyboard->setBeforeWait(flushScreen);
    ends.keyboard = std::move(keyboard);
  }
  activeScreen = screen;
}

}  // namespace

int runOnPlatform(const std::function<int(Console&)>& body, PlatformMode mode) {
  reserveStandardStreams();
  std::setlocale(LC_CTYPE, "");
  static const bool registered = std::atexit(restoreAtExit) == 0;
  (void)registered;
  setLostOutputAction(endOnLostOutput);
  setReadErrorAction(endOnReadError);
  installSignalHandlers();

  Ends ends;
  if (mode == PlatformMode::kBatch) {
    openBatchEnds(ends);
  } else {
    openEnds(ends);
  }
  int status = 0;
  try {
    Console console(*ends.screen, *ends.keyboard);
    status = body(console);
  } catch (...) {
    // An exception nobody catches may end the process without unwinding.
    ends.close();
    throw;
  }
  ends.close();
  return status;
}

}  // namespace brasswick
