// What the operations of the debt-collection namespace share inside the library: the
// service's names, its error record and the one course of every _Call.
#pragma once

#include <cpprest/json.h>

#include <functional>

#include "ZUKRBase.h"
#include "framework/http/labelled_runner.h"
#include "framework/json/record_table.h"
#include "services/receivables/exchange_course.h"

class JsonCommand;

namespace zukr {
namespace morvex {

constexpr const char* kSection = "Morvex";
constexpr const char* kServiceId = "BaseUrl.Morvex";
constexpr const char* kNamespace = "ZUKR_Morvex";
// Every request goes below this prefix of the base URL.
const utility::string_t& PathPrefix();

// The service's error record (CMXErrorInfo) and its validation errors.
struct ValidationError {
  enum : int { Field, Errors };
};
struct ErrorInfo {
  enum : int { CorrelationId, ErrorCode, ErrorDescription, ValidationErrors };
};
extern const RecordTable kErrorInfo;

// The parts of an operation that the course reads and fills; errorInfo null: the operation
// reads no error body.
using receivables::Exchange;
using receivables::ResultReader;

// The course of every _Call of the namespace: the runner sends the command (its code is
// returned at once); status and reason phrase are stored and logged; a 2xx answer drops
// the previous result (clearResult), reads the body as JSON and hands it to readResult
// (null: read and dropped), 898 when that fails; any other status fills the error record
// (strict lists; " [extract_error]" when it cannot be read) and gives ReasonToError().
int RunExchange(const Exchange& parts, const char* className, const LabelledRunner& runner, JsonCommand& command,
                const std::function<void()>& clearResult, const ResultReader& readResult);

}  // namespace morvex
}  // namespace zukr
