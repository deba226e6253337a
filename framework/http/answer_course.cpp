#include "framework/http/answer_course.h"

#include <exception>
#include <utility>

#include "framework/http/request_runners.h"
#include "framework/settings/log.h"
#include "framework/text/error_codes.h"
#include "framework/text/text_conversion.h"

namespace zukr {

std::string CallContext(const char* nameSpace, const char* className) {
  return std::string(nameSpace) + "::" + className + "::_Call()";
}

void StoreAnswerStatus(const HttpResponse& response, int& httpStatus, ZUKRText& reasonPhrase, const char* context,
                       const char* baseUrl, const std::string& loggedPath) {
  httpStatus = response.StatusCode();
  AssignFromWide(reasonPhrase.emplace(), response.ReasonPhrase());
  LogHttpResult(httpStatus, reasonPhrase->c_str(), baseUrl, loggedPath, context);
}

AnswerCourse::AnswerCourse(std::string context, const ZUKRString* baseUrl, std::string loggedPath)
    : context_(std::move(context)), baseUrl_(baseUrl), loggedPath_(std::move(loggedPath)) {}

AnswerCourse::AnswerCourse(const char* nameSpace, const char* className, const ZUKRString* baseUrl,
                           std::string loggedPath)
    : AnswerCourse(CallContext(nameSpace, className), baseUrl, std::move(loggedPath)) {}

AnswerCourse::AnswerCourse(std::string context, const ZUKRString* baseUrl, std::string loggedPath,
                           HttpResponse& response)
    : AnswerCourse(std::move(context), baseUrl, std::move(loggedPath)) {
  external_ = &response;
}

int AnswerCourse::Store(int& httpStatus, ZUKRText& reasonPhrase) const {
  StoreAnswerStatus(Response(), httpStatus, reasonPhrase, context_.c_str(), BaseUrl(), loggedPath_);
  return httpStatus;
}

void AnswerCourse::LogFailure(const char* label, const std::exception& error, const web::json::value* body) const {
  const std::string context = context_ + (label ? label : "");
  const std::string type = ExceptionTypeName(error);
  if (body)
    LogExceptionAndValue(*body, error.what(), type.c_str(), BaseUrl(), loggedPath_, context.c_str());
  else
    LogException(error.what(), type.c_str(), BaseUrl(), loggedPath_, context.c_str());
}

bool AnswerCourse::ReadJson(web::json::value& body, const char* label) const {
  try {
    body = Response().ExtractJson();
    return true;
  } catch (const std::exception& error) {
    LogFailure(label, error);
    return false;
  }
}

int AnswerCourse::ParseSuccess(const std::function<void(const web::json::value& body)>& parse) const {
  web::json::value body;
  if (!ReadJson(body)) return kUnreadableAnswer;
  try {
    parse(body);
    return 0;
  } catch (const std::exception& error) {
    LogFailure(" [extract_json]", error, &body);
    return kUnreadableAnswer;
  }
}

ZUKROwned<Record> AnswerCourse::ReadErrorRecord(const RecordTable& table, const char* label, bool strict) const {
  web::json::value body;
  if (!ReadJson(body, label)) return ZUKROwned<Record>();
  try {
    return ZUKROwned<Record>(strict ? ReadRecordStrict(body, table) : ReadRecord(body, table));
  } catch (const std::exception& error) {
    LogFailure(label, error);
    return ZUKROwned<Record>();
  }
}

}  // namespace zukr
