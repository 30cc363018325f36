/*
 * Drives the screen and keyboard that work on plain descriptors, with pipes, a temporary file and
 * a directory standing at the other end. Screen tests write, flush and then drain the pipe to
 * compare exact bytes. Keyboard tests put bytes in and set polls, readKey(false), against waits,
 * readKey(true), since the two differ in how they report an end or a break. The switches for
 * raising lost output and read errors are set outside the objects under test, so a test that turns
 * one on turns it off again before it finishes.
 */
#include "terminal/stream_ends.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

#include "console/stops.h"
#include "fd_test_util.h"
#include "terminal/signals.h"

namespace brasswick {
namespace {

using support::Pipe;

// Cursor, entry, key line and clearing calls must leave no byte in the output. Text goes from code
// page 437 to UTF-8: F8 becomes C2 B0, and 01, a control code elsewhere, becomes the face E2 98
// BA. With -1 as the terminal descriptor the bell leaves nothing either.
TEST(StreamScreen, WritesTextAndCrLfLineEndsOnly) {
  Pipe out;
  StreamScreen screen(out.write, -1, GlyphEncoding());
  EXPECT_FALSE(screen.hasCells());
  screen.write("30\xF8");
  screen.endLine();
  screen.clearTextArea();
  screen.beginEntry();
  screen.drawEntry("typed", 0, 0);
  screen.showCursor(2, true);
  screen.hideCursor();
  screen.endEntry();
  screen.showKeyLine("keys");
  screen.hideKeyLine();
  screen.write("\x01x");
  screen.bell();
  screen.flush();
  EXPECT_EQ(out.drain(), "30\xC2\xB0\r\n\xE2\x98\xBAx");
}

TEST(StreamScreen, BellGoesWhereTheTerminalIs) {
  Pipe out, terminal;
  {
    StreamScreen screen(out.write, terminal.write, GlyphEncoding());
    screen.write("a");
    screen.bell();
    screen.flush();
  }
  EXPECT_EQ(out.drain(), "a");
  EXPECT_EQ(terminal.drain(), "\a");

  // With one descriptor for both, the bell has to keep its place between the texts around it.
  StreamScreen screen(out.write, out.write, GlyphEncoding());
  screen.write("a");
  screen.bell();
  screen.write("b");
  screen.flush();
  EXPECT_EQ(out.drain(), "a\ab");
}

TEST(StreamScreen, PipeHasTheStandardSize) {
  Pipe out;
  StreamScreen screen(out.write, -1, GlyphEncoding());
  EXPECT_EQ(screen.size().columns, 80);
  EXPECT_EQ(screen.size().rows, 25);
}

TEST(StreamScreen, ReaderThatQuitIsRaisedOnceAndOutputDropped) {
  // Without this the write to a pipe with no reader would end the process by signal instead of
  // failing with EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  setLostOutputRaised(true);
  {
    Pipe out;
    out.closeRead();
    StreamScreen screen(out.write, -1, GlyphEncoding());
    screen.write("lost");
    int lostError = 0;
    try {
      screen.flush();
    } catch (const OutputLost& lost) {
      lostError = lost.errorNumber;
    }
    EXPECT_EQ(lostError, EPIPE);
    // The loss has been reported by now, so further text is dropped and a second flush stays
    // quiet.
    screen.write("more");
    EXPECT_NO_THROW(screen.flush());
  }
  setLostOutputRaised(false);
}

std::string keyText(const KeyRead& read) {
  return read.status == KeyStatus::kKey ? read.key : std::string("<none>");
}

TEST(StreamKeyboard, PipeGivesEachByteAsItArrivesThenTheEnd) {
  Pipe in;
  StreamKeyboard keyboard(in.read);
  EXPECT_FALSE(keyboard.isTerminal());
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);

  // An escape sequence is not put together into one key: ESC and the bracket come out as separate
  // bytes.
  in.put("a\x1b[\r");
  for (std::string expected : {"a", "\x1b", "[", "\r"})
    EXPECT_EQ(keyText(keyboard.readKey(false)), expected);
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);

  in.put("z");
  in.closeWrite();
  EXPECT_EQ(keyText(keyboard.readKey(true)), "z");
  EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kEnd);
}

// Whether the writer closed the pipe before or after a poll looked is
// chance: the poll never reports that end, only a wait does.
TEST(StreamKeyboard, EndOfAPipeIsMetOnlyByAWait) {
  for (const bool closedBeforeThePoll : {true, false}) {
    Pipe in;
    StreamKeyboard keyboard(in.read);
    in.put("q");
    if (closedBeforeThePoll) in.closeWrite();
    EXPECT_EQ(keyText(keyboard.readKey(false)), "q");
    EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
    if (!closedBeforeThePoll) in.closeWrite();
    EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
    EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kEnd);
    // Even after a wait has met the end, a poll goes on answering that there is no key.
    EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  }
}

TEST(StreamKeyboard, RegularFileIsAlwaysReadyUntilItsEnd) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("xy", file);
  // The keyboard reads the descriptor, not the FILE buffer, so the text must be flushed and the
  // shared offset set back to the start first.
  std::fflush(file);
  std::rewind(file);
  StreamKeyboard keyboard(fileno(file));
  EXPECT_EQ(keyText(keyboard.readKey(false)), "x");
  EXPECT_EQ(keyText(keyboard.readKey(false)), "y");
  // Unlike on a pipe, a poll reports the end here.
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kEnd);
  EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kEnd);
  std::fclose(file);
}

// A directory opens for reading but reads fail: an error, not the end;
// as the ends close, the end.
TEST(StreamKeyboard, ReadErrorIsRaisedAsItself) {
  const int fd = ::open("/", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  setReadErrorRaised(true);
  {
    StreamKeyboard keyboard(fd);
    int readError = 0;
    try {
      keyboard.readKey(true);
    } catch (const InputUnreadable& unreadable) {
      readError = unreadable.errorNumber;
    }
    EXPECT_EQ(readError, EISDIR);
  }
  setReadErrorRaised(false);
  {
    // The same descriptor with the switch off: the failed read now counts as the end of input.
    StreamKeyboard keyboard(fd);
    EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kEnd);
  }
  ::close(fd);
}

TEST(StreamKeyboard, DiscardDropsWhatWasReadIn) {
  Pipe in;
  StreamKeyboard keyboard(in.read);
  in.put("abc");
  EXPECT_EQ(keyText(keyboard.readKey(false)), "a");
  // Drops "b" and "c", which arrived together with "a"; "d", put in afterwards, must still come
  // through.
  keyboard.discardTypeAhead();
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  in.put("d");
  EXPECT_EQ(keyText(keyboard.readKey(true)), "d");
}

// Input without end (/dev/zero, `yes`): a run of polls ends all the same,
// and the next wait goes on where the polls stopped.
TEST(StreamKeyboard, PollsBetweenTwoWaitsEndOnEndlessInput) {
  Pipe in;
  StreamKeyboard keyboard(in.read);
  in.put(std::string(60000, 'y'));
  std::size_t polled = 0;
  while (keyboard.readKey(false).status == KeyStatus::kKey) ++polled;
  EXPECT_GT(polled, 0u);
  EXPECT_LT(polled, 60000u);
  // The sum is checked before each wait because the write end stays open: a wait on the emptied
  // pipe would never return. Reaching 60000 shows that no byte was lost between polls and waits.
  std::size_t waited = 0;
  while (polled + waited < 60000 && keyText(keyboard.readKey(true)) == "y") ++waited;
  EXPECT_EQ(polled + waited, 60000u);
}

TEST(StreamKeyboard, FlushesBeforeItWaits) {
  // The writer of the input answers only what it has seen: here the wait's
  // own hook writes the answer, so the key can only come if the hook ran
  // before the wait.
  Pipe in;
  StreamKeyboard keyboard(in.read);
  int hooks = 0;
  keyboard.setBeforeWait([&] {
    if (hooks++ == 0) in.put("q");
  });
  EXPECT_EQ(keyText(keyboard.readKey(true)), "q");
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  // The poll on the emptied pipe did not run the hook; only the wait did.
  EXPECT_EQ(hooks, 1);
}

TEST(StreamKeyboard, InterruptIsABreakRequest) {
  // With the default action, the SIGINT raised below would end the test process.
  installSignalHandlers();
  Pipe in;
  StreamKeyboard keyboard(in.read);

  std::raise(SIGINT);
  EXPECT_TRUE(keyboard.takeBreakRequest());
  EXPECT_FALSE(keyboard.takeBreakRequest());

  std::raise(SIGINT);
  // The pipe is empty and still open, so only the pending request can end this wait, which also
  // uses it up.
  EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kBreak);
  EXPECT_FALSE(keyboard.takeBreakRequest());

  // A look without waiting leaves the request for the next wait.
  std::raise(SIGINT);
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kBreak);
}

}  // namespace
}  // namespace brasswick
