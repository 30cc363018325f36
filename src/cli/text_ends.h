// Console ends for the one-shot commands: a screen that collects plain text
// with LF line ends, and a keyboard without keys.
#pragma once

#include <string>
#include <string_view>

#include "console/ends.h"

namespace brasswick {

// A byte stream of 80 columns, like redirected output: the text in code
// page 437, a line end as LF; clearing, the cursor and the bell do nothing.
class TextScreen : public ScreenEnd {
 public:
  const std::string& text() const { return text_; }

  bool hasCells() const override { return false; }
  bool isTerminal() const override { return false; }
  ScreenSize size() override { return {}; }

  void write(std::string_view text) override { text_ += text; }
  void endLine() override { text_ += '\n'; }
  void clearTextArea() override {}

  void beginEntry() override {}
  void drawEntry(std::string_view, std::size_t, std::size_t) override {}
  void endEntry() override {}
  void showCursor(std::size_t, bool) override {}
  void hideCursor() override {}

  void showKeyLine(std::string_view) override {}
  void hideKeyLine() override {}
  void bell() override {}
  void flush() override {}

 private:
  std::string text_;
};

// Input that has already ended; no break request ever comes.
class NoKeys : public KeyboardEnd {
 public:
  KeyRead readKey(bool) override { return {KeyStatus::kEnd, {}}; }
  bool takeBreakRequest() override { return false; }
  void discardTypeAhead() override {}
  bool isTerminal() const override { return false; }
  void echoLine(std::string_view, std::size_t) override {}
  void endEcho() override {}
};

}  // namespace brasswick
