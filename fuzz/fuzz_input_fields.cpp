// Console::inputFields with its line editor over any key stream, on the
// in-memory screen of any size from 20 by 5 to 132 by 60.
//
// Input: the header and keys of scripted_ends.h, with two more header bytes
// after the first four:
//   byte 4  the field kinds: 1 + (b & 7) fields; bit i of byte 5 makes field
//           i a number field
//   byte 5  (see byte 4)
//   byte 6  the prompt: b & 3 picks "", "X", "ENTER CHOICE " or a prompt
//           wider than the screen; bit 2 adds the question mark
// Lines are asked for again and again until the input ends or breaks.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/console.h"
#include "fuzz_check.h"
#include "numeric/run_error.h"
#include "scripted_ends.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brasswick;
  using namespace brasswick::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const ScriptHeader header = readHeader(input);
  std::uint8_t extra[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 3 && i < input.size(); ++i) extra[i] = input[i];
  input = input.subspan(input.size() < 3 ? input.size() : 3);

  std::vector<FieldKind> kinds(1 + (extra[0] & 7));
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    kinds[i] = (extra[1] >> i) & 1 ? FieldKind::kNumberField : FieldKind::kTextField;
  }
  const std::array<std::string, 4> prompts = {"", "X", "ENTER CHOICE ", std::string(150, 'P')};
  const std::string& prompt = prompts[extra[2] & 3];
  const bool questionMark = (extra[2] & 4) != 0;

  CheckedScreen screen(header.size);
  FuzzKeyboard keyboard(header.breakAtPoll);
  loadKeys(input, keyboard);
  Console console(screen, keyboard);

  try {
    for (;;) {
      std::vector<FieldValue> values = console.inputFields(prompt, questionMark, kinds);
      check(values.size() == kinds.size(), "one value for each field");
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (kinds[i] == FieldKind::kNumberField) {
          check(std::holds_alternative<double>(values[i]), "a number field gives a double");
          const double number = std::get<double>(values[i]);
          check(std::isfinite(number), "a number field gives a finite double");
          console.writeNumber(number);
        } else {
          check(std::holds_alternative<std::string>(values[i]), "a text field gives a text");
          const std::string& text = std::get<std::string>(values[i]);
          check(text.size() <= kMaxLineLength, "a text field fits the line");
          console.writeText(text);
        }
      }
      console.endLine();
    }
  } catch (const BreakRequest&) {
  } catch (const EndOfInput&) {
  } catch (const RunError& error) {
    check(error.code() == kInputPastEndOfFile, "inputFields raises only Input past end of file");
  }
  return 0;
}
