/*
 * Asks the console for a single number field; taking element 0 as a double relies on kOneNumber
 * naming just that field.
 */
#include "inverse/number_field.h"

#include <variant>

namespace brasswick {

double enterOneNumber(Console& console, std::string_view prompt) {
  static constexpr FieldKind kOneNumber[] = {FieldKind::kNumberField};
  return std::get<double>(console.inputFields(prompt, true, kOneNumber)[0]);
}

}  // namespace brasswick
