// Every way the program stops short: where each is thrown, where it is
// caught, what it writes and the exit status it gives. A stop is caught at
// the top of its mode: the dialogue and the batch dialogue
// (menus/main_menu.cpp, runMenus), a one-shot command (cli/commands.cpp,
// runCommand), and main.cpp for a standard stream that fails under the
// dialogue. Below the tops there are two catches: a command's report of one
// item (cli/items.cpp; a line of positions in cli/fix_command.cpp), which
// writes the item's refusal and goes on with the others, and the batch
// dialogue's main menu, which turns an end of input inside an activity
// into "Input past end of file".
//
//   RunError        a fault of the computation (numeric/run_error.h).
//                   Thrown by the step that fails. Caught by the dialogue:
//                   its one-line report, then the closing on a terminal
//                   (console/stop_closings.h), and in the batch dialogue
//                   also "brasswick: " and the report on standard error; by
//                   the item's report or runCommand: "brasswick: " and the
//                   message on standard error ("brasswick: line 3: Overflow"
//                   for a line of standard input). Status: the error's code
//                   (5, 6, 11, 13, 62). A number field of the line entry that
//                   fails to convert is no stop: the field splitter gives its
//                   error as a value and the entry asks again with "Redo
//                   from start" (console/fields.h).
//   BreakRequest    Ctrl-C typed, Ctrl-Break, or SIGINT. Thrown by the
//                   console's polls and its line entry. Caught by the
//                   dialogue: "*Break*", then the closing on a terminal.
//                   Status 0.
//   EndOfInput      redirected input that ended where the keyboard is polled,
//                   before a prompt (a file or a device; a pipe's end is met
//                   only by a line entry, which raises "Input past end of
//                   file"). Thrown by the console. Caught by the dialogue:
//                   the run ends as after the exit choice, nothing written.
//                   Status 0. The batch dialogue ends so only at the main
//                   menu's prompt: its main menu raises "Input past end of
//                   file" for an end met inside an activity.
//   UsageError      a command line that cannot be run, or an item of it that
//                   cannot be read (cli/refusals.h). Thrown by the command's
//                   readers. Caught by the item's report or runCommand: one
//                   line on standard error, for a command line of the wrong
//                   shape followed by the line that points to --help.
//                   Status 2.
//   NoAngle         a command's function value whose magnitude no angle has
//                   (a sine above 1, a secant below 1; cli/refusals.h).
//                   Thrown by arc. Caught by the item's report: one line on
//                   standard error, "no angle has a sine of 2". Status 3.
//                   The dialogue answers such a value on its result screen.
//   OutputLost      standard output that cannot be written. Thrown by the
//                   write that failed: a command's block
//                   (cli/block_output.h) or the terminal end's batch under
//                   the dialogue (terminal/output_sink.h). Caught by
//                   runCommand or main. A reader that has gone (EPIPE) or a
//                   terminal that went away (EIO) ends the run quietly with
//                   status 0; any other failure (a full disk, a closed
//                   descriptor) writes one line on standard error, status 1.
//                   The first failed write ends the run.
//   InputUnreadable standard input that cannot be read (a directory, a
//                   descriptor open for writing only). Thrown by the
//                   terminal end's read under the dialogue
//                   (terminal/stream_ends.h). Caught by main: what was
//                   written leaves, one line on standard error, status 1. A
//                   command that reads its items from standard input writes
//                   the same line as an item's report and goes on with the
//                   operands after "-"; status 1 unless an item before was
//                   refused.
//   AnswerTooLong   a line of the batch dialogue's answers longer than a
//                   line entry holds. Thrown by the batch keyboard. Caught
//                   by main: the transcript so far leaves, one line on
//                   standard error, status 1.
//
// The menu's exit choice and a command that has written all it had end with
// status 0. Signals that end the process are the terminal end's own
// (terminal/signals.h): the terminal is given back, then the signal acts.
#pragma once

#include <cstddef>
#include <cstdio>

namespace brasswick {

struct BreakRequest {};

struct EndOfInput {};

struct OutputLost {
  int errorNumber;  // the errno of the write that failed
};

struct InputUnreadable {
  int errorNumber;  // the errno of the read that failed
};

struct AnswerTooLong {
  std::size_t lineNumber;  // of the answers, from 1
};

// The exit statuses besides a RunError's code.
inline constexpr int kStatusDone = 0;
inline constexpr int kStatusFailed = 1;    // a stream, a file or a PDF writer that failed
inline constexpr int kStatusUsage = 2;     // a command line or an item that cannot be read
inline constexpr int kStatusNoResult = 3;  // a value that no angle has, lines that give no fix

// Each writes the stop's line on `err`, nothing for a reader that has gone,
// and returns the stop's exit status.
int reportStop(std::FILE* err, const OutputLost& lost);
int reportStop(std::FILE* err, const InputUnreadable& unreadable);
int reportStop(std::FILE* err, const AnswerTooLong& tooLong);

}  // namespace brasswick
