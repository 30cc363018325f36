// Run-time errors: the five faults the program can raise, the numbered
// section that an error report names, and the one-line report itself.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace brasswick {

inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kInputPastEndOfFile = 62;

// The message of an error code; "Unprintable error" for a code without one.
std::string_view errorMessage(int code);

// A raised error. It remembers the section that was current when it was
// raised and an address that stands for the raising step.
class RunError : public std::exception {
 public:
  RunError(int code, int section, std::uint32_t address);

  int code() const { return code_; }
  int section() const { return section_; }            // 0: before the first section
  std::uint32_t address() const { return address_; }  // segment << 16 | offset
  std::string_view message() const { return errorMessage(code_); }
  const char* what() const noexcept override;

 private:
  int code_;
  int section_;
  std::uint32_t address_;
};

// Raises `code` in the current section. The step is the failing step's
// name (numeric/report_steps.h); the address is made of the section and the
// step, so that the same step always reports the same address, however the
// code around it is edited:
// segment = the 32-bit FNV-1a hash of the section number's four bytes (least
// significant first), offset = that of the step's name, each folded to 16
// bits as its upper half XOR its lower half.
[[noreturn]] void raiseError(int code, std::string_view step);

// The numbered section in which the program currently runs.
int currentSection();

// Sets the current section for its lifetime and gives the caller's section
// back when it ends, however it ends.
class SectionScope {
 public:
  explicit SectionScope(int section);
  ~SectionScope();
  SectionScope(const SectionScope&) = delete;
  SectionScope& operator=(const SectionScope&) = delete;

 private:
  int saved_;
};

// "<message> in line <n> of module BRASSWK  at address XXXX:XXXX"; before
// the first section the line number reads "No line number in ".
std::string errorReport(const RunError& error);

}  // namespace brasswick
