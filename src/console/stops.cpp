#include "console/stops.h"

#include <chrono>
#include <thread>

namespace brasswick {
namespace {

// On a console of its own the user gets to read the report before the
// shell takes the screen back.
void closing(Console& console) {
  if (!console.onTerminal()) return;
  console.endLine();
  console.writeCharacters("Hit any key to return to system");
  console.flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  console.discardTypeAhead();
  console.waitForAnyKey();
  console.endLine();
}

template <typename Steps>
void runStopping(Console& console, Steps steps) {
  console.stopPollingBreaks();
  try {
    steps();
    console.flush();
  } catch (...) {
    // The program is ending either way; input that ends or breaks now
    // changes nothing.
  }
}

}  // namespace

int errorStop(Console& console, const RunError& error) {
  runStopping(console, [&] {
    console.endLine();
    console.writeCharacters(errorReport(error));
    console.endLine();
    closing(console);
  });
  return error.code();
}

int breakStop(Console& console) {
  runStopping(console, [&] {
    console.discardTypeAhead();
    console.writeCharacters("*Break*");
    closing(console);
  });
  return 0;
}

}  // namespace brasswick
