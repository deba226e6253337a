// The open items of the customer and supplier ledgers as batch uploads.
#include "ZUKR_QuilloMigration.h"
#include "services/accounting/quillomigration/batch_upload.h"

namespace zukr {
namespace quillomigration {
namespace customer_item {

enum Field {
  kIsCreditInvoice,
  kInvoiceNumber,
  kCustomerNumber,
  kCustomerName,
  kCustomerAddress1,
  kCustomerAddress2,
  kCustomerCity,
  kCustomerCountry,
  kCustomerPostalCode,
  kInvoiceDate,
  kDueDate,
  kPaymentReferenceNumber,
  kCurrencyCode,
  kCurrencyRate,
  kCurrencyRateUnit,
  kCustomerLedgerAccountNumber,
  kTotalAmountInvoiceCurrency,
  kRemainingAmountInvoiceCurrency,
  kVatAmountHigh,
  kVatAmountMiddle,
  kVatAmountLow,
};

// The ints at -1 stand for "not set" and go out only when above 0; amounts stay texts.
constexpr FieldSpec kFields[] = {
    {"IsCreditInvoice", FieldKind::Bool, kIsCreditInvoice, 0, SentWhen::Always, 0},
    {"InvoiceNumber", FieldKind::Int, kInvoiceNumber, 0, SentWhen::Always, 0},
    {"CustomerNumber", FieldKind::Text, kCustomerNumber, 0, SentWhen::Always, 0},
    {"CustomerName", FieldKind::Text, kCustomerName, 50, SentWhen::NonEmpty, 0},
    {"CustomerAddress1", FieldKind::Text, kCustomerAddress1, 50, SentWhen::NonEmpty, 0},
    {"CustomerAddress2", FieldKind::Text, kCustomerAddress2, 50, SentWhen::NonEmpty, 0},
    {"CustomerCity", FieldKind::Text, kCustomerCity, 50, SentWhen::NonEmpty, 0},
    {"CustomerCountry", FieldKind::Text, kCustomerCountry, 0, SentWhen::NonEmpty, 0},
    {"CustomerPostalCode", FieldKind::Text, kCustomerPostalCode, 10, SentWhen::NonEmpty, 0},
    {"InvoiceDate", FieldKind::Text, kInvoiceDate, 0, SentWhen::Always, 0},
    {"DueDate", FieldKind::Text, kDueDate, 0, SentWhen::Always, 0},
    {"PaymentReferenceNumber", FieldKind::Text, kPaymentReferenceNumber, 50, SentWhen::NonEmpty, 0},
    {"CurrencyCode", FieldKind::Text, kCurrencyCode, 4, SentWhen::Always, 0},
    {"CurrencyRate", FieldKind::Text, kCurrencyRate, 0, SentWhen::Always, 0},
    {"CurrencyRateUnit", FieldKind::Int, kCurrencyRateUnit, 0, SentWhen::AboveZero, -1},
    {"CustomerLedgerAccountNumber", FieldKind::Int, kCustomerLedgerAccountNumber, 0, SentWhen::AboveZero, -1},
    {"TotalAmountInvoiceCurrency", FieldKind::Text, kTotalAmountInvoiceCurrency, 0, SentWhen::Always, 0},
    {"RemainingAmountInvoiceCurrency", FieldKind::Text, kRemainingAmountInvoiceCurrency, 0, SentWhen::Always, 0},
    {"VatAmountHigh", FieldKind::Text, kVatAmountHigh, 0, SentWhen::NonEmpty, 0},
    {"VatAmountMiddle", FieldKind::Text, kVatAmountMiddle, 0, SentWhen::NonEmpty, 0},
    {"VatAmountLow", FieldKind::Text, kVatAmountLow, 0, SentWhen::NonEmpty, 0},
};
static_assert(InMemberOrder(kFields), "kFields");

// The invoice number is checked for a negative value before it is checked for none.
constexpr CheckSpec kChecks[] = {
    Negative(kInvoiceNumber, 71),
    Zero(kInvoiceNumber, 60),
    Missing(kCustomerNumber, 61),
    Missing(kInvoiceDate, 62),
    Missing(kDueDate, 63),
    LongerThan(kCustomerNumber, 16, 64),
    LongerThan(kCustomerCountry, 4, 65),
    Amount(kTotalAmountInvoiceCurrency, 4, -1000000000.0, 1000000000.0, 67),
    Amount(kRemainingAmountInvoiceCurrency, 4, -1000000000.0, 1000000000.0, 68),
    Amount(kVatAmountHigh, 4, -1000000000.0, 1000000000.0, 69),
    Amount(kVatAmountMiddle, 4, -1000000000.0, 1000000000.0, 69),
    Amount(kVatAmountLow, 4, -1000000000.0, 1000000000.0, 70),
    SortsBefore(kDueDate, kInvoiceDate, 72),
};
static_assert(ChecksFit(kFields, kChecks), "kChecks");

}  // namespace customer_item

namespace supplier_item {

enum Field {
  kInvoiceId,
  kIsCreditInvoice,
  kSupplierInvoiceNumber,
  kSupplierNumber,
  kSupplierName,
  kSupplierCountry,
  kSupplierBankCountryCode,
  kInvoiceDate,
  kDueDate,
  kPaymentReferenceNumber,
  kPaymentMessage,
  kIsUsingTotalVatAmount,
  kTotalVatAmount,
  kVatAmountHigh,
  kVatAmountMiddle,
  kVatAmountLow,
  kCurrencyCode,
  kCurrencyRate,
  kCurrencyRateUnit,
  kSupplierLedgerAccountNumber,
  kTotalAmountInvoiceCurrency,
  kRemainingAmountInvoiceCurrency,
};

constexpr FieldSpec kFields[] = {
    {"InvoiceId", FieldKind::Text, kInvoiceId, 0, SentWhen::Always, 0},
    {"IsCreditInvoice", FieldKind::Bool, kIsCreditInvoice, 0, SentWhen::Always, 0},
    {"SupplierInvoiceNumber", FieldKind::Text, kSupplierInvoiceNumber, 50, SentWhen::NonEmpty, 0},
    {"SupplierNumber", FieldKind::Text, kSupplierNumber, 0, SentWhen::Always, 0},
    {"SupplierName", FieldKind::Text, kSupplierName, 50, SentWhen::NonEmpty, 0},
    {"SupplierCountry", FieldKind::Text, kSupplierCountry, 4, SentWhen::NonEmpty, 0},
    {"SupplierBankCountryCode", FieldKind::Text, kSupplierBankCountryCode, 4, SentWhen::NonEmpty, 0},
    {"InvoiceDate", FieldKind::Text, kInvoiceDate, 0, SentWhen::Always, 0},
    {"DueDate", FieldKind::Text, kDueDate, 0, SentWhen::Always, 0},
    {"PaymentReferenceNumber", FieldKind::Text, kPaymentReferenceNumber, 25, SentWhen::NonEmpty, 0},
    {"PaymentMessage", FieldKind::Text, kPaymentMessage, 255, SentWhen::NonEmpty, 0},
    {"IsUsingTotalVatAmount", FieldKind::Bool, kIsUsingTotalVatAmount, 0, SentWhen::Always, 0},
    {"TotalVatAmount", FieldKind::Text, kTotalVatAmount, 0, SentWhen::NonEmpty, 0},
    {"VatAmountHigh", FieldKind::Text, kVatAmountHigh, 0, SentWhen::NonEmpty, 0},
    {"VatAmountMiddle", FieldKind::Text, kVatAmountMiddle, 0, SentWhen::NonEmpty, 0},
    {"VatAmountLow", FieldKind::Text, kVatAmountLow, 0, SentWhen::NonEmpty, 0},
    {"CurrencyCode", FieldKind::Text, kCurrencyCode, 4, SentWhen::Always, 0},
    {"CurrencyRate", FieldKind::Text, kCurrencyRate, 0, SentWhen::Always, 0},
    {"CurrencyRateUnit", FieldKind::Int, kCurrencyRateUnit, 0, SentWhen::AboveZero, -1},
    {"SupplierLedgerAccountNumber", FieldKind::Int, kSupplierLedgerAccountNumber, 0, SentWhen::AboveZero, -1},
    {"TotalAmountInvoiceCurrency", FieldKind::Text, kTotalAmountInvoiceCurrency, 0, SentWhen::Always, 0},
    {"RemainingAmountInvoiceCurrency", FieldKind::Text, kRemainingAmountInvoiceCurrency, 0, SentWhen::Always, 0},
};
static_assert(InMemberOrder(kFields), "kFields");

// The setters cut both country codes to 4 bytes, so 86 and 87 cannot fail; they stay for the order.
constexpr CheckSpec kChecks[] = {
    Missing(kInvoiceId, 80),
    Missing(kSupplierNumber, 81),
    Missing(kInvoiceDate, 82),
    Missing(kDueDate, 83),
    LongerThan(kInvoiceId, 50, 84),
    LongerThan(kSupplierNumber, 16, 85),
    LongerThan(kSupplierCountry, 4, 86),
    LongerThan(kSupplierBankCountryCode, 4, 87),
    Amount(kTotalAmountInvoiceCurrency, 4, -1000000000.0, 1000000000.0, 89),
    Amount(kRemainingAmountInvoiceCurrency, 4, -1000000000.0, 1000000000.0, 90),
    Amount(kTotalVatAmount, 4, -1000000000.0, 1000000000.0, 91),
    Amount(kVatAmountHigh, 4, -1000000000.0, 1000000000.0, 92),
    Amount(kVatAmountMiddle, 4, -1000000000.0, 1000000000.0, 93),
    Amount(kVatAmountLow, 4, -1000000000.0, 1000000000.0, 94),
    SortsBefore(kDueDate, kInvoiceDate, 95),
};
static_assert(ChecksFit(kFields, kChecks), "kChecks");

}  // namespace supplier_item

extern const RecordLayout kCustomerItemLayout;
extern const RecordLayout kSupplierItemLayout;

class CCustomerLedgerItem final : public BatchRecord {
 public:
  CCustomerLedgerItem() : BatchRecord(kCustomerItemLayout) {}
};

class CCustomerLedgerItems final : public BatchRecords {
 public:
  CCustomerLedgerItems() : BatchRecords(kCustomerItemLayout) {}
};

class CUploadCustomerLedgerItemsCmd final : public BatchUploadCmd {
 public:
  explicit CUploadCustomerLedgerItemsCmd(const BatchRecords& batch)
      : BatchUploadCmd(batch, U("quillo/migrations/CustomerLedgerItems")) {}
};

const RecordLayout kCustomerItemLayout = MakeLayout(customer_item::kFields, customer_item::kChecks,
                                                    NewRecord<CCustomerLedgerItem>, NewRecords<CCustomerLedgerItems>);

const UploadKind kCustomerLedgerItemsUpload = {kCustomerItemLayout,
                                               "ZUKR_QuilloMigration::CUploadCustomerLedgerItems::_Call()",
                                               NewCommand<CUploadCustomerLedgerItemsCmd>};

class CSupplierLedgerItem final : public BatchRecord {
 public:
  CSupplierLedgerItem() : BatchRecord(kSupplierItemLayout) {}
};

class CSupplierLedgerItems final : public BatchRecords {
 public:
  CSupplierLedgerItems() : BatchRecords(kSupplierItemLayout) {}
};

class CUploadSupplierLedgerItemsCmd final : public BatchUploadCmd {
 public:
  explicit CUploadSupplierLedgerItemsCmd(const BatchRecords& batch)
      : BatchUploadCmd(batch, U("quillo/migrations/SupplierLedgerItems")) {}
};

const RecordLayout kSupplierItemLayout = MakeLayout(supplier_item::kFields, supplier_item::kChecks,
                                                    NewRecord<CSupplierLedgerItem>, NewRecords<CSupplierLedgerItems>);

const UploadKind kSupplierLedgerItemsUpload = {kSupplierItemLayout,
                                               "ZUKR_QuilloMigration::CUploadSupplierLedgerItems::_Call()",
                                               NewCommand<CUploadSupplierLedgerItemsCmd>};

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

CUploadCustomerLedgerItems::CUploadCustomerLedgerItems() : CQLBatchUpload(kCustomerLedgerItemsUpload) {}
CUploadCustomerLedgerItems::CUploadCustomerLedgerItems(const CUploadCustomerLedgerItems& other) = default;
CUploadCustomerLedgerItems& CUploadCustomerLedgerItems::operator=(const CUploadCustomerLedgerItems& other) = default;
CUploadCustomerLedgerItems::~CUploadCustomerLedgerItems() = default;

bool CUploadCustomerLedgerItems::SetIsCreditInvoice(bool isCredit) {
  return _SetBool(customer_item::kIsCreditInvoice, isCredit);
}
bool CUploadCustomerLedgerItems::SetInvoiceNumber(int number) { return _SetInt(customer_item::kInvoiceNumber, number); }
bool CUploadCustomerLedgerItems::SetCustomerNumber(const char* number) {
  return _SetText(customer_item::kCustomerNumber, number);
}
bool CUploadCustomerLedgerItems::SetCustomerName(const char* name) {
  return _SetText(customer_item::kCustomerName, name);
}
bool CUploadCustomerLedgerItems::SetCustomerAddress1(const char* address) {
  return _SetText(customer_item::kCustomerAddress1, address);
}
bool CUploadCustomerLedgerItems::SetCustomerAddress2(const char* address) {
  return _SetText(customer_item::kCustomerAddress2, address);
}
bool CUploadCustomerLedgerItems::SetCustomerCity(const char* city) {
  return _SetText(customer_item::kCustomerCity, city);
}
bool CUploadCustomerLedgerItems::SetCustomerCountry(const char* country) {
  return _SetText(customer_item::kCustomerCountry, country);
}
bool CUploadCustomerLedgerItems::SetCustomerPostalCode(const char* code) {
  return _SetText(customer_item::kCustomerPostalCode, code);
}
bool CUploadCustomerLedgerItems::SetInvoiceDate(const char* date) {
  return _SetText(customer_item::kInvoiceDate, date);
}
bool CUploadCustomerLedgerItems::SetDueDate(const char* date) { return _SetText(customer_item::kDueDate, date); }
bool CUploadCustomerLedgerItems::SetPaymentReferenceNumber(const char* number) {
  return _SetText(customer_item::kPaymentReferenceNumber, number);
}
bool CUploadCustomerLedgerItems::SetCurrencyCode(const char* code) {
  return _SetText(customer_item::kCurrencyCode, code);
}
bool CUploadCustomerLedgerItems::SetCurrencyRate(const char* rate) {
  return _SetText(customer_item::kCurrencyRate, rate);
}
bool CUploadCustomerLedgerItems::SetCurrencyRateUnit(int unit) {
  return _SetInt(customer_item::kCurrencyRateUnit, unit);
}
bool CUploadCustomerLedgerItems::SetCustomerLedgerAccountNumber(int account) {
  return _SetInt(customer_item::kCustomerLedgerAccountNumber, account);
}
bool CUploadCustomerLedgerItems::SetTotalAmountInvoiceCurrency(const char* amount) {
  return _SetText(customer_item::kTotalAmountInvoiceCurrency, amount);
}
bool CUploadCustomerLedgerItems::SetRemainingAmountInvoiceCurrency(const char* amount) {
  return _SetText(customer_item::kRemainingAmountInvoiceCurrency, amount);
}
bool CUploadCustomerLedgerItems::SetVatAmountHigh(const char* amount) {
  return _SetText(customer_item::kVatAmountHigh, amount);
}
bool CUploadCustomerLedgerItems::SetVatAmountMiddle(const char* amount) {
  return _SetText(customer_item::kVatAmountMiddle, amount);
}
bool CUploadCustomerLedgerItems::SetVatAmountLow(const char* amount) {
  return _SetText(customer_item::kVatAmountLow, amount);
}

int CUploadCustomerLedgerItems::AddLedgerItem() { return _AddRecord(); }
void CUploadCustomerLedgerItems::ResetLedgerItem() { _ResetRecord(); }
void CUploadCustomerLedgerItems::_InitLedgerItem() { _InitRecord(); }

CUploadSupplierLedgerItems::CUploadSupplierLedgerItems() : CQLBatchUpload(kSupplierLedgerItemsUpload) {}
CUploadSupplierLedgerItems::CUploadSupplierLedgerItems(const CUploadSupplierLedgerItems& other) = default;
CUploadSupplierLedgerItems& CUploadSupplierLedgerItems::operator=(const CUploadSupplierLedgerItems& other) = default;
CUploadSupplierLedgerItems::~CUploadSupplierLedgerItems() = default;

bool CUploadSupplierLedgerItems::SetInvoiceId(const char* id) { return _SetText(supplier_item::kInvoiceId, id); }
bool CUploadSupplierLedgerItems::SetIsCreditInvoice(bool isCredit) {
  return _SetBool(supplier_item::kIsCreditInvoice, isCredit);
}
bool CUploadSupplierLedgerItems::SetSupplierInvoiceNumber(const char* number) {
  return _SetText(supplier_item::kSupplierInvoiceNumber, number);
}
bool CUploadSupplierLedgerItems::SetSupplierNumber(const char* number) {
  return _SetText(supplier_item::kSupplierNumber, number);
}
bool CUploadSupplierLedgerItems::SetSupplierName(const char* name) {
  return _SetText(supplier_item::kSupplierName, name);
}
bool CUploadSupplierLedgerItems::SetSupplierCountry(const char* country) {
  return _SetText(supplier_item::kSupplierCountry, country);
}
bool CUploadSupplierLedgerItems::SetSupplierBankCountryCode(const char* code) {
  return _SetText(supplier_item::kSupplierBankCountryCode, code);
}
bool CUploadSupplierLedgerItems::SetInvoiceDate(const char* date) {
  return _SetText(supplier_item::kInvoiceDate, date);
}
bool CUploadSupplierLedgerItems::SetDueDate(const char* date) { return _SetText(supplier_item::kDueDate, date); }
bool CUploadSupplierLedgerItems::SetPaymentReferenceNumber(const char* number) {
  return _SetText(supplier_item::kPaymentReferenceNumber, number);
}
bool CUploadSupplierLedgerItems::SetPaymentMessage(const char* message) {
  return _SetText(supplier_item::kPaymentMessage, message);
}
bool CUploadSupplierLedgerItems::SetIsUsingTotalVatAmount(bool usesTotal) {
  return _SetBool(supplier_item::kIsUsingTotalVatAmount, usesTotal);
}
bool CUploadSupplierLedgerItems::SetTotalVatAmount(const char* amount) {
  return _SetText(supplier_item::kTotalVatAmount, amount);
}
bool CUploadSupplierLedgerItems::SetVatAmountHigh(const char* amount) {
  return _SetText(supplier_item::kVatAmountHigh, amount);
}
bool CUploadSupplierLedgerItems::SetVatAmountMiddle(const char* amount) {
  return _SetText(supplier_item::kVatAmountMiddle, amount);
}
bool CUploadSupplierLedgerItems::SetVatAmountLow(const char* amount) {
  return _SetText(supplier_item::kVatAmountLow, amount);
}
bool CUploadSupplierLedgerItems::SetCurrencyCode(const char* code) {
  return _SetText(supplier_item::kCurrencyCode, code);
}
bool CUploadSupplierLedgerItems::SetCurrencyRate(const char* rate) {
  return _SetText(supplier_item::kCurrencyRate, rate);
}
bool CUploadSupplierLedgerItems::SetCurrencyRateUnit(int unit) {
  return _SetInt(supplier_item::kCurrencyRateUnit, unit);
}
bool CUploadSupplierLedgerItems::SetSupplierLedgerAccountNumber(int account) {
  return _SetInt(supplier_item::kSupplierLedgerAccountNumber, account);
}
bool CUploadSupplierLedgerItems::SetTotalAmountInvoiceCurrency(const char* amount) {
  return _SetText(supplier_item::kTotalAmountInvoiceCurrency, amount);
}
bool CUploadSupplierLedgerItems::SetRemainingAmountInvoiceCurrency(const char* amount) {
  return _SetText(supplier_item::kRemainingAmountInvoiceCurrency, amount);
}

int CUploadSupplierLedgerItems::AddLedgerItem() { return _AddRecord(); }
void CUploadSupplierLedgerItems::ResetLedgerItem() { _ResetRecord(); }
void CUploadSupplierLedgerItems::_InitLedgerItem() { _InitRecord(); }

}  // namespace ZUKR_QuilloMigration
