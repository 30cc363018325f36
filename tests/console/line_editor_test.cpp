/*
 * Checks the line editor as a state machine: a text, a cursor and an insert flag go in with one
 * key, and the changed state and an effect come out. Most tests are tables of such steps run
 * through checkEdits, which drives editKey. Typed runs of characters go through typeCharacters
 * instead, because it reports whether everything fitted. The line limit runs through all of this:
 * at 255 characters a key either rings the bell or has its text cut.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brasswick {
namespace {

// The tables write cursor positions such as 255 and 254 as plain numbers, so these two texts match
// them only while kMaxLineLength is 255.
const std::string kFull(kMaxLineLength, 'x');
const std::string kAlmostFull(kMaxLineLength - 1, 'x');

Key ch(char c) { return characterKey(c); }

// One key press: text, cursor and insert are the state before it, the want fields the state after
// it.
struct EditCase {
  const char* name;
  std::string text;
  std::size_t cursor;
  bool insert;
  Key key;
  std::string wantText;
  std::size_t wantCursor;
  bool wantInsert;
  // Defaults to no effect, so a row names one only where it expects the bell or the function key
  // line.
  EditEffect wantEffect = EditEffect::kNone;
};

// Builds a fresh state for each row, so rows don't depend on each other's outcome. The EXPECT
// checks let the remaining rows run after a failure, and the trace tells which row it was.
void checkEdits(const std::vector<EditCase>& cases) {
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorState state{c.text, c.cursor, c.insert};
    const EditEffect effect = editKey(state, c.key);
    EXPECT_EQ(effect, c.wantEffect);
    EXPECT_EQ(state.text, c.wantText);
    EXPECT_EQ(state.cursor, c.wantCursor);
    EXPECT_EQ(state.insert, c.wantInsert);
  }
}

TEST(LineEditor, CursorMovesSwitchInsertOff) {
  // Insert goes off even when the cursor can't move, as with left at the start. Right at the end
  // lengthens the text: "abc" at 3 becomes "abc " at 4. Only the full text refuses this, and then
  // the insert flag stays on as well.
  checkEdits({
      {"left", "abc", 2, false, scanKey(scan::kLeft), "abc", 1, false},
      {"left at start", "abc", 0, true, scanKey(scan::kLeft), "abc", 0, false},
      {"ctrl-]", "abc", 2, true, ch('\x1D'), "abc", 1, false},
      {"right", "abc", 1, true, scanKey(scan::kRight), "abc", 2, false},
      {"right at end adds blank", "abc", 3, false, scanKey(scan::kRight), "abc ", 4, false},
      {"ctrl-\\ on empty", "", 0, true, ch('\x1C'), " ", 1, false},
      {"right inside full text", kFull, 254, false, scanKey(scan::kRight), kFull, 255, false},
      {"right at end of full text", kFull, 255, true, scanKey(scan::kRight), kFull, 255, true,
       EditEffect::kBell},
      {"home", "abc", 3, true, scanKey(scan::kHome), "abc", 0, false},
      {"ctrl-k", "abc", 2, false, ch('\x0B'), "abc", 0, false},
      {"end", "abc", 0, true, scanKey(scan::kEnd), "abc", 3, false},
      {"ctrl-n", "abc", 1, false, ch('\x0E'), "abc", 3, false},
      {"ctrl-j ignored", "abc", 1, true, ch('\n'), "abc", 1, false},
  });
}

TEST(LineEditor, WordMoves) {
  // A move lands on the first character of a word, or on the end of the text when no word follows.
  // Points, commas, blanks and \x82 separate words, so "12.34" has word starts at 0 and 3. The
  // literal with \x82 is broken in two because a hex escape takes in all hex digits behind it, and
  // b is one.
  checkEdits({
      {"right over point", "12.34", 0, false, scanKey(scan::kCtrlRight), "12.34", 3, false},
      {"right over comma and blank", "foo, bar", 0, true, ch('\x06'), "foo, bar", 5, false},
      {"right from inside word", "abc def", 1, false, scanKey(scan::kCtrlRight), "abc def", 4,
       false},
      {"right from blanks", "a  b", 1, false, scanKey(scan::kCtrlRight), "a  b", 3, false},
      {"right in last word", "ab cd", 4, false, scanKey(scan::kCtrlRight), "ab cd", 5, false},
      {"right at end", "ab", 2, false, scanKey(scan::kCtrlRight), "ab", 2, false},
      {"right: cp437 letter is no word char",
       "a\x82"
       "b",
       0, false, scanKey(scan::kCtrlRight),
       "a\x82"
       "b",
       2, false},
      {"left from end", "12.34", 5, false, scanKey(scan::kCtrlLeft), "12.34", 3, false},
      {"left over blanks", "foo  bar", 5, true, ch('\x02'), "foo  bar", 0, false},
      {"left from inside word", "foo barz", 6, false, scanKey(scan::kCtrlLeft), "foo barz", 4,
       false},
      {"left over blanks only", "   ", 3, false, scanKey(scan::kCtrlLeft), "   ", 0, false},
      {"left at start", "ab", 0, false, scanKey(scan::kCtrlLeft), "ab", 0, false},
  });
}

TEST(LineEditor, Erasing) {
  // Ctrl-End and Esc switch insert off, whereas Backspace and Del leave it as it was. Backspace at
  // the start has nothing to its left and removes the character under the cursor: "abc" at 0
  // becomes "bc". Del at the end changes nothing.
  checkEdits({
      {"ctrl-end", "abcdef", 2, true, scanKey(scan::kCtrlEnd), "ab", 2, false},
      {"ctrl-e at end", "ab", 2, false, ch('\x05'), "ab", 2, false},
      {"esc", "abc", 2, true, ch('\x1B'), "", 0, false},
      {"ctrl-u", "abc", 3, false, ch('\x15'), "", 0, false},
      {"backspace", "abc", 2, true, ch('\x08'), "ac", 1, true},
      {"backspace at end", "abc", 3, false, ch('\x08'), "ab", 2, false},
      {"backspace at start", "abc", 0, true, ch('\x08'), "bc", 0, true},
      {"backspace on empty", "", 0, false, ch('\x08'), "", 0, false},
      {"del", "abc", 1, true, scanKey(scan::kDelete), "ac", 1, true},
      {"del at end", "abc", 3, false, scanKey(scan::kDelete), "abc", 3, false},
  });
}

TEST(LineEditor, TabToNextMultipleOfEight) {
  // A tab writes 8 - cursor % 8 blanks: 3 from column 5, but a full 8 from column 8. Overwriting
  // at 2 puts 6 blanks over "cdefgh" and leaves "ij"; inserting pushes the rest along. It is all
  // or nothing: from 250 the next stop is 256, beyond 255, so the bell rings and no blank is
  // written. From 247 the stop is 248 and one blank fits.
  checkEdits({
      {"from 5", "hello", 5, false, ch('\t'), "hello   ", 8, false},
      {"from 8", "abcdefgh", 8, false, ch('\t'), "abcdefgh        ", 16, false},
      {"from 0 on empty", "", 0, true, ch('\t'), "        ", 8, true},
      {"inserting", "abcd", 2, true, ch('\t'), "ab      cd", 8, true},
      {"overwriting", "abcdefghij", 2, false, ch('\t'), "ab      ij", 8, false},
      {"last blank fits", std::string(247, 'x'), 247, false, ch('\t'), std::string(247, 'x') + " ",
       248, false},
      {"would pass 255", std::string(250, 'x'), 250, false, ch('\t'), std::string(250, 'x'), 250,
       false, EditEffect::kBell},
      {"would pass 255 inserting", kFull, 0, true, ch('\t'), kFull, 0, true, EditEffect::kBell},
      {"overwriting a full text", kFull, 240, false, ch('\t'),
       std::string(240, 'x') + std::string(8, ' ') + std::string(7, 'x'), 248, false},
      {"overwriting past 255", kFull, 250, false, ch('\t'), kFull, 250, false, EditEffect::kBell},
  });
}

TEST(LineEditor, InsertFlagAndFunctionKeyLine) {
  // Ctrl-T leaves the state alone and only reports an effect, so acting on it is up to the caller.
  checkEdits({
      {"ins on", "ab", 1, false, scanKey(scan::kInsert), "ab", 1, true},
      {"ins off", "ab", 1, true, scanKey(scan::kInsert), "ab", 1, false},
      {"ctrl-r", "ab", 1, false, ch('\x12'), "ab", 1, true},
      {"ctrl-t", "ab", 1, true, ch('\x14'), "ab", 1, true, EditEffect::kToggleFunctionKeyLine},
  });
}

TEST(LineEditor, FunctionKeysAreIgnoredSilently) {
  // The sum is promoted to int, and a braced list in a range for needs one element type, hence the
  // cast.
  for (unsigned char code :
       {scan::kF1, static_cast<unsigned char>(scan::kF1 + 4), scan::kF10, scan::kF11, scan::kF12}) {
    // As an int the code appears in the trace as a number, not as a raw character.
    SCOPED_TRACE(int{code});
    // Starting with insert on shows that these keys keep the flag, unlike the ignored Ctrl-J,
    // which clears it.
    EditorState state{"ab", 1, true};
    EXPECT_EQ(editKey(state, scanKey(code)), EditEffect::kNone);
    EXPECT_EQ(state.text, "ab");
    EXPECT_EQ(state.cursor, 1u);
    EXPECT_TRUE(state.insert);
  }
}

TEST(LineEditor, RefusedKeysRingTheBellAndChangeNothing) {
  const Key keys[] = {
      scanKey(scan::kUp),
      scanKey(scan::kDown),
      scanKey(scan::kPageUp),
      scanKey(scan::kPageDown),
      scanKey(scan::kCtrlHome),
      scanKey(scan::kShiftTab),
      scanKey(30),   // Alt-A
      scanKey(129),  // Alt-0
      scanKey(scan::kShiftF1),
      scanKey(scan::kCtrlF1 + 9),
      scanKey(scan::kAltF1),
      scanKey(scan::kShiftF12),
      scanKey(scan::kCtrlPageUp),
      scanKey(scan::kCtrlPageDown),
      scanKey(scan::kUnknown),
      scanKey(250),
      ch('\x07'),
      ch('\x0C'),
      ch('\x1E'),
      ch('\x1F'),
  };
  for (const Key& key : keys) {
    SCOPED_TRACE(testing::PrintToString(key));
    // Insert starts on and the cursor stands inside the text, so a refused key that cleared the
    // flag or moved the cursor would be noticed.
    EditorState state{"abc", 1, true};
    EXPECT_EQ(editKey(state, key), EditEffect::kBell);
    EXPECT_EQ(state.text, "abc");
    EXPECT_EQ(state.cursor, 1u);
    EXPECT_TRUE(state.insert);
  }
}

TEST(LineEditor, OtherControlCharactersAreTyped) {
  // These are control characters that no table above gives a command. Anyone binding one of them
  // to a command has to take it out of this list.
  for (char c :
       {'\x01', '\x04', '\x0F', '\x10', '\x11', '\x13', '\x16', '\x17', '\x18', '\x19', '\x1A'}) {
    SCOPED_TRACE(int{c});
    checkEdits({
        {"overwriting", "ab", 1, false, ch(c), std::string("a") + c, 2, false},
        {"inserting", "ab", 1, true, ch(c), std::string("a") + c + "b", 2, true},
        {"at the end", "ab", 2, false, ch(c), std::string("ab") + c, 3, false},
        {"full", kFull, 255, false, ch(c), kFull, 255, false, EditEffect::kBell},
    });
  }
  // A character that reaches the editor anyway is typed like one, here the
  // house sign of code page 437.
  checkEdits({{"house", "ab", 0, true, ch('\x7F'),
               "\x7F"
               "ab",
               1, true}});
}

// One call of typeCharacters. The taken field is its return value, which is false as soon as part
// of the run was cut, even though the characters that fitted are in the text.
struct TypeCase {
  const char* name;
  std::string text;
  std::size_t cursor;
  bool insert;
  std::string typed;
  bool taken;
  std::string wantText;
  std::size_t wantCursor;
};

TEST(LineEditor, TypingCharacters) {
  // When overwriting, the room runs from the cursor to 255; when inserting, it is 255 less the
  // length of the text. At 253 in the full text two of "xyz" fit, so the cursor ends at 255 and
  // the result is false. Overwriting at 0 in the same text succeeds, while inserting there has no
  // room at all.
  const TypeCase cases[] = {
      {"overwrite inside", "abcd", 1, false, "XY", true, "aXYd", 3},
      {"overwrite past end", "abc", 2, false, "XYZ", true, "abXYZ", 5},
      {"insert", "abc", 1, true, "XY", true, "aXYbc", 3},
      {"into empty", "", 0, false, "7", true, "7", 1},
      {"255th character", kAlmostFull, 254, false, "y", true, kAlmostFull + "y", 255},
      {"256th character", kFull, 255, false, "y", false, kFull, 255},
      {"burst passing 255 cut at the room left", kAlmostFull, 254, false, "yz", false,
       kAlmostFull + "y", 255},
      {"burst inserted passing 255 cut", kAlmostFull, 0, true, "yz", false, "y" + kAlmostFull, 1},
      {"burst over the full text's end cut", kFull, 253, false, "xyz", false,
       kFull.substr(0, 253) + "xy", 255},
      {"overwrite in full text", kFull, 0, false, "yz", true, "yz" + kFull.substr(2), 2},
      {"insert in full text", kFull, 0, true, "y", false, kFull, 0},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorState state{c.text, c.cursor, c.insert};
    EXPECT_EQ(typeCharacters(state, c.typed), c.taken);
    EXPECT_EQ(state.text, c.wantText);
    EXPECT_EQ(state.cursor, c.wantCursor);
    // Typing must leave the insert flag as it was, so the starting value is also the expected one.
    EXPECT_EQ(state.insert, c.insert);
  }
}

TEST(LineEditor, PrintableKeys) {
  // Characters from \x80 up are negative where char is signed, so a plain comparison with the
  // blank would wrongly reject them.
  for (const Key& key :
       {ch(' '), ch('a'), ch('~'), ch('\x7F'), ch('\x80'), ch('\xF8'), ch('\xFF')}) {
    EXPECT_TRUE(isPrintableKey(key)) << testing::PrintToString(key);
  }
  // A printable key holds exactly one character. The empty key, the key of two characters and the
  // scan key fail, the last one even though its code equals that of a blank.
  for (const Key& key : {ch('\x1F'), ch('\r'), ch('\x03'), ch('\x1B'), Key(), Key("ab"),
                         scanKey(scan::kUp), scanKey(' ')}) {
    EXPECT_FALSE(isPrintableKey(key)) << testing::PrintToString(key);
  }
}

}  // namespace
}  // namespace brasswick
