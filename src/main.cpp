#include <clocale>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "menus/main_menu.h"
#include "terminal/glyph_encoding.h"
#include "terminal/platform.h"

int main(int argc, char** argv) {
  using namespace brasswick;
  if (argc <= 1) return runOnPlatform(runCalculator);
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (asksForBatch(words)) return runOnPlatform(runBatchCalculator, PlatformMode::kBatch);

  std::setlocale(LC_CTYPE, "");
  const GlyphEncoding encoding = GlyphEncoding::forCurrentLocale();
  const auto encode = [&encoding](std::string& out, std::string_view cp437) {
    encoding.appendLines(out, cp437);
  };
  return runCommand(words, {encode, stdout, stderr, stdin});
}
