// The rules of the batch engine, each over a table of its own: int checks, the date order,
// the wide amount range, ints sent only above 0 or only as 0 or 1, the minimum length of a
// text and flags written as numbers.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/json/batch_engine.h"

namespace {

using namespace zukr;

enum Field { kIsCreditInvoice, kInvoiceNumber, kCustomerNumber, kInvoiceDate, kDueDate, kRateUnit, kVatHigh };

constexpr FieldSpec kFields[] = {
    {"IsCreditInvoice", FieldKind::Bool, kIsCreditInvoice, 0, SentWhen::Always, 0},
    {"InvoiceNumber", FieldKind::Int, kInvoiceNumber, 0, SentWhen::Always, 0},
    {"CustomerNumber", FieldKind::Text, kCustomerNumber, 0, SentWhen::Always, 0},
    {"InvoiceDate", FieldKind::Text, kInvoiceDate, 0, SentWhen::Always, 0},
    {"DueDate", FieldKind::Text, kDueDate, 0, SentWhen::Always, 0},
    {"CurrencyRateUnit", FieldKind::Int, kRateUnit, 0, SentWhen::AboveZero, -1},
    {"VatAmountHigh", FieldKind::Text, kVatHigh, 0, SentWhen::NonEmpty, 0},
};
static_assert(InMemberOrder(kFields), "kFields");

constexpr CheckSpec kChecks[] = {
    Negative(kInvoiceNumber, 71),
    Zero(kInvoiceNumber, 60),
    Missing(kCustomerNumber, 61),
    Missing(kInvoiceDate, 62),
    Missing(kDueDate, 63),
    LongerThan(kCustomerNumber, 16, 64),
    Amount(kVatHigh, 4, -1000000000.0, 1000000000.0, 69),
    SortsBefore(kDueDate, kInvoiceDate, 72),
};
static_assert(ChecksFit(kFields, kChecks), "kChecks");

extern const RecordLayout kLayout;

class Item : public BatchRecord {
 public:
  Item() : BatchRecord(kLayout) {}
};

class Items : public BatchRecords {
 public:
  Items() : BatchRecords(kLayout) {}
};

const RecordLayout kLayout = MakeLayout(kFields, kChecks, NewRecord<Item>, NewRecords<Items>);

void SetText(BatchRecord& record, int field, const char* text) {
  record.Field(field, FieldKind::Text)->text.emplace() = text;
}

std::unique_ptr<BatchRecord> ValidItem() {
  std::unique_ptr<BatchRecord> item = kLayout.newRecord();
  item->Field(kInvoiceNumber, FieldKind::Int)->number = 1;
  SetText(*item, kCustomerNumber, "K1");
  SetText(*item, kInvoiceDate, "2024-01-31");
  SetText(*item, kDueDate, "2024-02-29");
  return item;
}

struct Case {
  const char* what;
  std::function<void(BatchRecord&)> change;
  int code;
};

TEST(BatchEngine, IntChecksDateOrderAndAmountsInTableOrder) {
  const Case cases[] = {
      {"valid", [](BatchRecord&) {}, 0},
      {"negative number, all else missing",
       [](BatchRecord& r) {
         r.Clear();
         r.Field(kInvoiceNumber, FieldKind::Int)->number = -5;
       },
       71},
      {"number never set", [](BatchRecord& r) { r.Field(kInvoiceNumber, FieldKind::Int)->number = 0; }, 60},
      {"customer missing", [](BatchRecord& r) { r.Field(kCustomerNumber, FieldKind::Text)->text.reset(); }, 61},
      {"customer 17 bytes", [](BatchRecord& r) { SetText(r, kCustomerNumber, "12345678901234567"); }, 64},
      {"due date missing and customer too long",
       [](BatchRecord& r) {
         SetText(r, kDueDate, "");
         SetText(r, kCustomerNumber, "12345678901234567");
       },
       63},
      {"amount one thousand million", [](BatchRecord& r) { SetText(r, kVatHigh, "1000000000"); }, 0},
      {"amount minus one thousand million", [](BatchRecord& r) { SetText(r, kVatHigh, "-1000000000.0000"); }, 0},
      {"amount above the range", [](BatchRecord& r) { SetText(r, kVatHigh, "1000000000.01"); }, 69},
      {"amount 1234.56780", [](BatchRecord& r) { SetText(r, kVatHigh, "1234.56780"); }, 0},
      {"amount 1234.56781", [](BatchRecord& r) { SetText(r, kVatHigh, "1234.56781"); }, 69},
      {"amount letters", [](BatchRecord& r) { SetText(r, kVatHigh, "abc"); }, 69},
      {"amount empty", [](BatchRecord& r) { SetText(r, kVatHigh, ""); }, 0},
      {"due date equal", [](BatchRecord& r) { SetText(r, kDueDate, "2024-01-31"); }, 0},
      {"due date a day early", [](BatchRecord& r) { SetText(r, kDueDate, "2024-01-30"); }, 72},
      {"due date a beginning of the invoice date", [](BatchRecord& r) { SetText(r, kDueDate, "2024-01"); }, 72},
      {"invoice date a beginning of the due date",
       [](BatchRecord& r) {
         SetText(r, kInvoiceDate, "2024-01");
         SetText(r, kDueDate, "2024-01-01");
       },
       0},
      {"bytes compare unsigned",
       [](BatchRecord& r) {
         SetText(r, kInvoiceDate, "a");
         SetText(r, kDueDate, "\xE5");
       },
       0},
      {"bad amount before the date order",
       [](BatchRecord& r) {
         SetText(r, kVatHigh, "1,5");
         SetText(r, kDueDate, "2000-01-01");
       },
       69},
  };
  for (const Case& c : cases) {
    Items items;
    std::unique_ptr<BatchRecord> item = ValidItem();
    c.change(*item);
    EXPECT_EQ(items.ValidateAndAdd(item), c.code) << c.what;
    EXPECT_EQ(items.Count(), c.code == 0 ? 1u : 0u) << c.what;
    EXPECT_EQ(item == nullptr, c.code == 0) << c.what;  // a refused record stays with the caller
  }
}

TEST(BatchEngine, IntsAboveZeroAndInitialValues) {
  std::unique_ptr<BatchRecord> item = ValidItem();
  web::json::value object = item->ToJson();
  EXPECT_FALSE(object.has_field(U("CurrencyRateUnit")));  // initial -1
  EXPECT_FALSE(object.has_field(U("VatAmountHigh")));
  EXPECT_EQ(object[U("InvoiceNumber")].as_integer(), 1);
  EXPECT_FALSE(object[U("IsCreditInvoice")].as_bool());

  item->Field(kRateUnit, FieldKind::Int)->number = 0;
  EXPECT_FALSE(item->ToJson().has_field(U("CurrencyRateUnit")));
  item->Field(kRateUnit, FieldKind::Int)->number = 3;
  item->Field(kIsCreditInvoice, FieldKind::Bool)->number = 1;
  object = item->ToJson();
  EXPECT_EQ(object[U("CurrencyRateUnit")].as_integer(), 3);
  EXPECT_TRUE(object[U("IsCreditInvoice")].as_bool());

  item->Clear();
  EXPECT_EQ(item->Field(kRateUnit, FieldKind::Int)->number, -1);
  EXPECT_EQ(item->Field(kInvoiceNumber, FieldKind::Int)->number, 0);
  EXPECT_FALSE(item->Field(kCustomerNumber, FieldKind::Text)->text);
  object = item->ToJson();
  EXPECT_EQ(object[U("CustomerNumber")].as_string(), "");  // always sent, empty when never set
  EXPECT_EQ(object[U("DueDate")].as_string(), "");
}

// Setters reach only a field of their own kind; an index outside the table or of another
// kind changes nothing.
TEST(BatchEngine, SettersCheckIndexAndKind) {
  struct Row {
    int field;
    bool text;    // SetText succeeds
    bool number;  // SetNumber succeeds
  };
  const Row rows[] = {
      {kCustomerNumber, true, false},  {kInvoiceNumber, false, true},
      {kIsCreditInvoice, false, true}, {-1, false, false},
      {kVatHigh + 1, false, false},    {1000, false, false},
  };
  for (const Row& row : rows) {
    std::unique_ptr<BatchRecord> item = ValidItem();
    const std::string before = item->ToJson().serialize();
    EXPECT_EQ(item->SetText(row.field, "X"), row.text) << row.field;
    EXPECT_EQ(item->SetNumber(row.field, 7), row.number) << row.field;
    if (!row.text && !row.number) {
      EXPECT_EQ(item->ToJson().serialize(), before) << row.field;
    }
  }
}

// A text must be set and at least as long as the limit; the checks run in table order.
TEST(BatchEngine, MissingOrShorterThanChecksInTableOrder) {
  enum { kFirst, kSecond };
  static constexpr FieldSpec kIds[] = {
      {"First", FieldKind::Text, kFirst, 0, SentWhen::NonEmpty, 0},
      {"Second", FieldKind::Text, kSecond, 0, SentWhen::NonEmpty, 0},
  };
  static constexpr CheckSpec kIdChecks[] = {MissingOrShorterThan(kFirst, 4, 30), MissingOrShorterThan(kSecond, 4, 31)};
  static_assert(InMemberOrder(kIds) && ChecksFit(kIds, kIdChecks));
  // Nothing here is cloned: the layout needs no factories.
  static const RecordLayout kIdLayout = MakeLayout(kIds, kIdChecks, nullptr, nullptr);
  struct Row {
    const char* first;  // null: never set
    const char* second;
    int code;
  };
  const Row rows[] = {
      {"abcd", "wxyz", 0},   {"abcdef", "wxyzå", 0}, {nullptr, "wxyz", 30}, {"", "wxyz", 30},  {"abc", "wxyz", 30},
      {"abcd", nullptr, 31}, {"abcd", "xyz", 31},    {"abc", "", 30},       {"åå", "wxyz", 0},  // bytes of the stored
                                                                                                // text, not characters
  };
  for (const Row& row : rows) {
    BatchRecords batch(kIdLayout);
    std::unique_ptr<BatchRecord> record = std::make_unique<BatchRecord>(kIdLayout);
    if (row.first) record->SetText(kFirst, row.first);
    if (row.second) record->SetText(kSecond, row.second);
    EXPECT_EQ(batch.ValidateAndAdd(record), row.code) << (row.first ? row.first : "null");
    EXPECT_EQ(batch.Count(), row.code == 0 ? 1u : 0u);
  }
}

// An int sent only as 0 or 1 is left out for any other value; a flag written as a number
// goes out as 1 or 0, next to a flag written as a JSON boolean.
TEST(BatchEngine, ZeroOrOneIntsAndFlagsAsNumbers) {
  enum { kType, kFlagNumber, kFlagBoolean };
  static constexpr FieldSpec kFlags[] = {
      {"Type", FieldKind::Int, kType, 0, SentWhen::ZeroOrOne, 0},
      {"AsNumber", FieldKind::Bool, kFlagNumber, 0, SentWhen::Always, 1, BoolAs::Number},
      {"AsBoolean", FieldKind::Bool, kFlagBoolean, 0, SentWhen::Always, 0},
  };
  static_assert(InMemberOrder(kFlags) && FieldsFit(kFlags));
  static const RecordLayout kFlagLayout{kFlags, std::size(kFlags), nullptr, 0, nullptr, nullptr};
  struct Row {
    int type;
    int flag;    // stored for both flags
    bool sent;   // "Type" is a member
    int number;  // "AsNumber"
  };
  const Row rows[] = {
      {0, 0, true, 0}, {1, 1, true, 1}, {2, 1, false, 1}, {-1, 0, false, 0}, {1000, 1, false, 1},
  };
  for (const Row& row : rows) {
    BatchRecord record(kFlagLayout);
    EXPECT_TRUE(record.SetNumber(kType, row.type));
    EXPECT_TRUE(record.SetNumber(kFlagNumber, row.flag));
    EXPECT_TRUE(record.SetNumber(kFlagBoolean, row.flag));
    web::json::value object = record.ToJson();
    EXPECT_EQ(object.has_field(U("Type")), row.sent) << row.type;
    if (row.sent) {
      EXPECT_EQ(object[U("Type")].as_integer(), row.type);
    }
    ASSERT_TRUE(object[U("AsNumber")].is_integer()) << row.type;
    EXPECT_EQ(object[U("AsNumber")].as_integer(), row.number);
    ASSERT_TRUE(object[U("AsBoolean")].is_boolean());
    EXPECT_EQ(object[U("AsBoolean")].as_bool(), row.flag != 0);
  }
  BatchRecord fresh(kFlagLayout);
  EXPECT_EQ(fresh.ToJson()[U("AsNumber")].as_integer(), 1);  // initial value
}

// The compile-time shape checks refuse a table whose checks name no field or a field of
// the wrong kind, and a batch table with a kind a batch record cannot hold.
constexpr FieldSpec kTwo[] = {
    {"Text", FieldKind::Text, 0, 0, SentWhen::Always, 0},
    {"Number", FieldKind::Int, 1, 0, SentWhen::Always, 0},
};
constexpr CheckSpec kGood[] = {Missing(0, 1), Zero(1, 2), SortsBefore(0, 0, 3)};
constexpr CheckSpec kPastEnd[] = {Missing(2, 1)};
constexpr CheckSpec kWrongKind[] = {Zero(0, 1)};
constexpr CheckSpec kOtherNotText[] = {SortsBefore(0, 1, 1)};
constexpr FieldSpec kDouble[] = {{"Amount", FieldKind::Double, 0, 0, SentWhen::Always, 0}};
constexpr FieldSpec kOutOfOrder[] = {
    {"Number", FieldKind::Int, 1, 0, SentWhen::Always, 0},
    {"Text", FieldKind::Text, 0, 0, SentWhen::Always, 0},
};
static_assert(ChecksFit(kTwo, kGood) && InMemberOrder(kTwo));
static_assert(!ChecksFit(kTwo, kPastEnd) && !ChecksFit(kTwo, kWrongKind) && !ChecksFit(kTwo, kOtherNotText));
static_assert(!FieldsFit(kDouble) && !InMemberOrder(kOutOfOrder));
constexpr CheckSpec kShorterThanOnInt[] = {MissingOrShorterThan(1, 4, 1)};
static_assert(ChecksFit(kTwo, kShorterThanOnInt) == false);
// A field's SentWhen reads its kind; only a bool is written as a number.
constexpr FieldSpec kZeroOrOneText[] = {{"Text", FieldKind::Text, 0, 0, SentWhen::ZeroOrOne, 0}};
constexpr FieldSpec kNonEmptyInt[] = {{"Number", FieldKind::Int, 0, 0, SentWhen::NonEmpty, 0}};
constexpr FieldSpec kIntAsNumber[] = {{"Number", FieldKind::Int, 0, 0, SentWhen::Always, 0, BoolAs::Number}};
constexpr FieldSpec kBoolAsNumber[] = {{"Flag", FieldKind::Bool, 0, 0, SentWhen::Always, 0, BoolAs::Number}};
static_assert(!FieldsFit(kZeroOrOneText) && !FieldsFit(kNonEmptyInt) && !FieldsFit(kIntAsNumber) &&
              FieldsFit(kBoolAsNumber));

}  // namespace
