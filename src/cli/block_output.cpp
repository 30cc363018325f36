/*
 * Gathers encoded text and writes it out once the buffer is large or the command finishes; text
 * still held without a call to finish is lost.
 */
#include "cli/block_output.h"

#include <cerrno>
#include <cstdio>

#include "angle/table_cell.h"
#include "console/code_page.h"

namespace brasswick {

std::string infinitySignOf(const Encoder& encode) {
  std::string sign;
  encode(sign, kInfinitySign);
  return sign == "?" ? std::string(kPlainInfinity) : sign;
}

BlockOutput::BlockOutput(Encoder encode, std::FILE* out) : encode_(std::move(encode)), out_(out) {
  encode_(degreeSign_, std::string_view(&kDegreeSign, 1));
}

void BlockOutput::leave() {
  if (encoded_.empty()) return;
  errno = 0;
  // The flush makes a failed write show here, while errno still tells why.
  const bool written = std::fwrite(encoded_.data(), 1, encoded_.size(), out_) == encoded_.size() &&
                       std::fflush(out_) == 0;
  const int error = errno;  // before anything else can set it
  // Emptied even after a failure, so the block is not written twice.
  encoded_.clear();
  if (!written) throw OutputLost{error != 0 ? error : EIO};
}

int BlockOutput::finish() {
  leave();
  return kStatusDone;
}

}  // namespace brasswick
