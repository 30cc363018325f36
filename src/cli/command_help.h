// What `--help` prints: the program's overview, and each command's usage
// with every option it takes. Code page 437 text with LF line ends, no line
// wider than 80 columns.
#pragma once

#include <string_view>

namespace brasswick {

// The commands, the options of the program itself and the exit statuses.
std::string_view programHelp();

// The usage of `command` ("page", ...), or "" for a name that is none.
std::string_view commandHelp(std::string_view command);

}  // namespace brasswick
