// A command's text on its output, in large blocks: each block leaves in the
// output's encoding in one write.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace brasswick {

// Appends code page 437 text with LF line ends to `out` in the encoding of
// the output, the line feeds kept.
using Encoder = std::function<void(std::string& out, std::string_view cp437)>;

class BlockOutput {
 public:
  // Writes to `out`; the message of a failed write goes to `err`.
  BlockOutput(Encoder encode, std::FILE* out, std::FILE* err);

  // Code page 437 text with LF line ends.
  void write(std::string_view cp437) { encode_(encoded_, cp437); }

  // Text already in the output's encoding, and the degree sign in it: the
  // table's rows are put together there without a pass of their own.
  std::string& encoded() { return encoded_; }
  const std::string& degreeSign() const { return degreeSign_; }

  void leaveIfLarge() {
    if (encoded_.size() >= kLargeBlock) leave();
  }

  // Writes what is left and flushes. The exit status: 0, or 1 after a
  // failed write (with a message on `err`). A reader that has
  // gone away is no failure.
  int finish();

 private:
  static constexpr std::size_t kLargeBlock = 64 * 1024;
  Encoder encode_;
  std::FILE* out_;
  std::FILE* err_;
  std::string encoded_;
  std::string degreeSign_;
  bool failed_ = false;

  void leave();
};

}  // namespace brasswick
