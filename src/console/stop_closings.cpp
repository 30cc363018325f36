#include "console/stop_closings.h"

namespace brasswick {
namespace {

// On a console of its own the user gets to read the report before the
// shell takes the screen back.
void closing(Console& console) {
  if (!console.onTerminal()) return;
  console.endLine();
  console.writeCharacters("Hit any key to return to system");
  console.flush();
  console.pauseBeforeLastKey();
  console.discardTypeAhead();
  console.waitForAnyKey();
  console.endLine();
}

// The program is ending either way: a break that arrives now is not acted
// on, and input that ends makes the key wait return.
template <typename Steps>
void runStopping(Console& console, Steps steps) {
  console.stopPollingBreaks();
  steps();
  console.flush();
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
  return kStatusDone;
}

}  // namespace brasswick
