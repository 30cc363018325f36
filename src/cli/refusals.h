// What a command refuses (console/stops.h lists every stop): a command line
// or an item that cannot be read, and a value that no angle has. Each is
// thrown by the reader or the computation that finds it and caught by the
// item's report (cli/items.h) or by runCommand.
#pragma once

#include <string>

namespace brasswick {

struct UsageError {
  std::string message;  // names the problem
};

struct NoAngle {
  std::string message;  // "no angle has a sine of 2"
  // Written in the place of the item's text, so that rows still match
  // their values: an empty CSV row.
  std::string standIn = {};
};

}  // namespace brasswick
