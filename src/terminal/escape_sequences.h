// The control sequences the program writes to a terminal, each by its name:
// the screen, the cursor moves and the restore that may run in a signal
// handler all spell them from here.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace brasswick::escape {

// A parameter of a sequence, in decimal.
inline void appendNumber(std::string& out, int number) {
  char digits[12];
  auto result = std::to_chars(digits, digits + sizeof digits, number);
  out.append(digits, result.ptr);
}

// Control Sequence Introducer: parameters and a final byte follow.
inline constexpr std::string_view kCsi = "\x1b[";

inline constexpr std::string_view kSaveCursor =
    "\x1b"
    "7";
inline constexpr std::string_view kRestoreCursor =
    "\x1b"
    "8";

// CSI top ; bottom r sets the scroll region and homes the cursor; the
// final byte alone resets it to the whole screen.
inline constexpr char kScrollRegionFinal = 'r';
inline constexpr std::string_view kResetScrollRegion = "\x1b[r";

// CSI row ; column H, the numbers left out where they are 1.
inline constexpr char kCursorPositionFinal = 'H';
inline constexpr char kCursorUpFinal = 'A';
inline constexpr char kCursorDownFinal = 'B';
inline constexpr char kCursorRightFinal = 'C';
inline constexpr char kCursorLeftFinal = 'D';

inline constexpr std::string_view kEraseToLineEnd = "\x1b[K";
inline constexpr std::string_view kEraseLine = "\x1b[2K";
inline constexpr std::string_view kEraseBelow = "\x1b[J";
// A row deleted (CSI n M for n rows), the rows below it in the scroll
// region moving up and a blank one coming in at its bottom; a blank row
// inserted, the rows below moving down.
inline constexpr std::string_view kDeleteLine = "\x1b[M";
inline constexpr char kDeleteLineFinal = 'M';
inline constexpr std::string_view kInsertLine = "\x1b[L";
inline constexpr char kInsertLineFinal = 'L';

inline constexpr std::string_view kHideCursor = "\x1b[?25l";
inline constexpr std::string_view kShowCursor = "\x1b[?25h";

// Cursor shapes by CSI n SP q (DECSCUSR): a steady block, a steady
// underline; the style number is the terminal's own when given back.
inline constexpr std::string_view kBlockCursor = "\x1b[2 q";
inline constexpr std::string_view kUnderlineCursor = "\x1b[4 q";
inline constexpr std::string_view kCursorStyleFinal = " q";
// The Linux console's CSI ? n c: a full block, an underline, its default.
inline constexpr std::string_view kLinuxBlockCursor = "\x1b[?8c";
inline constexpr std::string_view kLinuxUnderlineCursor = "\x1b[?2c";
inline constexpr std::string_view kLinuxDefaultCursor = "\x1b[?0c";

// Device status report 6: the terminal answers CSI row ; column R.
inline constexpr std::string_view kAskCursorPosition = "\x1b[6n";

// Where the cursor stands once sent to the far corner, which the terminal
// stops it short of: the report gives the rows and columns the terminal
// lays its screen out at, whatever size its window has been told. The
// cursor is put back after.
inline constexpr std::string_view kAskScreenSize =
    "\x1b"
    "7\x1b[999;999H\x1b[6n\x1b"
    "8";

// DECRQSS for the cursor style: the answer is ESC P 1 $ r n SP q ESC \.
inline constexpr std::string_view kAskCursorStyle = "\x1bP$q q\x1b\\";

}  // namespace brasswick::escape
