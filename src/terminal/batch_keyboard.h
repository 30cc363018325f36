// The keyboard of the batch dialogue: the answers come from a byte stream,
// in order, and none is thrown away.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "console/ends.h"
#include "terminal/glyph_encoding.h"

namespace brasswick {

// The longest line an answer may be: what a line entry holds.
inline constexpr std::size_t kLongestAnswer = 255;

// Text in the locale's encoding back to code page 437: a character that
// stands for one of code page 437 (the degree sign, say) becomes it, and
// every other byte stays as it is.
class LocaleDecoder {
 public:
  explicit LocaleDecoder(const GlyphEncoding& encoding);

  // Appends what `bytes` decode to to `out`. A tail that may be the start
  // of a character waits for the next call, unless the text ends here.
  void decode(std::string_view bytes, bool atEnd, std::string& out);

 private:
  std::map<std::string, char, std::less<>> glyphs_;  // beyond ASCII only
  std::size_t longest_ = 1;
  std::string pending_;

  bool mayStartAGlyph(std::string_view tail) const;
};

// Each byte one key, as StreamKeyboard takes them, except that a line feed
// ends a line like a carriage return (CR LF once), and that a last line
// without a line end is ended as if it had one. A poll that does not wait
// never hands out a key, so the type-ahead that a prompt empties is kept;
// it waits instead until it knows whether the stream has more, and reports
// the end there. SIGINT is a break request. A line longer than an entry
// holds throws AnswerTooLong when its first character too many is taken.
class BatchKeyboard : public KeyboardEnd {
 public:
  // Runs before every wait for input (the screen is flushed there). The
  // answers are read in `encoding`.
  BatchKeyboard(int fd, std::function<void()> beforeWait,
                const GlyphEncoding& encoding = GlyphEncoding());

  KeyRead readKey(bool wait) override;
  bool takeBreakRequest() override;
  void discardTypeAhead() override {}
  bool isTerminal() const override { return false; }
  void echoLine(std::string_view, std::size_t) override {}
  void endEcho() override {}

 private:
  int fd_;
  std::function<void()> beforeWait_;
  LocaleDecoder decoder_;
  bool ended_ = false;
  bool afterCarriageReturn_ = false;
  std::size_t lineLength_ = 0;  // characters of the current line so far
  std::size_t lineNumber_ = 1;
  std::string bytes_;  // code page 437
  std::size_t next_ = 0;

  // Reads until a byte is waiting, the stream ends or SIGINT arrives; false
  // for SIGINT.
  bool fill();
};

}  // namespace brasswick
