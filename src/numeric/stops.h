// Every way the program stops short, as the types that carry it. Each is
// thrown where it arises and caught only at the top of a mode: the dialogue
// and the batch dialogue (menus/main_menu.cpp), a one-shot command
// (cli/commands.cpp, runCommand) and main.cpp for what the terminal end
// raises. What each way out writes and the status it gives:
//
//   RunError        a fault of the computation (numeric/run_error.h). The
//                   dialogue writes its one-line report, then the closing on
//                   a terminal; a command writes its message on standard
//                   error. Status: the error's code (5, 6, 11, 13, 62).
//   BreakRequest    Ctrl-C typed, Ctrl-Break, or SIGINT. The dialogue writes
//                   "*Break*", then the closing on a terminal. Status 0.
//   EndOfInput      redirected input that ended where the keyboard is polled
//                   (a file or a device; a pipe's end is met only by a line
//                   entry, which raises "Input past end of file"): the run
//                   ends as after the exit choice. Status 0. In the batch
//                   dialogue only at the main menu's prompt; anywhere else
//                   it becomes "Input past end of file".
//   UsageError      a command line that cannot be run: one line on standard
//                   error that points to --help. Status 2.
//   NoAngle         a command's function value whose magnitude no angle has
//                   (a sine above 1, a secant below 1): one line on standard
//                   error, "no angle has a sine of 2". Status 3. The
//                   dialogue answers such a value on its result screen.
//   OutputLost      standard output that cannot be written. A reader that
//                   has gone (EPIPE) or a terminal that went away (EIO) ends
//                   the run quietly with status 0; any other failure (a full
//                   disk, a closed descriptor) gives one line on standard
//                   error and status 1. The first failed write ends the run.
//   InputUnreadable standard input that cannot be read (a directory, a
//                   descriptor open for writing only): what was written
//                   leaves, one line on standard error, status 1.
//   AnswerTooLong   a line of the batch dialogue's answers longer than a
//                   line entry holds: the transcript so far leaves, one line
//                   on standard error, status 1.
//
// The menu's exit choice and a command that has written all it had end with
// status 0. Signals that end the process are the terminal end's own
// (terminal/signals.h): the terminal is given back, then the signal acts.
#pragma once

#include <cstddef>
#include <string>

#include "numeric/run_error.h"

namespace brasswick {

struct BreakRequest {};

struct EndOfInput {};

struct UsageError {
  std::string message;  // names the problem
};

struct NoAngle {
  std::string message;  // "no angle has a sine of 2"
  // Written in the place of the item's text, so that rows still match
  // their values: an empty CSV row.
  std::string standIn = {};
};

struct OutputLost {
  int errorNumber;  // the errno of the write that failed
};

struct InputUnreadable {
  int errorNumber;  // the errno of the read that failed
};

struct AnswerTooLong {
  std::size_t lineNumber;  // of the answers, from 1
};

inline constexpr int kStatusDone = 0;
inline constexpr int kStatusStreamFailed = 1;  // OutputLost, InputUnreadable, AnswerTooLong
inline constexpr int kStatusUsage = 2;
inline constexpr int kStatusNoAngle = 3;

// The exit status of a failed stream: 0 for a reader that has gone, 1 else.
int statusOf(const OutputLost& lost);

// The line written on standard error for a failed stream, with its line
// feed; empty for a reader that has gone.
std::string failureLine(const OutputLost& lost);
std::string failureLine(const InputUnreadable& unreadable);
std::string failureLine(const AnswerTooLong& tooLong);

}  // namespace brasswick
