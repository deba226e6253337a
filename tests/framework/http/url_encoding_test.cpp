// Percent-encoding of the values put into request paths and queries.
#include <gtest/gtest.h>

#include <string>

#include "framework/http/url_encoding.h"

namespace {

TEST(UrlEncoding, KeepsOnlyUnreservedCharacters) {
  struct Row {
    std::string value;
    std::string encoded;
  } rows[] = {
      {"BaseUrl.quillo.Api-1_x~", "BaseUrl.quillo.Api-1_x~"},
      {"a/b", "a%2Fb"},
      {"a b+c", "a%20b%2Bc"},
      {"x&ids=y", "x%26ids%3Dy"},
      {"q?#f", "q%3F%23f"},
      {"%41", "%2541"},
      {"...", "..."},
      {"\xC3\xB6", "%C3%B6"},  // wide text: UTF-8 bytes
      {std::string("a\0b", 3), "a%00b"},
      {"", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(zukr::EncodePathSegment(row.value), row.encoded) << row.value;
    EXPECT_EQ(zukr::EncodeQueryValue(row.value), row.encoded) << row.value;
  }
}

TEST(UrlEncoding, DotSegmentsCannotClimbAPath) {
  EXPECT_EQ(zukr::EncodePathSegment(".."), "%2E%2E");
  EXPECT_EQ(zukr::EncodePathSegment("."), "%2E");
  EXPECT_EQ(zukr::EncodePathSegment("a.."), "a..");
  // In a query value dots are plain text.
  EXPECT_EQ(zukr::EncodeQueryValue(".."), "..");
}

}  // namespace
