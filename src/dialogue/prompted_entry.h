// The dialogue routines that every activity shares: a number asked for with
// its last value as the default, and the pause before a screen is cleared.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace brasswick {

// Empties the type-ahead, shows " [<value> ] ? " and reads a line; an empty
// field keeps `value`, anything else is read as a number (an error there
// stops the program).
void enterNumber(Console& console, double& value);

// The same prompt and line, whose field is returned as typed (empty when
// nothing was typed), for an entry that reads it in its own way. A field
// that `refuse` rejects gets "Redo from start", as a line that does not fit.
std::string enterField(Console& console, double value,
                       bool (*refuse)(std::string_view text) = nullptr);

// "PRESS ENTER TO CONTINUE ? " and a line that is thrown away.
void waitForEnter(Console& console);

}  // namespace brasswick
