// The number text conversions beside the standard library's nearest
// equivalents, on values like those the screens show.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numeric/number_text.h"
#include "numeric/pattern.h"

namespace brasswick {
namespace {

// Natural values of the trigonometric functions from 1e-12 to 1e5, some
// negative, whole numbers, and angles in degrees with their minutes.
const std::vector<double>& screenValues() {
  // Built once, on the first call, and shared by reference afterwards. Each benchmark fetches it
  // before its timed loop, so building the 154 values is not measured.
  static const std::vector<double> values = [] {
    std::vector<double> v;
    // The fixed seed gives the same values on every run with one standard library. The
    // distribution's algorithm is left to the implementation, so another library may draw others.
    std::mt19937_64 random(1852);
    std::uniform_real_distribution<double> exponent(-12, 5);
    for (int i = 0; i < 96; ++i) {
      // Drawing the exponent rather than the value spreads the magnitudes evenly over the decades;
      // a uniform draw up to 1e5 would almost never give a small number.
      const double value = std::pow(10.0, exponent(random));
      v.push_back(i % 4 == 0 ? -value : value);
    }
    const double degree = 3.141592653589793 / 180;
    // Angles 1, 8, ... 85: stopping short of 90 keeps the tangent and the secant finite.
    for (int angle = 1; angle < 90; angle += 7) {
      v.push_back(std::sin(angle * degree));
      v.push_back(std::tan(angle * degree));
      v.push_back(1 / std::cos(angle * degree));
    }
    for (double whole :
         {0.0, 1.0, 5.0, 11.0, 30.0, 45.0, 90.0, 180.0, 360.0, -1.0, 1000.0, 65535.0}) {
      v.push_back(whole);
    }
    for (double angle : {30.5, 59.9, 89.98333333333333, 12.345, 271.25, 0.0016666666666666668,
                         45.016666666666666}) {
      v.push_back(angle);
    }
    return v;
  }();
  return values;
}

const std::vector<std::string>& screenTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (double value : screenValues()) {
      char text[32];
      // Without a precision, to_chars writes the shortest text that reads back as the same double,
      // at most 24 characters. It adds no terminating NUL, so the string must end at the returned
      // pointer.
      t.emplace_back(text, std::to_chars(text, text + sizeof text, value).ptr);
    }
    return t;
  }();
  return texts;
}

// Counts single conversions, not passes over the list, so that rates compare between benchmarks.
void countItems(benchmark::State& state, std::size_t perIteration) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(perIteration));
}

void BM_decimalDigits(benchmark::State& state) {
  const auto& values = screenValues();
  for (auto _ : state) {
    for (double value : values) benchmark::DoNotOptimize(decimalDigits(value));
  }
  countItems(state, values.size());
}
BENCHMARK(BM_decimalDigits);

void BM_toCharsScientific16(benchmark::State& state) {
  const auto& values = screenValues();
  char text[32];
  for (auto _ : state) {
    for (double value : values) {
      // 15 digits after the point and one before it make 16 significant digits.
      benchmark::DoNotOptimize(
          std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 15));
      // Makes the characters in the buffer count as used; otherwise the compiler could drop the
      // stores, as only the returned result is kept above.
      benchmark::ClobberMemory();
    }
  }
  countItems(state, values.size());
}
BENCHMARK(BM_toCharsScientific16);

void BM_formatPattern(benchmark::State& state) {
  const auto& values = screenValues();
  for (auto _ : state) {
    for (double value : values) {
      benchmark::DoNotOptimize(formatPattern("#####.#####", value));
    }
  }
  countItems(state, values.size());
}
BENCHMARK(BM_formatPattern);

void BM_snprintfFixed(benchmark::State& state) {
  const auto& values = screenValues();
  char text[64];
  for (auto _ : state) {
    for (double value : values) {
      // Width 11 with 5 decimals matches the 5 + 1 + 5 characters of the pattern "#####.#####".
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%11.5f", value));
      benchmark::ClobberMemory();
    }
  }
  countItems(state, values.size());
}
BENCHMARK(BM_snprintfFixed);

void BM_parseNumber(benchmark::State& state) {
  const auto& texts = screenTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(parseNumber(text));
    }
  }
  countItems(state, texts.size());
}
BENCHMARK(BM_parseNumber);

void BM_strtod(benchmark::State& state) {
  const auto& texts = screenTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      char* end;
      // strtod finds the end by itself, so it needs the NUL that c_str guarantees; from_chars
      // below is given the end instead.
      benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
      benchmark::DoNotOptimize(end);
    }
  }
  countItems(state, texts.size());
}
BENCHMARK(BM_strtod);

void BM_fromChars(benchmark::State& state) {
  const auto& texts = screenTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      // May start uninitialised: from_chars sets it on success, and every text here was written by
      // to_chars from a finite double.
      double value;
      benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
      benchmark::DoNotOptimize(value);
    }
  }
  countItems(state, texts.size());
}
BENCHMARK(BM_fromChars);

}  // namespace
}  // namespace brasswick
