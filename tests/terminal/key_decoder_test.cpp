/*
 * Feeds the decoder the byte sequences that terminals send and compares the keys that come out.
 * Most tests are tables run through checkDecoding, which tries each entry whole and split into
 * single bytes. The others drive the decoder by hand: bytes go in through feed, keys come out of
 * next until it gives an empty one, and expire settles a sequence that has stopped halfway. Cursor
 * styles and cursor positions sent by the terminal leave by their own take calls, apart from the
 * keys.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/code_page.h"

namespace brasswick {
namespace {

using Keys = std::vector<Key>;

Key ch(char c) { return characterKey(c); }
Key sc(unsigned char code) { return scanKey(code); }
// The one key that stands for a whole sequence without a meaning, so that its bytes are not typed
// as text.
const Key kUnknownKey = scanKey(scan::kUnknown);

// Takes out the keys that are complete. An empty key ends the loop, and bytes of an unfinished
// sequence stay in the decoder.
Keys drain(KeyDecoder& decoder) {
  Keys keys;
  for (Key key = decoder.next(); !key.empty(); key = decoder.next()) keys.push_back(key);
  return keys;
}

struct DecodeCase {
  const char* name;
  // A string rather than a pointer, so that a case can hold a NUL byte.
  std::string bytes;
  Keys want;
};

// Each case must decode the same whether its bytes come at once or one by
// one, and leave nothing pending.
void checkDecoding(const std::vector<DecodeCase>& cases) {
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder whole;
    whole.feed(c.bytes);
    // Asked before the keys are drained: pending tells of an unfinished sequence, not of finished
    // keys waiting to be taken.
    EXPECT_FALSE(whole.pending());
    EXPECT_EQ(drain(whole), c.want);

    KeyDecoder byByte;
    Keys keys;
    for (char b : c.bytes) {
      byByte.feed(std::string_view(&b, 1));
      // Draining after each byte shows up a key given too early, for instance an Esc before the
      // rest of its sequence has come.
      for (const Key& key : drain(byByte)) keys.push_back(key);
    }
    EXPECT_FALSE(byByte.pending());
    EXPECT_EQ(keys, c.want);
  }
}

// The second parameter is one more than a sum of shift 1, alt 2, ctrl 4 and meta 8. So 1;5D is
// ctrl-left, 1;6D adds shift and still gives ctrl-left, and 1;9P is meta, taken as alt. Function
// keys count up from a base for each modifier: shift from 84, ctrl from 94, alt from 104. Thus
// 15;2~, shift-F5, is 84 + 4 = 88.
TEST(KeyDecoder, XtermFamily) {
  checkDecoding({
      {"up", "\x1b[A", {sc(scan::kUp)}},
      {"down", "\x1b[B", {sc(scan::kDown)}},
      {"right", "\x1b[C", {sc(scan::kRight)}},
      {"left", "\x1b[D", {sc(scan::kLeft)}},
      {"application cursor keys",
       "\x1bOA\x1bOB\x1bOC\x1bOD",
       {sc(scan::kUp), sc(scan::kDown), sc(scan::kRight), sc(scan::kLeft)}},
      {"home end",
       "\x1b[H\x1b[F\x1bOH\x1bOF",
       {sc(scan::kHome), sc(scan::kEnd), sc(scan::kHome), sc(scan::kEnd)}},
      {"ins del pgup pgdn",
       "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
       {sc(scan::kInsert), sc(scan::kDelete), sc(scan::kPageUp), sc(scan::kPageDown)}},
      {"f1-f4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {sc(59), sc(60), sc(61), sc(62)}},
      {"f5-f12",
       "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
       {sc(63), sc(64), sc(65), sc(66), sc(67), sc(68), sc(scan::kF11), sc(scan::kF12)}},
      {"kitty f3", "\x1b[13~", {sc(61)}},
      {"ctrl-left right end home",
       "\x1b[1;5D\x1b[1;5C\x1b[1;5F\x1b[1;5H",
       {sc(scan::kCtrlLeft), sc(scan::kCtrlRight), sc(scan::kCtrlEnd), sc(scan::kCtrlHome)}},
      {"ctrl-pgup pgdn", "\x1b[5;5~\x1b[6;5~", {sc(scan::kCtrlPageUp), sc(scan::kCtrlPageDown)}},
      {"ctrl-shift-left is ctrl-left", "\x1b[1;6D", {sc(scan::kCtrlLeft)}},
      {"shift-left is left", "\x1b[1;2D", {sc(scan::kLeft)}},
      {"alt-up", "\x1b[1;3A", {sc(152)}},
      {"ctrl-up", "\x1b[1;5A", {sc(141)}},
      {"modified f1-f4", "\x1b[1;2P\x1b[1;5Q\x1b[1;3S", {sc(84), sc(95), sc(107)}},
      {"modified f5-f12",
       "\x1b[15;2~\x1b[21;5~\x1b[24;3~\x1b[23;2~\x1b[24;5~",
       {sc(88), sc(103), sc(scan::kAltF12), sc(scan::kShiftF11), sc(scan::kCtrlF12)}},
      {"alt-f10 alt-f11", "\x1b[21;3~\x1b[23;3~", {sc(113), sc(scan::kAltF11)}},
      {"meta counts as alt", "\x1b[1;9P", {sc(scan::kAltF1)}},
      {"shift-tab", "\x1b[Z", {sc(scan::kShiftTab)}},
      {"sub-parameters ignored", "\x1b[1;5:1D", {sc(scan::kCtrlLeft)}},
  });
}

// The Linux console sends F1 to F5 with a second bracket, so the letter after it must not be read
// as a cursor key: ESC [ [ A is F1, not up. The numbers of F13 to F20 have gaps: 25 is F13, hence
// shift-F3 and 84 + 2 = 86, while 34 is F20, shift-F10 and 93.
TEST(KeyDecoder, LinuxConsoleTmuxAndScreen) {
  checkDecoding({
      {"f1-f5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {sc(59), sc(60), sc(61), sc(62), sc(63)}},
      {"home end", "\x1b[1~\x1b[4~", {sc(scan::kHome), sc(scan::kEnd)}},
      {"f13-f20 are shift-f3 to shift-f10",
       "\x1b[25~\x1b[26~\x1b[28~\x1b[29~\x1b[31~\x1b[34~",
       {sc(86), sc(87), sc(88), sc(89), sc(90), sc(93)}},
      {"unknown linux key", "\x1b[[Z", {kUnknownKey}},
      {"keypad digits", "\x1bOp\x1bOq\x1bOy", {ch('0'), ch('1'), ch('9')}},
      {"keypad signs",
       "\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn\x1bOl",
       {ch('+'), ch('-'), ch('*'), ch('/'), ch('.'), ch(',')}},
      {"keypad enter", "\x1bOM", {ch('\r')}},
      {"old ss3 modifier", "\x1bO5D\x1bO2P", {sc(scan::kCtrlLeft), sc(scan::kShiftF1)}},
  });
}

// Here the last byte carries the modifier in place of a parameter: ^ for ctrl, $ for shift, @ for
// both. ESC [ 21 ^ is therefore ctrl-F10, 94 + 9 = 103. Shift with insert or a cursor key gives
// the plain key.
TEST(KeyDecoder, Rxvt) {
  checkDecoding({
      {"home end", "\x1b[7~\x1b[8~", {sc(scan::kHome), sc(scan::kEnd)}},
      {"ctrl cursor keys",
       "\x1bOd\x1bOc\x1bOa\x1bOb",
       {sc(scan::kCtrlLeft), sc(scan::kCtrlRight), sc(141), sc(145)}},
      {"ctrl end home pgup",
       "\x1b[8^\x1b[7^\x1b[5^",
       {sc(scan::kCtrlEnd), sc(scan::kCtrlHome), sc(scan::kCtrlPageUp)}},
      {"f1-f4", "\x1b[11~\x1b[12~\x1b[14~", {sc(59), sc(60), sc(62)}},
      {"ctrl f-keys", "\x1b[11^\x1b[21^\x1b[24^", {sc(scan::kCtrlF1), sc(103), sc(scan::kCtrlF12)}},
      {"shift f11 f12", "\x1b[23$\x1b[24$", {sc(scan::kShiftF11), sc(scan::kShiftF12)}},
      {"shift ins, shift left", "\x1b[2$\x1b[d", {sc(scan::kInsert), sc(scan::kLeft)}},
      {"ctrl-shift", "\x1b[3@", {sc(147)}},
  });
}

// Alt arrives as ESC before the character, and the scan code follows the key's place on the
// keyboard: q to p are 16 to 25, a starts at 30, z at 44. Capitals give the same key as small
// letters. Some literals are split after \x1b because a following a, 1, 9 or 0 would be read as
// another hex digit.
TEST(KeyDecoder, AltWithLetterOrDigit) {
  checkDecoding({
      {"top row", "\x1bq\x1bw\x1bp", {sc(16), sc(17), sc(25)}},
      {"middle row",
       "\x1b"
       "a\x1bs\x1bl",
       {sc(30), sc(31), sc(38)}},
      {"bottom row", "\x1bz\x1bx\x1bm", {sc(44), sc(45), sc(50)}},
      {"capitals", "\x1bQ\x1bM", {sc(16), sc(50)}},
      {"digits",
       "\x1b"
       "1\x1b"
       "9\x1b"
       "0",
       {sc(120), sc(128), sc(129)}},
      {"alt minus equals", "\x1b-\x1b=", {sc(130), sc(131)}},
      {"alt punctuation", "\x1b,", {kUnknownKey}},
      {"alt-backspace", "\x1b\x7f", {sc(14)}},
  });
}

// DEL and Ctrl-H both become character 8, so Backspace looks the same from either kind of
// terminal. An ESC before a control character or a UTF-8 character is a key of its own, not alt.
// ESC O could begin a keypad sequence; the Enter after it shows that it was alt-o.
TEST(KeyDecoder, CharactersAndControls) {
  checkDecoding({
      {"text", "a1 ~", {ch('a'), ch('1'), ch(' '), ch('~')}},
      {"enter tab linefeed", "\r\t\n", {ch('\r'), ch('\t'), ch('\n')}},
      {"backspace as del or ctrl-h", "\x7f\x08", {ch('\x08'), ch('\x08')}},
      {"ctrl-a ctrl-c", "\x01\x03", {ch('\x01'), ch('\x03')}},
      {"ctrl-@ is a scan key", std::string(1, '\0'), {sc(3)}},
      {"keys between characters", "ab\x1b[Dc", {ch('a'), ch('b'), sc(scan::kLeft), ch('c')}},
      {"esc esc", "\x1b\x1b[A", {ch('\x1b'), sc(scan::kUp)}},
      {"esc before enter", "\x1b\r", {ch('\x1b'), ch('\r')}},
      {"esc before ctrl-c", "\x1b\x03", {ch('\x1b'), ch('\x03')}},
      {"esc before utf-8", "\x1b\xc3\xa9", {ch('\x1b'), ch('\x82')}},
      {"esc O before enter is alt-o", "\x1bO\r", {sc(24), ch('\r')}},
  });
}

// A well-formed character that the code page lacks is one unknown key, while a malformed sequence
// can give one for each byte: ED A0 80, a surrogate, gives three. The byte that cuts a sequence
// short is decoded afresh and not lost. The note and the smiling face stay unknown, since as
// characters 13 and 1 they would act as Enter and Ctrl-A.
TEST(KeyDecoder, Utf8) {
  checkDecoding({
      {"latin", "\xc3\xa9\xc3\x87", {ch('\x82'), ch('\x80')}},
      {"degree half nbsp", "\xc2\xb0\xc2\xbd\xc2\xa0", {ch('\xf8'), ch('\xab'), ch('\xff')}},
      {"three bytes", "\xe2\x89\xa5\xe2\x96\x91", {ch('\xf2'), ch('\xb0')}},
      {"house", "\xe2\x8c\x82", {ch('\x7f')}},
      {"not in the code page", "\xe2\x82\xac", {kUnknownKey}},
      {"four bytes", "\xf0\x9f\x98\x80", {kUnknownKey}},
      {"glyph of a control code", "\xe2\x99\xaa\xe2\x98\xba", {kUnknownKey, kUnknownKey}},
      {"stray continuation",
       "\x80"
       "a",
       {kUnknownKey, ch('a')}},
      {"bad lead bytes", "\xff\xc0\xaf", {kUnknownKey, kUnknownKey, kUnknownKey}},
      {"cut by ascii", "\xc3(", {kUnknownKey, ch('(')}},
      {"cut by escape", "\xe2\x82\x1b[A", {kUnknownKey, sc(scan::kUp)}},
      {"surrogate", "\xed\xa0\x80", {kUnknownKey, kUnknownKey, kUnknownKey}},
      {"beyond unicode", "\xf4\x90\x80\x80", {kUnknownKey, kUnknownKey, kUnknownKey, kUnknownKey}},
  });
}

TEST(KeyDecoder, EveryCodePageCharacterFromUtf8) {
  std::string text;
  // Starts at 0x20 because the glyphs of the control codes do not decode back to those codes.
  for (int c = 0x20; c < 0x100; ++c) text += static_cast<char>(c);
  KeyDecoder decoder;
  decoder.feed(toUtf8(text));
  Keys want;
  for (char c : text) want.push_back(ch(c));
  EXPECT_EQ(drain(decoder), want);
}

// An unknown sequence is used up to its final byte, so ESC [ 99 ~ x gives one unknown key and then
// x. Paste marks and focus reports give no key at all. A control byte inside a sequence ends it
// and still counts, which keeps Ctrl-C working after a broken sequence.
TEST(KeyDecoder, UnknownAndSilentSequences) {
  checkDecoding({
      {"unknown number", "\x1b[99~x", {kUnknownKey, ch('x')}},
      {"private parameters", "\x1b[?1;2c", {kUnknownKey}},
      {"kitty csi u", "\x1b[97;5u", {kUnknownKey}},
      {"count on a cursor key", "\x1b[2A", {kUnknownKey}},
      {"modifier zero", "\x1b[1;0A", {kUnknownKey}},
      {"too many parameters", "\x1b[1;5;3D", {kUnknownKey}},
      {"intermediate byte", "\x1b[1 q", {kUnknownKey}},
      {"unknown ss3", "\x1bOz", {kUnknownKey}},
      {"keypad begin", "\x1b[E", {kUnknownKey}},
      {"bracketed paste", "\x1b[200~hi\x1b[201~", {ch('h'), ch('i')}},
      {"focus reports", "\x1b[I\x1b[O", {}},
      {"cut off by control", "\x1b[1;\x03", {kUnknownKey, ch('\x03')}},
      {"cut off by escape", "\x1b[\x1b[A", {kUnknownKey, sc(scan::kUp)}},
      {"ss3 cut off", "\x1bO5\r", {kUnknownKey, ch('\r')}},
      {"linux cut off", "\x1b[[\r", {kUnknownKey, ch('\r')}},
  });
}

TEST(KeyDecoder, PartialSequencesWaitForExpire) {
  struct Case {
    const char* name;
    std::string bytes;
    // The key that the unfinished bytes turn into once no more are expected.
    Key onExpire;
  };
  const Case cases[] = {
      {"lone esc", "\x1b", ch('\x1b')},       {"esc O", "\x1bO", sc(24)},
      {"csi", "\x1b[", kUnknownKey},          {"csi with parameters", "\x1b[1;5", kUnknownKey},
      {"linux f-key", "\x1b[[", kUnknownKey}, {"ss3 with parameter", "\x1bO5", kUnknownKey},
      {"utf-8", "\xe2\x82", kUnknownKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    decoder.feed("a" + c.bytes);
    EXPECT_EQ(decoder.next(), ch('a'));
    EXPECT_TRUE(decoder.pending());
    // While the sequence is open the decoder offers no key for it, so a caller cannot mistake its
    // start for an Esc.
    EXPECT_EQ(decoder.next(), Key());
    decoder.expire();
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(drain(decoder), Keys{c.onExpire});
    // After the expiry the next bytes start afresh.
    decoder.feed("[A");
    EXPECT_EQ(drain(decoder), (Keys{ch('['), ch('A')}));
  }
}

// A sequence that is already complete is untouched by expire, and its key can still be taken out.
TEST(KeyDecoder, ExpireWithNothingPendingGivesNoKey) {
  KeyDecoder decoder;
  decoder.expire();
  decoder.feed("\x1b[A");
  decoder.expire();
  EXPECT_EQ(drain(decoder), Keys{sc(scan::kUp)});
}

TEST(KeyDecoder, HoldsCtrlCUntilTakenOut) {
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.holdsCtrlC());
  // Split because a b straight after \x03 would be read as a third hex digit.
  decoder.feed(
      "a\x03"
      "b");
  EXPECT_TRUE(decoder.holdsCtrlC());
  EXPECT_EQ(decoder.next(), ch('a'));
  EXPECT_TRUE(decoder.holdsCtrlC());
  EXPECT_EQ(decoder.next(), ch('\x03'));
  EXPECT_FALSE(decoder.holdsCtrlC());

  // A Ctrl-C inside a sequence is not held back with it.
  decoder.feed("\x1b[1\x03");
  EXPECT_TRUE(decoder.holdsCtrlC());
  decoder.clear();
  EXPECT_FALSE(decoder.holdsCtrlC());
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(decoder.next(), Key());
}

// If clear left the unfinished start behind, the bytes 5D would complete ESC [ 1;5D and give
// ctrl-left.
TEST(KeyDecoder, ClearDropsPendingBytes) {
  KeyDecoder decoder;
  decoder.feed("x\x1b[1;");
  decoder.clear();
  decoder.feed("5D");
  EXPECT_EQ(drain(decoder), (Keys{ch('5'), ch('D')}));
}

TEST(KeyDecoder, EndlessParametersBecomeOneUnknownKey) {
  KeyDecoder decoder;
  decoder.feed("\x1b[");
  const std::string chunk(4096, '1');
  // Feeds 256 times 4096 digits, over a million, without a final byte. No key may appear on the
  // way, and the ~ that ends the sequence yields a single unknown key.
  for (int i = 0; i < 256; ++i) {
    decoder.feed(chunk);
    ASSERT_EQ(decoder.next(), Key());
  }
  EXPECT_TRUE(decoder.pending());
  decoder.feed("~x");
  EXPECT_EQ(drain(decoder), (Keys{kUnknownKey, ch('x')}));

  // The same for empty parameters, ended by expire instead of a final byte.
  decoder.feed("\x1b[" + std::string(100000, ';'));
  decoder.expire();
  EXPECT_EQ(drain(decoder), Keys{kUnknownKey});

  // Complete but overlong, in one piece.
  decoder.feed("\x1b[" + std::string(1000, '1') + "A" + "y");
  EXPECT_EQ(drain(decoder), (Keys{kUnknownKey, ch('y')}));
}

// Keys that nobody reads are kept only up to a limit below the 100000 typed here. A Ctrl-C that
// arrives after the limit is reached must still get in, and as the last key, or a busy program
// could not be interrupted.
TEST(KeyDecoder, KeysNotTakenOutAreBoundedButCtrlCIsKept) {
  KeyDecoder decoder;
  const std::size_t typed = 100000;
  decoder.feed(std::string(typed, 'a'));
  decoder.feed("\x03");
  EXPECT_TRUE(decoder.holdsCtrlC());
  const Keys keys = drain(decoder);
  ASSERT_FALSE(keys.empty());
  EXPECT_LT(keys.size(), typed);
  EXPECT_EQ(keys.back(), ch('\x03'));
}

TEST(KeyDecoder, RandomBytesGiveWellFormedKeys) {
  // The seed is fixed, so that a failing run can be repeated.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> escapeOften(0, 7);
  std::uniform_int_distribution<std::size_t> chunkSize(1, 40);
  KeyDecoder decoder;
  std::size_t fed = 0;
  std::size_t keys = 0;
  while (fed < 200000) {
    std::string chunk;
    for (std::size_t n = chunkSize(random); n > 0; --n) {
      // Plenty of sequence starts, so that the parsers get exercised.
      const int pick = escapeOften(random);
      // One byte in eight is an ESC and another one in eight a bracket, besides those that the
      // random bytes bring.
      chunk += pick == 0 ? '\x1b' : pick == 1 ? '[' : static_cast<char>(byte(random));
    }
    decoder.feed(chunk);
    fed += chunk.size();
    // Expires after about one chunk in eight, so that sequences are both cut off and carried over
    // from chunk to chunk.
    if (escapeOften(random) == 0) decoder.expire();
    for (Key key = decoder.next(); !key.empty(); key = decoder.next()) {
      ++keys;
      // A key is one character other than NUL or else a scan key; Ctrl-@ comes as a scan key,
      // which leaves NUL no use as a character.
      const bool wellFormed = (key.size() == 1 && key[0] != '\0') || isScanKey(key);
      ASSERT_TRUE(wellFormed) << testing::PrintToString(key);
    }
  }
  decoder.expire();
  EXPECT_FALSE(decoder.pending());
  keys += drain(decoder).size();
  // No key may come from less than one byte.
  EXPECT_LE(keys, fed);
  EXPECT_GT(keys, 0u);
}

// The answer reads ESC P 1 $ r, the style, a blank, q and ESC \. It stands between two typed
// digits, which must come out next to each other. Taking the style empties it, so a second call
// finds nothing.
TEST(KeyDecoderCursorStyle, TheTerminalsAnswerIsNoKeyButItsStyleIsKept) {
  KeyDecoder decoder;
  decoder.feed("1\x1BP1$r6 q\x1B\\2");
  EXPECT_EQ(decoder.next(), "1");
  EXPECT_EQ(decoder.next(), "2");
  EXPECT_EQ(decoder.next(), "");
  EXPECT_EQ(decoder.takeCursorStyle(), 6);
  EXPECT_EQ(decoder.takeCursorStyle(), std::nullopt);

  decoder.feed("\x1BP0$r\x1B\\");  // the terminal has no answer
  EXPECT_EQ(decoder.next(), "");
  EXPECT_EQ(decoder.takeCursorStyle(), std::nullopt);
}

// ESC P begins the terminal's answer as well as being alt-p, scan code 25. The x decides at once;
// with nothing after it, the decoder waits until expire.
TEST(KeyDecoderCursorStyle, EscPOtherwiseIsAltP) {
  KeyDecoder decoder;
  decoder.feed("\x1BPx");
  EXPECT_EQ(decoder.next(), scanKey(25));
  EXPECT_EQ(decoder.next(), "x");
  decoder.feed("\x1BP");
  EXPECT_TRUE(decoder.pending());
  decoder.expire();
  EXPECT_EQ(decoder.next(), scanKey(25));
}

// Each text leaves the form of the answer at a later point: after the $, at the style, at the q,
// and at the closing backslash. The bytes held back until then must be given out as typed,
// beginning with alt-p and 1.
TEST(KeyDecoderCursorStyle, AnythingElseAfterEscPIsTypedAfterAltP) {
  for (const char* bytes : {"\x1BP1$1--", "\x1BP1$rx", "\x1BP1$r6 x", "\x1BP1$r6 q\x1BJ"}) {
    KeyDecoder decoder;
    decoder.feed(bytes);
    decoder.expire();
    EXPECT_EQ(decoder.next(), scanKey(25)) << bytes;
    EXPECT_EQ(decoder.next(), "1") << bytes;
  }
}

// CSI 1;5R is Ctrl-F3 and a cursor position report alike: it is taken for
// the report only while one is awaited, and for one report only.
TEST(KeyDecoderCursorReport, ARepliedPositionIsNoKeyWhileAwaited) {
  KeyDecoder decoder;
  decoder.awaitCursorReport();
  // The report comes in two pieces, so the decoder has to remember across feeds that it is
  // awaiting one.
  decoder.feed("a\x1B[1;5");
  EXPECT_EQ(decoder.next(), "a");
  EXPECT_TRUE(decoder.pending());
  decoder.feed("R\x1B[1;5R");
  EXPECT_EQ(decoder.next(), scanKey(scan::kCtrlF1 + 2));  // the second is the key
  EXPECT_EQ(decoder.next(), "");
  std::optional<CursorReport> report = decoder.takeCursorReport();
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->row, 1);
  EXPECT_EQ(report->column, 5);
  EXPECT_FALSE(decoder.takeCursorReport().has_value());

  // An answer that came too late for its question is not taken for the
  // answer to the next.
  decoder.awaitCursorReport();
  decoder.awaitCursorReport();
  decoder.feed("\x1B[3;1R");
  EXPECT_FALSE(decoder.takeCursorReport().has_value());
  decoder.feed("\x1B[7;2R");
  report = decoder.takeCursorReport();
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->row, 7);
  EXPECT_EQ(decoder.next(), "");

  // Without a question, 24;80R is an ordinary sequence with no key of its own, and no report is
  // stored.
  KeyDecoder unasked;
  unasked.feed("\x1B[24;80R");
  EXPECT_EQ(unasked.next(), scanKey(scan::kUnknown));
  EXPECT_FALSE(unasked.takeCursorReport().has_value());
}

}  // namespace
}  // namespace brasswick
