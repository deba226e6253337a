/*
 * Appends events to the log file and turns JSON values, exceptions and HTTP results into such
 * lines. SetLogFolder stores the path and raises an atomic switch; until then nothing is written.
 * The formatting functions look at the switch before they build any text, then pass the finished
 * message to WriteLogLine, which does the file work under logMutex. JSON goes through Redacted
 * first, so that secrets are masked before the value becomes text.
 */
#include "framework/settings/log.h"

#include <cpprest/json.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "framework/platform/process_info.h"
#include "framework/settings/settings.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace {

// Held for the whole of a line's writing, so lines from different threads do not mix. It is not
// recursive: code that holds it must not call LogFilePath or WriteLogLine.
std::mutex logMutex;
std::string logFilePath;  // guarded by logMutex
std::atomic<bool> loggingEnabled{false};

// Member names whose values never reach the log in the clear.
bool IsSecretKey(const utility::string_t& key) {
  // The name is lowered and searched for parts, so "accessToken" is caught by "token". The cast to
  // unsigned char is needed because tolower is undefined for negative char values.
  std::string lower;
  lower.reserve(key.size());
  for (char c : key) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  static const char* const kSecretParts[] = {"password",      "passwd", "token",  "secret",
                                             "authorization", "apikey", "api_key"};
  for (const char* part : kSecretParts) {
    if (lower.find(part) != std::string::npos) return true;
  }
  return false;
}

bool EqualsNoCase(const utility::string_t& key, const char* name) {
  // Equal lengths also keep name[i] within the text in the loop below.
  if (key.size() != std::strlen(name)) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(name[i])))
      return false;
  }
  return true;
}

bool IsHiddenKey(const utility::string_t& key, std::initializer_list<const char*> hidden) {
  if (IsSecretKey(key)) return true;
  for (const char* name : hidden)
    if (EqualsNoCase(key, name)) return true;
  return false;
}

// Rebuilds the value member by member and leaves the original untouched. A hidden member is
// replaced whole, even when it is an object or array, while a null stays null: {"token":{"a":1}}
// becomes {"token":"***"}, but {"token":null} is kept.
web::json::value Redacted(const web::json::value& value, std::initializer_list<const char*> hidden) {
  if (value.is_object()) {
    web::json::value copy = web::json::value::object();
    for (const auto& member : value.as_object()) {
      copy[member.first] = IsHiddenKey(member.first, hidden) && !member.second.is_null()
                               ? web::json::value::string(U("***"))
                               : Redacted(member.second, hidden);
    }
    return copy;
  }
  if (value.is_array()) {
    web::json::value copy = web::json::value::array(value.size());
    for (size_t i = 0; i < value.size(); ++i) copy[i] = Redacted(value.at(i), hidden);
    return copy;
  }
  return value;
}

}  // namespace

void SetLogFolder(const char* folder) {
  // A null folder leaves the bare file name, which is relative to the process's working directory.
  std::string path = JoinPath(folder ? folder : "", kLogFileName);
  std::lock_guard<std::mutex> lock(logMutex);
  logFilePath = path;
  loggingEnabled.store(!logFilePath.empty());
}

bool IsLoggingEnabled() { return loggingEnabled.load(); }

std::string LogFilePath() {
  std::lock_guard<std::mutex> lock(logMutex);
  return logFilePath;
}

void WriteLogLine(const char* message, const char* context) {
  std::lock_guard<std::mutex> lock(logMutex);
  if (logFilePath.empty()) return;
  FILE* file = std::fopen(logFilePath.c_str(), "a");
  // A file that cannot be opened drops the line silently, as the caller gets no result to check.
  if (!file) return;
  platform::LocalTime now = platform::LocalTimeNow();
  char date[16];
  std::snprintf(date, sizeof date, "%d-%02d-%02d", now.year, now.month, now.day);
  std::fprintf(file, "%s;%02d:%02d:%02d", date, now.hour, now.minute, now.second);
  if (context) {
    std::fputc(';', file);
    std::fputs(context, file);
  }
  std::fputc(';', file);
  std::fputs(message ? message : "", file);
  std::fputc('\n', file);
  std::fclose(file);
}

void LogJsonValue(const web::json::value& value, const char* context, std::initializer_list<const char*> hidden) {
  if (!IsLoggingEnabled()) return;
  try {
    WriteLogLine(WideToAnsi(Redacted(value, hidden).serialize()).c_str(), context);
  } catch (...) {
    // A value that cannot be written is left out; logging never changes a result.
  }
}

void LogException(const char* what, const char* typeName, const char* baseUrl, const std::string& path,
                  const char* context) {
  if (!IsLoggingEnabled()) return;
  std::string message = std::string(what ? what : "") + ", Exception type: " + (typeName ? typeName : "") + ";" +
                        (baseUrl ? baseUrl : "") + WideToAnsi(path);
  WriteLogLine(message.c_str(), context);
}

// Writes two lines: the exception with the context, then the value without one.
void LogExceptionAndValue(const web::json::value& value, const char* what, const char* typeName, const char* baseUrl,
                          const std::string& path, const char* context) {
  LogException(what, typeName, baseUrl, path, context);
  LogJsonValue(value, nullptr);
}

void LogHttpResult(int status, const char* reasonPhrase, const char* baseUrl, const std::string& path,
                   const char* context) {
  if (!IsLoggingEnabled()) return;
  // Status 404, reason "Not Found", no base URL and path "a/b" give "HttpStatus: 404 ReasonPhrase:
  // Not Found;a/b".
  std::string message = "HttpStatus: " + std::to_string(status) +
                        " ReasonPhrase: " + (reasonPhrase ? reasonPhrase : "") + ";" + (baseUrl ? baseUrl : "") +
                        WideToAnsi(path);
  WriteLogLine(message.c_str(), context);
}

}  // namespace zukr
