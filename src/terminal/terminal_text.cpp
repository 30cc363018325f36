#include "terminal/terminal_text.h"

#include <algorithm>
#include <utility>

namespace brasswick {
namespace {

// The place behind a text goes with the text's last character, so that a
// text that fills its row at one width still has the place beside it at
// another.
TextPlace placeBehind(const TextMove& moved, TextPlace place) {
  if (place.column <= 1) return moved(place);
  TextPlace last = moved({place.row, place.column - 1});
  return {last.row, last.column + 1};
}

ScreenSize usable(ScreenSize size) { return {std::max(size.columns, 1), std::max(size.rows, 2)}; }

}  // namespace

TerminalText::TerminalText(int fd, FamilyTraits traits, GlyphEncoding encoding)
    : screen_(fd, traits, std::move(encoding)), size_(usable(screen_.size())) {}

void TerminalText::followTheWindow() {
  const ScreenSize before = size_;
  screen_.followTheWindow();
  size_ = usable(screen_.size());
  TextMove moved = screen_.takeTextMove();
  if (moved) next_ = placeBehind(moved, next_);
  next_.row = std::clamp(next_.row, 1, textRows());
  next_.column = std::clamp(next_.column, 1, size_.columns + 1);
  if (entry_ && (size_ != before || moved)) redrawEntry(moved);
}

void TerminalText::newLine() {
  next_.column = 1;
  if (next_.row < textRows()) {
    ++next_.row;
  } else {
    screen_.scrollTextArea();
  }
}

void TerminalText::write(std::string_view text) {
  while (!text.empty()) {
    if (next_.column > size_.columns) newLine();
    std::size_t room = static_cast<std::size_t>(size_.columns - next_.column + 1);
    std::string_view run = text.substr(0, room);
    screen_.put(next_.row, next_.column, run);
    next_.column += static_cast<int>(run.size());
    text.remove_prefix(run.size());
  }
}

void TerminalText::endLine() { newLine(); }

void TerminalText::clearTextArea() {
  screen_.clearTextArea();
  next_ = {1, 1};
}

void TerminalText::beginEntry() { entry_ = Entry{next_.row, next_.column, size_.columns, {}}; }

void TerminalText::drawEntry(std::string_view text, std::size_t from, std::size_t oldLength) {
  entry_->text = std::string(text);
  drawTyped(from, oldLength);
}

void TerminalText::drawTyped(std::size_t from, std::size_t oldLength) {
  Entry& entry = *entry_;
  const std::string& text = entry.text;
  // An empty line makes no room: a window narrowed below its prompt would
  // push the rows above it away for nothing.
  while (entry.lastRow() > textRows() && !text.empty() && entry.promptRow > 1) {
    screen_.scrollTextArea();
    --entry.promptRow;
  }
  auto draw = [&](std::string_view piece, std::size_t at) {
    std::size_t i = 0;
    while (i < piece.size()) {
      int row = entry.rowOf(at + i);
      int column = entry.columnOf(at + i);
      std::size_t run =
          std::min(piece.size() - i, static_cast<std::size_t>(entry.columns - column + 1));
      if (row >= 1 && row <= textRows()) screen_.put(row, column, piece.substr(i, run));
      i += run;
    }
  };
  if (from < text.size()) draw(std::string_view(text).substr(from), from);
  if (oldLength > text.size()) draw(std::string(oldLength - text.size(), ' '), text.size());
}

void TerminalText::redrawEntry(const TextMove& moved) {
  Entry& entry = *entry_;
  // The prompt's row keeps what stands before the text. Nothing stands
  // below the line, so every row from its start down is cleared: a terminal
  // that laid the line out again may have put it on more rows than it had.
  if (moved) {
    TextPlace prompt = placeBehind(moved, {entry.promptRow, entry.promptColumn});
    entry.promptRow = prompt.row;
    entry.promptColumn = prompt.column;
  }
  screen_.clearRow(entry.promptRow, entry.promptColumn);
  for (int row = entry.startRow(); row <= textRows(); ++row)
    screen_.clearRow(row, row == entry.promptRow ? entry.promptColumn : 1);
  entry.columns = size_.columns;
  // Rows a narrower window pushed off the top come back into the rows the
  // line no longer takes.
  const int rowsFree = textRows() - entry.lastRow();
  if (rowsFree > 0) entry.promptRow += screen_.scrollTextAreaBack(rowsFree);
  drawTyped(0, 0);
}

void TerminalText::showCursor(std::size_t index, bool insertShape) {
  int row = entry_->rowOf(index);
  int column = entry_->columnOf(index);
  if (row > textRows()) {  // behind a text that ends on the last column
    row = textRows();
    column = size_.columns;
  } else if (row < 1) {  // in the part of a long line scrolled off the top
    row = 1;
    column = 1;
  }
  screen_.showCursor(row, column, insertShape);
}

void TerminalText::endEntry() {
  // What follows goes behind the text, never over it, wherever the cursor
  // stood.
  const Entry& entry = *entry_;
  std::size_t end = entry.text.size();
  if (end > 0 && entry.columnOf(end) == 1) {
    next_ = {entry.rowOf(end - 1), size_.columns + 1};
  } else {
    next_ = {entry.rowOf(end), entry.columnOf(end)};
  }
  next_.row = std::clamp(next_.row, 1, textRows());
  entry_.reset();
}

}  // namespace brasswick
