// The whole dialogue, runCalculator, on the in-memory screen of any size
// from 20 by 5 to 132 by 60, over any keys in any chunks.
//
// Input: the header and keys of scripted_ends.h. The run ends when the
// chunks are used up at the latest: a wait then ends the input.

#include <cstddef>
#include <cstdint>
#include <span>

#include "console/console.h"
#include "dialogue/calculator.h"
#include "fuzz_check.h"
#include "menus/main_menu.h"
#include "numeric/run_error.h"
#include "scripted_ends.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brasswick;
  using namespace brasswick::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const ScriptHeader header = readHeader(input);
  CheckedScreen screen(header.size);
  FuzzKeyboard keyboard(header.breakAtPoll);
  loadKeys(input, keyboard);
  Console console(screen, keyboard);

  const int status = runCalculator(console);
  check(status == 0 || status == kIllegalFunctionCall || status == kOverflow ||
            status == kDivisionByZero || status == kTypeMismatch || status == kInputPastEndOfFile,
        "exit status 0, 5, 6, 11, 13 or 62");
  return 0;
}
