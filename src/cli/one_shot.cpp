#include "cli/one_shot.h"

#include "angle/function_table.h"
#include "cli/text_ends.h"
#include "dialogue/fraction_pattern.h"
#include "inverse/inverse_functions.h"
#include "inverse/number_entry.h"

namespace brasswick {
namespace {

// Runs `write` on a calculator with `places` decimal places over a console
// that collects plain text; returns the text.
template <typename Write>
std::string collect(int places, Write write) {
  TextScreen screen;
  NoKeys keys;
  Console console(screen, keys);
  Calculator calculator{console, {}};
  calculator.state.decimalPlaces = places;
  calculator.state.fractionPattern = fractionPatternFor(places);
  write(calculator);
  return screen.text();
}

}  // namespace

std::string pageText(AngleArgument angle, int places) {
  std::string text = collect(places, [&](Calculator& calculator) {
    showFunctionPage(calculator, angle.degrees, angle.minutes);
  });
  // The screen's empty line under the cosine's rows belongs to the pause.
  if (text.ends_with("\n\n")) text.pop_back();
  return text;
}

std::string arcText(const InverseEntry& entry, std::string_view notation, TrigFunction function,
                    int places) {
  std::string text = collect(
      places, [&](Calculator& calculator) { writeInverseResult(calculator, entry, function); });
  // The echo's number alone does not say which notation it was read in.
  text.insert(text.find('\n'), "  (" + std::string(notation) + ")");
  return text;
}

}  // namespace brasswick
