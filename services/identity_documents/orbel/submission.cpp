// The annual-report submission service's seven operations, each one row of the table
// below over the one course of the raw-text operations.
#include "ZUKR_Orbel.h"
#include "framework/credentials/credential_operation.h"
#include "framework/credentials/credential_operation_members.h"
#include "framework/http/plain_client.h"
#include "framework/http/rest_client.h"
#include "framework/http/text_inputs.h"
#include "framework/http/text_operation.h"
#include "framework/json/entry_count.h"
#include "framework/json/record_table.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"

namespace ZUKR_Orbel {
namespace {

constexpr const char* kSection = "Orbel";
constexpr const char* kServiceId = "BaseUrl.Orbel.Api.V1";

using zukr::TextRunner;
struct OrbelOperation {
  enum : int { Preview, Validate, CreateSubmission, SubmissionStatus, AcceptAgreement, AcceptSubmission, CheckVersion };
};
constexpr zukr::TextOperation kOperations[] = {
    {"ZUKR_Orbel", "CPreview", TextRunner::PostJson, "preview", true},
    {"ZUKR_Orbel", "CValidate", TextRunner::PostJson, "validate-towards-bolagsverket", true},
    {"ZUKR_Orbel", "CCreateSubmission", TextRunner::PostJson, "submission", true},
    {"ZUKR_Orbel", "CGetSubmissionStatus", TextRunner::GetJson, "submission/{s}", false},
    {"ZUKR_Orbel", "CAcceptAgreement", TextRunner::PutJsonNoBody, "validate-towards-bolagsverket/accept/{s}", false},
    {"ZUKR_Orbel", "CAcceptAgreementSubmission", TextRunner::PutJsonNoBody, "submission/accept/{s}", false},
    {"ZUKR_Orbel", "CCheckPlentaVersion", TextRunner::GetJson,
     "supportedversions/checkplentaversion?taxonomyVersion={q}&templateVersion={q}", false},
};

struct ValidationResult {
  enum : int { code, text, type };
};
constexpr zukr::RecordField kValidationResult[] = {
    {"code", zukr::FieldKind::Text, ValidationResult::code},
    {"text", zukr::FieldKind::Text, ValidationResult::text},
    {"type", zukr::FieldKind::Int, ValidationResult::type},
};
static_assert(zukr::InMemberOrder(kValidationResult), "ValidationResult");
constexpr zukr::RecordTable kValidationResultTable = kValidationResult;

struct ValidationResponse {
  enum : int {
    error,
    userAgreementAccepted,
    results,
    errorDetails,
    errorMessage,
    userAgreementVersion,
    userAgreementText
  };
};
constexpr zukr::RecordField kValidationResponse[] = {
    {"error", zukr::FieldKind::Int, ValidationResponse::error},
    {"userAgreementAccepted", zukr::FieldKind::Bool, ValidationResponse::userAgreementAccepted},
    {"results", zukr::FieldKind::Records, ValidationResponse::results, nullptr, &kValidationResultTable},
    {"errorDetails", zukr::FieldKind::Text, ValidationResponse::errorDetails},
    {"errorMessage", zukr::FieldKind::Text, ValidationResponse::errorMessage},
    {"userAgreementVersion", zukr::FieldKind::Text, ValidationResponse::userAgreementVersion},
    {"userAgreementText", zukr::FieldKind::Text, ValidationResponse::userAgreementText},
};
static_assert(zukr::InMemberOrder(kValidationResponse), "ValidationResponse");

// Result i of a validation answer; null past the last one or without an answer.
const zukr::Record* Result(const zukr::Record* validation, unsigned int i) {
  return zukr::EntryAt(zukr::RecordList(validation, ValidationResponse::results), i);
}

using zukr::credentials::Access;

}  // namespace

ZUKR_SERVICE_SETTINGS_IMPL(ZUKROrbelMiscFunc, kSection);

#define ZUKR_ORBEL_TEXT_OPERATION_IMPL(Class, Setter, row)                                                \
  ZUKR_CREDENTIAL_OPERATION_MEMBERS(Class, kSection, kServiceId);                                         \
  void Class::Setter(const char* value) { _AssignMember(input, value); }                                  \
  const char* Class::GetResult() { return result ? result->c_str() : nullptr; }                           \
  int Class::_Call() {                                                                                    \
    return Access::CallForText(*this, kOperations[OrbelOperation::row], zukr::TextInputs(input), result); \
  }

ZUKR_ORBEL_TEXT_OPERATION_IMPL(CPreview, SetSerializedJson, Preview)
ZUKR_ORBEL_TEXT_OPERATION_IMPL(CCreateSubmission, SetSerializedJson, CreateSubmission)
ZUKR_ORBEL_TEXT_OPERATION_IMPL(CGetSubmissionStatus, SetSubmissionId, SubmissionStatus)
ZUKR_ORBEL_TEXT_OPERATION_IMPL(CAcceptAgreement, SetVersion, AcceptAgreement)
ZUKR_ORBEL_TEXT_OPERATION_IMPL(CAcceptAgreementSubmission, SetSubmissionId, AcceptSubmission)
#undef ZUKR_ORBEL_TEXT_OPERATION_IMPL

// ---- CValidate -------------------------------------------------------------------

ZUKR_CREDENTIAL_OPERATION_MEMBERS(CValidate, kSection, kServiceId);

void CValidate::SetSerializedJson(const char* json) { _AssignMember(serializedJson, json); }

unsigned int CValidate::GetNumberOfValidationResponses() {
  return zukr::EntryCount(zukr::RecordList(validation.get(), ValidationResponse::results));
}
const char* CValidate::GetCode(unsigned int i) {
  return _TmpText(zukr::RecordText(Result(validation.get(), i), ValidationResult::code));
}
const char* CValidate::GetText(unsigned int i) {
  return _TmpText(zukr::RecordText(Result(validation.get(), i), ValidationResult::text));
}
int CValidate::GetType(unsigned int i) { return zukr::RecordInt(Result(validation.get(), i), ValidationResult::type); }
int CValidate::GetErrorCode() { return zukr::RecordInt(validation.get(), ValidationResponse::error); }
const char* CValidate::GetErrorDetails() {
  return _TmpText(zukr::RecordText(validation.get(), ValidationResponse::errorDetails));
}
const char* CValidate::GetErrorMessage() {
  return _TmpText(zukr::RecordText(validation.get(), ValidationResponse::errorMessage));
}
bool CValidate::IsUserAgreementAccepted() {
  return zukr::RecordBool(validation.get(), ValidationResponse::userAgreementAccepted);
}
const char* CValidate::GetUserAgreementVersion() {
  return _TmpText(zukr::RecordText(validation.get(), ValidationResponse::userAgreementVersion));
}
const char* CValidate::GetUserAgreementText() {
  return _TmpText(zukr::RecordText(validation.get(), ValidationResponse::userAgreementText));
}

int CValidate::_Call() {
  return Access::CallForJson(
      *this, kOperations[OrbelOperation::Validate], zukr::TextInputs(serializedJson), [this] { validation.reset(); },
      [this](const web::json::value& body) {
        validation = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kValidationResponse));
      });
}

// ---- CCheckPlentaVersion ---------------------------------------------------------

CCheckPlentaVersion::CCheckPlentaVersion() : service(kSection, kServiceId) {}
CCheckPlentaVersion::CCheckPlentaVersion(const CCheckPlentaVersion& other) = default;
CCheckPlentaVersion& CCheckPlentaVersion::operator=(const CCheckPlentaVersion& other) = default;
CCheckPlentaVersion::~CCheckPlentaVersion() = default;

void CCheckPlentaVersion::SetTaxonomyVersion(const char* version) { _AssignMember(taxonomyVersion, version); }
void CCheckPlentaVersion::SetTemplateVersion(const char* version) { _AssignMember(templateVersion, version); }
const char* CCheckPlentaVersion::GetResult() { return result ? result->c_str() : nullptr; }

int CCheckPlentaVersion::_PreCall() {
  service._InitBaseUrl();
  if (service.baseUrl->empty()) return 986;
  const int code = ZUKRestBase::_PreCall();
  return code != 0 ? code : zukr::MakePlainClient(service, client);
}

int CCheckPlentaVersion::_ReInitBaseUri(int error) { return service._ReInitBaseUrl(error); }
void CCheckPlentaVersion::_InitBaseUrl() { service._InitBaseUrl(); }

int CCheckPlentaVersion::_Call() {
  return zukr::CallTextOperation(
      kOperations[OrbelOperation::CheckVersion], zukr::TextInputs(taxonomyVersion, templateVersion), *this, *client,
      service.baseUrl.get(), httpStatus, reasonPhrase,
      [this](const zukr::AnswerCourse& course) { return zukr::ReadTextResult(course, result); });
}

}  // namespace ZUKR_Orbel
