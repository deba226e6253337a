/*
 * Pins down the conversions between "wide" text, which here is a std::string holding UTF-8, ANSI
 * text in Windows-1252, and the host's wchar_t strings. Tables drive the round trips, and the
 * other tests cover the edges: characters without a byte, broken UTF-8, a refused code page,
 * embedded zeros, unset members and null pointers. WideToMultiByte reports failure by throwing,
 * while the forms built for plain use give back an empty text.
 */
#include "framework/text/text_conversion.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace zukr {
namespace {

// 0xC3 opens a two-byte sequence, but "(" is no continuation byte. The valid "ab" in front
// matters: a converter that kept the good prefix would return "ab" instead of the empty text
// expected below.
const std::string kInvalidUtf8 = "ab\xC3(";

TEST(TextConversion, WideAndAnsiTextInBothDirections) {
  struct Case {
    std::string wide;
    std::string ansi;
  };
  // The last row holds the five bytes Windows-1252 leaves unassigned. They map to the code points
  // of the same value (0x81 to U+0081, in UTF-8 C2 81), so the way back loses nothing.
  const Case cases[] = {
      {"", ""},
      {"plain ASCII 123", "plain ASCII 123"},
      {"R\xC3\xA4kmackor \xC3\xB6\xC3\xA5", "R\xE4kmackor \xF6\xE5"},
      {"\xE2\x82\xAC 5 \xE2\x80\x93 \xE2\x80\x9Cx\xE2\x80\x9D", "\x80 5 \x96 \x93x\x94"},
      {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x81\x8D\x8F\x90\x9D"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideToAnsi(c.wide), c.ansi) << c.wide;
    EXPECT_EQ(WideToMultiByte(c.wide, kCodePageWindows1252), c.ansi) << c.wide;
    EXPECT_EQ(AnsiToWide(c.ansi), c.wide) << c.wide;
    EXPECT_EQ(AnsiToWide(c.ansi.c_str()), c.wide) << c.wide;
    EXPECT_EQ(MultiByteToWide(c.ansi), c.wide) << c.wide;
    EXPECT_EQ(WideToUtf8(c.wide), c.wide) << c.wide;
  }
}

TEST(TextConversion, CharactersWithoutAByteBecomeBaseLettersOrQuestionMarks) {
  EXPECT_EQ(WideToAnsi("\xC5\x81\x61\xC4\x8D"), "Lac");  // Łač
  EXPECT_EQ(WideToAnsi("\xE2\x88\x9A\x32"), "?2");       // √2
  EXPECT_EQ(WideToAnsi("x\xF0\x9F\x98\x80y"), "x??y");   // one "?" per UTF-16 unit
  EXPECT_EQ(WideToUtf8("x\xF0\x9F\x98\x80y"), "x\xF0\x9F\x98\x80y");
}

TEST(TextConversion, InvalidUtf8FailsEveryForm) {
  for (unsigned codePage : {kCodePageAnsi, kCodePageWindows1252, kCodePageUtf8}) {
    EXPECT_THROW(WideToMultiByte(kInvalidUtf8, codePage), std::range_error) << codePage;
  }
  EXPECT_EQ(WideToAnsi(kInvalidUtf8), "");
  EXPECT_EQ(WideToUtf8(kInvalidUtf8), "");
  EXPECT_EQ(WideToWchar(kInvalidUtf8), L"");
  // Starts non-empty, so a failed assignment that left the old text in place would show.
  ZUKRString target = "old";
  AssignFromWide(target, kInvalidUtf8);
  EXPECT_EQ(target, "");
}

TEST(TextConversion, UnknownCodePageIsASystemError) {
  try {
    WideToMultiByte("abc", 437);
    FAIL() << "no exception";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code().value(), 87);
  }
  // Empty text succeeds even with the code page refused above.
  EXPECT_EQ(WideToMultiByte("", 437), "");
}

TEST(TextConversion, AZeroInsideATextEndsTheResult) {
  // The explicit length keeps the zero and the two bytes after it; built from the literal alone,
  // the string would already end at "ab".
  const std::string wide("ab\0\xC3\xA4", 5);
  const std::string ansi("ab\0\xE4", 4);
  EXPECT_EQ(WideToAnsi(wide), "ab");
  EXPECT_EQ(WideToUtf8(wide), "ab");
  EXPECT_EQ(WideToMultiByte(wide, kCodePageAnsi), "ab");
  EXPECT_EQ(AnsiToWide(ansi), "ab");
  EXPECT_EQ(MultiByteToWide(ansi), "ab");
  EXPECT_EQ(WideToWchar(wide), L"ab");
  EXPECT_EQ(WideToAnsi(std::string("\0abc", 4)), "");
}

TEST(TextConversion, TextMembers) {
  ZUKRText unset;
  EXPECT_EQ(ToWideString(unset), "");
  ZUKRText member(ZUKRString("\xC5sa"));
  EXPECT_EQ(ToWideString(member), "\xC3\x85sa");
  EXPECT_EQ(ToWideString(*member), "\xC3\x85sa");

  ZUKRString target = "old";
  AssignFromWide(target, "\xC3\x85sa \xE2\x82\xAC");
  EXPECT_EQ(target, "\xC5sa \x80");
  EXPECT_EQ(AnsiToWide(static_cast<const char*>(nullptr)), "");
}

TEST(TextConversion, HostWideText) {
  struct Case {
    const wchar_t* host;
    std::string wide;
  };
  const Case cases[] = {
      {L"", ""},
      {L"abc", "abc"},
      {L"\u00C5r \u20AC", "\xC3\x85r \xE2\x82\xAC"},
      {L"\U0001F600", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WcharToWide(c.host), c.wide);
    EXPECT_EQ(WideToWchar(c.wide), c.host);
  }
  EXPECT_EQ(WcharToWide(nullptr), "");
  // A lone surrogate and the first value past U+10FFFF each become U+FFFD (EF BF BD), which has no
  // ANSI byte and so ends as "?".
  const wchar_t notCharacters[] = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), L'\0'};
  EXPECT_EQ(WcharToWide(notCharacters), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(WideToAnsi(WcharToWide(notCharacters)), "a??");
}

}  // namespace
}  // namespace zukr
