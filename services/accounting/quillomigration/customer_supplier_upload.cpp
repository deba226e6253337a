// The customer and supplier registers as batch uploads.
#include "ZUKR_QuilloMigration.h"
#include "services/accounting/quillomigration/batch_upload.h"

namespace zukr {
namespace quillomigration {
namespace customer {

enum Field {
  kCustomerNumber,
  kCorporateIdentityNumber,
  kContactPersonEmail,
  kContactPersonMobile,
  kContactPersonName,
  kContactPersonPhone,
  kCurrencyCode,
  kGLN,
  kEmailAddress,
  kInvoiceAddress1,
  kInvoiceAddress2,
  kInvoiceCity,
  kInvoiceCountryCode,
  kInvoicePostalCode,
  kDeliveryCustomerName,
  kDeliveryAddress1,
  kDeliveryAddress2,
  kDeliveryCity,
  kDeliveryCountryCode,
  kDeliveryPostalCode,
  kDeliveryMethodCode,
  kDeliveryTermCode,
  kName,
  kNote,
  kReverseChargeOnConstructionServices,
  kMobilePhone,
  kTelephone,
  kTermsOfPaymentCode,
  kTermsOfPaymentName,
  kVatNumber,
  kWwwAddress,
  kIsPrivatePerson,
  kElectronicReference,
};

constexpr FieldSpec kFields[] = {
    {"CustomerNumber", FieldKind::Text, kCustomerNumber, 0, SentWhen::Always, 0},
    {"CorporateIdentityNumber", FieldKind::Text, kCorporateIdentityNumber, 20, SentWhen::NonEmpty, 0},
    {"ContactPersonEmail", FieldKind::Text, kContactPersonEmail, 255, SentWhen::NonEmpty, 0},
    {"ContactPersonMobile", FieldKind::Text, kContactPersonMobile, 50, SentWhen::NonEmpty, 0},
    {"ContactPersonName", FieldKind::Text, kContactPersonName, 100, SentWhen::NonEmpty, 0},
    {"ContactPersonPhone", FieldKind::Text, kContactPersonPhone, 50, SentWhen::NonEmpty, 0},
    {"CurrencyCode", FieldKind::Text, kCurrencyCode, 0, SentWhen::NonEmpty, 0},
    {"GLN", FieldKind::Text, kGLN, 255, SentWhen::NonEmpty, 0},
    {"EmailAddress", FieldKind::Text, kEmailAddress, 255, SentWhen::NonEmpty, 0},
    {"InvoiceAddress1", FieldKind::Text, kInvoiceAddress1, 50, SentWhen::NonEmpty, 0},
    {"InvoiceAddress2", FieldKind::Text, kInvoiceAddress2, 50, SentWhen::NonEmpty, 0},
    {"InvoiceCity", FieldKind::Text, kInvoiceCity, 50, SentWhen::Always, 0},
    {"InvoiceCountryCode", FieldKind::Text, kInvoiceCountryCode, 0, SentWhen::NonEmpty, 0},
    {"InvoicePostalCode", FieldKind::Text, kInvoicePostalCode, 10, SentWhen::Always, 0},
    {"DeliveryCustomerName", FieldKind::Text, kDeliveryCustomerName, 100, SentWhen::NonEmpty, 0},
    {"DeliveryAddress1", FieldKind::Text, kDeliveryAddress1, 50, SentWhen::NonEmpty, 0},
    {"DeliveryAddress2", FieldKind::Text, kDeliveryAddress2, 50, SentWhen::NonEmpty, 0},
    {"DeliveryCity", FieldKind::Text, kDeliveryCity, 50, SentWhen::NonEmpty, 0},
    {"DeliveryCountryCode", FieldKind::Text, kDeliveryCountryCode, 0, SentWhen::NonEmpty, 0},
    {"DeliveryPostalCode", FieldKind::Text, kDeliveryPostalCode, 10, SentWhen::NonEmpty, 0},
    {"DeliveryMethodCode", FieldKind::Text, kDeliveryMethodCode, 20, SentWhen::NonEmpty, 0},
    {"DeliveryTermCode", FieldKind::Text, kDeliveryTermCode, 20, SentWhen::NonEmpty, 0},
    {"Name", FieldKind::Text, kName, 50, SentWhen::Always, 0},
    {"Note", FieldKind::Text, kNote, 4000, SentWhen::NonEmpty, 0},
    {"ReverseChargeOnConstructionServices", FieldKind::Bool, kReverseChargeOnConstructionServices, 0, SentWhen::Always,
     0},
    {"MobilePhone", FieldKind::Text, kMobilePhone, 50, SentWhen::NonEmpty, 0},
    {"Telephone", FieldKind::Text, kTelephone, 50, SentWhen::NonEmpty, 0},
    {"TermsOfPaymentCode", FieldKind::Text, kTermsOfPaymentCode, 0, SentWhen::NonEmpty, 0},
    {"TermsOfPaymentName", FieldKind::Text, kTermsOfPaymentName, 100, SentWhen::NonEmpty, 0},
    {"VatNumber", FieldKind::Text, kVatNumber, 20, SentWhen::NonEmpty, 0},
    {"WwwAddress", FieldKind::Text, kWwwAddress, 255, SentWhen::NonEmpty, 0},
    {"IsPrivatePerson", FieldKind::Bool, kIsPrivatePerson, 0, SentWhen::Always, 0},
    {"ElectronicReference", FieldKind::Text, kElectronicReference, 35, SentWhen::NonEmpty, 0},
};
static_assert(InMemberOrder(kFields), "kFields");

// Texts that the setters cut are never refused; the codes the setters keep whole are held here.
constexpr CheckSpec kChecks[] = {
    Missing(kCustomerNumber, 20),           Missing(kName, 23),
    LongerThan(kCustomerNumber, 16, 24),    LongerThan(kCurrencyCode, 4, 25),
    LongerThan(kInvoiceCountryCode, 4, 26), LongerThan(kDeliveryCountryCode, 4, 27),
    LongerThan(kTermsOfPaymentCode, 8, 28),
};
static_assert(ChecksFit(kFields, kChecks), "kChecks");

}  // namespace customer

namespace supplier {

enum Field {
  kSupplierNumber,
  kAddress1,
  kAddress2,
  kAutomaticPaymentService,
  kSupplierBankAccountNumber,
  kSupplierBankBban,
  kSupplierBankBic,
  kSupplierBankCode,
  kSupplierBankCountryCode,
  kSupplierBankgiroNumber,
  kSupplierBankIban,
  kSupplierBankName,
  kCity,
  kContactPersonEmail,
  kContactPersonMobile,
  kContactPersonName,
  kContactPersonPhone,
  kCorporateIdentityNumber,
  kCountryCode,
  kCurrencyCode,
  kEmailAddress,
  kMobilePhone,
  kName,
  kNote,
  kSupplierPlusgiroNumber,
  kPostalCode,
  kTelephone,
  kTermsOfPaymentCode,
  kTermsOfPaymentName,
  kWwwAddress,
  kBankFeeCode,
  kForeignPaymentCode,
  kUsesPaymentReferenceNumbers,
};

constexpr FieldSpec kFields[] = {
    {"SupplierNumber", FieldKind::Text, kSupplierNumber, 0, SentWhen::Always, 0},
    {"Address1", FieldKind::Text, kAddress1, 50, SentWhen::NonEmpty, 0},
    {"Address2", FieldKind::Text, kAddress2, 50, SentWhen::NonEmpty, 0},
    {"AutomaticPaymentService", FieldKind::Bool, kAutomaticPaymentService, 0, SentWhen::Always, 0},
    {"SupplierBankAccountNumber", FieldKind::Text, kSupplierBankAccountNumber, 50, SentWhen::NonEmpty, 0},
    {"SupplierBankBban", FieldKind::Text, kSupplierBankBban, 50, SentWhen::NonEmpty, 0},
    {"SupplierBankBic", FieldKind::Text, kSupplierBankBic, 50, SentWhen::NonEmpty, 0},
    {"SupplierBankCode", FieldKind::Text, kSupplierBankCode, 50, SentWhen::NonEmpty, 0},
    {"SupplierBankCountryCode", FieldKind::Text, kSupplierBankCountryCode, 0, SentWhen::NonEmpty, 0},
    {"SupplierBankgiroNumber", FieldKind::Text, kSupplierBankgiroNumber, 10, SentWhen::NonEmpty, 0},
    {"SupplierBankIban", FieldKind::Text, kSupplierBankIban, 50, SentWhen::NonEmpty, 0},
    {"SupplierBankName", FieldKind::Text, kSupplierBankName, 50, SentWhen::NonEmpty, 0},
    {"City", FieldKind::Text, kCity, 50, SentWhen::NonEmpty, 0},
    {"ContactPersonEmail", FieldKind::Text, kContactPersonEmail, 255, SentWhen::NonEmpty, 0},
    {"ContactPersonMobile", FieldKind::Text, kContactPersonMobile, 50, SentWhen::NonEmpty, 0},
    {"ContactPersonName", FieldKind::Text, kContactPersonName, 50, SentWhen::NonEmpty, 0},
    {"ContactPersonPhone", FieldKind::Text, kContactPersonPhone, 50, SentWhen::NonEmpty, 0},
    {"CorporateIdentityNumber", FieldKind::Text, kCorporateIdentityNumber, 20, SentWhen::NonEmpty, 0},
    {"CountryCode", FieldKind::Text, kCountryCode, 0, SentWhen::NonEmpty, 0},
    {"CurrencyCode", FieldKind::Text, kCurrencyCode, 0, SentWhen::NonEmpty, 0},
    {"EmailAddress", FieldKind::Text, kEmailAddress, 255, SentWhen::NonEmpty, 0},
    {"MobilePhone", FieldKind::Text, kMobilePhone, 50, SentWhen::NonEmpty, 0},
    {"Name", FieldKind::Text, kName, 50, SentWhen::Always, 0},
    {"Note", FieldKind::Text, kNote, 4000, SentWhen::NonEmpty, 0},
    {"SupplierPlusgiroNumber", FieldKind::Text, kSupplierPlusgiroNumber, 10, SentWhen::NonEmpty, 0},
    {"PostalCode", FieldKind::Text, kPostalCode, 10, SentWhen::NonEmpty, 0},
    {"Telephone", FieldKind::Text, kTelephone, 50, SentWhen::NonEmpty, 0},
    {"TermsOfPaymentCode", FieldKind::Text, kTermsOfPaymentCode, 0, SentWhen::NonEmpty, 0},
    {"TermsOfPaymentName", FieldKind::Text, kTermsOfPaymentName, 100, SentWhen::NonEmpty, 0},
    {"WwwAddress", FieldKind::Text, kWwwAddress, 255, SentWhen::NonEmpty, 0},
    {"BankFeeCode", FieldKind::Text, kBankFeeCode, 0, SentWhen::NonEmpty, 0},
    {"ForeignPaymentCode", FieldKind::Text, kForeignPaymentCode, 0, SentWhen::NonEmpty, 0},
    {"UsesPaymentReferenceNumbers", FieldKind::Bool, kUsesPaymentReferenceNumbers, 0, SentWhen::Always, 0},
};
static_assert(InMemberOrder(kFields), "kFields");

// The terms-of-payment code is held to 8 bytes, as for a customer, although the text of code 46 names 3.
constexpr CheckSpec kChecks[] = {
    Missing(kSupplierNumber, 40),           Missing(kName, 41),
    LongerThan(kSupplierNumber, 16, 42),    LongerThan(kSupplierBankCountryCode, 4, 43),
    LongerThan(kCountryCode, 4, 44),        LongerThan(kCurrencyCode, 4, 45),
    LongerThan(kTermsOfPaymentCode, 8, 46), LongerThan(kBankFeeCode, 1, 47),
    LongerThan(kForeignPaymentCode, 3, 48),
};
static_assert(ChecksFit(kFields, kChecks), "kChecks");

}  // namespace supplier

extern const RecordLayout kCustomerLayout;
extern const RecordLayout kSupplierLayout;

class CCustomer final : public BatchRecord {
 public:
  CCustomer() : BatchRecord(kCustomerLayout) {}
};

class CCustomers final : public BatchRecords {
 public:
  CCustomers() : BatchRecords(kCustomerLayout) {}
};

class CUploadCustomersCmd final : public BatchUploadCmd {
 public:
  explicit CUploadCustomersCmd(const BatchRecords& batch) : BatchUploadCmd(batch, U("quillo/migrations/customers")) {}
};

const RecordLayout kCustomerLayout =
    MakeLayout(customer::kFields, customer::kChecks, NewRecord<CCustomer>, NewRecords<CCustomers>);

const UploadKind kCustomersUpload = {kCustomerLayout, "ZUKR_QuilloMigration::CUploadCustomers::_Call()",
                                     NewCommand<CUploadCustomersCmd>};

class CSupplier final : public BatchRecord {
 public:
  CSupplier() : BatchRecord(kSupplierLayout) {}
};

class CSuppliers final : public BatchRecords {
 public:
  CSuppliers() : BatchRecords(kSupplierLayout) {}
};

class CUploadSuppliersCmd final : public BatchUploadCmd {
 public:
  explicit CUploadSuppliersCmd(const BatchRecords& batch) : BatchUploadCmd(batch, U("quillo/migrations/suppliers")) {}
};

const RecordLayout kSupplierLayout =
    MakeLayout(supplier::kFields, supplier::kChecks, NewRecord<CSupplier>, NewRecords<CSuppliers>);

const UploadKind kSuppliersUpload = {kSupplierLayout, "ZUKR_QuilloMigration::CUploadSuppliers::_Call()",
                                     NewCommand<CUploadSuppliersCmd>};

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

CUploadCustomers::CUploadCustomers() : CQLBatchUpload(kCustomersUpload) {}
CUploadCustomers::CUploadCustomers(const CUploadCustomers& other) = default;
CUploadCustomers& CUploadCustomers::operator=(const CUploadCustomers& other) = default;
CUploadCustomers::~CUploadCustomers() = default;

bool CUploadCustomers::SetCustomerNumber(const char* number) { return _SetText(customer::kCustomerNumber, number); }
bool CUploadCustomers::SetCorporateIdentityNumber(const char* number) {
  return _SetText(customer::kCorporateIdentityNumber, number);
}
bool CUploadCustomers::SetContactPersonEmail(const char* email) {
  return _SetText(customer::kContactPersonEmail, email);
}
bool CUploadCustomers::SetContactPersonMobile(const char* mobile) {
  return _SetText(customer::kContactPersonMobile, mobile);
}
bool CUploadCustomers::SetContactPersonName(const char* name) { return _SetText(customer::kContactPersonName, name); }
bool CUploadCustomers::SetContactPersonPhone(const char* phone) {
  return _SetText(customer::kContactPersonPhone, phone);
}
bool CUploadCustomers::SetCurrencyCode(const char* code) { return _SetText(customer::kCurrencyCode, code); }
bool CUploadCustomers::SetGLN(const char* gln) { return _SetText(customer::kGLN, gln); }
bool CUploadCustomers::SetEmailAddress(const char* email) { return _SetText(customer::kEmailAddress, email); }
bool CUploadCustomers::SetInvoiceAddress1(const char* address) { return _SetText(customer::kInvoiceAddress1, address); }
bool CUploadCustomers::SetInvoiceAddress2(const char* address) { return _SetText(customer::kInvoiceAddress2, address); }
bool CUploadCustomers::SetInvoiceCity(const char* city) { return _SetText(customer::kInvoiceCity, city); }
bool CUploadCustomers::SetInvoiceCountryCode(const char* code) { return _SetText(customer::kInvoiceCountryCode, code); }
bool CUploadCustomers::SetInvoicePostalCode(const char* code) { return _SetText(customer::kInvoicePostalCode, code); }
bool CUploadCustomers::SetDeliveryCustomerName(const char* name) {
  return _SetText(customer::kDeliveryCustomerName, name);
}
bool CUploadCustomers::SetDeliveryAddress1(const char* address) {
  return _SetText(customer::kDeliveryAddress1, address);
}
bool CUploadCustomers::SetDeliveryAddress2(const char* address) {
  return _SetText(customer::kDeliveryAddress2, address);
}
bool CUploadCustomers::SetDeliveryCity(const char* city) { return _SetText(customer::kDeliveryCity, city); }
bool CUploadCustomers::SetDeliveryCountryCode(const char* code) {
  return _SetText(customer::kDeliveryCountryCode, code);
}
bool CUploadCustomers::SetDeliveryPostalCode(const char* code) { return _SetText(customer::kDeliveryPostalCode, code); }
bool CUploadCustomers::SetDeliveryMethodCode(const char* code) { return _SetText(customer::kDeliveryMethodCode, code); }
bool CUploadCustomers::SetDeliveryTermCode(const char* code) { return _SetText(customer::kDeliveryTermCode, code); }
bool CUploadCustomers::SetName(const char* name) { return _SetText(customer::kName, name); }
bool CUploadCustomers::SetNote(const char* note) { return _SetText(customer::kNote, note); }
bool CUploadCustomers::SetReverseChargeOnConstructionServices(bool reverseCharge) {
  return _SetBool(customer::kReverseChargeOnConstructionServices, reverseCharge);
}
bool CUploadCustomers::SetMobilePhone(const char* phone) { return _SetText(customer::kMobilePhone, phone); }
bool CUploadCustomers::SetTelephone(const char* phone) { return _SetText(customer::kTelephone, phone); }
bool CUploadCustomers::SetTermsOfPaymentCode(const char* code) { return _SetText(customer::kTermsOfPaymentCode, code); }
bool CUploadCustomers::SetTermsOfPaymentName(const char* name) { return _SetText(customer::kTermsOfPaymentName, name); }
bool CUploadCustomers::SetVatNumber(const char* number) { return _SetText(customer::kVatNumber, number); }
bool CUploadCustomers::SetWwwAddress(const char* address) { return _SetText(customer::kWwwAddress, address); }
bool CUploadCustomers::SetIsPrivatePerson(bool isPrivatePerson) {
  return _SetBool(customer::kIsPrivatePerson, isPrivatePerson);
}
bool CUploadCustomers::SetElectronicReference(const char* reference) {
  return _SetText(customer::kElectronicReference, reference);
}

int CUploadCustomers::AddCustomer() { return _AddRecord(); }
void CUploadCustomers::ResetCustomer() { _ResetRecord(); }
void CUploadCustomers::Reserve(unsigned int count) { _Reserve(count); }
void CUploadCustomers::_InitCustomer() { _InitRecord(); }

CUploadSuppliers::CUploadSuppliers() : CQLBatchUpload(kSuppliersUpload) {}
CUploadSuppliers::CUploadSuppliers(const CUploadSuppliers& other) = default;
CUploadSuppliers& CUploadSuppliers::operator=(const CUploadSuppliers& other) = default;
CUploadSuppliers::~CUploadSuppliers() = default;

bool CUploadSuppliers::SetSupplierNumber(const char* number) { return _SetText(supplier::kSupplierNumber, number); }
bool CUploadSuppliers::SetAddress1(const char* address) { return _SetText(supplier::kAddress1, address); }
bool CUploadSuppliers::SetAddress2(const char* address) { return _SetText(supplier::kAddress2, address); }
bool CUploadSuppliers::SetAutomaticPaymentService(bool automatic) {
  return _SetBool(supplier::kAutomaticPaymentService, automatic);
}
bool CUploadSuppliers::SetSupplierBankAccountNumber(const char* number) {
  return _SetText(supplier::kSupplierBankAccountNumber, number);
}
bool CUploadSuppliers::SetSupplierBankBban(const char* bban) { return _SetText(supplier::kSupplierBankBban, bban); }
bool CUploadSuppliers::SetSupplierBankBic(const char* bic) { return _SetText(supplier::kSupplierBankBic, bic); }
bool CUploadSuppliers::SetSupplierBankCode(const char* code) { return _SetText(supplier::kSupplierBankCode, code); }
bool CUploadSuppliers::SetSupplierBankCountryCode(const char* code) {
  return _SetText(supplier::kSupplierBankCountryCode, code);
}
bool CUploadSuppliers::SetSupplierBankgiroNumber(const char* number) {
  return _SetText(supplier::kSupplierBankgiroNumber, number);
}
bool CUploadSuppliers::SetSupplierBankIban(const char* iban) { return _SetText(supplier::kSupplierBankIban, iban); }
bool CUploadSuppliers::SetSupplierBankName(const char* name) { return _SetText(supplier::kSupplierBankName, name); }
bool CUploadSuppliers::SetCity(const char* city) { return _SetText(supplier::kCity, city); }
bool CUploadSuppliers::SetContactPersonEmail(const char* email) {
  return _SetText(supplier::kContactPersonEmail, email);
}
bool CUploadSuppliers::SetContactPersonMobile(const char* mobile) {
  return _SetText(supplier::kContactPersonMobile, mobile);
}
bool CUploadSuppliers::SetContactPersonName(const char* name) { return _SetText(supplier::kContactPersonName, name); }
bool CUploadSuppliers::SetContactPersonPhone(const char* phone) {
  return _SetText(supplier::kContactPersonPhone, phone);
}
bool CUploadSuppliers::SetCorporateIdentityNumber(const char* number) {
  return _SetText(supplier::kCorporateIdentityNumber, number);
}
bool CUploadSuppliers::SetCountryCode(const char* code) { return _SetText(supplier::kCountryCode, code); }
bool CUploadSuppliers::SetCurrencyCode(const char* code) { return _SetText(supplier::kCurrencyCode, code); }
bool CUploadSuppliers::SetEmailAddress(const char* email) { return _SetText(supplier::kEmailAddress, email); }
bool CUploadSuppliers::SetMobilePhone(const char* phone) { return _SetText(supplier::kMobilePhone, phone); }
bool CUploadSuppliers::SetName(const char* name) { return _SetText(supplier::kName, name); }
bool CUploadSuppliers::SetNote(const char* note) { return _SetText(supplier::kNote, note); }
bool CUploadSuppliers::SetSupplierPlusgiroNumber(const char* number) {
  return _SetText(supplier::kSupplierPlusgiroNumber, number);
}
bool CUploadSuppliers::SetPostalCode(const char* code) { return _SetText(supplier::kPostalCode, code); }
bool CUploadSuppliers::SetTelephone(const char* phone) { return _SetText(supplier::kTelephone, phone); }
bool CUploadSuppliers::SetTermsOfPaymentCode(const char* code) { return _SetText(supplier::kTermsOfPaymentCode, code); }
bool CUploadSuppliers::SetTermsOfPaymentName(const char* name) { return _SetText(supplier::kTermsOfPaymentName, name); }
bool CUploadSuppliers::SetWwwAddress(const char* address) { return _SetText(supplier::kWwwAddress, address); }
bool CUploadSuppliers::SetBankFeeCode(const char* code) { return _SetText(supplier::kBankFeeCode, code); }
bool CUploadSuppliers::SetForeignPaymentCode(const char* code) { return _SetText(supplier::kForeignPaymentCode, code); }
bool CUploadSuppliers::SetUsesPaymentReferenceNumbers(bool uses) {
  return _SetBool(supplier::kUsesPaymentReferenceNumbers, uses);
}

int CUploadSuppliers::AddSupplier() { return _AddRecord(); }
void CUploadSuppliers::ResetSupplier() { _ResetRecord(); }
void CUploadSuppliers::Reserve(unsigned int count) { _Reserve(count); }
void CUploadSuppliers::_InitSupplier() { _InitRecord(); }

}  // namespace ZUKR_QuilloMigration
