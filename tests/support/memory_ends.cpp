/*
 * Simulates a terminal in memory, with a grid of characters on one side and a queue of scripted
 * keys on the other. Output runs from write through put, which wraps and scrolls by way of
 * nextRow. Typed text is placed relative to the spot beginEntry records, so that call has to come
 * before drawEntry and endEntry. Scripted chunks stay hidden until a waiting read moves one into
 * the type-ahead, where break checks and discards can reach it.
 */
#include "support/memory_ends.h"

#include <algorithm>

namespace brasswick {

MemoryScreen::MemoryScreen(ScreenSize size)
    : size_(size),
      cells_(static_cast<std::size_t>(size.rows),
             std::string(static_cast<std::size_t>(size.columns), ' ')) {}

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

// The row number is not checked here, unlike in row(), so r must lie in 1 to size_.rows. Text
// longer than the row is cut, and shorter text leaves blanks behind it.
void MemoryScreen::setRow(int r, std::string_view text) {
  std::string& cells = cells_[static_cast<std::size_t>(r - 1)];
  cells.assign(static_cast<std::size_t>(size_.columns), ' ');
  cells.replace(0, std::min(text.size(), cells.size()), text.substr(0, cells.size()));
}

void MemoryScreen::nextRow() {
  column_ = 1;
  if (row_ < textRows()) {
    ++row_;
    return;
  }
  // Rotating stops short of the bottom row, so the key line stays put while the old top row comes
  // round to be blanked.
  auto last = cells_.begin() + textRows();
  std::rotate(cells_.begin(), cells_.begin() + 1, last);
  std::fill(cells_[static_cast<std::size_t>(textRows() - 1)].begin(),
            cells_[static_cast<std::size_t>(textRows() - 1)].end(), ' ');
  // The typed text moved up with everything else; its start may drop below 1.
  --entryRow_;
}

void MemoryScreen::put(char c) {
  // Wrapping waits for the next character, so a line that exactly fills the row and is then ended
  // moves down one row, not two.
  if (column_ > size_.columns) nextRow();
  if (row_ >= 1)
    cells_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)] = c;
  ++column_;
  ++cellsWritten_;
}

void MemoryScreen::write(std::string_view text) {
  for (char c : text) put(c);
}

void MemoryScreen::endLine() { nextRow(); }

void MemoryScreen::clearTextArea() {
  for (int r = 0; r < textRows(); ++r)
    std::fill(cells_[static_cast<std::size_t>(r)].begin(),
              cells_[static_cast<std::size_t>(r)].end(), ' ');
  row_ = 1;
  column_ = 1;
}

void MemoryScreen::beginEntry() {
  entryRow_ = row_;
  entryColumn_ = column_;
  entryLength_ = 0;
}

void MemoryScreen::moveToTyped(std::size_t index) {
  for (;;) {
    // With 80 columns, an entry at column 75 and index 6 give offset 80, which becomes column 81
    // of the entry's own row.
    long offset = entryColumn_ - 1 + static_cast<long>(index);
    row_ = entryRow_ + static_cast<int>(offset / size_.columns);
    column_ = static_cast<int>(offset % size_.columns) + 1;
    // Behind a full row the place waits there for the next character.
    if (column_ == 1 && offset > 0) {
      --row_;
      column_ = size_.columns + 1;
    }
    if (row_ <= textRows()) return;
    row_ = textRows();
    // Scrolling lowers entryRow_, so the next pass computes a row one higher, until the place
    // fits.
    nextRow();  // the text area scrolls up a row
  }
}

void MemoryScreen::drawEntry(std::string_view text, std::size_t from, std::size_t oldLength) {
  moveToTyped(from);
  // Going on to the old length blanks leftovers: from 3, with 5 characters now and 8 before,
  // redraws 3 and 4 and blanks 5 to 7.
  for (std::size_t i = from; i < std::max(text.size(), oldLength); ++i)
    put(i < text.size() ? text[i] : ' ');
  entryLength_ = text.size();
}

void MemoryScreen::endEntry() { moveToTyped(entryLength_); }

void MemoryScreen::showKeyLine(std::string_view text) { setRow(size_.rows, text); }

void MemoryScreen::hideKeyLine() { showKeyLine(""); }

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
    if (chunk.breakRequest) return {KeyStatus::kBreak, {}};
    available_.assign(chunk.keys.begin(), chunk.keys.end());
  }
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
  // A Ctrl-C takes the whole type-ahead with it, including keys typed before it; without one the
  // keys stay.
  if (holdsCtrlC()) available_.clear();
  breakPending_ = false;
  return pending;
}

void ScriptedKeyboard::discardTypeAhead() {
  if (holdsCtrlC()) breakPending_ = true;
  available_.clear();
}

}  // namespace brasswick
