// A command's standard streams as other programs leave them: input closed,
// a line without bound, bytes that are no text, output a pipe set
// non-blocking. Each run ends as its input and output deserve.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/pipe_session.h"
#include "support/text_lines.h"

namespace brasswick::e2e {
namespace {

struct StreamCase {
  const char* name;
  std::vector<std::string> words;
  std::string input;  // a file; ignored with the input closed
  bool inputClosed;
  bool nonBlockingOutput;
  int status;
  std::string errors;
  std::size_t lines;  // of the output
  std::string first;  // the output's first line
};

void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class E2eCommandStreams : public testing::TestWithParam<StreamCase> {};

TEST_P(E2eCommandStreams, EndAsTheirStreamsDeserve) {
  const StreamCase& c = GetParam();
  PipeOptions options;
  options.input = InputKind::kFile;
  options.fileInput = c.input;
  if (c.inputClosed) options.inheritance.closedStreams = {STDIN_FILENO};
  options.nonBlockingOutput = c.nonBlockingOutput;
  options.argv = {calculatorPath()};
  options.argv.insert(options.argv.end(), c.words.begin(), c.words.end());
  PipeSession session(std::move(options));
  EXPECT_EQ(session.waitForExit(), exitedWith(c.status)) << session.errors();
  EXPECT_EQ(session.errors(), c.errors);
  const std::vector<std::string> lines = linesOf(session.output());
  EXPECT_EQ(lines.size(), c.lines);
  if (!lines.empty()) {
    EXPECT_EQ(lines[0], c.first);
  }
}

const std::string kLongLine = std::string(1 << 20, '7') + "\n";
const std::string kTooLong = "the line is longer than 4096 bytes\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, E2eCommandStreams,
    testing::Values(
        // A standard input closed at start has ended.
        StreamCase{"PageOfClosedInput",
                   {"page", "-", "30"},
                   "",
                   true,
                   false,
                   0,
                   "",
                   22,
                   "ANGLE =  30°00.0'"},
        StreamCase{"ArcOfClosedInput", {"arc", "sine", "-"}, "", true, false, 0, "", 0, ""},
        // A line longer than any angle is refused as that line; the rest go on.
        StreamCase{"PageOfALongLine",
                   {"page", "-"},
                   kLongLine + "30\n",
                   false,
                   false,
                   2,
                   "brasswick: line 1: " + kTooLong,
                   22,
                   "ANGLE =  30°00.0'"},
        StreamCase{"ArcOfALongLine",
                   {"arc", "sin", "-", "-n", "log10"},
                   "-0.30103\n" + kLongLine + "-0.30103",
                   false,
                   false,
                   2,
                   "brasswick: line 2: " + kTooLong,
                   11,
                   "LOG NUMBER =     -0.30103  (log10)"},
        StreamCase{"LongLineWithoutItsEnd",
                   {"page", "-"},
                   kLongLine.substr(1),
                   false,
                   false,
                   2,
                   "brasswick: line 1: " + kTooLong,
                   0,
                   ""},
        // The longest line, blanks around an angle, and one byte more.
        StreamCase{"LongestLine",
                   {"page", "-"},
                   std::string(4094, ' ') + "30\r\n",
                   false,
                   false,
                   0,
                   "",
                   22,
                   "ANGLE =  30°00.0'"},
        StreamCase{"OneByteBeyond",
                   {"page", "-"},
                   std::string(4095, ' ') + "30\n",
                   false,
                   false,
                   2,
                   "brasswick: line 1: " + kTooLong,
                   0,
                   ""},
        // A NUL and an escape inside a line are shown, not sent.
        StreamCase{"NulInALine",
                   {"page", "-"},
                   std::string("30\0x\n\x1B[2J\n", 10),
                   false,
                   false,
                   2,
                   "brasswick: line 1: the angle \"30\\x00x\" is not a number\n"
                   "brasswick: line 2: the angle \"\\x1B[2J\" is not a number\n",
                   0,
                   ""},
        // A pipe left non-blocking takes every block, however long it is full.
        StreamCase{"TableIntoANonBlockingPipe",
                   {"table", "sine", "0", "360"},
                   "",
                   false,
                   true,
                   0,
                   "",
                   21602,
                   "     ANGLE    NAT. SINE  LOG SINE"},
        StreamCase{"BookIntoANonBlockingPipe",
                   {"book", "0", "29"},
                   "",
                   false,
                   true,
                   0,
                   "",
                   // The title, the contents and 30 degrees: as many lines
                   // as the book has in a file.
                   1999,
                   ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brasswick::e2e
