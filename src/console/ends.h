// The seam between the console and the platform. A console talks to one
// screen end and one keyboard end: the real terminal, the redirected standard
// streams, or an in-memory screen and scripted keyboard for tests.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/keys.h"

namespace brasswick {

struct ScreenSize {
  int columns = 80;
  int rows = 25;
  bool operator==(const ScreenSize&) const = default;
};

// The text is a run of lines written in order; the last one is open and
// takes what is written next. A line longer than the window's row goes on
// in the rows below, and the screen end keeps its lines in their rows
// through changes of size: the console never places a row. The text area
// is every row but the last, which holds the function-key line. Text is
// code page 437.
class ScreenEnd {
 public:
  virtual ~ScreenEnd() = default;

  // False for a byte stream: it keeps no cells, and takes text and line ends
  // in order (the typed line, clearing and the cursor do nothing there).
  virtual bool hasCells() const = 0;
  // True when the text reaches a terminal (with cells or, for a terminal
  // that cannot address its cursor, without), false when it is redirected.
  virtual bool isTerminal() const = 0;
  // Follows what befell the window since last asked: a change of size,
  // awaited to its end while the window is still changing, or a stop and
  // continue; the screen draws itself again for it, the typed line too. The
  // one call here that may wait; size then tells what came of it.
  virtual void followTheWindow() {}
  // The size as of the last followTheWindow; it neither writes nor waits.
  virtual ScreenSize size() = 0;

  // Onto the end of the open line; `text` holds no line end.
  virtual void write(std::string_view text) = 0;
  // The open line ends: what follows starts a line of its own.
  virtual void endLine() = 0;
  // Every line leaves the text area; the next starts on its top row.
  virtual void clearTextArea() = 0;

  // The line being typed, on screens with cells: it goes on the open line
  // behind what stands there, and is drawn again as it changes and as the window
  // changes size. `text` changed from index `from` on; it was `oldLength`
  // long.
  virtual void beginEntry() = 0;
  virtual void drawEntry(std::string_view text, std::size_t from, std::size_t oldLength) = 0;
  // The typed text stays on the open line; what is written next goes behind
  // it, wherever the cursor stood.
  virtual void endEntry() = 0;
  // The cursor at the character `index` of the typed text (its length:
  // behind it), shown once the output has left; hidden, it need not be.
  virtual void showCursor(std::size_t index, bool insertShape) = 0;
  virtual void hideCursor() = 0;

  virtual void showKeyLine(std::string_view text) = 0;  // on the last row
  virtual void hideKeyLine() = 0;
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
