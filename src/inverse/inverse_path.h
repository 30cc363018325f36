// Menu choice 2: a function value in one of three notations in, the angles
// that have it out.
#pragma once

#include "dialogue/calculator.h"

namespace brasswick {

void runInversePath(Calculator& calculator);

}  // namespace brasswick
