/*
 * Reads a function value typed in one of several notations and prepares it for the inverse
 * calculation. readNotatedValue tries the page's two-part form first, then an infinity or a number
 * in the notation given. It fills a NotatedValue with the number as typed, once as a double and
 * once as a Decimal, and with the exact value it stands for. inverseEntryFor computes from that
 * exact value, so its arithmetic only has to tell a logarithm from a natural value.
 */
#include "cli/notations.h"

#include <array>
#include <cmath>
#include <string>

#include "cli/arguments.h"

namespace brasswick {
namespace {

// Indexed by ValueNotation: readNotation casts an index to the enum and notationName casts back,
// so the order must be the enum's.
constexpr std::array<std::string_view, 4> kNames = {"natural", "log", "tabular", "log10"};

bool isWholeNumber(std::string_view text) {
  // Only a minus is taken as a sign: "-1" passes, "+1" and a lone "-" do not.
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The page's form of a logarithm, its characteristic and its mantissa apart:
// "-1. .69897" and "(9) .69897" give "-1.69897" and "9.69897" in their
// notations, and the logarithm itself, the characteristic (less 10 for the
// tabular form) plus the mantissa; any other text gives nothing.
struct PageForm {
  std::string joined;
  ValueNotation notation;
  Decimal logarithm;
};

std::optional<PageForm> pageForm(std::string_view text) {
  const std::size_t blank = text.find_first_of(" \t");
  if (blank == std::string_view::npos) return std::nullopt;
  std::string_view characteristic = text.substr(0, blank);
  const std::string_view mantissa = trimmed(text.substr(blank));
  // A point and at least one digit, nothing else: "." and ".69 897" are no mantissa.
  if (mantissa.size() < 2 || mantissa[0] != '.' ||
      mantissa.find_first_not_of("0123456789", 1) != std::string_view::npos) {
    return std::nullopt;
  }
  ValueNotation notation = ValueNotation::kLog;
  // The size tests make sure that something is left once the brackets or the point are taken off.
  if (characteristic.size() > 2 && characteristic.front() == '(' && characteristic.back() == ')') {
    notation = ValueNotation::kTabular;
    characteristic = characteristic.substr(1, characteristic.size() - 2);
  } else if (characteristic.size() > 1 && characteristic.back() == '.') {
    characteristic.remove_suffix(1);
  } else {
    return std::nullopt;
  }
  // A characteristic too wide for its field is marked.
  if (characteristic.starts_with('%')) characteristic.remove_prefix(1);
  if (!isWholeNumber(characteristic)) return std::nullopt;
  // The texts are joined, not added: "-1" and ".69897" give "-1.69897" as typed, while the sum
  // below gives -1 + 0.69897 = -0.30103. For "(9) .69897" the logarithm is 9.69897 - 10, the same
  // value.
  const std::string joined = std::string(characteristic) + std::string(mantissa);
  Decimal logarithm = sum(readExactNumber(characteristic, "the characteristic"),
                          readExactNumber(mantissa, "the mantissa"));
  if (notation == ValueNotation::kTabular) logarithm = sum(logarithm, decimalOf(-10));
  return PageForm{joined, notation, logarithm};
}

// "inf", "∞" and their signed forms, as the table writes infinities.
std::optional<bool> infinity(std::string_view text) {
  // The result is the sign, true for minus; an empty result means that the text is no infinity.
  bool negative = false;
  if (text.starts_with('-') || text.starts_with('+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text == "inf" || text == "\u221E") return negative;
  return std::nullopt;
}

// The exact value a number stands for in its notation.
ExactValue exactValueOf(const Decimal& number, ValueNotation notation) {
  switch (notation) {
    case ValueNotation::kNatural:
      // The two flags say whether the number is a logarithm and whether it is infinite.
      return {number, false, false};
    case ValueNotation::kLog:
      return {logarithmOfSignedForm(number), true, false};
    case ValueNotation::kTabular:
      return {logarithmOfTabular(number), true, false};
    case ValueNotation::kLog10:
      return {number, true, false};
  }
  return {};
}

}  // namespace

ValueNotation readNotation(std::string_view name) {
  // Names are compared in lower case, but the refusal quotes the name as typed.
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
  std::string_view number = trimmed(text);
  const auto form = pageForm(number);
  NotatedValue value;
  if (form) {
    // A page form shows its own notation, so a different one given is refused as a contradiction,
    // not converted.
    if (given && *given != form->notation) {
      throw UsageError{"the value " + quoted(text) + " is written in the " +
                       std::string(notationName(form->notation)) + " notation, not " +
                       std::string(notationName(*given))};
    }
    value.notation = form->notation;
    value.number = readNumber(form->joined, "the value");
    value.written = readExactNumber(form->joined, "the value");
    value.exact = {form->logarithm, true, false};
    return value;
  }
  value.notation = given.value_or(ValueNotation::kNatural);
  // The mark of a field too narrow for the number: "%114591.55903".
  if (number.starts_with('%')) number = trimmed(number.substr(1));
  if (const std::optional<bool> negative = infinity(number)) {
    value.infinite = true;
    value.number = *negative ? -HUGE_VAL : HUGE_VAL;
    // The digit 1 is only there to carry the sign; the infinite flag tells that it is no value.
    value.written = makeDecimal(*negative, "1", 0);
    value.exact = {value.written, value.notation != ValueNotation::kNatural, true};
    return value;
  }
  value.number = readNumber(number, "the value");
  value.written = readExactNumber(number, "the value");
  value.exact = exactValueOf(value.written, value.notation);
  return value;
}

InverseEntry inverseEntryFor(const NotatedValue& value) {
  InverseEntry entry;
  entry.typedNumber = value.number;
  // kLog and kLog10 both become kSignedCharacteristic; kTabular is set apart below.
  entry.notation = value.notation == ValueNotation::kNatural ? Notation::kNatural
                                                             : Notation::kSignedCharacteristic;
  if (value.notation == ValueNotation::kTabular) entry.notation = Notation::kTabular;
  // An infinity leaves writtenNumber at its default, since its Decimal holds only a sign.
  if (!value.infinite) entry.writtenNumber = value.written;
  const ExactValue& exact = value.exact;
  if (exact.isInfinite) {
    // A logarithm of minus infinity stands for the natural value 0.
    entry.naturalValue = exact.isLogarithm && exact.number.negative ? 0 : HUGE_VALL;
  } else if (exact.isLogarithm) {
    // "(9) .69897" arrives here as -0.30103 and gives about 0.5.
    entry.naturalValue = std::pow(10.0L, approximate(exact.number));
  } else {
    entry.naturalValue = approximate(exact.number);
  }
  return entry;
}

}  // namespace brasswick
