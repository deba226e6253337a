#include "framework/json/json_readers.h"

#include <climits>
#include <vector>

namespace zukr {

namespace {

const std::vector<utility::string_t>& JsonMediaTypes() {
  // Built on first use; the language makes the first use safe against racing threads.
  static const std::vector<utility::string_t> types = {
      U("application/json"),
      U("application/x-json"),
      U("text/json"),
      U("text/x-json"),
      U("text/javascript"),
      U("text/x-javascript"),
      U("application/javascript"),
      U("application/x-javascript"),
  };
  return types;
}

utility::char_t LowerAscii(utility::char_t c) { return (c >= U('A') && c <= U('Z')) ? c - U('A') + U('a') : c; }

bool EqualsIgnoringAsciiCase(const utility::string_t& text, const utility::string_t& other, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (LowerAscii(text[i]) != LowerAscii(other[i])) return false;
  }
  return true;
}

}  // namespace

const web::json::value* FindJsonField(const web::json::value& value, const utility::string_t& key) {
  if (!value.is_object()) return nullptr;
  const web::json::object& object = value.as_object();
  auto field = object.find(key);
  return field == object.end() ? nullptr : &field->second;
}

web::json::value ReadJsonValue(const web::json::value& object, const utility::string_t& key) {
  const web::json::value* field = FindJsonField(object, key);
  if (!field || field->is_null()) return web::json::value::null();
  return *field;
}

utility::string_t ReadJsonString(const web::json::value& object, const utility::string_t& key) {
  const web::json::value* field = FindJsonField(object, key);
  if (!field || !field->is_string()) return {};
  return field->as_string();
}

int ReadJsonInt(const web::json::value& object, const utility::string_t& key, int defaultValue) {
  const web::json::value* field = FindJsonField(object, key);
  if (!field) return defaultValue;
  if (!field->is_number()) return 0;
  return JsonNumberAsInt(*field);
}

double ReadJsonDouble(const web::json::value& object, const utility::string_t& key) {
  const web::json::value* field = FindJsonField(object, key);
  if (!field || !field->is_number()) return 0.0;
  return field->as_double();
}

int JsonNumberAsInt(const web::json::value& number) {
  if (!number.is_number()) return 0;
  const web::json::number& n = number.as_number();
  if (n.is_integral()) return n.to_int32();
  // The SDK casts the double straight to int, which is undefined outside the int range.
  const double d = n.to_double();
  if (!(d > static_cast<double>(INT_MIN) - 1.0 && d < static_cast<double>(INT_MAX) + 1.0)) return INT_MIN;
  return static_cast<int>(d);
}

bool IsJsonContentType(const utility::string_t& contentType) {
  const utility::string_t mainPart = contentType.substr(0, contentType.find(U(';')));
  const size_t length = mainPart.size();
  for (const utility::string_t& type : JsonMediaTypes()) {
    if (length <= type.size() && EqualsIgnoringAsciiCase(mainPart, type, length)) return true;
  }
  return false;
}

}  // namespace zukr
