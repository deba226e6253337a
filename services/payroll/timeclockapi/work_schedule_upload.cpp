// Work schedules sent up: a nested builder (days, weeks, regular and irregular days,
// schedules) whose items write their own values through the batch engine's field tables.
#include "framework/json/batch_engine.h"
#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {

namespace {

enum ScheduleField { kId, kName, kExternalId, kScheduleType, kIsActive, kIsFullTime, kConsiderWorkTimeAdjustments };
constexpr FieldSpec kScheduleFields[] = {
    {"Id", FieldKind::Text, 0, 0, SentWhen::NonEmpty, 0},
    {"Name", FieldKind::Text, 1, 0, SentWhen::NonEmpty, 0},
    {"ExternalId", FieldKind::Text, 2, 0, SentWhen::NonEmpty, 0},
    {"ScheduleType", FieldKind::Int, 3, 0, SentWhen::ZeroOrOne, 0},  // the service knows the types 0 and 1
    {"IsActive", FieldKind::Bool, 4, 0, SentWhen::Always, 1},
    {"IsFullTime", FieldKind::Bool, 5, 0, SentWhen::Always, 1},
    {"ConsiderWorkTimeAdjustments", FieldKind::Bool, 6, 0, SentWhen::Always, 0},
};
static_assert(std::size(kScheduleFields) == kConsiderWorkTimeAdjustments + 1 && InMemberOrder(kScheduleFields) &&
                  FieldsFit(kScheduleFields),
              "kScheduleFields");

enum RegularDaysField { kNumberOfWeeks, kRegularMinutesToWorkFullTime, kRegularWorkingDaysFullTime };
constexpr FieldSpec kRegularDaysFields[] = {
    {"NumberOfWeeks", FieldKind::Int, 0, 0, SentWhen::Always, 0},
    {"MinutesToWorkFullTime", FieldKind::Int, 1, 0, SentWhen::Always, 0},
    {"WorkingDaysFullTime", FieldKind::Text, 2, 0, SentWhen::Always, 0},
};
static_assert(std::size(kRegularDaysFields) == kRegularWorkingDaysFullTime + 1 && InMemberOrder(kRegularDaysFields) &&
                  FieldsFit(kRegularDaysFields),
              "kRegularDaysFields");

enum IrregularDaysField {
  kIrregularMinutesToWorkFullTime,
  kIrregularMinutesToWorkPartTime,
  kIrregularWorkingDaysFullTime,
  kIrregularWorkingDaysPartTime
};
constexpr FieldSpec kIrregularDaysFields[] = {
    {"MinutesToWorkFullTime", FieldKind::Int, 0, 0, SentWhen::Always, 0},
    {"MinutesToWorkPartTime", FieldKind::Int, 1, 0, SentWhen::Always, 0},
    {"WorkingDaysFullTime", FieldKind::Text, 2, 0, SentWhen::Always, 0},
    {"WorkingDaysPartTime", FieldKind::Text, 3, 0, SentWhen::Always, 0},
};
static_assert(std::size(kIrregularDaysFields) == kIrregularWorkingDaysPartTime + 1 &&
                  InMemberOrder(kIrregularDaysFields) && FieldsFit(kIrregularDaysFields),
              "kIrregularDaysFields");

constexpr FieldSpec kWorkWeekFields[] = {
    {"WeekIndex", FieldKind::Int, 0, 0, SentWhen::Always, 0},  // no setter: always 0
};
static_assert(InMemberOrder(kWorkWeekFields) && FieldsFit(kWorkWeekFields), "kWorkWeekFields");

enum WorkDayField { kPeriodIndex, kDayWeekIndex, kDayIndex, kAverageMinutesToWork };
constexpr FieldSpec kWorkDayFields[] = {
    {"PeriodIndex", FieldKind::Int, 0, 0, SentWhen::Always, 0},
    {"WeekIndex", FieldKind::Int, 1, 0, SentWhen::Always, 0},
    {"DayIndex", FieldKind::Int, 2, 0, SentWhen::Always, 0},
    {"AverageMinutesToWork", FieldKind::Int, 3, 0, SentWhen::Always, 0},
};
static_assert(std::size(kWorkDayFields) == kAverageMinutesToWork + 1 && InMemberOrder(kWorkDayFields) &&
                  FieldsFit(kWorkDayFields),
              "kWorkDayFields");

// A result row: the schedule as the service names it.
struct ScheduleResultRow {
  enum : int { Id, Name, ExternalId };
};
constexpr RecordField kScheduleResultRow[] = {
    {"id", FieldKind::Text, ScheduleResultRow::Id, "model"},
    {"name", FieldKind::Text, ScheduleResultRow::Name, "model"},
    {"externalId", FieldKind::Text, ScheduleResultRow::ExternalId, "model"},
};
static_assert(InMemberOrder(kScheduleResultRow), "ScheduleResultRow");

}  // namespace

template <const RecordLayout& Layout>
std::unique_ptr<BatchRecord> NewFields() {
  return std::make_unique<BatchRecord>(Layout);
}

extern const RecordLayout kScheduleLayout;
extern const RecordLayout kRegularDaysLayout;
extern const RecordLayout kIrregularDaysLayout;
extern const RecordLayout kWorkWeekLayout;
extern const RecordLayout kWorkDayLayout;
const RecordLayout kScheduleLayout{kScheduleFields, std::size(kScheduleFields), nullptr, 0, NewFields<kScheduleLayout>,
                                   nullptr};
const RecordLayout kRegularDaysLayout{
    kRegularDaysFields, std::size(kRegularDaysFields), nullptr, 0, NewFields<kRegularDaysLayout>, nullptr};
const RecordLayout kIrregularDaysLayout{
    kIrregularDaysFields, std::size(kIrregularDaysFields), nullptr, 0, NewFields<kIrregularDaysLayout>, nullptr};
const RecordLayout kWorkWeekLayout{kWorkWeekFields, std::size(kWorkWeekFields), nullptr, 0, NewFields<kWorkWeekLayout>,
                                   nullptr};
const RecordLayout kWorkDayLayout{kWorkDayFields, std::size(kWorkDayFields), nullptr, 0, NewFields<kWorkDayLayout>,
                                  nullptr};

// An item's own values; a copy holds copies of them.
class BuilderItem {
 public:
  explicit BuilderItem(const RecordLayout& layout) : fields(layout.newRecord()) {}
  BuilderItem(const BuilderItem& other) : fields(other.fields->Clone()) {}
  BuilderItem& operator=(const BuilderItem&) = delete;
  virtual ~BuilderItem() = default;

  std::unique_ptr<BatchRecord> fields;
};

template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& item) {
  return item ? std::make_unique<T>(*item) : nullptr;
}

template <class T>
std::vector<std::unique_ptr<T>> CopyAll(const std::vector<std::unique_ptr<T>>& items) {
  std::vector<std::unique_ptr<T>> copies;
  copies.reserve(items.size());
  for (const auto& item : items) copies.push_back(std::make_unique<T>(*item));
  return copies;
}

template <class T>
web::json::value ArrayOf(const std::vector<std::unique_ptr<T>>& items) {
  web::json::value array = web::json::value::array(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) array[i] = items[i]->ToJson();
  return array;
}

class CUploadWorkScheduleWorkDay : public BuilderItem {
 public:
  CUploadWorkScheduleWorkDay() : BuilderItem(kWorkDayLayout) {}
  web::json::value ToJson() const { return fields->ToJson(); }
};

class CUploadWorkScheduleWorkWeek : public BuilderItem {
 public:
  CUploadWorkScheduleWorkWeek() : BuilderItem(kWorkWeekLayout) {}
  CUploadWorkScheduleWorkWeek(const CUploadWorkScheduleWorkWeek& other)
      : BuilderItem(other), workDays(CopyAll(other.workDays)) {}
  web::json::value ToJson() const {
    web::json::value object = fields->ToJson();
    object[U("WorkDays")] = ArrayOf(workDays);
    return object;
  }
  std::vector<std::unique_ptr<CUploadWorkScheduleWorkDay>> workDays;
};

class CUploadWorkScheduleWorkWeeks {
 public:
  CUploadWorkScheduleWorkWeeks() = default;
  CUploadWorkScheduleWorkWeeks(const CUploadWorkScheduleWorkWeeks& other) : workWeeks(CopyAll(other.workWeeks)) {}
  CUploadWorkScheduleWorkWeeks& operator=(const CUploadWorkScheduleWorkWeeks&) = delete;
  virtual ~CUploadWorkScheduleWorkWeeks() = default;
  std::vector<std::unique_ptr<CUploadWorkScheduleWorkWeek>> workWeeks;
};

class CUploadRegularDays : public BuilderItem {
 public:
  CUploadRegularDays() : BuilderItem(kRegularDaysLayout) {}
  CUploadRegularDays(const CUploadRegularDays& other) : BuilderItem(other), workWeeks(CopyAll(other.workWeeks)) {}
  web::json::value ToJson() const {
    web::json::value object = fields->ToJson();
    object[U("WorkWeeks")] = ArrayOf(workWeeks);
    return object;
  }
  std::vector<std::unique_ptr<CUploadWorkScheduleWorkWeek>> workWeeks;
};

class CUploadIrregularDays : public BuilderItem {
 public:
  CUploadIrregularDays() : BuilderItem(kIrregularDaysLayout) {}
  web::json::value ToJson() const { return fields->ToJson(); }
};

class CUploadWorkSchedule : public BuilderItem {
 public:
  CUploadWorkSchedule() : BuilderItem(kScheduleLayout) {}
  CUploadWorkSchedule(const CUploadWorkSchedule& other)
      : BuilderItem(other), regularDays(CopyOf(other.regularDays)), irregularDays(CopyOf(other.irregularDays)) {}
  web::json::value ToJson() const {
    web::json::value object = fields->ToJson();
    if (regularDays) object[U("RegularDays")] = regularDays->ToJson();
    if (irregularDays) object[U("IrregularDays")] = irregularDays->ToJson();
    return object;
  }
  std::unique_ptr<CUploadRegularDays> regularDays;
  std::unique_ptr<CUploadIrregularDays> irregularDays;
};

class CUploadWorkSchedules {
 public:
  CUploadWorkSchedules() = default;
  CUploadWorkSchedules(const CUploadWorkSchedules& other) : items(CopyAll(other.items)) {}
  CUploadWorkSchedules& operator=(const CUploadWorkSchedules&) = delete;
  virtual ~CUploadWorkSchedules() = default;
  std::vector<std::unique_ptr<CUploadWorkSchedule>> items;
};

namespace {

// Sends the operation's schedules themselves, not a copy.
class CUploadWorkSchedulesCommand : public JsonCommand {
 public:
  explicit CUploadWorkSchedulesCommand(const CUploadWorkSchedules& schedules) : schedules_(schedules) {}
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[U("workScheduleList")] = ArrayOf(schedules_.items);
    return body;
  }
  utility::string_t GetPath() const override { return U("workschedulespayroll"); }

 private:
  const CUploadWorkSchedules& schedules_;
};

template <class T>
T& Made(std::unique_ptr<T>& item) {
  if (!item) item = std::make_unique<T>();
  return *item;
}

}  // namespace
}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;
using zukr::BatchRecord;

CUploadWorkSchedulesList::CUploadWorkSchedulesList() = default;

CUploadWorkSchedulesList::CUploadWorkSchedulesList(const CUploadWorkSchedulesList& other)
    : CTCBase(other),
      workSchedules(CopyOf(other.workSchedules)),
      currentWorkSchedule(CopyOf(other.currentWorkSchedule)),
      currentRegularDays(CopyOf(other.currentRegularDays)),
      currentIrregularDays(CopyOf(other.currentIrregularDays)),
      currentWorkDay(CopyOf(other.currentWorkDay)),
      currentWorkWeek(CopyOf(other.currentWorkWeek)),
      currentWorkWeeks(CopyOf(other.currentWorkWeeks)),
      uploadResults(other.uploadResults) {}

CUploadWorkSchedulesList& CUploadWorkSchedulesList::operator=(const CUploadWorkSchedulesList& other) {
  if (this != &other) {
    CUploadWorkSchedulesList copy(other);
    CTCBase::operator=(other);
    workSchedules = std::move(copy.workSchedules);
    currentWorkSchedule = std::move(copy.currentWorkSchedule);
    currentRegularDays = std::move(copy.currentRegularDays);
    currentIrregularDays = std::move(copy.currentIrregularDays);
    currentWorkDay = std::move(copy.currentWorkDay);
    currentWorkWeek = std::move(copy.currentWorkWeek);
    currentWorkWeeks = std::move(copy.currentWorkWeeks);
    uploadResults = std::move(copy.uploadResults);
  }
  return *this;
}

CUploadWorkSchedulesList::~CUploadWorkSchedulesList() = default;

void CUploadWorkSchedulesList::_InitWorkSchedule() { Made(currentWorkSchedule); }
void CUploadWorkSchedulesList::_InitRegularDays() { Made(currentRegularDays); }
void CUploadWorkSchedulesList::_InitIrregularDays() { Made(currentIrregularDays); }
void CUploadWorkSchedulesList::_InitWorkDay() { Made(currentWorkDay); }
void CUploadWorkSchedulesList::_InitWorkWeek() { Made(currentWorkWeek); }
void CUploadWorkSchedulesList::_InitSeason() {
  _InitRegularDays();
  _InitWorkDay();
  _InitWorkWeek();
  Made(currentWorkWeeks);
}

namespace {
bool SetText(BatchRecord& fields, int field, const char* text) { return fields.SetText(field, text); }
bool SetNumber(BatchRecord& fields, int field, int value) {
  fields.SetNumber(field, value);
  return true;
}
}  // namespace

bool CUploadWorkSchedulesList::SetId(const char* id) { return SetText(*Made(currentWorkSchedule).fields, kId, id); }
bool CUploadWorkSchedulesList::SetName(const char* name) {
  return SetText(*Made(currentWorkSchedule).fields, kName, name);
}
bool CUploadWorkSchedulesList::SetExternalId(const char* id) {
  return SetText(*Made(currentWorkSchedule).fields, kExternalId, id);
}
bool CUploadWorkSchedulesList::SetScheduleType(int type) {
  return SetNumber(*Made(currentWorkSchedule).fields, kScheduleType, type);
}
bool CUploadWorkSchedulesList::SetIsActive(bool active) {
  return SetNumber(*Made(currentWorkSchedule).fields, kIsActive, active ? 1 : 0);
}
bool CUploadWorkSchedulesList::SetIsFullTime(bool fullTime) {
  return SetNumber(*Made(currentWorkSchedule).fields, kIsFullTime, fullTime ? 1 : 0);
}
bool CUploadWorkSchedulesList::SetConsiderWorkTimeAdjustments(bool consider) {
  return SetNumber(*Made(currentWorkSchedule).fields, kConsiderWorkTimeAdjustments, consider ? 1 : 0);
}
int CUploadWorkSchedulesList::SetMinutesToWorkFullTime(int minutes) {
  SetNumber(*Made(currentRegularDays).fields, kRegularMinutesToWorkFullTime, minutes);
  return 0;
}
int CUploadWorkSchedulesList::SetWorkingDaysFullTime(const char* days) {
  SetText(*Made(currentRegularDays).fields, kRegularWorkingDaysFullTime, days);
  return 0;
}
bool CUploadWorkSchedulesList::SetIrregularDaysMinutesToWorkFullTime(int minutes) {
  return SetNumber(*Made(currentIrregularDays).fields, kIrregularMinutesToWorkFullTime, minutes);
}
bool CUploadWorkSchedulesList::SetIrregularDaysMinutesToWorkPartTime(int minutes) {
  return SetNumber(*Made(currentIrregularDays).fields, kIrregularMinutesToWorkPartTime, minutes);
}
bool CUploadWorkSchedulesList::SetIrregularDaysWorkingDaysFullTime(const char* days) {
  return SetText(*Made(currentIrregularDays).fields, kIrregularWorkingDaysFullTime, days);
}
bool CUploadWorkSchedulesList::SetIrregularDaysWorkingDaysPartTime(const char* days) {
  return SetText(*Made(currentIrregularDays).fields, kIrregularWorkingDaysPartTime, days);
}
bool CUploadWorkSchedulesList::SetPeriodIndexDay(int index) {
  return SetNumber(*Made(currentWorkDay).fields, kPeriodIndex, index);
}
bool CUploadWorkSchedulesList::SetWeekIndex(int index) {
  return SetNumber(*Made(currentWorkDay).fields, kDayWeekIndex, index);
}
bool CUploadWorkSchedulesList::SetDayIndex(int index) {
  return SetNumber(*Made(currentWorkDay).fields, kDayIndex, index);
}
bool CUploadWorkSchedulesList::SetAverageMinutesToWork(int minutes) {
  return SetNumber(*Made(currentWorkDay).fields, kAverageMinutesToWork, minutes);
}

int CUploadWorkSchedulesList::AddWorkDay() {
  CUploadWorkScheduleWorkWeek& week = Made(currentWorkWeek);
  Made(currentWorkDay);
  week.workDays.push_back(std::move(currentWorkDay));
  return 0;
}

int CUploadWorkSchedulesList::AddWorkWeek() {
  CUploadWorkScheduleWorkWeeks& weeks = Made(currentWorkWeeks);
  Made(currentWorkWeek);
  weeks.workWeeks.push_back(std::move(currentWorkWeek));
  return 0;
}

int CUploadWorkSchedulesList::AddRegularDays() {
  CUploadWorkSchedule& schedule = Made(currentWorkSchedule);
  CUploadRegularDays& regular = Made(currentRegularDays);
  CUploadWorkScheduleWorkWeeks& weeks = Made(currentWorkWeeks);
  for (auto& week : weeks.workWeeks) regular.workWeeks.push_back(std::move(week));
  regular.fields->SetNumber(kNumberOfWeeks, static_cast<int>(weeks.workWeeks.size()));
  // Regular days attached to this schedule before are replaced; the next weeks start a new set.
  schedule.regularDays = std::move(currentRegularDays);
  currentWorkWeeks.reset();
  return 0;
}

bool CUploadWorkSchedulesList::AddIrregularDays() {
  CUploadWorkSchedule& schedule = Made(currentWorkSchedule);
  Made(currentIrregularDays);
  schedule.irregularDays = std::move(currentIrregularDays);
  return true;
}

int CUploadWorkSchedulesList::AddWorkSchedule() {
  CUploadWorkSchedules& schedules = Made(workSchedules);
  // Without a current schedule nothing is added, and that is no failure.
  if (currentWorkSchedule) schedules.items.push_back(std::move(currentWorkSchedule));
  return 0;
}

int CUploadWorkSchedulesList::GetNoOfWorkSchedulesToUpload() {
  return workSchedules ? static_cast<int>(workSchedules->items.size()) : 0;
}

const char* CUploadWorkSchedulesList::_ResultText(unsigned int i, int member) {
  if (!workSchedules || i >= workSchedules->items.size()) return nullptr;
  return _TmpText(zukr::RecordText(zukr::EntryAt(uploadResults.get(), i), member));
}

const char* CUploadWorkSchedulesList::GetWorkScheduleId(unsigned int i) {
  return _ResultText(i, ScheduleResultRow::Id);
}
const char* CUploadWorkSchedulesList::GetWorkScheduelName(unsigned int i) {
  return _ResultText(i, ScheduleResultRow::Name);
}
const char* CUploadWorkSchedulesList::GetExternalId(unsigned int i) {
  return _ResultText(i, ScheduleResultRow::ExternalId);
}

int CUploadWorkSchedulesList::_PreCall() {
  if (!workSchedules || workSchedules->items.empty()) return 956;
  return CTCBase::_PreCall();
}

int CUploadWorkSchedulesList::_Call() {
  CUploadWorkSchedulesCommand command(*workSchedules);
  return Access::Exchange(
      *this, "ZUKR_TimeClockApi::CUploadWorkSchedulesList::_Call()", kPostJson, command,
      [this] { uploadResults.reset(); },
      [this](const web::json::value& body) {
        // Any answer that is no list gives no rows.
        uploadResults = ZUKROwned<std::vector<zukr::Record>>(zukr::ReadRecords(body, kScheduleResultRow));
      },
      [](CValidationErrorList& list, const web::json::value& answer) {
        ParseScheduleErrorBody(list, answer, "SalSysScheduleGuid");
      });
}

}  // namespace ZUKR_TimeClockApi
