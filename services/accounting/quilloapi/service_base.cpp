// The service base of the online accounting API: authorization, base URL, client, the
// error record with its translation, and the call sequence shared by every _Call.
#include <exception>

#include "ZUKR_QuilloApi.h"
#include "framework/http/answer_course.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/settings/log.h"
#include "framework/json/record_table.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"

namespace ZUKR_QuilloApi {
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
  return _RecordText(errorRecord.get(), ApiErrorRecord::DeveloperErrorMessage);
}
const char* ZUKRFjApiBase::GetErrorId() { return _RecordText(errorRecord.get(), ApiErrorRecord::ErrorId); }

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

std::string ZUKRFjApiBase::_LogContext(const char* className) { return zukr::CallContext("ZUKR_QuilloApi", className); }

const char* ZUKRFjApiBase::_RecordText(const zukr::Record* record, int member) {
  return _TmpText(zukr::RecordText(record, member));
}

const char* ZUKRFjApiBase::_BaseUrlText() const { return service.baseUrl ? service.baseUrl->c_str() : nullptr; }

void ZUKRFjApiBase::_LogUnreadableAnswer(const char* className, const char* step, const std::exception& error,
                                         const std::string& path, const web::json::value* body) {
  const std::string label = std::string(" [") + step + "]";
  zukr::AnswerCourse(_LogContext(className), service.baseUrl.get(), path).LogFailure(label.c_str(), error, body);
}

int ZUKRFjApiBase::_Send(const char* className, const JsonCommand& command, RestMethod method,
                         zukr::HttpResponse& answer) {
  const utility::string_t path = command.GetPath();
  zukr::AnswerCourse course(_LogContext(className), service.baseUrl.get(), path, answer);
  int code = zukr::RunCall(course.Context(), course.Response(), *client, command, method, LabelOf(method), path,
                           service.baseUrl.get());
  if (code != 0) return code;
  if (zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase))) return 0;

  // The error body is logged whole; one that cannot be read leaves the HTTP status.
  errorRecord.reset();
  web::json::value body;
  if (!course.ReadJson(body, " [extract_error]")) return httpStatus;
  errorRecord = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kApiErrorRecord));
  zukr::LogJsonValue(body, course.Context());
  return _TranslateQlErrorCode();
}

int ZUKRFjApiBase::_Exchange(const char* className, const JsonCommand& command, RestMethod method,
                             const std::function<void()>& clearResult, const JsonReader& readResult) {
  zukr::HttpResponse answer;
  int code = _Send(className, command, method, answer);
  if (code != 0) return code;
  clearResult();
  const zukr::AnswerCourse course(_LogContext(className), service.baseUrl.get(), command.GetPath(), answer);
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

}  // namespace ZUKR_QuilloApi
