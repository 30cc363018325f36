// Standard streams that fail under the program, in every mode: a reader
// that has gone, a full disk, a closed descriptor, and redirected input that
// ends while a prompt is awaited.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/dialogue_text.h"
#include "e2e/pipe_session.h"
#include "support/regex.h"

namespace brasswick::e2e {
namespace {

struct Mode {
  const char* name;
  std::vector<std::string> words;  // after the program's name; empty: the dialogue
};

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

PipeOptions optionsFor(const Mode& mode) {
  PipeOptions options;
  if (!mode.words.empty()) {
    options.argv = {calculatorPath()};
    options.argv.insert(options.argv.end(), mode.words.begin(), mode.words.end());
  }
  return options;
}

const std::vector<Mode> kModes = {
    {"Dialogue", {}},
    {"Batch", {"--batch"}},
    {"Page", {"page", "30"}},
    {"Arc", {"arc", "sine", "0.5"}},
    {"Table", {"table", "sine", "0", "360"}},
    {"Help", {"--help"}},
};

class E2eStreamFaults : public testing::TestWithParam<Mode> {};

TEST_P(E2eStreamFaults, ReaderGoneBeforeTheFirstWriteEndsQuietlyWithZero) {
  PipeOptions options = optionsFor(GetParam());
  options.outputClosed = true;
  PipeSession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  EXPECT_EQ(session.errors(), "");
}

TEST_P(E2eStreamFaults, FullDiskIsReportedOnceWithStatusOne) {
  PipeOptions options = optionsFor(GetParam());
  options.outputPath = "/dev/full";
  PipeSession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(1));
  EXPECT_EQ(session.errors(), "brasswick: standard output: No space left on device\n");
}

TEST_P(E2eStreamFaults, ClosedOutputIsReportedOnceWithStatusOne) {
  PipeOptions options = optionsFor(GetParam());
  options.inheritance.closedStreams = {1};
  PipeSession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(1));
  EXPECT_EQ(session.errors(), "brasswick: standard output: Bad file descriptor\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, E2eStreamFaults, testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// The table of every step of 0.00022 minutes takes far longer to compute
// than the deadline of a test: it has to end at its first failed write.
TEST(E2eStreamFaults, LongTableEndsAtItsFirstFailedWrite) {
  PipeOptions options = optionsFor({"LongTable", {"table", "sine", "0", "360", "-s", "0.00022"}});
  options.outputPath = "/dev/full";
  PipeSession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(1));
  EXPECT_EQ(session.errors(), "brasswick: standard output: No space left on device\n");
}

// A reader that takes the first line and quits, as head -1 does: the table
// is far longer than a pipe holds, so a later write meets the closed pipe.
TEST(E2eStreamFaults, ReaderQuittingAfterTheFirstLineEndsTheTableQuietly) {
  PipeOptions options = optionsFor({"Table", {"table", "sine", "0", "360"}});
  PipeSession session(options);
  ASSERT_TRUE(session.expect("\n")) << session.output();
  session.closeOutput();
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  EXPECT_EQ(session.errors(), "");
}

TEST(E2eStreamFaults, ReaderQuittingDuringTheDialogueEndsItQuietly) {
  PipeSession session;
  ASSERT_TRUE(session.expect(choicePrompt(" 1"))) << session.output();
  session.closeOutput();
  session.send("1\r\r\r");
  EXPECT_EQ(session.waitForExit(), exitedWith(0));
  // The two Enters came ahead of the page's pause, which threw them away.
  EXPECT_EQ(session.errors(),
            "brasswick: the dialogue throws typed-ahead answers away; use 'brasswick --batch' to "
            "answer its prompts from a file\n");
}

// A pipe's end comes when its writer closes it, before, while or after the
// first prompt empties the type-ahead, as it happens: each run ends in the
// line entry, with the same status and the same last line.
struct EndCase {
  const char* name;
  const char* sent;     // before the end
  bool afterThePrompt;  // the end comes once the prompt has been written
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class E2ePipeInputEnd : public testing::TestWithParam<EndCase> {};

TEST_P(E2ePipeInputEnd, EveryRunEndsWithInputPastEndOfFile) {
  const EndCase& c = GetParam();
  for (int run = 0; run < 20; ++run) {
    PipeSession session;
    session.send(c.sent);
    if (c.afterThePrompt) {
      ASSERT_TRUE(session.expect(choicePrompt(" 1"))) << session.output();
    }
    session.closeInput();
    ASSERT_EQ(session.waitForExit(), exitedWith(62)) << "run " << run << "\n" << session.output();
    const std::string& output = session.output();
    const std::string last = reportPattern("Input past end of file", 1700) + "\r\n$";
    ASSERT_TRUE(std::regex_search(output, std::regex("\r\n" + last))) << output;
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, E2ePipeInputEnd,
                         testing::Values(EndCase{"EmptyAtOnce", "", false},
                                         EndCase{"EmptyAfterThePrompt", "", true},
                                         EndCase{"TypedAheadAtOnce", "12", false},
                                         EndCase{"AnswerTypedAheadAtOnce", "7\r", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Input without end before the first prompt: the prompt throws away what
// was waiting when it started, says so once, and asks; the run goes on
// reading until it is ended.
struct EndlessCase {
  const char* name;
  InputKind input;
  const char* path;  // for kPath
};

void PrintTo(const EndlessCase& c, std::ostream* out) { *out << c.name; }

class E2eEndlessInput : public testing::TestWithParam<EndlessCase> {};

TEST_P(E2eEndlessInput, TheFirstPromptAsksAfterSayingTheTypedAheadIsThrownAway) {
  const EndlessCase& c = GetParam();
  PipeOptions options;
  options.input = c.input;
  options.inputPath = c.path;
  PipeSession session(options);
  // As `yes` writes, far more than a pipe holds, before any prompt.
  std::string lines;
  for (int i = 0; i < 128 * 1024; ++i) lines += "y\n";
  if (c.input == InputKind::kPipe) session.send(lines);
  EXPECT_TRUE(session.expect(choicePrompt(" 1"))) << session.output();
  session.sendSignal(SIGTERM);
  const ExitStatus end = session.waitForExit();
  EXPECT_EQ(end.signal, SIGTERM) << end;
  EXPECT_EQ(session.errors(),
            "brasswick: the dialogue throws typed-ahead answers away; use 'brasswick --batch' to "
            "answer its prompts from a file\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, E2eEndlessInput,
                         testing::Values(EndlessCase{"DevZero", InputKind::kPath, "/dev/zero"},
                                         EndlessCase{"Yes", InputKind::kPipe, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file, and /dev/null, end where their content ends: the first prompt's
// poll meets that end, as the exit choice would end the run.
TEST(E2ePipeInputEnd, FileAndDeviceEndAtThePollWithZero) {
  for (const char* path : {"/dev/null"}) {
    PipeOptions options;
    options.input = InputKind::kPath;
    options.inputPath = path;
    PipeSession session(options);
    EXPECT_EQ(session.waitForExit(), exitedWith(0)) << session.output();
    EXPECT_EQ(session.output().substr(session.output().size() - 13), "ENTER CHOICE ");
  }
  const RunResult file = runWithFileInput("12");
  EXPECT_EQ(file.status, exitedWith(0)) << file.output;
}

}  // namespace
}  // namespace brasswick::e2e
