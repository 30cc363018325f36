/*
 * Walks a typed line once, left to right, with one position that the readers advance. splitFields
 * skips blanks, lets readTextField or readNumberField take a field by its kind, then demands a
 * comma, or the end of the line after the last field. The first misfit abandons the whole line, so
 * the values gathered before it are dropped too.
 */
#include "console/fields.h"

#include <string>
#include <utility>

#include "numeric/blanks.h"
#include "numeric/number_text.h"

namespace brasswick {
namespace {

std::size_t skipBlanks(std::string_view line, std::size_t pos) {
  while (pos < line.size() && isBlankBetween(line[pos])) ++pos;
  return pos;
}

// Leaves `pos` on the comma or behind the closing quote. A quoted field keeps its commas and
// blanks, and one without a closing quote runs to the end of the line.
std::string readTextField(std::string_view line, std::size_t& pos) {
  if (pos < line.size() && line[pos] == '"') {
    std::size_t close = line.find('"', pos + 1);
    std::size_t end = close == std::string_view::npos ? line.size() : close;
    std::string text(line.substr(pos + 1, end - pos - 1));
    pos = close == std::string_view::npos ? line.size() : close + 1;
    return text;
  }
  std::size_t end = line.find(',', pos);
  if (end == std::string_view::npos) end = line.size();
  std::string_view text = line.substr(pos, end - pos);
  while (!text.empty() && isTrailingBlank(text.back())) text.remove_suffix(1);
  pos = end;
  return std::string(text);
}

// A blank ends the number in a field, so "12 34" is two numbers, not 1234.
// Nothing for a field with more than its number; nothing and the error's
// code for a number that fails to convert.
std::optional<double> readNumberField(std::string_view line, std::size_t& pos, int& error) {
  std::size_t end = pos;
  while (end < line.size() && !isBlankBetween(line[end]) && line[end] != ',') ++end;
  std::string_view token = line.substr(pos, end - pos);
  const NumberReading number = readNumberText(token);
  error = number.error;
  // On failure `pos` stays at the start of the token.
  if (error != 0 || number.number.next != token.size()) return std::nullopt;
  pos = end;
  return number.number.value;
}

}  // namespace

SplitLine splitFields(std::string_view line, std::span<const FieldKind> kinds) {
  std::vector<FieldValue> values;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    pos = skipBlanks(line, pos);
    if (kinds[i] == FieldKind::kTextField) {
      values.emplace_back(readTextField(line, pos));
    } else {
      int error = 0;
      std::optional<double> number = readNumberField(line, pos, error);
      if (!number) return {std::nullopt, error};
      values.emplace_back(*number);
    }
    pos = skipBlanks(line, pos);
    bool last = i + 1 == kinds.size();
    if (last) {
      if (pos != line.size()) return {};
    } else {
      // With two text kinds, "a" fails here for want of a comma, while "a,b,c" fails above because
      // ",c" is left over.
      if (pos >= line.size() || line[pos] != ',') return {};
      // This may reach the end of the line: "a," then gives an empty second text field.
      ++pos;
    }
  }
  return {std::move(values)};
}

}  // namespace brasswick
