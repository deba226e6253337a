// The work schedules the time-clock service holds, read as one nested record.
#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {
namespace {

// WorkDayRecord
struct WorkDayRecord {
  enum : int { PeriodIndex, WeekIndex, DayIndex, AverageMinutesToWork };
};
constexpr RecordField kWorkDayFields[] = {
    {"periodIndex", FieldKind::Int, WorkDayRecord::PeriodIndex},
    {"weekIndex", FieldKind::Int, WorkDayRecord::WeekIndex},
    {"dayIndex", FieldKind::Int, WorkDayRecord::DayIndex},
    {"averageMinutesToWork", FieldKind::Int, WorkDayRecord::AverageMinutesToWork},
};
static_assert(InMemberOrder(kWorkDayFields), "WorkDayRecord");
constexpr RecordTable kWorkDayRecord = kWorkDayFields;

// WorkWeekRecord
struct WorkWeekRecord {
  enum : int { WeekIndex, WorkDays };
};
constexpr RecordField kWorkWeekFields[] = {
    {"weekIndex", FieldKind::Int, WorkWeekRecord::WeekIndex},
    {"workDays", FieldKind::Records, WorkWeekRecord::WorkDays, nullptr, &kWorkDayRecord},
};
static_assert(InMemberOrder(kWorkWeekFields), "WorkWeekRecord");
constexpr RecordTable kWorkWeekRecord = kWorkWeekFields;

// WorkScheduleRecord, with its IrregularDaysRecord and RegularDaysRecord as nested objects.
struct WorkScheduleRecord {
  enum : int {
    Name,
    Id,
    ScheduleType,
    ExternalId,
    IsActive,
    IsFullTime,
    ConsiderWorkTimeAdjustments,
    NotCompleteFromPayroll,
    IrregularMinutesToWorkFullTime,
    IrregularWorkingDaysFullTime,
    IrregularMinutesToWorkPartTime,
    IrregularWorkingDaysPartTime,
    RegularMinutesToWorkFullTime,
    RegularWorkingDaysFullTime,
    RegularIdFullTime,
    RegularNumberOfWeeks,
    RegularWorkWeeks,
  };
};
constexpr RecordField kWorkScheduleFields[] = {
    {"name", FieldKind::Text, WorkScheduleRecord::Name},
    {"id", FieldKind::Text, WorkScheduleRecord::Id},
    {"scheduleType", FieldKind::Int, WorkScheduleRecord::ScheduleType},
    {"externalId", FieldKind::Text, WorkScheduleRecord::ExternalId},
    {"isActive", FieldKind::Bool, WorkScheduleRecord::IsActive},
    {"isFullTime", FieldKind::Bool, WorkScheduleRecord::IsFullTime},
    {"considerWorkTimeAdjustments", FieldKind::Bool, WorkScheduleRecord::ConsiderWorkTimeAdjustments},
    {"notCompleteFromPayroll", FieldKind::Bool, WorkScheduleRecord::NotCompleteFromPayroll},
    {"minutesToWorkFullTime", FieldKind::Int, WorkScheduleRecord::IrregularMinutesToWorkFullTime, "irregularDays"},
    {"workingDaysFullTime", FieldKind::Text, WorkScheduleRecord::IrregularWorkingDaysFullTime, "irregularDays"},
    {"minutesToWorkPartTime", FieldKind::Int, WorkScheduleRecord::IrregularMinutesToWorkPartTime, "irregularDays"},
    {"workingDaysPartTime", FieldKind::Text, WorkScheduleRecord::IrregularWorkingDaysPartTime, "irregularDays"},
    {"minutesToWorkFullTime", FieldKind::Int, WorkScheduleRecord::RegularMinutesToWorkFullTime, "regularDays"},
    {"workingDaysFullTime", FieldKind::Text, WorkScheduleRecord::RegularWorkingDaysFullTime, "regularDays"},
    {"idFullTime", FieldKind::Text, WorkScheduleRecord::RegularIdFullTime, "regularDays"},
    {"numberOfWeeks", FieldKind::Int, WorkScheduleRecord::RegularNumberOfWeeks, "regularDays"},
    {"workWeeks", FieldKind::Records, WorkScheduleRecord::RegularWorkWeeks, "regularDays", &kWorkWeekRecord},
};
static_assert(InMemberOrder(kWorkScheduleFields), "WorkScheduleRecord");
constexpr RecordTable kWorkScheduleRecord = kWorkScheduleFields;

// WorkScheduleListRecord
struct WorkScheduleListRecord {
  enum : int { WorkSchedules, LastSyncDate };
};
constexpr RecordField kWorkScheduleListRecord[] = {
    {"workScheduleList", FieldKind::Records, WorkScheduleListRecord::WorkSchedules, nullptr, &kWorkScheduleRecord},
    {"lastDateToGetWorkSchedules", FieldKind::Text, WorkScheduleListRecord::LastSyncDate},
};
static_assert(InMemberOrder(kWorkScheduleListRecord), "WorkScheduleListRecord");

class CDownloadWorkSchedulesCommand : public JsonGetCommand {
 public:
  explicit CDownloadWorkSchedulesCommand(utility::string_t params) : params_(std::move(params)) {}
  utility::string_t GetPath() const override { return U("workschedules") + params_; }

 private:
  utility::string_t params_;
};

// The host reads working days with a decimal comma: the first point becomes one.
std::string WithDecimalComma(std::string text) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text[point] = ',';
  return text;
}

}  // namespace
}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

CDownloadWorkschedulesFromZu::CDownloadWorkschedulesFromZu() = default;
CDownloadWorkschedulesFromZu::CDownloadWorkschedulesFromZu(const CDownloadWorkschedulesFromZu& other) = default;
CDownloadWorkschedulesFromZu& CDownloadWorkschedulesFromZu::operator=(const CDownloadWorkschedulesFromZu& other) =
    default;
CDownloadWorkschedulesFromZu::~CDownloadWorkschedulesFromZu() = default;

bool CDownloadWorkschedulesFromZu::SetWorkSchedulesQueryParams(const char* params) {
  return _AssignMember(workSchedulesQueryParams, params);
}

const zukr::Record* CDownloadWorkschedulesFromZu::_Schedule(unsigned int i) const {
  return zukr::EntryAt(zukr::RecordList(workScheduleList.get(), WorkScheduleListRecord::WorkSchedules), i);
}

const zukr::Record* CDownloadWorkschedulesFromZu::_Week(unsigned int i, unsigned int w) const {
  return zukr::EntryAt(zukr::RecordList(_Schedule(i), WorkScheduleRecord::RegularWorkWeeks), w);
}

const char* CDownloadWorkschedulesFromZu::_Text(unsigned int i, int member) {
  return _TmpText(zukr::RecordText(_Schedule(i), member));
}

const char* CDownloadWorkschedulesFromZu::_DaysText(unsigned int i, int member) {
  const std::string* text = zukr::RecordText(_Schedule(i), member);
  if (!text) return nullptr;
  *tmpStr = WithDecimalComma(zukr::WideToAnsi(*text));
  return tmpStr->c_str();
}

int CDownloadWorkschedulesFromZu::_Int(unsigned int i, int member) { return zukr::RecordInt(_Schedule(i), member); }
bool CDownloadWorkschedulesFromZu::_Bool(unsigned int i, int member) { return zukr::RecordBool(_Schedule(i), member); }

const char* CDownloadWorkschedulesFromZu::GetLastSyncDate() {
  return _TmpText(zukr::RecordText(workScheduleList.get(), WorkScheduleListRecord::LastSyncDate));
}
unsigned int CDownloadWorkschedulesFromZu::GetNumberOfWorkSchedules() {
  const auto* list = zukr::RecordList(workScheduleList.get(), WorkScheduleListRecord::WorkSchedules);
  return list ? static_cast<unsigned int>(list->size()) : 0u;
}

const char* CDownloadWorkschedulesFromZu::GetName(unsigned int i) { return _Text(i, WorkScheduleRecord::Name); }
const char* CDownloadWorkschedulesFromZu::GetWorkscheduleId(unsigned int i) { return _Text(i, WorkScheduleRecord::Id); }
const char* CDownloadWorkschedulesFromZu::GetExternalId(unsigned int i) {
  return _Text(i, WorkScheduleRecord::ExternalId);
}
int CDownloadWorkschedulesFromZu::GetScheduleType(unsigned int i) {
  return zukr::RecordInt(_Schedule(i), WorkScheduleRecord::ScheduleType, -1);
}
bool CDownloadWorkschedulesFromZu::GetIsActive(unsigned int i) { return _Bool(i, WorkScheduleRecord::IsActive); }
bool CDownloadWorkschedulesFromZu::GetIsFullTime(unsigned int i) { return _Bool(i, WorkScheduleRecord::IsFullTime); }
bool CDownloadWorkschedulesFromZu::GetConsiderNonWorkingDays(unsigned int i) {
  return _Bool(i, WorkScheduleRecord::ConsiderWorkTimeAdjustments);
}
bool CDownloadWorkschedulesFromZu::GetNotCompleteFromPayroll(unsigned int i) {
  return _Bool(i, WorkScheduleRecord::NotCompleteFromPayroll);
}
int CDownloadWorkschedulesFromZu::GetMinutesToWorkFullTimeRegular(unsigned int i) {
  return _Int(i, WorkScheduleRecord::RegularMinutesToWorkFullTime);
}
const char* CDownloadWorkschedulesFromZu::GetWorkingDaysFullTimeRegular(unsigned int i) {
  return _DaysText(i, WorkScheduleRecord::RegularWorkingDaysFullTime);
}
const char* CDownloadWorkschedulesFromZu::GetIdFullTimeRegular(unsigned int i) {
  return _Text(i, WorkScheduleRecord::RegularIdFullTime);
}
int CDownloadWorkschedulesFromZu::GetNumberOfWeeksRegular(unsigned int i) {
  return _Int(i, WorkScheduleRecord::RegularNumberOfWeeks);
}
int CDownloadWorkschedulesFromZu::GetMinutesToWorkFullTimeIrregular(unsigned int i) {
  return _Int(i, WorkScheduleRecord::IrregularMinutesToWorkFullTime);
}
const char* CDownloadWorkschedulesFromZu::GetWorkingDaysFullTimeIrregular(unsigned int i) {
  return _DaysText(i, WorkScheduleRecord::IrregularWorkingDaysFullTime);
}
int CDownloadWorkschedulesFromZu::GetMinutesToWorkPartTimeIrregular(unsigned int i) {
  return _Int(i, WorkScheduleRecord::IrregularMinutesToWorkPartTime);
}
const char* CDownloadWorkschedulesFromZu::GetWorkingDaysPartTimeIrregular(unsigned int i) {
  return _DaysText(i, WorkScheduleRecord::IrregularWorkingDaysPartTime);
}

int CDownloadWorkschedulesFromZu::PeriodIndexRegular(unsigned int i, unsigned int w, unsigned int d) {
  return zukr::RecordInt(zukr::EntryAt(zukr::RecordList(_Week(i, w), WorkWeekRecord::WorkDays), d),
                         WorkDayRecord::PeriodIndex);
}

int CDownloadWorkschedulesFromZu::AverageMinutesToWorkRegular(unsigned int i, unsigned int w, unsigned int dayIndex,
                                                              unsigned int periodIndex) {
  const std::vector<zukr::Record>* days = zukr::RecordList(_Week(i, w), WorkWeekRecord::WorkDays);
  if (!days) return 0;
  for (const zukr::Record& day : *days) {
    if (static_cast<unsigned int>(zukr::RecordInt(&day, WorkDayRecord::PeriodIndex)) == periodIndex &&
        static_cast<unsigned int>(zukr::RecordInt(&day, WorkDayRecord::DayIndex)) == dayIndex)
      return zukr::RecordInt(&day, WorkDayRecord::AverageMinutesToWork);
  }
  return 0;
}

int CDownloadWorkschedulesFromZu::GetWorkWeeksDayTEST(unsigned int, unsigned int, unsigned int) { return 0; }

int CDownloadWorkschedulesFromZu::_Call() {
  CDownloadWorkSchedulesCommand command(zukr::ToWideString(workSchedulesQueryParams));
  return Access::Exchange(
      *this, "CDownloadWorkSchedulesFromZu::CDownloadWorkschedulesFromZu::_Call", kGetJson, command,
      [this] { workScheduleList.reset(); },
      [this](const web::json::value& body) {
        workScheduleList = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kWorkScheduleListRecord));
      });
}

}  // namespace ZUKR_TimeClockApi
