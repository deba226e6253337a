// Client of the annual-report submission service: preview, validation towards the
// companies registry, the user agreement, submissions and their status, and the check of a
// taxonomy and template version.
//
// Every operation but the version check logs in with the user's credentials and the
// customer id. Apart from the validation the answers are handed over as raw text
// (GetResult); a result is replaced only by a successful answer.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRCredentialOperation.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
struct Record;
}

namespace ZUKR_Orbel {

// The "BaseUrl" key of the INI section "Orbel".
ZUKR_SERVICE_SETTINGS_CLASS(ZUKROrbelMiscFunc);

// The credential operations whose answer is raw text: one input, GetResult.
#define ZUKR_ORBEL_TEXT_OPERATION(Class, Setter)                 \
  class ZUKRCOMM_EXPORT Class : public ZUKRCredentialOperation { \
   public:                                                       \
    Class();                                                     \
    Class(const Class& other);                                   \
    Class& operator=(const Class& other);                        \
    ~Class() override;                                           \
                                                                 \
    void Setter(const char* value);                              \
    /* The raw answer of the last 2xx call; null before. */      \
    const char* GetResult();                                     \
                                                                 \
   protected:                                                    \
    int _Call() override;                                        \
                                                                 \
    ZUKRText input; /* the setter's text */                      \
    ZUKRText result;                                             \
  }

ZUKR_ORBEL_TEXT_OPERATION(CPreview, SetSerializedJson);
ZUKR_ORBEL_TEXT_OPERATION(CCreateSubmission, SetSerializedJson);
ZUKR_ORBEL_TEXT_OPERATION(CGetSubmissionStatus, SetSubmissionId);
ZUKR_ORBEL_TEXT_OPERATION(CAcceptAgreement, SetVersion);
ZUKR_ORBEL_TEXT_OPERATION(CAcceptAgreementSubmission, SetSubmissionId);
#undef ZUKR_ORBEL_TEXT_OPERATION

class ZUKRCOMM_EXPORT CValidate : public ZUKRCredentialOperation {
 public:
  CValidate();
  CValidate(const CValidate& other);
  CValidate& operator=(const CValidate& other);
  ~CValidate() override;

  void SetSerializedJson(const char* json);

  // Without an answer 0, false or null; per result null (0) when i is not below the count.
  unsigned int GetNumberOfValidationResponses();
  const char* GetCode(unsigned int i);
  const char* GetText(unsigned int i);
  int GetType(unsigned int i);
  int GetErrorCode();
  const char* GetErrorDetails();
  const char* GetErrorMessage();
  bool IsUserAgreementAccepted();
  const char* GetUserAgreementVersion();
  const char* GetUserAgreementText();

 protected:
  int _Call() override;

  ZUKRText serializedJson;
  ZUKROwned<zukr::Record> validation;  // ValidationResponse
};

// Asks without logging in whether a taxonomy and a template version are supported.
class ZUKRCOMM_EXPORT CCheckPlentaVersion : public ZUKRestBase {
 public:
  CCheckPlentaVersion();
  CCheckPlentaVersion(const CCheckPlentaVersion& other);
  CCheckPlentaVersion& operator=(const CCheckPlentaVersion& other);
  ~CCheckPlentaVersion() override;

  void SetTaxonomyVersion(const char* version);
  void SetTemplateVersion(const char* version);
  const char* GetResult();

 protected:
  int _Call() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  void _InitBaseUrl();

  ZUKRText taxonomyVersion;
  ZUKRText templateVersion;
  ZUKRServiceUrl service;  // baseUrl and lookupError
  ZUKRText result;
};

}  // namespace ZUKR_Orbel
