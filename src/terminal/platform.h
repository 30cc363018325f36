// The process's own console: the terminal when there is one, the redirected
// standard streams otherwise. The terminal is handed back in the modes it had
// on every way out: return, exit, error, break, end of input and signals.
#pragma once

#include <functional>

#include "console/console.h"

namespace brasswick {

// Builds the ends that fit standard input and output, runs `body` on a
// console over them and returns its exit status after the terminal has been
// restored.
int runOnPlatform(const std::function<int(Console&)>& body);

}  // namespace brasswick
