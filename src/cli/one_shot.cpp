#include "cli/one_shot.h"

#include "angle/function_table.h"
#include "cli/text_ends.h"
#include "inverse/inverse_functions.h"
#include "inverse/number_entry.h"
#include "menus/decimal_places.h"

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

ArcResult arcText(double value, Notation notation, TrigFunction function, int places) {
  InverseEntry entry;
  entry.typedNumber = value;
  entry.notation = notation;
  naturalFromNotation(entry);
  ArcResult result;
  result.text = collect(places, [&](Calculator& calculator) {
    result.hasAngle = writeInverseResult(calculator, entry, function);
  });
  return result;
}

}  // namespace brasswick
