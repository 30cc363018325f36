// The console's keyboard on a real terminal, in raw mode.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/ends.h"
#include "terminal/glyph_encoding.h"
#include "terminal/key_decoder.h"

namespace brasswick {

// The terminal's keyboard in raw mode (taken at construction, given back at
// destruction), its bytes decoded into keys. The program keeps its own
// type-ahead: bytes the terminal has delivered are read into the decoder.
class TerminalKeyboard : public KeyboardEnd {
 public:
  // Where the line being typed is echoed while the screen end cannot show it.
  enum class Echo {
    kNone,     // the screen end is this terminal
    kLines,    // output is redirected: each line stays on the terminal
    kInPlace,  // output is this terminal without cursor addressing: the echo
               // is erased at the end, and the console's copy of the line in
               // the output takes its place
  };

  TerminalKeyboard(int fd, Echo echo, int echoFd, GlyphEncoding encoding);
  ~TerminalKeyboard() override;

  // Runs before every wait for a key and again after a signal woke it: the
  // screen is flushed (and redraws itself if it has to) there. True when the
  // window has changed size: the wait ends with kResized, so that the line
  // being typed is laid out again at once.
  void setBeforeWait(std::function<bool()> beforeWait) { beforeWait_ = std::move(beforeWait); }

  // An ESC with nothing after it within 25 ms is the Esc key. Waiting, a
  // SIGINT gives kBreak; the terminal going away gives kEnd.
  KeyRead readKey(bool wait) override;
  // A Ctrl-C among what the terminal has delivered (the type-ahead is then
  // dropped), or SIGINT.
  bool takeBreakRequest() override;
  void discardTypeAhead() override;
  bool isTerminal() const override { return true; }

  // Writes `question`, which asks for one cursor position report, through
  // `screenFd` and waits a short while for the answer: nothing when none
  // came in time (a terminal that does not answer). Keys typed meanwhile
  // stay typed ahead.
  std::optional<CursorReport> askCursorPosition(int screenFd, std::string_view question);
  void echoLine(std::string_view text, std::size_t cursor) override;
  void endEcho() override;

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kEscapeWait{25};
  static constexpr std::chrono::milliseconds kReportWait{1000};

  int fd_;
  Echo echo_;
  int echoFd_;
  GlyphEncoding encoding_;
  KeyDecoder decoder_;
  bool ended_ = false;
  bool breakHeld_ = false;
  Clock::time_point lastBytes_;
  std::string echoed_;
  std::size_t echoCursor_ = 0;
  std::function<bool()> beforeWait_;

  bool takeIn();
};

}  // namespace brasswick
