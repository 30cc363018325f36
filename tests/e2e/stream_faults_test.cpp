// Standard streams that fail under the program, in every mode: a reader
// that has gone, a full disk, a closed descriptor, redirected input that
// ends while a prompt is awaited, and input that never ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
// reading until it is ended. As `yes` writes, a pipe holds more than one
// read takes before the program starts (a FIFO kept open, filled first).
struct EndlessCase {
  const char* name;
  bool fifo;  // else /dev/zero
};

void PrintTo(const EndlessCase& c, std::ostream* out) { *out << c.name; }

class E2eEndlessInput : public testing::TestWithParam<EndlessCase> {};

TEST_P(E2eEndlessInput, TheFirstPromptAsksAfterSayingTheTypedAheadIsThrownAway) {
  PipeOptions options;
  options.input = InputKind::kPath;
  options.inputPath = "/dev/zero";
  std::string folder;
  int writer = -1;
  if (GetParam().fifo) {
    char name[] = "/tmp/brasswick-yes-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
    options.inputPath = folder + "/yes";
    ASSERT_EQ(mkfifo(options.inputPath.c_str(), 0600), 0);
    writer = open(options.inputPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    std::string lines;
    for (int i = 0; i < 30000; ++i) lines += "y\n";
    ASSERT_EQ(write(writer, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  }
  PipeSession session(options);
  EXPECT_TRUE(session.expect(choicePrompt(" 1"))) << session.output();
  session.sendSignal(SIGTERM);
  const ExitStatus end = session.waitForExit();
  EXPECT_EQ(end.signal, SIGTERM) << end;
  EXPECT_EQ(session.errors(),
            "brasswick: the dialogue throws typed-ahead answers away; use 'brasswick --batch' to "
            "answer its prompts from a file\n");
  if (writer >= 0) {
    close(writer);
    unlink(options.inputPath.c_str());
    rmdir(folder.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, E2eEndlessInput,
                         testing::Values(EndlessCase{"DevZero", false}, EndlessCase{"Yes", true}),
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
