// The course that the debt-collection and the e-invoicing operations' _Call share: the parts
// of an operation that it reads and fills, and its steps up to where the two services part
// (what a success body and a failed answer give).
#pragma once

#include <cpprest/json.h>

#include <functional>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"
#include "framework/http/answer_course.h"
#include "framework/http/labelled_runner.h"
#include "framework/json/record_table.h"

class JsonCommand;
class ZUKRestClient;

namespace zukr {
namespace receivables {

struct Exchange {
  ZUKRestBase& operation;  // its ReasonToError() maps a failed answer
  ZUKRestClient& client;
  int& httpStatus;
  ZUKRText& reasonPhrase;
  const ZUKRServiceUrl& service;
  // Where a service that keeps an error record puts it; null: the operation reads none.
  ZUKROwned<Record>* errorInfo = nullptr;
};

using ResultReader = std::function<void(const web::json::value& body)>;
using SuccessStep = std::function<int(const AnswerCourse& course)>;
using FailureStep = std::function<void(const AnswerCourse& course)>;

// The runner sends the command (its code is returned at once); status and reason phrase are
// stored and logged; a 2xx answer gives readSuccess(course) (0 without one: its body is then
// drained unread), any other status runs readFailure(course) and gives ReasonToError().
int RunExchangeCourse(const Exchange& parts, const char* nameSpace, const char* className, const LabelledRunner& runner,
                      JsonCommand& command, const SuccessStep& readSuccess, const FailureStep& readFailure);

}  // namespace receivables
}  // namespace zukr
