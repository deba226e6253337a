#include "services/receivables/exchange_course.h"

#include "framework/http/json_command.h"

namespace zukr {
namespace receivables {

int RunExchangeCourse(const Exchange& parts, const char* nameSpace, const char* className, const LabelledRunner& runner,
                      JsonCommand& command, const SuccessStep& readSuccess, const FailureStep& readFailure) {
  AnswerCourse course(nameSpace, className, parts.service.baseUrl.get(), command.GetPath());
  // A success body nobody reads is drained without being kept.
  if (!readSuccess) course.Response().RouteBody(DiscardBodyOfSuccess());
  const int code = runner(course.Context(), course.Response(), parts.client, command, course.LoggedPath(),
                          parts.service.baseUrl.get());
  if (code != 0) return code;
  if (IsSuccessStatus(course.Store(parts.httpStatus, parts.reasonPhrase))) return readSuccess ? readSuccess(course) : 0;
  readFailure(course);
  return parts.operation.ReasonToError();
}

}  // namespace receivables
}  // namespace zukr
