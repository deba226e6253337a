// Customers, each with its terms of payment (a nested object, read by the keys of the
// terms-of-payment register), its e-mail addresses and its labels.
#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/label_record.h"
#include "services/accounting/quilloapi/paged_list.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

struct CustomerItem {
  enum : int {
    Id,
    CustomerNumber,
    CorporateIdentityNumber,
    ContactPersonEmail,
    ContactPersonMobile,
    ContactPersonName,
    ContactPersonPhone,
    CurrencyCode,
    EmailAddress,
    InvoiceAddress1,
    InvoiceAddress2,
    InvoiceCity,
    InvoiceCountryCode,
    InvoicePostalCode,
    DeliveryCustomerName,
    DeliveryAddress1,
    DeliveryAddress2,
    DeliveryCity,
    DeliveryCountryCode,
    DeliveryPostalCode,
    DeliveryMethodId,
    DeliveryTermId,
    PayToAccountId,
    Name,
    Note,
    ReverseChargeOnConstructionServices,
    WebshopCustomerNumber,
    MobilePhone,
    Telephone,
    TermsOfPaymentId,
    VatNumber,
    WwwAddress,
    LastInvoiceDate,
    IsPrivatePerson,
    IsNorthernIreland,
    DiscountPercentage,
    ChangedUtc,
    IsActive,
    ForceBookkeepVat,
    EdiGlnNumber,
    SalesDocumentLanguage,
    ElectronicAddress,
    ElectronicReference,
    EdiServiceDelivererId,
    TavrixActivationEmailSentDate,
    TavrixRegistrationRequestSentDate,
    IsFutureInvoiceDateAllowed,
    TermsOfPayment_Id,
    TermsOfPayment_Name,
    TermsOfPayment_NameEnglish,
    TermsOfPayment_NumberOfDays,
    TermsOfPayment_TermsOfPaymentTypeId,
    TermsOfPayment_TermsOfPaymentTypeText,
    TermsOfPayment_AvailableForSales,
    TermsOfPayment_AvailableForPurchase,
    EmailAddresses,
    CustomerLabels
  };
};
constexpr zukr::RecordField kCustomerItem[] = {
    {"Id", zukr::FieldKind::Text, CustomerItem::Id},
    {"CustomerNumber", zukr::FieldKind::Text, CustomerItem::CustomerNumber},
    {"CorporateIdentityNumber", zukr::FieldKind::Text, CustomerItem::CorporateIdentityNumber},
    {"ContactPersonEmail", zukr::FieldKind::Text, CustomerItem::ContactPersonEmail},
    {"ContactPersonMobile", zukr::FieldKind::Text, CustomerItem::ContactPersonMobile},
    {"ContactPersonName", zukr::FieldKind::Text, CustomerItem::ContactPersonName},
    {"ContactPersonPhone", zukr::FieldKind::Text, CustomerItem::ContactPersonPhone},
    {"CurrencyCode", zukr::FieldKind::Text, CustomerItem::CurrencyCode},
    {"EmailAddress", zukr::FieldKind::Text, CustomerItem::EmailAddress},
    {"InvoiceAddress1", zukr::FieldKind::Text, CustomerItem::InvoiceAddress1},
    {"InvoiceAddress2", zukr::FieldKind::Text, CustomerItem::InvoiceAddress2},
    {"InvoiceCity", zukr::FieldKind::Text, CustomerItem::InvoiceCity},
    {"InvoiceCountryCode", zukr::FieldKind::Text, CustomerItem::InvoiceCountryCode},
    {"InvoicePostalCode", zukr::FieldKind::Text, CustomerItem::InvoicePostalCode},
    {"DeliveryCustomerName", zukr::FieldKind::Text, CustomerItem::DeliveryCustomerName},
    {"DeliveryAddress1", zukr::FieldKind::Text, CustomerItem::DeliveryAddress1},
    {"DeliveryAddress2", zukr::FieldKind::Text, CustomerItem::DeliveryAddress2},
    {"DeliveryCity", zukr::FieldKind::Text, CustomerItem::DeliveryCity},
    {"DeliveryCountryCode", zukr::FieldKind::Text, CustomerItem::DeliveryCountryCode},
    {"DeliveryPostalCode", zukr::FieldKind::Text, CustomerItem::DeliveryPostalCode},
    {"DeliveryMethodId", zukr::FieldKind::Text, CustomerItem::DeliveryMethodId},
    {"DeliveryTermId", zukr::FieldKind::Text, CustomerItem::DeliveryTermId},
    {"PayToAccountId", zukr::FieldKind::Text, CustomerItem::PayToAccountId},
    {"Name", zukr::FieldKind::Text, CustomerItem::Name},
    {"Note", zukr::FieldKind::Text, CustomerItem::Note},
    {"ReverseChargeOnConstructionServices", zukr::FieldKind::Bool, CustomerItem::ReverseChargeOnConstructionServices},
    {"WebshopCustomerNumber", zukr::FieldKind::Int, CustomerItem::WebshopCustomerNumber},
    {"MobilePhone", zukr::FieldKind::Text, CustomerItem::MobilePhone},
    {"Telephone", zukr::FieldKind::Text, CustomerItem::Telephone},
    {"TermsOfPaymentId", zukr::FieldKind::Text, CustomerItem::TermsOfPaymentId},
    {"VatNumber", zukr::FieldKind::Text, CustomerItem::VatNumber},
    {"WwwAddress", zukr::FieldKind::Text, CustomerItem::WwwAddress},
    {"LastInvoiceDate", zukr::FieldKind::Text, CustomerItem::LastInvoiceDate},
    {"IsPrivatePerson", zukr::FieldKind::Bool, CustomerItem::IsPrivatePerson},
    {"IsNorthernIreland", zukr::FieldKind::Bool, CustomerItem::IsNorthernIreland},
    {"DiscountPercentage", zukr::FieldKind::Double, CustomerItem::DiscountPercentage},
    {"ChangedUtc", zukr::FieldKind::Text, CustomerItem::ChangedUtc},
    {"IsActive", zukr::FieldKind::Bool, CustomerItem::IsActive},
    {"ForceBookkeepVat", zukr::FieldKind::Bool, CustomerItem::ForceBookkeepVat},
    {"EdiGlnNumber", zukr::FieldKind::Text, CustomerItem::EdiGlnNumber},
    {"SalesDocumentLanguage", zukr::FieldKind::Text, CustomerItem::SalesDocumentLanguage},
    {"ElectronicAddress", zukr::FieldKind::Text, CustomerItem::ElectronicAddress},
    {"ElectronicReference", zukr::FieldKind::Text, CustomerItem::ElectronicReference},
    {"EdiServiceDelivererId", zukr::FieldKind::Text, CustomerItem::EdiServiceDelivererId},
    {"TavrixActivationEmailSentDate", zukr::FieldKind::Text, CustomerItem::TavrixActivationEmailSentDate},
    {"TavrixRegistrationRequestSentDate", zukr::FieldKind::Text, CustomerItem::TavrixRegistrationRequestSentDate},
    {"IsFutureInvoiceDateAllowed", zukr::FieldKind::Bool, CustomerItem::IsFutureInvoiceDateAllowed},
    {"Id", zukr::FieldKind::Text, CustomerItem::TermsOfPayment_Id, "TermsOfPayment"},
    {"Name", zukr::FieldKind::Text, CustomerItem::TermsOfPayment_Name, "TermsOfPayment"},
    {"NameEnglish", zukr::FieldKind::Text, CustomerItem::TermsOfPayment_NameEnglish, "TermsOfPayment"},
    {"NumberOfDays", zukr::FieldKind::Int, CustomerItem::TermsOfPayment_NumberOfDays, "TermsOfPayment"},
    {"TermsOfPaymentTypeId", zukr::FieldKind::Int, CustomerItem::TermsOfPayment_TermsOfPaymentTypeId, "TermsOfPayment"},
    {"TermsOfPaymentTypeText", zukr::FieldKind::Text, CustomerItem::TermsOfPayment_TermsOfPaymentTypeText,
     "TermsOfPayment"},
    {"AvailableForSales", zukr::FieldKind::Bool, CustomerItem::TermsOfPayment_AvailableForSales, "TermsOfPayment"},
    {"AvailableForPurchase", zukr::FieldKind::Bool, CustomerItem::TermsOfPayment_AvailableForPurchase,
     "TermsOfPayment"},
    {"EmailAddresses", zukr::FieldKind::Texts, CustomerItem::EmailAddresses},
    {"CustomerLabels", zukr::FieldKind::Records, CustomerItem::CustomerLabels, nullptr, &kLabel},
};
static_assert(zukr::InMemberOrder(kCustomerItem), "CustomerItem");

class CGetCustomersCmd : public CGetPaginatedCmd {
 public:
  CGetCustomersCmd() : CGetPaginatedCmd(U("customers")) {}
};

}  // namespace

// ---- CGetCustomers ----------------------------------------------------------

CGetCustomers::CGetCustomers() = default;
CGetCustomers::CGetCustomers(const CGetCustomers& other) = default;
CGetCustomers& CGetCustomers::operator=(const CGetCustomers& other) = default;
CGetCustomers::~CGetCustomers() = default;

bool CGetCustomers::SetId(const char* value) { return _AssignMember(id, value); }
bool CGetCustomers::SetModifiedUtc(const char* value) { return _AssignMember(modifiedUtc, value); }

int CGetCustomers::_Call() {
  CGetCustomersCmd command;
  command.FilterByIdOrTime(id, U("ChangedUtc"), modifiedUtc);
  return Access::CallPaged(*this, "CGetCustomers", command, kCustomerItem);
}

const char* CGetCustomers::GetId(unsigned int i) { return Access::Text(*this, i, CustomerItem::Id); }
const char* CGetCustomers::GetCustomerNumber(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::CustomerNumber);
}
const char* CGetCustomers::GetCorporateIdentityNumber(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::CorporateIdentityNumber);
}
const char* CGetCustomers::GetContactPersonEmail(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::ContactPersonEmail);
}
const char* CGetCustomers::GetContactPersonMobile(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::ContactPersonMobile);
}
const char* CGetCustomers::GetContactPersonName(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::ContactPersonName);
}
const char* CGetCustomers::GetContactPersonPhone(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::ContactPersonPhone);
}
const char* CGetCustomers::GetCurrencyCode(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::CurrencyCode);
}
const char* CGetCustomers::GetEmailAddress(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::EmailAddress);
}
const char* CGetCustomers::GetInvoiceAddress1(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::InvoiceAddress1);
}
const char* CGetCustomers::GetInvoiceAddress2(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::InvoiceAddress2);
}
const char* CGetCustomers::GetInvoiceCity(unsigned int i) { return Access::Text(*this, i, CustomerItem::InvoiceCity); }
const char* CGetCustomers::GetInvoiceCountryCode(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::InvoiceCountryCode);
}
const char* CGetCustomers::GetInvoicePostalCode(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::InvoicePostalCode);
}
const char* CGetCustomers::GetDeliveryCustomerName(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::DeliveryCustomerName);
}
const char* CGetCustomers::GetDeliveryAddress1(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::DeliveryAddress1);
}
const char* CGetCustomers::GetDeliveryAddress2(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::DeliveryAddress2);
}
const char* CGetCustomers::GetDeliveryCity(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::DeliveryCity);
}
const char* CGetCustomers::GetDeliveryCountryCode(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::DeliveryCountryCode);
}
const char* CGetCustomers::GetDeliveryPostalCode(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::DeliveryPostalCode);
}
const char* CGetCustomers::GetDeliveryMethodId(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::DeliveryMethodId);
}
const char* CGetCustomers::GetDeliveryTermId(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::DeliveryTermId);
}
const char* CGetCustomers::GetPayToAccountId(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::PayToAccountId);
}
const char* CGetCustomers::GetName(unsigned int i) { return Access::Text(*this, i, CustomerItem::Name); }
const char* CGetCustomers::GetNote(unsigned int i) { return Access::Text(*this, i, CustomerItem::Note); }
bool CGetCustomers::GetReverseChargeOnConstructionServices(unsigned int i) {
  return Access::Bool(*this, i, CustomerItem::ReverseChargeOnConstructionServices);
}
int CGetCustomers::GetWebshopCustomerNumber(unsigned int i) {
  return Access::Int(*this, i, CustomerItem::WebshopCustomerNumber);
}
const char* CGetCustomers::GetMobilePhone(unsigned int i) { return Access::Text(*this, i, CustomerItem::MobilePhone); }
const char* CGetCustomers::GetTelephone(unsigned int i) { return Access::Text(*this, i, CustomerItem::Telephone); }
const char* CGetCustomers::GetTermsOfPaymentId(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::TermsOfPaymentId);
}
const char* CGetCustomers::GetVatNumber(unsigned int i) { return Access::Text(*this, i, CustomerItem::VatNumber); }
const char* CGetCustomers::GetWwwAddress(unsigned int i) { return Access::Text(*this, i, CustomerItem::WwwAddress); }
const char* CGetCustomers::GetLastInvoiceDate(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::LastInvoiceDate);
}
bool CGetCustomers::GetIsPrivatePerson(unsigned int i) { return Access::Bool(*this, i, CustomerItem::IsPrivatePerson); }
bool CGetCustomers::GetIsNorthernIreland(unsigned int i) {
  return Access::Bool(*this, i, CustomerItem::IsNorthernIreland);
}
double CGetCustomers::GetDiscountPercentage(unsigned int i) {
  return Access::Double(*this, i, CustomerItem::DiscountPercentage);
}
const char* CGetCustomers::GetChangedUtc(unsigned int i) { return Access::Text(*this, i, CustomerItem::ChangedUtc); }
bool CGetCustomers::GetIsActive(unsigned int i) { return Access::Bool(*this, i, CustomerItem::IsActive); }
bool CGetCustomers::GetForceBookkeepVat(unsigned int i) {
  return Access::Bool(*this, i, CustomerItem::ForceBookkeepVat);
}
const char* CGetCustomers::GetEdiGlnNumber(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::EdiGlnNumber);
}
const char* CGetCustomers::GetSalesDocumentLanguage(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::SalesDocumentLanguage);
}
const char* CGetCustomers::GetElectronicAddress(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::ElectronicAddress);
}
const char* CGetCustomers::GetElectronicReference(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::ElectronicReference);
}
const char* CGetCustomers::GetEdiServiceDelivererId(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::EdiServiceDelivererId);
}
const char* CGetCustomers::GetTavrixActivationEmailSentDate(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::TavrixActivationEmailSentDate);
}
const char* CGetCustomers::GetTavrixRegistrationRequestSentDate(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::TavrixRegistrationRequestSentDate);
}
bool CGetCustomers::GetIsFutureInvoiceDateAllowed(unsigned int i) {
  return Access::Bool(*this, i, CustomerItem::IsFutureInvoiceDateAllowed);
}
const char* CGetCustomers::GetTermsOfPayment_Id(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::TermsOfPayment_Id);
}
const char* CGetCustomers::GetTermsOfPayment_Name(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::TermsOfPayment_Name);
}
const char* CGetCustomers::GetTermsOfPayment_NameEnglish(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::TermsOfPayment_NameEnglish);
}
int CGetCustomers::GetTermsOfPayment_NumberOfDays(unsigned int i) {
  return Access::Int(*this, i, CustomerItem::TermsOfPayment_NumberOfDays);
}
int CGetCustomers::GetTermsOfPayment_TermsOfPaymentTypeId(unsigned int i) {
  return Access::Int(*this, i, CustomerItem::TermsOfPayment_TermsOfPaymentTypeId);
}
const char* CGetCustomers::GetTermsOfPayment_TermsOfPaymentTypeText(unsigned int i) {
  return Access::Text(*this, i, CustomerItem::TermsOfPayment_TermsOfPaymentTypeText);
}
bool CGetCustomers::GetTermsOfPayment_AvailableForSales(unsigned int i) {
  return Access::Bool(*this, i, CustomerItem::TermsOfPayment_AvailableForSales);
}
bool CGetCustomers::GetTermsOfPayment_AvailableForPurchase(unsigned int i) {
  return Access::Bool(*this, i, CustomerItem::TermsOfPayment_AvailableForPurchase);
}
unsigned int CGetCustomers::GetNumberOfEmailAddresses(unsigned int i) {
  return Access::Count(*this, i, CustomerItem::EmailAddresses);
}
const char* CGetCustomers::GetEmailAddress_Str(unsigned int i, unsigned int j) {
  return Access::ListText(*this, i, CustomerItem::EmailAddresses, j);
}
unsigned int CGetCustomers::GetNumberOfLabels(unsigned int i) {
  return Access::Count(*this, i, CustomerItem::CustomerLabels);
}
const char* CGetCustomers::GetLabel_Id(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerItem::CustomerLabels, j, LabelItem::Id);
}
const char* CGetCustomers::GetLabel_Name(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerItem::CustomerLabels, j, LabelItem::Name);
}
const char* CGetCustomers::GetLabel_Description(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerItem::CustomerLabels, j, LabelItem::Description);
}

}  // namespace ZUKR_QuilloApi
