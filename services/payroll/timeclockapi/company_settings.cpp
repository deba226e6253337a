// The company as a whole: its migration status, and its settings sent up and read back.
#include "framework/json/json_readers.h"
#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {
namespace {

// The answer of both settings operations.
struct CompanySettingsRecord {
  enum : int { Name, CompanyRegistrationNumber, Id };
};
constexpr RecordField kCompanySettingsRecord[] = {
    {"name", FieldKind::Text, CompanySettingsRecord::Name},
    {"companyRegistrationNumber", FieldKind::Text, CompanySettingsRecord::CompanyRegistrationNumber},
    {"id", FieldKind::Text, CompanySettingsRecord::Id},
};
static_assert(InMemberOrder(kCompanySettingsRecord), "CompanySettingsRecord");

// The int inputs of the settings upload, in the order of their setters.
enum SettingsInput : int {
  kUsesTimeClock,
  kUsesPaySlip,
  kUsesWorkingTimeAccountOrReserve,
  kHolidayIntermittentMethod,
  kWorkingTimeAccountOrReserveCalcMethod,
  kPeriodOfSalaryMonth_Worker,
  kPeriodOfSalaryMonth_SalariedEmployee,
  kPeriodOfSalaryHour_Worker,
  kPeriodOfSalaryHour_SalariedEmployee,
  kPeriodOfDeviationMonth_SalariedEmployee,
  kPeriodOfDeviationToDayMonth_SalariedEmployee,
  kPeriodOfDeviationHour_SalariedEmployee,
  kPeriodOfDeviationToDayHour_SalariedEmployee,
  kPeriodOfDeviationToDayMonth_Worker,
  kPeriodOfDeviationMonth_Worker,
  kPeriodOfDeviationHour_Worker,
  kPeriodOfDeviationToDayHour_Worker,
};

enum class InputCheck { None, NotNegative };  // NotNegative: 991 for a value below 0
enum class SentAs { Value, Flag };            // Flag: 1 for any nonzero value, else 0

struct SettingsInputRow {
  int input;
  const char* key;
  InputCheck check;
  SentAs sent;
};

constexpr SettingsInputRow kSettingsInputs[] = {
    {kUsesTimeClock, "UsesTimeClock", InputCheck::None, SentAs::Flag},
    {kUsesPaySlip, "UsesPaySlip", InputCheck::None, SentAs::Flag},
    {kUsesWorkingTimeAccountOrReserve, "UsesWorkingTimeAccountOrReserve", InputCheck::None, SentAs::Flag},
    {kHolidayIntermittentMethod, "HolidayIntermittentMethod", InputCheck::NotNegative, SentAs::Flag},
    {kWorkingTimeAccountOrReserveCalcMethod, "WorkingTimeAccountOrReserveCalcMethod", InputCheck::NotNegative,
     SentAs::Value},
    {kPeriodOfSalaryMonth_Worker, "PeriodOfSalaryMonth_Worker", InputCheck::NotNegative, SentAs::Value},
    {kPeriodOfSalaryMonth_SalariedEmployee, "PeriodOfSalaryMonth_SalariedEmployee", InputCheck::NotNegative,
     SentAs::Value},
    {kPeriodOfSalaryHour_Worker, "PeriodOfSalaryHour_Worker", InputCheck::NotNegative, SentAs::Value},
    {kPeriodOfSalaryHour_SalariedEmployee, "PeriodOfSalaryHour_SalariedEmployee", InputCheck::NotNegative,
     SentAs::Value},
    {kPeriodOfDeviationMonth_SalariedEmployee, "PeriodOfDeviationMonth_SalariedEmployee", InputCheck::NotNegative,
     SentAs::Value},
    {kPeriodOfDeviationToDayMonth_SalariedEmployee, "PeriodOfDeviationToDayMonth_SalariedEmployee",
     InputCheck::NotNegative, SentAs::Value},
    {kPeriodOfDeviationHour_SalariedEmployee, "PeriodOfDeviationHour_SalariedEmployee", InputCheck::NotNegative,
     SentAs::Value},
    {kPeriodOfDeviationToDayHour_SalariedEmployee, "PeriodOfDeviationToDayHour_SalariedEmployee",
     InputCheck::NotNegative, SentAs::Value},
    {kPeriodOfDeviationToDayMonth_Worker, "PeriodOfDeviationToDayMonth_Worker", InputCheck::NotNegative, SentAs::Value},
    {kPeriodOfDeviationMonth_Worker, "PeriodOfDeviationMonth_Worker", InputCheck::NotNegative, SentAs::Value},
    {kPeriodOfDeviationHour_Worker, "PeriodOfDeviationHour_Worker", InputCheck::NotNegative, SentAs::Value},
    {kPeriodOfDeviationToDayHour_Worker, "PeriodOfDeviationToDayHour_Worker", InputCheck::NotNegative, SentAs::Value},
};

constexpr bool InInputOrder() {
  for (std::size_t i = 0; i < std::size(kSettingsInputs); ++i)
    if (kSettingsInputs[i].input != static_cast<int>(i)) return false;
  return std::size(kSettingsInputs) == ZUKR_TimeClockApi::CUploadCompanySettings::kNumberOfInputs;
}
static_assert(InInputOrder(), "kSettingsInputs");

class CCompanyMigrationStatusCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("companymigrationstatus"); }
};

class CDownloadCompanySettingsCommand : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("companysettings"); }
};

// The values copied from the operation when the call starts.
class CUploadCompanySettingsCommand : public JsonCommand {
 public:
  CUploadCompanySettingsCommand(const int (&inputs)[ZUKR_TimeClockApi::CUploadCompanySettings::kNumberOfInputs],
                                utility::string_t version)
      : version_(std::move(version)) {
    std::copy(std::begin(inputs), std::end(inputs), std::begin(inputs_));
  }
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    for (const SettingsInputRow& row : kSettingsInputs) {
      const int value = inputs_[row.input];
      body[utility::conversions::to_string_t(row.key)] =
          web::json::value::number(row.sent == SentAs::Flag ? (value != 0 ? 1 : 0) : value);
    }
    if (!version_.empty()) body[U("ExeFileVersion")] = web::json::value::string(version_);
    return body;
  }
  utility::string_t GetPath() const override { return U("companysettings"); }

 private:
  int inputs_[ZUKR_TimeClockApi::CUploadCompanySettings::kNumberOfInputs];
  utility::string_t version_;
};

std::function<void(const web::json::value&)> ReadSettingsInto(ZUKROwned<Record>& target) {
  return
      [&target](const web::json::value& body) { target = ZUKROwned<Record>(ReadRecord(body, kCompanySettingsRecord)); };
}

}  // namespace
}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

// ---- CCompanyMigrationStatus -------------------------------------------------

CCompanyMigrationStatus::CCompanyMigrationStatus() = default;
CCompanyMigrationStatus::CCompanyMigrationStatus(const CCompanyMigrationStatus& other) = default;
CCompanyMigrationStatus& CCompanyMigrationStatus::operator=(const CCompanyMigrationStatus& other) = default;
CCompanyMigrationStatus::~CCompanyMigrationStatus() = default;

const char* CCompanyMigrationStatus::GetCompanyMigrationStatus() {
  return _TmpText(migrationStatus ? *migrationStatus : std::string());
}

int CCompanyMigrationStatus::_Call() {
  CCompanyMigrationStatusCmd command;
  return Access::Exchange(
      *this, "ZUKR_TimeClockApi::CCompanyMigrationStatus::_Call()", kGetJson, command,
      [this] { migrationStatus.reset(); },
      [this](const web::json::value& body) {
        migrationStatus = ZUKROwned<std::string>(zukr::ReadJsonString(body, U("migrationStatus")));
      });
}

// ---- CUploadCompanySettings --------------------------------------------------

CUploadCompanySettings::CUploadCompanySettings() : inputs{} {}
CUploadCompanySettings::CUploadCompanySettings(const CUploadCompanySettings& other) = default;
CUploadCompanySettings& CUploadCompanySettings::operator=(const CUploadCompanySettings& other) = default;
CUploadCompanySettings::~CUploadCompanySettings() = default;

bool CUploadCompanySettings::_SetInput(int input, int value) {
  inputs[input] = value;
  return true;
}

bool CUploadCompanySettings::SetCompanyRegistrationNumber(const char* number) {
  return _AssignMember(companyRegistrationNumber, number);
}
bool CUploadCompanySettings::SetUsesTimeClock(bool uses) { return _SetInput(kUsesTimeClock, uses ? 1 : 0); }
bool CUploadCompanySettings::SetUsesPaySlip(bool uses) { return _SetInput(kUsesPaySlip, uses ? 1 : 0); }
bool CUploadCompanySettings::SetUsesWorkingTimeAccountOrReserve(bool uses) {
  return _SetInput(kUsesWorkingTimeAccountOrReserve, uses ? 1 : 0);
}
bool CUploadCompanySettings::SetHolidayIntermittentMethod(int method) {
  return _SetInput(kHolidayIntermittentMethod, method);
}
bool CUploadCompanySettings::SetWorkingTimeAccountOrReserveCalcMethod(int method) {
  return _SetInput(kWorkingTimeAccountOrReserveCalcMethod, method);
}
bool CUploadCompanySettings::SetPeriodOfSalaryMonth_Worker(int period) {
  return _SetInput(kPeriodOfSalaryMonth_Worker, period);
}
bool CUploadCompanySettings::SetPeriodOfSalaryMonth_SalariedEmployee(int period) {
  return _SetInput(kPeriodOfSalaryMonth_SalariedEmployee, period);
}
bool CUploadCompanySettings::SetPeriodOfSalaryHour_Worker(int period) {
  return _SetInput(kPeriodOfSalaryHour_Worker, period);
}
bool CUploadCompanySettings::SetPeriodOfSalaryHour_SalariedEmployee(int period) {
  return _SetInput(kPeriodOfSalaryHour_SalariedEmployee, period);
}
bool CUploadCompanySettings::SetPeriodOfDeviationMonth_SalariedEmployee(int period) {
  return _SetInput(kPeriodOfDeviationMonth_SalariedEmployee, period);
}
bool CUploadCompanySettings::SetPeriodOfDeviationToDayMonth_SalariedEmployee(int period) {
  return _SetInput(kPeriodOfDeviationToDayMonth_SalariedEmployee, period);
}
bool CUploadCompanySettings::SetPeriodOfDeviationHour_SalariedEmployee(int period) {
  return _SetInput(kPeriodOfDeviationHour_SalariedEmployee, period);
}
bool CUploadCompanySettings::SetPeriodOfDeviationToDayHour_SalariedEmployee(int period) {
  return _SetInput(kPeriodOfDeviationToDayHour_SalariedEmployee, period);
}
bool CUploadCompanySettings::SetPeriodOfDeviationToDayMonth_Worker(int period) {
  return _SetInput(kPeriodOfDeviationToDayMonth_Worker, period);
}
bool CUploadCompanySettings::SetPeriodOfDeviationMonth_Worker(int period) {
  return _SetInput(kPeriodOfDeviationMonth_Worker, period);
}
bool CUploadCompanySettings::SetPeriodOfDeviationHour_Worker(int period) {
  return _SetInput(kPeriodOfDeviationHour_Worker, period);
}
bool CUploadCompanySettings::SetPeriodOfDeviationToDayHour_Worker(int period) {
  return _SetInput(kPeriodOfDeviationToDayHour_Worker, period);
}

const char* CUploadCompanySettings::GetName() {
  return _TmpText(zukr::RecordText(companySettings.get(), CompanySettingsRecord::Name));
}
const char* CUploadCompanySettings::GetRegistrationNumber() {
  return _TmpText(zukr::RecordText(companySettings.get(), CompanySettingsRecord::CompanyRegistrationNumber));
}
const char* CUploadCompanySettings::GetGuid() {
  return _TmpText(zukr::RecordText(companySettings.get(), CompanySettingsRecord::Id));
}

int CUploadCompanySettings::_PreCall() {
  // Refused before the base's step, so the previous call's errors, status and reason stay.
  if (!companyRegistrationNumber || companyRegistrationNumber->empty()) return 991;
  for (const SettingsInputRow& row : kSettingsInputs)
    if (row.check == InputCheck::NotNegative && inputs[row.input] < 0) return 991;
  return CTCBase::_PreCall();
}

int CUploadCompanySettings::_Call() {
  CUploadCompanySettingsCommand command(inputs, zukr::ToWideString(programVersion));
  return Access::Exchange(
      *this, "ZUKR_TimeClockApi::CUploadCompanySettings::_Call()", kPutJson, command,
      [this] { companySettings.reset(); }, ReadSettingsInto(companySettings));
}

// ---- CDownloadCompanySettingsFromZu ------------------------------------------

CDownloadCompanySettingsFromZu::CDownloadCompanySettingsFromZu() = default;
CDownloadCompanySettingsFromZu::CDownloadCompanySettingsFromZu(const CDownloadCompanySettingsFromZu& other) = default;
CDownloadCompanySettingsFromZu& CDownloadCompanySettingsFromZu::operator=(const CDownloadCompanySettingsFromZu& other) =
    default;
CDownloadCompanySettingsFromZu::~CDownloadCompanySettingsFromZu() = default;

namespace {
const std::string kNoText;
}

const char* CDownloadCompanySettingsFromZu::GetName() {
  const std::string* text = zukr::RecordText(companySettings.get(), CompanySettingsRecord::Name);
  return _TmpText(text ? *text : kNoText);
}
const char* CDownloadCompanySettingsFromZu::GetCompanyRegistrationNumber() {
  const std::string* text = zukr::RecordText(companySettings.get(), CompanySettingsRecord::CompanyRegistrationNumber);
  return _TmpText(text ? *text : kNoText);
}
const char* CDownloadCompanySettingsFromZu::GetCompanyGuid() {
  const std::string* text = zukr::RecordText(companySettings.get(), CompanySettingsRecord::Id);
  return _TmpText(text ? *text : kNoText);
}

int CDownloadCompanySettingsFromZu::_Call() {
  CDownloadCompanySettingsCommand command;
  return Access::Exchange(
      *this, "CDownloadCompanySettingsFromZu::CGetCompanysettings:_Call()", kGetJson, command,
      [this] { companySettings.reset(); }, ReadSettingsInto(companySettings));
}

}  // namespace ZUKR_TimeClockApi
