// Turns what a terminal sends into keys: CSI and SS3 sequences of the
// xterm family, tmux and screen, the Linux console and rxvt, Alt with a
// character, and UTF-8 characters that code page 437 has.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"

namespace brasswick {

// Where the terminal reported its cursor (CSI row ; column R).
struct CursorReport {
  int row = 0;
  int column = 0;
};

class KeyDecoder {
 public:
  // Takes bytes as the terminal delivered them.
  void feed(std::string_view bytes);

  // The next complete key; empty when none is complete. A byte sequence that
  // stands for no key comes out as one key with scan code kUnknown, never as
  // typed characters.
  Key next();

  // True while the bytes fed so far end in the middle of a sequence (a lone
  // ESC included); the caller waits briefly for more and then calls expire.
  bool pending() const;

  // No more bytes came: a lone ESC is the Esc key, a cut-off sequence an
  // unknown key.
  void expire();

  // Drops every byte and key not taken yet.
  void clear();

  // True when a Ctrl-C byte has been fed and not yet taken out by next().
  bool holdsCtrlC() const;

  // The cursor style (0 to 6) the terminal reported in answer to the
  // question for it, once; such an answer is no key.
  std::optional<int> takeCursorStyle();

  // The terminal has been asked where its cursor stands: a report that
  // comes is taken as an answer, not as a key, as many as were asked for.
  void awaitCursorReport();
  // The answer to the latest question, once; nothing while answers to
  // earlier questions are still awaited.
  std::optional<CursorReport> takeCursorReport();

 private:
  std::string bytes_;
  std::deque<Key> keys_;
  std::optional<int> cursorStyle_;
  int cursorReportsAwaited_ = 0;
  std::optional<CursorReport> cursorReport_;
  void decode();
};

}  // namespace brasswick
