// Client of the digital-mailbox service that stands between the company and the mailboxes
// of its customers (paths under "api/v1/kivra/"): the company's sender account (tenant) and
// agreements, the price list, recipient checks and sending a document with its files.
//
// Text is wide (const wchar_t*) at this boundary, except SetAuthorizationType and
// SetAuthorization. A text getter returns a copy that the object keeps until its next text
// getter call. Every Call() drops the previous result and error record as it begins, so
// they survive only a call refused by the input checks.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
struct Record;
namespace kivra {
struct Access;
}  // namespace kivra
}  // namespace zukr

namespace ZUKR_Kivra {

class CActivateCmd;
class CAproveAgreementsCmd;
class CUpdateTenantCmd;
class CUserRecipiantAvailableCmd;
class CRecipiantAvailableUserCmd;
class CUserSendContentCmd;

// Base of every operation: authorization, customer id, base URL, client, the service's
// error record and the one course that every _Call follows.
class ZUKRCOMM_EXPORT ZUKRKivraBase : public ZUKRestBase {
 public:
  ZUKRKivraBase();
  ZUKRKivraBase(const ZUKRKivraBase& other);
  ZUKRKivraBase& operator=(const ZUKRKivraBase& other);
  ~ZUKRKivraBase() override;

  bool SetAuthorizationType(const char* type);
  bool SetAuthorization(const char* credentials);
  void SetCustomerId(const wchar_t* customerId);

  // The error body of the last failed answer; null (0) when there is none.
  const wchar_t* GetError_Type();
  const wchar_t* GetError_Title();
  const wchar_t* GetError_TraceId();
  int GetError_KivraError();

 protected:
  bool _UsesToken() override;
  int _PreCall() override;
  int _ReInitBaseUri(int code) override;
  int _ReInitBaseUrl(int code);
  int _PreCreateClient();
  void _InitBaseUrl();

  ZUKRServiceUrl service;  // baseUrl and lookupError of "KivraService" / "BaseUrl.KivraService"
  ZUKRText authorizationType;
  ZUKRText authorization;
  ZUKRText customerId;
  bool usesAuthorization = true;
  ZUKROwned<zukr::Record> error;  // KivraErrorRecord

 private:
  // The namespace's call course (services/receivables/kivra/kivra_base.h).
  friend struct zukr::kivra::Access;
};

// ---- Tenant and agreements ------------------------------------------------

// Registers the company as a sender, optionally approving the two agreements.
class ZUKRCOMM_EXPORT CActivate : public ZUKRKivraBase {
 public:
  CActivate();
  CActivate(const CActivate& other);
  CActivate& operator=(const CActivate& other);
  ~CActivate() override;

  void DisplayName(const wchar_t* value);
  void LegalName(const wchar_t* value);
  void VatNr(const wchar_t* value);
  void OrgNr(const wchar_t* value);
  void FirstName(const wchar_t* value);
  void LastName(const wchar_t* value);
  void Phone(const wchar_t* value);
  void EmailContactPerson(const wchar_t* value);
  void GeneralEmail(const wchar_t* value);
  void PubAgreement(bool value);
  void TermsAndConditions(bool value);

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKROwned<CActivateCmd> command;
};

// Sends the approval of the agreements together with the company's details.
class ZUKRCOMM_EXPORT CAproveAgreements : public ZUKRKivraBase {
 public:
  CAproveAgreements();
  CAproveAgreements(const CAproveAgreements& other);
  CAproveAgreements& operator=(const CAproveAgreements& other);
  ~CAproveAgreements() override;

  void DisplayName(const wchar_t* value);
  void LegalName(const wchar_t* value);
  void OrgNr(const wchar_t* value);
  void FirstName(const wchar_t* value);
  void LastName(const wchar_t* value);
  void Phone(const wchar_t* value);
  void EmailContactPerson(const wchar_t* value);
  void GeneralEmail(const wchar_t* value);
  void PubAgreement(bool value);
  void TermsAndConditions(bool value);

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKROwned<CAproveAgreementsCmd> command;
};

// Changes the company's details (PATCH).
class ZUKRCOMM_EXPORT CUpdateTenant : public ZUKRKivraBase {
 public:
  CUpdateTenant();
  CUpdateTenant(const CUpdateTenant& other);
  CUpdateTenant& operator=(const CUpdateTenant& other);
  ~CUpdateTenant() override;

  void DisplayName(const wchar_t* value);
  void OrgNr(const wchar_t* value);
  void FirstName(const wchar_t* value);
  void LastName(const wchar_t* value);
  void Phone(const wchar_t* value);
  void EmailContactPerson(const wchar_t* value);
  void GeneralEmail(const wchar_t* value);

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKROwned<CUpdateTenantCmd> command;
};

// The service's prices; sent without authorization. Past the end: null, 0.0.
class ZUKRCOMM_EXPORT CGetPriceList : public ZUKRKivraBase {
 public:
  CGetPriceList();
  CGetPriceList(const CGetPriceList& other);
  CGetPriceList& operator=(const CGetPriceList& other);
  ~CGetPriceList() override;

  unsigned int GetNumberOfItems();
  const wchar_t* GetId(unsigned int index);
  double GetUnitPrice(unsigned int index);

 protected:
  int _Call() override;

  ZUKROwned<zukr::Record> result;
};

// The agreements with a link to each; sent without authorization.
class ZUKRCOMM_EXPORT CGetAgreements : public ZUKRKivraBase {
 public:
  CGetAgreements();
  CGetAgreements(const CGetAgreements& other);
  CGetAgreements& operator=(const CGetAgreements& other);
  ~CGetAgreements() override;

  unsigned int GetNumberOfItems();
  const wchar_t* GetId(unsigned int index);
  const wchar_t* GetUrl(unsigned int index);

 protected:
  int _Call() override;

  ZUKROwned<zukr::Record> result;
};

// The agreements with whether the company has signed each.
class ZUKRCOMM_EXPORT CGetAgreementsToApprove : public ZUKRKivraBase {
 public:
  CGetAgreementsToApprove();
  CGetAgreementsToApprove(const CGetAgreementsToApprove& other);
  CGetAgreementsToApprove& operator=(const CGetAgreementsToApprove& other);
  ~CGetAgreementsToApprove() override;

  unsigned int GetNumberOfItems();
  const wchar_t* GetId(unsigned int index);
  const wchar_t* GetUrl(unsigned int index);
  bool GetApproved(unsigned int index);

 protected:
  int _Call() override;

  ZUKROwned<zukr::Record> result;
};

// ---- Recipient checks -----------------------------------------------------
//
// Authorization and customer id travel only when a customer id is set. Identifiers added
// stay: every Call() sends all of them. Past the end a getter gives empty text, not null.

class ZUKRCOMM_EXPORT CUserRecipiantAvailable : public ZUKRKivraBase {
 public:
  CUserRecipiantAvailable();
  CUserRecipiantAvailable(const CUserRecipiantAvailable& other);
  CUserRecipiantAvailable& operator=(const CUserRecipiantAvailable& other);
  ~CUserRecipiantAvailable() override;

  void AddSsn(const wchar_t* ssn);
  unsigned int GetNumberOfSsns();
  const wchar_t* GetSsn(unsigned int index);

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKROwned<CUserRecipiantAvailableCmd> command;
  ZUKROwned<zukr::Record> result;
};

class ZUKRCOMM_EXPORT CRecipiantAvailableUser : public ZUKRKivraBase {
 public:
  CRecipiantAvailableUser();
  CRecipiantAvailableUser(const CRecipiantAvailableUser& other);
  CRecipiantAvailableUser& operator=(const CRecipiantAvailableUser& other);
  ~CRecipiantAvailableUser() override;

  void Add(const wchar_t* identifier);
  // true: the identifiers are e-mail addresses; false: personal identity numbers.
  void SetEmail(bool email);
  unsigned int GetNumberOf();
  const wchar_t* Get(unsigned int index);

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKROwned<CRecipiantAvailableUserCmd> command;
  ZUKROwned<zukr::Record> result;
};

// ---- Sending content ------------------------------------------------------

// What AddFile reports (4 is not used).
enum FileError { NoError = 0, NoFilePath = 1, FileNotRead = 2, NoContentType = 3, NoFileName = 5 };

// One document to one recipient, with its files (read when added) and, for an invoice,
// its payment details. Every Payment_ setter marks the payment as given.
class ZUKRCOMM_EXPORT CUserSendContent : public ZUKRKivraBase {
 public:
  CUserSendContent();
  CUserSendContent(const CUserSendContent& other);
  CUserSendContent& operator=(const CUserSendContent& other);
  ~CUserSendContent() override;

  void Ssn(const wchar_t* value);
  void Email(const wchar_t* value);
  void Subject(const wchar_t* value);
  void Generated_at(const wchar_t* value);
  void Type(const wchar_t* value);
  void Retain(bool value);
  void Retention_time(const wchar_t* value);
  void Tenant_info(const wchar_t* value);
  void Nr_attachments(int value);
  void Payment_Payable(bool value);
  void Payment_Currency(const wchar_t* value);
  void Payment_Due_date(const wchar_t* value);
  void Payment_Total_owed(const wchar_t* value);
  void Payment_Type(const wchar_t* value);
  void Payment_Method(const wchar_t* value);
  void Payment_Account(const wchar_t* value);
  void Payment_Reference(const wchar_t* value);
  void Payment_Variable_amount(bool value);
  void Payment_Min_amount(const wchar_t* value);
  void Invoice_reference(const wchar_t* value);

  FileError AddFile(const wchar_t* path, const wchar_t* name, const wchar_t* contentType);

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKROwned<CUserSendContentCmd> command;
};

}  // namespace ZUKR_Kivra
