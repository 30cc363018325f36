// What the terminals' key sequences stand for, as data: the keys that end
// in a letter, the numbered keys (CSI n ~), the keypad in application mode
// and rxvt's own cursor keys, and the PC scan code each key gives with its
// modifiers. The key decoder reads them.
#pragma once

#include <array>
#include <optional>

#include "console/keys.h"

namespace brasswick::key_tables {

// The keys that take modifiers, F1 to F12 last.
enum Base { kUp, kDown, kRight, kLeft, kHome, kEnd, kPageUp, kPageDown, kIns, kDel, kF1 };
inline constexpr int kBaseCount = kF1 + 12;

// The PC scan code of each key plain, with Shift, with Ctrl and with Alt. A
// grey cursor key gives its own code with Shift as well.
struct ScanCodes {
  unsigned char plain, shift, ctrl, alt;
};

constexpr std::array<ScanCodes, kBaseCount> scanCodeTable() {
  std::array<ScanCodes, kBaseCount> codes = {{
      {scan::kUp, scan::kUp, scan::kCtrlUp, scan::kAltUp},
      {scan::kDown, scan::kDown, scan::kCtrlDown, scan::kAltDown},
      {scan::kRight, scan::kRight, scan::kCtrlRight, scan::kAltRight},
      {scan::kLeft, scan::kLeft, scan::kCtrlLeft, scan::kAltLeft},
      {scan::kHome, scan::kHome, scan::kCtrlHome, scan::kAltHome},
      {scan::kEnd, scan::kEnd, scan::kCtrlEnd, scan::kAltEnd},
      {scan::kPageUp, scan::kPageUp, scan::kCtrlPageUp, scan::kAltPageUp},
      {scan::kPageDown, scan::kPageDown, scan::kCtrlPageDown, scan::kAltPageDown},
      {scan::kInsert, scan::kInsert, scan::kCtrlInsert, scan::kAltInsert},
      {scan::kDelete, scan::kDelete, scan::kCtrlDelete, scan::kAltDelete},
  }};
  // F1 to F10 each run in order from their first code.
  for (int i = 0; i < 10; ++i) {
    auto offset = [i](unsigned char first) { return static_cast<unsigned char>(first + i); };
    codes[static_cast<std::size_t>(kF1 + i)] = {offset(scan::kF1), offset(scan::kShiftF1),
                                                offset(scan::kCtrlF1), offset(scan::kAltF1)};
  }
  codes[kF1 + 10] = {scan::kF11, scan::kShiftF11, scan::kCtrlF11, scan::kAltF11};
  codes[kF1 + 11] = {scan::kF12, scan::kShiftF12, scan::kCtrlF12, scan::kAltF12};
  return codes;
}

inline constexpr std::array<ScanCodes, kBaseCount> kScanCodes = scanCodeTable();

template <typename From, typename To>
struct Entry {
  From from;
  To to;
};

// CSI or SS3, "1;m" or nothing, and a letter.
inline constexpr Entry<char, int> kLetterKeys[] = {
    {'A', kUp},  {'B', kDown}, {'C', kRight},  {'D', kLeft},   {'H', kHome},
    {'F', kEnd}, {'P', kF1},   {'Q', kF1 + 1}, {'R', kF1 + 2}, {'S', kF1 + 3},
};

// CSI n ~ (and rxvt's n ^, n $, n @). Home and End come as 1 and 4 from
// the Linux console and screen, as 7 and 8 from rxvt; the function keys'
// numbers skip 16 and 22.
inline constexpr Entry<int, int> kNumberedKeys[] = {
    {1, kHome},    {7, kHome},    {4, kEnd},      {8, kEnd},      {2, kIns},
    {3, kDel},     {5, kPageUp},  {6, kPageDown}, {11, kF1},      {12, kF1 + 1},
    {13, kF1 + 2}, {14, kF1 + 3}, {15, kF1 + 4},  {17, kF1 + 5},  {18, kF1 + 6},
    {19, kF1 + 7}, {20, kF1 + 8}, {21, kF1 + 9},  {23, kF1 + 10}, {24, kF1 + 11},
};

// F13 to F20, which the Linux console and rxvt send for Shift-F3 to
// Shift-F10 (their Shift-F1 and Shift-F2 are F11 and F12).
inline constexpr Entry<int, int> kShiftedFunctionKeys[] = {
    {25, kF1 + 2}, {26, kF1 + 3}, {28, kF1 + 4}, {29, kF1 + 5},
    {31, kF1 + 6}, {32, kF1 + 7}, {33, kF1 + 8}, {34, kF1 + 9},
};

// SS3 and a final byte: the numeric keypad in application mode, as the
// characters its keys are.
inline constexpr Entry<char, char> kKeypadCharacters[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'},    {'t', '4'},  {'u', '5'}, {'v', '6'},
    {'w', '7'}, {'x', '8'}, {'y', '9'}, {'M', kEnter}, {'I', '\t'}, {'j', '*'}, {'k', '+'},
    {'l', ','}, {'m', '-'}, {'n', '.'}, {'o', '/'},    {'X', '='},
};

// rxvt's cursor keys with a modifier: CSI a to d with Shift, SS3 a to d
// with Ctrl.
inline constexpr Entry<char, int> kRxvtCursorKeys[] = {
    {'a', kUp},
    {'b', kDown},
    {'c', kRight},
    {'d', kLeft},
};

template <typename From, typename To, std::size_t n>
constexpr std::optional<To> lookUp(const Entry<From, To> (&table)[n], From from) {
  for (const Entry<From, To>& entry : table)
    if (entry.from == from) return entry.to;
  return std::nullopt;
}

}  // namespace brasswick::key_tables
