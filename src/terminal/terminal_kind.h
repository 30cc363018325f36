// Which family of terminals TERM (and the multiplexers' own variables) name,
// and what each family understands beyond cursor addressing, scroll regions
// and erasing. Terminals that cannot address the cursor (dumb, unknown,
// unset) are written to as a plain stream.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal_restore.h"

namespace brasswick {

enum class TerminalFamily {
  kPlain,   // no cursor addressing
  kBasic,   // addressing only: vt100 and the like, or a described terminal
  kXterm,   // the xterm family: xterm, VTE, konsole, kitty, foot, alacritty...
  kTmux,    // TERM=tmux*, or TMUX set
  kScreen,  // GNU screen: TERM=screen*, or STY set
  kLinux,   // the Linux console
  kRxvt,
};

struct FamilyTraits {
  CursorShapes shapes = CursorShapes::kNone;
  // Answers the question for its cursor style (DCS $ q SP q). Sent to a
  // terminal that does not understand it, it may be passed on and printed
  // (GNU screen hands device-control strings to the outer terminal).
  bool answersCursorStyle = false;
  // Lays its lines out again when its width changes (the multiplexers, their
  // history too): a line cut by a narrow window runs on into the rows below,
  // and is joined again when the window widens. Such a terminal also brings
  // rows back from its history onto the top of a window that grows, and
  // takes rows off the top of one that shrinks, by its own rules: after
  // every resize the program asks where its cursor now stands.
  bool rewrapsLines = false;
  // Of such a terminal: a blank written at a line's end is a cell of the
  // line as any character is (tmux); elsewhere trailing blanks are dropped
  // when the line is laid out again (GNU screen).
  bool keepsWrittenBlanks = false;
  // Of such a terminal: erasing a row from its first column ends its line
  // there, and the line of the row above (tmux). Where erasing changes no
  // line (GNU screen), a row that runs on is replaced by a fresh one
  // instead of erased.
  bool erasingEndsLines = false;
  // Of such a terminal: a cursor behind the end of its line's text goes to
  // the line's last row when the line is laid out again (tmux); elsewhere
  // it keeps its distance from the line's start, on the blank rows below
  // the text too (GNU screen).
  bool cursorGoesToTheLineEnd = false;
  // Of such a terminal: laying a long line out again, in a window narrowed
  // and shortened at once, it may cut the line in two, or run blank lines
  // just above the cursor's on into it (GNU screen); the column its cursor
  // then stands in tells which.
  bool cutsLinesItLaysOut = false;
};

FamilyTraits traitsOf(TerminalFamily family);

// The folders a terminal description is looked for in, in the order the
// terminal libraries use: $TERMINFO, ~/.terminfo, $TERMINFO_DIRS, then the
// system's.
std::vector<std::string> terminfoFolders();

// What the process's environment says about where the output goes.
struct TerminalNames {
  std::string_view term;
  bool insideTmux = false;    // TMUX is set
  bool insideScreen = false;  // STY is set
};
TerminalNames terminalNamesFromEnvironment();

// A family by the start of TERM, kBasic for another name that has a
// terminal description in one of the folders. A multiplexer's variable wins
// over a TERM that names no multiplexer; TERM=screen with TMUX set and STY
// unset is tmux (its old default TERM).
TerminalFamily terminalFamily(const TerminalNames& names, const std::vector<std::string>& folders);

}  // namespace brasswick
