/*
 * Plays both ends of a console in memory: output lands in a grid of strings that can be read back,
 * and input comes from a script. The last row of the grid is the key line and the rows above it
 * are the text area, so scrolling and clearing the text stop one row short. Keys move from chunks_
 * to available_ one chunk at a time, when a waiting read finds available_ empty. A recorded break
 * is held apart from the keys, so that it outlives a discarded type-ahead.
 */
#include "support/memory_ends.h"

#include <algorithm>

namespace brasswick {

MemoryScreen::MemoryScreen(ScreenSize size) { resize(size); }

void MemoryScreen::resize(ScreenSize size) {
  size_ = size;
  cells_.resize(static_cast<std::size_t>(size.rows));
  // Keeps each string exactly `columns` long, which put and clearRow rely on when they index it; a
  // narrower size cuts text on the right.
  for (std::string& r : cells_) r.resize(static_cast<std::size_t>(size.columns), ' ');
}

std::string MemoryScreen::row(int r) const {
  if (r < 1 || r > size_.rows) return {};
  const std::string& cells = cells_[static_cast<std::size_t>(r - 1)];
  std::size_t end = cells.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : cells.substr(0, end + 1);
}

std::vector<std::string> MemoryScreen::rows() const {
  std::vector<std::string> result;
  for (int r = 1; r <= size_.rows; ++r) result.push_back(row(r));
  return result;
}

void MemoryScreen::put(int row, int column, std::string_view text) {
  // Counted before the row check, so a call that falls outside the screen still counts, as does
  // the one showKeyLine makes.
  ++puts_;
  if (row < 1 || row > size_.rows) return;
  std::string& cells = cells_[static_cast<std::size_t>(row - 1)];
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Clips cell by cell: "AB" put at column 0 loses the A and shows the B in column 1.
    int c = column + static_cast<int>(i);
    if (c >= 1 && c <= size_.columns) cells[static_cast<std::size_t>(c - 1)] = text[i];
  }
}

void MemoryScreen::scrollTextArea() {
  if (size_.rows < 2) return;
  // With 25 rows this is index 24, the key line, which the rotation leaves out; the old top row
  // comes round to index 23 and is blanked there.
  auto last = cells_.begin() + (size_.rows - 1);
  std::rotate(cells_.begin(), cells_.begin() + 1, last);
  std::fill(cells_[static_cast<std::size_t>(size_.rows - 2)].begin(),
            cells_[static_cast<std::size_t>(size_.rows - 2)].end(), ' ');
}

int MemoryScreen::scrollTextAreaBack(int rows) {
  int back = 0;
  const std::size_t last = static_cast<std::size_t>(size_.rows - 2);
  // Stops at a bottom text row that holds text, since the next step would lose it. `last` is
  // meaningful only from two rows up, so the size is tested before it is used.
  while (back < rows && !above_.empty() && size_.rows >= 2 &&
         cells_[last].find_first_not_of(' ') == std::string::npos) {
    // Moves the blank bottom text row to the top and the others down by one; the kept row then
    // replaces it.
    std::rotate(cells_.begin(), cells_.begin() + static_cast<long>(last),
                cells_.begin() + static_cast<long>(last) + 1);
    cells_[0] = above_.back();
    cells_[0].resize(static_cast<std::size_t>(size_.columns), ' ');
    above_.pop_back();
    ++back;
  }
  return back;
}

void MemoryScreen::clearTextArea() {
  for (int r = 1; r < size_.rows; ++r) clearRow(r, 1);
}

void MemoryScreen::clearRow(int row, int fromColumn) {
  if (row < 1 || row > size_.rows) return;
  std::string& cells = cells_[static_cast<std::size_t>(row - 1)];
  for (int c = std::max(fromColumn, 1); c <= size_.columns; ++c)
    cells[static_cast<std::size_t>(c - 1)] = ' ';
}

void MemoryScreen::showKeyLine(std::string_view text) {
  clearRow(size_.rows, 1);
  put(size_.rows, 1, text.substr(0, static_cast<std::size_t>(size_.columns)));
}

void MemoryScreen::hideKeyLine() { clearRow(size_.rows, 1); }

void MemoryScreen::showCursor(int row, int column, bool insertShape) {
  cursorRow_ = row;
  cursorColumn_ = column;
  cursorVisible_ = true;
  insertShape_ = insertShape;
}

void MemoryScreen::hideCursor() { cursorVisible_ = false; }

void ScriptedKeyboard::type(std::string_view characters) {
  Chunk chunk;
  for (char c : characters) chunk.keys.push_back(characterKey(c));
  chunks_.push_back(std::move(chunk));
}

void ScriptedKeyboard::typeKeys(std::vector<Key> keys) {
  chunks_.push_back(Chunk{std::move(keys), false});
}

void ScriptedKeyboard::typeAhead(std::string_view characters) {
  for (char c : characters) available_.push_back(characterKey(c));
}

void ScriptedKeyboard::breakWhenWaiting() { chunks_.push_back(Chunk{{}, true}); }

KeyRead ScriptedKeyboard::readKey(bool wait) {
  if (available_.empty() && wait) {
    if (chunks_.empty()) return {KeyStatus::kEnd, {}};
    Chunk chunk = std::move(chunks_.front());
    chunks_.pop_front();
    // A break chunk answers the read by itself and leaves breakPending_ alone.
    if (chunk.breakRequest) return {KeyStatus::kBreak, {}};
    available_.assign(chunk.keys.begin(), chunk.keys.end());
  }
  // Also reached by a waiting read whose chunk held no keys.
  if (available_.empty()) return {KeyStatus::kNone, {}};
  Key key = std::move(available_.front());
  available_.pop_front();
  return {KeyStatus::kKey, std::move(key)};
}

// As on the terminal, a Ctrl-C anywhere in the type-ahead is the break key:
// asking for a break takes it, and discarding the type-ahead does not lose it.
bool ScriptedKeyboard::holdsCtrlC() const {
  return std::any_of(available_.begin(), available_.end(),
                     [](const Key& key) { return key == characterKey(kCtrlC); });
}

bool ScriptedKeyboard::takeBreakRequest() {
  bool pending = breakPending_ || holdsCtrlC();
  // A Ctrl-C takes the keys around it along; a break recorded by requestBreak leaves the
  // type-ahead in place.
  if (holdsCtrlC()) available_.clear();
  breakPending_ = false;
  return pending;
}

void ScriptedKeyboard::discardTypeAhead() {
  if (holdsCtrlC()) breakPending_ = true;
  available_.clear();
}

}  // namespace brasswick
