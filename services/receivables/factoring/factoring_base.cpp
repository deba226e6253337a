// The factoring service base: inputs and their checks, base URL and client, the error map
// over the error body's title and the one course of every _Call.
#include "services/receivables/factoring/factoring_base.h"

#include "framework/http/request_runners.h"
#include "framework/http/service_error_map.h"
#include "framework/http/tokenless_client.h"
#include "framework/json/json_readers.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace factoring {
namespace {

constexpr const char* kSection = "FactoringApi";
constexpr const char* kServiceId = "BaseUrl.SpotFactoring";

constexpr ServiceErrorRow kFactoringErrors[] = {
    {"", 200, 0},
    {"", 401, 971},
    {"CustomerNoAccessException", 401, 974},
    {"EmployeeNoAccessException", 401, 973},
    {"CustomerNotOnboardedException", 401, 960},
    {"", 301, 301},
    {"", 302, 302},
    {"", 404, 666},  // no new directory lookup after a 404
    {"", 502, 502},
    {"", 503, 503},
};

}  // namespace

int FactoringErrorMap(const AnswerCourse& course) {
  static const ServiceErrorMap map(kFactoringErrors);
  const int status = course.Response().StatusCode();
  // A bare 502 keeps its row: an answer without Content-Type has no JSON body.
  if (!DeclaresJsonBody(course.Response().ContentType())) return map.Lookup(utility::string_t(), status);
  // Only the title of the body is read; nothing else of it is logged or kept.
  web::json::value body;
  if (!course.ReadJson(body, " [extract_error]")) return 900;
  const web::json::value* title = FindJsonField(body, U("title"));
  if (!title || !title->is_string()) return 900;
  return map.Lookup(title->as_string(), status);
}

int Access::Call(ZUKR_Factoring::ZUKRFactoringBase& operation, const char* className, const JsonCommand& command,
                 const Runner& run, std::initializer_list<int> taken, const Reader& read) {
  AnswerCourse course("ZUKR_Factoring", className, operation.service.baseUrl.get(), command.GetPath());
  const int sent = run(course, *operation.client, operation.service.baseUrl.get());
  if (sent != 0) return sent;
  const int status = course.Store(operation.httpStatus, operation.reasonPhrase);
  for (int ownStatus : taken)
    if (status == ownStatus) return read(course, status);
  return FactoringErrorMap(course);
}

Access::Runner Access::ByCall(const JsonCommand& command, RestMethod method, const char* label) {
  return [&command, method, label](AnswerCourse& course, ZUKRestClient& client, const ZUKRString* baseUrl) {
    return RunCall(course.Context(), course.Response(), client, command, method, label, course.LoggedPath(), baseUrl);
  };
}

const wchar_t* Access::Text(ZUKR_Factoring::ZUKRFactoringBase& operation, const std::string* text) {
  return operation._TmpWideText(text ? *text : std::string());
}

wchar_t Access::FirstCharacter(const std::string* text) {
  if (!text || text->empty()) return 0;
  const std::wstring wide = WideToWchar(*text);
  return wide.empty() ? 0 : wide[0];
}

}  // namespace factoring
}  // namespace zukr

namespace ZUKR_Factoring {

using zukr::IsEmptyText;
using zukr::factoring::kSection;
using zukr::factoring::kServiceId;

ZUKRFactoringBase::ZUKRFactoringBase() : service(kSection, kServiceId) {}
ZUKRFactoringBase::ZUKRFactoringBase(const ZUKRFactoringBase& other) = default;
ZUKRFactoringBase& ZUKRFactoringBase::operator=(const ZUKRFactoringBase& other) = default;
ZUKRFactoringBase::~ZUKRFactoringBase() = default;

bool ZUKRFactoringBase::SetAuthorizationType(const char* type) { return _AssignMember(authorizationType, type); }
bool ZUKRFactoringBase::SetAuthorization(const char* credentials) { return _AssignMember(authorization, credentials); }
void ZUKRFactoringBase::SetCustomerId(const wchar_t* id) { _AssignMember(customerId, id); }
void ZUKRFactoringBase::SetProgramName(const wchar_t* name) { _AssignMember(programName, name); }
void ZUKRFactoringBase::SetProgramVersion(const wchar_t* version) { _AssignMember(programVersion, version); }

bool ZUKRFactoringBase::_UsesToken() { return false; }

int ZUKRFactoringBase::_PreCall() {
  int code = ZUKRestBase::_PreCall();
  if (code != 0) return code;
  code = zukr::CheckAuthorizationInputs(authorizationType, authorization);
  if (code != 0) return code;
  // No API token: every request carries "Authorization: <scheme> <credentials>".
  code = zukr::MakeTokenlessClient(service, U("api/v1/"), zukr::ToWideString(authorizationType),
                                   zukr::ToWideString(authorization), client);
  if (code != 0) return code;
  ZUKRestClient* made = client.get();
  if (!IsEmptyText(customerId)) made->customerIdValue = zukr::ToWideString(customerId);
  if (!IsEmptyText(programName)) made->programName = zukr::ToWideString(programName);
  if (!IsEmptyText(programVersion)) made->programVersion = zukr::ToWideString(programVersion);
  return 0;
}

int ZUKRFactoringBase::_ReInitBaseUri(int error) { return service._ReInitBaseUrl(error); }
int ZUKRFactoringBase::_ReInitBaseUrl(int error) { return service._ReInitBaseUrl(error); }
int ZUKRFactoringBase::_PreCreateClient() { return service._PreCreateClient(); }
void ZUKRFactoringBase::_InitBaseUrl() { service._InitBaseUrl(); }

}  // namespace ZUKR_Factoring
