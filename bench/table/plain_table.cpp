// The yardstick for `brasswick table sine 0 360`: the same sines and common
// logarithms, computed with <cmath> in extended precision as the calculator
// computes them (or in doubles with --double), written with std::to_chars in
// rows of the same number of characters and in blocks of the same size.
//
//   plain_table ROWS ROW_CHARS HEADING_CHARS [--double]
//
// ROW_CHARS and HEADING_CHARS count the line feed.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kBlock = 64 * 1024;

template <typename Real>
void appendRow(std::string& out, long minute, std::size_t rowChars) {
  constexpr Real kRadiansPerMinute = static_cast<Real>(3.141592653589793) / (180 * 60);
  constexpr Real kLog10e = static_cast<Real>(0.4342944819032518);
  const double natural =
      static_cast<double>(std::sin(static_cast<Real>(minute) * kRadiansPerMinute));
  const double logarithm =
      static_cast<double>(std::log(static_cast<Real>(natural == 0 ? 1e-12 : natural)) * kLog10e);
  char row[128];
  char* at = row;
  char* end = row + sizeof row;
  at = std::to_chars(at, end, static_cast<double>(minute) / 60, std::chars_format::fixed, 1).ptr;
  *at++ = ' ';
  at = std::to_chars(at, end, natural, std::chars_format::fixed, 5).ptr;
  *at++ = ' ';
  at = std::to_chars(at, end, logarithm + 10, std::chars_format::fixed, 5).ptr;
  const auto used = static_cast<std::size_t>(at - row);
  if (used + 1 < rowChars) out.append(rowChars - 1 - used, ' ');
  out.append(row, used);
  out += '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: plain_table ROWS ROW_CHARS HEADING_CHARS [--double]\n");
    return 2;
  }
  const long rows = std::atol(argv[1]);
  const std::size_t rowChars = std::strtoul(argv[2], nullptr, 10);
  const std::size_t headingChars = std::strtoul(argv[3], nullptr, 10);
  const bool inDoubles = argc > 4 && std::strcmp(argv[4], "--double") == 0;

  std::string out(headingChars - 1, ' ');
  out += '\n';
  for (long minute = 0; minute < rows; ++minute) {
    if (inDoubles) {
      appendRow<double>(out, minute, rowChars);
    } else {
      appendRow<long double>(out, minute, rowChars);
    }
    if (out.size() >= kBlock) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
