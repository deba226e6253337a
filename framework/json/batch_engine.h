// The batch uploads, written once for every namespace that sends lists of records: a record
// kind is a table of fields and a table of checks, and every upload class is that data plus
// one-line members.
#pragma once

#include <cpprest/json.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "ZUKRBase.h"
#include "framework/http/json_command.h"
#include "framework/json/record_table.h"

namespace zukr {

// A record's fields are texts, bools or ints (FieldKind, as in the record tables); a table
// keeps its fields in member order (InMemberOrder).

// When a field is a member of the record's JSON object.
enum class SentWhen {
  Always,       // texts never set go out as the empty text
  NonEmpty,     // texts: set and not empty
  AboveZero,    // ints: greater than 0
  NotNegative,  // ints: 0 or more
  ZeroOrOne,    // ints: 0 or 1, the only values some services know
};

// How a bool goes out: some services take a flag only as the number 1 or 0.
enum class BoolAs {
  Boolean,  // true or false
  Number,   // 1 or 0
};

struct FieldSpec {
  const char* key;  // JSON key
  FieldKind kind;   // Text, Bool or Int
  int member;       // the field's place in the record (its kind's enum value)
  unsigned limit;   // texts: the setter keeps at most this many bytes; 0 keeps the whole text
  SentWhen sent;
  int initial;                       // bools and ints: the value of a new or cleared record
  BoolAs written = BoolAs::Boolean;  // bools only
};

enum class CheckRule {
  Missing,               // text null or empty
  LongerThan,            // text set and more than `limit` bytes
  Amount,                // text set and not numeric, more than `decimals` decimals, or outside [minimum, maximum]
  Negative,              // int below 0
  Zero,                  // int equal to 0
  SortsBefore,           // text sorts strictly before the text of field `other`, byte by byte
  MissingOrShorterThan,  // text null or fewer than `limit` bytes
};

struct CheckSpec {
  int field;
  CheckRule rule;
  int code;
  unsigned limit = 0;
  int decimals = 0;
  double minimum = 0.0;
  double maximum = 0.0;
  int other = 0;
};

// The rows of a table of checks.
constexpr CheckSpec Missing(int field, int code) { return CheckSpec{field, CheckRule::Missing, code}; }
constexpr CheckSpec LongerThan(int field, unsigned limit, int code) {
  return CheckSpec{field, CheckRule::LongerThan, code, limit};
}
constexpr CheckSpec Amount(int field, int decimals, double minimum, double maximum, int code) {
  return CheckSpec{field, CheckRule::Amount, code, 0, decimals, minimum, maximum};
}
constexpr CheckSpec Negative(int field, int code) { return CheckSpec{field, CheckRule::Negative, code}; }
constexpr CheckSpec Zero(int field, int code) { return CheckSpec{field, CheckRule::Zero, code}; }
constexpr CheckSpec SortsBefore(int field, int other, int code) {
  return CheckSpec{field, CheckRule::SortsBefore, code, 0, 0, 0.0, 0.0, other};
}
constexpr CheckSpec MissingOrShorterThan(int field, unsigned limit, int code) {
  return CheckSpec{field, CheckRule::MissingOrShorterThan, code, limit};
}

// The kind of field that a SentWhen value reads; Always fits every kind.
constexpr bool SentFits(SentWhen sent, FieldKind kind) {
  switch (sent) {
    case SentWhen::Always:
      return true;
    case SentWhen::NonEmpty:
      return kind == FieldKind::Text;
    case SentWhen::AboveZero:
    case SentWhen::NotNegative:
    case SentWhen::ZeroOrOne:
      return kind == FieldKind::Int;
  }
  return false;
}

// A batch record holds texts, bools and ints only; a field's SentWhen reads its kind, and
// only a bool is written as a number.
template <std::size_t FieldCount>
constexpr bool FieldsFit(const FieldSpec (&fields)[FieldCount]) {
  for (const FieldSpec& field : fields) {
    if (field.kind != FieldKind::Text && field.kind != FieldKind::Bool && field.kind != FieldKind::Int) return false;
    if (!SentFits(field.sent, field.kind)) return false;
    if (field.written != BoolAs::Boolean && field.kind != FieldKind::Bool) return false;
  }
  return true;
}

// The fields fit (FieldsFit) and every check names a field of the table, of the kind its
// rule reads (texts for Missing, LongerThan, Amount, SortsBefore and MissingOrShorterThan,
// ints for Negative and Zero).
template <std::size_t FieldCount, std::size_t CheckCount>
constexpr bool ChecksFit(const FieldSpec (&fields)[FieldCount], const CheckSpec (&checks)[CheckCount]) {
  if (!FieldsFit(fields)) return false;
  for (const CheckSpec& check : checks) {
    if (check.field < 0 || static_cast<std::size_t>(check.field) >= FieldCount) return false;
    const bool readsInt = check.rule == CheckRule::Negative || check.rule == CheckRule::Zero;
    if (fields[check.field].kind != (readsInt ? FieldKind::Int : FieldKind::Text)) return false;
    if (check.rule == CheckRule::SortsBefore &&
        (check.other < 0 || static_cast<std::size_t>(check.other) >= FieldCount ||
         fields[check.other].kind != FieldKind::Text))
      return false;
  }
  return true;
}

class BatchRecord;
class BatchRecords;

// Fields and checks of one record kind, in the order of the record and of its validation.
struct RecordLayout {
  const FieldSpec* fields;
  std::size_t fieldCount;
  const CheckSpec* checks;
  std::size_t checkCount;
  std::unique_ptr<BatchRecord> (*newRecord)();
  std::unique_ptr<BatchRecords> (*newRecords)();
};

// The value of one field of a batch record: texts in `text` (null until set), bools and ints
// in `number`. (A record table's read value is zukr::FieldValue.)
struct BatchValue {
  ZUKRText text;
  int number = 0;
};

// A record: virtual destructor only, as every record kind is this class with its layout.
class BatchRecord {
 public:
  explicit BatchRecord(const RecordLayout& layout);
  virtual ~BatchRecord();

  const RecordLayout& Layout() const { return layout_; }
  // The field at index when the layout has one of that kind; null otherwise.
  BatchValue* Field(int index, FieldKind kind);
  const BatchValue* Field(int index, FieldKind kind) const;
  // Stores a text with the field's limit; NULL stores the empty text. False for an index
  // that names no text field.
  bool SetText(int index, const char* text);
  // A bool (as 0 or 1) or an int; false for an index that names neither.
  bool SetNumber(int index, int value);
  // Every text back to null, every other field to its initial value.
  void Clear();
  std::unique_ptr<BatchRecord> Clone() const;
  web::json::value ToJson() const;

 private:
  const RecordLayout& layout_;
  std::vector<BatchValue> values_;
};

// The records of one batch, owned, in the order in which they were added.
class BatchRecords {
 public:
  explicit BatchRecords(const RecordLayout& layout);
  virtual ~BatchRecords();

  // The code of the first check that the record fails, or 0 after the record was appended.
  int ValidateAndAdd(std::unique_ptr<BatchRecord>& record);
  // The first failed check's code, 0 when every check passes.
  int Validate(const BatchRecord& record) const;
  bool Reserve(std::size_t count);
  std::size_t Count() const { return records_.size(); }
  std::size_t Capacity() const { return records_.capacity(); }
  std::unique_ptr<BatchRecords> Clone() const;
  web::json::value ToJson() const;

 private:
  const RecordLayout& layout_;
  std::vector<std::unique_ptr<BatchRecord>> records_;
};

// The request command of every batch upload: the batch, not a copy, as a JSON array.
class BatchUploadCmd : public JsonCommand {
 public:
  BatchUploadCmd(const BatchRecords& batch, const utility::char_t* path) : batch_(batch), path_(path) {}
  web::json::value GetJsonBody() const override { return batch_.ToJson(); }
  utility::string_t GetPath() const override { return path_; }

 private:
  const BatchRecords& batch_;
  const utility::char_t* path_;
};

template <class Record>
std::unique_ptr<BatchRecord> NewRecord() {
  return std::make_unique<Record>();
}
template <class Records>
std::unique_ptr<BatchRecords> NewRecords() {
  return std::make_unique<Records>();
}
template <class Command>
std::unique_ptr<JsonCommand> NewCommand(const BatchRecords& batch) {
  return std::make_unique<Command>(batch);
}

template <std::size_t FieldCount, std::size_t CheckCount>
constexpr RecordLayout MakeLayout(const FieldSpec (&fields)[FieldCount], const CheckSpec (&checks)[CheckCount],
                                  std::unique_ptr<BatchRecord> (*newRecord)(),
                                  std::unique_ptr<BatchRecords> (*newRecords)()) {
  return RecordLayout{fields, FieldCount, checks, CheckCount, newRecord, newRecords};
}

}  // namespace zukr
