#include "terminal/batch_keyboard.h"

#include <gtest/gtest.h>

#include <string>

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
  EXPECT_EQ(keysOf("a\x1b\x03"), "a\x1b\x03");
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
