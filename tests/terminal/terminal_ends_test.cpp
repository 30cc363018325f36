/*
 * Checks the terminal screen and keyboard by the bytes that pass through a file descriptor. The
 * screen tests write into a pipe, or into a pseudo-terminal where a window size matters, and
 * compare the output with literal escape sequences; the keyboard tests type on the master side and
 * read decoded keys from the slave side. Screen output is batched, so a comparison flushes first,
 * and each drain empties the pipe so that the next one sees newer bytes only. Tests that raise
 * SIGCONT or SIGWINCH install the signal handlers beforehand.
 */
#include "terminal/terminal_ends.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "fd_test_util.h"
#include "terminal/signals.h"

namespace brasswick {
namespace {

using support::Pipe;

// A terminal screen writing into a pipe, which has no size: 80 by 25.
struct ScreenOverPipe {
  // Declared before `screen`, so it is constructed first, as the screen needs `out.write`, and
  // destroyed last, since the screen still writes when it is destroyed.
  Pipe out;
  std::unique_ptr<TerminalScreen> screen;

  explicit ScreenOverPipe(CursorShapes shapes = CursorShapes::kDecscusr)
      : screen(std::make_unique<TerminalScreen>(out.write, FamilyTraits{shapes}, GlyphEncoding())) {
    // Throws away the opening sequence, so that the first written() starts with the bytes of the
    // operation under test.
    screen->flush();
    out.drain();
  }
  std::string written() {
    screen->flush();
    return out.drain();
  }
  // Destroys the screen to collect its closing bytes. Anything still batched would come along, so
  // callers call written() first; afterwards `screen` is null and written() must not be called.
  std::string givenBack() {
    screen.reset();
    return out.drain();
  }
};

TEST(TerminalScreen, TakesTheScreenWithAScrollRegionAboveTheLastRow) {
  Pipe out;
  TerminalScreen screen(out.write, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
  EXPECT_TRUE(screen.hasCells());
  EXPECT_EQ(screen.size().columns, 80);
  EXPECT_EQ(screen.size().rows, 25);
  screen.flush();
  // Setting a scroll region homes the cursor, so ESC 7 saves its place before and ESC 8 restores
  // it after. The literals are split because a hex escape takes in every hex digit that follows:
  // "\x1b7" would be one character.
  EXPECT_EQ(out.drain(),
            "\x1b[?25l\x1b"
            "7\x1b[1;24r\x1b"
            "8");
}

TEST(TerminalScreen, WritesEachOperationAsItsSequence) {
  std::string fullKeyLine(80, 'k');
  // Bytes 0x01 and 0xF8 come out as the UTF-8 of U+263A and U+00B0. Clipping keeps what fits:
  // "abcd" from column 79 of 80 leaves "ab".
  const struct {
    const char* name;
    void (*operation)(TerminalScreen&);
    std::string bytes;
  } cases[] = {
      {"put", [](TerminalScreen& s) { s.put(3, 5, "Hi\x01\xF8"); },
       "\x1b[3;5HHi\xE2\x98\xBA\xC2\xB0"},
      {"put clipped at the right edge", [](TerminalScreen& s) { s.put(2, 79, "abcd"); },
       "\x1b[2;79Hab"},
      {"put off the screen",
       [](TerminalScreen& s) {
         // Row 26 and column 81 each lie one past the edge; not even a cursor move may be written
         // for them.
         s.put(26, 1, "x");
         s.put(1, 81, "x");
       },
       ""},
      {"scroll", [](TerminalScreen& s) { s.scrollTextArea(); }, "\x1b[24H\n"},
      {"clear row",
       [](TerminalScreen& s) {
         // Twenty characters leave the cursor in column 21, so clearing from column 10 moves it
         // back 11 and erases to the line's end.
         s.put(7, 1, std::string(20, 'x'));
         s.clearRow(7, 10);
       },
       "\x1b[7H" + std::string(20, 'x') + "\x1b[11D\x1b[K"},
      {"clear row of blanks", [](TerminalScreen& s) { s.clearRow(7, 10); }, ""},
      {"key line", [](TerminalScreen& s) { s.showKeyLine("F1 help"); }, "\x1b[25HF1 help\x1b[K"},
      {"full key line", [](TerminalScreen& s) { s.showKeyLine(std::string(90, 'k')); },
       "\x1b[25H" + fullKeyLine},
      {"hide key line", [](TerminalScreen& s) { s.hideKeyLine(); }, "\x1b[25H\x1b[2K"},
      {"bell", [](TerminalScreen& s) { s.bell(); }, "\a"},
      {"hidden cursor stays hidden", [](TerminalScreen& s) { s.hideCursor(); }, ""},
  };
  for (const auto& c : cases) {
    // A new screen for each case, so that no rows or cursor state carry over; clearing a blank row
    // writes nothing only because the row was never written.
    ScreenOverPipe t;
    c.operation(*t.screen);
    EXPECT_EQ(t.written(), c.bytes) << c.name;
  }
}

// Scrolled out of the region's top, the rows go into the terminal's history;
// the last row stays.
TEST(TerminalScreen, ClearsTheTextAreaByScrollingItsWrittenRowsOut) {
  ScreenOverPipe t;
  t.screen->clearTextArea();  // what the terminal showed before is not known
  // With the old contents unknown, all 24 text rows are scrolled out, one line feed each from the
  // region's bottom row.
  EXPECT_EQ(t.written(), "\x1b[24H" + std::string(24, '\n'));
  t.screen->put(1, 1, "one");
  t.screen->put(3, 1, "three");
  t.written();
  t.screen->clearTextArea();
  // Row 3 is the lowest one written, so three line feeds are enough; the blank row 2 goes out
  // between the others.
  EXPECT_EQ(t.written(), "\x1b[24H\n\n\n");
  t.screen->clearTextArea();  // nothing written since
  EXPECT_EQ(t.written(), "");
}

TEST(TerminalScreen, CursorShapeFollowsTheInsertFlag) {
  const struct {
    CursorShapes shapes;
    const char* block;
    const char* underline;
  } cases[] = {
      {CursorShapes::kDecscusr, "\x1b[2 q", "\x1b[4 q"},
      {CursorShapes::kLinux, "\x1b[?8c", "\x1b[?2c"},
      {CursorShapes::kNone, "", ""},
  };
  for (const auto& c : cases) {
    ScreenOverPipe t(c.shapes);
    t.screen->showCursor(5, 6, true);
    EXPECT_EQ(t.written(), std::string("\x1b[5;6H") + c.block + "\x1b[?25h");
    t.screen->showCursor(5, 7, true);
    // One column to the right with the same flag: a single relative move, with neither the shape
    // nor the visibility sent again.
    EXPECT_EQ(t.written(), "\x1b[C");
    t.screen->showCursor(5, 81, false);  // behind the last column
    // Column 81 is held at 80, which is 73 to the right of column 7. The flag has changed, so the
    // other shape follows.
    EXPECT_EQ(t.written(), std::string("\x1b[73C") + c.underline);
    t.screen->hideCursor();
    EXPECT_EQ(t.written(), "\x1b[?25l");
  }
}

TEST(TerminalScreen, GivesTheScreenBackBelowTheText) {
  // The region is reset first, then the cursor goes to the first free row: below text on row 10
  // that is row 11, while a cursor at the start of the empty row 12 stays there. Row 25 is erased
  // when the cursor ends on it or a key line was shown.
  const struct {
    const char* name;
    void (*operation)(TerminalScreen&);
    std::string reset;
  } cases[] = {
      {"text on a row", [](TerminalScreen& s) { s.put(10, 1, "text"); },
       "\x1b[r\x1b[11;1H\x1b[?25h"},
      {"cursor at a row's start", [](TerminalScreen& s) { s.showCursor(12, 1, false); },
       "\x1b[r\x1b[12;1H\x1b[?25h\x1b[0 q"},
      {"after a scroll",
       [](TerminalScreen& s) {
         // The scroll lifts the x from row 24 to row 23, so row 24 is free and row 25 need not be
         // touched.
         s.put(24, 1, "x");
         s.scrollTextArea();
       },
       "\x1b[r\x1b[24;1H\x1b[?25h"},
      {"text on the last text row", [](TerminalScreen& s) { s.put(24, 1, "x"); },
       "\x1b[r\x1b[25;1H\x1b[2K\x1b[?25h"},
      {"key line shown",
       [](TerminalScreen& s) {
         s.showKeyLine("k");
         s.put(3, 1, "x");
       },
       "\x1b[r\x1b[25;1H\x1b[2K\x1b[4;1H\x1b[?25h"},
  };
  for (const auto& c : cases) {
    ScreenOverPipe t;
    c.operation(*t.screen);
    t.written();
    EXPECT_EQ(t.givenBack(), c.reset) << c.name;
  }
}

// The shape goes back only when the program set one: to the one the
// terminal reported, or to its default.
TEST(TerminalScreen, GivesTheCursorShapeBackOnlyWhenItSetOne) {
  {
    ScreenOverPipe t;
    t.screen->put(3, 1, "x");
    t.written();
    // " q" ends the DECSCUSR cursor shape sequence, so its absence shows that no shape was sent.
    EXPECT_EQ(t.givenBack().find(" q"), std::string::npos);
  }
  {
    ScreenOverPipe t;
    t.screen->showCursor(3, 1, false);
    t.written();
    EXPECT_NE(t.givenBack().find("\x1b[0 q"), std::string::npos);
  }
  {
    ScreenOverPipe t;
    noteUserCursorStyle(5);  // a blinking bar, as the terminal reported it
    t.screen->showCursor(3, 1, true);
    t.written();
    std::string back = t.givenBack();
    // The noted style outlives the screen and would reach later tests, so it is put back to 0, but
    // only after the closing bytes were collected with 5 in force.
    noteUserCursorStyle(0);
    EXPECT_NE(back.find("\x1b[5 q"), std::string::npos) << back;
  }
}

TEST(TerminalScreen, DrawsItselfAgainAfterTheProcessWentOn) {
  installSignalHandlers();
  ScreenOverPipe t;
  t.screen->put(2, 3, "hello");
  t.screen->showKeyLine("keys");
  t.screen->showCursor(2, 8, false);
  t.written();
  t.screen->put(4, 1, "batched");  // still batched when the stop came
  // raise() returns after the handler has run in this thread, so the flush in written() already
  // knows of the signal.
  std::raise(SIGCONT);
  // "hello" starts in column 3, hence the two blanks before it. A blank row leaves the cursor in
  // column 1 and needs only a line feed, a written one a carriage return too. "batched" appears
  // once, in its row, and not again from the old batch.
  std::string redrawn = t.written();
  // Every written row, one erase for the rest, the key line, the cursor.
  EXPECT_EQ(redrawn,
            "\x1b[?25l\x1b[1;24r\x1b[H\x1b[K\n  hello\x1b[K\r\n\x1b[K\nbatched\x1b[K\r\n"
            "\x1b[J\x1b[25Hkeys\x1b[2;8H\x1b[4 q\x1b[?25h");
  EXPECT_EQ(t.written(), "");
}

// ---- Keyboard over a pseudo-terminal ----------------------------------------

struct PseudoTerminal {
  // Both stay -1 until opened. A failure in the constructor leaves `slave` at -1, which is why
  // each test asserts on it before going on.
  int master = -1;
  int slave = -1;

  PseudoTerminal() {
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
    slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  }
  ~PseudoTerminal() {
    closeMaster();
    if (slave >= 0) ::close(slave);
  }
  // Hangs up the slave side, which the keyboard test uses to bring about the end of input. The -1
  // keeps the destructor from closing the descriptor a second time.
  void closeMaster() {
    if (master >= 0) ::close(master);
    master = -1;
  }
  void type(const std::string& bytes) {
    [[maybe_unused]] ssize_t n = ::write(master, bytes.data(), bytes.size());
    // Waits for the bytes to arrive, so that a readKey(false) right after finds them. In canonical
    // mode the slave turns readable only at a line's end, so the keyboard, which sets raw mode, is
    // made first.
    support::readable(slave);
  }
};

// What the program wrote to the terminal, up to and with `last`.
std::string readUpTo(int master, const std::string& last) {
  std::string all;
  char chunk[4096];
  // `last` may be split between two reads, so the search covers all the text so far. If nothing
  // more arrives or the read fails, the result comes back without `last`.
  while (all.find(last) == std::string::npos && support::readable(master)) {
    ssize_t n = ::read(master, chunk, sizeof chunk);
    if (n <= 0) break;
    all.append(chunk, static_cast<std::size_t>(n));
  }
  return all;
}

void setWindow(int fd, int columns, int rows) {
  winsize w{};
  w.ws_col = static_cast<unsigned short>(columns);
  w.ws_row = static_cast<unsigned short>(rows);
  ::ioctl(fd, TIOCSWINSZ, &w);
}

TEST(TerminalScreen, SmallerWindowKeepsTheTextRowOnTheLastTextRow) {
  installSignalHandlers();
  PseudoTerminal pty;
  ASSERT_GE(pty.slave, 0);
  setWindow(pty.master, 80, 25);
  TerminalScreen screen(pty.slave, traitsOf(TerminalFamily::kXterm), GlyphEncoding());
  screen.put(3, 1, "row three");
  screen.put(19, 1, "row nineteen");
  screen.put(20, 1, "row twenty");
  screen.flush();
  readUpTo(pty.master, "row twenty");

  setWindow(pty.master, 40, 10);
  // The window belongs to no controlling terminal of this process, so changing its size sends no
  // signal here and the test raises it.
  std::raise(SIGWINCH);
  EXPECT_EQ(screen.size().columns, 40);
  EXPECT_EQ(screen.size().rows, 10);
  screen.flush();
  std::string redrawn = readUpTo(pty.master, "\x1b[J");
  EXPECT_NE(redrawn.find("\x1b[1;9r"), std::string::npos);
  // (The terminal's own output processing turns each line feed into CR LF.)
  EXPECT_NE(redrawn.find("row nineteen\x1b[K\r\r\nrow twenty\x1b[K"), std::string::npos) << redrawn;
  EXPECT_EQ(redrawn.find("row three"), std::string::npos);
  EXPECT_EQ(redrawn.find("\x1b[11"), std::string::npos);
  // Ten rows leave nine for text, so row 20 moves to row 9: 9 - 20 = -11. Row 19 lands on row 8,
  // and row 3 is off the top.
  EXPECT_EQ(screen.takeRowsMoved(), -11);

  // Grown back, the window shows the top rows again.
  setWindow(pty.master, 80, 25);
  std::raise(SIGWINCH);
  // The earlier -11 was already taken, so only the way back from row 9 to row 20 is reported.
  EXPECT_EQ(screen.takeRowsMoved(), 11);
  screen.flush();
  redrawn = readUpTo(pty.master, "\x1b[J");
  EXPECT_NE(redrawn.find("row three"), std::string::npos) << redrawn;
  EXPECT_NE(redrawn.find("row nineteen"), std::string::npos) << redrawn;
}

TEST(TerminalKeyboard, RawModeWhileItLivesAndTheModesBackAfter) {
  PseudoTerminal pty;
  ASSERT_GE(pty.slave, 0);
  termios before{};
  ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
  {
    // The inner scope destroys the keyboard before the modes are read again and compared with
    // `before`.
    TerminalKeyboard keyboard(pty.slave, TerminalKeyboard::Echo::kNone, -1, GlyphEncoding());
    termios raw{};
    ASSERT_EQ(tcgetattr(pty.slave, &raw), 0);
    // With these flags off, Enter arrives as a carriage return, Ctrl-S and Ctrl-Q as plain bytes,
    // and the eighth bit is kept.
    EXPECT_EQ(raw.c_iflag & (BRKINT | ICRNL | INPCK | ISTRIP | IXON), 0u);
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | IEXTEN | ISIG), 0u);
    // A read returns as soon as one byte is there, with no timer.
    EXPECT_EQ(raw.c_cc[VMIN], 1);
    EXPECT_EQ(raw.c_cc[VTIME], 0);
  }
  termios after{};
  ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
}

// Folds status and key into one string, so that a failed comparison prints readably when no key
// came.
std::string keyText(const KeyRead& read) {
  return read.status == KeyStatus::kKey ? read.key : std::string("<none>");
}

TEST(TerminalKeyboard, DecodesWhatTheTerminalSends) {
  PseudoTerminal pty;
  ASSERT_GE(pty.slave, 0);
  TerminalKeyboard keyboard(pty.slave, TerminalKeyboard::Echo::kNone, -1, GlyphEncoding());
  EXPECT_TRUE(keyboard.isTerminal());
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);

  // Six bytes in one burst hold four keys: a, the Up arrow as ESC [ A, Ctrl-C and Enter.
  pty.type("a\x1b[A\x03\r");
  EXPECT_EQ(keyText(keyboard.readKey(true)), "a");
  EXPECT_EQ(keyText(keyboard.readKey(true)), scanKey(scan::kUp));
  EXPECT_EQ(keyText(keyboard.readKey(true)), "\x03");
  EXPECT_EQ(keyText(keyboard.readKey(true)), "\r");
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);

  // An ESC that nothing follows is the Esc key, once the short wait is over.
  pty.type("\x1b");
  EXPECT_EQ(keyText(keyboard.readKey(true)), "\x1b");

  pty.closeMaster();
  // After the hang-up, a waiting read returns instead of blocking, and the end is reported again
  // on the next call.
  EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kEnd);
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kEnd);
}

TEST(TerminalKeyboard, CtrlCTypedAheadIsABreakRequestAndDropsTheTypeAhead) {
  PseudoTerminal pty;
  ASSERT_GE(pty.slave, 0);
  TerminalKeyboard keyboard(pty.slave, TerminalKeyboard::Echo::kNone, -1, GlyphEncoding());
  pty.type("12");
  // Looking for a break must not use up ordinary keys: the 1 is still read next.
  EXPECT_FALSE(keyboard.takeBreakRequest());
  EXPECT_EQ(keyText(keyboard.readKey(false)), "1");

  // The 2 left from before, the x and the y behind the Ctrl-C are all dropped; the request is then
  // handed out once.
  pty.type("x\x03y");
  EXPECT_TRUE(keyboard.takeBreakRequest());
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  EXPECT_FALSE(keyboard.takeBreakRequest());

  // Discarding the type-ahead keeps the break.
  pty.type("\x03");
  keyboard.discardTypeAhead();
  EXPECT_TRUE(keyboard.takeBreakRequest());
}

// A character typed at the end of the line is echoed alone; an edit in the
// middle rewrites the tail only.
TEST(TerminalKeyboard, EchoWritesOnlyWhatChanged) {
  Pipe echo;
  TerminalKeyboard keyboard(echo.read, TerminalKeyboard::Echo::kInPlace, echo.write,
                            GlyphEncoding());
  keyboard.echoLine("12345", 5);
  echo.drain();
  keyboard.echoLine("123456", 6);
  EXPECT_EQ(echo.drain(), "6");
  keyboard.echoLine("12x3456", 3);  // inserted behind the 2
  // The cursor was behind the 6 and the change starts after two characters, so it goes back four.
  // Writing "x3456" ends at position 7, and four more steps back reach position 3.
  EXPECT_EQ(echo.drain(), "\b\b\b\bx3456\b\b\b\b");
}

TEST(TerminalKeyboard, EchoesTheTypedLineWhereTheScreenCannot) {
  const struct {
    TerminalKeyboard::Echo echo;
    std::string bytes;
  } cases[] = {
      {TerminalKeyboard::Echo::kNone, ""},
      // Back to the first change, the text from there, a blank over the lost
      // end, back to the cursor; the finished line stays.
      {TerminalKeyboard::Echo::kLines,
       "ab\xE2\x98\xBA\b\b"
       "  \b\b"
       "b\b"
       "\r\n"},
      // The finished line's echo is erased for the copy that follows.
      {TerminalKeyboard::Echo::kInPlace,
       "ab\xE2\x98\xBA\b\b"
       "  \b\b"
       "b\b"
       "\b  \b\b"},
  };
  for (const auto& c : cases) {
    Pipe echo;
    TerminalKeyboard keyboard(echo.read, c.echo, echo.write, GlyphEncoding());
    // Steps back count cells, not bytes: the last character takes three bytes in UTF-8 but one
    // backspace. From position 3 to position 1 makes two.
    keyboard.echoLine("ab\x01", 1);
    keyboard.echoLine("a", 1);
    keyboard.echoLine("ab", 1);
    // The cursor is at position 1 of "ab". kInPlace steps back once, blanks both cells and returns
    // to the start; kLines only ends the line.
    keyboard.endEcho();
    EXPECT_EQ(echo.drain(), c.bytes) << static_cast<int>(c.echo);
  }
}

}  // namespace
}  // namespace brasswick
