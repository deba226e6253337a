// Articles with their labels, and article account codings. The label record is the
// customers' as well.
#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/label_record.h"
#include "services/accounting/quilloapi/paged_list.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

constexpr zukr::RecordField kLabelFields[] = {
    {"Id", zukr::FieldKind::Text, LabelItem::Id},
    {"Name", zukr::FieldKind::Text, LabelItem::Name},
    {"Description", zukr::FieldKind::Text, LabelItem::Description},
};
static_assert(zukr::InMemberOrder(kLabelFields), "LabelItem");

}  // namespace

const zukr::RecordTable kLabel = kLabelFields;

namespace {

struct ArticleItem {
  enum : int {
    Id,
    IsActive,
    Number,
    Name,
    NameEnglish,
    NetPrice,
    GrossPrice,
    CodingId,
    CodingName,
    UnitId,
    UnitName,
    UnitAbbreviation,
    StockBalance,
    StockBalanceManuallyChangedUtc,
    StockBalanceReserved,
    StockBalanceAvailable,
    ChangedUtc,
    HouseWorkType,
    PurchasePrice,
    PurchasePriceManuallyChangedUtc,
    SendToWebshop,
    UsesMoss,
    ArticleLabels
  };
};
constexpr zukr::RecordField kArticleItem[] = {
    {"Id", zukr::FieldKind::Text, ArticleItem::Id},
    {"IsActive", zukr::FieldKind::Bool, ArticleItem::IsActive},
    {"Number", zukr::FieldKind::Text, ArticleItem::Number},
    {"Name", zukr::FieldKind::Text, ArticleItem::Name},
    {"NameEnglish", zukr::FieldKind::Text, ArticleItem::NameEnglish},
    {"NetPrice", zukr::FieldKind::Double, ArticleItem::NetPrice},
    {"GrossPrice", zukr::FieldKind::Double, ArticleItem::GrossPrice},
    {"CodingId", zukr::FieldKind::Text, ArticleItem::CodingId},
    {"CodingName", zukr::FieldKind::Text, ArticleItem::CodingName},
    {"UnitId", zukr::FieldKind::Text, ArticleItem::UnitId},
    {"UnitName", zukr::FieldKind::Text, ArticleItem::UnitName},
    {"UnitAbbreviation", zukr::FieldKind::Text, ArticleItem::UnitAbbreviation},
    {"StockBalance", zukr::FieldKind::Double, ArticleItem::StockBalance},
    {"StockBalanceManuallyChangedUtc", zukr::FieldKind::Text, ArticleItem::StockBalanceManuallyChangedUtc},
    {"StockBalanceReserved", zukr::FieldKind::Double, ArticleItem::StockBalanceReserved},
    {"StockBalanceAvailable", zukr::FieldKind::Double, ArticleItem::StockBalanceAvailable},
    {"ChangedUtc", zukr::FieldKind::Text, ArticleItem::ChangedUtc},
    {"HouseWorkType", zukr::FieldKind::Int, ArticleItem::HouseWorkType},
    {"PurchasePrice", zukr::FieldKind::Double, ArticleItem::PurchasePrice},
    {"PurchasePriceManuallyChangedUtc", zukr::FieldKind::Text, ArticleItem::PurchasePriceManuallyChangedUtc},
    {"SendToWebshop", zukr::FieldKind::Bool, ArticleItem::SendToWebshop},
    {"UsesMoss", zukr::FieldKind::Bool, ArticleItem::UsesMoss},
    {"ArticleLabels", zukr::FieldKind::Records, ArticleItem::ArticleLabels, nullptr, &kLabel},
};
static_assert(zukr::InMemberOrder(kArticleItem), "ArticleItem");

struct ArticleAccountCodingItem {
  enum : int {
    Id,
    Name,
    NameEnglish,
    Type,
    VatRate,
    IsActive,
    VatRatePercent,
    DomesticSalesSubjectToReversedConstructionVatAccountNumber,
    DomesticSalesSubjectToVatAccountNumber,
    DomesticSalesVatExemptAccountNumber,
    ForeignSalesSubjectToMossAccountNumber,
    ForeignSalesSubjectToThirdPartySalesAccountNumber,
    ForeignSalesSubjectToVatWithinEuAccountNumber,
    ForeignSalesVatExemptOutsideEuAccountNumber,
    ForeignSalesVatExemptWithinEuAccountNumber,
    DomesticSalesVatCodeExemptAccountNumber,
    ChangedUtc
  };
};
constexpr zukr::RecordField kArticleAccountCodingItem[] = {
    {"Id", zukr::FieldKind::Text, ArticleAccountCodingItem::Id},
    {"Name", zukr::FieldKind::Text, ArticleAccountCodingItem::Name},
    {"NameEnglish", zukr::FieldKind::Text, ArticleAccountCodingItem::NameEnglish},
    {"Type", zukr::FieldKind::Text, ArticleAccountCodingItem::Type},
    {"VatRate", zukr::FieldKind::Text, ArticleAccountCodingItem::VatRate},
    {"IsActive", zukr::FieldKind::Bool, ArticleAccountCodingItem::IsActive},
    {"VatRatePercent", zukr::FieldKind::Double, ArticleAccountCodingItem::VatRatePercent},
    {"DomesticSalesSubjectToReversedConstructionVatAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::DomesticSalesSubjectToReversedConstructionVatAccountNumber},
    {"DomesticSalesSubjectToVatAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::DomesticSalesSubjectToVatAccountNumber},
    {"DomesticSalesVatExemptAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::DomesticSalesVatExemptAccountNumber},
    {"ForeignSalesSubjectToMossAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::ForeignSalesSubjectToMossAccountNumber},
    {"ForeignSalesSubjectToThirdPartySalesAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::ForeignSalesSubjectToThirdPartySalesAccountNumber},
    {"ForeignSalesSubjectToVatWithinEuAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::ForeignSalesSubjectToVatWithinEuAccountNumber},
    {"ForeignSalesVatExemptOutsideEuAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::ForeignSalesVatExemptOutsideEuAccountNumber},
    {"ForeignSalesVatExemptWithinEuAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::ForeignSalesVatExemptWithinEuAccountNumber},
    {"DomesticSalesVatCodeExemptAccountNumber", zukr::FieldKind::Int,
     ArticleAccountCodingItem::DomesticSalesVatCodeExemptAccountNumber},
    {"ChangedUtc", zukr::FieldKind::Text, ArticleAccountCodingItem::ChangedUtc},
};
static_assert(zukr::InMemberOrder(kArticleAccountCodingItem), "ArticleAccountCodingItem");

class CGetArticlesCmd : public CGetPaginatedCmd {
 public:
  explicit CGetArticlesCmd(bool showPricesWithTwoDecimals) : CGetPaginatedCmd(U("articles")) {
    if (showPricesWithTwoDecimals) AddParameter(U("showPricesWithTwoDecimals"), U("true"));
  }
};

class CGetArticleAccountCodingsCmd : public CGetPaginatedCmd {
 public:
  CGetArticleAccountCodingsCmd() : CGetPaginatedCmd(U("articleaccountcodings")) {}
};

}  // namespace

// ---- CGetArticles -----------------------------------------------------------

CGetArticles::CGetArticles() = default;
CGetArticles::CGetArticles(const CGetArticles& other) = default;
CGetArticles& CGetArticles::operator=(const CGetArticles& other) = default;
CGetArticles::~CGetArticles() = default;

bool CGetArticles::SetId(const char* value) { return _AssignMember(id, value); }
bool CGetArticles::SetModifiedUtc(const char* value) { return _AssignMember(modifiedUtc, value); }
bool CGetArticles::SetShowPricesWithTwoDecimals(bool show) {
  showPricesWithTwoDecimals = show;
  return true;
}

int CGetArticles::_Call() {
  CGetArticlesCmd command(showPricesWithTwoDecimals);
  command.FilterByIdOrTime(id, U("ChangedUtc"), modifiedUtc);
  return Access::CallPaged(*this, "CGetArticles", command, kArticleItem);
}

const char* CGetArticles::GetId(unsigned int i) { return Access::Text(*this, i, ArticleItem::Id); }
bool CGetArticles::GetIsActive(unsigned int i) { return Access::Bool(*this, i, ArticleItem::IsActive); }
const char* CGetArticles::GetNumber(unsigned int i) { return Access::Text(*this, i, ArticleItem::Number); }
const char* CGetArticles::GetName(unsigned int i) { return Access::Text(*this, i, ArticleItem::Name); }
const char* CGetArticles::GetNameEnglish(unsigned int i) { return Access::Text(*this, i, ArticleItem::NameEnglish); }
double CGetArticles::GetNetPrice(unsigned int i) { return Access::Double(*this, i, ArticleItem::NetPrice); }
double CGetArticles::GetGrossPrice(unsigned int i) { return Access::Double(*this, i, ArticleItem::GrossPrice); }
const char* CGetArticles::GetCodingId(unsigned int i) { return Access::Text(*this, i, ArticleItem::CodingId); }
const char* CGetArticles::GetCodingName(unsigned int i) { return Access::Text(*this, i, ArticleItem::CodingName); }
const char* CGetArticles::GetUnitId(unsigned int i) { return Access::Text(*this, i, ArticleItem::UnitId); }
const char* CGetArticles::GetUnitName(unsigned int i) { return Access::Text(*this, i, ArticleItem::UnitName); }
const char* CGetArticles::GetUnitAbbreviation(unsigned int i) {
  return Access::Text(*this, i, ArticleItem::UnitAbbreviation);
}
double CGetArticles::GetStockBalance(unsigned int i) { return Access::Double(*this, i, ArticleItem::StockBalance); }
const char* CGetArticles::GetStockBalanceManuallyChangedUtc(unsigned int i) {
  return Access::Text(*this, i, ArticleItem::StockBalanceManuallyChangedUtc);
}
double CGetArticles::GetStockBalanceReserved(unsigned int i) {
  return Access::Double(*this, i, ArticleItem::StockBalanceReserved);
}
double CGetArticles::GetStockBalanceAvailable(unsigned int i) {
  return Access::Double(*this, i, ArticleItem::StockBalanceAvailable);
}
const char* CGetArticles::GetChangedUtc(unsigned int i) { return Access::Text(*this, i, ArticleItem::ChangedUtc); }
int CGetArticles::GetHouseWorkType(unsigned int i) { return Access::Int(*this, i, ArticleItem::HouseWorkType); }
double CGetArticles::GetPurchasePrice(unsigned int i) { return Access::Double(*this, i, ArticleItem::PurchasePrice); }
const char* CGetArticles::GetPurchasePriceManuallyChangedUtc(unsigned int i) {
  return Access::Text(*this, i, ArticleItem::PurchasePriceManuallyChangedUtc);
}
bool CGetArticles::GetSendToWebshop(unsigned int i) { return Access::Bool(*this, i, ArticleItem::SendToWebshop); }
bool CGetArticles::GetUsesMoss(unsigned int i) { return Access::Bool(*this, i, ArticleItem::UsesMoss); }
unsigned int CGetArticles::GetNumberOfLabels(unsigned int i) {
  return Access::Count(*this, i, ArticleItem::ArticleLabels);
}
const char* CGetArticles::GetLabel_Id(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, ArticleItem::ArticleLabels, j, LabelItem::Id);
}
const char* CGetArticles::GetLabel_Name(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, ArticleItem::ArticleLabels, j, LabelItem::Name);
}
const char* CGetArticles::GetLabel_Description(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, ArticleItem::ArticleLabels, j, LabelItem::Description);
}

// ---- CGetArticleAccountCodings ----------------------------------------------

CGetArticleAccountCodings::CGetArticleAccountCodings() = default;
CGetArticleAccountCodings::CGetArticleAccountCodings(const CGetArticleAccountCodings& other) = default;
CGetArticleAccountCodings& CGetArticleAccountCodings::operator=(const CGetArticleAccountCodings& other) = default;
CGetArticleAccountCodings::~CGetArticleAccountCodings() = default;

bool CGetArticleAccountCodings::SetId(const char* value) { return _AssignMember(id, value); }
bool CGetArticleAccountCodings::SetModifiedUtc(const char* value) { return _AssignMember(modifiedUtc, value); }

int CGetArticleAccountCodings::_Call() {
  CGetArticleAccountCodingsCmd command;
  command.FilterByIdOrTime(id, U("ChangedUtc"), modifiedUtc);
  return Access::CallPaged(*this, "CGetArticleAccountCodings", command, kArticleAccountCodingItem);
}

const char* CGetArticleAccountCodings::GetId(unsigned int i) {
  return Access::Text(*this, i, ArticleAccountCodingItem::Id);
}
const char* CGetArticleAccountCodings::GetName(unsigned int i) {
  return Access::Text(*this, i, ArticleAccountCodingItem::Name);
}
const char* CGetArticleAccountCodings::GetNameEnglish(unsigned int i) {
  return Access::Text(*this, i, ArticleAccountCodingItem::NameEnglish);
}
const char* CGetArticleAccountCodings::GetType(unsigned int i) {
  return Access::Text(*this, i, ArticleAccountCodingItem::Type);
}
const char* CGetArticleAccountCodings::GetVatRate(unsigned int i) {
  return Access::Text(*this, i, ArticleAccountCodingItem::VatRate);
}
bool CGetArticleAccountCodings::GetIsActive(unsigned int i) {
  return Access::Bool(*this, i, ArticleAccountCodingItem::IsActive);
}
double CGetArticleAccountCodings::GetVatRatePercent(unsigned int i) {
  return Access::Double(*this, i, ArticleAccountCodingItem::VatRatePercent);
}
int CGetArticleAccountCodings::GetDomesticSalesSubjectToReversedConstructionVatAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::DomesticSalesSubjectToReversedConstructionVatAccountNumber);
}
int CGetArticleAccountCodings::GetDomesticSalesSubjectToVatAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::DomesticSalesSubjectToVatAccountNumber);
}
int CGetArticleAccountCodings::GetDomesticSalesVatExemptAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::DomesticSalesVatExemptAccountNumber);
}
int CGetArticleAccountCodings::GetForeignSalesSubjectToMossAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::ForeignSalesSubjectToMossAccountNumber);
}
int CGetArticleAccountCodings::GetForeignSalesSubjectToThirdPartySalesAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::ForeignSalesSubjectToThirdPartySalesAccountNumber);
}
int CGetArticleAccountCodings::GetForeignSalesSubjectToVatWithinEuAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::ForeignSalesSubjectToVatWithinEuAccountNumber);
}
int CGetArticleAccountCodings::GetForeignSalesVatExemptOutsideEuAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::ForeignSalesVatExemptOutsideEuAccountNumber);
}
int CGetArticleAccountCodings::GetForeignSalesVatExemptWithinEuAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::ForeignSalesVatExemptWithinEuAccountNumber);
}
int CGetArticleAccountCodings::GetDomesticSalesVatCodeExemptAccountNumber(unsigned int i) {
  return Access::Int(*this, i, ArticleAccountCodingItem::DomesticSalesVatCodeExemptAccountNumber);
}
const char* CGetArticleAccountCodings::GetChangedUtc(unsigned int i) {
  return Access::Text(*this, i, ArticleAccountCodingItem::ChangedUtc);
}

}  // namespace ZUKR_QuilloApi
