// A whole command line run on memory streams: the words of any command
// (named angles such as "50:12.3N", values in every notation such as
// "(9) .69897", book pages, the forms' arguments) and standard input for an
// operand "-", read a line at a time.
//
// Input: the words, each ended by a NUL byte; after an empty word (two NUL
// bytes in a row) the rest is standard input. With no empty word there is
// no input.
//
// Every run ends with one of the statuses the usage lists; what it writes
// on the error stream is text a terminal shows as text (no control
// character but the line end, UTF-8 only) in lines of bounded length,
// whatever the words and lines were; the output stays within its bound
// because a stream that takes no more ends the run.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "fuzz_check.h"

namespace brasswick::fuzz {
namespace {

// More than any page, arc, sight or track writes; a table or a book beyond
// it ends at its first block past the bound, as on a full disk.
constexpr std::size_t kOutputBound = 1 << 20;
// A message quotes at most 64 characters of what it was given, each
// escaped as at most 4 bytes ("\xHH"), beside its own words.
constexpr std::size_t kLongestErrorLine = 600;

struct Bounded {
  std::size_t written = 0;
};

ssize_t writeBounded(void* cookie, const char*, size_t size) {
  auto* bounded = static_cast<Bounded*>(cookie);
  if (bounded->written + size > kOutputBound) {
    errno = ENOSPC;
    return 0;  // a failed write: glibc takes no negative count
  }
  bounded->written += size;
  return static_cast<ssize_t>(size);
}

// Whether every byte is printable text: ASCII from a blank up, or a UTF-8
// sequence that is no C1 control; a line feed ends each line.
bool isShownText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == '\n' || (lead >= 0x20 && lead < 0x7F)) {
      ++i;
      continue;
    }
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    if (lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;  // C1
    i += length;
  }
  return true;
}

bool isListedStatus(int status) {
  for (const int listed : {0, 1, 2, 3, 5, 6, 11, 13, 62}) {
    if (status == listed) return true;
  }
  return false;
}

}  // namespace
}  // namespace brasswick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brasswick;
  using namespace brasswick::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> texts;
  std::string input;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos) {
      texts.emplace_back(bytes.substr(at));
      break;
    }
    if (end == at) {
      input = std::string(bytes.substr(at + 1));
      break;
    }
    texts.emplace_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  if (texts.empty() || texts.size() > 32) return 0;
  const std::vector<std::string_view> words(texts.begin(), texts.end());

  Bounded bounded;
  std::FILE* out = fopencookie(&bounded, "w", {nullptr, writeBounded, nullptr, nullptr});
  char* errText = nullptr;
  std::size_t errSize = 0;
  std::FILE* err = open_memstream(&errText, &errSize);
  input += '\0';  // fmemopen wants a buffer of at least one byte
  std::FILE* in = fmemopen(input.data(), input.size() - 1, "r");
  check(out != nullptr && err != nullptr && in != nullptr, "memory streams opened");
  // Code page 437 as it is: the messages quote the words in their own bytes.
  const Encoder plain = [](std::string& text, std::string_view cp437) { text += cp437; };

  const int status = runCommand(words, {plain, out, err, in});
  std::fclose(out);
  std::fclose(err);
  std::fclose(in);
  const std::string errors(errText, errSize);
  std::free(errText);

  check(isListedStatus(status), "a status the usage lists", status);
  check(isShownText(errors), "the error stream holds text a terminal shows as text");
  for (std::size_t at = 0; at < errors.size();) {
    const std::size_t end = errors.find('\n', at);
    check(end != std::string::npos, "every error line ends with a line feed");
    const std::string_view line(errors.data() + at, end - at);
    check(line.starts_with("brasswick: ") || line.starts_with("Try 'brasswick"),
          "an error line names the program");
    check(line.size() <= kLongestErrorLine, "an error line is bounded", line.size());
    at = end + 1;
  }
  check(status != 0 || errors.empty(), "a run that ends well writes no error");
  return 0;
}
