#include "CJsonValue.h"

#include <cpprest/json.h>

#include <memory>
#include <system_error>

#include "framework/json/json_readers.h"
#include "framework/text/text_conversion.h"

namespace {

// The document's top-level field of this name (from the ANSI code page), or null.
const web::json::value* TopLevelField(const web::json::value* document, const char* name) {
  if (!document) return nullptr;
  return zukr::FindJsonField(*document, zukr::AnsiToWide(name));
}

}  // namespace

CJsonValue::CJsonValue(const char* text) : value(nullptr), valid(true) {
  try {
    tmpStr = ZUKRText(ZUKRString(text ? text : ""));
    // The SDK's parser refuses nesting deeper than 128 levels by itself, so deep text
    // cannot exhaust the stack here.
    std::error_code error;
    web::json::value parsed = web::json::value::parse(zukr::AnsiToWide(text), error);
    if (!error) value = new web::json::value(std::move(parsed));
  } catch (...) {
    // Allocation, and the parser itself: it throws, error code or not, for a \u escape
    // whose surrogates do not pair up. The host gets an invalid document either way.
  }
  valid = value != nullptr;
}

CJsonValue::CJsonValue(const CJsonValue& other) : value(nullptr), valid(false) { *this = other; }

CJsonValue& CJsonValue::operator=(const CJsonValue& other) {
  if (this == &other) return *this;
  try {
    std::unique_ptr<web::json::value> copy(other.value ? new web::json::value(*other.value) : nullptr);
    ZUKRText text(other.tmpStr);
    delete value;
    value = copy.release();
    tmpStr = std::move(text);
    valid = other.valid;
  } catch (...) {
    // Out of memory: the copy becomes an invalid document rather than throw into the host.
    delete value;
    value = nullptr;
    tmpStr.reset();
    valid = false;
  }
  return *this;
}

CJsonValue::~CJsonValue() { delete value; }

bool CJsonValue::IsValid() const { return valid; }

bool CJsonValue::HasField(const char* name) const { return TopLevelField(value, name) != nullptr; }

int CJsonValue::Type(const char* name) const {
  const web::json::value* field = TopLevelField(value, name);
  return field ? static_cast<int>(field->type()) : -1;
}

const char* CJsonValue::GetField(const char* name) {
  const web::json::value* field = TopLevelField(value, name);
  try {
    ZUKRString& text = tmpStr.emplace();
    text = (field && field->is_string()) ? zukr::WideToAnsi(field->as_string()) : ZUKRString();
    return text.c_str();
  } catch (...) {
    return "";
  }
}

int CJsonValue::GetFieldInt(const char* name) const {
  const web::json::value* field = TopLevelField(value, name);
  return (field && field->is_number()) ? zukr::JsonNumberAsInt(*field) : 0;
}

bool CJsonValue::GetFieldBool(const char* name) const {
  const web::json::value* field = TopLevelField(value, name);
  return (field && field->is_boolean()) ? field->as_bool() : false;
}

double CJsonValue::GetFieldDouble(const char* name) const {
  const web::json::value* field = TopLevelField(value, name);
  return (field && field->is_number()) ? field->as_double() : 0.0;
}
