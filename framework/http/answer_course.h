// The course of every answer, once a runner has sent the request: the status and
// reason phrase go into the operation, one "HttpStatus: ..." line is logged under
// the operation's context, then either a success body is read or the error body is
// read into the service's error record, and a failure is mapped to a code.
//
// A namespace gives data only: its context names, its error-record table, its code
// tables and what an unreadable error body gives. An operation's _Call then reads:
//
//   zukr::AnswerCourse course("ZUKR_Morvex", "CGetCases", service.baseUrl.get(), command.GetPath());
//   int code = zukr::RunGetJson(course.Context(), course.Response(), *client, command, path, baseUrl);
//   if (code != 0) return code;
//   if (course.Store(httpStatus, reasonPhrase) is success) return course.ParseSuccess(parse);
//   errorInfo = course.ReadErrorRecord(kErrorTable);
//   return ReasonToError();
#pragma once

#include <cpprest/json.h>

#include <cstddef>
#include <functional>
#include <string>

#include "ZUKRBase.h"
#include "framework/http/http_response.h"
#include "framework/json/record_table.h"

namespace zukr {

inline bool IsSuccessStatus(int status) { return status >= 200 && status <= 299; }

// The log context of a _Call: "<nameSpace>::<className>::_Call()".
std::string CallContext(const char* nameSpace, const char* className);

// The step every operation takes once a runner received an answer: status and reason
// phrase into the operation, and the log line with the base URL and the logged path.
void StoreAnswerStatus(const HttpResponse& response, int& httpStatus, ZUKRText& reasonPhrase, const char* context,
                       const char* baseUrl, const std::string& loggedPath);

class AnswerCourse {
 public:
  // context: the whole log context ("ZUKR_Morvex::CGetCases::_Call()").
  AnswerCourse(std::string context, const ZUKRString* baseUrl, std::string loggedPath);
  AnswerCourse(const char* nameSpace, const char* className, const ZUKRString* baseUrl, std::string loggedPath);
  // The same over an answer the caller keeps (it outlives the course and is handed on).
  AnswerCourse(std::string context, const ZUKRString* baseUrl, std::string loggedPath, HttpResponse& response);

  // What the runner takes: the caller name of its log line and where it stores the answer.
  const char* Context() const { return context_.c_str(); }
  HttpResponse& Response() { return external_ ? *external_ : response_; }
  const HttpResponse& Response() const { return external_ ? *external_ : response_; }
  const char* BaseUrl() const { return baseUrl_ ? baseUrl_->c_str() : nullptr; }
  const ZUKRString* ServiceBaseUrl() const { return baseUrl_; }  // what the runners log
  const std::string& LoggedPath() const { return loggedPath_; }

  // StoreAnswerStatus for the received answer; returns the status.
  int Store(int& httpStatus, ZUKRText& reasonPhrase) const;

  // The body as JSON (the SDK's extraction with its content-type rules). When it cannot be
  // read the exception is logged under the context followed by label, and the result is false.
  bool ReadJson(web::json::value& body, const char* label = " [extract_json]") const;

  // A success answer: the body read as JSON and handed to parse. 0, or 898 when the body
  // cannot be read or parse throws (logged under " [extract_json]" with the body when it was read).
  int ParseSuccess(const std::function<void(const web::json::value& body)>& parse) const;

  // The error body read into a record of the table; null when it cannot be read (logged under
  // label). strict: lists read strictly (record_table.h), a violation drops the whole record.
  ZUKROwned<Record> ReadErrorRecord(const RecordTable& table, const char* label = " [extract_error]",
                                    bool strict = false) const;

  // Logs an exception under the context followed by label (and the body when given).
  void LogFailure(const char* label, const std::exception& error, const web::json::value* body = nullptr) const;

 private:
  std::string context_;
  const ZUKRString* baseUrl_;
  std::string loggedPath_;
  HttpResponse response_;
  HttpResponse* external_ = nullptr;  // the caller's answer, when it keeps one
};

// A row of a code map: a service's value (a number or a name) and the library's code.
struct NumberCode {
  int value;
  int code;
};
struct NameCode {
  const char* name;
  int code;
};

// The code of the first row whose value matches, else fallback.
template <std::size_t N>
int MapCode(const NumberCode (&table)[N], int value, int fallback) {
  for (const NumberCode& row : table)
    if (row.value == value) return row.code;
  return fallback;
}
template <std::size_t N>
int MapCode(const NameCode (&table)[N], const std::string& name, int fallback) {
  for (const NameCode& row : table)
    if (name == row.name) return row.code;
  return fallback;
}

}  // namespace zukr
