// The signing service's four operations, each one row of the table below over the one
// course of the credential operations.
#include "ZUKR_Sign.h"
#include "framework/credentials/credential_operation.h"
#include "framework/credentials/credential_operation_members.h"
#include "framework/http/text_inputs.h"
#include "framework/json/entry_count.h"
#include "framework/json/record_table.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"

namespace ZUKR_Sign {
namespace {

constexpr const char* kSection = "Sign";
constexpr const char* kServiceId = "BaseUrl.KorvanaSign.Api.V1";

using zukr::TextRunner;
struct SignOperation {
  enum : int { HasAccess, RequestAccess, CreateDocument, DocumentStatus };
};
constexpr zukr::TextOperation kOperations[] = {
    {"ZUKR_Sign", "CHasAccessToOrganization", TextRunner::GetJson, "hasaccesstoorganization{?organizationNumber}",
     false},
    {"ZUKR_Sign", "CRequestAccessToOrganization", TextRunner::GetJson,
     "requestaccesstoorganization{?organizationNumber}", false},
    {"ZUKR_Sign", "CCreateSignDocument", TextRunner::PostJson, "createdocument", true},
    {"ZUKR_Sign", "CGetDocumentStatus", TextRunner::GetJson, "getdocumentstatus/{s}", false},
};

struct InvitationStatus {
  enum : int { signedByEmail, status, signedOnDate };
};
constexpr zukr::RecordField kInvitationStatus[] = {
    {"signedByEmail", zukr::FieldKind::Text, InvitationStatus::signedByEmail},
    {"status", zukr::FieldKind::Text, InvitationStatus::status},
    {"signedOnDate", zukr::FieldKind::Text, InvitationStatus::signedOnDate},
};
static_assert(zukr::InMemberOrder(kInvitationStatus), "InvitationStatus");
constexpr zukr::RecordTable kInvitationStatusTable = kInvitationStatus;

struct DocumentStatus {
  enum : int { invitations, documentName, status, httpStatusCode, httpStatusCodeType };
};
constexpr zukr::RecordField kDocumentStatus[] = {
    {"invitationStatuses", zukr::FieldKind::Records, DocumentStatus::invitations, nullptr, &kInvitationStatusTable},
    {"documentName", zukr::FieldKind::Text, DocumentStatus::documentName},
    {"status", zukr::FieldKind::Text, DocumentStatus::status},
    {"httpStatusCode", zukr::FieldKind::Int, DocumentStatus::httpStatusCode},
    {"httpStatusCodeType", zukr::FieldKind::Text, DocumentStatus::httpStatusCodeType},
};
static_assert(zukr::InMemberOrder(kDocumentStatus), "DocumentStatus");

// Invitation i of a document status; null past the last one or without a status.
const zukr::Record* Invitation(const zukr::Record* status, unsigned int i) {
  return zukr::EntryAt(zukr::RecordList(status, DocumentStatus::invitations), i);
}

using zukr::credentials::Access;

}  // namespace

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRSignMiscFunc, kSection);

// ---- access to an organization ---------------------------------------------------

ZUKR_CREDENTIAL_OPERATION_MEMBERS(CHasAccessToOrganization, kSection, kServiceId);
void CHasAccessToOrganization::SetOrgNo(const char* value) { _AssignMember(orgNo, value); }
const char* CHasAccessToOrganization::GetResult() { return result ? result->c_str() : nullptr; }
int CHasAccessToOrganization::_Call() {
  return Access::CallForText(*this, kOperations[SignOperation::HasAccess], zukr::TextInputs(orgNo), result);
}

ZUKR_CREDENTIAL_OPERATION_MEMBERS(CRequestAccessToOrganization, kSection, kServiceId);
void CRequestAccessToOrganization::SetOrgNo(const char* value) { _AssignMember(orgNo, value); }
const char* CRequestAccessToOrganization::GetResult() { return result ? result->c_str() : nullptr; }
int CRequestAccessToOrganization::_Call() {
  return Access::CallForText(*this, kOperations[SignOperation::RequestAccess], zukr::TextInputs(orgNo), result);
}

// ---- documents -------------------------------------------------------------------

ZUKR_CREDENTIAL_OPERATION_MEMBERS(CCreateSignDocument, kSection, kServiceId);
void CCreateSignDocument::SetSerializedJson(const char* json) { _AssignMember(serializedJson, json); }
const char* CCreateSignDocument::GetResult() { return result ? result->c_str() : nullptr; }
int CCreateSignDocument::_Call() {
  return Access::CallForText(*this, kOperations[SignOperation::CreateDocument], zukr::TextInputs(serializedJson),
                             result);
}

ZUKR_CREDENTIAL_OPERATION_MEMBERS(CGetDocumentStatus, kSection, kServiceId);
void CGetDocumentStatus::SetDocumentSubmissionId(const char* id) { _AssignMember(documentSubmissionId, id); }

const char* CGetDocumentStatus::GetDocumentName() {
  return _TmpText(zukr::RecordText(documentStatus.get(), DocumentStatus::documentName));
}
const char* CGetDocumentStatus::GetDocumentStatus() {
  return _TmpText(zukr::RecordText(documentStatus.get(), DocumentStatus::status));
}
const char* CGetDocumentStatus::GetHttpStatusCodeType() {
  return _TmpText(zukr::RecordText(documentStatus.get(), DocumentStatus::httpStatusCodeType));
}
int CGetDocumentStatus::GetHttpStatusCode() {
  return zukr::RecordInt(documentStatus.get(), DocumentStatus::httpStatusCode);
}
unsigned int CGetDocumentStatus::GetNumberOfDocumentStatusResponses() {
  return zukr::EntryCount(zukr::RecordList(documentStatus.get(), DocumentStatus::invitations));
}
const char* CGetDocumentStatus::GetEmail(unsigned int i) {
  return _TmpText(zukr::RecordText(Invitation(documentStatus.get(), i), InvitationStatus::signedByEmail));
}
const char* CGetDocumentStatus::GetStatus(unsigned int i) {
  return _TmpText(zukr::RecordText(Invitation(documentStatus.get(), i), InvitationStatus::status));
}
const char* CGetDocumentStatus::GetSignDate(unsigned int i) {
  return _TmpText(zukr::RecordText(Invitation(documentStatus.get(), i), InvitationStatus::signedOnDate));
}

int CGetDocumentStatus::_Call() {
  return Access::CallForJson(
      *this, kOperations[SignOperation::DocumentStatus], zukr::TextInputs(documentSubmissionId),
      [this] { documentStatus.reset(); },
      [this](const web::json::value& body) {
        documentStatus = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kDocumentStatus));
      });
}

}  // namespace ZUKR_Sign
