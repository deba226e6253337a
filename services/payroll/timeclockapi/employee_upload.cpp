// Employees sent up with the work schedules assigned to them; the answer says per employee
// whether the service took it and, when not, why.
#include "framework/json/batch_engine.h"
#include "framework/json/json_readers.h"
#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {

namespace {

// Every member goes out: texts never set as "", flags as the numbers 1 or 0.
enum EmployeeField {
  kUserId,
  kEmployeeNo,
  kCategory,
  kTypeOfPayment,
  kCollectiveAgreementType,
  kUsesTimeClock,
  kUsesPaySlip,
  kHolidayRemainingUnpayed,
  kHolidayRemainingPayed,
  kHolidayRemainingSaved,
  kHolidayRemainingAdvance,
  kWtaTimeBankBalanceInMinutes,
  kCompensationTimeBalanceInMinutes,
  kUsesWorkingTimeAccountOrReserve,
  kWorkingTimeAccountOrReserveCalcMethod,
  kUsesHolidayDays,
  kPaySlipStartDate,
  kTimeClockStartDate,
  kLastLockedDeviationDate,
  kEmployedUntilDate,
  kPersonalNumber,
};
constexpr FieldSpec kEmployeeFields[] = {
    {"UserId", FieldKind::Text, 0, 0, SentWhen::Always, 0},
    {"EmployeeNo", FieldKind::Text, 1, 0, SentWhen::Always, 0},
    {"Category", FieldKind::Int, 2, 0, SentWhen::Always, 0},
    {"TypeOfPayment", FieldKind::Int, 3, 0, SentWhen::Always, 0},
    {"CollectiveAgreementType", FieldKind::Int, 4, 0, SentWhen::Always, 0},
    {"UsesTimeClock", FieldKind::Bool, 5, 0, SentWhen::Always, 0, BoolAs::Number},
    {"UsesPaySlip", FieldKind::Bool, 6, 0, SentWhen::Always, 0, BoolAs::Number},
    {"HolidayRemainingUnpayed", FieldKind::Text, 7, 0, SentWhen::Always, 0},
    {"HolidayRemainingPayed", FieldKind::Text, 8, 0, SentWhen::Always, 0},
    {"HolidayRemainingSaved", FieldKind::Text, 9, 0, SentWhen::Always, 0},
    {"HolidayRemainingAdvance", FieldKind::Text, 10, 0, SentWhen::Always, 0},
    {"WorkingTimeAccountOrReserveBalanceInMinutes", FieldKind::Int, 11, 0, SentWhen::Always, 0},
    {"CompensationTimeBalanceInMinutes", FieldKind::Int, 12, 0, SentWhen::Always, 0},
    {"UsesWorkingTimeAccountOrReserve", FieldKind::Bool, 13, 0, SentWhen::Always, 0, BoolAs::Number},
    {"WorkingTimeAccountOrReserveCalcMethod", FieldKind::Int, 14, 0, SentWhen::Always, 0},
    {"UsesHolidayDays", FieldKind::Int, 15, 0, SentWhen::Always, 0},
    {"PaySlipStartDate", FieldKind::Text, 16, 0, SentWhen::Always, 0},
    {"TimeClockStartDate", FieldKind::Text, 17, 0, SentWhen::Always, 0},
    {"LastLockedDeviationDate", FieldKind::Text, 18, 0, SentWhen::Always, 0},
    {"EmployedUntilDate", FieldKind::Text, 19, 0, SentWhen::Always, 0},
    {"PersonalNumber", FieldKind::Text, 20, 0, SentWhen::Always, 0},
};
static_assert(std::size(kEmployeeFields) == kPersonalNumber + 1 && InMemberOrder(kEmployeeFields) &&
                  FieldsFit(kEmployeeFields),
              "kEmployeeFields");

enum EmployeeWorkScheduleField { kWorkScheduleId, kActiveSince, kWorkWeekCycleStart, kExternalId };
constexpr FieldSpec kEmployeeWorkScheduleFields[] = {
    {"Workscheduleid", FieldKind::Text, 0, 0, SentWhen::Always, 0},
    {"ActiveSince", FieldKind::Text, 1, 0, SentWhen::Always, 0},
    {"WorkWeekCycleStart", FieldKind::Int, 2, 0, SentWhen::Always, 0},
    {"ExternalId", FieldKind::Text, 3, 0, SentWhen::Always, 0},
};
static_assert(std::size(kEmployeeWorkScheduleFields) == kExternalId + 1 && InMemberOrder(kEmployeeWorkScheduleFields) &&
                  FieldsFit(kEmployeeWorkScheduleFields),
              "kEmployeeWorkScheduleFields");

// A row of the answer: the employee named by its model, and whether it was taken.
struct EmployeeResultRow {
  enum : int { UserId, EmployeeNo, IsValid };
};
constexpr RecordField kEmployeeResultRow[] = {
    {"userId", FieldKind::Text, EmployeeResultRow::UserId, "model"},
    {"employeeNo", FieldKind::Text, EmployeeResultRow::EmployeeNo, "model"},
    {"isValid", FieldKind::Bool, EmployeeResultRow::IsValid},
};
static_assert(InMemberOrder(kEmployeeResultRow), "EmployeeResultRow");

}  // namespace

extern const RecordLayout kEmployeeLayout;
extern const RecordLayout kEmployeeWorkScheduleLayout;

class CUploadEmployeeWorkSchedule final : public BatchRecord {
 public:
  CUploadEmployeeWorkSchedule() : BatchRecord(kEmployeeWorkScheduleLayout) {}
};
class CUploadEmployeeWorkSchedules final : public BatchRecords {
 public:
  CUploadEmployeeWorkSchedules() : BatchRecords(kEmployeeWorkScheduleLayout) {}
};
class CUploadEmployeeFields final : public BatchRecord {
 public:
  CUploadEmployeeFields() : BatchRecord(kEmployeeLayout) {}
};

const RecordLayout kEmployeeLayout{
    kEmployeeFields, std::size(kEmployeeFields), nullptr, 0, NewRecord<CUploadEmployeeFields>, nullptr};
const RecordLayout kEmployeeWorkScheduleLayout{kEmployeeWorkScheduleFields,
                                               std::size(kEmployeeWorkScheduleFields),
                                               nullptr,
                                               0,
                                               NewRecord<CUploadEmployeeWorkSchedule>,
                                               NewRecords<CUploadEmployeeWorkSchedules>};

// An employee: its fields and, after the first AddWorkSchedule while it was current, its
// list of work schedules.
class CUploadEmployee {
 public:
  CUploadEmployee() : fields(kEmployeeLayout.newRecord()) {}
  CUploadEmployee(const CUploadEmployee& other)
      : fields(other.fields->Clone()), workSchedules(other.workSchedules ? other.workSchedules->Clone() : nullptr) {}
  CUploadEmployee& operator=(const CUploadEmployee&) = delete;
  virtual ~CUploadEmployee() = default;

  web::json::value ToJson() const {
    web::json::value object = fields->ToJson();
    if (workSchedules) object[U("EmployeeWorkSchedules")] = workSchedules->ToJson();
    return object;
  }

  std::unique_ptr<BatchRecord> fields;
  std::unique_ptr<BatchRecords> workSchedules;
};

class CUploadEmployees {
 public:
  CUploadEmployees() = default;
  CUploadEmployees(const CUploadEmployees& other) {
    items.reserve(other.items.size());
    for (const auto& item : other.items) items.push_back(std::make_unique<CUploadEmployee>(*item));
  }
  CUploadEmployees& operator=(const CUploadEmployees&) = delete;
  virtual ~CUploadEmployees() = default;

  web::json::value ToJson() const {
    web::json::value array = web::json::value::array(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) array[i] = items[i]->ToJson();
    return array;
  }

  std::vector<std::unique_ptr<CUploadEmployee>> items;
};

namespace {

// Sends the operation's employees themselves, not a copy.
class CUploadEmployeesCommand : public JsonCommand {
 public:
  explicit CUploadEmployeesCommand(const CUploadEmployees& employees) : employees_(employees) {}
  web::json::value GetJsonBody() const override { return employees_.ToJson(); }
  utility::string_t GetPath() const override { return U("employeesettings"); }

 private:
  const CUploadEmployees& employees_;
};

// CUploadEmployeeListResult from the answer (read in its member order, as the error lists
// inside it follow that order). An element that is no object with a "model" makes the whole
// answer unreadable.
ZUKR_TimeClockApi::CUploadEmployeeListResult ReadEmployeeResults(const web::json::value& body) {
  ZUKR_TimeClockApi::CUploadEmployeeListResult result;
  if (!body.is_array()) return result;
  result.rows.reserve(body.size());
  for (const web::json::value& element : body.as_array()) {
    if (!FindJsonField(element, U("model"))) throw web::json::json_exception("an answer row without a model");
    const Record row = ReadRecord(element, kEmployeeResultRow);
    ZUKR_TimeClockApi::CUploadEmployeeResult entry;
    entry.userId = *RecordText(&row, EmployeeResultRow::UserId);
    entry.employeeNo = *RecordText(&row, EmployeeResultRow::EmployeeNo);
    entry.isValid = RecordBool(&row, EmployeeResultRow::IsValid);
    if (!entry.isValid) ParseErrorBody(entry.errors.emplace(), element);
    result.rows.push_back(std::move(entry));
  }
  return result;
}

}  // namespace
}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

CUploadEmployeesList::CUploadEmployeesList() = default;

CUploadEmployeesList::CUploadEmployeesList(const CUploadEmployeesList& other)
    : CTCBase(other),
      employees(other.employees ? std::make_unique<CUploadEmployees>(*other.employees) : nullptr),
      currentEmployee(other.currentEmployee ? std::make_unique<CUploadEmployee>(*other.currentEmployee) : nullptr),
      currentEmployeeWorkSchedule(other.currentEmployeeWorkSchedule ? other.currentEmployeeWorkSchedule->Clone()
                                                                    : nullptr),
      uploadResult(other.uploadResult) {}

CUploadEmployeesList& CUploadEmployeesList::operator=(const CUploadEmployeesList& other) {
  if (this != &other) {
    CUploadEmployeesList copy(other);
    CTCBase::operator=(other);
    employees = std::move(copy.employees);
    currentEmployee = std::move(copy.currentEmployee);
    currentEmployeeWorkSchedule = std::move(copy.currentEmployeeWorkSchedule);
    uploadResult = std::move(copy.uploadResult);
  }
  return *this;
}

CUploadEmployeesList::~CUploadEmployeesList() = default;

void CUploadEmployeesList::_InitEmployee() {
  if (!currentEmployee) currentEmployee = std::make_unique<CUploadEmployee>();
}
void CUploadEmployeesList::_InitEmployeeWorkSchedule() {
  if (!currentEmployeeWorkSchedule) currentEmployeeWorkSchedule = kEmployeeWorkScheduleLayout.newRecord();
}

bool CUploadEmployeesList::_SetEmployeeText(int field, const char* text) {
  _InitEmployee();
  return currentEmployee->fields->SetText(field, text);
}
bool CUploadEmployeesList::_SetEmployeeInt(int field, int value) {
  _InitEmployee();
  currentEmployee->fields->SetNumber(field, value);
  return true;
}
bool CUploadEmployeesList::_SetScheduleText(int field, const char* text) {
  _InitEmployeeWorkSchedule();
  return currentEmployeeWorkSchedule->SetText(field, text);
}
bool CUploadEmployeesList::_SetScheduleInt(int field, int value) {
  _InitEmployeeWorkSchedule();
  currentEmployeeWorkSchedule->SetNumber(field, value);
  return true;
}

bool CUploadEmployeesList::SetUserId(const char* id) { return _SetEmployeeText(kUserId, id); }
bool CUploadEmployeesList::SetEmployeeNo(const char* number) { return _SetEmployeeText(kEmployeeNo, number); }
bool CUploadEmployeesList::SetTypeOfPayment(int type) { return _SetEmployeeInt(kTypeOfPayment, type); }
bool CUploadEmployeesList::SetCollectiveAgreementType(int type) {
  return _SetEmployeeInt(kCollectiveAgreementType, type);
}
bool CUploadEmployeesList::SetUsesTimeClock(bool uses) { return _SetEmployeeInt(kUsesTimeClock, uses ? 1 : 0); }
bool CUploadEmployeesList::SetUsesPaySlip(bool uses) { return _SetEmployeeInt(kUsesPaySlip, uses ? 1 : 0); }
bool CUploadEmployeesList::SetPaySlipStartDate(const char* date) { return _SetEmployeeText(kPaySlipStartDate, date); }
bool CUploadEmployeesList::SetHolidayRemainingUnpayed(const char* days) {
  return _SetEmployeeText(kHolidayRemainingUnpayed, days);
}
bool CUploadEmployeesList::SetHolidayRemainingPayed(const char* days) {
  return _SetEmployeeText(kHolidayRemainingPayed, days);
}
bool CUploadEmployeesList::SetHolidayRemainingSaved(const char* days) {
  return _SetEmployeeText(kHolidayRemainingSaved, days);
}
bool CUploadEmployeesList::SetHolidayRemainingAdvance(const char* days) {
  return _SetEmployeeText(kHolidayRemainingAdvance, days);
}
bool CUploadEmployeesList::SetCategory(int category) { return _SetEmployeeInt(kCategory, category); }
bool CUploadEmployeesList::SetTimeClockStartDate(const char* date) {
  return _SetEmployeeText(kTimeClockStartDate, date);
}
bool CUploadEmployeesList::SetLastLockedDeviationDate(const char* date) {
  return _SetEmployeeText(kLastLockedDeviationDate, date);
}
bool CUploadEmployeesList::SetEmployedUntilDate(const char* date) { return _SetEmployeeText(kEmployedUntilDate, date); }
bool CUploadEmployeesList::SetUsesWorkingTimeAccountOrReserve(bool uses) {
  return _SetEmployeeInt(kUsesWorkingTimeAccountOrReserve, uses ? 1 : 0);
}
bool CUploadEmployeesList::SetWorkingTimeAccountOrReserveCalcMethod(int method) {
  return _SetEmployeeInt(kWorkingTimeAccountOrReserveCalcMethod, method);
}
bool CUploadEmployeesList::SetUsesHolidayDays(int uses) { return _SetEmployeeInt(kUsesHolidayDays, uses); }
bool CUploadEmployeesList::SetCompensationTimeBalanceInMinutes(int minutes) {
  return _SetEmployeeInt(kCompensationTimeBalanceInMinutes, minutes);
}
bool CUploadEmployeesList::SetWTATimeBankBalanceInMinutes(int minutes) {
  return _SetEmployeeInt(kWtaTimeBankBalanceInMinutes, minutes);
}
bool CUploadEmployeesList::SetPersonalNumber(const char* number) { return _SetEmployeeText(kPersonalNumber, number); }

bool CUploadEmployeesList::SetWorkScheduleId(const char* id) { return _SetScheduleText(kWorkScheduleId, id); }
bool CUploadEmployeesList::SetActiveSince(const char* date) { return _SetScheduleText(kActiveSince, date); }
bool CUploadEmployeesList::SetWorkWeekCycleStart(int start) { return _SetScheduleInt(kWorkWeekCycleStart, start); }
bool CUploadEmployeesList::SetExternalId(const char* id) { return _SetScheduleText(kExternalId, id); }

int CUploadEmployeesList::AddWorkSchedule() {
  if (!currentEmployee) return -1;
  if (!currentEmployee->workSchedules) currentEmployee->workSchedules = kEmployeeWorkScheduleLayout.newRecords();
  if (!currentEmployeeWorkSchedule) return -1;
  return currentEmployee->workSchedules->ValidateAndAdd(currentEmployeeWorkSchedule);
}

int CUploadEmployeesList::AddEmployee() {
  if (!employees) employees = std::make_unique<CUploadEmployees>();
  if (!currentEmployee) return -1;
  employees->items.push_back(std::move(currentEmployee));
  return 0;
}

unsigned int CUploadEmployeesList::GetNumberOfEmployees() const {
  return uploadResult ? static_cast<unsigned int>(uploadResult->rows.size()) : 0u;
}
const char* CUploadEmployeesList::GetEmployeeUserGuid(unsigned int i) {
  const CUploadEmployeeResult* row = uploadResult ? zukr::EntryAt(&uploadResult->rows, i) : nullptr;
  return row ? _TmpText(row->userId) : nullptr;
}
const char* CUploadEmployeesList::GetEmployeeNo(unsigned int i) {
  const CUploadEmployeeResult* row = uploadResult ? zukr::EntryAt(&uploadResult->rows, i) : nullptr;
  return row ? _TmpText(row->employeeNo) : nullptr;
}
bool CUploadEmployeesList::HasError(unsigned int i) {
  const CUploadEmployeeResult* row = uploadResult ? zukr::EntryAt(&uploadResult->rows, i) : nullptr;
  return row && !row->isValid;
}
const char* CUploadEmployeesList::GetEmployeeErrorDescription(unsigned int i) {
  const CUploadEmployeeResult* row = uploadResult ? zukr::EntryAt(&uploadResult->rows, i) : nullptr;
  if (!row) return nullptr;
  const std::string label = "EmployeeUserGuid";
  std::string text = DescribeEntry(label, CValidationError());
  // DescribeEntry ends the key with a blank; the opening pair has none.
  text.pop_back();
  if (row->errors)
    for (const CValidationError& entry : row->errors->entries)
      if (!entry.isCompleteErrorText) text += DescribeEntry(label, entry);
  return _TmpText(text);
}

int CUploadEmployeesList::_PreCall() {
  if (!employees || employees->items.empty()) return 956;
  return CTCBase::_PreCall();
}

int CUploadEmployeesList::_Call() {
  CUploadEmployeesCommand command(*employees);
  return Access::Exchange(
      *this, "ZUKR_TimeClockApi::CUploadEmployeesList::_Call()", kPutJson, command, [this] { uploadResult.reset(); },
      [this](const web::json::value& body) {
        uploadResult = ZUKROwned<CUploadEmployeeListResult>(ReadEmployeeResults(body));
      },
      ParseErrorBody, SuccessBody::JsonInTextOrder);
}

}  // namespace ZUKR_TimeClockApi
