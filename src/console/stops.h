// The two stops that end the program: the error stop with its one-line
// report, and the break stop.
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
