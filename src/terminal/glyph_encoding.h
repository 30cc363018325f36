// Code page 437 text in the encoding of the user's locale. Every character,
// the control characters included, becomes its Unicode glyph, so no control
// byte ever reaches the output as text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brasswick {

class GlyphEncoding {
 public:
  // UTF-8.
  GlyphEncoding();

  // The codeset of the current LC_CTYPE locale (set it with setlocale
  // first). The C and POSIX locales name no real codeset and get UTF-8;
  // another codeset is encoded by the C library, with '?' for a glyph it
  // lacks.
  static GlyphEncoding forCurrentLocale();

  void append(std::string& out, std::string_view cp437) const;
  // The same, but a line feed stays a line feed.
  void appendLines(std::string& out, std::string_view cp437) const;

 private:
  std::array<std::string, 256> glyphs_;

  void appendText(std::string& out, std::string_view cp437, bool keepLineFeeds) const;
};

}  // namespace brasswick
