#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>

#include "ZUKRComm.h"

namespace {

TEST(CJsonValue, TopLevelFieldsOfAnObject) {
  CJsonValue json(R"({"name": "Bj)"
                  "\xf6"
                  R"(rk", "n": 42, "frac": 2.9, "one": 1, "yes": true, "no": false,
                      "nothing": null, "obj": {"inner": 1}, "arr": [1], "euro": "\u20ac", "pl": "\u0141\u00f3d\u017a",
                      "cjk": "\u4e2d"})");
  ASSERT_TRUE(json.IsValid());
  EXPECT_STREQ(json.GetField("name"), "Bj\xf6rk");  // the ANSI code page both ways
  EXPECT_STREQ(json.GetField("euro"), "\x80");
  EXPECT_STREQ(json.GetField("pl"),
               "L\xf3"
               "dz");  // best fit for letters outside the code page
  EXPECT_STREQ(json.GetField("cjk"), "?");
  EXPECT_STREQ(json.GetField("n"), "");
  EXPECT_STREQ(json.GetField("missing"), "");

  EXPECT_EQ(json.GetFieldInt("n"), 42);
  EXPECT_EQ(json.GetFieldInt("frac"), 2);
  EXPECT_EQ(json.GetFieldInt("name"), 0);
  EXPECT_DOUBLE_EQ(json.GetFieldDouble("frac"), 2.9);
  EXPECT_EQ(json.GetFieldDouble("yes"), 0.0);
  EXPECT_TRUE(json.GetFieldBool("yes"));
  EXPECT_FALSE(json.GetFieldBool("no"));
  EXPECT_FALSE(json.GetFieldBool("one"));

  const std::pair<const char*, int> types[] = {{"n", 0},   {"yes", 1},     {"name", 2},   {"obj", 3},
                                               {"arr", 4}, {"nothing", 5}, {"inner", -1}, {"missing", -1}};
  for (const auto& [name, type] : types) EXPECT_EQ(json.Type(name), type) << name;
  EXPECT_TRUE(json.HasField("nothing"));
  EXPECT_TRUE(json.HasField("obj"));
  EXPECT_FALSE(json.HasField("inner"));
  EXPECT_FALSE(json.HasField("Name"));
}

TEST(CJsonValue, GetFieldTextLivesUntilTheNextGetField) {
  CJsonValue json(R"({"a": "first", "b": "second"})");
  const char* a = json.GetField("a");
  EXPECT_STREQ(a, "first");
  EXPECT_STREQ(json.GetField("b"), "second");
  EXPECT_STREQ(json.GetField("a"), "first");
}

// Documents that must not parse, nor crash, nor throw: every getter answers as for a missing field.
TEST(CJsonValue, BadDocumentsAreInvalid) {
  const std::string deep(10000, '[');
  const std::string deepObjects = [] {
    std::string s;
    for (int i = 0; i < 10000; ++i) s += "{\"a\":";
    return s + "1" + std::string(10000, '}');
  }();
  const std::string deepClosed = deep + std::string(10000, ']');
  const std::string notNested129 = std::string(129, '[') + std::string(129, ']');
  const char* texts[] = {
      nullptr,
      "",
      "   ",
      "{",
      R"({"a":)",
      R"({"a": 1,)",
      R"({"a": "open)",
      "[1,",
      "nul",
      R"({"a": 1} trailing)",
      R"({a: 1})",
      R"({"a": "\ud800"})",
      "\xff\xfe",
      deep.c_str(),
      deepClosed.c_str(),
      deepObjects.c_str(),
      notNested129.c_str(),
  };
  for (const char* text : texts) {
    CJsonValue json(text);
    const std::string shown = text ? std::string(text).substr(0, 20) : "(null)";
    EXPECT_FALSE(json.IsValid()) << shown;
    EXPECT_FALSE(json.HasField("a")) << shown;
    EXPECT_EQ(json.Type("a"), -1) << shown;
    EXPECT_STREQ(json.GetField("a"), "") << shown;
    EXPECT_EQ(json.GetFieldInt("a"), 0) << shown;
    EXPECT_FALSE(json.GetFieldBool("a")) << shown;
    EXPECT_EQ(json.GetFieldDouble("a"), 0.0) << shown;
  }
}

TEST(CJsonValue, NestingUpToTheParsersLimitOf128Levels) {
  const std::string text = "{\"a\":" + std::string(127, '[') + std::string(127, ']') + "}";
  CJsonValue json(text.c_str());
  EXPECT_TRUE(json.IsValid());
  EXPECT_EQ(json.Type("a"), 4);
}

TEST(CJsonValue, DocumentsThatAreNoObjectHaveNoFields) {
  for (const char* text : {R"([{"a": 1}])", R"("a")", "1", "null", "true"}) {
    CJsonValue json(text);
    EXPECT_TRUE(json.IsValid()) << text;
    EXPECT_FALSE(json.HasField("a")) << text;
    EXPECT_EQ(json.Type("a"), -1) << text;
    EXPECT_STREQ(json.GetField("a"), "") << text;
    EXPECT_EQ(json.GetFieldInt("a"), 0) << text;
  }
}

TEST(CJsonValue, HugeNumbersAndOddNames) {
  CJsonValue json(R"({"big": 1e999, "long": 123456789012345678901234567890, "": 5, "\u00e5": 6})");
  ASSERT_TRUE(json.IsValid());
  EXPECT_EQ(json.GetFieldDouble("big"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(json.GetFieldInt("big"), INT_MIN);
  EXPECT_DOUBLE_EQ(json.GetFieldDouble("long"), 1.2345678901234568e29);
  EXPECT_EQ(json.GetFieldInt(""), 5);
  EXPECT_EQ(json.GetFieldInt(nullptr), 5);  // a null name reads as empty
  EXPECT_EQ(json.GetFieldInt("\xe5"), 6);   // the name is in the ANSI code page too
}

TEST(CJsonValue, CopiesOwnTheirDocument) {
  auto original = std::make_unique<CJsonValue>(R"({"a": "x", "n": 1})");
  EXPECT_STREQ(original->GetField("a"), "x");
  CJsonValue copy(*original);
  CJsonValue assigned("[]");
  assigned = *original;
  CJsonValue invalid("{");
  CJsonValue invalidCopy(invalid);
  original.reset();

  for (CJsonValue* json : {&copy, &assigned}) {
    EXPECT_TRUE(json->IsValid());
    EXPECT_EQ(json->GetFieldInt("n"), 1);
    EXPECT_STREQ(json->GetField("a"), "x");
  }
  EXPECT_FALSE(invalidCopy.IsValid());
  assigned = invalid;
  EXPECT_FALSE(assigned.IsValid());
  EXPECT_FALSE(assigned.HasField("a"));
  copy = copy;
  EXPECT_EQ(copy.GetFieldInt("n"), 1);
}

}  // namespace
