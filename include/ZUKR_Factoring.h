// Client of the invoice factoring service: an offer on a delivery of invoices (a ZIP file and
// a description of each invoice), the sale of the delivery's invoices, the delivery's status,
// its receipts as a file, the status changes of sold invoices, and onboarding.
//
// The interface is wide text (const wchar_t*, or one wchar_t) except the two authorization
// setters, which take 8-bit text. Text getters built from an answer return a copy that stays
// valid until the next text getter call on the same object, never null. A result lives from a
// successful Call() to the start of the next one.
#pragma once

#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
struct Record;
namespace factoring {
struct Access;
}  // namespace factoring
}  // namespace zukr

namespace ZUKR_Factoring {

class CRequestFactoringOfferCmd;
class CSellInvoicesCmd;
class CFactoringDeliveryStatusCmd;
class CGetReceiptsCmd;
class CInvoiceStatusUpdatesCmd;
class CStartOnboardingCmd;
class CContinueOnboardingCmd;

// 0 (the default) chooses nothing and sends no key; any other value is taken as 0.
enum FactoringBulkOfferType : int { NoRecourseWhenPossible = 1, AlwaysRecourse = 2 };

// Base of every operation: authorization, customer id, the calling program, the base URL
// ("FactoringApi" / "BaseUrl.SpotFactoring") and the client.
class ZUKRCOMM_EXPORT ZUKRFactoringBase : public ZUKRestBase {
 public:
  ZUKRFactoringBase();
  ZUKRFactoringBase(const ZUKRFactoringBase& other);
  ZUKRFactoringBase& operator=(const ZUKRFactoringBase& other);
  ~ZUKRFactoringBase() override;

  bool SetAuthorizationType(const char* type);
  bool SetAuthorization(const char* credentials);
  // Kept in the ANSI code page: a character outside it does not survive.
  void SetCustomerId(const wchar_t* id);
  void SetProgramName(const wchar_t* name);
  void SetProgramVersion(const wchar_t* version);

 protected:
  bool _UsesToken() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  int _ReInitBaseUrl(int error);
  int _PreCreateClient();
  void _InitBaseUrl();

  ZUKRServiceUrl service;  // baseUrl and lookupError
  ZUKRText authorizationType;
  ZUKRText authorization;
  ZUKRText customerId;
  ZUKRText programName;
  ZUKRText programVersion;

 private:
  friend struct zukr::factoring::Access;
};

// ---- Offer and sale ----------------------------------------------------------

class ZUKRCOMM_EXPORT CRequestFactoringOffer : public ZUKRFactoringBase {
 public:
  CRequestFactoringOffer();
  CRequestFactoringOffer(const CRequestFactoringOffer& other);
  CRequestFactoringOffer& operator=(const CRequestFactoringOffer& other);
  ~CRequestFactoringOffer() override;

  void DeliveryId(const wchar_t* id);
  void BulkOfferTypeSelect(FactoringBulkOfferType type);
  // The ZIP file of the delivery: false when it cannot be seen, and then no file is stored
  // (a Call() without one sends nothing and gives 899).
  bool FileName(const wchar_t* path);
  void AddInvoice(const wchar_t* invoiceId, int attachmentCount, const wchar_t* ediFormat);

  // The first character of the delivery's first status; 0 without one.
  wchar_t GetInitialStatus() const;
  int GetPollingHintMS() const;

 protected:
  int _Call() override;

  ZUKROwned<CRequestFactoringOfferCmd> command;
  ZUKROwned<std::string> filePath;  // null until FileName succeeds
  ZUKROwned<zukr::Record> result;   // FactoringOfferResult
};

class ZUKRCOMM_EXPORT CSellInvoices : public ZUKRFactoringBase {
 public:
  CSellInvoices();
  CSellInvoices(const CSellInvoices& other);
  CSellInvoices& operator=(const CSellInvoices& other);
  ~CSellInvoices() override;

  void DeliveryId(const wchar_t* id);
  void AddInvoice(const wchar_t* invoiceId, double agreedPrice);

  wchar_t GetStatus() const;
  int GetPollingHintMS() const;

 protected:
  int _Call() override;

  ZUKROwned<CSellInvoicesCmd> command;
  ZUKROwned<zukr::Record> result;  // FactoringOfferResult
};

// ---- Delivery status, receipts, invoice status updates -----------------------

class ZUKRCOMM_EXPORT CFactoringDeliveryStatus : public ZUKRFactoringBase {
 public:
  CFactoringDeliveryStatus();
  CFactoringDeliveryStatus(const CFactoringDeliveryStatus& other);
  CFactoringDeliveryStatus& operator=(const CFactoringDeliveryStatus& other);
  ~CFactoringDeliveryStatus() override;

  void DeliveryId(const wchar_t* id);

  const wchar_t* DeliveryId();
  const wchar_t* DeliveryStatus();
  const wchar_t* ValidTo();
  bool Receipt();
  const wchar_t* Message();
  int Invoice_Count();
  const wchar_t* Invoice_Id(int i);
  int Invoice_AttachmentCount(int i);
  double Invoice_AgreedPrice(int i);
  double Invoice_Fee(int i);
  double Invoice_FeeVAT(int i);
  const wchar_t* Invoice_EdiFormat(int i);
  const wchar_t* Invoice_ReasonPhrase(int i);
  const wchar_t* Invoice_Status(int i);

 protected:
  int _Call() override;

  ZUKROwned<CFactoringDeliveryStatusCmd> command;
  ZUKROwned<zukr::Record> result;  // FactoringDeliveryStatusResult
};

// The receipts of a delivery into a file: the one named, or a new temporary file. The file
// is replaced only once the whole answer is written; a failure leaves it as it was.
class ZUKRCOMM_EXPORT CGetReceipts : public ZUKRFactoringBase {
 public:
  CGetReceipts();
  CGetReceipts(const CGetReceipts& other);
  CGetReceipts& operator=(const CGetReceipts& other);
  ~CGetReceipts() override;

  void DeliveryId(const wchar_t* id);
  void FileName(const wchar_t* path);
  // The file to write; null while none is named. After a Call() without a name, the
  // temporary file's full path.
  const wchar_t* FileName() const;

 protected:
  int _Call() override;

  ZUKROwned<CGetReceiptsCmd> command;
};

class ZUKRCOMM_EXPORT CInvoiceStatusUpdates : public ZUKRFactoringBase {
 public:
  CInvoiceStatusUpdates();
  CInvoiceStatusUpdates(const CInvoiceStatusUpdates& other);
  CInvoiceStatusUpdates& operator=(const CInvoiceStatusUpdates& other);
  ~CInvoiceStatusUpdates() override;

  // The point in time from which changes are asked (until then, as the empty text).
  void LastTime(const wchar_t* time);

  int Invoice_Count() const;
  const wchar_t* Invoice_DeliveryId(int i);
  const wchar_t* Invoice_Id(int i);
  const wchar_t* Invoice_Status(int i);
  const wchar_t* Invoice_TimeStamp(int i);
  const wchar_t* Invoice_PaymentRef(int i);

 protected:
  int _Call() override;

  ZUKROwned<CInvoiceStatusUpdatesCmd> command;  // null until LastTime
  ZUKROwned<std::vector<zukr::Record>> result;  // FactoringInvoiceStatusUpdate rows
};

// ---- Onboarding ----------------------------------------------------------------

class ZUKRCOMM_EXPORT CStartOnboarding : public ZUKRFactoringBase {
 public:
  CStartOnboarding();
  CStartOnboarding(const CStartOnboarding& other);
  CStartOnboarding& operator=(const CStartOnboarding& other);
  ~CStartOnboarding() override;

  // The link of the last answer, valid until the next Call(); empty text without one.
  const wchar_t* URL() const;
  // True when the last answer was 409 (the company is registered already).
  bool AlreadyOnboarded() const;

 protected:
  int _Call() override;

  bool alreadyOnboarded = false;
  ZUKROwned<CStartOnboardingCmd> command;
  ZUKROwned<std::wstring> result;
};

// The company's details; every key is sent, an unset one as empty text. The birth place is
// kept but not sent: the service's body has no key for it.
class ZUKRCOMM_EXPORT CContinueOnboarding : public ZUKRFactoringBase {
 public:
  CContinueOnboarding();
  CContinueOnboarding(const CContinueOnboarding& other);
  CContinueOnboarding& operator=(const CContinueOnboarding& other);
  ~CContinueOnboarding() override;

  void CountryCode(const wchar_t* value);
  void BankAccount1(const wchar_t* value);
  void BankAccount2(const wchar_t* value);
  void ContactSSN(const wchar_t* value);
  void BirthPlace(const wchar_t* value);
  void FirstName(const wchar_t* value);
  void LastName(const wchar_t* value);
  void Email(const wchar_t* value);
  void Phone(const wchar_t* value);

  const wchar_t* URL() const;
  bool AlreadyOnboarded() const;

 protected:
  int _Call() override;

  bool alreadyOnboarded = false;
  ZUKROwned<CContinueOnboardingCmd> command;
  ZUKROwned<std::wstring> result;
};

}  // namespace ZUKR_Factoring
