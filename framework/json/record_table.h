// Records read from JSON objects through a table of fields per record kind, so that a
// service's answer records are data (key, type, place) instead of one reading line and
// one member per field. A record kind is an enum of its members and a table:
//
//   struct UnitItem { enum : int { Name, Code, Id, Abbreviation }; };
//   constexpr zukr::RecordField kUnitItem[] = {
//       {"Name", zukr::FieldKind::Text, UnitItem::Name}, ...};
//   static_assert(zukr::InMemberOrder(kUnitItem), "UnitItem");
//
// The getters then read a member by its enum value (RecordText(record, UnitItem::Code)).
//
// Reading rules, the same for every kind: a text is the value when it is a JSON string,
// else empty; an int the number as a 32-bit integer when the value is a JSON number, the
// field's `absent` value when the key is not there, else 0; a double the number, else 0.0;
// a bool the value when it is a JSON boolean, else false; a list (of texts or of records)
// has one entry per element of a JSON array, in order (an element of the wrong type gives
// an empty entry, which still counts), and no entries for any other value. A field may sit
// in a nested object of the record ("CompanyText" -> "OrderTextDomestic"); an absent or
// non-object parent reads as empty.
// Nothing here throws for a missing or mistyped value.
#pragma once

#include <cpprest/json.h>

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace zukr {

enum class FieldKind { Text, Int, Double, Bool, Texts, Records };

struct RecordTable;

struct RecordField {
  const char* key;  // JSON key
  FieldKind kind;
  int member;                            // the field's place in the record (its kind's enum value)
  const char* parent = nullptr;          // key of the nested object that holds it; null: the record itself
  const RecordTable* records = nullptr;  // for FieldKind::Records: the kind of the list's records
  int absent = 0;                        // for FieldKind::Int: the value when the key is not there
};

struct RecordTable {
  const RecordField* fields;
  std::size_t count;

  template <std::size_t N>
  constexpr RecordTable(const RecordField (&table)[N]) : fields(table), count(N) {}  // NOLINT: implicit on purpose
};

// A table whose members are 0, 1, 2, ... in table order: the record's storage follows it.
// Any table of fields with a `member` (record tables, the batch engine's field tables).
// (Whether a list field names its record kind is not asked here: the address of a table
// defined in another file is no constant under every build's options.)
template <class Field, std::size_t N>
constexpr bool InMemberOrder(const Field (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].member != static_cast<int>(i)) return false;
  }
  return true;
}

struct Record;
using FieldValue = std::variant<std::string, int, double, bool, std::vector<std::string>, std::vector<Record>>;

struct Record {
  std::vector<FieldValue> fields;  // one per field of its table, in member order
};

// The field of an object, or a JSON null when value is no object or has no such key.
const web::json::value& JsonFieldOrNull(const web::json::value& value, const utility::string_t& key);

// One record of the kind from a JSON value (a value that is no object gives empty fields).
Record ReadRecord(const web::json::value& object, const RecordTable& table);
// One record per element of a JSON array (room reserved first); none for any other value.
std::vector<Record> ReadRecords(const web::json::value& array, const RecordTable& table);
// The same with strict lists: an object where a list field (or the array itself) stands,
// or an element of a text list that is no JSON string, throws web::json::json_exception.
Record ReadRecordStrict(const web::json::value& object, const RecordTable& table);
std::vector<Record> ReadRecordsStrict(const web::json::value& array, const RecordTable& table);
// The same, taking the texts out of the JSON tree instead of copying them: the strings
// read are left empty in it. For a tree that is dropped after reading.
Record TakeRecord(web::json::value& object, const RecordTable& table);
std::vector<Record> TakeRecords(web::json::value& array, const RecordTable& table);

// Member readers. A null record, a member that is not there or one of another kind gives
// the reader's empty value (nullptr for the pointer forms); RecordInt gives withoutRecord
// for a null record only, since some getters tell "no answer yet" (-1) from "no number" (0).
const std::string* RecordText(const Record* record, int member);
int RecordInt(const Record* record, int member, int withoutRecord = 0);
double RecordDouble(const Record* record, int member);
bool RecordBool(const Record* record, int member);
const std::vector<std::string>* RecordTexts(const Record* record, int member);
const std::vector<Record>* RecordList(const Record* record, int member);

// Entry index of a list, or nullptr past its end (and for a null list).
template <class T>
const T* EntryAt(const std::vector<T>* list, unsigned int index) {
  return list && index < list->size() ? &(*list)[index] : nullptr;
}

}  // namespace zukr
