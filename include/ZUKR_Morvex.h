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
#define ZUKR_MX_COMPANY_SETTERS              \
  bool SetUser_Name(const char* text);       \
  bool SetUser_Phone(const char* text);      \
  bool SetUser_Fax(const char* text);        \
  bool SetUser_Mobile(const char* text);     \
  bool SetUser_Email(const char* text);      \
  bool SetAddresslineMain(const char* text); \
  bool SetAddresslineCo(const char* text);   \
  bool SetBankgiroNumber(const char* text);  \
  bool SetPlusgiroNumber(const char* text);  \
  bool SetCity(const char* text);            \
  bool SetCompanyName(const char* text);     \
  bool SetCountryCode(const char* text);     \
  bool SetZipCode(const char* text);         \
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

// ---- Collection cases -------------------------------------------------------

// The case as the service holds it after the last successful call (CMXCaseInfo): null, 0,
// 0.0 or false without one or past the end of a list. The error list has no source in the
// service's answers: it is always empty.
class ZUKRCOMM_EXPORT ZUKRCReturnsCaseInfo : public ZUKRMXRestApiToken {
 public:
  ZUKRCReturnsCaseInfo();
  ZUKRCReturnsCaseInfo(const ZUKRCReturnsCaseInfo& other);
  ZUKRCReturnsCaseInfo& operator=(const ZUKRCReturnsCaseInfo& other);
  ~ZUKRCReturnsCaseInfo() override;

  const char* GetId();
  const char* GetInvoiceNumber();
  double GetCurrentInterest();
  const char* GetCurrentInterestUntil();
  double GetCostAmountRemaining();
  bool GetLastActionSuccessful();
  const char* GetLastChangeDateUtc();
  int GetMainStateCode();
  int GetSubStateCode();
  const char* GetMainStateDescription();
  const char* GetSubStateDescription();
  const char* GetEnteredStateUtc();
  int GetStatusOrderNumber();
  unsigned int GetNumberOfHistory();
  int GetHistory_MainStateCode(unsigned int i);
  int GetHistory_SubStateCode(unsigned int i);
  const char* GetHistory_MainStateDescription(unsigned int i);
  const char* GetHistory_SubStateDescription(unsigned int i);
  const char* GetHistory_EnteredStateUtc(unsigned int i);
  int GetHistory_StatusOrderNumber(unsigned int i);
  unsigned int GetNumberOfBankTransactions();
  const char* GetBankTransaction_TransactionDate(unsigned int i);
  const char* GetBankTransaction_Reference(unsigned int i);
  double GetBankTransaction_AmountCapital(unsigned int i);
  double GetBankTransaction_AmountInterest(unsigned int i);
  unsigned int GetNumberOfErrors();
  int GetError_ErrorCode(unsigned int i);
  const char* GetError_ErrorDescription(unsigned int i);
  int GetError_ItemOrderNumber(unsigned int i);

 protected:
  ZUKROwned<zukr::Record> caseInfo;  // CMXCaseInfo
};

// A new case for one unpaid invoice: the debtor, the invoice and, optionally, the invoice
// as a PDF file (folder and name both set). Texts go out when set, numbers when not
// negative, amounts as texts with two decimals.
class ZUKRCOMM_EXPORT CCreateCase : public ZUKRCReturnsCaseInfo {
 public:
  CCreateCase();
  CCreateCase(const CCreateCase& other);
  CCreateCase& operator=(const CCreateCase& other);
  ~CCreateCase() override;

  bool SetCustomer_DebitorType(int type);
  bool SetCustomer_CustomerNumber(const char* text);
  bool SetCustomer_OrganisationNumber(const char* text);
  bool SetCustomer_Name(const char* text);
  bool SetCustomer_AddresslineCo(const char* text);
  bool SetCustomer_AddresslineMain(const char* text);
  bool SetCustomer_CountryCode(const char* text);
  bool SetCustomer_ZipCode(const char* text);
  bool SetCustomer_City(const char* text);
  bool SetCustomer_Phone(const char* text);
  bool SetCustomer_Fax(const char* text);
  bool SetCustomer_Mobile(const char* text);
  bool SetCustomer_Email(const char* text);

  bool SetInvoice_InvoiceNumber(const char* text);
  bool SetInvoice_Description(const char* text);
  bool SetInvoice_InvoiceDate(const char* text);
  bool SetInvoice_DueDate(const char* text);
  bool SetInvoice_PaymentTerms(int days);
  bool SetInvoice_InterestTerms(int days);
  bool SetInvoice_InterestTo(const char* text);
  bool SetInvoice_InterestPercentage(double percentage);
  bool SetInvoice_InterestType(int type);
  bool SetInvoice_OriginalInvoiceAmount(double amount);
  bool SetInvoice_RemainingInvoiceAmount(double amount);
  bool SetInvoice_PrecalulatedInterest(double amount);
  bool SetInvoice_Currency(const char* text);
  bool SetInvoice_OcrReference(const char* text);
  bool SetInvoice_ReminderCost(double amount);
  bool SetInvoice_ReminderDate(const char* text);
  bool SetInvoice_PdfFilename(const char* text);
  bool SetInvoice_PdfFilepath(const char* text);
  bool SetInvoice_InterestDescription(const char* text);
  bool SetInvoice_OriginalInterestAmount(double amount);
  bool SetInvoice_RemainingInterestAmount(double amount);

 protected:
  int _Call() override;
  int _PreCall() override;

  // The inputs by kind, in the order of the setters of each kind.
  ZUKRText caseTexts[23];
  int caseNumbers[4];
  double caseAmounts[7];
};

// Base of the operations on one case: its id.
class ZUKRCOMM_EXPORT ZUKRCaseBase : public ZUKRCReturnsCaseInfo {
 public:
  ZUKRCaseBase();
  ZUKRCaseBase(const ZUKRCaseBase& other);
  ZUKRCaseBase& operator=(const ZUKRCaseBase& other);
  ~ZUKRCaseBase() override;

  bool SetCaseId(const char* id);

 protected:
  int _PreCall() override;

  ZUKRText CaseId;
};

#define ZUKR_MX_CASE_OPERATION_LIFE(Class) \
  Class();                                 \
  Class(const Class& other);               \
  Class& operator=(const Class& other);    \
  ~Class() override

class ZUKRCOMM_EXPORT CGetCase : public ZUKRCaseBase {
 public:
  ZUKR_MX_CASE_OPERATION_LIFE(CGetCase);

 protected:
  int _Call() override;
};

class ZUKRCOMM_EXPORT CCancelCase : public ZUKRCaseBase {
 public:
  ZUKR_MX_CASE_OPERATION_LIFE(CCancelCase);

 protected:
  int _Call() override;
};

class ZUKRCOMM_EXPORT CSendToSubsequentMonitoring : public ZUKRCaseBase {
 public:
  ZUKR_MX_CASE_OPERATION_LIFE(CSendToSubsequentMonitoring);

 protected:
  int _Call() override;
};

// "OrganisationNumber" goes out only when set.
class ZUKRCOMM_EXPORT CSendToEnforcementAuthority : public ZUKRCaseBase {
 public:
  ZUKR_MX_CASE_OPERATION_LIFE(CSendToEnforcementAuthority);

  bool SetOrganisationNumber(const char* number);

 protected:
  int _Call() override;

  ZUKRText OrganisationNumber;
};

// The organisation number is required here.
class ZUKRCOMM_EXPORT CSendToDebtCollection : public ZUKRCaseBase {
 public:
  ZUKR_MX_CASE_OPERATION_LIFE(CSendToDebtCollection);

  bool SetOrganisationNumber(const char* number);

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText OrganisationNumber;
};

class ZUKRCOMM_EXPORT CUpdateDueDate : public ZUKRCaseBase {
 public:
  ZUKR_MX_CASE_OPERATION_LIFE(CUpdateDueDate);

  bool SetNewDueDate(const char* date);

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText NewDueDate;
};

class ZUKRCOMM_EXPORT CRegisterPayment : public ZUKRCaseBase {
 public:
  ZUKR_MX_CASE_OPERATION_LIFE(CRegisterPayment);

  bool SetPaymentDate(const char* date);
  bool SetPaidAmount(double amount);

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText PaymentDate;
  double PaidAmount = 0.0;
};

#undef ZUKR_MX_CASE_OPERATION_LIFE

// Every case changed since a point in time, as rows of case records (row i; entry j of
// the row's history, bank transactions or errors).
class ZUKRCOMM_EXPORT CGetCases : public ZUKRMXRestApiToken {
 public:
  CGetCases();
  CGetCases(const CGetCases& other);
  CGetCases& operator=(const CGetCases& other);
  ~CGetCases() override;

  bool SetChangedSinceUtc(const char* time);

  unsigned int GetNumberOfCaseInfo();
  const char* GetId(unsigned int i);
  const char* GetInvoiceNumber(unsigned int i);
  double GetCurrentInterest(unsigned int i);
  const char* GetCurrentInterestUntil(unsigned int i);
  double GetCostAmountRemaining(unsigned int i);
  bool GetLastActionSuccessful(unsigned int i);
  const char* GetLastChangeDateUtc(unsigned int i);
  int GetMainStateCode(unsigned int i);
  int GetSubStateCode(unsigned int i);
  const char* GetMainStateDescription(unsigned int i);
  const char* GetSubStateDescription(unsigned int i);
  const char* GetEnteredStateUtc(unsigned int i);
  int GetStatusOrderNumber(unsigned int i);
  unsigned int GetNumberOfHistory(unsigned int i);
  int GetHistory_MainStateCode(unsigned int i, unsigned int j);
  int GetHistory_SubStateCode(unsigned int i, unsigned int j);
  const char* GetHistory_MainStateDescription(unsigned int i, unsigned int j);
  const char* GetHistory_SubStateDescription(unsigned int i, unsigned int j);
  const char* GetHistory_EnteredStateUtc(unsigned int i, unsigned int j);
  int GetHistory_StatusOrderNumber(unsigned int i, unsigned int j);
  unsigned int GetNumberOfBankTransactions(unsigned int i);
  const char* GetBankTransaction_TransactionDate(unsigned int i, unsigned int j);
  const char* GetBankTransaction_Reference(unsigned int i, unsigned int j);
  double GetBankTransaction_AmountCapital(unsigned int i, unsigned int j);
  double GetBankTransaction_AmountInterest(unsigned int i, unsigned int j);
  unsigned int GetNumberOfErrors(unsigned int i);
  int GetError_ErrorCode(unsigned int i, unsigned int j);
  const char* GetError_ErrorDescription(unsigned int i, unsigned int j);
  int GetError_ItemOrderNumber(unsigned int i, unsigned int j);

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText ChangedSinceUtc;
  ZUKROwned<std::vector<zukr::Record>> caseList;  // CMXCaseInfo
};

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
