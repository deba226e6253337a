// The log file ZUKRComm.log: one line per event, appended under one lock.
#pragma once

#include <initializer_list>
#include <string>

namespace web {
namespace json {
class value;
}
}  // namespace web

namespace zukr {

// Sets the log folder and turns logging on for the rest of the process.
void SetLogFolder(const char* folder);
bool IsLoggingEnabled();
// The current log file path ("" before the first SetLogFolder).
std::string LogFilePath();

// date;time[;context];message LF. A null context leaves its field out.
void WriteLogLine(const char* message, const char* context);
// The value's compact JSON text; members that hold secrets are written as "***", and so are
// those named in hidden (at any depth, letter case ignored): a secret of a service's own that
// the general secret names do not catch (a decrypted person number, for example).
void LogJsonValue(const web::json::value& value, const char* context, std::initializer_list<const char*> hidden = {});
// what, ", Exception type: ", typeName, ";", baseUrl, path.
void LogException(const char* what, const char* typeName, const char* baseUrl, const std::string& path,
                  const char* context);
void LogExceptionAndValue(const web::json::value& value, const char* what, const char* typeName, const char* baseUrl,
                          const std::string& path, const char* context);
// "HttpStatus: ", status, " ReasonPhrase: ", reason, ";", baseUrl, path.
void LogHttpResult(int status, const char* reasonPhrase, const char* baseUrl, const std::string& path,
                   const char* context);

}  // namespace zukr
