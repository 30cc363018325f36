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
  Pipe out;
  std::unique_ptr<TerminalScreen> screen;

  explicit ScreenOverPipe(CursorShapes shapes = CursorShapes::kDecscusr)
      : screen(std::make_unique<TerminalScreen>(out.write, shapes, GlyphEncoding())) {
    screen->flush();
    out.drain();
  }
  std::string written() {
    screen->flush();
    return out.drain();
  }
  std::string givenBack() {
    screen.reset();
    return out.drain();
  }
};

TEST(TerminalScreen, TakesTheScreenWithAScrollRegionAboveTheLastRow) {
  Pipe out;
  TerminalScreen screen(out.write, CursorShapes::kDecscusr, GlyphEncoding());
  EXPECT_TRUE(screen.hasCells());
  EXPECT_EQ(screen.size().columns, 80);
  EXPECT_EQ(screen.size().rows, 25);
  screen.flush();
  EXPECT_EQ(out.drain(),
            "\x1b"
            "7\x1b[1;24r\x1b"
            "8\x1b[?25l");
}

TEST(TerminalScreen, WritesEachOperationAsItsSequence) {
  std::string fullKeyLine(80, 'k');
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
         s.put(26, 1, "x");
         s.put(1, 81, "x");
       },
       ""},
      {"scroll", [](TerminalScreen& s) { s.scrollTextArea(); }, "\x1b[24;1H\n"},
      {"clear row", [](TerminalScreen& s) { s.clearRow(7, 10); }, "\x1b[7;10H\x1b[K"},
      {"key line", [](TerminalScreen& s) { s.showKeyLine("F1 help"); }, "\x1b[25;1HF1 help\x1b[K"},
      {"full key line", [](TerminalScreen& s) { s.showKeyLine(std::string(90, 'k')); },
       "\x1b[25;1H" + fullKeyLine},
      {"hide key line", [](TerminalScreen& s) { s.hideKeyLine(); }, "\x1b[25;1H\x1b[2K"},
      {"bell", [](TerminalScreen& s) { s.bell(); }, "\a"},
      {"hidden cursor stays hidden", [](TerminalScreen& s) { s.hideCursor(); }, ""},
  };
  for (const auto& c : cases) {
    ScreenOverPipe t;
    c.operation(*t.screen);
    EXPECT_EQ(t.written(), c.bytes) << c.name;
  }
}

TEST(TerminalScreen, ClearsTheTextAreaButNotTheLastRow) {
  ScreenOverPipe t;
  t.screen->clearTextArea();
  std::string expected;
  for (int row = 1; row <= 24; ++row) expected += "\x1b[" + std::to_string(row) + ";1H\x1b[2K";
  EXPECT_EQ(t.written(), expected);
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
    EXPECT_EQ(t.written(), "\x1b[5;7H");
    t.screen->showCursor(5, 81, false);  // behind the last column
    EXPECT_EQ(t.written(), std::string("\x1b[5;80H") + c.underline);
    t.screen->hideCursor();
    EXPECT_EQ(t.written(), "\x1b[?25l");
  }
}

TEST(TerminalScreen, GivesTheScreenBackBelowTheText) {
  const struct {
    const char* name;
    void (*operation)(TerminalScreen&);
    std::string reset;
  } cases[] = {
      {"text on a row", [](TerminalScreen& s) { s.put(10, 1, "text"); },
       "\x1b[r\x1b[11;1H\x1b[?25h\x1b[0 q"},
      {"cursor at a row's start", [](TerminalScreen& s) { s.showCursor(12, 1, false); },
       "\x1b[r\x1b[12;1H\x1b[?25h\x1b[0 q"},
      {"after a scroll",
       [](TerminalScreen& s) {
         s.put(24, 1, "x");
         s.scrollTextArea();
       },
       "\x1b[r\x1b[24;1H\x1b[?25h\x1b[0 q"},
      {"text on the last text row", [](TerminalScreen& s) { s.put(24, 1, "x"); },
       "\x1b[r\x1b[25;1H\x1b[2K\x1b[?25h\x1b[0 q"},
      {"key line shown",
       [](TerminalScreen& s) {
         s.showKeyLine("k");
         s.put(3, 1, "x");
       },
       "\x1b[r\x1b[25;1H\x1b[2K\x1b[4;1H\x1b[?25h\x1b[0 q"},
  };
  for (const auto& c : cases) {
    ScreenOverPipe t;
    c.operation(*t.screen);
    t.written();
    EXPECT_EQ(t.givenBack(), c.reset) << c.name;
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
  std::raise(SIGCONT);
  std::string redrawn = t.written();
  std::string expected =
      "\x1b[?25l\x1b[1;24r\x1b[1;1H\x1b[K\x1b[2;1H  hello\x1b[K\x1b[3;1H\x1b[K"
      "\x1b[4;1Hbatched\x1b[K";
  for (int row = 5; row <= 24; ++row) expected += "\x1b[" + std::to_string(row) + ";1H\x1b[K";
  expected += "\x1b[25;1Hkeys\x1b[K\x1b[2;8H\x1b[4 q\x1b[?25h";
  EXPECT_EQ(redrawn, expected);
  EXPECT_EQ(t.written(), "");
}

TEST(TerminalScreen, CursorShapesByTerminalName) {
  const struct {
    const char* term;
    CursorShapes shapes;
  } cases[] = {
      {"xterm-256color", CursorShapes::kDecscusr},
      {"tmux-256color", CursorShapes::kDecscusr},
      {"screen", CursorShapes::kDecscusr},
      {"rxvt-unicode", CursorShapes::kDecscusr},
      {"linux", CursorShapes::kLinux},
      {"vt100", CursorShapes::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(cursorShapesFor(c.term), c.shapes) << c.term;
}

// ---- Keyboard over a pseudo-terminal ----------------------------------------

struct PseudoTerminal {
  int master = -1;
  int slave = -1;

  PseudoTerminal() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
    slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  }
  ~PseudoTerminal() {
    closeMaster();
    if (slave >= 0) ::close(slave);
  }
  void closeMaster() {
    if (master >= 0) ::close(master);
    master = -1;
  }
  void type(const std::string& bytes) {
    [[maybe_unused]] ssize_t n = ::write(master, bytes.data(), bytes.size());
    support::readable(slave);
  }
};

// What the program wrote to the terminal, up to and with `last`.
std::string readUpTo(int master, const std::string& last) {
  std::string all;
  char chunk[4096];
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
  TerminalScreen screen(pty.slave, CursorShapes::kDecscusr, GlyphEncoding());
  screen.put(3, 1, "row three");
  screen.put(19, 1, "row nineteen");
  screen.put(20, 1, "row twenty");
  screen.flush();
  readUpTo(pty.master, "row twenty");

  setWindow(pty.master, 40, 10);
  std::raise(SIGWINCH);
  EXPECT_EQ(screen.size().columns, 40);
  EXPECT_EQ(screen.size().rows, 10);
  screen.flush();
  std::string redrawn = readUpTo(pty.master, "\x1b[10;1H\x1b[2K");
  EXPECT_NE(redrawn.find("\x1b[1;9r"), std::string::npos);
  EXPECT_NE(redrawn.find("\x1b[8;1Hrow nineteen\x1b[K\x1b[9;1Hrow twenty\x1b[K"),
            std::string::npos);
  EXPECT_EQ(redrawn.find("row three"), std::string::npos);
  EXPECT_EQ(redrawn.find("\x1b[11;"), std::string::npos);
}

TEST(TerminalKeyboard, RawModeWhileItLivesAndTheModesBackAfter) {
  PseudoTerminal pty;
  ASSERT_GE(pty.slave, 0);
  termios before{};
  ASSERT_EQ(tcgetattr(pty.slave, &before), 0);
  {
    TerminalKeyboard keyboard(pty.slave, TerminalKeyboard::Echo::kNone, -1, GlyphEncoding());
    termios raw{};
    ASSERT_EQ(tcgetattr(pty.slave, &raw), 0);
    EXPECT_EQ(raw.c_iflag & (BRKINT | ICRNL | INPCK | ISTRIP | IXON), 0u);
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | IEXTEN | ISIG), 0u);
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

std::string keyText(const KeyRead& read) {
  return read.status == KeyStatus::kKey ? read.key : std::string("<none>");
}

TEST(TerminalKeyboard, DecodesWhatTheTerminalSends) {
  PseudoTerminal pty;
  ASSERT_GE(pty.slave, 0);
  TerminalKeyboard keyboard(pty.slave, TerminalKeyboard::Echo::kNone, -1, GlyphEncoding());
  EXPECT_TRUE(keyboard.isTerminal());
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);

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
  EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kEnd);
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kEnd);
}

TEST(TerminalKeyboard, CtrlCTypedAheadIsABreakRequestAndDropsTheTypeAhead) {
  PseudoTerminal pty;
  ASSERT_GE(pty.slave, 0);
  TerminalKeyboard keyboard(pty.slave, TerminalKeyboard::Echo::kNone, -1, GlyphEncoding());
  pty.type("12");
  EXPECT_FALSE(keyboard.takeBreakRequest());
  EXPECT_EQ(keyText(keyboard.readKey(false)), "1");

  pty.type("x\x03y");
  EXPECT_TRUE(keyboard.takeBreakRequest());
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  EXPECT_FALSE(keyboard.takeBreakRequest());

  // Discarding the type-ahead keeps the break.
  pty.type("\x03");
  keyboard.discardTypeAhead();
  EXPECT_TRUE(keyboard.takeBreakRequest());
}

TEST(TerminalKeyboard, EchoesTheTypedLineWhereTheScreenCannot) {
  const struct {
    TerminalKeyboard::Echo echo;
    std::string bytes;
  } cases[] = {
      {TerminalKeyboard::Echo::kNone, ""},
      // Back over the old text, the new one, a blank over the lost end, back
      // to the cursor; the finished line stays.
      {TerminalKeyboard::Echo::kLines,
       "ab\xE2\x98\xBA\b\b"
       "\ba  \b\b"
       "\bab\b"
       "\r\n"},
      // The finished line's echo is erased for the copy that follows.
      {TerminalKeyboard::Echo::kInPlace,
       "ab\xE2\x98\xBA\b\b"
       "\ba  \b\b"
       "\bab\b"
       "\b  \b\b"},
  };
  for (const auto& c : cases) {
    Pipe echo;
    TerminalKeyboard keyboard(echo.read, c.echo, echo.write, GlyphEncoding());
    keyboard.echoLine("ab\x01", 1);
    keyboard.echoLine("a", 1);
    keyboard.echoLine("ab", 1);
    keyboard.endEcho();
    EXPECT_EQ(echo.drain(), c.bytes) << static_cast<int>(c.echo);
  }
}

}  // namespace
}  // namespace brasswick
