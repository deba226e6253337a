// gtest first: the SDK's U() macro would break its templates.
#include <gtest/gtest.h>

#include "framework/json/json_readers.h"

#include <climits>
#include <thread>
#include <vector>

namespace {

using web::json::value;
using zukr::IsJsonContentType;
using zukr::ReadJsonDouble;
using zukr::ReadJsonInt;
using zukr::ReadJsonString;
using zukr::ReadJsonValue;

value Parse(const char* text) { return value::parse(utility::string_t(text)); }

class JsonReaders : public ::testing::Test {
 protected:
  const value doc = Parse(
      R"({"int": 7, "neg": -3, "frac": 2.9, "negfrac": -2.9, "text": "h\u00e9j", "null": null,
          "bool": true, "obj": {"int": 1}, "arr": [1, 2], "numtext": "12", "big": 1e300,
          "tiny": -1e300, "wide": 4294967297, "huge": 123456789012345678901234567890})");
};

TEST_F(JsonReaders, IntDefaultOnlyForAnAbsentKey) {
  EXPECT_EQ(ReadJsonInt(doc, U("int"), -1), 7);
  EXPECT_EQ(ReadJsonInt(doc, U("neg"), -1), -3);
  EXPECT_EQ(ReadJsonInt(doc, U("missing"), -1), -1);
  EXPECT_EQ(ReadJsonInt(doc, U("null"), -1), 0);
  EXPECT_EQ(ReadJsonInt(doc, U("numtext"), -1), 0);
  EXPECT_EQ(ReadJsonInt(doc, U("bool"), -1), 0);
  EXPECT_EQ(ReadJsonInt(doc, U("obj"), -1), 0);
  // Fractions are cut toward zero.
  EXPECT_EQ(ReadJsonInt(doc, U("frac"), -1), 2);
  EXPECT_EQ(ReadJsonInt(doc, U("negfrac"), -1), -2);
  // Keys are case-sensitive and only the top level counts.
  EXPECT_EQ(ReadJsonInt(doc, U("INT"), -1), -1);
}

TEST_F(JsonReaders, NumbersOutsideTheIntRangeAreDefined) {
  EXPECT_EQ(ReadJsonInt(doc, U("big"), -1), INT_MIN);
  EXPECT_EQ(ReadJsonInt(doc, U("tiny"), -1), INT_MIN);
  EXPECT_EQ(ReadJsonInt(doc, U("huge"), -1), INT_MIN);
  EXPECT_EQ(ReadJsonInt(doc, U("wide"), -1), 1);  // the low 32 bits of an integer
  EXPECT_EQ(ReadJsonInt(Parse(R"({"inf": 1e999})"), U("inf"), -1), INT_MIN);
  EXPECT_EQ(ReadJsonInt(Parse(R"({"edge": 2147483647.5})"), U("edge"), -1), INT_MAX);
  EXPECT_EQ(ReadJsonInt(Parse(R"({"edge": -2147483648.5})"), U("edge"), -1), INT_MIN);
  EXPECT_EQ(ReadJsonInt(Parse(R"({"edge": 2147483648.0})"), U("edge"), -1), INT_MIN);
}

TEST_F(JsonReaders, StringDoubleAndValue) {
  EXPECT_EQ(ReadJsonString(doc, U("text")), U("h\u00e9j"));
  EXPECT_EQ(ReadJsonString(doc, U("int")), U(""));
  EXPECT_EQ(ReadJsonString(doc, U("null")), U(""));
  EXPECT_EQ(ReadJsonString(doc, U("missing")), U(""));

  EXPECT_DOUBLE_EQ(ReadJsonDouble(doc, U("frac")), 2.9);
  EXPECT_DOUBLE_EQ(ReadJsonDouble(doc, U("int")), 7.0);
  EXPECT_EQ(ReadJsonDouble(doc, U("numtext")), 0.0);
  EXPECT_EQ(ReadJsonDouble(doc, U("missing")), 0.0);

  EXPECT_EQ(ReadJsonValue(doc, U("obj")), Parse(R"({"int": 1})"));
  EXPECT_EQ(ReadJsonValue(doc, U("arr")), Parse("[1, 2]"));
  EXPECT_TRUE(ReadJsonValue(doc, U("null")).is_null());
  EXPECT_TRUE(ReadJsonValue(doc, U("missing")).is_null());
}

TEST(JsonReadersOnNonObjects, GiveTheirDefaults) {
  for (const char* text : {"[1, 2, 3]", R"("int")", "null", "7", "true"}) {
    const value v = Parse(text);
    EXPECT_EQ(ReadJsonInt(v, U("int"), -1), -1) << text;
    EXPECT_EQ(ReadJsonInt(v, U("0"), -1), -1) << text;
    EXPECT_EQ(ReadJsonString(v, U("int")), U("")) << text;
    EXPECT_EQ(ReadJsonDouble(v, U("int")), 0.0) << text;
    EXPECT_TRUE(ReadJsonValue(v, U("int")).is_null()) << text;
  }
}

TEST(IsJsonContentType, MainPartComparedAsAPrefixWithoutCase) {
  const std::pair<const char*, bool> cases[] = {
      {"application/json", true},
      {"application/json; charset=utf-8", true},
      {"Application/JSON", true},
      {"text/javascript", true},
      {"TEXT/X-JSON;q=1", true},
      {"application/x-javascript", true},
      {"", true},
      {";charset=utf-8", true},
      {"application/js", true},  // the beginning of a listed type
      {"text/", true},
      {"text/html", false},
      {"application/xml", false},
      {"application/json-patch", false},
      {"application/json ; charset=utf-8", false},
      {" application/json", false},
      {"application/problem+json", false},
  };
  for (const auto& [type, expected] : cases) {
    EXPECT_EQ(IsJsonContentType(type), expected) << '"' << type << '"';
  }
}

TEST(IsJsonContentType, FirstUseFromManyThreads) {
  std::vector<std::thread> threads;
  std::vector<int> results(8, 0);
  for (size_t i = 0; i < results.size(); ++i) {
    threads.emplace_back([&results, i] { results[i] = IsJsonContentType(U("text/json")) ? 1 : 0; });
  }
  for (auto& t : threads) t.join();
  for (int r : results) EXPECT_EQ(r, 1);
}

}  // namespace
