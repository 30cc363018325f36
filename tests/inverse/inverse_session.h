// A calculator on the in-memory console for the inverse-path tests, and a
// run of the path that stops where the typed script ends.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "dialogue/calculator.h"
#include "inverse/inverse_path.h"
#include "numeric/run_error.h"
#include "support/memory_ends.h"

namespace brasswick {

struct InverseSession {
  MemoryScreen screen;
  ScriptedKeyboard keyboard;
  Console console{screen, keyboard};
  Calculator calculator{console, {}};

  // Types each line (Enter added) as the answer to the next prompt, runs the
  // path and returns the error that ended it, if any. A script without the
  // answer to the pause ends in "Input past end of file" there, with the
  // result screen still showing.
  std::optional<RunError> run(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) keyboard.type(std::string(line) + "\r");
    try {
      runInversePath(calculator);
    } catch (const RunError& error) {
      return error;
    }
    return std::nullopt;
  }

  // Rows 1 to n of the screen.
  std::vector<std::string> rows(int n) const {
    std::vector<std::string> all = screen.rows();
    all.resize(static_cast<std::size_t>(n));
    return all;
  }
};

}  // namespace brasswick
