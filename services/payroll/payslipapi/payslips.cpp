// Payslip upload and deletion: the host's JSON text as the body, "cid" and "uid" as headers,
// the service's answer kept as JSON text (a success's and a failure's apart).
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/http/tokenless_client.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/payslipapi/payslip_base.h"

namespace ZUKR_PayslipApi {
namespace {

constexpr const char* kSection = "Payslip";
constexpr const char* kServiceId = "BaseUrl.Payslip";
#define ZUKR_PAYSLIP_PREFIX U("api/v1/Payslip/")

// Upload and deletion differ only in path and method: CUploadPayslipCommand and
// CDeletePayslipsCommand are this one request description.
class CPayslipCommand : public JsonGetCommand {
 public:
  CPayslipCommand(utility::string_t path, utility::string_t json) : path_(std::move(path)), json_(std::move(json)) {}
  utility::string_t GetPath() const override { return path_; }
  bool HasRawBody() const override { return true; }
  std::string GetRawBody() const override { return json_; }
  std::string GetRawContentType() const override { return "application/json"; }

 private:
  utility::string_t path_;
  utility::string_t json_;
};

}  // namespace

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRCEAPIMiscFunc, kSection);

// ---- ZUKRPayslipApiBase ----------------------------------------------------------

ZUKRPayslipApiBase::ZUKRPayslipApiBase() : service(kSection, kServiceId) {}
ZUKRPayslipApiBase::ZUKRPayslipApiBase(const ZUKRPayslipApiBase& other) = default;
ZUKRPayslipApiBase& ZUKRPayslipApiBase::operator=(const ZUKRPayslipApiBase& other) = default;
ZUKRPayslipApiBase::~ZUKRPayslipApiBase() = default;

bool ZUKRPayslipApiBase::SetAuthorizationType(const char* type) { return _AssignMember(authorizationType, type); }
bool ZUKRPayslipApiBase::SetAuthorization(const char* credentials) { return _AssignMember(authorization, credentials); }
const char* ZUKRPayslipApiBase::GetResultBody() const { return resultBody ? resultBody->c_str() : ""; }
const char* ZUKRPayslipApiBase::GetErrorJsonBody() const { return errorJsonBody ? errorJsonBody->c_str() : ""; }

int ZUKRPayslipApiBase::_PreCreateClient() { return service._PreCreateClient(); }
int ZUKRPayslipApiBase::_ReInitBaseUri(int error) { return service._ReInitBaseUrl(error); }

int ZUKRPayslipApiBase::_PreCall() {
  int code = ZUKRestBase::_PreCall();
  if (code != 0) return code;
  code = zukr::CheckAuthorizationInputs(authorizationType, authorization);
  if (code != 0) return code;
  code = zukr::MakeTokenlessClient(service, ZUKR_PAYSLIP_PREFIX, zukr::ToWideString(authorizationType),
                                   zukr::ToWideString(authorization), client);
  if (code != 0) return code;
  client->contentType = U("application/json;charset=UTF-8");
  return 0;
}

using zukr::payslipapi::Access;

// ---- CUploadPayslip --------------------------------------------------------------

CUploadPayslip::CUploadPayslip(const char* cidText, const char* uidText, const char* jsonText, bool simpleUpload)
    : simple(simpleUpload) {
  _AssignMember(cid, cidText);
  _AssignMember(uid, uidText);
  _AssignMember(json, jsonText);
}
CUploadPayslip::CUploadPayslip(const CUploadPayslip& other) = default;
CUploadPayslip& CUploadPayslip::operator=(const CUploadPayslip& other) = default;
CUploadPayslip::~CUploadPayslip() = default;

int CUploadPayslip::_PreCall() { return Access::PreCallWith(*this, cid, uid, json); }

int CUploadPayslip::_Call() {
  return Access::Send(*this, "ZUKR_PayslipApi::CUploadPayslip:_Call()", simple ? "simple/bulk" : "detailed/bulk",
                      RestMethod::Post, "Call(POST)", cid, uid, json);
}

// ---- CDeletePayslips -------------------------------------------------------------

CDeletePayslips::CDeletePayslips(const char* cidText, const char* uidText, const char* jsonText) {
  _AssignMember(cid, cidText);
  _AssignMember(uid, uidText);
  _AssignMember(json, jsonText);
}
CDeletePayslips::CDeletePayslips(const CDeletePayslips& other) = default;
CDeletePayslips& CDeletePayslips::operator=(const CDeletePayslips& other) = default;
CDeletePayslips::~CDeletePayslips() = default;

int CDeletePayslips::_PreCall() { return Access::PreCallWith(*this, cid, uid, json); }

int CDeletePayslips::_Call() {
  return Access::Send(*this, "ZUKR_PayslipApi::CDeletePayslips:_Call()", "delayed", RestMethod::Delete, "Call(DELETE)",
                      cid, uid, json);
}

}  // namespace ZUKR_PayslipApi

namespace zukr {
namespace payslipapi {

using ZUKR_PayslipApi::ZUKRPayslipApiBase;

int Access::PreCallWith(ZUKRPayslipApiBase& operation, const ZUKRText& cid, const ZUKRText& uid, const ZUKRText& json) {
  if (operation._LengthMember(cid) == 0) return 994;
  if (operation._LengthMember(uid) == 0) return 993;
  if (operation._LengthMember(json) == 0) return 992;
  return operation.ZUKRPayslipApiBase::_PreCall();
}

int Access::Send(ZUKRPayslipApiBase& operation, const char* context, const char* path, RestMethod method,
                 const char* label, const ZUKRText& cid, const ZUKRText& uid, const ZUKRText& json) {
  ZUKR_PayslipApi::CPayslipCommand command(path, ToWideString(json));
  operation.client->extraHeaders[U("cid")] = ToWideString(cid);
  operation.client->extraHeaders[U("uid")] = ToWideString(uid);
  const utility::string_t loggedPath = utility::string_t(ZUKR_PAYSLIP_PREFIX) + path;
  AnswerCourse course(context, operation.service.baseUrl.get(), loggedPath);
  const int code = RunCall(course.Context(), course.Response(), *operation.client, command, method, label, loggedPath,
                           operation.service.baseUrl.get());
  if (code != 0) return code;
  if (IsSuccessStatus(course.Store(operation.httpStatus, operation.reasonPhrase))) {
    operation.resultBody.reset();
    web::json::value body;
    if (!course.ReadJson(body)) return 898;
    operation._AssignFromWide(operation.resultBody, body.serialize());
    return 0;
  }
  operation.errorJsonBody.reset();
  web::json::value body;
  try {
    body = course.Response().ExtractJson();
    operation._AssignFromWide(operation.errorJsonBody, body.serialize());
  } catch (const std::exception&) {
    // An error answer that is no JSON leaves no error body; the status tells the failure.
  }
  return operation.httpStatus == 401 ? 971 : operation.httpStatus;
}

}  // namespace payslipapi
}  // namespace zukr
