#include "terminal/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <memory>
#include <string>
#include <thread>

#include "terminal/batch_keyboard.h"
#include "terminal/escape_sequences.h"
#include "terminal/output_sink.h"
#include "terminal/signals.h"
#include "terminal/stream_ends.h"
#include "terminal/terminal_keyboard.h"
#include "terminal/terminal_kind.h"
#include "terminal/terminal_restore.h"
#include "terminal/terminal_text.h"

namespace brasswick {
namespace {

// The terminal keyboard of a person at the terminal, with the pause before
// a stop's last key.
class PausingKeyboard : public KeyboardEnd {
 public:
  explicit PausingKeyboard(std::unique_ptr<KeyboardEnd> keys) : keys_(std::move(keys)) {}

  KeyRead readKey(bool wait) override { return keys_->readKey(wait); }
  bool takeBreakRequest() override { return keys_->takeBreakRequest(); }
  void discardTypeAhead() override { keys_->discardTypeAhead(); }
  void pauseBeforeLastKey() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  bool isTerminal() const override { return keys_->isTerminal(); }
  void echoLine(std::string_view text, std::size_t cursor) override {
    keys_->echoLine(text, cursor);
  }
  void endEcho() override { keys_->endEcho(); }

 private:
  std::unique_ptr<KeyboardEnd> keys_;
};

// The ends of one run, given back in order (screen, then keyboard modes)
// however the run ends.
struct Ends {
  std::unique_ptr<ScreenEnd> screen;
  std::unique_ptr<KeyboardEnd> keyboard;
  int ttyFd = -1;

  // Also while an exception unwinds: the ends' last writes (what is still
  // batched, the restore of the screen) may fail now without raising.
  void close() {
    setLostOutputRaised(false);
    setReadErrorRaised(false);
    ignoreKeyboardSignals();
    screen.reset();
    keyboard.reset();
    releaseTerminal();
    if (ttyFd > STDERR_FILENO) ::close(ttyFd);
    ttyFd = -1;
  }
  ~Ends() { close(); }
};

void openBatchEnds(Ends& ends) {
  ends.screen =
      std::make_unique<StreamScreen>(STDOUT_FILENO, -1, GlyphEncoding::forCurrentLocale(), "\n");
  ScreenEnd* screen = ends.screen.get();
  ends.keyboard = std::make_unique<BatchKeyboard>(
      STDIN_FILENO, [screen] { screen->flush(); }, GlyphEncoding::forCurrentLocale());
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
    auto terminal = std::make_unique<TerminalText>(STDOUT_FILENO, traitsOf(family), encoding);
    terminalScreen = &terminal->screen();
    if (inputIsTerminal) terminalScreen->askCursorStyle();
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
      if (std::optional<CursorReport> at =
              keyboard->askCursorPosition(STDOUT_FILENO, escape::kAskCursorPosition)) {
        terminalScreen->setCursorQuestion([asker = keyboard.get()](std::string_view question) {
          return asker->askCursorPosition(STDOUT_FILENO, question);
        });
        terminalScreen->startAt(at->row, at->column);
      }
    }
    keyboard->setBeforeWait([screen, last = screen->size()]() mutable {
      screen->flush();
      screen->followTheWindow();
      ScreenSize now = screen->size();
      // A resize that came during the flush has just been followed: its
      // drawing goes out before the wait, not after the next key.
      screen->flush();
      bool resized = now != last;
      last = now;
      return resized;
    });
    ends.keyboard = std::make_unique<PausingKeyboard>(std::move(keyboard));
  } else {
    auto keyboard = std::make_unique<StreamKeyboard>(STDIN_FILENO);
    keyboard->setBeforeWait(flushScreen);
    // The dialogue empties the type-ahead before every prompt, so answers
    // given ahead in a file or by a program are thrown away unread: the
    // user is told once where they would be read.
    keyboard->setThrownAwayNotice([] { writeAll(STDERR_FILENO, kAnswerFileHint); });
    ends.keyboard = std::move(keyboard);
  }
}

}  // namespace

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

int runOnPlatform(const std::function<int(Console&)>& body, PlatformMode mode) {
  reserveStandardStreams();
  std::setlocale(LC_CTYPE, "");
  // While the console runs, a write that fails and a read that fails end
  // the run where they happen; the top of main reports them.
  setLostOutputRaised(true);
  setReadErrorRaised(true);
  installSignalHandlers();

  Ends ends;
  if (mode == PlatformMode::kBatch) {
    openBatchEnds(ends);
  } else {
    openEnds(ends);
  }
  Console console(*ends.screen, *ends.keyboard);
  return body(console);
}

}  // namespace brasswick
