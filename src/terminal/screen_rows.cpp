#include "terminal/screen_rows.h"

#include <algorithm>

namespace brasswick {
namespace {

std::string_view withoutTrailingBlanks(std::string_view row) {
  std::size_t end = row.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : row.substr(0, end + 1);
}

}  // namespace

std::string_view shownPart(std::string_view row, int columns) {
  return withoutTrailingBlanks(
      row.substr(0, std::min(row.size(), static_cast<std::size_t>(std::max(columns, 0)))));
}

ScreenRows::ScreenRows(int count) : rows_(static_cast<std::size_t>(std::max(count, 0))) {}

std::string_view ScreenRows::row(int row) const {
  if (row < 1 || row > count()) return {};
  return rows_[static_cast<std::size_t>(row - 1)];
}

void ScreenRows::write(int row, int column, std::string_view text) {
  if (row < 1 || row > count() || column < 1) return;
  std::string& cells = rows_[static_cast<std::size_t>(row - 1)];
  std::size_t end = static_cast<std::size_t>(column - 1) + text.size();
  if (cells.size() < end) cells.resize(end, ' ');
  cells.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

bool ScreenRows::cut(int row, int fromColumn, int columns) {
  if (row < 1 || row > count()) return false;
  fromColumn = std::max(fromColumn, 1);
  std::string& cells = rows_[static_cast<std::size_t>(row - 1)];
  std::size_t from = static_cast<std::size_t>(fromColumn - 1);
  bool shown = fromColumn <= columns &&
               !shownPart(std::string_view(cells).substr(std::min(cells.size(), from)),
                          columns - fromColumn + 1)
                    .empty();
  if (cells.size() > from) cells.resize(from);
  return shown;
}

void ScreenRows::scroll() {
  if (rows_.empty()) return;
  if (foreign_ > 0) {
    --foreign_;
  } else if (!above_.empty()) {
    // Above a shortened window's top the rows stay in order, for when it grows.
    above_.push_back(rows_.front());
  }
  std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
  rows_.back().clear();
}

int ScreenRows::clear() {
  int written = 0;
  for (int row = 1; row <= count(); ++row)
    if (!withoutTrailingBlanks(rows_[static_cast<std::size_t>(row - 1)]).empty()) written = row;
  written = std::max(written, foreign_);
  for (std::string& row : rows_) row.clear();
  above_.clear();
  foreign_ = 0;
  return written;
}

int ScreenRows::resize(int count, int keep) {
  count = std::max(count, 0);
  int before = this->count();
  int moved = 0;
  if (keep > count) {
    int lost = std::min(keep, before) - count;
    // Rows not the program's stay with the terminal that brought them.
    int foreignLost = std::min(lost, foreign_);
    foreign_ -= foreignLost;
    above_.insert(above_.end(), rows_.begin() + foreignLost, rows_.begin() + lost);
    rows_.erase(rows_.begin(), rows_.begin() + lost);
    moved = -lost;
  } else if (count > before && !above_.empty() && foreign_ == 0) {
    int back = std::min(static_cast<int>(above_.size()), count - before);
    rows_.insert(rows_.begin(), above_.end() - back, above_.end());
    above_.erase(above_.end() - back, above_.end());
    moved = back;
  }
  rows_.resize(static_cast<std::size_t>(count));
  foreign_ = std::min(foreign_, count);
  return moved;
}

int ScreenRows::takeForeignRows(int count) {
  int blank = 0;
  while (blank < this->count() - foreign_ &&
         withoutTrailingBlanks(rows_[rows_.size() - 1 - static_cast<std::size_t>(blank)]).empty())
    ++blank;
  count = std::clamp(count, 0, blank);
  rows_.erase(rows_.end() - count, rows_.end());
  rows_.insert(rows_.begin(), static_cast<std::size_t>(count), std::string());
  foreign_ += count;
  return count;
}

int ScreenRows::dropTop(int count) {
  count = std::clamp(count, 0, this->count());
  int foreignLost = std::min(count, foreign_);
  foreign_ -= foreignLost;
  rows_.erase(rows_.begin(), rows_.begin() + count);
  rows_.resize(rows_.size() + static_cast<std::size_t>(count));
  return count - foreignLost;
}

int ScreenRows::lastShown(int columns) const {
  for (int row = count(); row > foreign_; --row)
    if (!shownPart(rows_[static_cast<std::size_t>(row - 1)], columns).empty()) return row;
  return 0;
}

}  // namespace brasswick
