// The batch uploads of the migration service, written once: a record kind is a table of
// fields and a table of checks, and every upload class is that data plus one-line members.
#pragma once

#include <cpprest/json.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "ZUKRBase.h"
#include "framework/http/json_command.h"

namespace zukr {
namespace quillomigration {

enum class FieldType { Text, Bool, Int };

// When a field is a member of the record's JSON object.
enum class SentWhen {
  Always,     // texts never set go out as the empty text
  NonEmpty,   // texts: set and not empty
  AboveZero,  // ints: greater than 0
  NotNegative,  // ints: 0 or more
};

struct FieldSpec {
  const char* key;  // JSON key
  FieldType type;
  unsigned limit;  // texts: the setter keeps at most this many bytes; 0 keeps the whole text
  SentWhen sent;
  int initial;  // bools and ints: the value of a new or cleared record
};

enum class CheckRule {
  Missing,       // text null or empty
  LongerThan,    // text set and more than `limit` bytes
  Amount,        // text set and not numeric, more than `decimals` decimals, or outside [minimum, maximum]
  Negative,      // int below 0
  Zero,          // int equal to 0
  SortsBefore,   // text sorts strictly before the text of field `other`, byte by byte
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

// One upload: its record kind, its log name and its request command.
struct UploadKind {
  const RecordLayout& layout;
  const char* logName;
  std::unique_ptr<JsonCommand> (*newCommand)(const BatchRecords& batch);
};

// The value of one field: texts in `text` (null until set), bools and ints in `number`.
struct FieldValue {
  ZUKRText text;
  int number = 0;
};

// A record: virtual destructor only, as every record kind is this class with its layout.
class BatchRecord {
 public:
  explicit BatchRecord(const RecordLayout& layout);
  virtual ~BatchRecord();

  const RecordLayout& Layout() const { return layout_; }
  FieldValue& Field(int index) { return values_[static_cast<std::size_t>(index)]; }
  const FieldValue& Field(int index) const { return values_[static_cast<std::size_t>(index)]; }
  // Stores a text with the field's limit; NULL stores the empty text.
  bool SetText(int index, const char* text);
  // Every text back to null, every other field to its initial value.
  void Clear();
  std::unique_ptr<BatchRecord> Clone() const;
  web::json::value ToJson() const;

 private:
  const RecordLayout& layout_;
  std::vector<FieldValue> values_;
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

// The largest number of records that a batch can hold on every platform the library ran on.
constexpr unsigned int kMaxBatchRecords = 1073741823u;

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

}  // namespace quillomigration
}  // namespace zukr
