#include "terminal/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <memory>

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

void restoreAtExit() {
  ending.store(true);
  if (ScreenEnd* screen = activeScreen) {
    activeScreen = nullptr;
    screen->flush();
  }
  releaseTerminal();
}

// Standard output is gone (a reader that quit, a terminal that closed):
// nothing more can be said, so the program ends quietly.
void endOnLostOutput(int errorNumber) {
  if (ending.exchange(true)) return;
  activeScreen = nullptr;
  releaseTerminal();
  std::exit(errorNumber == EPIPE || errorNumber == EIO ? 0 : 1);
}

// The ends of one run, given back in order (screen, then keyboard modes)
// however the run ends.
struct Ends {
  std::unique_ptr<ScreenEnd> screen;
  std::unique_ptr<KeyboardEnd> keyboard;
  int ttyFd = -1;

  void close() {
    activeScreen = nullptr;
    screen.reset();
    keyboard.reset();
    if (ttyFd > STDERR_FILENO) ::close(ttyFd);
    ttyFd = -1;
  }
  ~Ends() { close(); }
};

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

  if (cells) {
    auto terminal = std::make_unique<TerminalScreen>(STDOUT_FILENO, traitsOf(family), encoding);
    if (inputIsTerminal) terminal->askCursorStyle();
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

int runOnPlatform(const std::function<int(Console&)>& body) {
  std::setlocale(LC_CTYPE, "");
  static const bool registered = std::atexit(restoreAtExit) == 0;
  (void)registered;
  setLostOutputAction(endOnLostOutput);
  installSignalHandlers();

  Ends ends;
  openEnds(ends);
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
