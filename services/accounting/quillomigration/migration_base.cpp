#include "services/accounting/quillomigration/migration_base.h"

#include "framework/http/answer_course.h"
#include "framework/json/answer_json.h"
#include "framework/settings/base_url.h"
#include "framework/http/http_response.h"
#include "framework/json/json_readers.h"
#include "framework/settings/log.h"
#include "framework/http/rest_client.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace quillomigration {
ZUKR_QuilloMigration::MigrationErrorRecord ReadErrorRecord(const web::json::value& body) {
  ZUKR_QuilloMigration::MigrationErrorRecord record;
  record.message = ReadJsonString(body, U("message"));
  record.type = ReadJsonString(body, U("type"));
  record.code = ReadJsonInt(body, U("code"), -1);
  // Only a list is a list of validation errors; any other value of "errors" leaves the rest
  // of the answer as readable as it is.
  const web::json::value* errors = FindJsonField(body, U("errors"));
  if (errors && errors->is_array()) {
    const web::json::array& elements = errors->as_array();
    record.validationErrors.reserve(elements.size());
    for (const web::json::value& element : elements) {
      record.validationErrors.push_back({ReadJsonString(element, U("key")), ReadJsonString(element, U("message"))});
    }
  }
  return record;
}

int AnswerCourse::Finish(ZUKR_QuilloMigration::ZUKRReturnsErrorInfo& operation, const HttpResponse& response,
                         int& httpStatus, ZUKRText& reasonPhrase, const char* logName, const std::string& path,
                         const char* errorLabel, const OnSuccess& onSuccess) {
  const ZUKRString& baseUrl = *operation.serviceUrl.baseUrl;
  StoreAnswerStatus(response, httpStatus, reasonPhrase, logName, baseUrl.c_str(), path);

  web::json::value body;
  if (IsSuccessStatus(httpStatus)) {
    if (!onSuccess) return 0;
    if (!ExtractJsonLogged(response, body, std::string(logName) + " [extract_json]", baseUrl.c_str(), path)) return 898;
    onSuccess(body);
    return 0;
  }
  if (!ExtractJsonLogged(response, body, std::string(logName) + errorLabel, baseUrl.c_str(), path)) return 898;
  operation.errorRecord = ZUKROwned<ZUKR_QuilloMigration::MigrationErrorRecord>(ReadErrorRecord(body));
  return operation.QLErrorCodeToError();
}

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

// ---- ZUKRQLMiscFunc ----------------------------------------------------------

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRQLMiscFunc, kIniSection);

// ---- ZUKRReturnsErrorInfo ----------------------------------------------------

ZUKRReturnsErrorInfo::ZUKRReturnsErrorInfo() : serviceUrl(kIniSection, kServiceId) {}
ZUKRReturnsErrorInfo::ZUKRReturnsErrorInfo(const ZUKRReturnsErrorInfo& other) = default;
ZUKRReturnsErrorInfo& ZUKRReturnsErrorInfo::operator=(const ZUKRReturnsErrorInfo& other) = default;
ZUKRReturnsErrorInfo::~ZUKRReturnsErrorInfo() = default;

namespace {

const char* ToTmp(ZUKRString* tmpStr, const std::string& wide) {
  zukr::AssignFromWide(*tmpStr, wide);
  return tmpStr->c_str();
}

}  // namespace

const char* ZUKRReturnsErrorInfo::Get_Message() {
  return errorRecord ? ToTmp(GetTmpStr(), errorRecord->message) : nullptr;
}

const char* ZUKRReturnsErrorInfo::Get_Type() { return errorRecord ? ToTmp(GetTmpStr(), errorRecord->type) : nullptr; }

int ZUKRReturnsErrorInfo::Get_Code() { return errorRecord ? errorRecord->code : -1; }

unsigned int ZUKRReturnsErrorInfo::GetNumberOfValidationErrors() {
  return errorRecord ? static_cast<unsigned int>(errorRecord->validationErrors.size()) : 0u;
}

const char* ZUKRReturnsErrorInfo::GetValidationError_Key(unsigned int index) {
  if (index >= GetNumberOfValidationErrors()) return nullptr;
  return ToTmp(GetTmpStr(), errorRecord->validationErrors[index].key);
}

const char* ZUKRReturnsErrorInfo::GetValidationError_Message(unsigned int index) {
  if (index >= GetNumberOfValidationErrors()) return nullptr;
  return ToTmp(GetTmpStr(), errorRecord->validationErrors[index].message);
}

const char* ZUKRReturnsErrorInfo::GetFieldErrorText(int code, unsigned short language) {
  return ZUKRQLMiscFunc::GetFieldErrorText(code, language);
}

int ZUKRReturnsErrorInfo::QLErrorCodeToError() {
  if (errorRecord && errorRecord->message == "Validation Failed") return 955;
  if (errorRecord && errorRecord->code >= 0 && errorRecord->code <= 50) {
    switch (errorRecord->code) {
      case 0:
        return 900;
      case 1:
      case 2:
      case 4:
      case 6:
      case 7:
      case 9:
      case 22:
      case 34:
      case 35:
      case 39:
      case 40:
      case 45:
      case 48:
        return UsesToken() ? 988 : 979;
      case 8:
        return 970;
      case 23:
        return 974;
      case 25:
        return 973;
      case 44:
        return 975;
      case 50:
        return 969;
      default:
        break;
    }
  }
  return GetHttpStatus();
}

int ZUKRReturnsErrorInfo::_PreCreateClient() { return serviceUrl._PreCreateClient(); }

void ZUKRReturnsErrorInfo::_InitBaseUrl() { serviceUrl._InitBaseUrl(); }

int ZUKRReturnsErrorInfo::_ReInitBaseUrl(int error) { return serviceUrl._ReInitBaseUrl(error); }

// ---- CQLBase -----------------------------------------------------------------

CQLBase::CQLBase() = default;
CQLBase::CQLBase(const CQLBase& other) = default;
CQLBase& CQLBase::operator=(const CQLBase& other) = default;
CQLBase::~CQLBase() = default;

ZUKRString* CQLBase::GetTmpStr() { return tmpStr.get(); }
int CQLBase::GetHttpStatus() { return httpStatus; }
bool CQLBase::UsesToken() { return _UsesToken(); }
int CQLBase::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CQLBase::_CreateClient() {
  int result = _PreCreateClient();
  if (result != 0) return result;
  _SetClient(new ZUKRestClient(zukr::ToWideString(serviceUrl.baseUrl), ZUKR_QL_PATH_PREFIX, U(""), U("Token"),
                               zukr::ToWideString(apiToken)));
  return 0;
}

}  // namespace ZUKR_QuilloMigration
