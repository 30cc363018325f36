// A terminal emulator (libvterm) that the screen end's bytes are fed to, so
// that a test reads what a terminal window would show: its rows, its cursor
// and the rows it scrolled into its history, and hears what the terminal
// answers to a question. Rows and columns count from 1; characters other
// than ASCII read as '?'. It lays no line out again at a new width, as the
// xterm family does not.
#pragma once

#include <vterm.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brasswick::support {

class EmulatedTerminal {
 public:
  EmulatedTerminal(int columns, int rows) : columns_(columns), rows_(rows) {
    vterm_ = vterm_new(rows, columns);
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    static const VTermScreenCallbacks callbacks = [] {
      VTermScreenCallbacks c{};
      c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
        if (prop == VTERM_PROP_CURSORVISIBLE)
          static_cast<EmulatedTerminal*>(user)->cursorVisible_ = value->boolean != 0;
        return 1;
      };
      c.sb_pushline = [](int columns, const VTermScreenCell* cells, void* user) {
        static_cast<EmulatedTerminal*>(user)->history_.push_back(text(cells, columns));
        return 1;
      };
      return c;
    }();
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_output_set_callback(
        vterm_,
        [](const char* bytes, std::size_t length, void* user) {
          static_cast<EmulatedTerminal*>(user)->answers_.append(bytes, length);
        },
        this);
    vterm_screen_reset(screen_, 1);
  }
  ~EmulatedTerminal() { vterm_free(vterm_); }
  EmulatedTerminal(const EmulatedTerminal&) = delete;
  EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

  void feed(std::string_view bytes) { vterm_input_write(vterm_, bytes.data(), bytes.size()); }
  // What the terminal answers to the bytes, as it would send them back.
  std::string answerTo(std::string_view question) {
    answers_.clear();
    feed(question);
    return std::exchange(answers_, {});
  }
  void resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    vterm_set_size(vterm_, rows, columns);
  }

  // A row as shown, without trailing blanks.
  std::string row(int row) const {
    std::vector<VTermScreenCell> cells(static_cast<std::size_t>(columns_));
    for (int column = 0; column < columns_; ++column)
      vterm_screen_get_cell(screen_, VTermPos{row - 1, column},
                            &cells[static_cast<std::size_t>(column)]);
    return text(cells.data(), columns_);
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> all;
    for (int r = 1; r <= rows_; ++r) all.push_back(row(r));
    return all;
  }
  // The rows that left the screen's top, the oldest first.
  const std::vector<std::string>& history() const { return history_; }

  int cursorRow() const { return cursor().row + 1; }
  int cursorColumn() const { return cursor().col + 1; }
  bool cursorVisible() const { return cursorVisible_; }

 private:
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int columns_;
  int rows_;
  bool cursorVisible_ = true;
  std::vector<std::string> history_;
  std::string answers_;

  VTermPos cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position;
  }
  static std::string text(const VTermScreenCell* cells, int columns) {
    std::string out;
    for (int column = 0; column < columns; ++column) {
      uint32_t c = cells[column].chars[0];
      out += c == 0 ? ' ' : c < 0x80 ? static_cast<char>(c) : '?';
    }
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
  }
};

}  // namespace brasswick::support
