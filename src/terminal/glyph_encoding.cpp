/*
 * Holds one output string for each of the 256 code page 437 bytes and writes text through that
 * table. The constructor fills it with UTF-8; forCurrentLocale starts from there and replaces the
 * entries only when the locale names another codeset. Both append methods share appendText.
 */
#include "terminal/glyph_encoding.h"

#include <langinfo.h>

#include <cctype>
#include <climits>
#include <clocale>
#include <cwchar>

#include "console/code_page.h"

namespace brasswick {
namespace {

bool namesUtf8(std::string_view codeset) {
  // Case, hyphens and underscores are dropped, so "UTF-8" and "utf8" both match.
  std::string folded;
  for (char c : codeset)
    if (c != '-' && c != '_')
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded == "utf8";
}

bool isPlainLocale(const char* name) {
  // A failed locale query counts as plain, which keeps UTF-8.
  if (name == nullptr) return true;
  std::string_view n(name);
  return n == "C" || n == "POSIX";
}

}  // namespace

GlyphEncoding::GlyphEncoding() {
  for (int c = 0; c < 256; ++c)
    glyphs_[static_cast<std::size_t>(c)] = toUtf8(std::string(1, static_cast<char>(c)));
}

GlyphEncoding GlyphEncoding::forCurrentLocale() {
  GlyphEncoding encoding;
  if (isPlainLocale(std::setlocale(LC_CTYPE, nullptr)) || namesUtf8(nl_langinfo(CODESET)))
    return encoding;
  for (int c = 0; c < 256; ++c) {
    char bytes[MB_LEN_MAX];
    // A fresh state for each glyph, since a failed conversion leaves it unspecified.
    std::mbstate_t state{};
    wchar_t wide = static_cast<wchar_t>(unicodeOf(static_cast<unsigned char>(c)));
    std::size_t n = std::wcrtomb(bytes, wide, &state);
    encoding.glyphs_[static_cast<std::size_t>(c)] =
        n == static_cast<std::size_t>(-1) ? std::string("?") : std::string(bytes, n);
  }
  return encoding;
}

void GlyphEncoding::append(std::string& out, std::string_view cp437) const {
  appendText(out, cp437, false);
}

void GlyphEncoding::appendLines(std::string& out, std::string_view cp437) const {
  appendText(out, cp437, true);
}

// Runs of printable ASCII (and line feeds, when they are kept) go over in
// one piece.
void GlyphEncoding::appendText(std::string& out, std::string_view cp437, bool keepLineFeeds) const {
  std::size_t i = 0;
  while (i < cp437.size()) {
    std::size_t run = i;
    while (run < cp437.size()) {
      const auto u = static_cast<unsigned char>(cp437[run]);
      // DEL (0x7F) ends a run too and goes through the table.
      if (!((u >= 0x20 && u < 0x7F) || (keepLineFeeds && u == '\n'))) break;
      ++run;
    }
    out.append(cp437.substr(i, run - i));
    if (run == cp437.size()) break;
    out += glyphs_[static_cast<unsigned char>(cp437[run])];
    // With "ab\x01c", "ab" is copied, byte 1 is looked up, and the next run starts at 3.
    i = run + 1;
  }
}

}  // namespace brasswick
