// Data recorded in the time clock read back: work-day overrides per employee, and one
// employee's time registrations with the balances.
#include <cpprest/uri_builder.h>

#include <cstdint>

#include "framework/http/url_encoding.h"
#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {
namespace {

// CDownloadWorkDayOverrideResult
struct WorkDayOverrideRecord {
  enum : int { MinutesToWork, Date, IsDeleted };
};
constexpr RecordField kWorkDayOverrideFields[] = {
    {"minutesToWork", FieldKind::Int, WorkDayOverrideRecord::MinutesToWork},
    {"date", FieldKind::Text, WorkDayOverrideRecord::Date},
    {"isDeleted", FieldKind::Bool, WorkDayOverrideRecord::IsDeleted},
};
static_assert(InMemberOrder(kWorkDayOverrideFields), "WorkDayOverrideRecord");
constexpr RecordTable kWorkDayOverrideRecord = kWorkDayOverrideFields;

// CDownloadEployeeWorkDayOverridesResult
struct EmployeeOverridesRecord {
  enum : int { UserId, WorkDayOverrides };
};
constexpr RecordField kEmployeeOverridesFields[] = {
    {"userId", FieldKind::Text, EmployeeOverridesRecord::UserId},
    {"workDayOverrides", FieldKind::Records, EmployeeOverridesRecord::WorkDayOverrides, nullptr,
     &kWorkDayOverrideRecord},
};
static_assert(InMemberOrder(kEmployeeOverridesFields), "EmployeeOverridesRecord");
constexpr RecordTable kEmployeeOverridesRecord = kEmployeeOverridesFields;

// CDownloadWorkDayOverrideListResult
struct OverrideListRecord {
  enum : int { LastSyncDate, Employees };
};
constexpr RecordField kOverrideListRecord[] = {
    {"lastUpdate", FieldKind::Text, OverrideListRecord::LastSyncDate},
    {"employeeWorkDayOverrides", FieldKind::Records, OverrideListRecord::Employees, nullptr, &kEmployeeOverridesRecord},
};
static_assert(InMemberOrder(kOverrideListRecord), "OverrideListRecord");

// A registration row; minutes and percentages are texts in the answer.
struct RegistrationRow {
  enum : int { Type, Date, NoOfMinutes, PercentOfDay, Comment };
};
constexpr RecordField kRegistrationRowFields[] = {
    {"type", FieldKind::Text, RegistrationRow::Type},
    {"date", FieldKind::Text, RegistrationRow::Date},
    {"noOfMinutes", FieldKind::Text, RegistrationRow::NoOfMinutes},
    {"percentOfDay", FieldKind::Text, RegistrationRow::PercentOfDay},
    {"comment", FieldKind::Text, RegistrationRow::Comment},
};
static_assert(InMemberOrder(kRegistrationRowFields), "RegistrationRow");
constexpr RecordTable kRegistrationRow = kRegistrationRowFields;

// CDownloadRegistrationsResult
struct RegistrationsRecord {
  enum : int {
    TimeBalanceInMinutes,
    FlexInMinutes,
    DateTimeForLatestPeriodTransmittedToPayroll,
    LastDateCompletePeriod,
    RegistrationRows
  };
};
constexpr RecordField kRegistrationsRecord[] = {
    {"timeBalanceInMinutes", FieldKind::Text, RegistrationsRecord::TimeBalanceInMinutes},
    {"flexInMinutes", FieldKind::Text, RegistrationsRecord::FlexInMinutes},
    {"dateTimeForLatestPeriodTransmittedToPayroll", FieldKind::Text,
     RegistrationsRecord::DateTimeForLatestPeriodTransmittedToPayroll},
    {"lastDateCompletePeriod", FieldKind::Text, RegistrationsRecord::LastDateCompletePeriod},
    {"calculationResults", FieldKind::Records, RegistrationsRecord::RegistrationRows, nullptr, &kRegistrationRow},
};
static_assert(InMemberOrder(kRegistrationsRecord), "RegistrationsRecord");

// The host's text follows the path unchanged: it is a ready query.
class CDownloadWorkDayOverrideCommand : public JsonGetCommand {
 public:
  explicit CDownloadWorkDayOverrideCommand(utility::string_t params) : params_(std::move(params)) {}
  utility::string_t GetPath() const override { return U("workdayoverrides") + params_; }

 private:
  utility::string_t params_;
};

class CDownloadRegistrationsCommand : public JsonGetCommand {
 public:
  CDownloadRegistrationsCommand(utility::string_t employeeId, utility::string_t fromDate, utility::string_t toDate,
                                utility::string_t lastUpdate)
      : employeeId_(std::move(employeeId)),
        fromDate_(std::move(fromDate)),
        toDate_(std::move(toDate)),
        lastUpdate_(std::move(lastUpdate)) {}

  // The id is one segment whatever it holds (the builder's own path encoding keeps "/");
  // the dates take the builder's query encoding.
  utility::string_t GetPath() const override {
    web::uri_builder builder;
    builder.append_path(U("timeregistrations"));
    builder.append_path(EncodePathSegment(employeeId_));
    if (!fromDate_.empty()) builder.append_query(U("FromDate"), fromDate_);
    builder.append_query(U("ToDate"), toDate_);
    if (!lastUpdate_.empty()) builder.append_query(U("LastUpdate"), lastUpdate_);
    return builder.to_string();
  }

 private:
  utility::string_t employeeId_, fromDate_, toDate_, lastUpdate_;
};

const std::string kNoText;

}  // namespace
}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

// ---- CDownloadWorkDayOverride ------------------------------------------------

CDownloadWorkDayOverride::CDownloadWorkDayOverride() = default;
CDownloadWorkDayOverride::CDownloadWorkDayOverride(const CDownloadWorkDayOverride& other) = default;
CDownloadWorkDayOverride& CDownloadWorkDayOverride::operator=(const CDownloadWorkDayOverride& other) = default;
CDownloadWorkDayOverride::~CDownloadWorkDayOverride() = default;

bool CDownloadWorkDayOverride::SetEmployeesQueryParams(const char* params) {
  return _AssignMember(employeesQueryParams, params);
}

const zukr::Record* CDownloadWorkDayOverride::_Employee(unsigned int i) const {
  return zukr::EntryAt(zukr::RecordList(overrides.get(), OverrideListRecord::Employees), i);
}

const zukr::Record* CDownloadWorkDayOverride::_Override(unsigned int i, unsigned int j) const {
  return zukr::EntryAt(zukr::RecordList(_Employee(i), EmployeeOverridesRecord::WorkDayOverrides), j);
}

const char* CDownloadWorkDayOverride::GetLastSyncDate() {
  return _TmpText(zukr::RecordText(overrides.get(), OverrideListRecord::LastSyncDate));
}
unsigned int CDownloadWorkDayOverride::GetNumberOfEmployeesWithWorkDayOverrides() {
  const auto* list = zukr::RecordList(overrides.get(), OverrideListRecord::Employees);
  return list ? static_cast<unsigned int>(list->size()) : 0u;
}
const char* CDownloadWorkDayOverride::GetUserId(unsigned int i) {
  return _TmpText(zukr::RecordText(_Employee(i), EmployeeOverridesRecord::UserId));
}
unsigned int CDownloadWorkDayOverride::GetNumberOfWorkDayOverrides(unsigned int i) {
  const auto* list = zukr::RecordList(_Employee(i), EmployeeOverridesRecord::WorkDayOverrides);
  return list ? static_cast<unsigned int>(list->size()) : 0u;
}
const char* CDownloadWorkDayOverride::GetDate(unsigned int i, unsigned int j) {
  return _TmpText(zukr::RecordText(_Override(i, j), WorkDayOverrideRecord::Date));
}
// The service's value kept as 16 bits, as the record holds it (0 to 65535).
int CDownloadWorkDayOverride::GetMinutesToWork(unsigned int i, unsigned int j) {
  return static_cast<std::uint16_t>(
      static_cast<unsigned int>(zukr::RecordInt(_Override(i, j), WorkDayOverrideRecord::MinutesToWork)));
}
bool CDownloadWorkDayOverride::GetIsDeleted(unsigned int i, unsigned int j) {
  return zukr::RecordBool(_Override(i, j), WorkDayOverrideRecord::IsDeleted);
}

int CDownloadWorkDayOverride::_Call() {
  CDownloadWorkDayOverrideCommand command(zukr::ToWideString(employeesQueryParams));
  return Access::Exchange(
      *this, "ZUKR_TimeClockApi::CDownloadWorkDayOverride:_Call()", kGetJson, command, [this] { overrides.reset(); },
      [this](const web::json::value& body) {
        overrides = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kOverrideListRecord));
      });
}

// ---- CDownloadRegistrations --------------------------------------------------

CDownloadRegistrations::CDownloadRegistrations() = default;
CDownloadRegistrations::CDownloadRegistrations(const CDownloadRegistrations& other) = default;
CDownloadRegistrations& CDownloadRegistrations::operator=(const CDownloadRegistrations& other) = default;
CDownloadRegistrations::~CDownloadRegistrations() = default;

bool CDownloadRegistrations::SetEmployeeId(const char* id) { return _AssignMember(employeeId, id); }
bool CDownloadRegistrations::SetFromDate(const char* date) { return _AssignMember(fromDate, date); }
bool CDownloadRegistrations::SetToDate(const char* date) { return _AssignMember(toDate, date); }
bool CDownloadRegistrations::SetLastUpdate(const char* date) { return _AssignMember(lastUpdate, date); }

const char* CDownloadRegistrations::_Balance(int member) {
  const std::string* text = zukr::RecordText(registrations.get(), member);
  return _TmpText(text ? *text : kNoText);
}

const char* CDownloadRegistrations::_RowText(unsigned int i, int member) {
  return _TmpText(zukr::RecordText(
      zukr::EntryAt(zukr::RecordList(registrations.get(), RegistrationsRecord::RegistrationRows), i), member));
}

const char* CDownloadRegistrations::GetTimeBalanceInMinutes() {
  return _Balance(RegistrationsRecord::TimeBalanceInMinutes);
}
const char* CDownloadRegistrations::GetFlexInMinutes() { return _Balance(RegistrationsRecord::FlexInMinutes); }
const char* CDownloadRegistrations::GetDateTimeForLatestPeriodTransmittedToPayroll() {
  return _Balance(RegistrationsRecord::DateTimeForLatestPeriodTransmittedToPayroll);
}
const char* CDownloadRegistrations::GetLastDateCompletePeriod() {
  return _Balance(RegistrationsRecord::LastDateCompletePeriod);
}
unsigned int CDownloadRegistrations::GetNumberOfRegistrations() {
  const auto* rows = zukr::RecordList(registrations.get(), RegistrationsRecord::RegistrationRows);
  return rows ? static_cast<unsigned int>(rows->size()) : 0u;
}
const char* CDownloadRegistrations::GetType(unsigned int i) { return _RowText(i, RegistrationRow::Type); }
const char* CDownloadRegistrations::GetDate(unsigned int i) { return _RowText(i, RegistrationRow::Date); }
const char* CDownloadRegistrations::GetNoOfMinutes(unsigned int i) { return _RowText(i, RegistrationRow::NoOfMinutes); }
const char* CDownloadRegistrations::GetPercentOfDay(unsigned int i) {
  return _RowText(i, RegistrationRow::PercentOfDay);
}
const char* CDownloadRegistrations::GetComment(unsigned int i) { return _RowText(i, RegistrationRow::Comment); }
// The answer's text is not kept: empty once a call succeeded.
const char* CDownloadRegistrations::GetJSonResult() { return registrations ? _TmpText(kNoText) : nullptr; }

int CDownloadRegistrations::_PreCall() {
  // Set counts, also with empty text: the service takes an empty end date.
  if (!employeeId) return 994;
  if (!toDate) return 993;
  return CTCBase::_PreCall();
}

int CDownloadRegistrations::_Call() {
  CDownloadRegistrationsCommand command(zukr::ToWideString(employeeId), zukr::ToWideString(fromDate),
                                        zukr::ToWideString(toDate), zukr::ToWideString(lastUpdate));
  return Access::Exchange(
      *this, "ZUKR_TimeClockApi::CDownloadRegistrations:_Call()", kGetJson, command, [this] { registrations.reset(); },
      [this](const web::json::value& body) {
        registrations = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kRegistrationsRecord));
      });
}

}  // namespace ZUKR_TimeClockApi
