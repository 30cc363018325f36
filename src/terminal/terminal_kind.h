// Whether the terminal that TERM names can address its cursor. Those that
// cannot (dumb, unknown, unset) are written to as a plain stream.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brasswick {

// The folders a terminal description is looked for in, in the order the
// terminal libraries use: $TERMINFO, ~/.terminfo, $TERMINFO_DIRS, then the
// system's.
std::vector<std::string> terminfoFolders();

// True for the families that all address the cursor (the xterm family,
// tmux, screen, the Linux console, rxvt and the like), and for any other
// name that has a terminal description in one of the folders.
bool addressesCursor(std::string_view term, const std::vector<std::string>& folders);

}  // namespace brasswick
