// An in-memory console for dialogue tests: a screen of cells and a scripted
// keyboard, both open to inspection.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "support/memory_ends.h"

namespace brasswick::support {

struct Dialogue {
  explicit Dialogue(ScreenSize size = {}) : screen(size), console(screen, keyboard) {}

  // The rows of the text area, trailing blanks removed.
  std::vector<std::string> textRows() const {
    std::vector<std::string> rows = screen.rows();
    rows.pop_back();
    return rows;
  }

  MemoryScreen screen;
  ScriptedKeyboard keyboard;
  Console console;
};

}  // namespace brasswick::support
