// The three modes and the top of each: the dialogue, the batch dialogue and
// a one-shot command. Every way out and its status is listed in
// console/stops.h; the dialogue's own stops are caught in runCalculator and
// the command's in runCommand. What reaches main is a standard stream that
// failed under the dialogue, raised by the terminal end and carried out of
// it once the terminal has been given back.
#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/book_command.h"
#include "cli/commands.h"
#include "cli/fix_command.h"
#include "console/stops.h"
#include "menus/main_menu.h"
#include "pdf_pages.h"
#include "plot_sheet.h"
#include "terminal/glyph_encoding.h"
#include "terminal/platform.h"
#include "terminal/signals.h"

namespace {

using namespace brasswick;

int runMode(const std::vector<std::string_view>& words) {
  if (words.empty()) return runOnPlatform(runCalculator);
  if (asksForBatch(words)) {
    // A script learns of an error stop on standard error too, not only
    // somewhere in the transcript.
    const auto alsoReport = [](const std::string& report) {
      std::fputs(("brasswick: " + report + "\n").c_str(), stderr);
    };
    return runOnPlatform([&](Console& console) { return runBatchCalculator(console, alsoReport); },
                         PlatformMode::kBatch);
  }

  reserveStandardStreams();
  std::setlocale(LC_CTYPE, "");
  const GlyphEncoding encoding = GlyphEncoding::forCurrentLocale();
  providePdfWriter(startPdfPages);
  providePlotWriter(startPlotSheet);
  const auto encode = [&encoding](std::string& out, std::string_view cp437) {
    encoding.appendLines(out, cp437);
  };
  return runCommand(words, {encode, stdout, stderr, stdin});
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that has gone is a failed write in every mode, not a signal.
  ignoreBrokenPipes();
  try {
    return runMode(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const OutputLost& lost) {
    return reportStop(stderr, lost);
  } catch (const InputUnreadable& unreadable) {
    return reportStop(stderr, unreadable);
  } catch (const AnswerTooLong& tooLong) {
    return reportStop(stderr, tooLong);
  }
}
