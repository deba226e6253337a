// The migration service: login with user credentials, the list of the user's
// customers, and the uploads that move a company's data into the online product.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"

namespace zukr {
class BatchRecord;
class BatchRecords;
namespace quillomigration {
struct Access;
struct UploadKind;
}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

// The service's INI setting and the texts of the record field codes; the settings part has
// the shape of every service's settings class (ZUKRServiceSettings.h).
class ZUKRCOMM_EXPORT ZUKRQLMiscFunc {
 public:
  ZUKRQLMiscFunc() = default;
  ZUKRQLMiscFunc(const ZUKRQLMiscFunc&) = default;
  ZUKRQLMiscFunc& operator=(const ZUKRQLMiscFunc& other);
  ZUKRQLMiscFunc& operator=(ZUKRQLMiscFunc&& other);
  static void GetBaseUrl(char* buffer, int size);
  static void SetBaseUrl(const char* url);
  // The Swedish text of a field code of the add members, in a buffer of the calling thread
  // that stays valid until the same thread calls again.
  static const char* GetFieldErrorText(int code, unsigned short language);
};

// Texts of these records are library wide text (UTF-8).
struct MigrationValidationError {
  std::string key;
  std::string message;
};

// The service's error answer.
struct MigrationErrorRecord {
  std::string message;
  std::string type;
  int code = -1;  // -1: the answer had no "code"
  std::vector<MigrationValidationError> validationErrors;
};

struct MigrationCustomer {
  std::string name;
  std::string id;
  int number = 0;
  std::string countryId;
  int customerStatus = 0;
  std::string customerRegistrationNumber;
  std::string firstname;
  std::string lastname;
};

// Second base of every operation of the namespace: the base URL in use and the last error answer.
class ZUKRCOMM_EXPORT ZUKRReturnsErrorInfo {
 public:
  ZUKRReturnsErrorInfo();
  ZUKRReturnsErrorInfo(const ZUKRReturnsErrorInfo& other);
  ZUKRReturnsErrorInfo& operator=(const ZUKRReturnsErrorInfo& other);
  virtual ~ZUKRReturnsErrorInfo();

  const char* Get_Message();
  const char* Get_Type();
  int Get_Code();
  unsigned int GetNumberOfValidationErrors();
  const char* GetValidationError_Key(unsigned int index);
  const char* GetValidationError_Message(unsigned int index);
  static const char* GetFieldErrorText(int code, unsigned short language);

 protected:
  virtual ZUKRString* GetTmpStr() = 0;
  virtual int GetHttpStatus() = 0;
  virtual bool UsesToken() = 0;

  int QLErrorCodeToError();
  int _PreCreateClient();
  void _InitBaseUrl();
  int _ReInitBaseUrl(int error);

  ZUKROwned<MigrationErrorRecord> errorRecord;
  ZUKRServiceUrl serviceUrl;

 private:
  // The namespace's access struct (migration_base.h) finishes every answer and replaces the error record.
  friend struct zukr::quillomigration::Access;
};

// Obtains the token of a customer id with the user's stored password.
class ZUKRCOMM_EXPORT CGetToken : public ZUKRUsesCredentials, public ZUKRReturnsErrorInfo {
 public:
  CGetToken();
  CGetToken(const CGetToken& other);
  CGetToken& operator=(const CGetToken& other);
  ~CGetToken() override;

  const char* GetToken();

 protected:
  ZUKRString* GetTmpStr() override;
  int GetHttpStatus() override;
  bool UsesToken() override;
  int _PreCall() override;
  int _Call() override;
  int _ReInitBaseUri(int error) override;

  ZUKROwned<std::string> token;
};

// The customers that the user may work with.
class ZUKRCOMM_EXPORT CGetCustomers : public ZUKRUsesUserData, public ZUKRReturnsErrorInfo {
 public:
  CGetCustomers();
  CGetCustomers(const CGetCustomers& other);
  CGetCustomers& operator=(const CGetCustomers& other);
  ~CGetCustomers() override;

  unsigned int GetNumberOfCustomers();
  const char* GetName(unsigned int index);
  const char* GetId(unsigned int index);
  int GetNumber(unsigned int index);
  const char* GetCountryId(unsigned int index);
  int GetCustomerStatus(unsigned int index);
  const char* GetCustomerRegistrationNumber(unsigned int index);
  const char* GetFirstName(unsigned int index);
  const char* GetLastName(unsigned int index);

 protected:
  ZUKRString* GetTmpStr() override;
  int GetHttpStatus() override;
  bool UsesToken() override;
  int _PreCall() override;
  int _Call() override;
  int _ReInitBaseUri(int error) override;

  ZUKROwned<std::vector<MigrationCustomer>> customers;

 private:
  const MigrationCustomer* _Customer(unsigned int index) const;
};

// Base of the operations that authenticate with the migration token.
class ZUKRCOMM_EXPORT CQLBase : public ZUKRestApiToken, public ZUKRReturnsErrorInfo {
 public:
  CQLBase();
  CQLBase(const CQLBase& other);
  CQLBase& operator=(const CQLBase& other);
  ~CQLBase() override;

 protected:
  ZUKRString* GetTmpStr() override;
  int GetHttpStatus() override;
  bool UsesToken() override;
  int _ReInitBaseUri(int error) override;
  int _CreateClient() override;
};

// What every batch upload shares: the batch, the record being filled, the answer of the
// last successful call, and one upload call. Each upload names its record kind.
class ZUKRCOMM_EXPORT CQLBatchUpload : public CQLBase {
 public:
  CQLBatchUpload(const CQLBatchUpload& other);
  CQLBatchUpload& operator=(const CQLBatchUpload& other);
  ~CQLBatchUpload() override;

  unsigned int GetCount();
  const char* GetFileUploaded();

 protected:
  ZUKRCOMM_NO_EXPORT explicit CQLBatchUpload(const zukr::quillomigration::UploadKind& kind);

  // The setters' one step: the current record is made when there is none, then the field stored.
  bool _SetText(int field, const char* text);
  bool _SetBool(int field, bool value);
  bool _SetInt(int field, int value);
  void _InitRecord();
  int _AddRecord();
  void _ResetRecord();
  void _Reserve(unsigned int count);

  int _PreCall() override;
  int _Call() override;

  std::unique_ptr<zukr::BatchRecords> batch;
  std::unique_ptr<zukr::BatchRecord> currentRecord;
  ZUKROwned<std::string> fileUploaded;

 private:
  const zukr::quillomigration::UploadKind* kind_;
};

class ZUKRCOMM_EXPORT CUploadArticles : public CQLBatchUpload {
 public:
  CUploadArticles();
  CUploadArticles(const CUploadArticles& other);
  CUploadArticles& operator=(const CUploadArticles& other);
  ~CUploadArticles() override;

  bool SetIsActive(bool active);
  bool SetNumber(const char* number);
  bool SetName(const char* name);
  bool SetNameEnglish(const char* name);
  bool SetNetPrice(const char* price);
  bool SetGrossPrice(const char* price);
  bool SetUnitCode(const char* code);
  bool SetUnitName(const char* name);
  bool SetArticleAccountCode(const char* code);
  bool SetArticleAccountName(const char* name);
  bool SetIsQuilloAccountCode(bool isQuilloCode);
  bool SetStockBalance(const char* balance);
  bool SetRotRutType(int type);

  int AddArticle();
  void ResetArticle();
  void Reserve(unsigned int count);

 protected:
  void _InitArticle();
};

// The record of both delivery uploads: a code with a name.
class ZUKRCOMM_EXPORT CQLDeliveryUpload : public CQLBatchUpload {
 public:
  CQLDeliveryUpload(const CQLDeliveryUpload& other);
  CQLDeliveryUpload& operator=(const CQLDeliveryUpload& other);
  ~CQLDeliveryUpload() override;

  bool SetCode(const char* code);
  bool SetName(const char* name);

 protected:
  ZUKRCOMM_NO_EXPORT explicit CQLDeliveryUpload(const zukr::quillomigration::UploadKind& kind);
};

class ZUKRCOMM_EXPORT CUploadDeliveryTerms : public CQLDeliveryUpload {
 public:
  CUploadDeliveryTerms();
  CUploadDeliveryTerms(const CUploadDeliveryTerms& other);
  CUploadDeliveryTerms& operator=(const CUploadDeliveryTerms& other);
  ~CUploadDeliveryTerms() override;

  int AddDeliveryTerm();
  void ResetDeliveryTerm();

 protected:
  void _InitDeliveryTerm();
};

class ZUKRCOMM_EXPORT CUploadDeliveryMethods : public CQLDeliveryUpload {
 public:
  CUploadDeliveryMethods();
  CUploadDeliveryMethods(const CUploadDeliveryMethods& other);
  CUploadDeliveryMethods& operator=(const CUploadDeliveryMethods& other);
  ~CUploadDeliveryMethods() override;

  int AddDeliveryMethod();
  void ResetDeliveryMethod();

 protected:
  void _InitDeliveryMethod();
};

class ZUKRCOMM_EXPORT CUploadCustomers : public CQLBatchUpload {
 public:
  CUploadCustomers();
  CUploadCustomers(const CUploadCustomers& other);
  CUploadCustomers& operator=(const CUploadCustomers& other);
  ~CUploadCustomers() override;

  bool SetCustomerNumber(const char* number);
  bool SetCorporateIdentityNumber(const char* number);
  bool SetContactPersonEmail(const char* email);
  bool SetContactPersonMobile(const char* mobile);
  bool SetContactPersonName(const char* name);
  bool SetContactPersonPhone(const char* phone);
  bool SetCurrencyCode(const char* code);
  bool SetGLN(const char* gln);
  bool SetEmailAddress(const char* email);
  bool SetInvoiceAddress1(const char* address);
  bool SetInvoiceAddress2(const char* address);
  bool SetInvoiceCity(const char* city);
  bool SetInvoiceCountryCode(const char* code);
  bool SetInvoicePostalCode(const char* code);
  bool SetDeliveryCustomerName(const char* name);
  bool SetDeliveryAddress1(const char* address);
  bool SetDeliveryAddress2(const char* address);
  bool SetDeliveryCity(const char* city);
  bool SetDeliveryCountryCode(const char* code);
  bool SetDeliveryPostalCode(const char* code);
  bool SetDeliveryMethodCode(const char* code);
  bool SetDeliveryTermCode(const char* code);
  bool SetName(const char* name);
  bool SetNote(const char* note);
  bool SetReverseChargeOnConstructionServices(bool reverseCharge);
  bool SetMobilePhone(const char* phone);
  bool SetTelephone(const char* phone);
  bool SetTermsOfPaymentCode(const char* code);
  bool SetTermsOfPaymentName(const char* name);
  bool SetVatNumber(const char* number);
  bool SetWwwAddress(const char* address);
  bool SetIsPrivatePerson(bool isPrivatePerson);
  bool SetElectronicReference(const char* reference);

  int AddCustomer();
  void ResetCustomer();
  void Reserve(unsigned int count);

 protected:
  void _InitCustomer();
};

class ZUKRCOMM_EXPORT CUploadSuppliers : public CQLBatchUpload {
 public:
  CUploadSuppliers();
  CUploadSuppliers(const CUploadSuppliers& other);
  CUploadSuppliers& operator=(const CUploadSuppliers& other);
  ~CUploadSuppliers() override;

  bool SetSupplierNumber(const char* number);
  bool SetAddress1(const char* address);
  bool SetAddress2(const char* address);
  bool SetAutomaticPaymentService(bool automatic);
  bool SetSupplierBankAccountNumber(const char* number);
  bool SetSupplierBankBban(const char* bban);
  bool SetSupplierBankBic(const char* bic);
  bool SetSupplierBankCode(const char* code);
  bool SetSupplierBankCountryCode(const char* code);
  bool SetSupplierBankgiroNumber(const char* number);
  bool SetSupplierBankIban(const char* iban);
  bool SetSupplierBankName(const char* name);
  bool SetCity(const char* city);
  bool SetContactPersonEmail(const char* email);
  bool SetContactPersonMobile(const char* mobile);
  bool SetContactPersonName(const char* name);
  bool SetContactPersonPhone(const char* phone);
  bool SetCorporateIdentityNumber(const char* number);
  bool SetCountryCode(const char* code);
  bool SetCurrencyCode(const char* code);
  bool SetEmailAddress(const char* email);
  bool SetMobilePhone(const char* phone);
  bool SetName(const char* name);
  bool SetNote(const char* note);
  bool SetSupplierPlusgiroNumber(const char* number);
  bool SetPostalCode(const char* code);
  bool SetTelephone(const char* phone);
  bool SetTermsOfPaymentCode(const char* code);
  bool SetTermsOfPaymentName(const char* name);
  bool SetWwwAddress(const char* address);
  bool SetBankFeeCode(const char* code);
  bool SetForeignPaymentCode(const char* code);
  bool SetUsesPaymentReferenceNumbers(bool uses);

  int AddSupplier();
  void ResetSupplier();
  void Reserve(unsigned int count);

 protected:
  void _InitSupplier();
};

// The open customer invoices.
class ZUKRCOMM_EXPORT CUploadCustomerLedgerItems : public CQLBatchUpload {
 public:
  CUploadCustomerLedgerItems();
  CUploadCustomerLedgerItems(const CUploadCustomerLedgerItems& other);
  CUploadCustomerLedgerItems& operator=(const CUploadCustomerLedgerItems& other);
  ~CUploadCustomerLedgerItems() override;

  bool SetIsCreditInvoice(bool isCredit);
  bool SetInvoiceNumber(int number);
  bool SetCustomerNumber(const char* number);
  bool SetCustomerName(const char* name);
  bool SetCustomerAddress1(const char* address);
  bool SetCustomerAddress2(const char* address);
  bool SetCustomerCity(const char* city);
  bool SetCustomerCountry(const char* country);
  bool SetCustomerPostalCode(const char* code);
  bool SetInvoiceDate(const char* date);
  bool SetDueDate(const char* date);
  bool SetPaymentReferenceNumber(const char* number);
  bool SetCurrencyCode(const char* code);
  bool SetCurrencyRate(const char* rate);
  bool SetCurrencyRateUnit(int unit);
  bool SetCustomerLedgerAccountNumber(int account);
  bool SetTotalAmountInvoiceCurrency(const char* amount);
  bool SetRemainingAmountInvoiceCurrency(const char* amount);
  bool SetVatAmountHigh(const char* amount);
  bool SetVatAmountMiddle(const char* amount);
  bool SetVatAmountLow(const char* amount);

  int AddLedgerItem();
  void ResetLedgerItem();

 protected:
  void _InitLedgerItem();
};

// The open supplier invoices.
class ZUKRCOMM_EXPORT CUploadSupplierLedgerItems : public CQLBatchUpload {
 public:
  CUploadSupplierLedgerItems();
  CUploadSupplierLedgerItems(const CUploadSupplierLedgerItems& other);
  CUploadSupplierLedgerItems& operator=(const CUploadSupplierLedgerItems& other);
  ~CUploadSupplierLedgerItems() override;

  bool SetInvoiceId(const char* id);
  bool SetIsCreditInvoice(bool isCredit);
  bool SetSupplierInvoiceNumber(const char* number);
  bool SetSupplierNumber(const char* number);
  bool SetSupplierName(const char* name);
  bool SetSupplierCountry(const char* country);
  bool SetSupplierBankCountryCode(const char* code);
  bool SetInvoiceDate(const char* date);
  bool SetDueDate(const char* date);
  bool SetPaymentReferenceNumber(const char* number);
  bool SetPaymentMessage(const char* message);
  bool SetIsUsingTotalVatAmount(bool usesTotal);
  bool SetTotalVatAmount(const char* amount);
  bool SetVatAmountHigh(const char* amount);
  bool SetVatAmountMiddle(const char* amount);
  bool SetVatAmountLow(const char* amount);
  bool SetCurrencyCode(const char* code);
  bool SetCurrencyRate(const char* rate);
  bool SetCurrencyRateUnit(int unit);
  bool SetSupplierLedgerAccountNumber(int account);
  bool SetTotalAmountInvoiceCurrency(const char* amount);
  bool SetRemainingAmountInvoiceCurrency(const char* amount);

  int AddLedgerItem();
  void ResetLedgerItem();

 protected:
  void _InitLedgerItem();
};

// The company's master data with its numbering and VAT settings, sent once.
class ZUKRCOMM_EXPORT CUploadCompanySettings : public CQLBase {
 public:
  CUploadCompanySettings();
  CUploadCompanySettings(const CUploadCompanySettings& other);
  CUploadCompanySettings& operator=(const CUploadCompanySettings& other);
  ~CUploadCompanySettings() override;

  bool SetCorporateIdentityNumber(const char* number);
  bool SetName(const char* name);
  bool SetAddress1(const char* address);
  bool SetAddress2(const char* address);
  bool SetPostalCode(const char* code);
  bool SetCity(const char* city);
  bool SetPhone(const char* phone);
  bool SetMobile(const char* mobile);
  bool SetEmail(const char* email);
  bool SetWeb(const char* address);
  bool SetVatNumber(const char* number);
  bool SetBankgiroNumber(const char* number);
  bool SetPlusgiroNumber(const char* number);
  bool SetResidence(const char* residence);
  bool SetEdiGlnNumber(const char* number);
  bool SetHasFTaxCard(bool hasCard);
  bool SetUsesReversedConstructionVat(bool uses);
  bool SetUsesMiddlemansSaleOfGoodsEc(bool uses);
  bool SetUsesRotReducedInvoicing(bool uses);
  bool SetUsesMoss(bool uses);
  bool SetNextCustomerInvoiceNumber(int number);
  bool SetNextCustomerOrderNumber(int number);
  bool SetNextCustomerQuoteNumber(int number);
  bool ExportApplication(int application);
  bool CompanyType(int type);
  bool CompanyBankBic(const char* bic);
  bool CompanyBankAccountBban(const char* bban);
  bool CompanyBankAccountIban(const char* iban);
  bool VatPeriod(int period);

  const char* GetFileUploaded();

 protected:
  int _Call() override;

  // Never null: the settings are one record of the batch engine's kind.
  std::unique_ptr<zukr::BatchRecord> settings;
  ZUKROwned<std::string> fileUploaded;
};

// The book-keeping of this year and, optionally, of the previous year as files.
class ZUKRCOMM_EXPORT CUploadSieFile : public CQLBase {
 public:
  CUploadSieFile();
  CUploadSieFile(const CUploadSieFile& other);
  CUploadSieFile& operator=(const CUploadSieFile& other);
  ~CUploadSieFile() override;

  bool SetFilePath(const char* path);
  bool SetFilePathPreviousYear(const char* path);
  // The answer of a successful upload is not read, so this stays NULL.
  const char* GetFileUploaded();

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText filePath;
  ZUKRText filePathPreviousYear;
  ZUKROwned<std::string> fileUploaded;
};

// Asks the service to discard the migration.
class ZUKRCOMM_EXPORT CDiscard : public CQLBase {
 public:
  CDiscard();
  CDiscard(const CDiscard& other);
  CDiscard& operator=(const CDiscard& other);
  ~CDiscard() override;

 protected:
  int _Call() override;
};

// Reports the export as complete.
class ZUKRCOMM_EXPORT CCompleteExport : public CQLBase {
 public:
  CCompleteExport();
  CCompleteExport(const CCompleteExport& other);
  CCompleteExport& operator=(const CCompleteExport& other);
  ~CCompleteExport() override;

 protected:
  int _Call() override;
};

}  // namespace ZUKR_QuilloMigration
