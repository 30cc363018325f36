// The in-memory ends: a screen of cells and a scripted keyboard, so that the
// dialogue can be run and read without a terminal.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/ends.h"

namespace brasswick {

// A screen of a fixed size that lays the lines out as a plain terminal
// would: a line wraps at the right edge, and the text area scrolls up when
// a line goes on past its last row.
class MemoryScreen : public ScreenEnd {
 public:
  explicit MemoryScreen(ScreenSize size = {});

  // Row r (1-based) as code page 437 text, trailing blanks removed.
  std::string row(int r) const;
  // Rows 1 to `rows` of the whole screen, trailing blanks removed.
  std::vector<std::string> rows() const;

  // Text left on a row by another program, as the screen stood before.
  void setRow(int r, std::string_view text);

  int bells() const { return bells_; }
  // The cells written so far, typed text drawn again included.
  int cellsWritten() const { return cellsWritten_; }

  bool hasCells() const override { return true; }
  bool isTerminal() const override { return true; }
  ScreenSize size() override { return size_; }

  void write(std::string_view text) override;
  void endLine() override;
  void clearTextArea() override;

  void beginEntry() override;
  void drawEntry(std::string_view text, std::size_t from, std::size_t oldLength) override;
  void endEntry() override;
  void showCursor(std::size_t, bool) override {}
  void hideCursor() override {}

  void showKeyLine(std::string_view text) override;
  void hideKeyLine() override;
  void bell() override { ++bells_; }
  void flush() override {}

 private:
  int textRows() const { return size_.rows - 1; }
  void nextRow();
  void put(char c);
  // The place of a typed character, the rows the text area scrolled since
  // the line began counted.
  void moveToTyped(std::size_t index);

  ScreenSize size_;
  std::vector<std::string> cells_;  // one string of `columns` per row
  int row_ = 1;
  int column_ = 1;
  int entryRow_ = 1;  // where the typed text begins; above row 1 once scrolled off
  int entryColumn_ = 1;
  std::size_t entryLength_ = 0;
  int bells_ = 0;
  int cellsWritten_ = 0;
};

// Keys arrive in chunks: each chunk becomes the type-ahead when the program
// next waits for a key, so a chunk stands for what a user types after the
// prompt has appeared. When the script is used up, a wait ends the input.
class ScriptedKeyboard : public KeyboardEnd {
 public:
  // Each character a key (use "\r" for Enter).
  void type(std::string_view characters);
  void typeKeys(std::vector<Key> keys);
  // Keys already waiting, typed before the next prompt appeared.
  void typeAhead(std::string_view characters);
  // A break request that arrives at the next wait.
  void breakWhenWaiting();
  // A break request recorded now, as if Ctrl-Break were pressed while the
  // program computes.
  void requestBreak() { breakPending_ = true; }

  KeyRead readKey(bool wait) override;
  bool takeBreakRequest() override;
  void discardTypeAhead() override;
  bool isTerminal() const override { return true; }
  void echoLine(std::string_view, std::size_t) override {}
  void endEcho() override {}

 private:
  struct Chunk {
    std::vector<Key> keys;
    bool breakRequest = false;
  };
  bool holdsCtrlC() const;

  std::deque<Chunk> chunks_;
  std::deque<Key> available_;
  bool breakPending_ = false;
};

}  // namespace brasswick
