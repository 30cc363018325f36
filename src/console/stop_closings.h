// What the dialogue writes as it stops (console/stops.h): the error stop's
// one-line report or "*Break*", then, on a terminal, the closing that waits
// for a key before the shell takes the screen back.
#pragma once

#include "console/console.h"
#include "numeric/run_error.h"

namespace brasswick {

// Writes the report and the closing; returns the exit status, the error's
// code, so that a calling script learns that the run failed.
int errorStop(Console& console, const RunError& error);

// Writes "*Break*" and the closing; returns the exit status 0.
int breakStop(Console& console);

}  // namespace brasswick
