/*
 * Asks for one field under the prompted-entry section, dropping waiting keys before the prompt is
 * written; enterNumber builds on enterField and converts its text.
 */
#include "dialogue/prompted_entry.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "dialogue/report_sections.h"
#include "numeric/number_text.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

// Text even where a number is wanted, so that an empty answer can be told from a typed 0.
constexpr std::array<FieldKind, 1> kOneTextField{FieldKind::kTextField};

}  // namespace

void enterNumber(Console& console, double& value) {
  // Still open once enterField has closed its own scope, so an error from parseNumber also falls
  // in this section.
  SectionScope section(section::kPromptedEntry);
  const std::string text = enterField(console, value);
  if (text.empty()) return;
  value = parseNumber(text).value;
}

std::string enterField(Console& console, double value, bool (*refuse)(std::string_view text)) {
  SectionScope section(section::kPromptedEntry);
  // Keys typed while the previous screen was written are not an answer to
  // the prompt that follows it.
  console.discardWaitingKeys();
  console.writeText(" [");
  console.writeNumber(value);
  console.writeText("] ");
  // Stays empty when there is no `refuse`.
  Console::FieldsCheck check;
  if (refuse) {
    check = [refuse](const std::vector<FieldValue>& fields) {
      return refuse(std::get<std::string>(fields[0]));
    };
  }
  std::vector<FieldValue> fields = console.inputFields("", true, kOneTextField, check);
  return std::get<std::string>(fields[0]);
}

void waitForEnter(Console& console) {
  SectionScope section(section::kPromptedEntry);
  console.discardWaitingKeys();
  console.inputFields("PRESS ENTER TO CONTINUE ", true, kOneTextField);
}

}  // namespace brasswick
