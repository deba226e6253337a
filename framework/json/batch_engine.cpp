// The batch engine: the checks a record must pass and the JSON a record and a batch make.
#include "framework/json/batch_engine.h"

#include <charconv>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>

#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"

namespace zukr {
namespace {

bool IsMissing(const ZUKRText& text) { return !text || text->empty(); }

// The value of a text that passed IsNumericText, read with "." as the decimal point whatever
// the host's C locale says; an empty text, a lone sign or a lone point reads as 0. A value
// too large for a double reads as infinite, so that it lies outside every range.
double NumericValue(const std::string& text) {
  std::size_t start = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    // std::from_chars accepts no leading "+", so the sign is skipped here and applied to the
    // result.
    start = 1;
  }
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  if (first == last || (last - first == 1 && *first == '.')) return 0.0;
  double value = 0.0;
  std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::fixed);
  // The same error reports too large and too small, and value is left unset. A non-zero digit
  // before the point tells them apart: "1" and 400 zeros is infinite, "0." with 400 zeros and a
  // "1" is 0.
  if (result.ec == std::errc::result_out_of_range) {
    bool wholePartNonZero = false;
    for (const char* p = first; p != last && *p != '.'; ++p) wholePartNonZero = wholePartNonZero || *p != '0';
    value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

// The text must be set, since it is dereferenced below; Fails tests that first. Both bounds are
// inclusive: with a maximum of 10, "10" passes and "11" does not.
bool PassesAmountRule(const ZUKRText& text, const CheckSpec& check) {
  if (!IsNumericText(text) || !HasAtMostDecimals(text, check.decimals)) return false;
  const double value = NumericValue(*text);
  return value >= check.minimum && value <= check.maximum;
}

// The layouts' checks are proven to fit their fields (ChecksFit), so the fields are there.
bool Fails(const BatchRecord& record, const CheckSpec& check) {
  // Negative and Zero are the rules that read the number; the others need a text field. A field of
  // the wrong kind is not found, and the check then counts as passed.
  const bool readsInt = check.rule == CheckRule::Negative || check.rule == CheckRule::Zero;
  const BatchValue* found = record.Field(check.field, readsInt ? FieldKind::Int : FieldKind::Text);
  if (!found) return false;
  const BatchValue& field = *found;
  switch (check.rule) {
    case CheckRule::Missing:
      return IsMissing(field.text);
    case CheckRule::LongerThan:
      // An unset text passes here and under Amount; a field that must be present needs a Missing
      // check too. With a limit of 10, ten bytes pass and eleven fail.
      return field.text && field.text->size() > check.limit;
    case CheckRule::Amount:
      return field.text && !PassesAmountRule(field.text, check);
    case CheckRule::Negative:
      return field.number < 0;
    case CheckRule::Zero:
      return field.number == 0;
    case CheckRule::MissingOrShorterThan:
      // With a limit of 3, an unset text and "ab" fail while "abc" passes.
      return !field.text || field.text->size() < check.limit;
    case CheckRule::SortsBefore: {
      // std::string compares as unsigned bytes, a beginning sorting before the longer text.
      const BatchValue* other = record.Field(check.other, FieldKind::Text);
      const std::string empty;
      // Unset counts as empty on both sides, and equal texts pass. The order is by bytes, not by
      // value: "10" sorts before "9" and so fails against it.
      return (field.text ? *field.text : empty).compare(other && other->text ? *other->text : empty) < 0;
    }
  }
  return false;
}

bool IntSent(SentWhen sent, int number) {
  switch (sent) {
    case SentWhen::AboveZero:
      return number > 0;
    case SentWhen::NotNegative:
      return number >= 0;
    case SentWhen::ZeroOrOne:
      return number == 0 || number == 1;
    // Neither of these restricts a number, so it is sent whatever its value.
    case SentWhen::Always:
    case SentWhen::NonEmpty:
      break;
  }
  return true;
}

}  // namespace

// ---- BatchRecord -----------------------------------------------------------

BatchRecord::BatchRecord(const RecordLayout& layout) : layout_(layout), values_(layout.fieldCount) { Clear(); }

BatchRecord::~BatchRecord() = default;

// Goes back to each field's initial number from the layout, which need not be 0. The constructor
// relies on this for its first values.
void BatchRecord::Clear() {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    values_[i].text.reset();
    values_[i].number = layout_.fields[i].initial;
  }
}

BatchValue* BatchRecord::Field(int index, FieldKind kind) {
  if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) return nullptr;
  // A wrong kind gives null just like a bad index, so callers need only one test.
  return layout_.fields[index].kind == kind ? &values_[static_cast<std::size_t>(index)] : nullptr;
}

const BatchValue* BatchRecord::Field(int index, FieldKind kind) const {
  // The other overload only looks the field up and changes nothing; its result becomes a pointer
  // to const again.
  return const_cast<BatchRecord*>(this)->Field(index, kind);
}

bool BatchRecord::SetText(int index, const char* text) {
  BatchValue* value = Field(index, FieldKind::Text);
  if (!value) return false;
  // A limit of 0 means that the field has none. The result is false for an unknown field and
  // otherwise whatever the assignment reports.
  const unsigned limit = layout_.fields[index].limit;
  return limit ? AssignTextLimited(value->text, text, limit) : AssignText(value->text, text);
}

bool BatchRecord::SetNumber(int index, int number) {
  BatchValue* value = Field(index, FieldKind::Int);
  // Int and Bool fields share the number member. A Bool keeps the number as given, and ToJson
  // writes any non-zero value, such as 5, as 1 or true.
  if (!value) value = Field(index, FieldKind::Bool);
  if (!value) return false;
  value->number = number;
  return true;
}

std::unique_ptr<BatchRecord> BatchRecord::Clone() const {
  // The layout's own factory makes the new record, and its initial values are then replaced as a
  // whole.
  std::unique_ptr<BatchRecord> copy = layout_.newRecord();
  copy->values_ = values_;
  return copy;
}

web::json::value BatchRecord::ToJson() const {
  web::json::value object = web::json::value::object();
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const FieldSpec& fieldDef = layout_.fields[i];
    const BatchValue& value = values_[i];
    const utility::string_t key = utility::conversions::to_string_t(fieldDef.key);
    switch (fieldDef.kind) {
      case FieldKind::Text:
        // A missing text leaves its key out altogether, unless the field is always sent; it is
        // then written as an empty string.
        if (fieldDef.sent == SentWhen::Always || !IsMissing(value.text))
          object[key] = web::json::value::string(ToWideString(value.text));
        break;
      case FieldKind::Bool:
        // A Bool is written whatever its sent rule says.
        object[key] = fieldDef.written == BoolAs::Number ? web::json::value::number(value.number != 0 ? 1 : 0)
                                                         : web::json::value::boolean(value.number != 0);
        break;
      case FieldKind::Int:
        if (IntSent(fieldDef.sent, value.number)) object[key] = web::json::value::number(value.number);
        break;
      case FieldKind::Double:
      case FieldKind::Texts:
      case FieldKind::Records:
        break;  // no batch field (FieldsFit)
    }
  }
  return object;
}

// ---- BatchRecords ----------------------------------------------------------

BatchRecords::BatchRecords(const RecordLayout& layout) : layout_(layout) {}

BatchRecords::~BatchRecords() = default;

// The first failing check decides the code, so the order of the layout's checks is their priority
// when a record breaks several.
int BatchRecords::Validate(const BatchRecord& record) const {
  for (std::size_t i = 0; i < layout_.checkCount; ++i) {
    if (Fails(record, layout_.checks[i])) return layout_.checks[i].code;
  }
  return 0;
}

// Takes ownership only on success: a refused record stays with the caller, who can correct it and
// try again. The pointer must not be null.
int BatchRecords::ValidateAndAdd(std::unique_ptr<BatchRecord>& record) {
  int code = Validate(*record);
  if (code != 0) return code;
  records_.push_back(std::move(record));
  return 0;
}

// Changes capacity only; on failure the records already held stay as they are. A count beyond what
// a vector can hold throws length_error, lack of memory bad_alloc, and both give false.
bool BatchRecords::Reserve(std::size_t count) {
  try {
    records_.reserve(count);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  return false;
}

std::unique_ptr<BatchRecords> BatchRecords::Clone() const {
  std::unique_ptr<BatchRecords> copy = layout_.newRecords();
  copy->records_.reserve(records_.size());
  // The batch owns its records through unique_ptr, so each one is cloned and later changes to one
  // batch do not reach the other. The checks are not run again.
  for (const auto& record : records_) copy->records_.push_back(record->Clone());
  return copy;
}

web::json::value BatchRecords::ToJson() const {
  // Sized up front, so each record keeps its position; an empty batch gives an empty array.
  web::json::value array = web::json::value::array(records_.size());
  for (std::size_t i = 0; i < records_.size(); ++i) array[i] = records_[i]->ToJson();
  return array;
}

}  // namespace zukr
