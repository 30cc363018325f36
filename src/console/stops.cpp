/*
 * Turns a caught stop into at most one line on the given stream and an exit status, with
 * reportStream wording the failures that carry a system error number.
 */
#include "console/stops.h"

#include <cerrno>
#include <cstring>

namespace brasswick {
namespace {

// Takes the saved number instead of reading errno, which later calls may have overwritten before
// the stop is reported.
int reportStream(std::FILE* err, const char* stream, int errorNumber) {
  std::fprintf(err, "brasswick: %s: %s\n", stream, std::strerror(errorNumber));
  return kStatusFailed;
}

}  // namespace

int reportStop(std::FILE* err, const OutputLost& lost) {
  // A reader or a terminal that has gone: nothing more can be said.
  if (lost.errorNumber == EPIPE || lost.errorNumber == EIO) return kStatusDone;
  return reportStream(err, "standard output", lost.errorNumber);
}

int reportStop(std::FILE* err, const InputUnreadable& unreadable) {
  return reportStream(err, "standard input", unreadable.errorNumber);
}

int reportStop(std::FILE* err, const AnswerTooLong& tooLong) {
  std::fprintf(err,
               "brasswick: standard input: line %zu is longer than the 255 characters an answer "
               "may have\n",
               tooLong.lineNumber);
  return kStatusFailed;
}

}  // namespace brasswick
