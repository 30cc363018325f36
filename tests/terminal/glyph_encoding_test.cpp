/*
 * Checks how code page 437 text is turned into the bytes sent to a terminal: chosen characters
 * against their UTF-8 glyphs, then all 256 codes for stray control bytes, then the encoding picked
 * from the current locale. The tests share one helper, which collects what append adds to an empty
 * string.
 */
#include "terminal/glyph_encoding.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace brasswick {
namespace {

std::string encoded(const GlyphEncoding& encoding, std::string_view cp437) {
  std::string out;
  encoding.append(out, cp437);
  return out;
}

TEST(GlyphEncoding, CodePageCharactersBecomeUtf8Glyphs) {
  const struct {
    unsigned char cp437;
    const char* utf8;
  } cases[] = {
      {'A', "A"},
      {' ', " "},
      {0xF8, "\xC2\xB0"},  // the degree sign
      {0x00, " "},
      {0x01, "\xE2\x98\xBA"},  // smiling face
      {0x0D, "\xE2\x99\xAA"},  // the glyph of a carriage return
      {0x1B, "\xE2\x86\x90"},  // the glyph of ESC
      {0x7F, "\xE2\x8C\x82"},  // house
      {0xDB, "\xE2\x96\x88"},  // full block
  };
  GlyphEncoding utf8;
  for (const auto& c : cases)
    EXPECT_EQ(encoded(utf8, std::string(1, static_cast<char>(c.cp437))), c.utf8)
        << "character " << int(c.cp437);
}

// Codes such as 0x1B have glyphs of their own; sent raw, they would steer the terminal instead of
// showing.
TEST(GlyphEncoding, NoCharacterLeavesAsAControlByte) {
  GlyphEncoding utf8;
  for (int c = 0; c < 256; ++c) {
    std::string bytes = encoded(utf8, std::string(1, static_cast<char>(c)));
    ASSERT_FALSE(bytes.empty()) << c;
    for (char b : bytes) {
      // Plain char may be signed, and a UTF-8 byte such as 0xE2 would then compare as less than
      // 0x20.
      auto u = static_cast<unsigned char>(b);
      EXPECT_TRUE(u >= 0x20 && u != 0x7F) << "character " << c << " gives byte " << int(u);
    }
  }
}

TEST(GlyphEncoding, LocalesWithoutACodesetAndUtf8LocalesGetUtf8) {
  // Copied into a string because later setlocale calls may overwrite the text the pointer refers
  // to. The locale belongs to the whole process, so it is put back at the end.
  std::string saved = std::setlocale(LC_CTYPE, nullptr);
  for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, locale) == nullptr) continue;
    EXPECT_EQ(encoded(GlyphEncoding::forCurrentLocale(), "30\xF8 \x01"), "30\xC2\xB0 \xE2\x98\xBA")
        << locale;
  }
  std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
}  // namespace brasswick
