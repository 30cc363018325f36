// The console's text on a real terminal: its lines placed in the rows of the
// terminal's screen, and the line being typed drawn again wherever the rows
// go as the window changes size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/ends.h"
#include "terminal/terminal_screen.h"
#include "terminal/text_place.h"

namespace brasswick {

// A line wider than the window goes on at the start of the row below; a
// line that ends on the text area's last row scrolls the rows above up.
// The place the next character goes to is this class's alone: the screen
// tells it how the rows moved (TerminalScreen::takeTextMove), and it follows.
//
// The typed text stands behind the prompt on the prompt's row, the rest
// wrapping at the right edge. A window too narrow for the prompt starts the
// text on the next row, and the prompt's row keeps its text for when the
// window widens again. The text area scrolls to make room for the line, but
// never takes the prompt off the top: in a window too small for the whole
// line, the rows that do not fit are not shown until it grows.
class TerminalText final : public ScreenEnd {
 public:
  TerminalText(int fd, FamilyTraits traits, GlyphEncoding encoding);

  // The rows beneath, for what only a terminal has: the questions it
  // answers and where its cursor stood at the start.
  TerminalScreen& screen() { return screen_; }

  bool hasCells() const override { return true; }
  bool isTerminal() const override { return true; }
  void followTheWindow() override;
  ScreenSize size() override { return size_; }

  void write(std::string_view text) override;
  void endLine() override;
  void clearTextArea() override;

  void beginEntry() override;
  void drawEntry(std::string_view text, std::size_t from, std::size_t oldLength) override;
  void endEntry() override;
  void showCursor(std::size_t index, bool insertShape) override;
  void hideCursor() override { screen_.hideCursor(); }

  void showKeyLine(std::string_view text) override { screen_.showKeyLine(text); }
  void hideKeyLine() override { screen_.hideKeyLine(); }
  void bell() override { screen_.bell(); }
  void flush() override { screen_.flush(); }

 private:
  // Where the typed text stands: its prompt's place, as wide as the window
  // it was laid out for.
  struct Entry {
    int promptRow;
    int promptColumn;  // where the text begins behind the prompt
    int columns;
    std::string text;

    bool besidePrompt() const { return promptColumn <= columns; }
    int startRow() const { return besidePrompt() ? promptRow : promptRow + 1; }
    int startColumn() const { return besidePrompt() ? promptColumn : 1; }
    long offset(std::size_t index) const { return startColumn() - 1 + static_cast<long>(index); }
    int rowOf(std::size_t index) const {
      return startRow() + static_cast<int>(offset(index) / columns);
    }
    int columnOf(std::size_t index) const { return static_cast<int>(offset(index) % columns) + 1; }
    // The row of the last character; the start row for an empty text.
    int lastRow() const { return text.empty() ? startRow() : rowOf(text.size() - 1); }
  };

  int textRows() const { return size_.rows - 1; }
  void newLine();
  // The typed text from `from` on, with blanks over what it had beyond its
  // length `oldLength`.
  void drawTyped(std::size_t from, std::size_t oldLength);
  // The line as it stood at the old width goes, and is drawn at the new.
  void redrawEntry(const TextMove& moved);

  TerminalScreen screen_;
  ScreenSize size_;
  TextPlace next_{1, 1};  // where the next character goes; a column past the
                          // last stands behind a full row
  std::optional<Entry> entry_;
};

}  // namespace brasswick
