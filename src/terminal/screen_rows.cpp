/*
 * Models a terminal window's rows and works out where they go when the width changes. rows_ holds
 * the window, its first foreign_ rows not the program's; above_ holds rows that left over the top,
 * the nearest last. Text counts one byte to a cell. rewrap joins wrapped rows into lines and lays
 * them out from a copy, and the Rewrap then tells where old places went and where the terminal may
 * have cut a line. cutLine and joinLine mark the old rows through its indexes, so they must run
 * before placeWindow replaces those rows.
 */
#include "terminal/screen_rows.h"

#include <algorithm>

#include "terminal/line_layout.h"

namespace brasswick {
namespace {

std::string_view withoutTrailingBlanks(std::string_view row) {
  std::size_t end = row.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : row.substr(0, end + 1);
}

}  // namespace

// The row is cut to the width first and stripped after, so blanks just inside the edge go too: "ab
// cd" in 4 columns shows as "ab". A negative width counts as 0.
std::string_view shownPart(std::string_view row, int columns) {
  return withoutTrailingBlanks(
      row.substr(0, std::min(row.size(), static_cast<std::size_t>(std::max(columns, 0)))));
}

ScreenRows::ScreenRows(int count) : rows_(static_cast<std::size_t>(std::max(count, 0))) {}

std::string_view ScreenRows::row(int row) const {
  if (row < 1 || row > count()) return {};
  return rows_[static_cast<std::size_t>(row - 1)].text;
}

// A wrapped row keeps its trailing blanks even where blanks do not count otherwise, because its
// line goes on behind them.
std::string_view ScreenRows::shownCells(int row, int columns) const {
  return shownOf(this->row(row), columns, countBlanks_ || wrapped(row));
}

std::string_view ScreenRows::shownOf(std::string_view cells, int columns, bool blanksCount) const {
  if (!blanksCount) return shownPart(cells, columns);
  return cells.substr(0, std::min(cells.size(), static_cast<std::size_t>(std::max(columns, 0))));
}

int ScreenRows::cellsOf(const Row& row) const {
  const int text = static_cast<int>(row.text.size());
  return countBlanks_ ? std::max(text, row.cellsKept) : text;
}

bool ScreenRows::wrapped(int row) const {
  return row >= 1 && row <= count() && rows_[static_cast<std::size_t>(row - 1)].wrapped;
}

// Rows from 0 down lie above the window: with 3 rows above, row 0 is index 2 of above_ and row -2
// is index 0. Rows outside both ranges are skipped.
void ScreenRows::runOn(int from, int to) {
  for (int row = from; row <= to; ++row) {
    if (row >= 1 && row <= count()) {
      rows_[static_cast<std::size_t>(row - 1)].wrapped = true;
    } else if (row <= 0 && rowsAbove() + row - 1 >= 0) {
      above_[static_cast<std::size_t>(rowsAbove() + row - 1)].wrapped = true;
    }
  }
}

// The row above window row 1 is the last of above_ only while no foreign rows stand between them,
// hence the test of foreign_. Row count() + 1 is accepted, since the row above it is still in the
// window.
void ScreenRows::endLineAbove(int row) {
  if (!erasingEndsLineAbove_) return;
  if (row >= 2 && row <= count() + 1) {
    rows_[static_cast<std::size_t>(row - 2)].wrapped = false;
  } else if (row == 1 && foreign_ == 0 && !above_.empty()) {
    above_.back().wrapped = false;
  }
}

// Uses the same numbering as rewrap's copy: the rows above first, then the window's rows with the
// foreign ones left out. An index from a Rewrap is good only while neither part has gained or lost
// rows since.
ScreenRows::Row& ScreenRows::rowLaidOut(int index) {
  if (index < rowsAbove()) return above_[static_cast<std::size_t>(index)];
  return rows_[static_cast<std::size_t>(foreign_ + index - rowsAbove())];
}

void ScreenRows::cutLine(const Rewrap& laidOut, int rowAfterTheCut) {
  const int after = laidOut.indexOf(rowAfterTheCut);
  if (after < 1 || after >= static_cast<int>(laidOut.origins_.size())) return;
  auto origin = [&laidOut](int index) { return laidOut.origins_[static_cast<std::size_t>(index)]; };
  // Blank rows that stood with the line only down to the cursor run on for
  // good up to the cut.
  for (int index = after - 2; index >= 0 && origin(index).line == origin(after - 1).line; --index)
    rowLaidOut(index).wrapped = true;
  Row& row = rowLaidOut(after - 1);
  row.wrapped = false;
  // Offsets count cells from the line's start, so the difference is what the row held up to the
  // cut: 80 and 160 give 80. rewrap pads to this length, not to the old width, if the two pieces
  // are joined again.
  row.cellsToTheCut = origin(after).offset - origin(after - 1).offset;
}

// Leaves cellsToTheCut standing, so the joined row is padded to where the cut was and the text
// behind it keeps its offset.
void ScreenRows::joinLine(const Rewrap& laidOut, int rowAfterTheCut) {
  const int after = laidOut.indexOf(rowAfterTheCut);
  if (after >= 1 && after <= static_cast<int>(laidOut.origins_.size()))
    rowLaidOut(after - 1).wrapped = true;
}

// Takes over how the rows form lines but not their text. cellsKept only grows here, and of the
// rows above only the nearest is matched, the one whose line can run on into the window.
void ScreenRows::takeLinesFrom(const ScreenRows& other) {
  auto takeLine = [this](Row& row, const Row& from) {
    row.wrapped = from.wrapped;
    row.cellsToTheCut = from.cellsToTheCut;
    row.cellsKept = std::max(row.cellsKept, cellsOf(from));
  };
  for (std::size_t i = 0; i < rows_.size() && i < other.rows_.size(); ++i)
    takeLine(rows_[i], other.rows_[i]);
  if (!above_.empty() && !other.above_.empty()) takeLine(above_.back(), other.above_.back());
}

void ScreenRows::write(int row, int column, std::string_view text) {
  if (row < 1 || row > count() || column < 1) return;
  std::string& cells = rows_[static_cast<std::size_t>(row - 1)].text;
  std::size_t end = static_cast<std::size_t>(column - 1) + text.size();
  // Writing past the row's end fills the gap with blanks: "ab" at column 5 of an empty row makes
  // it 6 cells long.
  if (cells.size() < end) cells.resize(end, ' ');
  cells.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// Erases the row from a column on and tells whether anything visible went. That has to be settled
// before the resize, as `rest` is a view into the string being shortened.
bool ScreenRows::cut(int row, int fromColumn, int columns) {
  if (row < 1 || row > count()) return false;
  fromColumn = std::max(fromColumn, 1);
  Row& cut = rows_[static_cast<std::size_t>(row - 1)];
  std::string& cells = cut.text;
  std::size_t from = static_cast<std::size_t>(fromColumn - 1);
  std::string_view rest = std::string_view(cells).substr(std::min(cells.size(), from));
  bool shown = fromColumn <= columns &&
               !shownOf(rest, columns - fromColumn + 1, countBlanks_ || cut.wrapped).empty();
  // A partial erase remembers how long the row was, so that where blanks count its line still
  // takes those cells when laid out again. Erasing from column 1 forgets them and also parts the
  // row from the line above.
  cut.cellsKept = fromColumn == 1 ? 0 : std::max(cut.cellsKept, static_cast<int>(cells.size()));
  if (cells.size() > from) cells.resize(from);
  if (fromColumn == 1) {
    cut.wrapped = false;
    cut.cellsToTheCut = 0;
    endLineAbove(row);
  }
  return shown;
}

// A foreign top row is only counted off, never stored. One of the program's is stored only if
// above_ already holds rows; otherwise it is dropped.
void ScreenRows::scroll() {
  if (rows_.empty()) return;
  if (foreign_ > 0) {
    --foreign_;
  } else if (!above_.empty()) {
    // Above a shortened window's top the rows stay in order, for when it grows.
    above_.push_back(rows_.front());
    above_.back().outOfTheHistory = false;
  }
  moveUp();
}

// Stores the top row even when above_ is empty and flags it, which is what lets bringBack and
// takeRowsKeptOutOfTheHistory find it. A foreign top row takes the plain scroll.
void ScreenRows::scrollKeepingTheTop() {
  if (rows_.empty() || foreign_ > 0) return scroll();
  above_.push_back(rows_.front());
  above_.back().outOfTheHistory = true;
  moveUp();
}

// Needs at least one row, which both callers check: begin() + 1 would otherwise pass the end.
void ScreenRows::moveUp() {
  std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
  rows_.back() = Row();
}

// Moves flagged rows back in at the top, limited by `most`, the blank rows at the bottom and the
// unbroken run of flagged rows nearest the window. With 5 asked for, 3 blank and 2 flagged, 2 come
// back. The window keeps its height, since only blank rows fall off below.
int ScreenRows::bringBack(int most) {
  auto blank = [](const Row& row) { return withoutTrailingBlanks(row.text).empty(); };
  auto keptOut = [](const Row& row) { return row.outOfTheHistory; };
  const long room = std::find_if_not(rows_.rbegin(), rows_.rend(), blank) - rows_.rbegin();
  const long kept = std::find_if_not(above_.rbegin(), above_.rend(), keptOut) - above_.rbegin();
  const long back = std::max(std::min({static_cast<long>(most), room, kept}), 0L);
  rows_.insert(rows_.begin(), above_.end() - back, above_.end());
  above_.erase(above_.end() - back, above_.end());
  rows_.resize(rows_.size() - static_cast<std::size_t>(back));
  return static_cast<int>(back);
}

std::vector<std::string> ScreenRows::takeRowsKeptOutOfTheHistory() {
  std::vector<std::string> kept;
  for (const Row& row : above_)
    if (row.outOfTheHistory) kept.push_back(row.text);
  std::erase_if(above_, [](const Row& row) { return row.outOfTheHistory; });
  return kept;
}

bool ScreenRows::keepsRowsOutOfTheHistory() const {
  return std::any_of(above_.begin(), above_.end(),
                     [](const Row& row) { return row.outOfTheHistory; });
}

// Of the rows above, only the flagged ones are measured; trailing blanks count nowhere.
int ScreenRows::widest() const {
  std::size_t widest = 0;
  for (const Row& row : rows_) widest = std::max(widest, withoutTrailingBlanks(row.text).size());
  for (const Row& row : above_)
    if (row.outOfTheHistory) widest = std::max(widest, withoutTrailingBlanks(row.text).size());
  return static_cast<int>(widest);
}

int ScreenRows::clear() {
  int written = 0;
  for (int row = 1; row <= count(); ++row)
    if (!withoutTrailingBlanks(rows_[static_cast<std::size_t>(row - 1)].text).empty())
      written = row;
  // Foreign rows count as written whatever their text here, so the result reaches at least down to
  // the last of them.
  written = std::max(written, foreign_);
  for (Row& row : rows_) row = Row();
  above_.clear();
  foreign_ = 0;
  return written;
}

// Returns how far the rows moved, negative for up. Going from 24 rows to 20 with `keep` at 22
// pushes 2 off the top and returns -2; with `keep` at 20 or less the rows go from the bottom and
// nothing moves. Growing from 20 to 24 with 2 rows above brings both back, returns 2 and leaves 2
// blank rows below.
int ScreenRows::resize(int count, int keep) {
  count = std::max(count, 0);
  int before = this->count();
  int moved = 0;
  if (keep > count) {
    int lost = std::min(keep, before) - count;
    // Rows not the program's stay with the terminal that brought them.
    int foreignLost = std::min(lost, foreign_);
    foreign_ -= foreignLost;
    auto first = above_.insert(above_.end(), rows_.begin() + foreignLost, rows_.begin() + lost);
    for (; first != above_.end(); ++first) first->outOfTheHistory = false;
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

// Blank rows come in at the top and count as foreign, while as many fall off the bottom. The
// return value is the number after clamping to the window's height.
int ScreenRows::belowRowsTakenBack(int count) {
  count = std::clamp(count, 0, this->count());
  rows_.insert(rows_.begin(), static_cast<std::size_t>(count), Row());
  rows_.resize(rows_.size() - static_cast<std::size_t>(count));
  foreign_ = std::min(foreign_ + count, this->count());
  return count;
}

int ScreenRows::lastShown(int columns) const {
  for (int row = count(); row > foreign_; --row)
    if (!shownCells(row, columns).empty()) return row;
  return 0;
}

// Finds the first row of the stretch that runs on down to the cursor's blank row, or -1 if that
// row is not blank or no row stands above the blank ones. With text in row 0 and the cursor in
// blank row 3, the answer is 0, so rows 0 to 2 run on.
long ScreenRows::blankRowsRunOnFrom(const std::vector<Row>& old, long cursorIndex) {
  auto at = [&old](long i) -> const Row& { return old[static_cast<std::size_t>(i)]; };
  auto blank = [&at](long i) {
    return !at(i).wrapped && at(i).cellsToTheCut == 0 && withoutTrailingBlanks(at(i).text).empty();
  };
  if (cursorIndex < 0 || cursorIndex >= static_cast<long>(old.size()) || !blank(cursorIndex))
    return -1;
  long joinFrom = cursorIndex;
  while (joinFrom > 0 && blank(joinFrom - 1)) --joinFrom;
  if (joinFrom == 0) return -1;
  // Where the terminal cut the line above, the blank rows join one another but not the text before
  // the cut, so the stretch starts one row later.
  return at(joinFrom - 1).cellsToTheCut > 0 ? joinFrom : joinFrom - 1;
}

// Changes no row of the window: it works on a copy, and the caller adopts the result through
// placeWindow.
ScreenRows::Rewrap ScreenRows::rewrap(int oldColumns, int columns, int lastRow,
                                      std::optional<TextPlace> cursorOnItsLine) {
  Rewrap laid;
  laid.columns_ = std::max(columns, 1);
  laid.oldColumns_ = std::max(oldColumns, 1);
  laid.firstRow_ = foreign_ + 1;
  lastRow = std::clamp(lastRow, foreign_, count());
  // A line laid out goes to its end, blank rows it runs on into included.
  while (lastRow > foreign_ && lastRow < count() &&
         rows_[static_cast<std::size_t>(lastRow - 1)].wrapped)
    ++lastRow;
  std::vector<Row> old(above_.begin(), above_.end());
  old.insert(old.end(), rows_.begin() + foreign_, rows_.begin() + lastRow);
  laid.aboveRows_ = static_cast<int>(above_.size());
  // The rows from `runsOnFrom` to the one above the cursor's run on into
  // the next: from the line's end, or where the terminal cut it, after the
  // cut.
  const long cursorIndex = cursorOnItsLine ? laid.indexOf(cursorOnItsLine->row) : -1;
  const long runsOnFrom = cursorOnItsLine ? blankRowsRunOnFrom(old, cursorIndex) : -1;
  // A line ends at a row not marked wrapped, or at the last row laid out.
  std::string line;
  for (std::size_t i = 0; i < old.size(); ++i) {
    const Row& row = old[i];
    // Recorded before the row's text is added, while line.size() is still the row's offset and
    // lineStart_.size(), the number of finished lines, is still this line's index.
    laid.origins_.push_back(
        {static_cast<int>(laid.lineStart_.size()), static_cast<int>(line.size()), cellsOf(row)});
    line += row.text;
    const long at = static_cast<long>(i);
    bool runsOn = row.wrapped || (runsOnFrom >= 0 && at >= runsOnFrom && at < cursorIndex);
    if (runsOn && i + 1 < old.size()) {
      // A wrapped row runs on to its last column, blank or not; across a
      // cut joined again, to where the cut was.
      int cells = row.cellsToTheCut > 0 ? row.cellsToTheCut : laid.oldColumns_;
      // Keeps offsets true to the old width: a full row at offset 80 of an 80-column window ends
      // at 160 even if its text stops sooner. With a cut after 30 cells it ends at 110.
      line.resize(static_cast<std::size_t>(laid.origins_.back().offset + cells), ' ');
      continue;
    }
    endLine(laid, line, row);
    line.clear();
  }
  return laid;
}

// Where blanks do not count, the length and the rows taken can differ: 10 cells of text whose last
// row began at offset 80 still take 2 rows of 40, though lineLength_ is 10.
void ScreenRows::endLine(Rewrap& laid, std::string& line, const Row& lastRow) const {
  const int lastRowStart = laid.origins_.back().offset;
  const int cutAt = lastRow.cellsToTheCut > 0 ? lastRowStart + lastRow.cellsToTheCut : 0;
  // Laid out again, a line keeps the blanks written at its end, and the
  // cells its last row keeps, only where they count as cells; elsewhere
  // (GNU screen) the blanks of its last row go, but the cells of the rows
  // that ran on into it still take their rows.
  if (!countBlanks_) line.resize(withoutTrailingBlanks(line).size());
  const std::size_t cells = countBlanks_
                                ? static_cast<std::size_t>(lastRowStart + cellsOf(lastRow))
                                : std::max(line.size(), static_cast<std::size_t>(lastRowStart));
  laid.lineStart_.push_back(laid.size() + 1);
  std::vector<LaidOutRow> rows = layOut(line, cells, laid.columns_);
  for (LaidOutRow& row : rows) {
    Row laidRow{std::move(row.text), row.runsOn};
    if (countBlanks_) laidRow.cellsKept = static_cast<int>(row.cells);
    laid.rows_.push_back(std::move(laidRow));
  }
  const int pieces = static_cast<int>(rows.size());
  // Measures the cut from the start of the last new row: a cut at 100 in a line now 3 rows of 40
  // stands 20 cells into the last one.
  if (cutAt > 0) laid.rows_.back().cellsToTheCut = cutAt - (pieces - 1) * laid.columns_;
  laid.lineRows_.push_back(pieces);
  laid.lineLength_.push_back(static_cast<int>(countBlanks_ ? cells : line.size()));
}

// `top` is the laid-out row that becomes window row 1. At 4, rows 1 to 3 go above; at -1, the
// window starts with 2 foreign rows and laid-out row 1 lands in window row 3. Rows past the bottom
// are dropped.
void ScreenRows::placeWindow(const Rewrap& laidOut, int top, int count) {
  count = std::max(count, 0);
  above_.clear();
  rows_.assign(static_cast<std::size_t>(count), Row());
  foreign_ = std::clamp(1 - top, 0, count);
  for (int i = 1; i <= laidOut.size(); ++i) {
    const Row& row = laidOut.rows_[static_cast<std::size_t>(i - 1)];
    if (i < top) {
      above_.push_back(row);
    } else if (i - top < count) {
      rows_[static_cast<std::size_t>(i - top)] = row;
    }
  }
  // A window that starts below every row laid out (a cursor far behind its
  // line's text) has blank rows above it down to its top.
  for (int i = laidOut.size() + 1; i < top; ++i) above_.emplace_back();
}

const ScreenRows::Rewrap::Origin* ScreenRows::Rewrap::originOf(int row) const {
  int index = indexOf(row);
  if (index < 0 || index >= static_cast<int>(origins_.size())) return nullptr;
  return &origins_[static_cast<std::size_t>(index)];
}

int ScreenRows::Rewrap::firstOfItsLine(int index) const {
  const int line = origins_[static_cast<std::size_t>(index)].line;
  while (index > 0 && origins_[static_cast<std::size_t>(index - 1)].line == line) --index;
  return index;
}

// Guesses from the reported cursor column whether the terminal cut the cursor's line. No cut is
// assumed if the column fits the whole line, with the cursor kept at its offset or pulled back
// behind the text. Otherwise the old row starts are tried as cuts, from the cursor's row upward.
std::optional<ScreenRows::Rewrap::Cut> ScreenRows::Rewrap::cursorsLineCut(TextPlace before,
                                                                          int column) const {
  const Origin* cursorsRow = originOf(before.row);
  if (!cursorsRow) return std::nullopt;
  const int index = indexOf(before.row);
  auto line = static_cast<std::size_t>(cursorsRow->line);
  int kept = offsetOf(*cursorsRow, before);
  int behindTheText = std::min(kept, lineLength_[line]);
  auto columnAt = [this](int offset) { return offset % columns_ + 1; };
  if (columnAt(kept) == column || columnAt(behindTheText) == column) return std::nullopt;
  for (int offset : {kept, behindTheText}) {
    for (int after = index; after >= 1; --after) {
      const Origin& row = origins_[static_cast<std::size_t>(after)];
      if (row.line != cursorsRow->line || row.offset == 0) break;
      // From 80 to 50 columns, a cursor at offset 170 belongs in column 21. If column 11 is
      // reported, a cut at 160 explains it, as 10 cells then lie before the cursor.
      if (row.offset > offset || columnAt(offset - row.offset) != column) continue;
      return Cut{rowOf(after), lineStart_[line],
                 rowsBeforeTheCut(line, row.offset) + (offset - row.offset) / columns_};
    }
  }
  // A cut within an old row is considered only when the window did not get narrower. From 80 to
  // 100 columns, offset 90 reported in column 31 puts the cut at 60.
  if (columns_ < oldColumns_) return std::nullopt;
  for (int offset : {kept, behindTheText}) {
    int cut = offset - (column - 1);
    if (cut > 0 && cut <= lineLength_[line])
      return Cut{Cut::kInsideARow, lineStart_[line], rowsBeforeTheCut(line, cut)};
  }
  return std::nullopt;
}

// A cut at 160 in 50 columns takes 4 rows, but only 3 if the 15 cells before it are blank.
int ScreenRows::Rewrap::rowsBeforeTheCut(std::size_t line, int cut) const {
  // The piece before the cut is a line of its own, without the blanks at
  // its end; an empty one still takes a row.
  int cells = std::min(cut, lineLength_[line]);
  auto cell = [&](int offset) {
    const std::string& text =
        rows_[static_cast<std::size_t>(lineStart_[line] - 1 + offset / columns_)].text;
    auto at = static_cast<std::size_t>(offset % columns_);
    return at < text.size() ? text[at] : ' ';
  };
  while (cells > 0 && cell(cells - 1) == ' ') --cells;
  return std::max(1, (cells + columns_ - 1) / columns_);
}

std::optional<ScreenRows::Rewrap::Cut> ScreenRows::Rewrap::cutAboveTheCursorsLine(
    TextPlace before) const {
  const Origin* cursorsRow = originOf(before.row);
  if (!cursorsRow || cursorsRow->line == 0) return std::nullopt;
  auto line = static_cast<std::size_t>(cursorsRow->line);
  // lineStart_ counts from 1, so subtracting 2 gives the index of the row just above the line,
  // where endLine left the mark of a cut. The first line has no such row and returned earlier.
  if (rows_[static_cast<std::size_t>(lineStart_[line] - 2)].cellsToTheCut == 0) return std::nullopt;
  return Cut{rowOf(firstOfItsLine(indexOf(before.row))), lineStart_[line - 1], 0};
}

// Tries the empty one-row lines above the cursor as part of its line, one more each time, until
// the reported column fits. From 80 to 100 columns, two of them put a cursor at offset 0 at offset
// 160, column 61: one row down instead of two, so the result is 1. It can be negative in a
// narrower window.
std::optional<int> ScreenRows::Rewrap::rowsFewerWithBlankRowsRunOn(TextPlace before,
                                                                   int column) const {
  const Origin* cursorsRow = originOf(before.row);
  if (!cursorsRow) return std::nullopt;
  const int first = firstOfItsLine(indexOf(before.row));
  const int kept = offsetOf(*cursorsRow, before);
  auto lineOf = [this](int i) { return origins_[static_cast<std::size_t>(i)].line; };
  for (int blank = 1; first - blank >= 0; ++blank) {
    const Origin& above = origins_[static_cast<std::size_t>(first - blank)];
    bool aLineOfItsOwn = lineOf(first - blank + 1) != above.line &&
                         (first - blank == 0 || lineOf(first - blank - 1) != above.line);
    if (!aLineOfItsOwn || lineLength_[static_cast<std::size_t>(above.line)] != 0) break;
    int offset = kept + blank * oldColumns_;
    if (offset % columns_ + 1 == column) return blank + kept / columns_ - offset / columns_;
  }
  return std::nullopt;
}

// Translates a place at the old width into a laid-out row and column. Offset 100 at 40 columns is
// 2 rows below its line's start, in column 21.
TextPlace ScreenRows::Rewrap::after(TextPlace before) const {
  int index = indexOf(before.row);
  // Rows not the program's, and places above every row kept above the
  // window, stay as far above the program's rows as they were; a place in
  // a row kept above goes with its character.
  if (before.row < firstRow_ && (before.row >= 1 || index < 0 || firstRow_ > 1))
    return {before.row - firstRow_ + 1, before.column};
  // Places below the last row laid out keep their distance from it and their column.
  if (index >= static_cast<int>(origins_.size())) {
    int below = index - static_cast<int>(origins_.size()) + 1;
    return {size() + below, before.column};
  }
  const Origin& origin = origins_[static_cast<std::size_t>(index)];
  int offset = offsetOf(origin, before);
  return {lineStart_[static_cast<std::size_t>(origin.line)] + offset / columns_,
          offset % columns_ + 1};
}

// A cursor standing beyond its text is pulled back to just behind it. Behind 80 cells at 40
// columns that is column 1 of the row after the line's last, which cursorRow relies on.
TextPlace ScreenRows::Rewrap::cursorBehindItsText(TextPlace before) const {
  const Origin* origin = originOf(before.row);
  if (!origin) return after(before);
  auto line = static_cast<std::size_t>(origin->line);
  int offset = std::min(offsetOf(*origin, before), lineLength_[line]);
  return {lineStart_[line] + offset / columns_, offset % columns_ + 1};
}

// 0 means the place is in no row laid out; laid-out rows count from 1.
int ScreenRows::Rewrap::lastRowOfItsLine(TextPlace before) const {
  const Origin* origin = originOf(before.row);
  if (!origin) return 0;
  auto line = static_cast<std::size_t>(origin->line);
  return lineStart_[line] + lineRows_[line] - 1;
}

int ScreenRows::Rewrap::cursorRow(TextPlace before, int reportedColumn) const {
  const Origin* origin = originOf(before.row);
  if (!origin || before.column - 1 < origin->length) return after(before).row;
  // Behind a line that fills its last row the cursor stands at that row's
  // edge, or at the start of the row below: the column reported tells.
  TextPlace end = cursorBehindItsText(before);
  bool fillsItsLastRow = end.column == 1 && lineLength_[static_cast<std::size_t>(origin->line)] > 0;
  // With a single column the report is 1 wherever the cursor stands, so it cannot tell the two
  // places apart and the line's last row is taken.
  if (fillsItsLastRow && columns_ > 1 && reportedColumn == 1) return end.row;
  return lastRowOfItsLine(before);
}

}  // namespace brasswick
