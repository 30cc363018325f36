/*
 * Turns a caught stop into its exit status and its line for standard error. For lost output both
 * answers rest on the same test, isReaderGone, so status 0 and an empty line go together; a change
 * to one must keep the other in step.
 */
#include "numeric/stops.h"

#include <cerrno>
#include <cstring>

namespace brasswick {
namespace {

std::string streamLine(const char* stream, int errorNumber) {
  std::string line = "brasswick: ";
  line += stream;
  line += ": ";
  // The number comes from the stop itself, since errno may have changed between the failed call
  // and this report.
  line += std::strerror(errorNumber);
  line += '\n';
  return line;
}

// A reader or a terminal that has gone: nothing more can be said.
bool isReaderGone(const OutputLost& lost) {
  return lost.errorNumber == EPIPE || lost.errorNumber == EIO;
}

}  // namespace

int statusOf(const OutputLost& lost) {
  return isReaderGone(lost) ? kStatusDone : kStatusStreamFailed;
}

std::string failureLine(const OutputLost& lost) {
  return isReaderGone(lost) ? std::string() : streamLine("standard output", lost.errorNumber);
}

std::string failureLine(const InputUnreadable& unreadable) {
  return streamLine("standard input", unreadable.errorNumber);
}

std::string failureLine(const AnswerTooLong& tooLong) {
  return "brasswick: standard input: line " + std::to_string(tooLong.lineNumber) +
         " is longer than the 255 characters an answer may have\n";
}

}  // namespace brasswick
