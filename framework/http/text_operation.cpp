/*
 * Runs one row-described call from end to end. CallTextOperation splits the inputs into body and
 * path values, wraps them in a JsonCommand and has the runner that the row names send it. The
 * AnswerCourse made for the call carries the response from the runner to the status store and on
 * to the caller's reader. ReadTextResult and ReadJsonResult are building blocks for such readers:
 * they turn an exception met while reading into a log entry and 898.
 */
#include "framework/http/text_operation.h"

#include <cpprest/http_msg.h>

#include <cstring>
#include <exception>

#include "framework/credentials/password_store.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/http/url_encoding.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace {

class TextOperationCmd : public JsonCommand {
 public:
  TextOperationCmd(utility::string_t path, utility::string_t jsonText, bool hasBody)
      : path_(std::move(path)), jsonText_(std::move(jsonText)), hasBody_(hasBody) {}
  web::json::value GetJsonBody() const override {
    return hasBody_ ? web::json::value::object() : web::json::value::null();
  }
  utility::string_t GetJsonText() const override { return jsonText_; }
  utility::string_t GetPath() const override { return path_; }
  bool HasJsonBody() const override { return hasBody_; }

 private:
  utility::string_t path_;
  utility::string_t jsonText_;
  bool hasBody_;
};

constexpr const char* kExtractString = " [extract_string]";

}  // namespace

// Inputs are used up strictly from left to right. The pattern "/a/{s}/b{?c}" with "x/y" and "1 2"
// gives "/a/x%2Fy/b?c=1%202"; with "x/y" and an empty second input it gives "/a/x%2Fy/b".
utility::string_t ExpandPathPattern(const char* pattern, const std::vector<utility::string_t>& inputs) {
  utility::string_t path;
  std::size_t next = 0;
  auto input = [&]() -> utility::string_t { return next < inputs.size() ? inputs[next++] : utility::string_t(); };
  for (const char* at = pattern; *at;) {
    if (std::strncmp(at, "{s}", 3) == 0) {
      path += EncodePathSegment(input());
      at += 3;
    } else if (std::strncmp(at, "{q}", 3) == 0) {
      path += EncodeQueryValue(input());
      at += 3;
    } else if (std::strncmp(at, "{?", 2) == 0 && std::strchr(at, '}')) {
      const char* end = std::strchr(at, '}');
      // Taken even when it turns out empty, so that later placeholders keep their own inputs. A
      // "{?" without a closing brace never gets here and is copied as plain text.
      const utility::string_t value = input();
      if (!value.empty()) path += U("?") + utility::string_t(at + 2, end) + U("=") + EncodeQueryValue(value);
      at = end + 1;
    } else {
      path += *at++;
    }
  }
  return path;
}

std::string ExtractAnsiText(const HttpResponse& response) {
  // The SDK's own check would refuse a non-text type and read text/* without a charset as
  // Latin-1; the services send UTF-8 whatever they label it.
  const std::string utf8 = response.Native().extract_utf8string(true).get();
  return WideToMultiByte(utf8, kCodePageWindows1252);
}

int ReadTextResult(const AnswerCourse& course, ZUKRText& result) {
  // Dropped before the read, so that a failed read cannot leave an earlier answer's text behind.
  result.reset();
  try {
    result = ZUKRText(ExtractAnsiText(course.Response()));
    return 0;
  } catch (const std::exception& error) {
    course.LogFailure(kExtractString, error);
    return 898;
  }
}

int ReadJsonResult(const AnswerCourse& course, const std::function<void(const web::json::value&)>& parse) {
  web::json::value body;
  if (!course.ReadJson(body, kExtractString)) return 898;
  try {
    // Nothing is rolled back when parse throws: what it has stored by then stays.
    parse(body);
    return 0;
  } catch (const std::exception& error) {
    course.LogFailure(kExtractString, error, &body);
    return 898;
  }
}

int CallTextOperation(const TextOperation& row, const std::vector<utility::string_t>& inputs, ZUKRestBase& operation,
                      ZUKRestClient& client, const ZUKRString* baseUrl, int& httpStatus, ZUKRText& reasonPhrase,
                      const std::function<int(const AnswerCourse&)>& readSuccess) {
  // The credentials stand for the password: they leave memory with the request.
  ScopedWipe wipeCredentials(client.authorization);
  const utility::string_t jsonText = row.jsonTextBody && !inputs.empty() ? inputs.front() : utility::string_t();
  // The body input must not fill a placeholder as well: with inputs "{}" and "42" and the path
  // "x/{s}", "{}" is sent as the body and the path becomes "x/42".
  const std::vector<utility::string_t> pathInputs(inputs.begin() + (row.jsonTextBody && !inputs.empty() ? 1 : 0),
                                                  inputs.end());
  TextOperationCmd command(ExpandPathPattern(row.path, pathInputs), jsonText, row.jsonTextBody);
  const utility::string_t path = command.GetPath();
  AnswerCourse course(row.nameSpace, row.className, baseUrl, path);
  int code = 0;
  switch (row.runner) {
    case TextRunner::GetJson:
      code = RunGetJson(course.Context(), course.Response(), client, command, path, baseUrl);
      break;
    case TextRunner::PostJson:
      code = RunPostJson(course.Context(), course.Response(), client, command, path, baseUrl);
      break;
    case TextRunner::PutJsonNoBody:
      code = RunPutJsonNoBody(course.Context(), course.Response(), client, command, path, baseUrl);
      break;
  }
  // No status is stored after a transport failure, so neither the reader nor ReasonToError runs.
  if (code != 0) return code;
  if (IsSuccessStatus(course.Store(httpStatus, reasonPhrase))) return readSuccess(course);
  return operation.ReasonToError();
}

}  // namespace zukr
