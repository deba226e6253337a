/*
 * Checks the helpers for member assignment, numeric text, amounts, splitting, file names, GUIDs,
 * form encoding and SHA-256, mostly through tables of input and expected output. Text() turns a
 * null pointer into an unset member and "" into a set but empty one, so one table covers both.
 * Hex() makes digests comparable with literals. Two tests change state the whole process shares,
 * the global locale and OpenSSL's default properties, and undo it for the tests that follow.
 */
#include "framework/text/text_helpers.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cmath>
#include <locale>
#include <set>
#include <string>
#include <vector>

namespace zukr {
namespace {

ZUKRText Text(const char* text) { return text ? ZUKRText(ZUKRString(text)) : ZUKRText(); }

std::string Hex(const std::vector<unsigned char>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  // Unsigned bytes keep both indexes within 0 to 15: 0xE3 gives 14 and then 3, so "e3". A signed
  // char could shift to a negative index.
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
  }
  return out;
}

// Stands in for a FIPS-only configuration: no provider of the process offers an
// algorithm with these properties, so every fetch fails while it is in place.
class NoAlgorithms {
 public:
  NoAlgorithms() { EXPECT_EQ(EVP_set_default_properties(nullptr, "fips=yes"), 1); }
  // Runs however the test is left, so later fetches find their algorithms again.
  ~NoAlgorithms() { EVP_set_default_properties(nullptr, ""); }
};

TEST(TextHelpers, AssignTextCreatesTheMemberAndLimitsBytes) {
  ZUKRText member;
  EXPECT_TRUE(AssignText(member, nullptr));
  ASSERT_TRUE(member);
  EXPECT_EQ(*member, "");
  EXPECT_TRUE(AssignText(member, "value"));
  EXPECT_EQ(*member, "value");

  struct Case {
    const char* text;
    unsigned limit;
    const char* stored;
  };
  // The limit counts bytes, not characters: C3 A5 C3 A4 cut at 3 keeps a lone C3 at its end. A
  // limit of 0 or a null text still creates the member, holding "".
  const Case cases[] = {
      {"abcdef", 3, "abc"},
      {"abc", 3, "abc"},
      {"ab", 3, "ab"},
      {"abc", 0, ""},
      {nullptr, 3, ""},
      {"\xE5\xE4\xF6xyz", 2, "\xE5\xE4"},
      {"\xC3\xA5\xC3\xA4", 3, "\xC3\xA5\xC3"},
  };
  for (const Case& c : cases) {
    ZUKRText limited;
    EXPECT_TRUE(AssignTextLimited(limited, c.text, c.limit));
    ASSERT_TRUE(limited);
    EXPECT_EQ(*limited, c.stored) << (c.text ? c.text : "(null)") << " limit " << c.limit;
  }
}

TEST(TextHelpers, IsNumericText) {
  struct Case {
    const char* text;
    bool numeric;
  };
  // One leading sign, digits and a single dot are accepted, but no digit is required: "-", "." and
  // unset text pass too. A true result therefore does not promise a value to parse.
  const Case cases[] = {
      {nullptr, true}, {"", true},      {"-", true},     {"+", true},    {".", true},      {"5.", true},
      {".5", true},    {"12.5", true},  {"-12.5", true}, {"+007", true}, {"1.2.3", false}, {"1-2", false},
      {"12a", false},  {"1e5", false},  {"1,5", false},  {" 1", false},  {"1 ", false},    {"--1", false},
      {"+-1", false},  {"\xB2", false}, {"..", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumericText(Text(c.text)), c.numeric) << (c.text ? c.text : "(null)");
  }
}

TEST(TextHelpers, HasAtMostDecimals) {
  struct Case {
    const char* text;
    int decimals;
    bool accepted;
  };
  // Digits past the allowed count are accepted as long as they are zeros: with 2 decimals "1.2300"
  // passes and "1.2301" does not. The form of the number is not checked, as "1.2.0" passes with 1.
  const Case cases[] = {
      {nullptr, 2, true},  {"", 2, true},        {"123", 2, true},     {"1.23", 2, true},       {"1.2300", 2, true},
      {"1.231", 2, false}, {"1.2301", 2, false}, {"7.000", 0, true},   {"7.5", 0, false},       {"7.", 0, true},
      {"1.2.3", 1, false}, {"1.2.0", 1, true},   {".12345", 4, false}, {"0.12340000", 4, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasAtMostDecimals(Text(c.text), c.decimals), c.accepted)
        << (c.text ? c.text : "(null)") << " with " << c.decimals;
  }
}

TEST(TextHelpers, RoundToCentsAndFormatAmount) {
  struct Case {
    double amount;
    double rounded;
    const char* text;
  };
  // Halves round away from zero as the decimal text reads, not as the double is stored: 1.005 lies
  // just below its half cent, and times 100 it is 100.49999999999999, which plain rounding would
  // turn into 1.00. The 0.994999 row bounds the tolerance from the other side.
  const Case cases[] = {
      {1.005, 1.01, "1.01"},
      {-1.005, -1.01, "-1.01"},
      {2.675, 2.68, "2.68"},
      {0.125, 0.13, "0.13"},
      {-0.125, -0.13, "-0.13"},
      {0.0025, 0.0, "0.00"},
      {-0.004, -0.0, "-0.00"},
      {0.994999, 0.99, "0.99"},
      {0.0, 0.0, "0.00"},
      {1234.5, 1234.5, "1234.50"},
      {1e6, 1e6, "1000000.00"},
      {-99999.999, -100000.0, "-100000.00"},
      // From 2^48 cents on, ten units in the last place are more than half a cent.
      {3e12, 3e12, "3000000000000.00"},
      {-3e12, -3e12, "-3000000000000.00"},
      {1e14, 1e14, "100000000000000.00"},
      // 2^52 + 1 cents: adding a half would round to the even neighbour.
      {45035996273704.97, 45035996273704.97, "45035996273704.97"},
  };
  for (const Case& c : cases) {
    const double rounded = RoundToCents(c.amount);
    EXPECT_DOUBLE_EQ(rounded, c.rounded) << c.amount;
    // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check; -0.004 must
    // keep it to print "-0.00".
    EXPECT_EQ(std::signbit(rounded), std::signbit(c.rounded)) << c.amount;
    EXPECT_EQ(FormatAmount(c.amount), c.text) << c.amount;
  }
}

TEST(TextHelpers, FormatAmountIgnoresTheProcessLocale) {
  struct CommaAndGrouping : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The new locale owns the facet and deletes it. Under this locale a stream would write the
  // amount as "1 234 567,89".
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaAndGrouping));
  const std::string text = FormatAmount(1234567.891);
  // Restored before the check, so that a failure message is built under the old locale.
  std::locale::global(previous);
  EXPECT_EQ(text, "1234567.89");
}

TEST(TextHelpers, SplitText) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  // The separator ends a piece rather than standing between two: the last ";" of "a;b;;c;" adds no
  // empty piece, ";" alone gives one and empty text gives none.
  const Case cases[] = {
      {"a;b;;c;", {"a", "b", "", "c"}},
      {"", {}},
      {"abc", {"abc"}},
      {";a", {"", "a"}},
      {";", {""}},
      {";;", {"", ""}},
      {"a;;", {"a", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitText(c.text, ';'), c.pieces) << c.text;
}

TEST(TextHelpers, FileNameOfPath) {
  struct Case {
    const char* path;
    const char* name;
  };
  // Whichever of the two separators comes last decides, on any host, and a path ending in one has
  // an empty name.
  const Case cases[] = {
      {"/tmp/a/b.zip", "b.zip"},
      {"C:\\dir\\file.txt", "file.txt"},
      {"dir/sub\\x.pdf", "x.pdf"},
      {"dir\\sub/y", "y"},
      {"name.txt", "name.txt"},
      {"folder/", ""},
      {"folder\\", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameOfPath(c.path), c.name) << c.path;
}

TEST(TextHelpers, NewGuidHexIsARandomVersion4Guid) {
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    const std::string guid = NewGuidHex();
    ASSERT_EQ(guid.size(), 32u) << guid;
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
    // Without dashes, digit 12 is the version and digit 16 starts with the variant bits 10, which
    // leaves 8, 9, a or b.
    EXPECT_EQ(guid[12], '4') << guid;
    EXPECT_NE(std::string("89ab").find(guid[16]), std::string::npos) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 64u);
}

TEST(TextHelpers, UrlFormEncode) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  // Text is converted from the ANSI code page to UTF-8 before escaping, so the single byte 0x80
  // becomes three escapes. Only ASCII letters and digits stay as they are; even "-", "_", "." and
  // "~" are escaped, and a space becomes "+".
  const Case cases[] = {
      {"a b&c", "a+b%26c"},
      {"@", "%40"},
      {"-_.~!*'();:@&=+$,/?#[]%", "%2D%5F%2E%7E%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%23%5B%5D%25"},
      {"AZaz09", "AZaz09"},
      {"\xE5", "%C3%A5"},                       // å in the ANSI code page
      {"Gr\xF6n \x80", "Gr%C3%B6n+%E2%82%AC"},  // ö and the euro sign
      {"\x81", "%C2%81"},                       // an unassigned byte
      {"", ""},
      {nullptr, ""},
  };
  for (const Case& c : cases) {
    // Old content shows that the result replaces the string instead of being appended.
    std::string out = "previous";
    const char* result = UrlFormEncode(out, c.text);
    EXPECT_EQ(out, c.encoded) << (c.text ? c.text : "(null)");
    // The returned pointer is the buffer of out itself, so it is valid only while out lives
    // unchanged.
    EXPECT_EQ(result, out.c_str());
  }
}

TEST(TextHelpers, ComputeSha256) {
  struct Case {
    std::string data;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {std::string(1, '\0'), "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d"},
  };
  for (const Case& c : cases) {
    // Wrong size and filler bytes on purpose: the call must resize the vector to the digest's 32
    // bytes and overwrite what it held.
    std::vector<unsigned char> digest(5, 0xEE);
    ASSERT_TRUE(ComputeSha256(digest, c.data)) << c.data.size();
    EXPECT_EQ(Hex(digest), c.digest) << c.data.size();
  }
}

TEST(TextHelpers, ComputeSha256FailureLeavesTheOutputEmpty) {
  // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before the
  // digest is tried.
  NoAlgorithms noAlgorithms;
  // Already the size of a digest, so bytes left behind by a failed call could pass for a result.
  std::vector<unsigned char> digest(32, 0xEE);
  EXPECT_FALSE(ComputeSha256(digest, "abc"));
  EXPECT_TRUE(digest.empty());
}

}  // namespace
}  // namespace zukr
