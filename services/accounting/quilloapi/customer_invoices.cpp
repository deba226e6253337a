// Customer invoices with their rows, persons, VAT breakdown and attachment texts.
#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/paged_list.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

struct InvoiceRowItem {
  enum : int {
    Id,
    ArticleNumber,
    ArticleId,
    AmountNoVat,
    PercentVat,
    LineNumber,
    IsTextRow,
    Text,
    UnitPrice,
    UnitAbbreviation,
    UnitAbbreviationEnglish,
    DiscountPercentage,
    Quantity,
    IsWorkCost,
    IsVatFree,
    CostCenterItemId1,
    CostCenterItemId2,
    CostCenterItemId3,
    UnitId,
    ProjectId,
    WorkCostType,
    WorkHours,
    MaterialCosts,
    IsDiscountInFixedAmount,
    DiscountFixedAmount
  };
};
constexpr zukr::RecordField kInvoiceRowItem[] = {
    {"Id", zukr::FieldKind::Text, InvoiceRowItem::Id},
    {"ArticleNumber", zukr::FieldKind::Text, InvoiceRowItem::ArticleNumber},
    {"ArticleId", zukr::FieldKind::Text, InvoiceRowItem::ArticleId},
    {"AmountNoVat", zukr::FieldKind::Double, InvoiceRowItem::AmountNoVat},
    {"PercentVat", zukr::FieldKind::Double, InvoiceRowItem::PercentVat},
    {"LineNumber", zukr::FieldKind::Int, InvoiceRowItem::LineNumber},
    {"IsTextRow", zukr::FieldKind::Bool, InvoiceRowItem::IsTextRow},
    {"Text", zukr::FieldKind::Text, InvoiceRowItem::Text},
    {"UnitPrice", zukr::FieldKind::Double, InvoiceRowItem::UnitPrice},
    {"UnitAbbreviation", zukr::FieldKind::Text, InvoiceRowItem::UnitAbbreviation},
    {"UnitAbbreviationEnglish", zukr::FieldKind::Text, InvoiceRowItem::UnitAbbreviationEnglish},
    {"DiscountPercentage", zukr::FieldKind::Double, InvoiceRowItem::DiscountPercentage},
    {"Quantity", zukr::FieldKind::Double, InvoiceRowItem::Quantity},
    {"IsWorkCost", zukr::FieldKind::Bool, InvoiceRowItem::IsWorkCost},
    {"IsVatFree", zukr::FieldKind::Bool, InvoiceRowItem::IsVatFree},
    {"CostCenterItemId1", zukr::FieldKind::Text, InvoiceRowItem::CostCenterItemId1},
    {"CostCenterItemId2", zukr::FieldKind::Text, InvoiceRowItem::CostCenterItemId2},
    {"CostCenterItemId3", zukr::FieldKind::Text, InvoiceRowItem::CostCenterItemId3},
    {"UnitId", zukr::FieldKind::Text, InvoiceRowItem::UnitId},
    {"ProjectId", zukr::FieldKind::Text, InvoiceRowItem::ProjectId},
    {"WorkCostType", zukr::FieldKind::Int, InvoiceRowItem::WorkCostType},
    {"WorkHours", zukr::FieldKind::Double, InvoiceRowItem::WorkHours},
    {"MaterialCosts", zukr::FieldKind::Double, InvoiceRowItem::MaterialCosts},
    {"IsDiscountInFixedAmount", zukr::FieldKind::Bool, InvoiceRowItem::IsDiscountInFixedAmount},
    {"DiscountFixedAmount", zukr::FieldKind::Double, InvoiceRowItem::DiscountFixedAmount},
};
static_assert(zukr::InMemberOrder(kInvoiceRowItem), "InvoiceRowItem");
constexpr zukr::RecordTable kInvoiceRow = kInvoiceRowItem;

struct InvoicePersonItem {
  enum : int { Ssn, Amount };
};
constexpr zukr::RecordField kInvoicePersonItem[] = {
    {"Ssn", zukr::FieldKind::Text, InvoicePersonItem::Ssn},
    {"Amount", zukr::FieldKind::Double, InvoicePersonItem::Amount},
};
static_assert(zukr::InMemberOrder(kInvoicePersonItem), "InvoicePersonItem");
constexpr zukr::RecordTable kInvoicePerson = kInvoicePersonItem;

struct VatSpecificationItem {
  enum : int { AmountInvoiceCurrency, VatAmountInvoiceCurrency, VatPercent };
};
constexpr zukr::RecordField kVatSpecificationItem[] = {
    {"AmountInvoiceCurrency", zukr::FieldKind::Double, VatSpecificationItem::AmountInvoiceCurrency},
    {"VatAmountInvoiceCurrency", zukr::FieldKind::Double, VatSpecificationItem::VatAmountInvoiceCurrency},
    {"VatPercent", zukr::FieldKind::Double, VatSpecificationItem::VatPercent},
};
static_assert(zukr::InMemberOrder(kVatSpecificationItem), "VatSpecificationItem");
constexpr zukr::RecordTable kVatSpecification = kVatSpecificationItem;

struct CustomerInvoiceItem {
  enum : int {
    Id,
    EuThirdParty,
    IsCreditInvoice,
    CurrencyCode,
    CurrencyRate,
    CreatedByUserId,
    TotalAmount,
    TotalVatAmount,
    TotalRoundings,
    TotalAmountInvoiceCurrency,
    TotalVatAmountInvoiceCurrency,
    CustomerId,
    InvoiceDate,
    DueDate,
    DeliveryDate,
    RotReducedInvoicingType,
    RotReducedInvoicingAmount,
    RotReducedInvoicingPercent,
    RotReducedInvoicingPropertyName,
    RotReducedInvoicingOrgNumber,
    RotReducedInvoicingAutomaticDistribution,
    ElectronicReference,
    ElectronicAddress,
    EdiServiceDelivererId,
    OurReference,
    YourReference,
    InvoiceCustomerName,
    InvoiceAddress1,
    InvoiceAddress2,
    InvoicePostalCode,
    InvoiceCity,
    InvoiceCountryCode,
    DeliveryCustomerName,
    DeliveryAddress1,
    DeliveryAddress2,
    DeliveryPostalCode,
    DeliveryCity,
    DeliveryCountryCode,
    DeliveryMethodName,
    DeliveryTermName,
    DeliveryMethodCode,
    DeliveryTermCode,
    CustomerIsPrivatePerson,
    TermsOfPaymentId,
    CustomerEmail,
    InvoiceNumber,
    CustomerNumber,
    PaymentReferenceNumber,
    RotPropertyType,
    HasTavrixError,
    IsNotDelivered,
    ReverseChargeOnConstructionServices,
    WorkHouseOtherCosts,
    RemainingAmount,
    RemainingAmountInvoiceCurrency,
    ReferringInvoiceId,
    CreatedFromOrderId,
    CreatedFromDraftId,
    VoucherNumber,
    VoucherId,
    CreatedUtc,
    ModifiedUtc,
    ReversedConstructionVatInvoicing,
    IncludesVat,
    SendType,
    Rows,
    Persons,
    SalesDocumentAttachments,
    VatSpecification
  };
};
constexpr zukr::RecordField kCustomerInvoiceItem[] = {
    {"Id", zukr::FieldKind::Text, CustomerInvoiceItem::Id},
    {"EuThirdParty", zukr::FieldKind::Bool, CustomerInvoiceItem::EuThirdParty},
    {"IsCreditInvoice", zukr::FieldKind::Bool, CustomerInvoiceItem::IsCreditInvoice},
    {"CurrencyCode", zukr::FieldKind::Text, CustomerInvoiceItem::CurrencyCode},
    {"CurrencyRate", zukr::FieldKind::Double, CustomerInvoiceItem::CurrencyRate},
    {"CreatedByUserId", zukr::FieldKind::Text, CustomerInvoiceItem::CreatedByUserId},
    {"TotalAmount", zukr::FieldKind::Double, CustomerInvoiceItem::TotalAmount},
    {"TotalVatAmount", zukr::FieldKind::Double, CustomerInvoiceItem::TotalVatAmount},
    {"TotalRoundings", zukr::FieldKind::Double, CustomerInvoiceItem::TotalRoundings},
    {"TotalAmountInvoiceCurrency", zukr::FieldKind::Double, CustomerInvoiceItem::TotalAmountInvoiceCurrency},
    {"TotalVatAmountInvoiceCurrency", zukr::FieldKind::Double, CustomerInvoiceItem::TotalVatAmountInvoiceCurrency},
    {"CustomerId", zukr::FieldKind::Text, CustomerInvoiceItem::CustomerId},
    {"InvoiceDate", zukr::FieldKind::Text, CustomerInvoiceItem::InvoiceDate},
    {"DueDate", zukr::FieldKind::Text, CustomerInvoiceItem::DueDate},
    {"DeliveryDate", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryDate},
    {"RotReducedInvoicingType", zukr::FieldKind::Int, CustomerInvoiceItem::RotReducedInvoicingType},
    {"RotReducedInvoicingAmount", zukr::FieldKind::Double, CustomerInvoiceItem::RotReducedInvoicingAmount},
    {"RotReducedInvoicingPercent", zukr::FieldKind::Double, CustomerInvoiceItem::RotReducedInvoicingPercent},
    {"RotReducedInvoicingPropertyName", zukr::FieldKind::Text, CustomerInvoiceItem::RotReducedInvoicingPropertyName},
    {"RotReducedInvoicingOrgNumber", zukr::FieldKind::Text, CustomerInvoiceItem::RotReducedInvoicingOrgNumber},
    {"RotReducedInvoicingAutomaticDistribution", zukr::FieldKind::Bool,
     CustomerInvoiceItem::RotReducedInvoicingAutomaticDistribution},
    {"ElectronicReference", zukr::FieldKind::Text, CustomerInvoiceItem::ElectronicReference},
    {"ElectronicAddress", zukr::FieldKind::Text, CustomerInvoiceItem::ElectronicAddress},
    {"EdiServiceDelivererId", zukr::FieldKind::Text, CustomerInvoiceItem::EdiServiceDelivererId},
    {"OurReference", zukr::FieldKind::Text, CustomerInvoiceItem::OurReference},
    {"YourReference", zukr::FieldKind::Text, CustomerInvoiceItem::YourReference},
    {"InvoiceCustomerName", zukr::FieldKind::Text, CustomerInvoiceItem::InvoiceCustomerName},
    {"InvoiceAddress1", zukr::FieldKind::Text, CustomerInvoiceItem::InvoiceAddress1},
    {"InvoiceAddress2", zukr::FieldKind::Text, CustomerInvoiceItem::InvoiceAddress2},
    {"InvoicePostalCode", zukr::FieldKind::Text, CustomerInvoiceItem::InvoicePostalCode},
    {"InvoiceCity", zukr::FieldKind::Text, CustomerInvoiceItem::InvoiceCity},
    {"InvoiceCountryCode", zukr::FieldKind::Text, CustomerInvoiceItem::InvoiceCountryCode},
    {"DeliveryCustomerName", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryCustomerName},
    {"DeliveryAddress1", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryAddress1},
    {"DeliveryAddress2", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryAddress2},
    {"DeliveryPostalCode", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryPostalCode},
    {"DeliveryCity", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryCity},
    {"DeliveryCountryCode", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryCountryCode},
    {"DeliveryMethodName", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryMethodName},
    {"DeliveryTermName", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryTermName},
    {"DeliveryMethodCode", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryMethodCode},
    {"DeliveryTermCode", zukr::FieldKind::Text, CustomerInvoiceItem::DeliveryTermCode},
    {"CustomerIsPrivatePerson", zukr::FieldKind::Bool, CustomerInvoiceItem::CustomerIsPrivatePerson},
    {"TermsOfPaymentId", zukr::FieldKind::Text, CustomerInvoiceItem::TermsOfPaymentId},
    {"CustomerEmail", zukr::FieldKind::Text, CustomerInvoiceItem::CustomerEmail},
    {"InvoiceNumber", zukr::FieldKind::Int, CustomerInvoiceItem::InvoiceNumber},
    {"CustomerNumber", zukr::FieldKind::Text, CustomerInvoiceItem::CustomerNumber},
    {"PaymentReferenceNumber", zukr::FieldKind::Text, CustomerInvoiceItem::PaymentReferenceNumber},
    {"RotPropertyType", zukr::FieldKind::Int, CustomerInvoiceItem::RotPropertyType},
    {"HasTavrixError", zukr::FieldKind::Bool, CustomerInvoiceItem::HasTavrixError},
    {"IsNotDelivered", zukr::FieldKind::Bool, CustomerInvoiceItem::IsNotDelivered},
    {"ReverseChargeOnConstructionServices", zukr::FieldKind::Bool,
     CustomerInvoiceItem::ReverseChargeOnConstructionServices},
    {"WorkHouseOtherCosts", zukr::FieldKind::Double, CustomerInvoiceItem::WorkHouseOtherCosts},
    {"RemainingAmount", zukr::FieldKind::Double, CustomerInvoiceItem::RemainingAmount},
    {"RemainingAmountInvoiceCurrency", zukr::FieldKind::Double, CustomerInvoiceItem::RemainingAmountInvoiceCurrency},
    {"ReferringInvoiceId", zukr::FieldKind::Text, CustomerInvoiceItem::ReferringInvoiceId},
    {"CreatedFromOrderId", zukr::FieldKind::Text, CustomerInvoiceItem::CreatedFromOrderId},
    {"CreatedFromDraftId", zukr::FieldKind::Text, CustomerInvoiceItem::CreatedFromDraftId},
    {"VoucherNumber", zukr::FieldKind::Text, CustomerInvoiceItem::VoucherNumber},
    {"VoucherId", zukr::FieldKind::Text, CustomerInvoiceItem::VoucherId},
    {"CreatedUtc", zukr::FieldKind::Text, CustomerInvoiceItem::CreatedUtc},
    {"ModifiedUtc", zukr::FieldKind::Text, CustomerInvoiceItem::ModifiedUtc},
    {"ReversedConstructionVatInvoicing", zukr::FieldKind::Bool, CustomerInvoiceItem::ReversedConstructionVatInvoicing},
    {"IncludesVat", zukr::FieldKind::Bool, CustomerInvoiceItem::IncludesVat},
    {"SendType", zukr::FieldKind::Int, CustomerInvoiceItem::SendType},
    {"Rows", zukr::FieldKind::Records, CustomerInvoiceItem::Rows, nullptr, &kInvoiceRow},
    {"Persons", zukr::FieldKind::Records, CustomerInvoiceItem::Persons, nullptr, &kInvoicePerson},
    {"SalesDocumentAttachments", zukr::FieldKind::Texts, CustomerInvoiceItem::SalesDocumentAttachments},
    {"VatSpecification", zukr::FieldKind::Records, CustomerInvoiceItem::VatSpecification, nullptr, &kVatSpecification},
};
static_assert(zukr::InMemberOrder(kCustomerInvoiceItem), "CustomerInvoiceItem");

class CGetCustomerInvoicesCmd : public CGetPaginatedCmd {
 public:
  CGetCustomerInvoicesCmd() : CGetPaginatedCmd(U("customerinvoices")) {}
};

}  // namespace

// ---- CGetCustomerInvoices ---------------------------------------------------

CGetCustomerInvoices::CGetCustomerInvoices() = default;
CGetCustomerInvoices::CGetCustomerInvoices(const CGetCustomerInvoices& other) = default;
CGetCustomerInvoices& CGetCustomerInvoices::operator=(const CGetCustomerInvoices& other) = default;
CGetCustomerInvoices::~CGetCustomerInvoices() = default;

bool CGetCustomerInvoices::SetId(const char* value) { return _AssignMember(id, value); }
bool CGetCustomerInvoices::SetModifiedUtc(const char* value) { return _AssignMember(modifiedUtc, value); }

int CGetCustomerInvoices::_Call() {
  CGetCustomerInvoicesCmd command;
  if (!command.FilterByEquality(U("Id"), id)) command.AddModifiedSince(modifiedUtc, U("ModifiedUtc"));
  return Access::CallPaged(*this, "CGetCustomerInvoices", command, kCustomerInvoiceItem);
}

const char* CGetCustomerInvoices::GetId(unsigned int i) { return Access::Text(*this, i, CustomerInvoiceItem::Id); }
bool CGetCustomerInvoices::GetEuThirdParty(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::EuThirdParty);
}
bool CGetCustomerInvoices::GetIsCreditInvoice(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::IsCreditInvoice);
}
const char* CGetCustomerInvoices::GetCurrencyCode(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::CurrencyCode);
}
double CGetCustomerInvoices::GetCurrencyRate(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::CurrencyRate);
}
const char* CGetCustomerInvoices::GetCreatedByUserId(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::CreatedByUserId);
}
double CGetCustomerInvoices::GetTotalAmount(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::TotalAmount);
}
double CGetCustomerInvoices::GetTotalVatAmount(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::TotalVatAmount);
}
double CGetCustomerInvoices::GetTotalRoundings(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::TotalRoundings);
}
double CGetCustomerInvoices::GetTotalAmountInvoiceCurrency(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::TotalAmountInvoiceCurrency);
}
double CGetCustomerInvoices::GetTotalVatAmountInvoiceCurrency(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::TotalVatAmountInvoiceCurrency);
}
const char* CGetCustomerInvoices::GetCustomerId(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::CustomerId);
}
const char* CGetCustomerInvoices::GetInvoiceDate(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::InvoiceDate);
}
const char* CGetCustomerInvoices::GetDueDate(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DueDate);
}
const char* CGetCustomerInvoices::GetDeliveryDate(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryDate);
}
int CGetCustomerInvoices::GetRotReducedInvoicingType(unsigned int i) {
  return Access::Int(*this, i, CustomerInvoiceItem::RotReducedInvoicingType);
}
double CGetCustomerInvoices::GetRotReducedInvoicingAmount(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::RotReducedInvoicingAmount);
}
double CGetCustomerInvoices::GetRotReducedInvoicingPercent(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::RotReducedInvoicingPercent);
}
const char* CGetCustomerInvoices::GetRotReducedInvoicingPropertyName(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::RotReducedInvoicingPropertyName);
}
const char* CGetCustomerInvoices::GetRotReducedInvoicingOrgNumber(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::RotReducedInvoicingOrgNumber);
}
bool CGetCustomerInvoices::GetRotReducedInvoicingAutomaticDistribution(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::RotReducedInvoicingAutomaticDistribution);
}
const char* CGetCustomerInvoices::GetElectronicReference(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::ElectronicReference);
}
const char* CGetCustomerInvoices::GetElectronicAddress(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::ElectronicAddress);
}
const char* CGetCustomerInvoices::GetEdiServiceDelivererId(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::EdiServiceDelivererId);
}
const char* CGetCustomerInvoices::GetOurReference(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::OurReference);
}
const char* CGetCustomerInvoices::GetYourReference(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::YourReference);
}
const char* CGetCustomerInvoices::GetInvoiceCustomerName(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::InvoiceCustomerName);
}
const char* CGetCustomerInvoices::GetInvoiceAddress1(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::InvoiceAddress1);
}
const char* CGetCustomerInvoices::GetInvoiceAddress2(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::InvoiceAddress2);
}
const char* CGetCustomerInvoices::GetInvoicePostalCode(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::InvoicePostalCode);
}
const char* CGetCustomerInvoices::GetInvoiceCity(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::InvoiceCity);
}
const char* CGetCustomerInvoices::GetInvoiceCountryCode(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::InvoiceCountryCode);
}
const char* CGetCustomerInvoices::GetDeliveryCustomerName(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryCustomerName);
}
const char* CGetCustomerInvoices::GetDeliveryAddress1(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryAddress1);
}
const char* CGetCustomerInvoices::GetDeliveryAddress2(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryAddress2);
}
const char* CGetCustomerInvoices::GetDeliveryPostalCode(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryPostalCode);
}
const char* CGetCustomerInvoices::GetDeliveryCity(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryCity);
}
const char* CGetCustomerInvoices::GetDeliveryCountryCode(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryCountryCode);
}
const char* CGetCustomerInvoices::GetDeliveryMethodName(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryMethodName);
}
const char* CGetCustomerInvoices::GetDeliveryTermName(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryTermName);
}
const char* CGetCustomerInvoices::GetDeliveryMethodCode(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryMethodCode);
}
const char* CGetCustomerInvoices::GetDeliveryTermCode(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::DeliveryTermCode);
}
bool CGetCustomerInvoices::GetCustomerIsPrivatePerson(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::CustomerIsPrivatePerson);
}
const char* CGetCustomerInvoices::GetTermsOfPaymentId(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::TermsOfPaymentId);
}
const char* CGetCustomerInvoices::GetCustomerEmail(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::CustomerEmail);
}
int CGetCustomerInvoices::GetInvoiceNumber(unsigned int i) {
  return Access::Int(*this, i, CustomerInvoiceItem::InvoiceNumber);
}
const char* CGetCustomerInvoices::GetCustomerNumber(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::CustomerNumber);
}
const char* CGetCustomerInvoices::GetPaymentReferenceNumber(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::PaymentReferenceNumber);
}
int CGetCustomerInvoices::GetRotPropertyType(unsigned int i) {
  return Access::Int(*this, i, CustomerInvoiceItem::RotPropertyType);
}
bool CGetCustomerInvoices::GetHasTavrixError(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::HasTavrixError);
}
bool CGetCustomerInvoices::GetIsNotDelivered(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::IsNotDelivered);
}
bool CGetCustomerInvoices::GetReverseChargeOnConstructionServices(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::ReverseChargeOnConstructionServices);
}
double CGetCustomerInvoices::GetWorkHouseOtherCosts(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::WorkHouseOtherCosts);
}
double CGetCustomerInvoices::GetRemainingAmount(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::RemainingAmount);
}
double CGetCustomerInvoices::GetRemainingAmountInvoiceCurrency(unsigned int i) {
  return Access::Double(*this, i, CustomerInvoiceItem::RemainingAmountInvoiceCurrency);
}
const char* CGetCustomerInvoices::GetReferringInvoiceId(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::ReferringInvoiceId);
}
const char* CGetCustomerInvoices::GetCreatedFromOrderId(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::CreatedFromOrderId);
}
const char* CGetCustomerInvoices::GetCreatedFromDraftId(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::CreatedFromDraftId);
}
const char* CGetCustomerInvoices::GetVoucherNumber(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::VoucherNumber);
}
const char* CGetCustomerInvoices::GetVoucherId(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::VoucherId);
}
const char* CGetCustomerInvoices::GetCreatedUtc(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::CreatedUtc);
}
const char* CGetCustomerInvoices::GetModifiedUtc(unsigned int i) {
  return Access::Text(*this, i, CustomerInvoiceItem::ModifiedUtc);
}
bool CGetCustomerInvoices::GetReversedConstructionVatInvoicing(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::ReversedConstructionVatInvoicing);
}
bool CGetCustomerInvoices::GetIncludesVat(unsigned int i) {
  return Access::Bool(*this, i, CustomerInvoiceItem::IncludesVat);
}
int CGetCustomerInvoices::GetSendType(unsigned int i) { return Access::Int(*this, i, CustomerInvoiceItem::SendType); }
unsigned int CGetCustomerInvoices::GetNumberOfRows(unsigned int i) {
  return Access::Count(*this, i, CustomerInvoiceItem::Rows);
}
const char* CGetCustomerInvoices::GetRow_Id(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::Id);
}
const char* CGetCustomerInvoices::GetRow_ArticleNumber(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::ArticleNumber);
}
const char* CGetCustomerInvoices::GetRow_ArticleId(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::ArticleId);
}
double CGetCustomerInvoices::GetRow_AmountNoVat(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::AmountNoVat);
}
double CGetCustomerInvoices::GetRow_PercentVat(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::PercentVat);
}
int CGetCustomerInvoices::GetRow_LineNumber(unsigned int i, unsigned int j) {
  return Access::Int(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::LineNumber);
}
bool CGetCustomerInvoices::GetRow_IsTextRow(unsigned int i, unsigned int j) {
  return Access::Bool(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::IsTextRow);
}
const char* CGetCustomerInvoices::GetRow_Text(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::Text);
}
double CGetCustomerInvoices::GetRow_UnitPrice(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::UnitPrice);
}
const char* CGetCustomerInvoices::GetRow_UnitAbbreviation(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::UnitAbbreviation);
}
const char* CGetCustomerInvoices::GetRow_UnitAbbreviationEnglish(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::UnitAbbreviationEnglish);
}
double CGetCustomerInvoices::GetRow_DiscountPercentage(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::DiscountPercentage);
}
double CGetCustomerInvoices::GetRow_Quantity(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::Quantity);
}
bool CGetCustomerInvoices::GetRow_IsWorkCost(unsigned int i, unsigned int j) {
  return Access::Bool(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::IsWorkCost);
}
bool CGetCustomerInvoices::GetRow_IsVatFree(unsigned int i, unsigned int j) {
  return Access::Bool(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::IsVatFree);
}
const char* CGetCustomerInvoices::GetRow_CostCenterItemId1(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::CostCenterItemId1);
}
const char* CGetCustomerInvoices::GetRow_CostCenterItemId2(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::CostCenterItemId2);
}
const char* CGetCustomerInvoices::GetRow_CostCenterItemId3(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::CostCenterItemId3);
}
const char* CGetCustomerInvoices::GetRow_UnitId(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::UnitId);
}
const char* CGetCustomerInvoices::GetRow_ProjectId(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::ProjectId);
}
int CGetCustomerInvoices::GetRow_WorkCostType(unsigned int i, unsigned int j) {
  return Access::Int(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::WorkCostType);
}
double CGetCustomerInvoices::GetRow_WorkHours(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::WorkHours);
}
double CGetCustomerInvoices::GetRow_MaterialCosts(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::MaterialCosts);
}
bool CGetCustomerInvoices::GetRow_IsDiscountInFixedAmount(unsigned int i, unsigned int j) {
  return Access::Bool(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::IsDiscountInFixedAmount);
}
double CGetCustomerInvoices::GetRow_DiscountFixedAmount(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Rows, j, InvoiceRowItem::DiscountFixedAmount);
}
unsigned int CGetCustomerInvoices::GetNumberOfPersons(unsigned int i) {
  return Access::Count(*this, i, CustomerInvoiceItem::Persons);
}
const char* CGetCustomerInvoices::GetPerson_Ssn(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CustomerInvoiceItem::Persons, j, InvoicePersonItem::Ssn);
}
double CGetCustomerInvoices::GetPerson_Amount(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::Persons, j, InvoicePersonItem::Amount);
}
unsigned int CGetCustomerInvoices::GetNumberOfVatSpecification(unsigned int i) {
  return Access::Count(*this, i, CustomerInvoiceItem::VatSpecification);
}
double CGetCustomerInvoices::GetVatSpecification_AmountInvoiceCurrency(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::VatSpecification, j,
                        VatSpecificationItem::AmountInvoiceCurrency);
}
double CGetCustomerInvoices::GetVatSpecification_VatAmountInvoiceCurrency(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::VatSpecification, j,
                        VatSpecificationItem::VatAmountInvoiceCurrency);
}
double CGetCustomerInvoices::GetVatSpecification_VatPercent(unsigned int i, unsigned int j) {
  return Access::Double(*this, i, CustomerInvoiceItem::VatSpecification, j, VatSpecificationItem::VatPercent);
}
unsigned int CGetCustomerInvoices::GetNumberOfSalesDocumentAttachments(unsigned int i) {
  return Access::Count(*this, i, CustomerInvoiceItem::SalesDocumentAttachments);
}
const char* CGetCustomerInvoices::GetAttachment_Str(unsigned int i, unsigned int j) {
  return Access::ListText(*this, i, CustomerInvoiceItem::SalesDocumentAttachments, j);
}

}  // namespace ZUKR_QuilloApi
