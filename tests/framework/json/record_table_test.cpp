// gtest first: the REST SDK defines a macro U that its templates use as a name.
#include <gtest/gtest.h>

#include "framework/json/record_table.h"

#include <string>
#include <vector>

namespace zukr {
namespace {

struct Line {
  enum : int { Text };
};
constexpr RecordField kLineFields[] = {{"Text", FieldKind::Text, Line::Text}};
constexpr RecordTable kLine = kLineFields;

struct Row {
  enum : int { Name, Domestic, Foreign, Count, Tags, Lines };
};
constexpr RecordField kRowFields[] = {
    {"Name", FieldKind::Text, Row::Name},
    {"Domestic", FieldKind::Text, Row::Domestic, "Texts"},
    {"Foreign", FieldKind::Text, Row::Foreign, "Texts"},
    {"Count", FieldKind::Int, Row::Count},
    {"Tags", FieldKind::Texts, Row::Tags},
    {"Lines", FieldKind::Records, Row::Lines, nullptr, &kLine},
};
static_assert(InMemberOrder(kRowFields), "Row");

// The same value read by two fields: neither may find it taken by the other.
struct Twice {
  enum : int { First, Second, Nested, Top };
};
constexpr RecordField kTwiceFields[] = {
    {"Name", FieldKind::Text, Twice::First},
    {"Name", FieldKind::Text, Twice::Second},
    {"Name", FieldKind::Text, Twice::Nested, "Inner"},
    {"Inner", FieldKind::Text, Twice::Top},
};
static_assert(InMemberOrder(kTwiceFields), "Twice");

const char* const kRows = R"([
    {"Name": "a name longer than the short-string buffer", "Texts": {"Domestic": "d", "Foreign": "f\u00e9"},
     "Count": 3, "Tags": ["t1", 2, "t2"], "Lines": [{"Text": "line one"}, 7, {"Text": 8}]},
    {"Name": 5, "Texts": "no object", "Tags": "no array"},
    7
  ])";

std::vector<std::string> TextsOf(const std::vector<Record>& records, int member) {
  std::vector<std::string> texts;
  for (const Record& record : records) {
    const std::string* text = RecordText(&record, member);
    texts.push_back(text ? *text : "<none>");
  }
  return texts;
}

TEST(RecordTable, TakingReadsWhatCopyingReadsAndEmptiesTheTakenStrings) {
  const web::json::value source = web::json::value::parse(kRows);
  web::json::value body = source;
  const std::vector<Record> copied = ReadRecords(source, kRowFields);
  const std::vector<Record> taken = TakeRecords(body, kRowFields);

  ASSERT_EQ(taken.size(), 3u);
  for (int member : {Row::Name, Row::Domestic, Row::Foreign})
    EXPECT_EQ(TextsOf(taken, member), TextsOf(copied, member)) << member;
  EXPECT_EQ(TextsOf(taken, Row::Name),
            (std::vector<std::string>{"a name longer than the short-string buffer", "", ""}));
  EXPECT_EQ(TextsOf(taken, Row::Foreign), (std::vector<std::string>{"f\xC3\xA9", "", ""}));
  EXPECT_EQ(RecordInt(&taken[0], Row::Count), 3);
  ASSERT_NE(RecordTexts(&taken[0], Row::Tags), nullptr);
  EXPECT_EQ(*RecordTexts(&taken[0], Row::Tags), (std::vector<std::string>{"t1", "", "t2"}));
  EXPECT_TRUE(RecordTexts(&taken[1], Row::Tags)->empty());
  const std::vector<Record>* lines = RecordList(&taken[0], Row::Lines);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(TextsOf(*lines, Line::Text), (std::vector<std::string>{"line one", "", ""}));

  // The source of the copy keeps its texts; the taken body is left with empty ones.
  EXPECT_EQ(source, web::json::value::parse(kRows));
  EXPECT_EQ(body.at(0).at("Name").as_string(), "");
  EXPECT_EQ(body.at(0).at("Lines").at(0).at("Text").as_string(), "");
  EXPECT_EQ(body.at(0).at("Count").as_integer(), 3);
}

TEST(RecordTable, AValueReadByTwoFieldsIsCopiedForBoth) {
  web::json::value body = web::json::value::parse(R"([{"Name": "n", "Inner": "i"},
      {"Name": "m", "Inner": {"Name": "nested"}}])");
  const std::vector<Record> rows = TakeRecords(body, kTwiceFields);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(TextsOf(rows, Twice::First), (std::vector<std::string>{"n", "m"}));
  EXPECT_EQ(TextsOf(rows, Twice::Second), (std::vector<std::string>{"n", "m"}));
  EXPECT_EQ(TextsOf(rows, Twice::Nested), (std::vector<std::string>{"", "nested"}));
  EXPECT_EQ(TextsOf(rows, Twice::Top), (std::vector<std::string>{"i", ""}));

  web::json::value one = web::json::value::parse(R"({"Name": "single"})");
  const Record record = TakeRecord(one, kTwiceFields);
  EXPECT_EQ(*RecordText(&record, Twice::First), "single");
  EXPECT_EQ(*RecordText(&record, Twice::Second), "single");
}

// Strict lists: an object where a list stands (the array itself, a text list, a record
// list, at any depth) or a text-list element that is no string fails the whole read;
// everything else reads as the lenient reader reads it.
TEST(RecordTable, StrictReadingRefusesObjectsForListsAndNonTextElements) {
  struct Case {
    const char* json;
    bool throws;
  };
  const Case cases[] = {
      {R"([{"Name":"a","Tags":["x"],"Lines":[{"Text":"t"}]}])", false},
      {R"([{"Name":"a","Tags":null,"Lines":7}])", false},  // absent or other values: no entries
      {R"([{"Name":1,"Count":"x"}])", false},              // mistyped scalars read as empty
      {R"({"Name":"a"})", true},                           // an object where the list stands
      {R"([{"Tags":{}}])", true},
      {R"([{"Lines":{}}])", true},
      {R"([{"Tags":["x",2]}])", true},
      {R"([{"Tags":["x",null]}])", true},
      {R"([{"Lines":[{"Text":"t"},{}]}])", false},
      {R"("text")", false},  // no array, no object: no records
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const web::json::value value = web::json::value::parse(c.json);
    if (c.throws) {
      EXPECT_THROW(ReadRecordsStrict(value, kRowFields), web::json::json_exception);
    } else {
      EXPECT_NO_THROW(ReadRecordsStrict(value, kRowFields));
      EXPECT_EQ(ReadRecordsStrict(value, kRowFields).size(), ReadRecords(value, kRowFields).size());
    }
    // The lenient reader never throws for the same values.
    EXPECT_NO_THROW(ReadRecords(value, kRowFields));
  }
  EXPECT_THROW(ReadRecordStrict(web::json::value::parse(R"({"Tags":{}})"), kRowFields), web::json::json_exception);
  EXPECT_NO_THROW(ReadRecordStrict(web::json::value::parse(R"({"Tags":[]})"), kRowFields));
}

// An int field's `absent` value stands in for a key that is not there, and only for that.
TEST(RecordTable, AbsentIntValue) {
  constexpr RecordField kCode[] = {{"code", FieldKind::Int, 0, nullptr, nullptr, -1}};
  struct Case {
    const char* json;
    int code;
  };
  for (const Case& c : {Case{"{}", -1}, Case{R"({"code":null})", 0}, Case{R"({"code":"5"})", 0},
                        Case{R"({"code":5})", 5}, Case{"[]", -1}}) {
    const Record record = ReadRecord(web::json::value::parse(c.json), kCode);
    EXPECT_EQ(RecordInt(&record, 0), c.code) << c.json;
  }
}

}  // namespace
}  // namespace zukr
