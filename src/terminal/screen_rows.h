// What the text area of the screen holds, row by row, kept by the screen end
// so that it can draw itself again: each row at its full length, wider than
// the window or not, and the rows that a window grown short pushed above its
// top, to bring back when it grows again. No terminal is involved here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brasswick {

// What a window `columns` wide shows of a row, without its trailing blanks.
std::string_view shownPart(std::string_view row, int columns);

class ScreenRows {
 public:
  explicit ScreenRows(int count);

  int count() const { return static_cast<int>(rows_.size()); }
  // Rows count from 1; a row outside the text area reads as blank.
  std::string_view row(int row) const;
  int rowsAbove() const { return static_cast<int>(above_.size()); }

  // Writes `text` into the cells of a row from a column on, blanks filling
  // any gap before it.
  void write(int row, int column, std::string_view text);
  // Cuts a row from a column on. True when a window `columns` wide showed
  // something there.
  bool cut(int row, int fromColumn, int columns);

  // Every row moves up one and the last is blank. The top row is gone, or,
  // while rows stand above a short window, joins them.
  void scroll();
  // Every row blank and nothing above. Returns the last row that held text,
  // 0 for none.
  int clear();

  // The text area has `count` rows now. The row `keep` stays in it: when it
  // would fall off, the rows above leave the top; when the area grows, rows
  // from above come back first. Returns how far the rows moved (up is
  // negative).
  int resize(int count, int keep);

  // The last row that shows text in a window `columns` wide, 0 for none.
  int lastShown(int columns) const;

  // Rows at the top that are not the program's: the terminal brought them
  // back from its history when the window grew. They are never drawn over,
  // and leave by scrolling and clearing as any row does. Makes room for
  // them by dropping blank rows at the bottom, at most as many as there
  // are; returns how many rows came in.
  int takeForeignRows(int count);
  int foreignRows() const { return foreign_; }
  // The top `count` rows left the window for the terminal's history, further
  // than resize moved them: every row moves up that far, blank rows coming
  // in at the bottom. Returns how many of those were the program's.
  int dropTop(int count);

 private:
  std::vector<std::string> rows_;   // code page 437, full length
  std::vector<std::string> above_;  // the last nearest the top
  int foreign_ = 0;                 // rows 1 to foreign_ are not the program's
};

}  // namespace brasswick
