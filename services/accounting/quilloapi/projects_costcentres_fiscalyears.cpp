// Projects, cost centres with their items, and fiscal years.
#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/paged_list.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

struct ProjectItem {
  enum : int { Id, Number, Name, StartDate, EndDate, CustomerId, CustomerName, Notes, Status, ModifiedUtc };
};
constexpr zukr::RecordField kProjectItem[] = {
    {"Id", zukr::FieldKind::Text, ProjectItem::Id},
    {"Number", zukr::FieldKind::Text, ProjectItem::Number},
    {"Name", zukr::FieldKind::Text, ProjectItem::Name},
    {"StartDate", zukr::FieldKind::Text, ProjectItem::StartDate},
    {"EndDate", zukr::FieldKind::Text, ProjectItem::EndDate},
    {"CustomerId", zukr::FieldKind::Text, ProjectItem::CustomerId},
    {"CustomerName", zukr::FieldKind::Text, ProjectItem::CustomerName},
    {"Notes", zukr::FieldKind::Text, ProjectItem::Notes},
    {"Status", zukr::FieldKind::Int, ProjectItem::Status},
    {"ModifiedUtc", zukr::FieldKind::Text, ProjectItem::ModifiedUtc},
};
static_assert(zukr::InMemberOrder(kProjectItem), "ProjectItem");

struct CostCenterEntry {
  enum : int { CostCenterId, Id, Name, ShortName, IsActive, CreatedUtc };
};
constexpr zukr::RecordField kCostCenterEntryFields[] = {
    {"CostCenterId", zukr::FieldKind::Text, CostCenterEntry::CostCenterId},
    {"Id", zukr::FieldKind::Text, CostCenterEntry::Id},
    {"Name", zukr::FieldKind::Text, CostCenterEntry::Name},
    {"ShortName", zukr::FieldKind::Text, CostCenterEntry::ShortName},
    {"IsActive", zukr::FieldKind::Bool, CostCenterEntry::IsActive},
    {"CreatedUtc", zukr::FieldKind::Text, CostCenterEntry::CreatedUtc},
};
static_assert(zukr::InMemberOrder(kCostCenterEntryFields), "CostCenterEntry");
constexpr zukr::RecordTable kCostCenterEntry = kCostCenterEntryFields;

struct CostCenterRow {
  enum : int { Name, Number, IsActive, Id, Items };
};
constexpr zukr::RecordField kCostCenterRow[] = {
    {"Name", zukr::FieldKind::Text, CostCenterRow::Name},
    {"Number", zukr::FieldKind::Int, CostCenterRow::Number},
    {"IsActive", zukr::FieldKind::Bool, CostCenterRow::IsActive},
    {"Id", zukr::FieldKind::Text, CostCenterRow::Id},
    {"Items", zukr::FieldKind::Records, CostCenterRow::Items, nullptr, &kCostCenterEntry},
};
static_assert(zukr::InMemberOrder(kCostCenterRow), "CostCenterRow");

struct FiscalYearItem {
  enum : int { Id, StartDate, EndDate, IsLockedForAccounting, BookkeepingMethod };
};
constexpr zukr::RecordField kFiscalYearItem[] = {
    {"Id", zukr::FieldKind::Text, FiscalYearItem::Id},
    {"StartDate", zukr::FieldKind::Text, FiscalYearItem::StartDate},
    {"EndDate", zukr::FieldKind::Text, FiscalYearItem::EndDate},
    {"IsLockedForAccounting", zukr::FieldKind::Bool, FiscalYearItem::IsLockedForAccounting},
    {"BookkeepingMethod", zukr::FieldKind::Int, FiscalYearItem::BookkeepingMethod},
};
static_assert(zukr::InMemberOrder(kFiscalYearItem), "FiscalYearItem");

class CGetProjectsCmd : public CGetPaginatedCmd {
 public:
  CGetProjectsCmd() : CGetPaginatedCmd(U("projects")) {}
};

class CGetCostCentersCmd : public CGetPaginatedCmd {
 public:
  CGetCostCentersCmd() : CGetPaginatedCmd(U("costcenters")) {}
};

class CGetFiscalYearsCmd : public CGetPaginatedCmd {
 public:
  CGetFiscalYearsCmd() : CGetPaginatedCmd(U("fiscalyears")) {}
};

}  // namespace

// ---- CGetProjects -----------------------------------------------------------

CGetProjects::CGetProjects() = default;
CGetProjects::CGetProjects(const CGetProjects& other) = default;
CGetProjects& CGetProjects::operator=(const CGetProjects& other) = default;
CGetProjects::~CGetProjects() = default;

bool CGetProjects::SetId(const char* value) { return _AssignMember(id, value); }
bool CGetProjects::SetModifiedUtc(const char* value) { return _AssignMember(modifiedUtc, value); }

int CGetProjects::_Call() {
  CGetProjectsCmd command;
  command.FilterByIdOrTime(id, U("ModifiedUtc"), modifiedUtc);
  return Access::CallPaged(*this, "CGetProjects", command, kProjectItem);
}

const char* CGetProjects::GetId(unsigned int i) { return Access::Text(*this, i, ProjectItem::Id); }
const char* CGetProjects::GetNumber(unsigned int i) { return Access::Text(*this, i, ProjectItem::Number); }
const char* CGetProjects::GetName(unsigned int i) { return Access::Text(*this, i, ProjectItem::Name); }
const char* CGetProjects::GetStartDate(unsigned int i) { return Access::Text(*this, i, ProjectItem::StartDate); }
const char* CGetProjects::GetEndDate(unsigned int i) { return Access::Text(*this, i, ProjectItem::EndDate); }
const char* CGetProjects::GetCustomerId(unsigned int i) { return Access::Text(*this, i, ProjectItem::CustomerId); }
const char* CGetProjects::GetCustomerName(unsigned int i) { return Access::Text(*this, i, ProjectItem::CustomerName); }
const char* CGetProjects::GetNotes(unsigned int i) { return Access::Text(*this, i, ProjectItem::Notes); }
int CGetProjects::GetStatus(unsigned int i) { return Access::Int(*this, i, ProjectItem::Status); }
const char* CGetProjects::GetModifiedUtc(unsigned int i) { return Access::Text(*this, i, ProjectItem::ModifiedUtc); }

// ---- CGetCostCenters --------------------------------------------------------

CGetCostCenters::CGetCostCenters() = default;
CGetCostCenters::CGetCostCenters(const CGetCostCenters& other) = default;
CGetCostCenters& CGetCostCenters::operator=(const CGetCostCenters& other) = default;
CGetCostCenters::~CGetCostCenters() = default;

int CGetCostCenters::_Call() {
  CGetCostCentersCmd command;
  return Access::CallPaged(*this, "CGetCostCenters", command, kCostCenterRow);
}

const char* CGetCostCenters::GetName(unsigned int i) { return Access::Text(*this, i, CostCenterRow::Name); }
int CGetCostCenters::GetNumber(unsigned int i) { return Access::Int(*this, i, CostCenterRow::Number); }
bool CGetCostCenters::GetIsActive(unsigned int i) { return Access::Bool(*this, i, CostCenterRow::IsActive); }
const char* CGetCostCenters::GetId(unsigned int i) { return Access::Text(*this, i, CostCenterRow::Id); }
unsigned int CGetCostCenters::GetNumberOfCostCenterItems(unsigned int i) {
  return Access::Count(*this, i, CostCenterRow::Items);
}
const char* CGetCostCenters::GetCostCenterItem_CostCenterId(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CostCenterRow::Items, j, CostCenterEntry::CostCenterId);
}
const char* CGetCostCenters::GetCostCenterItem_Id(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CostCenterRow::Items, j, CostCenterEntry::Id);
}
const char* CGetCostCenters::GetCostCenterItem_Name(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CostCenterRow::Items, j, CostCenterEntry::Name);
}
const char* CGetCostCenters::GetCostCenterItem_ShortName(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CostCenterRow::Items, j, CostCenterEntry::ShortName);
}
bool CGetCostCenters::GetCostCenterItem_IsActive(unsigned int i, unsigned int j) {
  return Access::Bool(*this, i, CostCenterRow::Items, j, CostCenterEntry::IsActive);
}
const char* CGetCostCenters::GetCostCenterItem_CreatedUtc(unsigned int i, unsigned int j) {
  return Access::Text(*this, i, CostCenterRow::Items, j, CostCenterEntry::CreatedUtc);
}

// ---- CGetFiscalYears --------------------------------------------------------

CGetFiscalYears::CGetFiscalYears() = default;
CGetFiscalYears::CGetFiscalYears(const CGetFiscalYears& other) = default;
CGetFiscalYears& CGetFiscalYears::operator=(const CGetFiscalYears& other) = default;
CGetFiscalYears::~CGetFiscalYears() = default;

int CGetFiscalYears::_Call() {
  CGetFiscalYearsCmd command;
  return Access::CallPaged(*this, "CGetFiscalYears", command, kFiscalYearItem);
}

const char* CGetFiscalYears::GetId(unsigned int i) { return Access::Text(*this, i, FiscalYearItem::Id); }
const char* CGetFiscalYears::GetStartDate(unsigned int i) { return Access::Text(*this, i, FiscalYearItem::StartDate); }
const char* CGetFiscalYears::GetEndDate(unsigned int i) { return Access::Text(*this, i, FiscalYearItem::EndDate); }
bool CGetFiscalYears::GetIsLockedForAccounting(unsigned int i) {
  return Access::Bool(*this, i, FiscalYearItem::IsLockedForAccounting);
}
int CGetFiscalYears::GetBookkeepingMethod(unsigned int i) {
  return Access::Int(*this, i, FiscalYearItem::BookkeepingMethod);
}

}  // namespace ZUKR_QuilloApi
