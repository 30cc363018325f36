// Taking the terminal and giving it back. The program's hold on the
// terminal (the keyboard's raw mode, the screen's scroll region, cursor and
// key line) is kept process-wide, so that every way out can give it back:
// a return, an exception that reaches main, and a signal. The functions marked
// async-signal-safe may run inside a signal handler.
#pragma once

namespace brasswick {

// How a terminal is told the cursor shape.
enum class CursorShapes {
  kNone,      // not at all
  kDecscusr,  // CSI n SP q: the xterm family, tmux, screen, rxvt
  kLinux,     // CSI ? n c: the Linux console
};

// Keyboard: saves the terminal's modes and puts it in raw mode: no echo, no
// line editing, no signal keys, no flow control, no output processing,
// 8-bit characters, reads that return each byte as it comes. False when
// `fd` is no terminal.
bool takeRawMode(int fd);
// Puts the saved modes back and forgets them.
void releaseRawMode();

// Screen: what giving the screen back has to undo and where to leave the
// cursor. The screen end keeps these up to date.
void noteScreenTaken(int fd, int rows, CursorShapes shapes);
void noteScreenRows(int rows);
void noteKeyLineShown(bool shown);
// The cursor style (CSI n SP q) the terminal had before the program began,
// as it reported it; the default style (0) when it did not.
void noteUserCursorStyle(int style);
// The program has set the cursor shape: only then is it given back.
void noteCursorShapeSet();
// Where the text stands: the last character written, or the shown cursor.
void noteTextPosition(int row, int column);
// The screen end has set up the screen again after the process went on.
void noteScreenApplied();
// Gives the screen back (see giveTerminalBack) and forgets it.
void releaseScreen();

// Async-signal-safe. Resets the scroll region, clears the key line if it is
// shown, leaves the cursor at the start of the row below the text (or on the
// text's row when nothing stands before it), shows it, gives back the cursor
// shape if the program set one, and puts the saved modes back, dropping the
// keys not read yet. The hold is kept for retakeTerminal.
void giveTerminalBack();
// Async-signal-safe. Whether the process may work the terminal it holds: it
// is in the terminal's foreground process group, or the terminal is not its
// controlling one. False when nothing is held.
bool terminalInForeground();
// Async-signal-safe. After the process was stopped and went on, whatever
// stopped it: raw mode again, over whatever modes the shell set meanwhile.
// The screen end redraws the screen itself (see TerminalScreen). False, and
// nothing done, when nothing is held or the process went on in the
// background: the continue that brings it to the foreground takes it.
bool retakeTerminal();
// giveTerminalBack and forget the hold: the program is ending. Idempotent.
void releaseTerminal();

}  // namespace brasswick
