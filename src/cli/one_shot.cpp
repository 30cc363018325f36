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

ArcResult arcText(const InverseEntry& entry, std::string_view notation, TrigFunction function,
                  int places) {
  ArcResult result;
  result.text = collect(places, [&](Calculator& calculator) {
    result.hasAngle = writeInverseResult(calculator, entry, function);
  });
  // The echo's number alone does not say which notation it was read in.
  result.text.insert(result.text.find('\n'), "  (" + std::string(notation) + ")");
  return result;
}

std::vector<long double> arcAngles(const InverseEntry& entry, TrigFunction function) {
  const std::optional<long double> principal = inverseAngle(function, entry.naturalValue);
  if (!principal) return {};
  const long double a = *principal;
  // The haversine's principal angle runs to 180 degrees: A and 360 - A.
  if (function == TrigFunction::kHaversine) return {a, 360 - a};
  return {a, 180 + a, 180 - a, 360 - a};
}

}  // namespace brasswick
