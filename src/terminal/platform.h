// The process's own console: the terminal when there is one, the redirected
// standard streams otherwise. The terminal is handed back in the modes it had
// on every way out: return, error, break, end of input, a stream that fails
// and signals.
#pragma once

#include <functional>
#include <string_view>

#include "console/console.h"

namespace brasswick {

enum class PlatformMode {
  kDialogue,  // the ends that fit standard input and output
  kBatch,     // answers from standard input in order, a transcript with LF
              // line ends on standard output
};

// Written on standard error the first time the dialogue throws away answers
// that a file or another program gave ahead of its prompts.
inline constexpr std::string_view kAnswerFileHint =
    "brasswick: the dialogue throws typed-ahead answers away; use 'brasswick --batch' to "
    "answer its prompts from a file\n";

// Opens each standard stream the parent left closed on /dev/null for
// reading: input then ends at once, as every mode takes a closed one, and
// every write to output fails as it would have; no file the program opens
// takes its number.
void reserveStandardStreams();

// Builds the ends of `mode`, runs `body` on a console over them and returns
// its exit status after the terminal has been restored. A standard stream
// that fails under the console (OutputLost, InputUnreadable, AnswerTooLong;
// see console/stops.h) leaves it as that exception, the terminal given back
// and what was written flushed as far as it goes.
int runOnPlatform(const std::function<int(Console&)>& body,
                  PlatformMode mode = PlatformMode::kDialogue);

}  // namespace brasswick
