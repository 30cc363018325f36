/*
 * Puts text on the screen end and reads lines and keys from the keyboard end, keeping count of the
 * cells used on the open line. That count and the window's width decide where rows break, so
 * whatever writes to the line must keep the count right. Output calls poll for a break first and
 * then take the current size, as the window may have changed. Line entry runs from inputFields
 * through editLine, which applies keys to an editor state until Enter; a break leaves all of this
 * as an exception.
 */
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

}  // namespace

Console::Console(ScreenEnd& screen, KeyboardEnd& keyboard) : screen_(screen), keyboard_(keyboard) {
  refreshSize();
}

// At least 1 column is kept because column() divides by the width.
void Console::refreshSize() {
  screen_.followTheWindow();
  ScreenSize size = screen_.size();
  size_.columns = std::max(size.columns, 1);
  size_.rows = std::max(size.rows, 2);
}

// At 80 columns, 0 cells give column 1, 79 give 80, and 80 give 81, which marks a full row; cell
// 81 starts the next row, so the column is then 2.
int Console::column() const {
  if (lineCells_ == 0) return 1;
  return static_cast<int>((lineCells_ - 1) % static_cast<std::size_t>(size_.columns)) + 2;
}

void Console::newLine() {
  screen_.endLine();
  lineCells_ = 0;
}

void Console::putCharacters(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // CR and LF each end a line on their own, so a CR LF pair ends two.
    if (text[i] == '\r' || text[i] == '\n') {
      newLine();
      ++i;
      continue;
    }
    std::size_t lineBreak = text.find_first_of("\r\n", i);
    if (lineBreak == std::string_view::npos) lineBreak = text.size();
    std::size_t run = lineBreak - i;
    // A byte stream has no rows of its own: its lines are ended at the
    // right edge. A screen with cells goes on in the row below itself.
    if (!screen_.hasCells()) {
      // Ending a full row first leaves room for at least one character, so the loop always
      // advances. At column 78 of 80 the run is cut to 3.
      if (column() > size_.columns) newLine();
      run = std::min(run, static_cast<std::size_t>(size_.columns - column() + 1));
    }
    screen_.write(text.substr(i, run));
    lineCells_ += run;
    i += run;
  }
}

// The break is polled before anything is cleared, so a break leaves the screen as it was.
void Console::clearScreen() {
  pollBreak();
  refreshSize();
  screen_.clearTextArea();
  if (keyLineShown_) screen_.showKeyLine(kKeyLine);
  lineCells_ = 0;
}

void Console::writeCharacters(std::string_view text) {
  pollBreak();
  refreshSize();
  putCharacters(text);
}

void Console::writeText(std::string_view text) {
  pollBreak();
  refreshSize();
  // At column 78 of 80, 3 columns are left: an item of 3 characters stays on the row, one of 4
  // moves to a new line.
  int left = column() > size_.columns ? 0 : size_.columns - (column() - 1);
  if (!text.empty() && column() != 1 && static_cast<std::size_t>(left) < text.size()) newLine();
  putCharacters(text);
}

void Console::writeLine(std::string_view text) {
  writeText(text);
  endLine();
}

void Console::writeNumber(double value) {
  // The blank is part of the item, so a number of 5 characters needs 6 free columns to stay on the
  // row.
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

// Once polling is stopped the keyboard is not even asked, so a request is not taken from it here.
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

// Flushes first, so that pending output can be seen while the call blocks. A change of window size
// is not a key and the wait goes on; a break counts as one.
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

// Reads without blocking first: while typed-ahead keys wait, the cursor is not shown and the
// screen not flushed for each of them. Both happen only before a read that blocks.
KeyRead Console::waitForKey(const EditorState& state) {
  if (pollingBreaks_ && keyboard_.takeBreakRequest()) return {KeyStatus::kBreak, {}};
  KeyRead read = keyboard_.readKey(false);
  if (read.status != KeyStatus::kNone) return read;
  if (screen_.hasCells()) screen_.showCursor(state.cursor, state.insert);
  screen_.flush();
  read = keyboard_.readKey(true);
  screen_.hideCursor();
  return read;
}

// The held key was typed before anything still in the keyboard, so it must go first to keep the
// order.
KeyRead Console::nextKey(const EditorState& state, std::optional<KeyRead>& held) {
  if (held) {
    KeyRead read = std::move(*held);
    held.reset();
    return read;
  }
  for (;;) {
    KeyRead read = waitForKey(state);
    // A window that changed size meanwhile has the line laid out again.
    if (screen_.hasCells()) refreshSize();
    if (read.status != KeyStatus::kResized) return read;
  }
}

// Collects printable keys until the burst reaches 16 characters, no key waits or another kind of
// read comes. That read, be it Enter, a break or the end of input, is put in `held` for nextKey
// and not lost.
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
    // An unmoved cursor means that nothing went in, so editLine skips the redraw. If a part did
    // fit, it is drawn from the old cursor on.
    if (state.cursor == from) return std::nullopt;
  }
  return from;
}

// Finds the changed part by comparing the text before and after. Unlike typeBurst it gives an
// index every time, so a key that only moves the cursor still has the entry drawn.
std::size_t Console::applyEditKey(EditorState& state, const Key& key) {
  std::string before = state.text;
  EditEffect effect = editKey(state, key);
  if (effect == EditEffect::kBell) ringBell();
  if (effect == EditEffect::kToggleFunctionKeyLine) toggleKeyLine();
  return firstDifference(before, state.text);
}

// On a byte stream the typed text has only been echoed by the keyboard, so it is written to the
// screen here as a whole. With cells it is already drawn and only the count moves on: 10 cells of
// prompt and 5 typed make 15.
void Console::finishEntry(const EditorState& state) {
  if (!screen_.hasCells()) {
    keyboard_.endEcho();
    putCharacters(state.text);
    return;
  }
  screen_.endEntry();
  lineCells_ += state.text.size();
}

std::string Console::editLine() {
  refreshSize();
  bool cells = screen_.hasCells();
  if (cells) {
    // A full row has no cell left for the entry to begin in.
    if (column() > size_.columns) newLine();
    screen_.beginEntry();
  }
  EditorState state;
  std::optional<KeyRead> held;  // what ended a burst, taken next
  for (;;) {
    KeyRead read = nextKey(state, held);
    // Here the end of input becomes a run error, where pollKey throws EndOfInput.
    if (read.status == KeyStatus::kEnd) raiseError(kInputPastEndOfFile, step::kEditLine);
    if (read.status == KeyStatus::kNone) continue;
    const Key& key = read.key;
    if (read.status == KeyStatus::kBreak || key == characterKey(kCtrlC)) {
      // Closes the entry before the exception leaves, so that later output goes on behind the
      // typed text.
      finishEntry(state);
      throw BreakRequest{};
    }
    if (key == characterKey(kEnter)) break;
    // Taken before the edit, since drawEntry gets the old length along with a text that may have
    // become shorter.
    std::size_t oldLength = state.text.size();
    std::optional<std::size_t> from =
        isPrintableKey(key) ? typeBurst(state, key, held) : applyEditKey(state, key);
    if (!from) continue;
    if (cells) {
      screen_.drawEntry(state.text, *from, oldLength);
    } else {
      keyboard_.echoLine(state.text, state.cursor);
    }
  }
  finishEntry(state);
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
    // `refuse` is asked only when it is set and the line gave values. A line it rejects without a
    // split error goes straight to "Redo from start", with no error message before it, and the
    // whole prompt is written again.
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
