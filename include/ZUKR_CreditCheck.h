// Client of the credit-information service: company and person search, credit reports and
// complaints, the price list, company watches and the decryption of person numbers.
//
// The interface is wide text: the setters take const wchar_t* and the text getters return a
// const wchar_t* copy that stays valid until the next text getter call on the same object
// (never null; empty text without an answer or for an index out of range). Only the two
// authorization setters take 8-bit text. Every request is a POST with a JSON body that
// carries the calling program's language, name and version; the answer is read on every
// status, so the service's error record stays readable after a failed call.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
struct Record;
namespace creditcheck {
struct Access;
}  // namespace creditcheck
}  // namespace zukr

namespace ZUKR_CreditCheck {

class CCCBaseCmd;
class CSearchBaseCmd;
class CSearchCmd;
class CSearchAddressCmd;
class CGetCCCommonCmd;
class CGetPriceCmd;
class CStartWatchCmd;
class CDecryptPersonNumberCmd;

// Base of every operation: authorization, the calling program's data, the customer id, the
// base URL ("CreditCheck" / "BaseUrl.CreditCheck.Api") and the client.
class ZUKRCOMM_EXPORT ZUKRCreditCheckBase : public ZUKRestBase {
 public:
  ZUKRCreditCheckBase();
  ZUKRCreditCheckBase(const ZUKRCreditCheckBase& other);
  ZUKRCreditCheckBase& operator=(const ZUKRCreditCheckBase& other);
  ~ZUKRCreditCheckBase() override;

  bool SetAuthorizationType(const char* type);
  bool SetAuthorization(const char* credentials);
  // Kept in the ANSI code page: a character outside it does not survive.
  void SetCustomerId(const wchar_t* id);
  void SetThreeLetterISOLanguageName(const wchar_t* name);
  void SetCallingProgramName(const wchar_t* name);
  void SetCallingProgramVersion(const wchar_t* version);

 protected:
  bool _UsesToken() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  int _ReInitBaseUrl(int error);
  int _PreCreateClient();
  void _InitBaseUrl();
  // The operation's request description.
  virtual CCCBaseCmd* _Command() = 0;

  ZUKRServiceUrl service;  // baseUrl and lookupError
  ZUKRText authorizationType;
  ZUKRText authorization;
  ZUKRText customerId;
  ZUKRText threeLetterISOLanguageName;
  ZUKRText callingProgramName;
  ZUKRText callingProgramVersion;
  bool usesAuthorization = true;

 private:
  friend struct zukr::creditcheck::Access;
};

// Result base of every operation: the service's error record of the last answer.
class ZUKRCOMM_EXPORT ZUKRErrorResult {
 public:
  ZUKRErrorResult();
  ZUKRErrorResult(const ZUKRErrorResult& other);
  ZUKRErrorResult& operator=(const ZUKRErrorResult& other);
  virtual ~ZUKRErrorResult();

  int GetErr_ErrorCode();
  const wchar_t* GetErr_ErrorCodeText();
  const wchar_t* GetErr_Message();

 protected:
  // The record of the last answer (its error part comes first); null when there is none.
  virtual const zukr::Record* _ErrorResult() = 0;

 private:
  friend struct zukr::creditcheck::Access;
};

// ---- Search ----------------------------------------------------------------

class ZUKRCOMM_EXPORT ZUKRSearchResult : public ZUKRErrorResult {
 public:
  ZUKRSearchResult();
  ZUKRSearchResult(const ZUKRSearchResult& other);
  ZUKRSearchResult& operator=(const ZUKRSearchResult& other);
  ~ZUKRSearchResult() override;

  int GetPriceListVersion();
  int GetServiceInfoVersion();
  const wchar_t* GetThreeLetterISOLanguageName();
  // The service's numbers as sent; they need not equal the numbers of rows.
  int GetNumberOfHitsCompany();
  int GetNumberOfHitsPerson();

  unsigned int GetNumberOfPriceListItems();
  const wchar_t* GetPriceListItem_InternalName(unsigned int i);
  const wchar_t* GetPriceListItem_Name(unsigned int i);
  const wchar_t* GetPriceListItem_Currency(unsigned int i);
  const wchar_t* GetPriceListItem_Description(unsigned int i);
  double GetPriceListItem_Price(unsigned int i);

  unsigned int GetNumberOfCompanies();
  const wchar_t* GetCompany_Name(unsigned int i);
  const wchar_t* GetCompany_CompanyNumber(unsigned int i);
  const wchar_t* GetCompany_CompleteCompanyNumber(unsigned int i);
  const wchar_t* GetCompany_Address(unsigned int i);
  const wchar_t* GetCompany_PostCode(unsigned int i);
  const wchar_t* GetCompany_PostOffice(unsigned int i);
  const wchar_t* GetCompany_Phone(unsigned int i);
  const wchar_t* GetCompany_CompanyType(unsigned int i);
  const wchar_t* GetCompany_CompanyTypeText(unsigned int i);
  bool GetCompany_CompanyHasActiveWatch(unsigned int i);

  unsigned int GetNumberOfPersons();
  const wchar_t* GetPerson_FirstName(unsigned int i);
  const wchar_t* GetPerson_LastName(unsigned int i);
  const wchar_t* GetPerson_PersonNumber(unsigned int i);
  const wchar_t* GetPerson_CompletePersonNumber(unsigned int i);
  const wchar_t* GetPerson_Address(unsigned int i);
  const wchar_t* GetPerson_PostCode(unsigned int i);
  const wchar_t* GetPerson_PostOffice(unsigned int i);

 protected:
  const zukr::Record* _ErrorResult() override;
  virtual const zukr::Record* SearchResult() = 0;
};

// The search keys and the search result of CSearch and CSearchAddress. Keys stay set from one
// Call() to the next; empty text (or false) removes a key from later searches.
class ZUKRCOMM_EXPORT ZUKRSearchBase : public ZUKRCreditCheckBase, public ZUKRSearchResult {
 public:
  ZUKRSearchBase();
  ZUKRSearchBase(const ZUKRSearchBase& other);
  ZUKRSearchBase& operator=(const ZUKRSearchBase& other);
  ~ZUKRSearchBase() override;

  void CompanySearch(bool value);
  void PersonSearch(bool value);
  void CompanyNumber(const wchar_t* value);
  void PersonNumber(const wchar_t* value);
  void CompanyName(const wchar_t* value);
  void PersonFirstName(const wchar_t* value);
  void PersonLastName(const wchar_t* value);
  void Address(const wchar_t* value);
  void PostCode(const wchar_t* value);
  void PostOffice(const wchar_t* value);

 protected:
  virtual CSearchBaseCmd* _SearchCmd() = 0;
  const zukr::Record* SearchResult() override;

  ZUKROwned<zukr::Record> result;  // CSearchResult
};

class ZUKRCOMM_EXPORT CSearch : public ZUKRSearchBase {
 public:
  CSearch();
  CSearch(const CSearch& other);
  CSearch& operator=(const CSearch& other);
  ~CSearch() override;

 protected:
  int _Call() override;
  CCCBaseCmd* _Command() override;
  CSearchBaseCmd* _SearchCmd() override;

  ZUKROwned<CSearchCmd> command;
};

class ZUKRCOMM_EXPORT CSearchAddress : public ZUKRSearchBase {
 public:
  CSearchAddress();
  CSearchAddress(const CSearchAddress& other);
  CSearchAddress& operator=(const CSearchAddress& other);
  ~CSearchAddress() override;

 protected:
  int _Call() override;
  CCCBaseCmd* _Command() override;
  CSearchBaseCmd* _SearchCmd() override;

  ZUKROwned<CSearchAddressCmd> command;
};

// ---- Credit report and complaint -------------------------------------------

// A report of tables, each of records of fields. Each index is checked at its own level.
class ZUKRCOMM_EXPORT ZUKRDefaultResult : public ZUKRErrorResult {
 public:
  ZUKRDefaultResult();
  ZUKRDefaultResult(const ZUKRDefaultResult& other);
  ZUKRDefaultResult& operator=(const ZUKRDefaultResult& other);
  ~ZUKRDefaultResult() override;

  unsigned int GetNumberOfTables();
  const wchar_t* Table_Name(unsigned int t);
  const wchar_t* Table_Label(unsigned int t);
  bool Table_IsInternal(unsigned int t);
  unsigned int GetNumberOfRecords(unsigned int t);
  unsigned int GetNumberOfFields(unsigned int t, unsigned int r);
  const wchar_t* Field_Value(unsigned int t, unsigned int r, unsigned int f);
  const wchar_t* Field_Name(unsigned int t, unsigned int r, unsigned int f);
  const wchar_t* Field_Label(unsigned int t, unsigned int r, unsigned int f);
  bool Field_IsInternal(unsigned int t, unsigned int r, unsigned int f);

 protected:
  const zukr::Record* _ErrorResult() override;
  virtual const zukr::Record* _DefaultResult() = 0;
};

// The kind of report is chosen at construction: a person report always takes the BankID form.
class ZUKRCOMM_EXPORT CGetCC : public ZUKRCreditCheckBase, public ZUKRDefaultResult {
 public:
  CGetCC(bool complaint, bool person, bool bankId);
  CGetCC(const CGetCC& other);
  CGetCC& operator=(const CGetCC& other);
  ~CGetCC() override;

  // The company number, or the encrypted person number of a person report.
  void SubjectIdNumber(const wchar_t* number);

 protected:
  int _PreCall() override;
  int _Call() override;
  CCCBaseCmd* _Command() override;
  const zukr::Record* _DefaultResult() override;

  ZUKROwned<CGetCCCommonCmd> command;
  ZUKROwned<zukr::Record> result;  // CDefaultResult
};

// ---- Price list, company watch, person-number decryption --------------------

// Needs no customer id.
class ZUKRCOMM_EXPORT CGetPrice : public ZUKRCreditCheckBase, public ZUKRErrorResult {
 public:
  CGetPrice();
  CGetPrice(const CGetPrice& other);
  CGetPrice& operator=(const CGetPrice& other);
  ~CGetPrice() override;

  void TwoLetterCountryCode(const wchar_t* code);

  unsigned int GetNumberOfItems();
  const wchar_t* GetInternalName(unsigned int i);
  const wchar_t* GetName(unsigned int i);
  const wchar_t* GetCurrency(unsigned int i);
  const wchar_t* GetDescription(unsigned int i);
  double GetPrice(unsigned int i);
  int GetPriceListVersion();
  int GetServiceInfoVersion();
  const wchar_t* GetThreeLetterISOLanguageName();

 protected:
  int _PreCall() override;
  int _Call() override;
  CCCBaseCmd* _Command() override;
  const zukr::Record* _ErrorResult() override;

  ZUKROwned<CGetPriceCmd> command;
  ZUKROwned<zukr::Record> result;  // CPriceResult
};

class ZUKRCOMM_EXPORT CStartWatch : public ZUKRCreditCheckBase, public ZUKRErrorResult {
 public:
  CStartWatch();
  CStartWatch(const CStartWatch& other);
  CStartWatch& operator=(const CStartWatch& other);
  ~CStartWatch() override;

  void CompleteCompanyNumber(const wchar_t* number);
  // Sent only while it is not empty.
  void OptionalCompanyName(const wchar_t* name);

  const wchar_t* GetCompanyNumber();
  bool GetIsWatched();
  const wchar_t* GetWatchStartDateUtc();
  const wchar_t* GetWatchEndDateUtc();

 protected:
  int _PreCall() override;
  int _Call() override;
  CCCBaseCmd* _Command() override;
  const zukr::Record* _ErrorResult() override;

  ZUKROwned<CStartWatchCmd> command;
  ZUKROwned<zukr::Record> result;  // CWatchResult
};

// The decrypted number never reaches the log.
class ZUKRCOMM_EXPORT CDecryptPersonNumber : public ZUKRCreditCheckBase, public ZUKRErrorResult {
 public:
  CDecryptPersonNumber();
  CDecryptPersonNumber(const CDecryptPersonNumber& other);
  CDecryptPersonNumber& operator=(const CDecryptPersonNumber& other);
  ~CDecryptPersonNumber() override;

  void EncryptedPersonNumber(const wchar_t* number);

  const wchar_t* GetPersonNumber();

 protected:
  int _PreCall() override;
  int _Call() override;
  CCCBaseCmd* _Command() override;
  const zukr::Record* _ErrorResult() override;

  ZUKROwned<CDecryptPersonNumberCmd> command;
  ZUKROwned<zukr::Record> result;  // CPersonNumberResult
};

}  // namespace ZUKR_CreditCheck
