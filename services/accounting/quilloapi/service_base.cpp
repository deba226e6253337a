// The service base of the online accounting API: authorization, base URL, client, the
// error record with its translation, and the call sequence shared by every _Call.
#include <exception>

#include "ZUKR_QuilloApi.h"
#include "framework/http/answer_course.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"
#include "framework/settings/log.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"
#include "services/accounting/quilloapi/api_access.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;

namespace {

constexpr const char* kSection = "QuilloApi";
constexpr const char* kServiceId = "BaseUrl.quillo.Api";

// The body of a failed answer.
struct ApiErrorRecord {
  enum : int { ErrorCode, DeveloperErrorMessage, ErrorId };
};
constexpr zukr::RecordField kApiErrorRecord[] = {
    {"ErrorCode", zukr::FieldKind::Int, ApiErrorRecord::ErrorCode},
    {"DeveloperErrorMessage", zukr::FieldKind::Text, ApiErrorRecord::DeveloperErrorMessage},
    {"ErrorId", zukr::FieldKind::Text, ApiErrorRecord::ErrorId},
};
static_assert(zukr::InMemberOrder(kApiErrorRecord), "ApiErrorRecord");

// The service's error codes that have a code of their own; every other one gives the HTTP status.
constexpr zukr::NumberCode kQlErrorCodes[] = {
    {2000, 955},  // invalid value in a field
    {3000, 666},  // reference to a record that does not exist
    {3001, 950},  // fiscal year does not exist
    {4003, 954},  // start guide of the invoicing product not completed
    {4004, 953},  // company not active in the invoicing product
    {4005, 951},  // contact could not be established
    {4007, 973},  // no access to the service
    {4010, 952},  // load too high
    {4011, 973},  // no access to the service
    {5000, 900},  // internal error of the service
    {5001, 900}, {5002, 900},
};

struct MethodLabel {
  RestMethod method;
  const char* label;
};
constexpr MethodLabel kMethodLabels[] = {
    {RestMethod::Get, "Call(Get)"},       {RestMethod::Put, "Call(Put)"},
    {RestMethod::Post, "Call(Post)"},     {RestMethod::GetZipFile, "Call(GetZipFile)"},
    {RestMethod::Delete, "Call(Delete)"}, {RestMethod::Patch, "Call(Patch)"},
};

const char* LabelOf(RestMethod method) {
  for (const MethodLabel& entry : kMethodLabels)
    if (entry.method == method) return entry.label;
  return "Call";
}

}  // namespace

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRFJMiscFunc, kSection);

// ---- ZUKRFjApiBase -------------------------------------------------------

ZUKRFjApiBase::ZUKRFjApiBase() : service(kSection, kServiceId) {}
ZUKRFjApiBase::ZUKRFjApiBase(const ZUKRFjApiBase& other) = default;
ZUKRFjApiBase& ZUKRFjApiBase::operator=(const ZUKRFjApiBase& other) = default;
ZUKRFjApiBase::~ZUKRFjApiBase() = default;

bool ZUKRFjApiBase::SetAuthorizationType(const char* type) { return _AssignMember(authorizationType, type); }
bool ZUKRFjApiBase::SetAuthorization(const char* credentials) { return _AssignMember(authorization, credentials); }

int ZUKRFjApiBase::GetErrorCode() { return zukr::RecordInt(errorRecord.get(), ApiErrorRecord::ErrorCode); }
const char* ZUKRFjApiBase::GetDeveloperErrorMessage() {
  return Access::RecordText(*this, errorRecord.get(), ApiErrorRecord::DeveloperErrorMessage);
}
const char* ZUKRFjApiBase::GetErrorId() {
  return Access::RecordText(*this, errorRecord.get(), ApiErrorRecord::ErrorId);
}

bool ZUKRFjApiBase::_UsesToken() { return false; }

int ZUKRFjApiBase::_PreCall() {
  int code = ZUKRestBase::_PreCall();
  if (code != 0) return code;
  if (!authorizationType || authorizationType->empty()) return 994;
  if (!authorization || authorization->empty()) return 988;
  code = service._PreCreateClient();
  if (code != 0) return code;
  // No API token: every request carries "Authorization: <scheme> <credentials>".
  _SetClient(new ZUKRestClient(zukr::ToWideString(service.baseUrl), U("v2/"), U(""),
                               zukr::ToWideString(authorizationType), zukr::ToWideString(authorization)));
  return 0;
}

int ZUKRFjApiBase::_ReInitBaseUri(int error) { return service._ReInitBaseUrl(error); }
int ZUKRFjApiBase::_ReInitBaseUrl(int error) { return service._ReInitBaseUrl(error); }
int ZUKRFjApiBase::_PreCreateClient() { return service._PreCreateClient(); }
void ZUKRFjApiBase::_InitBaseUrl() { service._InitBaseUrl(); }

int ZUKRFjApiBase::_TranslateQlErrorCode() {
  return zukr::MapCode(kQlErrorCodes, zukr::RecordInt(errorRecord.get(), ApiErrorRecord::ErrorCode), httpStatus);
}

}  // namespace ZUKR_QuilloApi

namespace zukr::quilloapi {

using ZUKR_QuilloApi::kApiErrorRecord;
using ZUKR_QuilloApi::LabelOf;

std::string Access::LogContext(const char* className) { return CallContext("ZUKR_QuilloApi", className); }

const char* Access::RecordText(ZUKRFjApiBase& op, const Record* record, int member) {
  return op._TmpText(zukr::RecordText(record, member));
}

void Access::LogUnreadableAnswer(ZUKRFjApiBase& op, const char* className, const char* step,
                                 const std::exception& error, const std::string& path, const web::json::value* body) {
  const std::string label = std::string(" [") + step + "]";
  AnswerCourse(LogContext(className), op.service.baseUrl.get(), path).LogFailure(label.c_str(), error, body);
}

int Access::Send(ZUKRFjApiBase& op, const char* className, const JsonCommand& command, RestMethod method,
                 HttpResponse& answer) {
  const utility::string_t path = command.GetPath();
  AnswerCourse course(LogContext(className), op.service.baseUrl.get(), path, answer);
  int code = RunCall(course.Context(), course.Response(), *op.client, command, method, LabelOf(method), path,
                     op.service.baseUrl.get());
  if (code != 0) return code;
  if (IsSuccessStatus(course.Store(op.httpStatus, op.reasonPhrase))) return 0;

  // The error body is logged whole; one that cannot be read leaves the HTTP status.
  op.errorRecord.reset();
  web::json::value body;
  if (!course.ReadJson(body, " [extract_error]")) return op.httpStatus;
  op.errorRecord = ZUKROwned<Record>(ReadRecord(body, kApiErrorRecord));
  LogJsonValue(body, course.Context());
  return op._TranslateQlErrorCode();
}

int Access::Exchange(ZUKRFjApiBase& op, const char* className, const JsonCommand& command, RestMethod method,
                     const std::function<void()>& clearResult, const JsonReader& readResult) {
  HttpResponse answer;
  int code = Send(op, className, command, method, answer);
  if (code != 0) return code;
  clearResult();
  const AnswerCourse course(LogContext(className), op.service.baseUrl.get(), command.GetPath(), answer);
  // An unreadable body is logged with the (null) body as well, as a reader's throw is.
  web::json::value body;
  try {
    body = course.Response().ExtractJson();
    readResult(body);
    return 0;
  } catch (const std::exception& error) {
    clearResult();
    course.LogFailure(" [extract_json]", error, &body);
    return 898;
  }
}

}  // namespace zukr::quilloapi
