// Operations whose answer is handed to the host as the body's raw text, described as data:
// a row gives the log context, the runner, a path pattern and whether the first input is a
// ready JSON body. One course sends the request, stores the status and then either reads
// the success answer (through the caller's reader) or maps the failure with ReasonToError,
// leaving the previous result in place.
#pragma once

#include <cpprest/details/basic_types.h>

#include <functional>
#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "framework/http/answer_course.h"

class ZUKRestClient;

namespace zukr {

enum class TextRunner { GetJson, PostJson, PutJsonNoBody };

struct TextOperation {
  const char* nameSpace;
  const char* className;
  TextRunner runner;
  // The path below the base URL. Each placeholder takes the next input (wide text):
  // "{s}" one path segment (EncodePathSegment), "{q}" one query value (EncodeQueryValue),
  // "{?name}" "?name=" and the query value, or nothing at all when the input is empty.
  const char* path;
  // The first input is the body: JSON text sent as it is, an empty JSON object when empty.
  bool jsonTextBody;
};

// The path pattern filled with the inputs (placeholders without an input take empty text).
utility::string_t ExpandPathPattern(const char* pattern, const std::vector<utility::string_t>& inputs);

// The body as text whatever its content type (taken as UTF-8), in the ANSI code page.
// Throws for a body that cannot be read or whose bytes are no UTF-8.
std::string ExtractAnsiText(const HttpResponse& response);

// A success answer as raw text: result dropped, then the body's text; 898 (logged under
// " [extract_string]") and no result when it cannot be read.
int ReadTextResult(const AnswerCourse& course, ZUKRText& result);

// A success answer read as JSON and handed to parse; 898 (logged under " [extract_string]",
// with the body when it was read) when the body is no JSON or parse throws.
int ReadJsonResult(const AnswerCourse& course, const std::function<void(const web::json::value&)>& parse);

// The course of one call. 2xx: readSuccess(course). Any other status: operation.ReasonToError().
// A transport failure: the runner's code. The client's credentials are wiped once the request went.
int CallTextOperation(const TextOperation& row, const std::vector<utility::string_t>& inputs, ZUKRestBase& operation,
                      ZUKRestClient& client, const ZUKRString* baseUrl, int& httpStatus, ZUKRText& reasonPhrase,
                      const std::function<int(const AnswerCourse&)>& readSuccess);

}  // namespace zukr
