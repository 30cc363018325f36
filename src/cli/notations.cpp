#include "cli/notations.h"

#include <array>
#include <cmath>
#include <string>

#include "cli/arguments.h"

namespace brasswick {
namespace {

constexpr std::array<std::string_view, 4> kNames = {"natural", "log", "tabular", "log10"};

bool isWholeNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The page's form of a logarithm, its characteristic and its mantissa apart:
// "-1. .69897" and "(9) .69897" give "-1.69897" and "9.69897" in their
// notations; any other text gives nothing.
std::optional<std::pair<std::string, ValueNotation>> pageForm(std::string_view text) {
  const std::size_t blank = text.find_first_of(" \t");
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view characteristic = text.substr(0, blank);
  const std::string_view mantissa = trimmed(text.substr(blank));
  if (mantissa.size() < 2 || mantissa[0] != '.' ||
      mantissa.find_first_not_of("0123456789", 1) != std::string_view::npos) {
    return std::nullopt;
  }
  if (characteristic.size() > 2 && characteristic.front() == '(' && characteristic.back() == ')' &&
      isWholeNumber(characteristic.substr(1, characteristic.size() - 2))) {
    return std::pair{
        std::string(characteristic.substr(1, characteristic.size() - 2)) + std::string(mantissa),
        ValueNotation::kTabular};
  }
  if (characteristic.size() > 1 && characteristic.back() == '.' &&
      isWholeNumber(characteristic.substr(0, characteristic.size() - 1))) {
    return std::pair{
        std::string(characteristic.substr(0, characteristic.size() - 1)) + std::string(mantissa),
        ValueNotation::kLog};
  }
  return std::nullopt;
}

}  // namespace

ValueNotation readNotation(std::string_view name) {
  const std::string folded = lowerCase(name);
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == folded) return static_cast<ValueNotation>(i);
  }
  throw UsageError{"unknown notation " + quoted(name) + " (natural, log, tabular or log10)"};
}

std::string_view notationName(ValueNotation notation) {
  return kNames[static_cast<std::size_t>(notation)];
}

NotatedValue readNotatedValue(std::string_view text, std::optional<ValueNotation> given) {
  const auto form = pageForm(trimmed(text));
  if (!form) return {readNumber(text, "the value"), given.value_or(ValueNotation::kNatural)};
  if (given && *given != form->second) {
    throw UsageError{"the value " + quoted(text) + " is written in the " +
                     std::string(notationName(form->second)) + " notation, not " +
                     std::string(notationName(*given))};
  }
  return {readNumber(form->first, "the value"), form->second};
}

InverseEntry inverseEntryFor(NotatedValue value) {
  InverseEntry entry;
  entry.typedNumber = value.number;
  switch (value.notation) {
    case ValueNotation::kNatural:
      entry.notation = Notation::kNatural;
      break;
    case ValueNotation::kLog:
      entry.notation = Notation::kSignedCharacteristic;
      break;
    case ValueNotation::kTabular:
      entry.notation = Notation::kTabular;
      break;
    case ValueNotation::kLog10:
      // Not a notation of the dialogue: the value is the logarithm itself.
      entry.notation = Notation::kSignedCharacteristic;
      entry.naturalValue = std::pow(10.0L, static_cast<long double>(value.number));
      return entry;
  }
  naturalFromNotation(entry);
  return entry;
}

}  // namespace brasswick
