#include "terminal/batch_keyboard.h"

#include <gtest/gtest.h>

#include <string>

#include "console/stops.h"
#include "fd_test_util.h"

namespace brasswick {
namespace {

using support::Pipe;

// The keys that waiting reads take from `bytes`, up to the end.
std::string keysOf(const std::string& bytes) {
  Pipe in;
  in.put(bytes);
  in.closeWrite();
  BatchKeyboard keyboard(in.read, nullptr);
  std::string keys;
  for (;;) {
    const KeyRead read = keyboard.readKey(true);
    if (read.status != KeyStatus::kKey) {
      EXPECT_EQ(read.status, KeyStatus::kEnd);
      return keys;
    }
    keys += read.key;
  }
}

TEST(BatchKeyboard, LineFeedEndsALineAndCrLfCountsOnce) {
  EXPECT_EQ(keysOf("1\n30\n"), "1\r30\r");
  EXPECT_EQ(keysOf("1\r30\r"), "1\r30\r");
  EXPECT_EQ(keysOf("1\r\n30\r\n"), "1\r30\r");
  EXPECT_EQ(keysOf("\r\n\r\n"), "\r\r");
  EXPECT_EQ(keysOf("\n\r"), "\r\r");    // a line feed, then a carriage return
  EXPECT_EQ(keysOf("\r\r\n"), "\r\r");  // the second CR takes the LF
  EXPECT_EQ(keysOf("a\x1b\x03\r"), "a\x1b\x03\r");
}

TEST(BatchKeyboard, LastLineWithoutALineEndIsStillALine) {
  EXPECT_EQ(keysOf("1\n4"), "1\r4\r");
  EXPECT_EQ(keysOf("4"), "4\r");
  EXPECT_EQ(keysOf("1\r\n"), "1\r");  // nothing more after a line end
  EXPECT_EQ(keysOf(""), "");
}

// The degree sign is character 248 of code page 437; U+00B0 is C2 B0 in
// UTF-8 and B0 in ISO 8859-1. A character that stands for none of code
// page 437, and a lone byte of a broken sequence, stay bytes.
TEST(BatchKeyboard, AnswersAreReadInTheLocalesEncoding) {
  EXPECT_EQ(keysOf("47\xC2\xB0\n"), "47\xF8\r");
  EXPECT_EQ(keysOf("\xE2\x94\xAC\n"), "\xC2\r");  // U+252C, the box piece of C2
  EXPECT_EQ(keysOf("\xC2\n"), "\xC2\r");
  EXPECT_EQ(keysOf("\xC2"), "\xC2\r");
}

TEST(LocaleDecoder, CharacterSplitAcrossReadsIsDecodedWhole) {
  LocaleDecoder decoder{GlyphEncoding()};
  std::string out;
  decoder.decode("1\xC2", false, out);
  EXPECT_EQ(out, "1");
  decoder.decode("\xB0", false, out);
  EXPECT_EQ(out, "1\xF8");
}

TEST(BatchKeyboard, AnswerLongerThanALineEntryHoldsIsAnError) {
  const std::string longest(kLongestAnswer, '7');
  EXPECT_EQ(keysOf("1\n" + longest + "\n"), "1\r" + longest + "\r");
  Pipe in;
  in.put("1\n" + longest + "7\n");
  in.closeWrite();
  BatchKeyboard keyboard(in.read, nullptr);
  for (std::size_t i = 0; i < 2 + kLongestAnswer; ++i)
    ASSERT_EQ(keyboard.readKey(true).status, KeyStatus::kKey);
  try {
    keyboard.readKey(true);
    FAIL() << "a 256th character was taken";
  } catch (const AnswerTooLong& tooLong) {
    EXPECT_EQ(tooLong.lineNumber, 2u);
  }
}

TEST(BatchKeyboard, APollKeepsTheTypeAheadAndMeetsTheEnd) {
  Pipe in;
  in.put("4\r\n");
  in.closeWrite();
  BatchKeyboard keyboard(in.read, nullptr);
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  keyboard.discardTypeAhead();
  EXPECT_EQ(keyboard.readKey(true).key, "4");
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  EXPECT_EQ(keyboard.readKey(true).key, "\r");
  // The LF of the CR LF is no key: the poll finds the end.
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kEnd);
  EXPECT_EQ(keyboard.readKey(true).status, KeyStatus::kEnd);
}

TEST(BatchKeyboard, WaitsForAnswersStillToBeWritten) {
  Pipe in;
  int waits = 0;
  BatchKeyboard keyboard(in.read, [&] {
    if (++waits == 1) in.put("7\n");
    if (waits == 2) in.closeWrite();
  });
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kNone);
  EXPECT_EQ(keyboard.readKey(true).key, "7");
  EXPECT_EQ(keyboard.readKey(true).key, "\r");
  EXPECT_EQ(keyboard.readKey(false).status, KeyStatus::kEnd);
  EXPECT_EQ(waits, 2);
}

}  // namespace
}  // namespace brasswick
