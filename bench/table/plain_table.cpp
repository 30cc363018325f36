// The yardstick for `brasswick table sine 0 360`: the same sines and common
// logarithms computed with <cmath> and written with std::to_chars, in rows of
// the same number of characters, in blocks of the same size.
//
//   plain_table [ROWS [ROW_WIDTH [HEADING_WIDTH]]]
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const long rows = argc > 1 ? std::atol(argv[1]) : 21601;
  const std::size_t rowWidth = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 35;
  const std::size_t headingWidth = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 33;
  constexpr std::size_t kBlock = 64 * 1024;
  constexpr double kRadiansPerMinute = 3.141592653589793 / (180 * 60);

  std::string out(headingWidth - 1, ' ');
  out += '\n';
  char row[128];
  for (long minute = 0; minute < rows; ++minute) {
    const double natural = std::sin(static_cast<double>(minute) * kRadiansPerMinute);
    const double logarithm = std::log10(natural == 0 ? 1e-12 : natural);
    char* at = row;
    at = std::to_chars(at, row + sizeof row, minute / 60.0, std::chars_format::fixed, 1).ptr;
    *at++ = ' ';
    at = std::to_chars(at, row + sizeof row, natural, std::chars_format::fixed, 5).ptr;
    *at++ = ' ';
    at = std::to_chars(at, row + sizeof row, logarithm + 10, std::chars_format::fixed, 5).ptr;
    const std::size_t used = static_cast<std::size_t>(at - row);
    if (used + 1 < rowWidth) out.append(rowWidth - 1 - used, ' ');
    out.append(row, used);
    out += '\n';
    if (out.size() >= kBlock) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
