// What the e-invoicing operations share inside the library: the service's names and
// the one course of every _Call.
#pragma once

#include <cpprest/json.h>

#include <functional>

#include "ZUKRBase.h"
#include "framework/http/customer_id_query.h"
#include "framework/http/labelled_runner.h"
#include "services/receivables/exchange_course.h"

class JsonCommand;

namespace zukr {
namespace tavrix {

constexpr const char* kSection = "TavrixApi";
constexpr const char* kServiceId = "BaseUrl.Tavrix.Api";
constexpr const char* kNamespace = "ZUKR_Tavrix";
const utility::string_t& PathPrefix();
// The query after "?" of the paths that name the customer.
using zukr::CustomerIdQuery;

// The service keeps no error record: the parts' errorInfo stays null.
using receivables::Exchange;
using receivables::ResultReader;

// The course of every _Call: the runner's code is returned at once; status and reason are
// stored and logged; a 2xx answer drops the previous result (clearResult) and hands the
// body read as JSON to readResult (null: the body is not read), 898 when that fails; any
// other status takes a JSON body's "ErrorDescription" as the reason phrase (logging the
// body) and gives ReasonToError().
int RunExchange(const Exchange& parts, const char* className, const LabelledRunner& runner, JsonCommand& command,
                const std::function<void()>& clearResult, const ResultReader& readResult);

}  // namespace tavrix
}  // namespace zukr
