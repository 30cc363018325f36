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

class MemoryScreen : public ScreenEnd {
 public:
  explicit MemoryScreen(ScreenSize size = {});

  // Row r (1-based) as code page 437 text, trailing blanks removed.
  std::string row(int r) const;
  // Rows 1 to `rows` of the whole screen, trailing blanks removed.
  std::vector<std::string> rows() const;

  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  bool insertShape() const { return insertShape_; }
  int bells() const { return bells_; }
  int puts() const { return puts_; }  // put calls so far, to count redraws

  bool hasCells() const override { return true; }
  bool isTerminal() const override { return true; }
  ScreenSize size() override { return size_; }
  TextMove takeTextMove() override { return {}; }
  void resize(ScreenSize size);
  // Rows that stand above the text area's top, as a terminal's screen keeps
  // those a narrow window pushed off it; the last nearest the top.
  void keepAbove(std::vector<std::string> rows) { above_ = std::move(rows); }
  void put(int row, int column, std::string_view text) override;
  void lineEnd() override {}
  void scrollTextArea() override;
  // Brings back the rows given to keepAbove, the last first.
  int scrollTextAreaBack(int rows) override;
  void clearTextArea() override;
  void clearRow(int row, int fromColumn) override;
  void showKeyLine(std::string_view text) override;
  void hideKeyLine() override;
  void showCursor(int row, int column, bool insertShape) override;
  void hideCursor() override;
  void bell() override { ++bells_; }
  void flush() override {}

 private:
  ScreenSize size_;
  std::vector<std::string> cells_;  // one string of `columns` per row
  std::vector<std::string> above_;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  bool insertShape_ = false;
  int bells_ = 0;
  int puts_ = 0;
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
