// Delivery methods, delivery terms and units: small code registers read page by page,
// with no inputs or filter of their own.
#include "services/accounting/quilloapi/code_registers.h"
#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/paged_list.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

struct CodeNameItem {
  enum : int { Name, Code, Id };
};
constexpr zukr::RecordField kCodeNameItem[] = {
    {"Name", zukr::FieldKind::Text, CodeNameItem::Name},
    {"Code", zukr::FieldKind::Text, CodeNameItem::Code},
    {"Id", zukr::FieldKind::Text, CodeNameItem::Id},
};
static_assert(zukr::InMemberOrder(kCodeNameItem), "CodeNameItem");

class CGetDeliveryMethodsCmd : public CGetPaginatedCmd {
 public:
  CGetDeliveryMethodsCmd() : CGetPaginatedCmd(U("deliverymethods")) {}
};

class CGetDeliveryTermsCmd : public CGetPaginatedCmd {
 public:
  CGetDeliveryTermsCmd() : CGetPaginatedCmd(U("deliveryterms")) {}
};

class CGetUnitsCmd : public CGetPaginatedCmd {
 public:
  CGetUnitsCmd() : CGetPaginatedCmd(U("units")) {}
};

}  // namespace

// ---- CGetDeliveryMethods -------------------------------------------------

CGetDeliveryMethods::CGetDeliveryMethods() = default;
CGetDeliveryMethods::CGetDeliveryMethods(const CGetDeliveryMethods& other) = default;
CGetDeliveryMethods& CGetDeliveryMethods::operator=(const CGetDeliveryMethods& other) = default;
CGetDeliveryMethods::~CGetDeliveryMethods() = default;

int CGetDeliveryMethods::_Call() {
  CGetDeliveryMethodsCmd command;
  return Access::CallPaged(*this, "CGetDeliveryMethods", command, kCodeNameItem);
}

const char* CGetDeliveryMethods::GetName(unsigned int i) { return Access::Text(*this, i, CodeNameItem::Name); }
const char* CGetDeliveryMethods::GetCode(unsigned int i) { return Access::Text(*this, i, CodeNameItem::Code); }
const char* CGetDeliveryMethods::GetId(unsigned int i) { return Access::Text(*this, i, CodeNameItem::Id); }

// ---- CGetDeliveryTerms ---------------------------------------------------

CGetDeliveryTerms::CGetDeliveryTerms() = default;
CGetDeliveryTerms::CGetDeliveryTerms(const CGetDeliveryTerms& other) = default;
CGetDeliveryTerms& CGetDeliveryTerms::operator=(const CGetDeliveryTerms& other) = default;
CGetDeliveryTerms::~CGetDeliveryTerms() = default;

int CGetDeliveryTerms::_Call() {
  CGetDeliveryTermsCmd command;
  return Access::CallPaged(*this, "CGetDeliveryTerms", command, kCodeNameItem);
}

const char* CGetDeliveryTerms::GetName(unsigned int i) { return Access::Text(*this, i, CodeNameItem::Name); }
const char* CGetDeliveryTerms::GetCode(unsigned int i) { return Access::Text(*this, i, CodeNameItem::Code); }
const char* CGetDeliveryTerms::GetId(unsigned int i) { return Access::Text(*this, i, CodeNameItem::Id); }

// ---- CGetUnits -----------------------------------------------------------

CGetUnits::CGetUnits() = default;
CGetUnits::CGetUnits(const CGetUnits& other) = default;
CGetUnits& CGetUnits::operator=(const CGetUnits& other) = default;
CGetUnits::~CGetUnits() = default;

int CGetUnits::_Call() {
  CGetUnitsCmd command;
  return Access::CallPaged(*this, "CGetUnits", command, kUnitItem);
}

const char* CGetUnits::GetName(unsigned int i) { return Access::Text(*this, i, UnitItem::Name); }
const char* CGetUnits::GetCode(unsigned int i) { return Access::Text(*this, i, UnitItem::Code); }
const char* CGetUnits::GetId(unsigned int i) { return Access::Text(*this, i, UnitItem::Id); }
const char* CGetUnits::GetAbbreviation(unsigned int i) { return Access::Text(*this, i, UnitItem::Abbreviation); }

}  // namespace ZUKR_QuilloApi
