// `brasswick book --pdf` when things go wrong: the PDF is whole or not
// there. A broken-off book (its maker killed, its writer killed, a file
// size limit, a full device) leaves the old file as it was, or no file,
// never a part-book that opens; no writer is left running; each failure
// says why in one line and gives status 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/book_runs.h"
#include "e2e/pty_session.h"

namespace brasswick::e2e {
namespace {

constexpr std::string_view kOldBook = "%PDF- the old book, which stays\n";

// A book long enough (900 pages at 11 places) to be broken off halfway.
constexpr std::string_view kLongBook = "book 0 89 -s 0.1 -p 11";

class BookPdfFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hasPdfWriter()) GTEST_SKIP() << "this build has no PDF writer";
    std::ofstream(old(), std::ios::binary) << kOldBook;
  }
  std::filesystem::path old() const { return folder_.path() / "old.pdf"; }
  // The folder holds the old book as it was, and nothing beside it.
  void expectOldBookAlone() const {
    EXPECT_EQ(folder_.names(), std::vector<std::string>{"old.pdf"});
    EXPECT_EQ(fileText(old()), kOldBook);
  }
  TemporaryFolder folder_;
};

// The script starts the long book, waits for its writer, kills one of the
// two, and prints how each ended: "book N" (the status wait gives) and
// "writer ended" once its process is gone or a zombie.
constexpr std::string_view kKillScript = R"(
b=$1 victim=$2 signal=$3 out=$4; shift 4
# A file of its own: tests run side by side in the same folder.
errors=$(mktemp)
"$b" "$@" > "$out" 2> "$errors" & book=$!
for i in $(seq 500); do
  writer=$(cat /proc/$book/task/$book/children 2>/dev/null)
  [ -n "$writer" ] && break
  sleep 0.01
done
sleep 0.1
if [ "$victim" = book ]; then kill -$signal $book; else kill -$signal $writer; fi
wait $book; echo "book $?"
for i in $(seq 500); do
  state=$(awk '{print $3}' /proc/$writer/stat 2>/dev/null)
  if [ -z "$state" ] || [ "$state" = Z ]; then echo "writer ended"; break; fi
  sleep 0.01
done
cat "$errors" >&2
rm -f "$errors"
)";

RunResult killDuringBook(const std::string& victim, const std::string& signal,
                         const std::filesystem::path& out, const std::string& file) {
  std::vector<std::string> words = {victim, signal, out.string()};
  for (const std::string& word : wordsOf(kLongBook)) words.push_back(word);
  words.insert(words.end(), {"--pdf", file});
  return runScript(std::string(kKillScript), words);
}

TEST_F(BookPdfFaultsTest, AKilledBookLeavesTheOldFileAndNoWriter) {
  for (const std::string signal : {"KILL", "TERM", "HUP"}) {
    const RunResult result = killDuringBook("book", signal, "/dev/null", old().string());
    const int number = signal == "KILL" ? SIGKILL : signal == "TERM" ? SIGTERM : SIGHUP;
    EXPECT_EQ(result.output, "book " + std::to_string(128 + number) + "\nwriter ended\n")
        << signal << result.errors;
    expectOldBookAlone();
  }
}

TEST_F(BookPdfFaultsTest, AKilledBookWritesNoPartBookToStandardOutput) {
  const std::filesystem::path out = folder_.path() / "out";
  const RunResult result = killDuringBook("book", "KILL", out, "-");
  EXPECT_EQ(result.output, "book 137\nwriter ended\n") << result.errors;
  EXPECT_EQ(fileText(out), "");
}

TEST_F(BookPdfFaultsTest, AKilledWriterIsReportedAndLeavesTheOldFile) {
  const RunResult result = killDuringBook("writer", "KILL", "/dev/null", old().string());
  EXPECT_EQ(result.output, "book 1\nwriter ended\n");
  EXPECT_EQ(result.errors, "brasswick: brasswick-pdf was killed by signal 9\n");
  expectOldBookAlone();
}

TEST_F(BookPdfFaultsTest, AFileSizeLimitIsReportedAndKeepsTheOldFile) {
  const RunResult result = runScript(
      "cd \"$2\" && ulimit -f 100 && \"$1\" book 0 89 -s 0.1 --pdf old.pdf; echo \"status $?\"",
      {folder_.path().string()});
  EXPECT_EQ(result.output, "status 1\n");
  EXPECT_EQ(result.errors, "brasswick: old.pdf: File too large\n");
  expectOldBookAlone();
}

TEST_F(BookPdfFaultsTest, WhatCannotBeWrittenSaysWhy) {
  const std::string folder = folder_.path().string();
  struct Case {
    std::string file;
    std::string message;
  };
  for (const Case& c :
       {Case{"/dev/full", "/dev/full: No space left on device"},
        Case{folder + "/none/book.pdf", folder + "/none/book.pdf: No such file or directory"},
        Case{folder, folder + ": Is a directory"}}) {
    const RunResult result = runBook({"30", "--pdf", c.file});
    EXPECT_EQ(result.status, exitedWith(1)) << c.file;
    EXPECT_EQ(result.errors, "brasswick: " + c.message + "\n");
    EXPECT_EQ(result.output, "");
  }
  expectOldBookAlone();
}

TEST_F(BookPdfFaultsTest, StandardOutputFullClosedOrLeftByItsReader) {
  PipeOptions full;
  full.argv = {calculatorPath(), "book", "30", "--pdf", "-"};
  full.outputPath = "/dev/full";
  const RunResult onFull = runPiped(full);
  EXPECT_EQ(onFull.status, exitedWith(1));
  EXPECT_EQ(onFull.errors, "brasswick: standard output: No space left on device\n");

  PipeOptions closed = full;
  closed.outputPath.clear();
  closed.inheritance.closedStreams = {STDOUT_FILENO};
  const RunResult onClosed = runPiped(closed);
  EXPECT_EQ(onClosed.status, exitedWith(1));
  EXPECT_EQ(onClosed.errors, "brasswick: standard output: Bad file descriptor\n");

  // A reader that has gone wanted no more: quietly done, as in every mode.
  PipeOptions gone = closed;
  gone.inheritance.closedStreams.clear();
  gone.outputClosed = true;
  gone.argv = {calculatorPath(), "book", "--pdf", "-"};
  const RunResult onGone = runPiped(gone);
  EXPECT_EQ(onGone.status, exitedWith(0));
  EXPECT_EQ(onGone.errors, "");
}

TEST_F(BookPdfFaultsTest, APdfIsNotWrittenToATerminal) {
  PtyOptions options;
  options.argv = {calculatorPath(), "book", "30", "--pdf", "-"};
  PtySession session(options);
  EXPECT_EQ(session.waitForExit(), exitedWith(2));
  bool refused = false;
  for (const std::string& row : session.rows()) {
    refused = refused || row.rfind("brasswick: a PDF is not written to a terminal", 0) == 0;
  }
  EXPECT_TRUE(refused);
}

TEST_F(BookPdfFaultsTest, AMissingOrFailingWriterSaysSo) {
  const std::filesystem::path alone = folder_.path() / "bin";
  std::filesystem::create_directory(alone);
  std::filesystem::copy_file(calculatorPath(), alone / "brasswick");
  const std::vector<std::string> words = {(alone / "brasswick").string(), "book", "3", "--pdf",
                                          old().string()};
  const RunResult missing = run(words);
  EXPECT_EQ(missing.status, exitedWith(1));
  EXPECT_EQ(missing.errors, "brasswick: no PDF writer: brasswick-pdf is not in " + alone.string() +
                                "/ nor in " + alone.string() + "/../libexec/brasswick/\n");

  // A writer that ends well without having written the PDF.
  std::ofstream(alone / "brasswick-pdf") << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(alone / "brasswick-pdf", std::filesystem::perms::owner_all);
  const RunResult silent = run(words);
  EXPECT_EQ(silent.status, exitedWith(1));
  EXPECT_EQ(silent.errors, "brasswick: brasswick-pdf ended without writing the PDF\n");
  std::filesystem::remove_all(alone);
  expectOldBookAlone();
}

}  // namespace
}  // namespace brasswick::e2e
