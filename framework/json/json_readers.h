// Reading fields of the services' JSON answers: a missing or mistyped field never throws,
// it gives the reader's fixed default.
#pragma once

#include <cpprest/json.h>

namespace zukr {

// The field of an object, or null when value is no object or has no such key.
const web::json::value* FindJsonField(const web::json::value& value, const utility::string_t& key);

// A copy of the field; a null value when it is missing or holds null.
web::json::value ReadJsonValue(const web::json::value& object, const utility::string_t& key);
// The field's text when it is a string, else empty text.
utility::string_t ReadJsonString(const web::json::value& object, const utility::string_t& key);
// The field's number as an int; defaultValue when the key is absent, 0 when the field is null
// or not a number.
int ReadJsonInt(const web::json::value& object, const utility::string_t& key, int defaultValue);
// The field's number, else 0.0.
double ReadJsonDouble(const web::json::value& object, const utility::string_t& key);

// A JSON number as an int: integers keep their low 32 bits, fractions are cut toward zero.
// A double outside the int range (infinities and NaN too) gives INT_MIN: what the x86
// conversion instruction gives, and so what the Windows build returned for such a number.
int JsonNumberAsInt(const web::json::value& number);

// Whether a Content-Type names one of the SDK's JSON media types (parameters and letter case
// ignored; a main part that is the beginning of a listed type counts too).
bool IsJsonContentType(const utility::string_t& contentType);

// Whether an answer with this Content-Type has a JSON body: IsJsonContentType of a type that is
// there (the media-type test alone takes the empty type for a JSON one).
inline bool DeclaresJsonBody(const utility::string_t& contentType) {
  return !contentType.empty() && IsJsonContentType(contentType);
}

}  // namespace zukr
