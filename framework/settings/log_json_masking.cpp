/*
 * Masks JSON members by name: IsHidden decides whether a name is on the caller's list, and Hide
 * walks through nested objects and arrays and overwrites the matches.
 */
#include "framework/settings/log_json_masking.h"

#include <cpprest/json.h>

#include <cctype>
#include <cstring>

#include "framework/settings/log.h"

namespace zukr {
namespace {

bool EqualsNoCase(const utility::string_t& key, const char* name) {
  if (key.size() != std::strlen(name)) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(name[i])))
      return false;
  }
  return true;
}

// Whole names are compared, not parts: "pin" on the list hides "PIN" but not "pinCode".
bool IsHidden(const utility::string_t& key, std::initializer_list<const char*> hidden) {
  for (const char* name : hidden)
    if (EqualsNoCase(key, name)) return true;
  return false;
}

// Changes the value in place, so it must be given a copy and not the caller's own data. A matching
// member is replaced whole without descending into it, and a null stays null.
void Hide(web::json::value& value, std::initializer_list<const char*> hidden) {
  if (value.is_object()) {
    for (auto& member : value.as_object()) {
      if (IsHidden(member.first, hidden) && !member.second.is_null())
        member.second = web::json::value::string(U("***"));
      else
        Hide(member.second, hidden);
    }
  } else if (value.is_array()) {
    for (auto& element : value.as_array()) Hide(element, hidden);
  }
}

}  // namespace

void LogJsonValue(const web::json::value& value, const char* context, std::initializer_list<const char*> hidden) {
  if (!IsLoggingEnabled()) return;
  if (hidden.size() == 0) {
    LogJsonValue(value, context);
    return;
  }
  try {
    web::json::value copy = value;
    Hide(copy, hidden);
    LogJsonValue(copy, context);
  } catch (...) {
    // Logging never changes a result.
  }
}

}  // namespace zukr
