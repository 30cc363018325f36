#include "console/console.h"

#include <algorithm>
#include <optional>

#include "console/fields.h"
#include "console/line_editor.h"
#include "numeric/number_text.h"
#include "numeric/report_steps.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

constexpr std::string_view kKeyLine =
    " Ins insert  Esc erase  Home End  Ctrl-Left Ctrl-Right words  Ctrl-T hide";

// The place behind a text goes with the text's last character, so that a
// text that fills its row at one width still has the place beside it at
// another.
TextPlace placeBehind(const TextMove& moved, TextPlace place) {
  if (place.column <= 1) return moved(place);
  TextPlace last = moved({place.row, place.column - 1});
  return {last.row, last.column + 1};
}

}  // namespace

// Where the typed text stands on the screen: behind the prompt on the
// prompt's row, the rest wrapping at the right edge. A window too narrow for
// the prompt starts the text on the next row, and the prompt's row keeps its
// text for when the window widens again. The prompt's row moves up as the
// text area scrolls and may leave the screen.
struct Console::LineLayout {
  int promptRow;
  int promptColumn;  // where the text begins behind the prompt
  int columns;

  bool besidePrompt() const { return promptColumn <= columns; }
  int startRow() const { return besidePrompt() ? promptRow : promptRow + 1; }
  int startColumn() const { return besidePrompt() ? promptColumn : 1; }
  long offset(std::size_t index) const { return startColumn() - 1 + static_cast<long>(index); }
  int rowOf(std::size_t index) const {
    return startRow() + static_cast<int>(offset(index) / columns);
  }
  int columnOf(std::size_t index) const { return static_cast<int>(offset(index) % columns) + 1; }
  // The row of the last character; the start row for an empty text.
  int lastRow(std::size_t length) const { return length == 0 ? startRow() : rowOf(length - 1); }
};

Console::Console(ScreenEnd& screen, KeyboardEnd& keyboard) : screen_(screen), keyboard_(keyboard) {
  refreshSize();
}

int Console::textRows() const { return std::max(size_.rows - 1, 1); }

Console::SizeChange Console::refreshSize() {
  ScreenSize before = size_;
  screen_.followTheWindow();
  ScreenSize size = screen_.size();
  TextMove moved = screen_.takeTextMove();
  size_.columns = std::max(size.columns, 1);
  size_.rows = std::max(size.rows, 2);
  if (moved) {
    TextPlace place = placeBehind(moved, {row_, column_});
    row_ = place.row;
    column_ = place.column;
  }
  row_ = std::clamp(row_, 1, textRows());
  column_ = std::clamp(column_, 1, size_.columns + 1);
  return {size_ != before, moved};
}

void Console::newLine() {
  column_ = 1;
  if (!screen_.hasCells()) {
    screen_.lineEnd();
    return;
  }
  if (row_ < textRows()) {
    ++row_;
  } else {
    screen_.scrollTextArea();
  }
}

void Console::putCharacters(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      newLine();
      ++i;
      continue;
    }
    if (column_ > size_.columns) newLine();
    std::size_t lineBreak = text.find_first_of("\r\n", i);
    if (lineBreak == std::string_view::npos) lineBreak = text.size();
    std::size_t room = static_cast<std::size_t>(size_.columns - column_ + 1);
    std::size_t run = std::min(room, lineBreak - i);
    screen_.put(row_, column_, text.substr(i, run));
    column_ += static_cast<int>(run);
    i += run;
  }
}

void Console::clearScreen() {
  pollBreak();
  refreshSize();
  screen_.clearTextArea();
  if (keyLineShown_) screen_.showKeyLine(kKeyLine);
  row_ = 1;
  column_ = 1;
}

void Console::writeCharacters(std::string_view text) {
  pollBreak();
  refreshSize();
  putCharacters(text);
}

void Console::writeText(std::string_view text) {
  pollBreak();
  refreshSize();
  int left = column_ > size_.columns ? 0 : size_.columns - (column_ - 1);
  if (!text.empty() && column_ != 1 && static_cast<std::size_t>(left) < text.size()) newLine();
  putCharacters(text);
}

void Console::writeLine(std::string_view text) {
  writeText(text);
  endLine();
}

void Console::writeNumber(double value) {
  std::string text = formatFree(value);
  text += ' ';
  writeText(text);
}

void Console::endLine() {
  pollBreak();
  refreshSize();
  newLine();
}

void Console::ringBell() { screen_.bell(); }

void Console::flush() { screen_.flush(); }

void Console::pollBreak() {
  if (pollingBreaks_ && keyboard_.takeBreakRequest()) throw BreakRequest{};
}

void Console::discardTypeAhead() { keyboard_.discardTypeAhead(); }

void Console::discardWaitingKeys() {
  // A line feed is the end of a CR LF line end, which the line editor
  // ignores: no answer is lost with it. The keyboard is told as the first
  // answer goes, so also when the input ends among them.
  bool told = false;
  for (Key key = pollKey(); !key.empty(); key = pollKey()) {
    if (told || key == characterKey('\n')) continue;
    keyboard_.typeAheadThrownAway();
    told = true;
  }
}

Key Console::pollKey() {
  for (;;) {
    KeyRead read = keyboard_.readKey(false);
    switch (read.status) {
      case KeyStatus::kNone:
        return {};
      case KeyStatus::kResized:
        continue;
      case KeyStatus::kEnd:
        throw EndOfInput{};
      case KeyStatus::kBreak:
        throw BreakRequest{};
      case KeyStatus::kKey:
        // A sequence that stands for no key means nothing here.
        if (isScanKey(read.key) && scanCode(read.key) == scan::kUnknown) continue;
        return read.key;
    }
  }
}

bool Console::waitForAnyKey() {
  screen_.flush();
  KeyStatus status;
  do {
    status = keyboard_.readKey(true).status;
  } while (status == KeyStatus::kResized);
  return status != KeyStatus::kEnd;
}

void Console::toggleKeyLine() {
  keyLineShown_ = !keyLineShown_;
  if (keyLineShown_) {
    screen_.showKeyLine(kKeyLine);
  } else {
    screen_.hideKeyLine();
  }
}

KeyRead Console::waitForKey(const LineLayout& layout, std::size_t cursor, bool insert) {
  if (pollingBreaks_ && keyboard_.takeBreakRequest()) return {KeyStatus::kBreak, {}};
  KeyRead read = keyboard_.readKey(false);
  if (read.status != KeyStatus::kNone) return read;
  if (screen_.hasCells()) {
    int row = layout.rowOf(cursor);
    int column = layout.columnOf(cursor);
    if (row > textRows()) {  // behind a text that ends on the last column
      row = textRows();
      column = size_.columns;
    } else if (row < 1) {  // in the part of a long line scrolled off the top
      row = 1;
      column = 1;
    }
    screen_.showCursor(row, column, insert);
  }
  screen_.flush();
  read = keyboard_.readKey(true);
  screen_.hideCursor();
  return read;
}

void Console::drawLine(LineLayout& layout, std::string_view text, std::size_t from,
                       std::size_t oldLength) {
  // The text area scrolls to make room for the line, but not for a line
  // still empty (a window narrowed below its prompt would push the rows
  // above it away for nothing), and never takes the prompt off the top: in
  // a window too small for the whole line, the rows that do not fit are not
  // shown until it grows, and the line is whole again then.
  while (layout.lastRow(text.size()) > textRows() && !text.empty() && layout.promptRow > 1) {
    screen_.scrollTextArea();
    --layout.promptRow;
  }
  auto draw = [&](std::string_view piece, std::size_t at) {
    std::size_t i = 0;
    while (i < piece.size()) {
      int row = layout.rowOf(at + i);
      int column = layout.columnOf(at + i);
      std::size_t run =
          std::min(piece.size() - i, static_cast<std::size_t>(layout.columns - column + 1));
      if (row >= 1 && row <= textRows()) screen_.put(row, column, piece.substr(i, run));
      i += run;
    }
  };
  if (from < text.size()) draw(text.substr(from), from);
  if (oldLength > text.size()) draw(std::string(oldLength - text.size(), ' '), text.size());
}

void Console::redrawAfterResize(LineLayout& layout, const EditorState& state,
                                const TextMove& moved) {
  // The line as it stood at the old width goes, the prompt's row keeping
  // what stands before the text. Nothing stands below the line, so every
  // row from its start down is cleared: a terminal that laid the line out
  // again may have put it on more rows than it had.
  if (moved) {
    TextPlace prompt = placeBehind(moved, {layout.promptRow, layout.promptColumn});
    layout.promptRow = prompt.row;
    layout.promptColumn = prompt.column;
  }
  screen_.clearRow(layout.promptRow, layout.promptColumn);
  for (int row = layout.startRow(); row <= textRows(); ++row)
    screen_.clearRow(row, row == layout.promptRow ? layout.promptColumn : 1);
  layout.columns = size_.columns;
  // Rows a narrower window pushed off the top come back into the rows the
  // line no longer takes.
  const int rowsFree = textRows() - layout.lastRow(state.text.size());
  if (rowsFree > 0) layout.promptRow += screen_.scrollTextAreaBack(rowsFree);
  drawLine(layout, state.text, 0, 0);
}

KeyRead Console::nextKey(LineLayout& layout, const EditorState& state,
                         std::optional<KeyRead>& held) {
  if (held) {
    KeyRead read = std::move(*held);
    held.reset();
    return read;
  }
  for (;;) {
    KeyRead read = waitForKey(layout, state.cursor, state.insert);
    if (screen_.hasCells()) {
      SizeChange change = refreshSize();
      if (change.resized || change.moved) redrawAfterResize(layout, state, change.moved);
    }
    if (read.status != KeyStatus::kResized) return read;
  }
}

std::optional<std::size_t> Console::typeBurst(EditorState& state, const Key& first,
                                              std::optional<KeyRead>& held) {
  // Keys typed ahead in a burst go in together and the line is drawn once.
  std::string burst = first;
  while (burst.size() < 16) {
    KeyRead more = keyboard_.readKey(false);
    if (more.status == KeyStatus::kNone) break;
    if (more.status != KeyStatus::kKey || !isPrintableKey(more.key)) {
      held = std::move(more);
      break;
    }
    burst += more.key;
  }
  std::size_t from = state.cursor;
  if (!typeCharacters(state, burst)) {
    // The line is full: what is left of the burst fits no more than its
    // cut end did, and one bell stands for all of it.
    while (!held) {
      KeyRead more = keyboard_.readKey(false);
      if (more.status == KeyStatus::kNone) break;
      if (more.status != KeyStatus::kKey || !isPrintableKey(more.key)) held = std::move(more);
    }
    ringBell();
    if (state.cursor == from) return std::nullopt;
  }
  return from;
}

std::size_t Console::applyEditKey(EditorState& state, const Key& key) {
  std::string before = state.text;
  EditEffect effect = editKey(state, key);
  if (effect == EditEffect::kBell) ringBell();
  if (effect == EditEffect::kToggleFunctionKeyLine) toggleKeyLine();
  return firstDifference(before, state.text);
}

void Console::finishEntry(const LineLayout& layout, const EditorState& state) {
  if (!screen_.hasCells()) {
    keyboard_.endEcho();
    putCharacters(state.text);
    return;
  }
  // What follows goes behind the text, never over it, wherever the editor's
  // cursor stood.
  std::size_t end = state.text.size();
  if (end > 0 && layout.columnOf(end) == 1) {
    row_ = layout.rowOf(end - 1);
    column_ = size_.columns + 1;
  } else {
    row_ = layout.rowOf(end);
    column_ = layout.columnOf(end);
  }
  row_ = std::clamp(row_, 1, textRows());
}

std::string Console::editLine() {
  refreshSize();
  bool cells = screen_.hasCells();
  if (cells && column_ > size_.columns) newLine();
  LineLayout layout{row_, column_, size_.columns};
  EditorState state;
  std::optional<KeyRead> held;  // what ended a burst, taken next
  for (;;) {
    KeyRead read = nextKey(layout, state, held);
    if (read.status == KeyStatus::kEnd) raiseError(kInputPastEndOfFile, step::kEditLine);
    if (read.status == KeyStatus::kNone) continue;
    const Key& key = read.key;
    if (read.status == KeyStatus::kBreak || key == characterKey(kCtrlC)) {
      finishEntry(layout, state);
      throw BreakRequest{};
    }
    if (key == characterKey(kEnter)) break;
    std::size_t oldLength = state.text.size();
    std::optional<std::size_t> from =
        isPrintableKey(key) ? typeBurst(state, key, held) : applyEditKey(state, key);
    if (!from) continue;
    if (cells) {
      drawLine(layout, state.text, *from, oldLength);
    } else {
      keyboard_.echoLine(state.text, state.cursor);
    }
  }
  finishEntry(layout, state);
  return state.text;
}

std::vector<FieldValue> Console::inputFields(std::string_view prompt, bool questionMark,
                                             std::span<const FieldKind> kinds,
                                             const FieldsCheck& refuse) {
  for (;;) {
    writeCharacters(prompt);
    if (questionMark) writeCharacters("? ");
    std::string line = editLine();
    endLine();
    SplitLine split = splitFields(line, kinds);
    if (split.values && !(refuse && refuse(*split.values))) return *split.values;
    if (split.error != 0) {
      endLine();
      writeCharacters(errorMessage(split.error));
    }
    endLine();
    writeCharacters("Redo from start");
    endLine();
  }
}

}  // namespace brasswick
