// The bytes that terminals send for the PC keys, by the terminal family
// that sends them (CSI is ESC [, SS3 is ESC O).
#pragma once

#include <string_view>

namespace brasswick::e2e::keys {

// The xterm family (VTE, kitty, alacritty, iTerm2, Windows Terminal).
inline constexpr std::string_view kUp = "\x1b[A";
inline constexpr std::string_view kRight = "\x1b[C";
inline constexpr std::string_view kLeft = "\x1b[D";
inline constexpr std::string_view kHome = "\x1b[H";
inline constexpr std::string_view kEnd = "\x1b[F";
inline constexpr std::string_view kIns = "\x1b[2~";
inline constexpr std::string_view kDel = "\x1b[3~";
inline constexpr std::string_view kF1 = "\x1bOP";
inline constexpr std::string_view kF5 = "\x1b[15~";
inline constexpr std::string_view kCtrlRight = "\x1b[1;5C";
inline constexpr std::string_view kCtrlLeft = "\x1b[1;5D";
inline constexpr std::string_view kCtrlEnd = "\x1b[1;5F";
inline constexpr std::string_view kCtrlHome = "\x1b[1;5H";

// The same family in application cursor mode.
inline constexpr std::string_view kAppUp = "\x1bOA";
inline constexpr std::string_view kAppRight = "\x1bOC";
inline constexpr std::string_view kAppLeft = "\x1bOD";
inline constexpr std::string_view kAppHome = "\x1bOH";
inline constexpr std::string_view kAppEnd = "\x1bOF";

// The Linux console, tmux and screen.
inline constexpr std::string_view kTildeHome = "\x1b[1~";
inline constexpr std::string_view kTildeEnd = "\x1b[4~";
inline constexpr std::string_view kLinuxF1 = "\x1b[[A";

// rxvt.
inline constexpr std::string_view kRxvtHome = "\x1b[7~";
inline constexpr std::string_view kRxvtEnd = "\x1b[8~";
inline constexpr std::string_view kRxvtCtrlRight = "\x1bOc";
inline constexpr std::string_view kRxvtCtrlLeft = "\x1bOd";
inline constexpr std::string_view kRxvtCtrlEnd = "\x1b[8^";

// Single bytes.
inline constexpr std::string_view kEsc = "\x1b";
inline constexpr std::string_view kBackspace = "\x7f";
inline constexpr std::string_view kCtrlH = "\x08";
inline constexpr std::string_view kTab = "\t";
inline constexpr std::string_view kCtrlA = "\x01";
inline constexpr std::string_view kCtrlJ = "\n";
inline constexpr std::string_view kCtrlT = "\x14";
inline constexpr std::string_view kEnter = "\r";

}  // namespace brasswick::e2e::keys
