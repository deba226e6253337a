#include "framework/json/record_table.h"

#include <utility>

#include "framework/json/json_readers.h"

namespace zukr {
namespace {

const web::json::value& NullValue() {
  static const web::json::value null;
  return null;
}

// Whether the texts are copied out of the JSON tree or taken from it (the tree is the
// caller's own and is dropped after reading).
enum class Texts { Copy, Take };

// The text of a JSON string; taking it leaves the string in the tree empty.
std::string TextOf(const web::json::value& value, Texts texts) {
  if (!value.is_string()) return std::string();
  // as_string() hands out the tree's own string; in Take mode the tree came in as a
  // modifiable value, so moving from it is moving from an object that is not const.
  if (texts == Texts::Take) return std::move(const_cast<utility::string_t&>(value.as_string()));
  return value.as_string();
}

// Strict lists: an object where a list stands, or a text-list element that is no JSON
// string, makes the whole read fail (some services' records are all or nothing).
enum class Lists { Lenient, Strict };

void CheckListValue(const web::json::value* value, Lists lists) {
  if (lists == Lists::Strict && value && value->is_object())
    throw web::json::json_exception("an object where a list is expected");
}

std::vector<std::string> ReadTexts(const web::json::value* array, Texts texts, Lists lists) {
  std::vector<std::string> list;
  CheckListValue(array, lists);
  if (!array || !array->is_array()) return list;
  const web::json::array& elements = array->as_array();
  list.reserve(elements.size());
  for (const web::json::value& element : elements) {
    if (lists == Lists::Strict && !element.is_string())
      throw web::json::json_exception("a list element that is no text");
    list.push_back(TextOf(element, texts));
  }
  return list;
}

// The keys of a table as the JSON reader's strings, made once for all the records of
// a list instead of once per field of every record.
struct TableKeys {
  explicit TableKeys(const RecordTable& table) {
    keys.reserve(table.count);
    parents.reserve(table.count);
    for (std::size_t i = 0; i < table.count; ++i) {
      keys.emplace_back(table.fields[i].key);
      parents.emplace_back(table.fields[i].parent ? table.fields[i].parent : "");
    }
    for (std::size_t i = 0; i < table.count; ++i)
      for (std::size_t j = i + 1; j < table.count; ++j)
        if (keys[i] == keys[j] && parents[i] == parents[j] &&
            (table.fields[i].parent == nullptr) == (table.fields[j].parent == nullptr))
          distinct = false;
  }
  std::vector<utility::string_t> keys;
  std::vector<utility::string_t> parents;  // used where the field has a parent
  bool distinct = true;                    // no value is read by two fields, so a text may be taken
};

std::vector<Record> ReadRecordList(const web::json::value& array, const RecordTable& table, Texts texts, Lists lists);

FieldValue ReadField(const web::json::value& object, const RecordField& field, const utility::string_t& key,
                     Texts texts, Lists lists) {
  switch (field.kind) {
    case FieldKind::Text: {
      const web::json::value* value = FindJsonField(object, key);
      return value ? TextOf(*value, texts) : std::string();
    }
    case FieldKind::Int:
      return ReadJsonInt(object, key, field.absent);
    case FieldKind::Double:
      return ReadJsonDouble(object, key);
    case FieldKind::Bool: {
      const web::json::value* value = FindJsonField(object, key);
      return value && value->is_boolean() && value->as_bool();
    }
    case FieldKind::Texts:
      return ReadTexts(FindJsonField(object, key), texts, lists);
    case FieldKind::Records: {
      const web::json::value& list = JsonFieldOrNull(object, key);
      CheckListValue(&list, lists);
      return ReadRecordList(list, *field.records, texts, lists);
    }
  }
  return std::string();
}

Record ReadRecordWithKeys(const web::json::value& object, const RecordTable& table, const TableKeys& keys, Texts texts,
                          Lists lists) {
  Record record;
  record.fields.reserve(table.count);
  // Fields of one nested object stand side by side: its lookup serves them all.
  const web::json::value* holder = &object;
  const utility::string_t* holderKey = nullptr;
  for (std::size_t i = 0; i < table.count; ++i) {
    const RecordField& field = table.fields[i];
    if (!field.parent) {
      holder = &object;
      holderKey = nullptr;
    } else if (!holderKey || *holderKey != keys.parents[i]) {
      holder = &JsonFieldOrNull(object, keys.parents[i]);
      holderKey = &keys.parents[i];
    }
    record.fields.push_back(ReadField(*holder, field, keys.keys[i], texts, lists));
  }
  return record;
}

std::vector<Record> ReadRecordList(const web::json::value& array, const RecordTable& table, Texts texts, Lists lists) {
  std::vector<Record> records;
  if (!array.is_array()) return records;
  const web::json::array& elements = array.as_array();
  records.reserve(elements.size());
  const TableKeys keys(table);
  for (const web::json::value& element : elements)
    records.push_back(ReadRecordWithKeys(element, table, keys, keys.distinct ? texts : Texts::Copy, lists));
  return records;
}

template <class T>
const T* MemberOf(const Record* record, int member) {
  if (!record || member < 0 || static_cast<std::size_t>(member) >= record->fields.size()) return nullptr;
  return std::get_if<T>(&record->fields[static_cast<std::size_t>(member)]);
}

}  // namespace

const web::json::value& JsonFieldOrNull(const web::json::value& value, const utility::string_t& key) {
  const web::json::value* field = FindJsonField(value, key);
  return field ? *field : NullValue();
}

Record ReadRecord(const web::json::value& object, const RecordTable& table) {
  return ReadRecordWithKeys(object, table, TableKeys(table), Texts::Copy, Lists::Lenient);
}

std::vector<Record> ReadRecords(const web::json::value& array, const RecordTable& table) {
  return ReadRecordList(array, table, Texts::Copy, Lists::Lenient);
}

Record ReadRecordStrict(const web::json::value& object, const RecordTable& table) {
  return ReadRecordWithKeys(object, table, TableKeys(table), Texts::Copy, Lists::Strict);
}

std::vector<Record> ReadRecordsStrict(const web::json::value& array, const RecordTable& table) {
  CheckListValue(&array, Lists::Strict);
  return ReadRecordList(array, table, Texts::Copy, Lists::Strict);
}

Record TakeRecord(web::json::value& object, const RecordTable& table) {
  const TableKeys keys(table);
  return ReadRecordWithKeys(object, table, keys, keys.distinct ? Texts::Take : Texts::Copy, Lists::Lenient);
}

std::vector<Record> TakeRecords(web::json::value& array, const RecordTable& table) {
  return ReadRecordList(array, table, Texts::Take, Lists::Lenient);
}

const std::string* RecordText(const Record* record, int member) { return MemberOf<std::string>(record, member); }

int RecordInt(const Record* record, int member, int withoutRecord) {
  if (!record) return withoutRecord;
  const int* value = MemberOf<int>(record, member);
  return value ? *value : 0;
}

double RecordDouble(const Record* record, int member) {
  const double* value = MemberOf<double>(record, member);
  return value ? *value : 0.0;
}

bool RecordBool(const Record* record, int member) {
  const bool* value = MemberOf<bool>(record, member);
  return value ? *value : false;
}

const std::vector<std::string>* RecordTexts(const Record* record, int member) {
  return MemberOf<std::vector<std::string>>(record, member);
}

const std::vector<Record>* RecordList(const Record* record, int member) {
  return MemberOf<std::vector<Record>>(record, member);
}

}  // namespace zukr
