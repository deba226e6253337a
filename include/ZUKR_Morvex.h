// Client of the debt-collection service (requests below "api/v1/"): the company's API
// token, the company's registration, collection cases and the price list.
//
// The host obtains the token with CGetApiToken and hands it to every other operation
// (SetApiToken). A result is replaced only by a successful answer; the error record of
// the last failed answer is readable on every operation but the price list.
#pragma once

#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"

namespace zukr {
struct Record;
}  // namespace zukr

namespace ZUKR_Morvex {

// The "BaseUrl" key of the INI section "Morvex".
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRMXMiscFunc);

// The service's base URL: "Morvex" / "BaseUrl.Morvex" (baseUrl and lookupError).
class ZUKRCOMM_EXPORT ZUKRMXBase {
 public:
  ZUKRMXBase();
  ZUKRMXBase(const ZUKRMXBase& other);
  ZUKRMXBase& operator=(const ZUKRMXBase& other);
  virtual ~ZUKRMXBase();

 protected:
  int _PreCreateClient();
  void _InitBaseUrl();
  int _ReInitBaseUrl(int error);

  ZUKRServiceUrl service;
};

// The service's error record of the last failed answer (CMXErrorInfo); null, 0 without one.
class ZUKRCOMM_EXPORT ZUKRReturnsErrorInfo : public ZUKRMXBase {
 public:
  ZUKRReturnsErrorInfo();
  ZUKRReturnsErrorInfo(const ZUKRReturnsErrorInfo& other);
  ZUKRReturnsErrorInfo& operator=(const ZUKRReturnsErrorInfo& other);
  ~ZUKRReturnsErrorInfo() override;

  const char* GetCorrelationId();
  int GetErrorCode();
  const char* GetErrorDescription();
  unsigned int GetNumberOfValidationErrors();
  const char* GetValidationError_Field(unsigned int i);
  unsigned int GetValidationError_NumberOfErrors(unsigned int i);
  const char* GetValidationError_Error(unsigned int i, unsigned int j);

 protected:
  virtual ZUKRString* GetTmpStr() = 0;

  ZUKROwned<zukr::Record> errorInfo;  // CMXErrorInfo

 private:
  const char* _ErrorText(const std::string* wide);
};

// Base of the operations that carry the company's API token and the program data.
class ZUKRCOMM_EXPORT ZUKRMXRestApiToken : public ZUKRestProgramData, public ZUKRReturnsErrorInfo {
 public:
  ZUKRMXRestApiToken();
  ZUKRMXRestApiToken(const ZUKRMXRestApiToken& other);
  ZUKRMXRestApiToken& operator=(const ZUKRMXRestApiToken& other);
  ~ZUKRMXRestApiToken() override;

 protected:
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  int _CreateClient() override;
  ZUKRString* GetTmpStr() override;
};

// ---- API token and company registration ------------------------------------

// The company's API token for a customer id, a user name and the remembered password.
class ZUKRCOMM_EXPORT CGetApiToken : public ZUKRUsesCredentials, public ZUKRReturnsErrorInfo {
 public:
  CGetApiToken();
  CGetApiToken(const CGetApiToken& other);
  CGetApiToken& operator=(const CGetApiToken& other);
  ~CGetApiToken() override;

  // Null before the first successful answer.
  const char* GetApiToken();

 protected:
  int _Call() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  ZUKRString* GetTmpStr() override;

  ZUKRText apiTokenResult;  // library wide text
};

class ZUKRCOMM_EXPORT CIsCompanyRegistered : public ZUKRMXRestApiToken {
 public:
  CIsCompanyRegistered();
  CIsCompanyRegistered(const CIsCompanyRegistered& other);
  CIsCompanyRegistered& operator=(const CIsCompanyRegistered& other);
  ~CIsCompanyRegistered() override;

  bool GetIsRegistered();

 protected:
  int _Call() override;

  ZUKROwned<bool> isRegistered;
};

// The company's fourteen texts, shared by the registration and the update.
#define ZUKR_MX_COMPANY_SETTERS                    \
  bool SetUser_Name(const char* text);             \
  bool SetUser_Phone(const char* text);            \
  bool SetUser_Fax(const char* text);              \
  bool SetUser_Mobile(const char* text);           \
  bool SetUser_Email(const char* text);            \
  bool SetAddresslineMain(const char* text);       \
  bool SetAddresslineCo(const char* text);         \
  bool SetBankgiroNumber(const char* text);        \
  bool SetPlusgiroNumber(const char* text);        \
  bool SetCity(const char* text);                  \
  bool SetCompanyName(const char* text);           \
  bool SetCountryCode(const char* text);           \
  bool SetZipCode(const char* text);               \
  bool SetOrganisationNumber(const char* text)

class ZUKRCOMM_EXPORT CRegisterCompany : public ZUKRMXRestApiToken {
 public:
  CRegisterCompany();
  CRegisterCompany(const CRegisterCompany& other);
  CRegisterCompany& operator=(const CRegisterCompany& other);
  ~CRegisterCompany() override;

  ZUKR_MX_COMPANY_SETTERS;

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText company[14];  // in the order of the setters
};

class ZUKRCOMM_EXPORT CUpdateCompany : public ZUKRMXRestApiToken {
 public:
  CUpdateCompany();
  CUpdateCompany(const CUpdateCompany& other);
  CUpdateCompany& operator=(const CUpdateCompany& other);
  ~CUpdateCompany() override;

  ZUKR_MX_COMPANY_SETTERS;

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText company[14];  // in the order of the setters
};

#undef ZUKR_MX_COMPANY_SETTERS

// ---- Price list -----------------------------------------------------------

// The service's prices for a market and a language; no token, no program data, no error record.
class ZUKRCOMM_EXPORT CGetPriceList : public ZUKRMXBase, public ZUKRestBase {
 public:
  CGetPriceList();
  CGetPriceList(const CGetPriceList& other);
  CGetPriceList& operator=(const CGetPriceList& other);
  ~CGetPriceList() override;

  bool SetMarket(const char* market);
  bool SetLanguage(const char* language);

  // Rows of the last successful answer; 0, null, 0.0 without a list or past the last row.
  unsigned int GetNumberOfPrices();
  int GetOrder(unsigned int i);
  const char* GetId(unsigned int i);
  const char* GetDesription(unsigned int i);
  double GetUnitPrice(unsigned int i);

 protected:
  int _Call() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;

  ZUKRText Market;
  ZUKRText Language;
  ZUKROwned<std::vector<zukr::Record>> prices;  // CMXPriceItem
};

}  // namespace ZUKR_Morvex
