// The seam between the console and the platform. A console talks to one
// screen end and one keyboard end: the real terminal, the redirected standard
// streams, or an in-memory screen and scripted keyboard for tests.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "console/keys.h"

namespace brasswick {

struct ScreenSize {
  int columns = 80;
  int rows = 25;
  bool operator==(const ScreenSize&) const = default;
};

// A place of the text: a row and a column, counted from 1.
struct TextPlace {
  int row = 0;
  int column = 0;
};

// Where places of the text went as the window changed size: the rows move
// up or down, and on a terminal that lays its lines out again at a new
// width a place goes with the character it was at. Empty: nothing moved.
using TextMove = std::function<TextPlace(TextPlace)>;

// Rows and columns count from 1; the text area is rows 1 to rows - 1, the
// last row holds the function-key line. Text is code page 437.
class ScreenEnd {
 public:
  virtual ~ScreenEnd() = default;

  // False for a byte stream: it keeps no cells, and takes text and line ends
  // in order (put ignores the position, clearTextArea and the cursor calls do
  // nothing).
  virtual bool hasCells() const = 0;
  // True when the text reaches a terminal (with cells or, for a terminal
  // that cannot address its cursor, without), false when it is redirected.
  virtual bool isTerminal() const = 0;
  // Follows what befell the window since last asked: a change of size,
  // awaited to its end while the window is still changing, or a stop and
  // continue; the screen draws itself again for it. The one call here that
  // may wait; size and takeTextMove then tell what came of it.
  virtual void followTheWindow() {}
  // The size as of the last followTheWindow; it neither writes nor waits.
  virtual ScreenSize size() = 0;
  // How the text moved since last asked: a window that lost rows shows the
  // rows nearer the text, and shows the top rows again when it grows back.
  // It neither writes nor waits.
  virtual TextMove takeTextMove() = 0;

  virtual void put(int row, int column, std::string_view text) = 0;
  virtual void lineEnd() = 0;         // streams only: CR LF
  virtual void scrollTextArea() = 0;  // up by one row; the last row stays
  // Rows the text area scrolled off its top while the window was too
  // narrow for them, and kept out of the terminal's history, come back:
  // every row moves down as many, at most `rows`, the blank rows at the
  // bottom making room. Returns how many came back.
  virtual int scrollTextAreaBack(int rows) = 0;
  virtual void clearTextArea() = 0;
  // From the column to the end of the row, also what lies beyond the
  // window's right edge.
  virtual void clearRow(int row, int fromColumn) = 0;
  virtual void showKeyLine(std::string_view text) = 0;  // on the last row
  virtual void hideKeyLine() = 0;

  // Where the cursor stands, shown, once the output has left; hidden, it
  // need not be shown.
  virtual void showCursor(int row, int column, bool insertShape) = 0;
  virtual void hideCursor() = 0;
  virtual void bell() = 0;
  virtual void flush() = 0;
};

enum class KeyStatus {
  kKey,      // a key was taken
  kNone,     // no key is waiting (only without waiting)
  kBreak,    // a break request arrived while waiting
  kEnd,      // redirected input has ended
  kResized,  // the window changed size while waiting (the wait is over)
};

struct KeyRead {
  KeyStatus status = KeyStatus::kNone;
  Key key;
};

class KeyboardEnd {
 public:
  virtual ~KeyboardEnd() = default;

  // The next key of the type-ahead. Without `wait` it never blocks; with it,
  // it blocks until a key, a break request or the end of input.
  virtual KeyRead readKey(bool wait) = 0;

  // Takes in what has been typed so far and tells whether a break request
  // (Ctrl-C typed on the terminal, or SIGINT) is pending; clears it.
  virtual bool takeBreakRequest() = 0;

  // Drops the whole type-ahead.
  virtual void discardTypeAhead() = 0;

  // Keys that waited before a prompt were thrown away unread: an end whose
  // keys come from a file or another program may say so once where a person
  // sees it.
  virtual void typeAheadThrownAway() {}

  // Before a stop waits for its last key: a person at a terminal gets a
  // moment to let go of the keys that led to the stop, whose repeats are then
  // dropped with the type-ahead. Other ends go on at once.
  virtual void pauseBeforeLastKey() {}

  // True when the keys come from a terminal.
  virtual bool isTerminal() const = 0;

  // Shows the line being typed where the screen end cannot (a terminal
  // keyboard while standard output is redirected); others do nothing.
  virtual void echoLine(std::string_view text, std::size_t cursor) = 0;
  virtual void endEcho() = 0;
};

}  // namespace brasswick
