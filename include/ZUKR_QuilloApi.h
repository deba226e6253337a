// Client of the online accounting product's REST interface (paths under "v2/"): company
// settings, registers read page by page, customer-invoice payments and inbound e-invoices.
//
// Every operation: set the authorization (scheme and credentials) and the inputs, Call(),
// then read the getters. Results stay readable until the next successful Call().
#pragma once

#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
// The record type behind the error record, the page description, the company settings and the
// payment answer. Which table a record follows is told only by the comments beside the fields, so
// the compiler does not notice a record built from the wrong table. The type is incomplete here;
// code that reads its members has to include the full definition.
struct Record;
namespace quilloapi {
// Declared ahead because the friend declarations below name it with its full namespace. A friend
// named that way must already be known, so those classes do not compile without this line.
struct Access;
}  // namespace quilloapi
}  // namespace zukr

namespace ZUKR_QuilloApi {

class CGetPaginatedCmd;
// Incomplete in this header, so a user of the lists cannot look inside. ZUKRPaginated owns one
// through result, and its meta points into the same object.
struct PagedResult;

// The "BaseUrl" key of the INI section "QuilloApi".
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRFJMiscFunc);

// Base of every operation of the namespace: authorization, base URL, client, the
// service's error record and the one call sequence that every _Call follows.
class ZUKRCOMM_EXPORT ZUKRFjApiBase : public ZUKRestBase {
 public:
  ZUKRFjApiBase();
  ZUKRFjApiBase(const ZUKRFjApiBase& other);
  ZUKRFjApiBase& operator=(const ZUKRFjApiBase& other);
  // The override compiles only because the destructor of ZUKRestBase is virtual, so an operation
  // may be deleted through a pointer to either base.
  ~ZUKRFjApiBase() override;

  bool SetAuthorizationType(const char* type);
  // Takes the credentials without the scheme, which has its own setter and field. Changing to
  // another scheme therefore takes both setters before the next Call().
  bool SetAuthorization(const char* credentials);

  // The error record of the last failed answer (it outlives later successful calls).
  int GetErrorCode();
  // A text here does not prove that the latest call failed. If call A fails with a record and call
  // B then succeeds, this still returns the message of A. Take success or failure from the result
  // of the call, and read the record only after a failure.
  const char* GetDeveloperErrorMessage();
  const char* GetErrorId();

 protected:
  bool _UsesToken() override;
  // ZUKRPaginated, CPostCustomerInvoicePayment and CGetTavrixInbound override this again. An
  // override replaces the inherited step, so the preparation done here takes place for them only
  // as far as their version calls this one.
  int _PreCall() override;
  // Easily confused with _ReInitBaseUrl below. This one is virtual and is what the code of
  // ZUKRestBase reaches; the other is an ordinary member that has to be called by name.
  int _ReInitBaseUri(int error) override;
  int _ReInitBaseUrl(int error);
  // Not virtual, and neither are _ReInitBaseUrl, _InitBaseUrl and _TranslateQlErrorCode. A
  // function of the same name in an operation would merely hide it: calls made from this class
  // would still arrive here.
  int _PreCreateClient();
  void _InitBaseUrl();
  // Receives neither a status nor an answer, so whatever it translates must already be stored in
  // the object when it is called.
  int _TranslateQlErrorCode();

  // The classes are exported with their data members visible, and hosts create the objects
  // themselves. Adding, removing or reordering fields changes size and offsets, so library and
  // hosts must then be rebuilt together.
  ZUKRServiceUrl service;  // baseUrl and lookupError of "QuilloApi" / "BaseUrl.quillo.Api"
  ZUKRText authorizationType;
  ZUKRText authorization;
  // Kept apart from the results in the derived classes, so a failed answer can be recorded here
  // without giving up the data of the last good call.
  ZUKROwned<zukr::Record> errorRecord;  // ApiErrorRecord

 private:
  // The namespace's call machinery (services/accounting/quilloapi/api_access.h).
  friend struct zukr::quilloapi::Access;
};

// ---- Paged register reads ------------------------------------------------
//
// One engine for every list: a list is its command (path, filter, own parameters), the
// table of its row records and one-line getters that read a member of row i (and, for a
// list inside a row, of its entry j). Out of range: null, 0, false or 0.0.
class ZUKRCOMM_EXPORT ZUKRPaginated : public ZUKRFjApiBase {
 public:
  ZUKRPaginated();
  // Copying needs care because of meta: a plain member-by-member copy would take over the raw
  // pointer, which then aims at the record inside the other object's result and dangles once that
  // object is destroyed or called again.
  ZUKRPaginated(const ZUKRPaginated& other);
  // The lists below declare copy operations and a destructor but no move, which suppresses the
  // implicit one. Applying std::move to a CGetUnits, for example, still selects its copy
  // constructor, rows included. A list gets a cheap move only by declaring its own.
  ZUKRPaginated(ZUKRPaginated&& other);
  ZUKRPaginated& operator=(const ZUKRPaginated& other);
  // A move does not empty a raw pointer by itself. With a memberwise move the source would keep a
  // meta that points into a result it no longer owns.
  ZUKRPaginated& operator=(ZUKRPaginated&& other);
  ~ZUKRPaginated() override;

  // An input that stays in the object for later calls. GetMeta_CurrentPage is not its counterpart:
  // that getter reads what the service answered, and gives 0 while there is no page description,
  // whatever was set here.
  bool SetPage(int page);
  bool SetPageSize(int pageSize);

  // The page description of the last successful call; 0 and null after any later Call().
  int GetMeta_CurrentPage();
  int GetMeta_PageSize();
  // Copy this into a local variable before looping over pages. Say it reads 3 and the call for
  // page 2 fails: from then on it reads 0, and a loop that tests page <=
  // GetMeta_TotalNumberOfPages() ends as if all pages had been read.
  int GetMeta_TotalNumberOfPages();
  // Belongs to the page description, unlike GetNumberOfItems, which counts the rows held. After a
  // call that gave 50 rows and a failed one following it, this reads 0 while GetNumberOfItems
  // still returns 50.
  int GetMeta_TotalNumberOfResults();
  const char* GetMeta_ServerTimeUtc();

  // Rows of the last successful call (kept across failed ones).
  unsigned int GetNumberOfItems();

 protected:
  // Clears meta before anything is sent, because the coming call may replace the result it points
  // into. A list that overrides _PreCall again has to call this version, or the page getters may
  // read a record that has been released.
  int _PreCall() override;
  // Does not own the record. Any code that replaces or releases result has to reset or re-aim this
  // pointer in the same step.
  const zukr::Record* meta = nullptr;  // PageMeta of `result`; null after every _PreCall
  int page = 0;
  int pageSize = 0;
  // Holds rows and page description together, so both are replaced by one exchange and cannot come
  // from different answers. Copy a text that a getter returned if it has to outlive the next
  // successful call.
  ZUKROwned<PagedResult> result;

 private:
  // Repeated although the base has the same line: friendship is not inherited. The base's line
  // opens the base's members, this one opens page, pageSize, meta and result. Fields that a list
  // adds itself, such as an id, stay closed to Access, so the list's own _Call has to hand them
  // over.
  friend struct zukr::quilloapi::Access;
};

// Delivery methods, delivery terms, units: rows of "Name", "Code", "Id" (units: "Abbreviation").
class ZUKRCOMM_EXPORT CGetDeliveryMethods : public ZUKRPaginated {
 public:
  CGetDeliveryMethods();
  CGetDeliveryMethods(const CGetDeliveryMethods& other);
  CGetDeliveryMethods& operator=(const CGetDeliveryMethods& other);
  ~CGetDeliveryMethods() override;

  // Rows are numbered from 0. The index is unsigned, so a negative number becomes very large: with
  // no rows, GetNumberOfItems() - 1 is 4294967295 for a 32-bit unsigned int, which is out of range
  // and gives null.
  const char* GetName(unsigned int i);
  const char* GetCode(unsigned int i);
  const char* GetId(unsigned int i);

 protected:
  // Protected, so a host has to go through Call(), which runs _PreCall first. Calling _Call
  // directly from a derived class would skip the reset of meta.
  int _Call() override;
};

// Shares only ZUKRPaginated with the other lists. The row getters are not virtual and not part of
// that base, so code holding a ZUKRPaginated pointer can set pages and count rows but needs the
// concrete type to read them.
class ZUKRCOMM_EXPORT CGetDeliveryTerms : public ZUKRPaginated {
 public:
  CGetDeliveryTerms();
  CGetDeliveryTerms(const CGetDeliveryTerms& other);
  CGetDeliveryTerms& operator=(const CGetDeliveryTerms& other);
  ~CGetDeliveryTerms() override;

  const char* GetName(unsigned int i);
  const char* GetCode(unsigned int i);
  const char* GetId(unsigned int i);

 protected:
  int _Call() override;
};

class ZUKRCOMM_EXPORT CGetUnits : public ZUKRPaginated {
 public:
  CGetUnits();
  CGetUnits(const CGetUnits& other);
  CGetUnits& operator=(const CGetUnits& other);
  ~CGetUnits() override;

  const char* GetName(unsigned int i);
  const char* GetCode(unsigned int i);
  const char* GetId(unsigned int i);
  const char* GetAbbreviation(unsigned int i);

 protected:
  int _Call() override;
};

// ---- Customer invoices and their book-keeping events ---------------------

// Customer invoices: one by id, or those changed since a time (a parameter of their own,
// ordered by "ModifiedUtc"); each with its rows, persons, VAT breakdown and attachments.
class ZUKRCOMM_EXPORT CGetCustomerInvoices : public ZUKRPaginated {
 public:
  CGetCustomerInvoices();
  CGetCustomerInvoices(const CGetCustomerInvoices& other);
  CGetCustomerInvoices& operator=(const CGetCustomerInvoices& other);
  ~CGetCustomerInvoices() override;

  // The value stays stored between calls. While a non-empty id is held, the time given to
  // SetModifiedUtc has no effect, so an object used to fetch one invoice does not become a read of
  // changes just by setting a time.
  bool SetId(const char* id);
  bool SetModifiedUtc(const char* time);

  // Reads the id from row i of the answer. It does not return the text given to SetId, and gives
  // null before the first successful call.
  const char* GetId(unsigned int i);
  bool GetEuThirdParty(unsigned int i);
  bool GetIsCreditInvoice(unsigned int i);
  const char* GetCurrencyCode(unsigned int i);
  double GetCurrencyRate(unsigned int i);
  const char* GetCreatedByUserId(unsigned int i);
  // Amounts are binary floating point, and most decimal fractions are not exact in it: 0.1 + 0.2
  // gives 0.30000000000000004. Round to the currency's decimals before comparing totals with sums
  // of rows.
  double GetTotalAmount(unsigned int i);
  double GetTotalVatAmount(unsigned int i);
  double GetTotalRoundings(unsigned int i);
  double GetTotalAmountInvoiceCurrency(unsigned int i);
  double GetTotalVatAmountInvoiceCurrency(unsigned int i);
  const char* GetCustomerId(unsigned int i);
  const char* GetInvoiceDate(unsigned int i);
  const char* GetDueDate(unsigned int i);
  const char* GetDeliveryDate(unsigned int i);
  int GetRotReducedInvoicingType(unsigned int i);
  double GetRotReducedInvoicingAmount(unsigned int i);
  double GetRotReducedInvoicingPercent(unsigned int i);
  const char* GetRotReducedInvoicingPropertyName(unsigned int i);
  const char* GetRotReducedInvoicingOrgNumber(unsigned int i);
  bool GetRotReducedInvoicingAutomaticDistribution(unsigned int i);
  const char* GetElectronicReference(unsigned int i);
  const char* GetElectronicAddress(unsigned int i);
  const char* GetEdiServiceDelivererId(unsigned int i);
  const char* GetOurReference(unsigned int i);
  const char* GetYourReference(unsigned int i);
  const char* GetInvoiceCustomerName(unsigned int i);
  const char* GetInvoiceAddress1(unsigned int i);
  const char* GetInvoiceAddress2(unsigned int i);
  const char* GetInvoicePostalCode(unsigned int i);
  const char* GetInvoiceCity(unsigned int i);
  const char* GetInvoiceCountryCode(unsigned int i);
  const char* GetDeliveryCustomerName(unsigned int i);
  const char* GetDeliveryAddress1(unsigned int i);
  const char* GetDeliveryAddress2(unsigned int i);
  const char* GetDeliveryPostalCode(unsigned int i);
  const char* GetDeliveryCity(unsigned int i);
  const char* GetDeliveryCountryCode(unsigned int i);
  const char* GetDeliveryMethodName(unsigned int i);
  const char* GetDeliveryTermName(unsigned int i);
  const char* GetDeliveryMethodCode(unsigned int i);
  const char* GetDeliveryTermCode(unsigned int i);
  bool GetCustomerIsPrivatePerson(unsigned int i);
  const char* GetTermsOfPaymentId(unsigned int i);
  const char* GetCustomerEmail(unsigned int i);
  // A number here, while the customer number, the voucher number and the payment reference below
  // are texts. Keep those as texts, since converting them would lose leading zeros.
  int GetInvoiceNumber(unsigned int i);
  const char* GetCustomerNumber(unsigned int i);
  const char* GetPaymentReferenceNumber(unsigned int i);
  int GetRotPropertyType(unsigned int i);
  bool GetHasTavrixError(unsigned int i);
  bool GetIsNotDelivered(unsigned int i);
  bool GetReverseChargeOnConstructionServices(unsigned int i);
  double GetWorkHouseOtherCosts(unsigned int i);
  double GetRemainingAmount(unsigned int i);
  double GetRemainingAmountInvoiceCurrency(unsigned int i);
  const char* GetReferringInvoiceId(unsigned int i);
  const char* GetCreatedFromOrderId(unsigned int i);
  const char* GetCreatedFromDraftId(unsigned int i);
  const char* GetVoucherNumber(unsigned int i);
  const char* GetVoucherId(unsigned int i);
  const char* GetCreatedUtc(unsigned int i);
  const char* GetModifiedUtc(unsigned int i);
  bool GetReversedConstructionVatInvoicing(unsigned int i);
  bool GetIncludesVat(unsigned int i);
  int GetSendType(unsigned int i);
  // The upper limit for j in the GetRow_ getters, valid for this invoice alone. With 3 rows in
  // invoice 0 and 1 in invoice 1, (0, 2) is a row, while (1, 2) is out of range and reads null, 0,
  // false or 0.0.
  unsigned int GetNumberOfRows(unsigned int i);
  const char* GetRow_Id(unsigned int i, unsigned int j);
  const char* GetRow_ArticleNumber(unsigned int i, unsigned int j);
  const char* GetRow_ArticleId(unsigned int i, unsigned int j);
  // An out-of-range index gives 0.0, which is also a possible amount. Compare j with
  // GetNumberOfRows(i) first; the value alone cannot show that the row is absent.
  double GetRow_AmountNoVat(unsigned int i, unsigned int j);
  double GetRow_PercentVat(unsigned int i, unsigned int j);
  // A member of the row and not the index j. Use j to walk through the rows and do not pass this
  // number back as an index.
  int GetRow_LineNumber(unsigned int i, unsigned int j);
  bool GetRow_IsTextRow(unsigned int i, unsigned int j);
  const char* GetRow_Text(unsigned int i, unsigned int j);
  double GetRow_UnitPrice(unsigned int i, unsigned int j);
  const char* GetRow_UnitAbbreviation(unsigned int i, unsigned int j);
  const char* GetRow_UnitAbbreviationEnglish(unsigned int i, unsigned int j);
  double GetRow_DiscountPercentage(unsigned int i, unsigned int j);
  double GetRow_Quantity(unsigned int i, unsigned int j);
  bool GetRow_IsWorkCost(unsigned int i, unsigned int j);
  bool GetRow_IsVatFree(unsigned int i, unsigned int j);
  const char* GetRow_CostCenterItemId1(unsigned int i, unsigned int j);
  const char* GetRow_CostCenterItemId2(unsigned int i, unsigned int j);
  const char* GetRow_CostCenterItemId3(unsigned int i, unsigned int j);
  const char* GetRow_UnitId(unsigned int i, unsigned int j);
  const char* GetRow_ProjectId(unsigned int i, unsigned int j);
  int GetRow_WorkCostType(unsigned int i, unsigned int j);
  double GetRow_WorkHours(unsigned int i, unsigned int j);
  double GetRow_MaterialCosts(unsigned int i, unsigned int j);
  bool GetRow_IsDiscountInFixedAmount(unsigned int i, unsigned int j);
  double GetRow_DiscountFixedAmount(unsigned int i, unsigned int j);
  // Persons, VAT breakdown and attachments are lists of their own beside the rows, each with its
  // own count. An index j that is valid in one says nothing about the others.
  unsigned int GetNumberOfPersons(unsigned int i);
  const char* GetPerson_Ssn(unsigned int i, unsigned int j);
  double GetPerson_Amount(unsigned int i, unsigned int j);
  unsigned int GetNumberOfVatSpecification(unsigned int i);
  double GetVatSpecification_AmountInvoiceCurrency(unsigned int i, unsigned int j);
  double GetVatSpecification_VatAmountInvoiceCurrency(unsigned int i, unsigned int j);
  double GetVatSpecification_VatPercent(unsigned int i, unsigned int j);
  unsigned int GetNumberOfSalesDocumentAttachments(unsigned int i);
  // The entry itself is a text, so there is one getter for it and no member names as with rows or
  // persons.
  const char* GetAttachment_Str(unsigned int i, unsigned int j);

 protected:
  int _Call() override;

  ZUKRText id;
  // Used when id is empty. Being a field, it keeps its value over later calls, so a repeated read
  // of changes has to set a newer time itself.
  ZUKRText modifiedUtc;
};

// Book-keeping events of customer invoices: those of one bank transaction, else of one
// voucher, else those changed since a time (ordered by "CreatedUtc").
class ZUKRCOMM_EXPORT CGetCustomerInvoicesBookKeepingEvents : public ZUKRPaginated {
 public:
  CGetCustomerInvoicesBookKeepingEvents();
  CGetCustomerInvoicesBookKeepingEvents(const CGetCustomerInvoicesBookKeepingEvents& other);
  CGetCustomerInvoicesBookKeepingEvents& operator=(const CGetCustomerInvoicesBookKeepingEvents& other);
  ~CGetCustomerInvoicesBookKeepingEvents() override;

  bool SetModifiedUtc(const char* time);
  bool SetVoucherId(const char* id);
  // The strongest of the three selections: when a bank transaction and a voucher are both set, the
  // transaction decides and the voucher is ignored. Inputs stay stored, so a leftover transaction
  // id also overrides a voucher set later.
  bool SetBankTransactionId(const char* id);

  const char* GetInvoiceId(unsigned int i);
  const char* GetVoucherId(unsigned int i);
  const char* GetEventDate(unsigned int i);
  // The time by which a read of changes is ordered. The rows offer no modification time, although
  // the input is called ModifiedUtc.
  const char* GetCreatedUtc(unsigned int i);
  const char* GetInvoiceCurrencyCode(unsigned int i);
  // Amounts come in pairs, one in the invoice's currency and one in the base currency. Do not add
  // values from the two series; GetInvoiceCurrencyCode belongs to the first.
  double GetTotalAmountInvoiceCurrency(unsigned int i);
  double GetTotalAmountBaseCurrency(unsigned int i);
  double GetRemainingAmountInvoiceCurrency(unsigned int i);
  double GetRemainingAmountBaseCurrency(unsigned int i);
  const char* GetBankTransactionId(unsigned int i);
  double GetBankTransactionEventAmount(unsigned int i);
  const char* GetBankTransactionEventAmountCurrency(unsigned int i);
  double GetBankTransactionEventOriginalAmount(unsigned int i);
  const char* GetBankTransactionEventOriginalAmountCurrency(unsigned int i);
  double GetBankTransactionEventCharge(unsigned int i);
  const char* GetBankTransactionEventChargeCurrency(unsigned int i);
  double GetBankTransactionEventExchangeRate(unsigned int i);
  // Out of range this gives 0 like the other integers, so check i against GetNumberOfItems()
  // before treating 0 as an event type.
  int GetBookkeepingEventType(unsigned int i);
  double GetRoundingAmount(unsigned int i);
  const char* GetBankAccountId(unsigned int i);
  int GetBankTransactionOrigin(unsigned int i);
  double GetChangeValueBaseCurrency(unsigned int i);
  double GetChangeValueInvoiceCurrency(unsigned int i);
  double GetBankAmountBaseCurrency(unsigned int i);
  double GetRoundingAmountInvoiceCurrency(unsigned int i);

 protected:
  int _Call() override;

  // The fields stand in the reverse of their precedence: this one counts only when both ids below
  // are empty.
  ZUKRText modifiedUtc;
  ZUKRText voucherId;
  ZUKRText bankTransactionId;
};

// ---- Projects, cost centres, fiscal years --------------------------------

// Projects: one by id, or those modified since a time ("ModifiedUtc"), in that order.
class ZUKRCOMM_EXPORT CGetProjects : public ZUKRPaginated {
 public:
  CGetProjects();
  CGetProjects(const CGetProjects& other);
  CGetProjects& operator=(const CGetProjects& other);
  ~CGetProjects() override;

  bool SetId(const char* id);
  bool SetModifiedUtc(const char* time);

  const char* GetId(unsigned int i);
  // A text, unlike GetNumber of CGetCostCenters, which returns an int. The two cannot share code
  // that expects one type.
  const char* GetNumber(unsigned int i);
  const char* GetName(unsigned int i);
  const char* GetStartDate(unsigned int i);
  const char* GetEndDate(unsigned int i);
  const char* GetCustomerId(unsigned int i);
  const char* GetCustomerName(unsigned int i);
  const char* GetNotes(unsigned int i);
  int GetStatus(unsigned int i);
  const char* GetModifiedUtc(unsigned int i);

 protected:
  int _Call() override;

  // Empty means that no single project is asked for, and modifiedUtc then selects.
  ZUKRText id;
  ZUKRText modifiedUtc;
};

// Cost centres, each with its items (no filter).
class ZUKRCOMM_EXPORT CGetCostCenters : public ZUKRPaginated {
 public:
  CGetCostCenters();
  CGetCostCenters(const CGetCostCenters& other);
  CGetCostCenters& operator=(const CGetCostCenters& other);
  ~CGetCostCenters() override;

  const char* GetName(unsigned int i);
  int GetNumber(unsigned int i);
  bool GetIsActive(unsigned int i);
  const char* GetId(unsigned int i);
  // A centre may have none. With 2 items in centre 0 and none in centre 1, (0, 1) is an item and
  // (1, 0) reads null or false.
  unsigned int GetNumberOfCostCenterItems(unsigned int i);
  const char* GetCostCenterItem_CostCenterId(unsigned int i, unsigned int j);
  const char* GetCostCenterItem_Id(unsigned int i, unsigned int j);
  const char* GetCostCenterItem_Name(unsigned int i, unsigned int j);
  const char* GetCostCenterItem_ShortName(unsigned int i, unsigned int j);
  // Separate from GetIsActive(i), which reads the centre's own flag. False is also the answer for
  // an index out of range.
  bool GetCostCenterItem_IsActive(unsigned int i, unsigned int j);
  const char* GetCostCenterItem_CreatedUtc(unsigned int i, unsigned int j);

 protected:
  int _Call() override;
};

// Fiscal years (no filter).
class ZUKRCOMM_EXPORT CGetFiscalYears : public ZUKRPaginated {
 public:
  CGetFiscalYears();
  CGetFiscalYears(const CGetFiscalYears& other);
  CGetFiscalYears& operator=(const CGetFiscalYears& other);
  ~CGetFiscalYears() override;

  const char* GetId(unsigned int i);
  const char* GetStartDate(unsigned int i);
  const char* GetEndDate(unsigned int i);
  // False both for an open year and for a row that does not exist. Check the index before
  // concluding from false that a year may be booked in.
  bool GetIsLockedForAccounting(unsigned int i);
  int GetBookkeepingMethod(unsigned int i);

 protected:
  int _Call() override;
};

// ---- Terms of payment, bank accounts, articles, customers -----------------
//
// Lists that select by id or change time take the id first: a non-empty id wins.

// Terms of payment, all of them (no filter).
class ZUKRCOMM_EXPORT CGetTermsOfPayments : public ZUKRPaginated {
 public:
  CGetTermsOfPayments();
  CGetTermsOfPayments(const CGetTermsOfPayments& other);
  CGetTermsOfPayments& operator=(const CGetTermsOfPayments& other);
  ~CGetTermsOfPayments() override;

  const char* GetId(unsigned int i);
  const char* GetName(unsigned int i);
  const char* GetNameEnglish(unsigned int i);
  // 0 may be a real number of days or the answer for a missing row; the count of rows tells them
  // apart.
  int GetNumberOfDays(unsigned int i);
  int GetTermsOfPaymentTypeId(unsigned int i);
  const char* GetTermsOfPaymentTypeText(unsigned int i);
  bool GetAvailableForSales(unsigned int i);
  bool GetAvailableForPurchase(unsigned int i);

 protected:
  int _Call() override;
};

// Bank accounts: one by id, or those modified since a time ("ModifiedUtc"), in that order.
class ZUKRCOMM_EXPORT CGetBankAccounts : public ZUKRPaginated {
 public:
  CGetBankAccounts();
  CGetBankAccounts(const CGetBankAccounts& other);
  CGetBankAccounts& operator=(const CGetBankAccounts& other);
  ~CGetBankAccounts() override;

  bool SetId(const char* id);
  bool SetModifiedUtc(const char* time);

  const char* GetBank(unsigned int i);
  // The type as a number; GetBankAccountTypeDescription gives a text for the same row. Base
  // decisions on the number, and do not parse the text.
  int GetBankAccountType(unsigned int i);
  const char* GetBankAccountTypeDescription(unsigned int i);
  const char* GetBban(unsigned int i);
  const char* GetIban(unsigned int i);
  const char* GetName(unsigned int i);
  const char* GetId(unsigned int i);
  bool GetIsActive(unsigned int i);
  int GetLedgerAccountNumber(unsigned int i);
  bool GetHasActiveBankAgreement(unsigned int i);
  bool GetIsDefaultChequeAccount(unsigned int i);
  const char* GetCurrencyCode(unsigned int i);
  const char* GetModifiedUtc(unsigned int i);

 protected:
  int _Call() override;

  ZUKRText id;
  ZUKRText modifiedUtc;
};

// Articles: one by id, or those changed since a time ("ChangedUtc"); prices with two
// decimals on request. Each article has its labels.
class ZUKRCOMM_EXPORT CGetArticles : public ZUKRPaginated {
 public:
  CGetArticles();
  CGetArticles(const CGetArticles& other);
  CGetArticles& operator=(const CGetArticles& other);
  ~CGetArticles() override;

  // An input that applies to the whole request and not to a single article. It stays on until it
  // is set back to false.
  bool SetShowPricesWithTwoDecimals(bool show);
  bool SetId(const char* id);
  bool SetModifiedUtc(const char* time);

  const char* GetId(unsigned int i);
  bool GetIsActive(unsigned int i);
  const char* GetNumber(unsigned int i);
  const char* GetName(unsigned int i);
  const char* GetNameEnglish(unsigned int i);
  double GetNetPrice(unsigned int i);
  double GetGrossPrice(unsigned int i);
  const char* GetCodingId(unsigned int i);
  const char* GetCodingName(unsigned int i);
  const char* GetUnitId(unsigned int i);
  const char* GetUnitName(unsigned int i);
  const char* GetUnitAbbreviation(unsigned int i);
  double GetStockBalance(unsigned int i);
  const char* GetStockBalanceManuallyChangedUtc(unsigned int i);
  double GetStockBalanceReserved(unsigned int i);
  double GetStockBalanceAvailable(unsigned int i);
  const char* GetChangedUtc(unsigned int i);
  int GetHouseWorkType(unsigned int i);
  double GetPurchasePrice(unsigned int i);
  const char* GetPurchasePriceManuallyChangedUtc(unsigned int i);
  bool GetSendToWebshop(unsigned int i);
  bool GetUsesMoss(unsigned int i);
  // The limit for j in the GetLabel_ getters of article i. It is 0 when i itself is out of range,
  // so a loop over the labels simply does not run.
  unsigned int GetNumberOfLabels(unsigned int i);
  const char* GetLabel_Id(unsigned int i, unsigned int j);
  const char* GetLabel_Name(unsigned int i, unsigned int j);
  const char* GetLabel_Description(unsigned int i, unsigned int j);

 protected:
  int _Call() override;

  ZUKRText id;
  ZUKRText modifiedUtc;
  bool showPricesWithTwoDecimals = false;
};

// Article account codings: one by id, or those changed since a time ("ChangedUtc").
class ZUKRCOMM_EXPORT CGetArticleAccountCodings : public ZUKRPaginated {
 public:
  CGetArticleAccountCodings();
  CGetArticleAccountCodings(const CGetArticleAccountCodings& other);
  CGetArticleAccountCodings& operator=(const CGetArticleAccountCodings& other);
  ~CGetArticleAccountCodings() override;

  bool SetId(const char* id);
  bool SetModifiedUtc(const char* time);

  const char* GetId(unsigned int i);
  const char* GetName(unsigned int i);
  const char* GetNameEnglish(unsigned int i);
  const char* GetType(unsigned int i);
  // A text, while GetVatRatePercent below gives a number. Calculate with the latter.
  const char* GetVatRate(unsigned int i);
  bool GetIsActive(unsigned int i);
  double GetVatRatePercent(unsigned int i);
  // Account numbers are plain integers, so 0 is what a missing row gives. Do not book on a 0
  // without having checked i.
  int GetDomesticSalesSubjectToReversedConstructionVatAccountNumber(unsigned int i);
  int GetDomesticSalesSubjectToVatAccountNumber(unsigned int i);
  int GetDomesticSalesVatExemptAccountNumber(unsigned int i);
  int GetForeignSalesSubjectToMossAccountNumber(unsigned int i);
  int GetForeignSalesSubjectToThirdPartySalesAccountNumber(unsigned int i);
  int GetForeignSalesSubjectToVatWithinEuAccountNumber(unsigned int i);
  int GetForeignSalesVatExemptOutsideEuAccountNumber(unsigned int i);
  int GetForeignSalesVatExemptWithinEuAccountNumber(unsigned int i);
  int GetDomesticSalesVatCodeExemptAccountNumber(unsigned int i);
  const char* GetChangedUtc(unsigned int i);

 protected:
  int _Call() override;

  ZUKRText id;
  ZUKRText modifiedUtc;
};

// Customers: one by id, or those changed since a time ("ChangedUtc"); each with its terms
// of payment, e-mail addresses and labels.
class ZUKRCOMM_EXPORT CGetCustomers : public ZUKRPaginated {
 public:
  CGetCustomers();
  CGetCustomers(const CGetCustomers& other);
  CGetCustomers& operator=(const CGetCustomers& other);
  ~CGetCustomers() override;

  bool SetId(const char* id);
  bool SetModifiedUtc(const char* time);

  const char* GetId(unsigned int i);
  const char* GetCustomerNumber(unsigned int i);
  const char* GetCorporateIdentityNumber(unsigned int i);
  const char* GetContactPersonEmail(unsigned int i);
  const char* GetContactPersonMobile(unsigned int i);
  const char* GetContactPersonName(unsigned int i);
  const char* GetContactPersonPhone(unsigned int i);
  const char* GetCurrencyCode(unsigned int i);
  // The customer's single address. The list of addresses is separate and is read with
  // GetNumberOfEmailAddresses and GetEmailAddress_Str.
  const char* GetEmailAddress(unsigned int i);
  const char* GetInvoiceAddress1(unsigned int i);
  const char* GetInvoiceAddress2(unsigned int i);
  const char* GetInvoiceCity(unsigned int i);
  const char* GetInvoiceCountryCode(unsigned int i);
  const char* GetInvoicePostalCode(unsigned int i);
  const char* GetDeliveryCustomerName(unsigned int i);
  const char* GetDeliveryAddress1(unsigned int i);
  const char* GetDeliveryAddress2(unsigned int i);
  const char* GetDeliveryCity(unsigned int i);
  const char* GetDeliveryCountryCode(unsigned int i);
  const char* GetDeliveryPostalCode(unsigned int i);
  const char* GetDeliveryMethodId(unsigned int i);
  const char* GetDeliveryTermId(unsigned int i);
  const char* GetPayToAccountId(unsigned int i);
  const char* GetName(unsigned int i);
  const char* GetNote(unsigned int i);
  bool GetReverseChargeOnConstructionServices(unsigned int i);
  int GetWebshopCustomerNumber(unsigned int i);
  const char* GetMobilePhone(unsigned int i);
  const char* GetTelephone(unsigned int i);
  // A member of the customer row. The getters with an underscore after TermsOfPayment read the
  // record nested in that row; they take no j because there is one such record per customer.
  const char* GetTermsOfPaymentId(unsigned int i);
  const char* GetVatNumber(unsigned int i);
  const char* GetWwwAddress(unsigned int i);
  const char* GetLastInvoiceDate(unsigned int i);
  bool GetIsPrivatePerson(unsigned int i);
  bool GetIsNorthernIreland(unsigned int i);
  double GetDiscountPercentage(unsigned int i);
  const char* GetChangedUtc(unsigned int i);
  bool GetIsActive(unsigned int i);
  bool GetForceBookkeepVat(unsigned int i);
  const char* GetEdiGlnNumber(unsigned int i);
  const char* GetSalesDocumentLanguage(unsigned int i);
  const char* GetElectronicAddress(unsigned int i);
  const char* GetElectronicReference(unsigned int i);
  const char* GetEdiServiceDelivererId(unsigned int i);
  const char* GetTavrixActivationEmailSentDate(unsigned int i);
  const char* GetTavrixRegistrationRequestSentDate(unsigned int i);
  bool GetIsFutureInvoiceDateAllowed(unsigned int i);
  const char* GetTermsOfPayment_Id(unsigned int i);
  const char* GetTermsOfPayment_Name(unsigned int i);
  const char* GetTermsOfPayment_NameEnglish(unsigned int i);
  int GetTermsOfPayment_NumberOfDays(unsigned int i);
  int GetTermsOfPayment_TermsOfPaymentTypeId(unsigned int i);
  const char* GetTermsOfPayment_TermsOfPaymentTypeText(unsigned int i);
  bool GetTermsOfPayment_AvailableForSales(unsigned int i);
  bool GetTermsOfPayment_AvailableForPurchase(unsigned int i);
  unsigned int GetNumberOfEmailAddresses(unsigned int i);
  // Takes the customer first and the address second. Exchanging the two compiles, as both are
  // unsigned, and then reads another customer's address or null.
  const char* GetEmailAddress_Str(unsigned int i, unsigned int j);
  unsigned int GetNumberOfLabels(unsigned int i);
  const char* GetLabel_Id(unsigned int i, unsigned int j);
  const char* GetLabel_Name(unsigned int i, unsigned int j);
  const char* GetLabel_Description(unsigned int i, unsigned int j);

 protected:
  int _Call() override;

  ZUKRText id;
  ZUKRText modifiedUtc;
};

// ---- Company settings ----------------------------------------------------
//
// The answer of both company-settings operations and its getters. Without an answer:
// texts null, integers -1, booleans false, no activated modules.
class ZUKRCOMM_EXPORT ZUKRFjCompanySettings : public ZUKRFjApiBase {
 public:
  ZUKRFjCompanySettings();
  ZUKRFjCompanySettings(const ZUKRFjCompanySettings& other);
  ZUKRFjCompanySettings& operator=(const ZUKRFjCompanySettings& other);
  ~ZUKRFjCompanySettings() override;

  const char* GetName();
  const char* GetEmail();
  const char* GetPhone();
  const char* GetMobilePhone();
  const char* GetAddress1();
  const char* GetAddress2();
  const char* GetCountryCode();
  const char* GetPostalCode();
  const char* GetCity();
  const char* GetWebsite();
  const char* GetCurrencyCode();
  const char* GetTermsOfPaymentId();
  const char* GetCorporateIdentityNumber();
  const char* GetVatCode();
  const char* GetBankGiro();
  const char* GetPlusGiro();
  const char* GetBankAccount();
  const char* GetIban();
  const char* GetAccountingLockedTo();
  const char* GetGln();
  // Without an answer the integers here are -1, while the paged lists give 0 for a missing row.
  // Code that tests for 0 to find a missing value does not carry over from the lists.
  int GetProductVariant();
  int GetTypeOfBusiness();
  int GetVatPeriod();
  int GetNextCustomerNumber();
  int GetNextSupplierNumber();
  int GetNextCustomerInvoiceNumber();
  int GetNextQuoteNumber();
  // False can also mean that nothing has been answered yet. An integer getter reading -1 or a null
  // text can reveal that state; the booleans cannot.
  bool GetShowPricesExclVatPC();
  bool GetIsPayslipActivated();
  bool GetUsesMoss();
  bool GetUsesPaymentReferenceNumber();
  int GetDomesticCurrencyRounding();
  bool GetUsesReverseConstructionVat();
  const char* GetCompanyIdentifier();
  // 0 without an answer, so a loop up to this count is safe to write before the first call and
  // does nothing.
  unsigned int GetNumberOfActivatedModules();
  const char* GetActivatedModule_Str(unsigned int i);
  const char* GetCustomerInvoiceTextDomestic();
  const char* GetCustomerInvoiceTextForeign();
  const char* GetOrderTextDomestic();
  const char* GetOrderTextForeign();
  const char* GetOverDueTextDomestic();
  const char* GetOverDueTextForeign();
  int GetTavrixActivationStatus();
  int GetTavrixB2CStatus();
  int GetTavrixInboundStatus();
  bool GetUsesSupplierInvoiceApproval();
  bool GetUsesVatReportApproval();

 protected:
  // Filled by both derived operations. It belongs to one object: what a
  // CPutTavrixInboundStatusSettings receives does not appear in a CGetCompanySettings that was
  // called earlier.
  ZUKROwned<zukr::Record> settings;  // CompanySettingsRecord

 private:
  // Opens settings to Access. It does not extend to activationStatus in the derived class, which
  // that class has to pass on itself.
  friend struct zukr::quilloapi::Access;
};

class ZUKRCOMM_EXPORT CGetCompanySettings : public ZUKRFjCompanySettings {
 public:
  CGetCompanySettings();
  CGetCompanySettings(const CGetCompanySettings& other);
  CGetCompanySettings& operator=(const CGetCompanySettings& other);
  ~CGetCompanySettings() override;

 protected:
  int _Call() override;
};

// After a successful call the inherited getters read the settings from this answer, so no separate
// CGetCompanySettings is needed to see the new state.
class ZUKRCOMM_EXPORT CPutTavrixInboundStatusSettings : public ZUKRFjCompanySettings {
 public:
  CPutTavrixInboundStatusSettings();
  CPutTavrixInboundStatusSettings(const CPutTavrixInboundStatusSettings& other);
  CPutTavrixInboundStatusSettings& operator=(const CPutTavrixInboundStatusSettings& other);
  ~CPutTavrixInboundStatusSettings() override;

  // -1 (the default) sends an empty object.
  bool SetActivationStatus(int status);

 protected:
  int _Call() override;

  // -1 stands for "not set" because 0 has to remain usable as a status. It stays stored, so a
  // second Call() sends the same status again.
  int activationStatus = -1;
};

// ---- Customer invoice payment --------------------------------------------

class ZUKRCOMM_EXPORT CPostCustomerInvoicePayment : public ZUKRFjApiBase {
 public:
  CPostCustomerInvoicePayment();
  CPostCustomerInvoicePayment(const CPostCustomerInvoicePayment& other);
  CPostCustomerInvoicePayment& operator=(const CPostCustomerInvoicePayment& other);
  ~CPostCustomerInvoicePayment() override;

  bool SetInvoiceId(const char* id);
  bool SetCompanyBankAccountId(const char* id);
  bool SetPaymentDate(const char* date);
  bool SetReference(const char* reference);
  // The field starts at 0.0, so an amount set to 0.0 cannot be told from one that was not set. The
  // payment type and the factoring account start at -1 and do keep the two cases apart.
  bool SetPaymentAmount(double amount);
  bool SetPaymentCurrency(const char* currency);
  bool SetDomesticPaymentAmount(double amount);
  bool SetBankFeeAmount(double amount);
  bool SetPaymentType(int type);
  bool SetFactoringFeeAmount(double amount);
  bool SetFactoringFeeAccountNumber(int accountNumber);

  // The payment as the service answered it: null, 0.0 and 0 before a successful call.
  const char* GetCompanyBankAccountId();
  const char* GetPaymentDate();
  // Reads the answer and not the text given to SetReference. It is null until a call succeeds,
  // even when the input has been set; the other getters of this class behave alike.
  const char* GetReference();
  double GetPaymentAmount();
  const char* GetPaymentCurrency();
  double GetDomesticPaymentAmount();
  double GetBankFeeAmount();
  // 0 before a successful call, whereas the input paymentType starts at -1. Do not use this getter
  // to find out whether a type has been set.
  int GetPaymentType();
  double GetFactoringFeeAmount();
  int GetFactoringFeeAccountNumber();
  const char* GetBankTransactionId();

 protected:
  // Runs before _Call, and so before the payment is sent: a refusal here leaves nothing posted.
  // Inputs remain in the object afterwards, so calling again after a success posts the same
  // payment data once more.
  int _PreCall() override;
  int _Call() override;

  ZUKRText invoiceId;
  ZUKRText companyBankAccountId;
  ZUKRText paymentDate;
  ZUKRText reference;
  double paymentAmount = 0.0;
  ZUKRText paymentCurrency;
  double domesticPaymentAmount = 0.0;
  double bankFeeAmount = 0.0;
  int paymentType = -1;
  double factoringFeeAmount = 0.0;
  int factoringFeeAccountNumber = -1;
  // Separate from the input fields above. A failed call keeps the earlier payment's answer here,
  // so the getters may describe a payment other than the inputs now set.
  ZUKROwned<zukr::Record> result;  // CCustomerInvoicePaymentResult
};

// ---- Inbound e-invoices --------------------------------------------------

class ZUKRCOMM_EXPORT CGetTavrixInboundList : public ZUKRFjApiBase {
 public:
  CGetTavrixInboundList();
  CGetTavrixInboundList(const CGetTavrixInboundList& other);
  CGetTavrixInboundList& operator=(const CGetTavrixInboundList& other);
  ~CGetTavrixInboundList() override;

  // Sent as "sequenceNumber" when 0 or greater.
  bool SetSequenceNumber(long long sequenceNumber);
  unsigned int GetNumberOfItems();
  // The index is unsigned but the value is a signed 64-bit number, the same type that
  // SetSequenceNumber takes. Storing it in an int would cut large values.
  long long GetItem(unsigned int i);

 protected:
  int _Call() override;

  // Negative means "leave the parameter out". 0 is a value of its own and is sent, so it cannot
  // serve as the default.
  long long sequenceNumber = -1;
  // Plain numbers and no records, so no record definition is needed to read them.
  ZUKROwned<std::vector<long long>> items;
};

// Downloads one e-invoice as a ZIP file under a new name in the folder.
class ZUKRCOMM_EXPORT CGetTavrixInbound : public ZUKRFjApiBase {
 public:
  CGetTavrixInbound();
  CGetTavrixInbound(const CGetTavrixInbound& other);
  CGetTavrixInbound& operator=(const CGetTavrixInbound& other);
  ~CGetTavrixInbound() override;

  bool SetSequenceNumber(long long sequenceNumber);
  // The folder is an input and is not part of what GetFileName returns. The host has to join the
  // two to open the file.
  bool SetFolderPath(const char* folder);
  // 32 hexadecimal digits and ".zip"; empty text before the first download.
  const char* GetFileName();

 protected:
  // The place to refuse unusable inputs before a request is made or a file is created. As it
  // replaces the base version, the authorization and base URL steps depend on that version being
  // called too.
  int _PreCall() override;
  int _Call() override;

  ZUKRText folderPath;
  // Holds one name of 36 characters, 32 digits plus the 4 of ".zip". The next successful download
  // puts another name here while the earlier file keeps its own, so note each name before calling
  // again.
  ZUKRText fileName;
  // Starts at 0 here and not at -1 as in the list operation, so this field cannot show whether a
  // number has been set.
  long long sequenceNumber = 0;
};

}  // namespace ZUKR_QuilloApi
