// Logging a whole JSON answer that holds a secret of its service's own, one that the log's
// general secret names do not catch (a decrypted person number, for example).
#pragma once

#include <initializer_list>

namespace web {
namespace json {
class value;
}
}  // namespace web

namespace zukr {

// LogJsonValue, with the members of these names (at any depth, letter case ignored) written
// as "***" as well.
void LogJsonValue(const web::json::value& value, const char* context, std::initializer_list<const char*> hidden);

}  // namespace zukr
