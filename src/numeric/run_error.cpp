#include "numeric/run_error.h"

#include <cstdio>
#include <string>

namespace brasswick {
namespace {

constexpr std::string_view kModuleName = "BRASSWK ";  // always 8 characters

int g_currentSection = 0;  // 0 until the first numbered section begins

// FNV-1a, 32 bits: the same text always folds to the same value.
constexpr std::uint32_t kFnvBasis = 2166136261u;

std::uint32_t fold(std::uint32_t hash, std::string_view text) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::uint32_t fold(std::uint32_t hash, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    hash ^= (value >> (8 * i)) & 0xFFu;
    hash *= 16777619u;
  }
  return hash;
}

std::uint16_t halves(std::uint32_t hash) {
  return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFFu));
}

// The segment stands for the section, the offset for the step that raised
// the error, by its name: the same step in the same section always gives the
// same address, wherever its code sits in the source.
std::uint32_t addressOf(int section, std::string_view step) {
  const std::uint16_t segment = halves(fold(kFnvBasis, static_cast<std::uint32_t>(section)));
  const std::uint16_t offset = halves(fold(kFnvBasis, step));
  return static_cast<std::uint32_t>(segment) << 16 | offset;
}

}  // namespace

std::string_view errorMessage(int code) {
  // Every message is a literal, so what() may hand out its data().
  switch (code) {
    case kIllegalFunctionCall:
      return "Illegal function call";
    case kOverflow:
      return "Overflow";
    case kDivisionByZero:
      return "Division by zero";
    case kTypeMismatch:
      return "Type mismatch";
    case kInputPastEndOfFile:
      return "Input past end of file";
    default:
      return "Unprintable error";
  }
}

RunError::RunError(int code, int section, std::uint32_t address)
    : code_(code), section_(section), address_(address) {}

const char* RunError::what() const noexcept { return message().data(); }

void raiseError(int code, std::string_view step) {
  const int section = currentSection();
  throw RunError(code, section, addressOf(section, step));
}

int currentSection() { return g_currentSection; }

SectionScope::SectionScope(int section) : saved_(g_currentSection) { g_currentSection = section; }

SectionScope::~SectionScope() { g_currentSection = saved_; }

std::string errorReport(const RunError& error) {
  std::string report(error.message());
  report += " in ";
  report += "line ";
  if (error.section() == 0) {
    report += "No line number in ";
  } else {
    report += std::to_string(error.section());
    report += " of ";
  }
  report += "module ";
  report += kModuleName;
  report += " at address ";
  char location[10];
  std::snprintf(location, sizeof location, "%04X:%04X",
                static_cast<unsigned>(error.address() >> 16),
                static_cast<unsigned>(error.address() & 0xFFFFu));
  report += location;
  return report;
}

}  // namespace brasswick
