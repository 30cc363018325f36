// The checks of the fuzz targets: a failed one aborts, so that the fuzzer
// keeps the input and shows the message above the stack.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace brasswick::fuzz {

[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline void check(bool ok, const char* what) {
  if (!ok) fail(what);
}

// The same with the numbers that were wrong.
template <typename... Numbers>
void check(bool ok, const char* what, Numbers... numbers) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check values:");
  ((std::fprintf(stderr, " %.17g", static_cast<double>(numbers))), ...);
  std::fprintf(stderr, "\n");
  fail(what);
}

}  // namespace brasswick::fuzz
