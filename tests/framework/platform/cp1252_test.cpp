#include "framework/platform/cp1252.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace zukr {
namespace platform {
namespace {

std::string Encode(const std::string& utf8) {
  std::string out = "unchanged";
  EXPECT_TRUE(Utf8ToCp1252(utf8, out)) << utf8;
  return out;
}

TEST(Cp1252, EveryByteRoundTrips) {
  for (int b = 0; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(byte);
    ASSERT_TRUE(IsValidUtf8(utf8)) << "byte " << b;
    std::string back;
    ASSERT_TRUE(Utf8ToCp1252(utf8, back)) << "byte " << b;
    EXPECT_EQ(back, byte) << "byte " << b;
  }
}

TEST(Cp1252, DecodesTheBytesWhereItDepartsFromLatin1) {
  struct Case {
    unsigned char byte;
    char32_t codePoint;
  };
  const Case cases[] = {
      {0x00, 0x0000}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160},
      {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x96, 0x2013}, {0x9D, 0x009D},
      {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC5, 0x00C5}, {0xE4, 0x00E4}, {0xFF, 0x00FF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.codePoint) << "byte " << int(c.byte);
    EXPECT_EQ(CodePointToCp1252(c.codePoint), c.byte) << "byte " << int(c.byte);
  }
  EXPECT_EQ(Cp1252ToUtf8("\x80\x81\xE5"), "\xE2\x82\xAC\xC2\x81\xC3\xA5");
}

TEST(Cp1252, EncodesCharactersOutsideTheCodePage) {
  struct Case {
    std::string utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA",
       "L\xF3"
       "dz"},                                                    // Łódź: ó is in the code page
      {"\xC4\x8C\x65\x73\x6B\xC3\xBD", "Cesk\xFD"},              // Český
      {"\xC4\x80", "A"},                                         // first of Latin Extended-A
      {"\xC5\xBC", "z"},                                         // ż, near its end
      {"\xC7\x8D\xC7\x9C", "Au"},                                // Ǎ ǜ in Latin Extended-B
      {"\xC7\xA2\xC7\xBF", "\xC6\xF8"},                          // Ǣ ǿ: the base letter is in the code page
      {"\xC9\x8F", "y"},                                         // last of Latin Extended-B
      {"\xE1\xB8\x80", "A"},                                     // first of Latin Extended Additional
      {"\xE1\xBB\x87\xE1\xBB\xB9", "ey"},                        // ệ ỹ
      {"\xC5\x92\xC5\xA0\xC5\xB8\xC6\x92", "\x8C\x8A\x9F\x83"},  // Œ Š Ÿ ƒ have bytes of their own
      {"\xC4\xB1", "?"},                                         // dotless i is no letter with a diacritic
      {"\xC5\x8B", "?"},                                         // eng
      {"\xC2\x80\xC2\x9F", "??"},                                // C1 controls other than the five
      {"\xCE\xB1\xD0\x96", "??"},                                // Greek and Cyrillic
      {"\xE2\x89\xA4\xE2\x82\xBD", "??"},                        // ≤ and the rouble sign
      {"C\xCC\x8C", "C?"},                                       // a lone combining mark
      {"\xF0\x9F\x98\x80", "??"},                                // outside the BMP: two UTF-16 units
      {"a\xF4\x8F\xBF\xBF"
       "b",
       "a??b"},                                          // U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // zero is an ordinary byte here
  };
  for (const Case& c : cases) EXPECT_EQ(Encode(c.utf8), c.expected) << c.utf8;
}

TEST(Cp1252, RejectsInvalidUtf8) {
  const char* const cases[] = {
      "\x80",              // stray continuation byte
      "a\xC3",             // truncated at the end
      "\xC3(",             // continuation missing
      "\xC0\xAF",          // overlong "/"
      "\xE0\x80\xAF",      // overlong, three bytes
      "\xF0\x82\x82\xAC",  // overlong, four bytes
      "\xED\xA0\x80",      // UTF-16 surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xF8\x88\x80\x80\x80",
      "\xFF",
  };
  for (const char* text : cases) {
    std::string out = "unchanged";
    EXPECT_FALSE(Utf8ToCp1252(text, out)) << text;
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(IsValidUtf8(text));
    std::u32string decoded = U"unchanged";
    EXPECT_FALSE(DecodeUtf8(text, decoded));
    EXPECT_TRUE(decoded.empty());
  }
}

// Plain ASCII is copied in runs of eight bytes: a character or a fault placed at every
// offset around such a run, and at the very end, must still be met.
TEST(Cp1252, AsciiRunsAroundOtherCharactersAndFaults) {
  for (std::size_t before = 0; before <= 17; ++before) {
    for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{9}}) {
      const std::string head(before, 'a');
      const std::string tail(after, 'z');
      EXPECT_EQ(Encode(head + "\xE2\x82\xAC" + tail), head + "\x80" + tail) << before << " " << after;
      EXPECT_EQ(Encode(head + "\xC4\x8C" + tail + "\xC3\xA9"), head + "C" + tail + "\xE9") << before;
      EXPECT_EQ(Encode(head + tail), head + tail);
      std::string out = "unchanged";
      EXPECT_FALSE(Utf8ToCp1252(head + "\xC3" + tail, out)) << before << " " << after;
      EXPECT_TRUE(out.empty());
    }
  }
  EXPECT_EQ(Encode(std::string("ab\0cd", 5)), std::string("ab\0cd", 5));
}

TEST(Cp1252, Utf8WriterReplacesValuesThatAreNoCharacters) {
  struct Case {
    char32_t codePoint;
    const char* utf8;
  };
  const Case cases[] = {
      {0x41, "A"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendUtf8(out, c.codePoint);
    EXPECT_EQ(out, c.utf8) << std::hex << c.codePoint;
    std::u32string decoded;
    ASSERT_TRUE(DecodeUtf8(out, decoded));
    if (c.codePoint <= 0x10FFFF && (c.codePoint < 0xD800 || c.codePoint > 0xDFFF)) {
      EXPECT_EQ(decoded, std::u32string(1, c.codePoint));
    }
  }
}

}  // namespace
}  // namespace platform
}  // namespace zukr
