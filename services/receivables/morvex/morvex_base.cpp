// The debt-collection service base: settings, base URL, the error record with its
// getters, the token base with its client, and the course shared by every _Call.
#include "services/receivables/morvex/morvex_base.h"

#include "ZUKR_Morvex.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/entry_count.h"
#include "framework/settings/service_settings.h"
#include "framework/settings/service_url_base.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace morvex {
namespace {

constexpr RecordField kValidationErrorFields[] = {
    {"Field", FieldKind::Text, ValidationError::Field},
    {"Errors", FieldKind::Texts, ValidationError::Errors},
};
static_assert(InMemberOrder(kValidationErrorFields), "ValidationError");
constexpr RecordTable kValidationError = kValidationErrorFields;

constexpr RecordField kErrorInfoFields[] = {
    {"CorrelationId", FieldKind::Text, ErrorInfo::CorrelationId},
    {"ErrorCode", FieldKind::Int, ErrorInfo::ErrorCode},
    {"ErrorDescription", FieldKind::Text, ErrorInfo::ErrorDescription},
    {"ValidationErrors", FieldKind::Records, ErrorInfo::ValidationErrors, nullptr, &kValidationError},
};
static_assert(InMemberOrder(kErrorInfoFields), "ErrorInfo");

}  // namespace

const RecordTable kErrorInfo = kErrorInfoFields;

const utility::string_t& PathPrefix() {
  static const utility::string_t prefix = U("api/v1/");
  return prefix;
}

int RunExchange(const Exchange& parts, const char* className, const LabelledRunner& runner, JsonCommand& command,
                const std::function<void()>& clearResult, const ResultReader& readResult) {
  return receivables::RunExchangeCourse(
      parts, kNamespace, className, runner, command,
      [&clearResult, &readResult](const AnswerCourse& course) {
        if (clearResult) clearResult();
        return course.ParseSuccess([&readResult](const web::json::value& body) {
          if (readResult) readResult(body);
        });
      },
      [&parts](const AnswerCourse& course) {
        if (parts.errorInfo) *parts.errorInfo = course.ReadErrorRecord(kErrorInfo, " [extract_error]", true);
      });
}

}  // namespace morvex
}  // namespace zukr

namespace ZUKR_Morvex {

using namespace zukr::morvex;

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRMXMiscFunc, kSection);

// ---- ZUKRMXBase -------------------------------------------------------------

ZUKR_SERVICE_URL_BASE_IMPL(ZUKRMXBase, kSection, kServiceId);

// ---- ZUKRReturnsErrorInfo ---------------------------------------------------

ZUKRReturnsErrorInfo::ZUKRReturnsErrorInfo() = default;
ZUKRReturnsErrorInfo::ZUKRReturnsErrorInfo(const ZUKRReturnsErrorInfo& other) = default;
ZUKRReturnsErrorInfo& ZUKRReturnsErrorInfo::operator=(const ZUKRReturnsErrorInfo& other) = default;
ZUKRReturnsErrorInfo::~ZUKRReturnsErrorInfo() = default;

// This base is no ZUKRBase: the operation lends it its scratch text.
const char* ZUKRReturnsErrorInfo::_ErrorText(const std::string* wide) {
  if (!wide) return nullptr;
  ZUKRString* tmp = GetTmpStr();
  zukr::AssignFromWide(*tmp, *wide);
  return tmp->c_str();
}

namespace {

const zukr::Record* ValidationEntry(const zukr::Record* errorInfo, unsigned int i) {
  return zukr::EntryAt(zukr::RecordList(errorInfo, ErrorInfo::ValidationErrors), i);
}

}  // namespace

const char* ZUKRReturnsErrorInfo::GetCorrelationId() {
  return _ErrorText(zukr::RecordText(errorInfo.get(), ErrorInfo::CorrelationId));
}
int ZUKRReturnsErrorInfo::GetErrorCode() { return zukr::RecordInt(errorInfo.get(), ErrorInfo::ErrorCode); }
const char* ZUKRReturnsErrorInfo::GetErrorDescription() {
  return _ErrorText(zukr::RecordText(errorInfo.get(), ErrorInfo::ErrorDescription));
}
unsigned int ZUKRReturnsErrorInfo::GetNumberOfValidationErrors() {
  return zukr::EntryCount(zukr::RecordList(errorInfo.get(), ErrorInfo::ValidationErrors));
}
const char* ZUKRReturnsErrorInfo::GetValidationError_Field(unsigned int i) {
  return _ErrorText(zukr::RecordText(ValidationEntry(errorInfo.get(), i), ValidationError::Field));
}
unsigned int ZUKRReturnsErrorInfo::GetValidationError_NumberOfErrors(unsigned int i) {
  return zukr::EntryCount(zukr::RecordTexts(ValidationEntry(errorInfo.get(), i), ValidationError::Errors));
}
const char* ZUKRReturnsErrorInfo::GetValidationError_Error(unsigned int i, unsigned int j) {
  return _ErrorText(zukr::EntryAt(zukr::RecordTexts(ValidationEntry(errorInfo.get(), i), ValidationError::Errors), j));
}

// ---- ZUKRMXRestApiToken -----------------------------------------------------

ZUKRMXRestApiToken::ZUKRMXRestApiToken() = default;
ZUKRMXRestApiToken::ZUKRMXRestApiToken(const ZUKRMXRestApiToken& other) = default;
ZUKRMXRestApiToken& ZUKRMXRestApiToken::operator=(const ZUKRMXRestApiToken& other) = default;
ZUKRMXRestApiToken::~ZUKRMXRestApiToken() = default;

ZUKRString* ZUKRMXRestApiToken::GetTmpStr() { return &tmpStr.emplace(); }

// The error record goes first, so that the program-data checks (994, 993) have dropped it;
// the operations' own checks run before this and keep it.
int ZUKRMXRestApiToken::_PreCall() {
  errorInfo.reset();
  return ZUKRestProgramData::_PreCall();
}

int ZUKRMXRestApiToken::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int ZUKRMXRestApiToken::_CreateClient() {
  const int code = _PreCreateClient();
  if (code != 0) return code;
  auto* made =
      new ZUKRestClient(zukr::ToWideString(service.baseUrl), PathPrefix(), zukr::ToWideString(apiToken), U(""), U(""));
  _SetClient(made);
  made->programName = zukr::ToWideString(programName);
  made->programVersion = zukr::ToWideString(programVersion);
  return 0;
}

}  // namespace ZUKR_Morvex
