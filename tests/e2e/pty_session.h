// A program running in a pseudo-terminal whose screen is kept by libvterm,
// as a terminal window would show it. Rows and columns count from 1.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/child_process.h"

struct VTerm;
struct VTermScreen;

namespace brasswick::e2e {

struct PtyOptions {
  int columns = 80;
  int rows = 25;
  std::string term = "xterm-256color";
  Locale locale;
  // Written into the terminal before the program starts (what an earlier
  // program left on the screen).
  std::string initialText;
  // Shown on the last row before the program starts, the cursor behind it,
  // as a shell leaves its last line.
  std::string lastRowText;
  // Standard output goes into a pipe instead of the terminal (standard
  // input and errors stay on the terminal).
  bool outputToPipe = false;
  // Standard input opened from this file instead of the terminal (a
  // directory, say); empty: the terminal.
  std::string inputPath;
  // Closed streams and ignored signals the program starts with.
  Inheritance inheritance;
  // The program and its arguments; empty runs the calculator.
  std::vector<std::string> argv;
  // A window that grows takes rows back from the history onto its top, as
  // terminals that keep their screen as the end of their history do.
  bool pullsBackHistory = false;
};

struct CursorPosition {
  int row = 0;
  int column = 0;
  bool operator==(const CursorPosition&) const = default;
};
std::ostream& operator<<(std::ostream& out, const CursorPosition& position);

// How the terminal shows its cursor, as the program last set it (CSI n SP q).
enum class CursorShape { kBlock = 1, kUnderline = 2, kBarLeft = 3 };

struct CursorLook {
  CursorShape shape = CursorShape::kBlock;
  bool blink = true;
  bool operator==(const CursorLook&) const = default;
};
std::ostream& operator<<(std::ostream& out, const CursorLook& look);

class PtySession {
 public:
  explicit PtySession(PtyOptions options = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Types bytes at the terminal's keyboard.
  void send(std::string_view bytes);
  // Types what the terminal takes in at once and drops the rest: a flood
  // of keys that must never wait for the program to read.
  void sendWhatFits(std::string_view bytes);

  // Reads the program's output into the screen until `done` holds or the
  // timeout passes; tells whether it held.
  bool waitFor(const std::function<bool()>& done, Milliseconds timeout = kDefaultTimeout);
  bool waitForText(std::string_view text, Milliseconds timeout = kDefaultTimeout);
  // Rows from `firstRow` on read `expected` (compared with trailing blanks
  // trimmed on both sides).
  bool waitForRows(int firstRow, const std::vector<std::string>& expected,
                   Milliseconds timeout = kDefaultTimeout);

  // Waits for the end of the program, reading its last output; a program
  // still running at the deadline is killed.
  ExitStatus waitForExit(Milliseconds timeout = kDefaultTimeout);
  // The same without killing: nullopt while it still runs.
  std::optional<ExitStatus> exitBefore(Milliseconds timeout);
  // Reads everything the program has written so far into the screen, also
  // what the kernel has not handed on yet: it passes a pseudo-terminal's
  // output on in the background. Waiting for the end does this too.
  void settle();
  // Sends `key` again and again until the program ends (a key typed during a
  // pause may be thrown away), killing it at the deadline.
  ExitStatus sendUntilExit(std::string_view key, Milliseconds timeout = kDefaultTimeout);

  // A row as UTF-8 text, trailing blanks trimmed.
  std::string row(int row) const;
  std::vector<std::string> rows() const;
  // The rows that left the screen's top into the terminal's history, the
  // oldest first, trailing blanks trimmed.
  const std::vector<std::string>& history() const { return history_; }
  bool screenContains(std::string_view text) const;
  CursorPosition cursor() const;
  bool cursorVisible() const { return cursorVisible_; }
  // Before the first wait reads any output, the terminal's own look
  // (after `initialText`).
  CursorLook cursorLook() const { return cursorLook_; }
  // Every cell from the top left corner up to the cursor, blanks included:
  // text wrapped over several rows reads as one.
  std::string textBeforeCursor() const;
  // How often the terminal rang its bell, `initialText` included.
  int bells() const { return bells_; }
  // Every row with its number and the cursor, for failure messages.
  std::string dump() const;

  // Writes bytes straight into the terminal, as if another program wrote
  // them after this one (to probe the modes it left behind).
  void writeToTerminal(std::string_view bytes);

  // The terminal's modes before the program started, and now.
  const termios& modesBefore() const { return modesBefore_; }
  termios modesNow() const;
  // Sets the terminal's modes, as a shell does when a job stops.
  void setModes(const termios& modes);

  // All the bytes the program wrote, and how often `text` occurs in them.
  const std::string& output() const { return output_; }
  std::size_t outputCount(std::string_view text) const;
  // What reached the output pipe, with `outputToPipe`.
  const std::string& pipedOutput() const { return pipedOutput_; }
  // Closes the reading end of the output pipe, with `outputToPipe`: the
  // reader goes away under the program.
  void closeOutputPipe();
  int columns() const { return options_.columns; }
  int rowCount() const { return options_.rows; }

  // The window changes size: the screen takes the new size at once (what
  // was read so far was drawn at the old one, everything read from here on
  // at the new), and the kernel tells the program with SIGWINCH.
  void resize(int columns, int rows);

  pid_t pid() const { return pid_; }
  // The program is stopped by a signal (and not continued since); the
  // status is left for the session to reap.
  bool stopped() const;

 private:
  // Reads what the program wrote within `wait`; false when nothing came.
  bool pump(Milliseconds wait);
  void drain();
  // The first `columns` cells of a row as UTF-8 text, blanks kept.
  std::string cells(int row, int columns) const;
  static int setTermProp(int prop, void* value, void* user);
  static int ringBell(void* user);
  static void terminalReply(const char* bytes, std::size_t length, void* user);

  PtyOptions options_;
  int master_ = -1;
  int slave_ = -1;
  int pipe_ = -1;  // reading end of the output pipe
  pid_t pid_ = -1;
  std::optional<ExitStatus> exitStatus_;
  termios modesBefore_{};
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursorVisible_ = true;
  CursorLook cursorLook_;
  int bells_ = 0;
  std::string output_;
  std::string pipedOutput_;
  std::vector<std::string> history_;
};

// Both sets of terminal modes are the same, flags, control characters and
// speeds alike.
bool sameModes(const termios& a, const termios& b);
std::string describeModes(const termios& modes);

}  // namespace brasswick::e2e
