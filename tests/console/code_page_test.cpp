/*
 * Checks the mapping between the bytes of code page 437 and Unicode in both directions, and the
 * conversion of whole texts to UTF-8. Bytes below 32 stand for glyphs here, not for control
 * characters.
 */
#include "console/code_page.h"

#include <gtest/gtest.h>

namespace brasswick {
namespace {

TEST(CodePage, GlyphsOfSampleCharacters) {
  struct Case {
    unsigned char c;
    char32_t glyph;
  };
  const Case cases[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x02, U'\u263B'}, {0x03, U'\u2665'}, {0x0D, U'\u266A'},
      {0x1B, U'\u2190'}, {0x1F, U'\u25BC'}, {0x20, U' '},      {'A', U'A'},       {'~', U'~'},
      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x9E, U'\u20A7'}, {0xAB, U'\u00BD'}, {0xB0, U'\u2591'},
      {0xC5, U'\u253C'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'}, {0xF8, U'\u00B0'},
      {0xFA, U'\u00B7'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(unicodeOf(k.c), k.glyph) << "character " << int{k.c};
  }
}

// Coming back for 255 bytes also proves that no two of them share a glyph. The loop starts at 1
// since 0 and 32 share the blank.
TEST(CodePage, EveryCharacterComesBackFromItsGlyph) {
  for (int c = 1; c < 256; ++c) {
    const std::optional<unsigned char> back = codePageOf(unicodeOf(static_cast<unsigned char>(c)));
    ASSERT_TRUE(back.has_value()) << "character " << c;
    EXPECT_EQ(*back, c);
  }
  // NUL shows as a blank, and the blank is character 32.
  EXPECT_EQ(codePageOf(unicodeOf(0)), 0x20);
}

TEST(CodePage, ReverseLookupOfOtherCodePoints) {
  EXPECT_EQ(codePageOf(U'a'), 'a');
  // A line feed given as a code point comes back as byte 10 itself.
  EXPECT_EQ(codePageOf(U'\n'), '\n');
  EXPECT_EQ(codePageOf(U'\u00B0'), 0xF8);
  EXPECT_FALSE(codePageOf(U'\u20AC').has_value());  // euro sign
  EXPECT_FALSE(codePageOf(U'\u00C0').has_value());  // A grave
  EXPECT_FALSE(codePageOf(U'\U0001F600').has_value());
}

TEST(CodePage, TextAsUtf8) {
  EXPECT_EQ(toUtf8(""), "");
  EXPECT_EQ(toUtf8("30\xF8 5.0'"), "30\u00B0 5.0'");
  // The length is given because the text would otherwise end at its NUL.
  EXPECT_EQ(toUtf8(std::string_view("a\0b", 3)), "a b");
  EXPECT_EQ(toUtf8("\x01\x7F\xFF"), "\u263A\u2302\u00A0");
  EXPECT_EQ(toUtf8("\x9E\xB0"), "\u20A7\u2591");
}

}  // namespace
}  // namespace brasswick
