#include "terminal/terminal_keyboard.h"

#include <gtest/gtest.h>
#include <termios.h>

#include "fd_test_util.h"

namespace brasswick {
namespace {

using support::Pipe;
using support::PseudoTerminal;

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
    keyboard.echoLine("ab\x01", 1);
    keyboard.echoLine("a", 1);
    keyboard.echoLine("ab", 1);
    keyboard.endEcho();
    EXPECT_EQ(echo.drain(), c.bytes) << static_cast<int>(c.echo);
  }
}

}  // namespace
}  // namespace brasswick
