// Client of the electronic-signing service: access to signing for an organization, the
// creation of a document to be signed and the signing status of a document.
//
// Every operation logs in with the user's credentials and the customer id. The answers of
// the first three are handed over as raw text (GetResult); a result is replaced only by a
// successful answer.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRCredentialOperation.h"
#include "ZUKRServiceSettings.h"

namespace zukr {
struct Record;
}

namespace ZUKR_Sign {

// The "BaseUrl" key of the INI section "Sign".
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRSignMiscFunc);

class ZUKRCOMM_EXPORT CHasAccessToOrganization : public ZUKRCredentialOperation {
 public:
  CHasAccessToOrganization();
  CHasAccessToOrganization(const CHasAccessToOrganization& other);
  CHasAccessToOrganization& operator=(const CHasAccessToOrganization& other);
  ~CHasAccessToOrganization() override;

  void SetOrgNo(const char* orgNo);
  // The raw answer of the last successful call (ANSI code page); null before.
  const char* GetResult();

 protected:
  int _Call() override;

  ZUKRText orgNo;
  ZUKRText result;
};

class ZUKRCOMM_EXPORT CRequestAccessToOrganization : public ZUKRCredentialOperation {
 public:
  CRequestAccessToOrganization();
  CRequestAccessToOrganization(const CRequestAccessToOrganization& other);
  CRequestAccessToOrganization& operator=(const CRequestAccessToOrganization& other);
  ~CRequestAccessToOrganization() override;

  void SetOrgNo(const char* orgNo);
  const char* GetResult();

 protected:
  int _Call() override;

  ZUKRText orgNo;
  ZUKRText result;
};

class ZUKRCOMM_EXPORT CCreateSignDocument : public ZUKRCredentialOperation {
 public:
  CCreateSignDocument();
  CCreateSignDocument(const CCreateSignDocument& other);
  CCreateSignDocument& operator=(const CCreateSignDocument& other);
  ~CCreateSignDocument() override;

  // The document as JSON text, sent as it is (an empty JSON object without one).
  void SetSerializedJson(const char* json);
  const char* GetResult();

 protected:
  int _Call() override;

  ZUKRText serializedJson;
  ZUKRText result;
};

class ZUKRCOMM_EXPORT CGetDocumentStatus : public ZUKRCredentialOperation {
 public:
  CGetDocumentStatus();
  CGetDocumentStatus(const CGetDocumentStatus& other);
  CGetDocumentStatus& operator=(const CGetDocumentStatus& other);
  ~CGetDocumentStatus() override;

  void SetDocumentSubmissionId(const char* id);

  // Null (or 0) before a successful answer.
  const char* GetDocumentName();
  const char* GetDocumentStatus();
  const char* GetHttpStatusCodeType();
  int GetHttpStatusCode();
  unsigned int GetNumberOfDocumentStatusResponses();
  // Of invitation i; null when i is not below the count.
  const char* GetEmail(unsigned int i);
  const char* GetStatus(unsigned int i);
  const char* GetSignDate(unsigned int i);

 protected:
  int _Call() override;

  ZUKRText documentSubmissionId;
  ZUKROwned<zukr::Record> documentStatus;  // DocumentStatus
};

}  // namespace ZUKR_Sign
