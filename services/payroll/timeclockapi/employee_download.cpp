// The employees the time-clock service holds, with the work schedules assigned to each.
#include <cstdint>

#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {
namespace {

// CDownloadEmployeeWorkScheduleResult; the external id alone is spelled with a capital E.
struct EmployeeWorkScheduleRecord {
  enum : int { WorkScheduleId, ActiveSince, WorkWeekCycleStart, ExternalId };
};
constexpr RecordField kEmployeeWorkScheduleFields[] = {
    {"workScheduleId", FieldKind::Text, EmployeeWorkScheduleRecord::WorkScheduleId},
    {"activeSince", FieldKind::Text, EmployeeWorkScheduleRecord::ActiveSince},
    {"workWeekCycleStart", FieldKind::Int, EmployeeWorkScheduleRecord::WorkWeekCycleStart},
    {"ExternalId", FieldKind::Text, EmployeeWorkScheduleRecord::ExternalId},
};
static_assert(InMemberOrder(kEmployeeWorkScheduleFields), "EmployeeWorkScheduleRecord");
constexpr RecordTable kEmployeeWorkScheduleRecord = kEmployeeWorkScheduleFields;

// CDownLoadEmployeeResult
struct EmployeeRecord {
  enum : int { UserId, FirstName, LastName, EmployeeNo, Email, WorkSchedules };
};
constexpr RecordField kEmployeeFields[] = {
    {"userId", FieldKind::Text, EmployeeRecord::UserId},
    {"firstName", FieldKind::Text, EmployeeRecord::FirstName},
    {"lastName", FieldKind::Text, EmployeeRecord::LastName},
    {"employeeNo", FieldKind::Text, EmployeeRecord::EmployeeNo},
    {"email", FieldKind::Text, EmployeeRecord::Email},
    {"employeeWorkSchedules", FieldKind::Records, EmployeeRecord::WorkSchedules, nullptr, &kEmployeeWorkScheduleRecord},
};
static_assert(InMemberOrder(kEmployeeFields), "EmployeeRecord");
constexpr RecordTable kEmployeeRecord = kEmployeeFields;

// CDownLoadEmployeeListResult
struct EmployeeListRecord {
  enum : int { Employees, LastSyncDate };
};
constexpr RecordField kEmployeeListRecord[] = {
    {"employees", FieldKind::Records, EmployeeListRecord::Employees, nullptr, &kEmployeeRecord},
    {"lastDateToGetEmployees", FieldKind::Text, EmployeeListRecord::LastSyncDate},
};
static_assert(InMemberOrder(kEmployeeListRecord), "EmployeeListRecord");

class CDownLoadEmployeesCommand : public JsonGetCommand {
 public:
  explicit CDownLoadEmployeesCommand(utility::string_t params) : params_(std::move(params)) {}
  utility::string_t GetPath() const override { return U("employeesettings") + params_; }

 private:
  utility::string_t params_;
};

}  // namespace
}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

CDownloadEmployeesList::CDownloadEmployeesList() = default;
CDownloadEmployeesList::CDownloadEmployeesList(const CDownloadEmployeesList& other) = default;
CDownloadEmployeesList& CDownloadEmployeesList::operator=(const CDownloadEmployeesList& other) = default;
CDownloadEmployeesList::~CDownloadEmployeesList() = default;

bool CDownloadEmployeesList::SetEmployeesQueryParams(const char* params) {
  return _AssignMember(employeesQueryParams, params);
}

const zukr::Record* CDownloadEmployeesList::_Employee(unsigned int i) const {
  return zukr::EntryAt(zukr::RecordList(employeeList.get(), EmployeeListRecord::Employees), i);
}
const zukr::Record* CDownloadEmployeesList::_WorkSchedule(unsigned int i, unsigned int j) const {
  return zukr::EntryAt(zukr::RecordList(_Employee(i), EmployeeRecord::WorkSchedules), j);
}

const char* CDownloadEmployeesList::GetLastSyncDate() {
  return _TmpText(zukr::RecordText(employeeList.get(), EmployeeListRecord::LastSyncDate));
}
unsigned int CDownloadEmployeesList::GetNumberOfEmployees() {
  const auto* list = zukr::RecordList(employeeList.get(), EmployeeListRecord::Employees);
  return list ? static_cast<unsigned int>(list->size()) : 0u;
}
const char* CDownloadEmployeesList::GetUserId(unsigned int i) {
  return _TmpText(zukr::RecordText(_Employee(i), EmployeeRecord::UserId));
}
const char* CDownloadEmployeesList::GetFirstName(unsigned int i) {
  return _TmpText(zukr::RecordText(_Employee(i), EmployeeRecord::FirstName));
}
const char* CDownloadEmployeesList::GetLastName(unsigned int i) {
  return _TmpText(zukr::RecordText(_Employee(i), EmployeeRecord::LastName));
}
const char* CDownloadEmployeesList::GetEmployeeNo(unsigned int i) {
  return _TmpText(zukr::RecordText(_Employee(i), EmployeeRecord::EmployeeNo));
}
const char* CDownloadEmployeesList::GetUserEmail(unsigned int i) {
  return _TmpText(zukr::RecordText(_Employee(i), EmployeeRecord::Email));
}
int CDownloadEmployeesList::GetWorkScheduleList(unsigned int i) { return _Employee(i) ? 1 : 0; }
unsigned int CDownloadEmployeesList::GetNumberOfWorkSchedules(unsigned int i) {
  const auto* list = zukr::RecordList(_Employee(i), EmployeeRecord::WorkSchedules);
  return list ? static_cast<unsigned int>(list->size()) : 0u;
}
const char* CDownloadEmployeesList::GetWorkScheduleId(unsigned int i, unsigned int j) {
  return _TmpText(zukr::RecordText(_WorkSchedule(i, j), EmployeeWorkScheduleRecord::WorkScheduleId));
}
const char* CDownloadEmployeesList::GetActiveSince(unsigned int i, unsigned int j) {
  return _TmpText(zukr::RecordText(_WorkSchedule(i, j), EmployeeWorkScheduleRecord::ActiveSince));
}
// The service's value kept as 16 bits, as the record holds it (0 to 65535).
int CDownloadEmployeesList::GetWorkWeekCycleStart(unsigned int i, unsigned int j) {
  return static_cast<std::uint16_t>(
      static_cast<unsigned int>(zukr::RecordInt(_WorkSchedule(i, j), EmployeeWorkScheduleRecord::WorkWeekCycleStart)));
}
const char* CDownloadEmployeesList::GetExternalId(unsigned int i, unsigned int j) {
  return _TmpText(zukr::RecordText(_WorkSchedule(i, j), EmployeeWorkScheduleRecord::ExternalId));
}

int CDownloadEmployeesList::_Call() {
  CDownLoadEmployeesCommand command(zukr::ToWideString(employeesQueryParams));
  return Access::Exchange(
      *this, "ZUKR_TimeClockApi::CDownloadEmployeesList:_Call()", kGetJson, command, [this] { employeeList.reset(); },
      [this](const web::json::value& body) {
        employeeList = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kEmployeeListRecord));
      });
}

}  // namespace ZUKR_TimeClockApi
