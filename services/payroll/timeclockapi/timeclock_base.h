// What the operations of the time-clock namespace share inside the library: the service's
// setting names, the error-answer parsers and the one course of every _Call.
#pragma once

#include <cpprest/json.h>

#include <functional>
#include <string>

#include "ZUKR_TimeClockApi.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"

class ZUKRestClient;

namespace zukr {
namespace timeclockapi {

constexpr const char* kIniSection = "Timeclock.Azure";
constexpr const char* kServiceId = "BaseUrl.Timeclock.Azure";
// Every request of the namespace goes below this prefix of the base URL (no leading slash).
#define ZUKR_TC_PATH_PREFIX U("api/onprem/v1/")

// Error answers (JSON values in the answer's member order) into a validation-error list.
void ParseErrorBody(ZUKR_TimeClockApi::CValidationErrorList& list, const web::json::value& answer);
ZUKR_TimeClockApi::CValidationError MakeValidationError(const web::json::value& id, const utility::string_t& key,
                                                        const web::json::value& array);
ZUKR_TimeClockApi::CFieldError ParseFieldError(const web::json::value& object);
// The composed texts of an entry: its field errors, and its paragraph of a description.
std::string ComposeFieldErrors(const ZUKR_TimeClockApi::CValidationError& entry);
std::string DescribeEntry(const std::string& label, const ZUKR_TimeClockApi::CValidationError& entry);

// The schedule upload's failed answer: entries of the schedules marked not valid, each named
// by "externalId (name)" of its model, under the label.
void ParseScheduleErrorBody(ZUKR_TimeClockApi::CValidationErrorList& list, const web::json::value& answer,
                            const std::string& label);

// The runner of an operation (RunGetJson, RunPutJson or RunPostJson) with its log label.
struct Runner {
  int (*run)(const char*, HttpResponse&, ZUKRestClient&, JsonCommand&, const utility::string_t&, const ZUKRString*,
             const char*);
  const char* label;
};
inline constexpr Runner kGetJson{&RunGetJson, "GetJson"};
inline constexpr Runner kPutJson{&RunPutJson, "PutJson"};
inline constexpr Runner kPostJson{&RunPostJson, "PostJson"};

// What parses a failed call's answer into the list (ParseErrorBody, or the schedules' parser).
using ErrorParser = std::function<void(ZUKR_TimeClockApi::CValidationErrorList&, const web::json::value&)>;

// How a 2xx answer is read: as JSON (the SDK's parse), as JSON with its members in the
// answer's order (answers that hold error lists), or not at all.
enum class SuccessBody { Json, JsonInTextOrder, NotRead };

struct Access {
  // The course of every _Call of a CTCBase operation: the runner, status and reason stored
  // and logged, then on 2xx `clear` (the previous result dropped) and `read` over the answer
  // (null: the answer is only checked to be JSON), 898 when it cannot be read; on any other
  // status the error list from the answer and ReasonToError().
  static int Exchange(ZUKR_TimeClockApi::CTCBase& operation, const char* context, const Runner& runner,
                      JsonCommand& command, const std::function<void()>& clear,
                      const std::function<void(const web::json::value&)>& read,
                      const ErrorParser& parseErrors = ParseErrorBody, SuccessBody successBody = SuccessBody::Json);

  static const ZUKRString* BaseUrl(const ZUKR_TimeClockApi::ZUKRReturnsErrorInfo& info) {
    return info.serviceUrl.baseUrl.get();
  }
};

}  // namespace timeclockapi
}  // namespace zukr
