// Keys as the keyboard delivers them: an ordinary key is its one character
// (code page 437), a key without a character is NUL followed by its scan code.
#pragma once

#include <string>
#include <string_view>

namespace brasswick {

using Key = std::string;

// The count form keeps a NUL as a key of length 1, which isScanKey tells apart from a scan key by
// its size.
inline Key characterKey(char c) { return Key(1, c); }
// The braces build a string of exactly two characters; a conversion from a C string would stop at
// the leading NUL.
inline Key scanKey(unsigned char code) { return Key{'\0', static_cast<char>(code)}; }
inline bool isScanKey(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }
// Call only after isScanKey has said yes, since key[1] is read without a check. The cast keeps
// codes above 127, such as 132, from turning negative where char is signed.
inline unsigned char scanCode(std::string_view key) { return static_cast<unsigned char>(key[1]); }

inline constexpr char kEnter = '\r';
inline constexpr char kCtrlC = '\x03';

// Scan codes of the PC keyboard.
namespace scan {
// Still a full scan key of two NULs; the line editor answers it with the bell.
inline constexpr unsigned char kUnknown = 0;  // a sequence no key stands for
inline constexpr unsigned char kShiftTab = 15;
// scanCodeEdit tests F1 to F10 as one range, so these ten codes must stay consecutive.
inline constexpr unsigned char kF1 = 59;  // F1..F10 are 59..68
inline constexpr unsigned char kF10 = 68;
inline constexpr unsigned char kHome = 71;
inline constexpr unsigned char kUp = 72;
inline constexpr unsigned char kPageUp = 73;
inline constexpr unsigned char kLeft = 75;
inline constexpr unsigned char kRight = 77;
inline constexpr unsigned char kEnd = 79;
inline constexpr unsigned char kDown = 80;
inline constexpr unsigned char kPageDown = 81;
inline constexpr unsigned char kInsert = 82;
inline constexpr unsigned char kDelete = 83;
// The shifted, Ctrl and Alt rows run on without gaps, ten codes each: Shift-F3 is 84 + 2 = 86.
inline constexpr unsigned char kShiftF1 = 84;  // ..93
inline constexpr unsigned char kCtrlF1 = 94;   // ..103
inline constexpr unsigned char kAltF1 = 104;   // ..113
inline constexpr unsigned char kCtrlLeft = 115;
inline constexpr unsigned char kCtrlRight = 116;
inline constexpr unsigned char kCtrlEnd = 117;
inline constexpr unsigned char kCtrlPageDown = 118;
inline constexpr unsigned char kCtrlHome = 119;
inline constexpr unsigned char kCtrlPageUp = 132;
// F11 and F12 do not continue the 59 to 68 range, so the line editor gives them cases of their
// own.
inline constexpr unsigned char kF11 = 133;
inline constexpr unsigned char kF12 = 134;
inline constexpr unsigned char kShiftF11 = 135;
inline constexpr unsigned char kShiftF12 = 136;
inline constexpr unsigned char kCtrlF11 = 137;
inline constexpr unsigned char kCtrlF12 = 138;
inline constexpr unsigned char kAltF11 = 139;
inline constexpr unsigned char kAltF12 = 140;
inline constexpr unsigned char kCtrlUp = 141;
inline constexpr unsigned char kCtrlDown = 145;
inline constexpr unsigned char kCtrlInsert = 146;
inline constexpr unsigned char kCtrlDelete = 147;
inline constexpr unsigned char kAltHome = 151;
inline constexpr unsigned char kAltUp = 152;
inline constexpr unsigned char kAltPageUp = 153;
inline constexpr unsigned char kAltLeft = 155;
inline constexpr unsigned char kAltRight = 157;
inline constexpr unsigned char kAltEnd = 159;
inline constexpr unsigned char kAltDown = 160;
inline constexpr unsigned char kAltPageDown = 161;
inline constexpr unsigned char kAltInsert = 162;
inline constexpr unsigned char kAltDelete = 163;
// Shares the value 3 with kCtrlC but not the key: this one is NUL followed by 3, while Ctrl-C is
// the single character 3.
inline constexpr unsigned char kCtrlAt = 3;  // Ctrl-@ (NUL typed)
inline constexpr unsigned char kAltBackspace = 14;
inline constexpr unsigned char kAltMinus = 130;
inline constexpr unsigned char kAltEquals = 131;
// Alt with A..Z, and with 0..9.
inline constexpr unsigned char kAltLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                  36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                  31, 20, 22, 47, 17, 45, 21, 44};
// Indexed by the digit itself. The codes follow the order 1 to 9 and then 0, so entry 0 holds 129,
// the highest, and entry 1 holds 120.
inline constexpr unsigned char kAltDigits[10] = {129, 120, 121, 122, 123, 124, 125, 126, 127, 128};
}  // namespace scan

}  // namespace brasswick
