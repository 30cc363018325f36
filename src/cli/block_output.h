// A command's text on its output, in large blocks: each block leaves in the
// output's encoding, whole, before the next is made (on a descriptor left
// non-blocking, in as many writes as it takes). The first block that cannot
// be written throws OutputLost, so a command stops computing at once.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "console/stops.h"

namespace brasswick {

// Appends code page 437 text with LF line ends to `out` in the encoding of
// the output, the line feeds kept.
using Encoder = std::function<void(std::string& out, std::string_view cp437)>;

// The infinity sign in the encoding of `encode`, or the plain "inf" where
// the encoding has no sign (it writes its stand-in "?" for one).
std::string infinitySignOf(const Encoder& encode);

class BlockOutput {
 public:
  BlockOutput(Encoder encode, std::FILE* out);

  // Code page 437 text with LF line ends.
  void write(std::string_view cp437) { encode_(encoded_, cp437); }

  // Text already in the output's encoding, and the degree sign in it: the
  // table's rows are put together there without a pass of their own.
  std::string& encoded() { return encoded_; }
  const std::string& degreeSign() const { return degreeSign_; }
  std::string infinitySign() const { return infinitySignOf(encode_); }

  void leaveIfLarge() {
    if (encoded_.size() >= kLargeBlock) leave();
  }

  // Writes what is left; the exit status of a command that has written all
  // it had, 0. Throws OutputLost when the write fails.
  int finish();

 private:
  static constexpr std::size_t kLargeBlock = 64 * 1024;
  Encoder encode_;
  std::FILE* out_;
  std::string encoded_;
  std::string degreeSign_;

  void leave();
};

}  // namespace brasswick
