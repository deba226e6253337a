// The time-clock service's on-premises interface: the API token, company settings,
// compensation multipliers and time adjustments, work schedules and employees up and down,
// schedule external ids, work-day overrides and time registrations, with the validation
// errors of a failed call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"

namespace zukr {
struct Record;
class BatchRecord;
class BatchRecords;
namespace timeclockapi {
struct Access;
struct RowUploadKind;
class CUploadWorkSchedules;
class CUploadWorkSchedule;
class CUploadRegularDays;
class CUploadIrregularDays;
class CUploadWorkScheduleWorkWeeks;
class CUploadWorkScheduleWorkWeek;
class CUploadWorkScheduleWorkDay;
class CUploadEmployees;
class CUploadEmployee;
}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

// The service's INI setting ("Timeclock.Azure") and the texts of the service's field codes.
class ZUKRCOMM_EXPORT ZUKRTCAPIMiscFunc {
 public:
  ZUKRTCAPIMiscFunc() = default;
  ZUKRTCAPIMiscFunc(const ZUKRTCAPIMiscFunc&) = default;
  ZUKRTCAPIMiscFunc& operator=(const ZUKRTCAPIMiscFunc& other);
  ZUKRTCAPIMiscFunc& operator=(ZUKRTCAPIMiscFunc&& other);
  static void GetBaseUrl(char* buffer, int size);
  static void SetBaseUrl(const char* url);
  // A Swedish text, in a buffer of the calling thread valid until this function is called again there.
  static const char* GetFieldErrorText(int code, unsigned short language);
};

// Texts of these records are library wide text (UTF-8).
struct CFieldError {
  std::string errorKey;
  std::string attemptedValue;
};

struct CValidationError {
  bool isCompleteErrorText = false;
  std::string completeErrorText;  // the whole answer as JSON text (complete-text entry only)
  std::string id;                 // what the answer names the failing record by
  std::string key;                // the failing field
  std::vector<CFieldError> fieldErrors;
};

// A failed call's answer; the parsers always end it with the complete-text entry.
struct CValidationErrorList {
  std::vector<CValidationError> entries;
  std::string idLabel;  // put before each id in the description; empty: "EmployeeUserGuid"
};

// Second base of every operation of the namespace: the base URL in use and the validation
// errors of the last failed call.
class ZUKRCOMM_EXPORT ZUKRReturnsErrorInfo {
 public:
  ZUKRReturnsErrorInfo();
  ZUKRReturnsErrorInfo(const ZUKRReturnsErrorInfo& other);
  ZUKRReturnsErrorInfo& operator=(const ZUKRReturnsErrorInfo& other);
  virtual ~ZUKRReturnsErrorInfo();

  unsigned int GetNumberOfValidationErrors();
  bool IsCompleteErrorText(unsigned int i);
  const char* GetErrorId(unsigned int i);
  const char* GetValidationError_Key(unsigned int i);
  const char* GetValidationError_Message(unsigned int i);
  unsigned int GetValidationError_NumberOfErrors(unsigned int i);
  const char* GetValidationError_ErrorKey(unsigned int i, unsigned int j);
  const char* GetValidationError_AttemptedValue(unsigned int i, unsigned int j);
  const char* GetErrorDescription();
  static const char* GetFieldErrorText(int code, unsigned short language);

 protected:
  virtual ZUKRString* GetTmpStr() = 0;
  virtual int GetHttpStatus() = 0;
  virtual bool UsesToken() = 0;

  ZUKRString GetValidationError_Message_sub(unsigned int i);
  int TCErrorCodeToError();
  int _PreCreateClient();
  void _InitBaseUrl();
  int _ReInitBaseUrl(int error);

  ZUKRServiceUrl serviceUrl;  // baseUrl and lookupError
  ZUKROwned<CValidationErrorList> validationErrors;

 private:
  const CValidationError* _Entry(unsigned int i) const;
  const CFieldError* _FieldError(unsigned int i, unsigned int j) const;
  const char* _Tmp(const std::string& text);

  friend struct zukr::timeclockapi::Access;
};

// Base of the operations that carry the API token and the program headers.
class ZUKRCOMM_EXPORT CTCBase : public ZUKRestProgramData, public ZUKRReturnsErrorInfo {
 public:
  CTCBase();
  CTCBase(const CTCBase& other);
  CTCBase& operator=(const CTCBase& other);
  ~CTCBase() override;

 protected:
  ZUKRString* GetTmpStr() override;
  int GetHttpStatus() override;
  bool UsesToken() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  int _CreateClient() override;

  friend struct zukr::timeclockapi::Access;
};

// The API token of a customer, obtained with the user's stored password.
class ZUKRCOMM_EXPORT CGetApiToken : public ZUKRUsesCredentials, public ZUKRReturnsErrorInfo {
 public:
  CGetApiToken();
  CGetApiToken(const CGetApiToken& other);
  CGetApiToken& operator=(const CGetApiToken& other);
  ~CGetApiToken() override;

  const char* GetApiToken();

 protected:
  ZUKRString* GetTmpStr() override;
  int GetHttpStatus() override;
  bool UsesToken() override;
  int _PreCall() override;
  int _Call() override;
  int _ReInitBaseUri(int error) override;

  ZUKROwned<std::string> result;  // the token of the last successful call
};

class ZUKRCOMM_EXPORT CCompanyMigrationStatus : public CTCBase {
 public:
  CCompanyMigrationStatus();
  CCompanyMigrationStatus(const CCompanyMigrationStatus& other);
  CCompanyMigrationStatus& operator=(const CCompanyMigrationStatus& other);
  ~CCompanyMigrationStatus() override;

  const char* GetCompanyMigrationStatus();

 protected:
  int _Call() override;

  ZUKROwned<std::string> migrationStatus;
};

class ZUKRCOMM_EXPORT CUploadCompanySettings : public CTCBase {
 public:
  CUploadCompanySettings();
  CUploadCompanySettings(const CUploadCompanySettings& other);
  CUploadCompanySettings& operator=(const CUploadCompanySettings& other);
  ~CUploadCompanySettings() override;

  bool SetCompanyRegistrationNumber(const char* number);
  bool SetUsesTimeClock(bool uses);
  bool SetUsesPaySlip(bool uses);
  bool SetUsesWorkingTimeAccountOrReserve(bool uses);
  bool SetHolidayIntermittentMethod(int method);
  bool SetWorkingTimeAccountOrReserveCalcMethod(int method);
  bool SetPeriodOfSalaryMonth_Worker(int period);
  bool SetPeriodOfSalaryMonth_SalariedEmployee(int period);
  bool SetPeriodOfSalaryHour_Worker(int period);
  bool SetPeriodOfSalaryHour_SalariedEmployee(int period);
  bool SetPeriodOfDeviationMonth_SalariedEmployee(int period);
  bool SetPeriodOfDeviationToDayMonth_SalariedEmployee(int period);
  bool SetPeriodOfDeviationHour_SalariedEmployee(int period);
  bool SetPeriodOfDeviationToDayHour_SalariedEmployee(int period);
  bool SetPeriodOfDeviationToDayMonth_Worker(int period);
  bool SetPeriodOfDeviationMonth_Worker(int period);
  bool SetPeriodOfDeviationHour_Worker(int period);
  bool SetPeriodOfDeviationToDayHour_Worker(int period);

  const char* GetName();
  const char* GetRegistrationNumber();
  const char* GetGuid();

  // The number of int inputs (flags, methods and periods), in the order of their setters.
  static constexpr int kNumberOfInputs = 17;

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText companyRegistrationNumber;
  int inputs[kNumberOfInputs];
  ZUKROwned<zukr::Record> companySettings;

 private:
  bool _SetInput(int input, int value);
};

class ZUKRCOMM_EXPORT CDownloadCompanySettingsFromZu : public CTCBase {
 public:
  CDownloadCompanySettingsFromZu();
  CDownloadCompanySettingsFromZu(const CDownloadCompanySettingsFromZu& other);
  CDownloadCompanySettingsFromZu& operator=(const CDownloadCompanySettingsFromZu& other);
  ~CDownloadCompanySettingsFromZu() override;

  const char* GetName();
  const char* GetCompanyRegistrationNumber();
  const char* GetCompanyGuid();

 protected:
  int _Call() override;

  ZUKROwned<zukr::Record> companySettings;
};

// What the row uploads share: the rows added so far, the row being filled and one upload call.
class ZUKRCOMM_EXPORT CTCRowUpload : public CTCBase {
 public:
  CTCRowUpload(const CTCRowUpload& other);
  CTCRowUpload& operator=(const CTCRowUpload& other);
  ~CTCRowUpload() override;

 protected:
  ZUKRCOMM_NO_EXPORT explicit CTCRowUpload(const zukr::timeclockapi::RowUploadKind& kind);

  // The setters' one step: the current row is made when there is none, then the field stored.
  bool _SetText(int field, const char* text);
  bool _SetInt(int field, int value);
  void _InitRow();
  int _AddRow();

  int _PreCall() override;
  int _Call() override;

  std::unique_ptr<zukr::BatchRecords> rows;
  std::unique_ptr<zukr::BatchRecord> currentRow;

 private:
  const zukr::timeclockapi::RowUploadKind* kind_;
};

class ZUKRCOMM_EXPORT CUploadCompensationTimeMultiplier : public CTCRowUpload {
 public:
  CUploadCompensationTimeMultiplier();
  CUploadCompensationTimeMultiplier(const CUploadCompensationTimeMultiplier& other);
  CUploadCompensationTimeMultiplier& operator=(const CUploadCompensationTimeMultiplier& other);
  ~CUploadCompensationTimeMultiplier() override;

  bool SetMultiplier(int multiplier);
  bool SetCompensation(const char* compensation);
  bool SetDiscriminator(const char* discriminator);
  int AddCompensationTimeMultiplier();

 protected:
  void _InitCompensationTimeMultiplier();
};

class ZUKRCOMM_EXPORT CUploadWorkDayTimeAdjustment : public CTCRowUpload {
 public:
  CUploadWorkDayTimeAdjustment();
  CUploadWorkDayTimeAdjustment(const CUploadWorkDayTimeAdjustment& other);
  CUploadWorkDayTimeAdjustment& operator=(const CUploadWorkDayTimeAdjustment& other);
  ~CUploadWorkDayTimeAdjustment() override;

  bool SetHours(const char* hours);
  bool SetAnualDate(const char* date);
  bool SetCodedDay(const char* day);
  bool SetNotes(const char* notes);
  int AddWorkDayTimeAdjustment();

 protected:
  void _InitWorkDayTimeAdjustment();
};

class ZUKRCOMM_EXPORT CDownloadWorkDayOverride : public CTCBase {
 public:
  CDownloadWorkDayOverride();
  CDownloadWorkDayOverride(const CDownloadWorkDayOverride& other);
  CDownloadWorkDayOverride& operator=(const CDownloadWorkDayOverride& other);
  ~CDownloadWorkDayOverride() override;

  // Whatever follows "workdayoverrides" in the URL (a query beginning with "?"), used as given.
  bool SetEmployeesQueryParams(const char* params);

  const char* GetLastSyncDate();
  unsigned int GetNumberOfEmployeesWithWorkDayOverrides();
  const char* GetUserId(unsigned int i);
  unsigned int GetNumberOfWorkDayOverrides(unsigned int i);
  const char* GetDate(unsigned int i, unsigned int j);
  int GetMinutesToWork(unsigned int i, unsigned int j);
  bool GetIsDeleted(unsigned int i, unsigned int j);

 protected:
  int _Call() override;

  ZUKRText employeesQueryParams;
  ZUKROwned<zukr::Record> overrides;  // CDownloadWorkDayOverrideListResult

 private:
  const zukr::Record* _Employee(unsigned int i) const;
  const zukr::Record* _Override(unsigned int i, unsigned int j) const;
};

class ZUKRCOMM_EXPORT CDownloadRegistrations : public CTCBase {
 public:
  CDownloadRegistrations();
  CDownloadRegistrations(const CDownloadRegistrations& other);
  CDownloadRegistrations& operator=(const CDownloadRegistrations& other);
  ~CDownloadRegistrations() override;

  bool SetEmployeeId(const char* id);
  bool SetFromDate(const char* date);
  bool SetToDate(const char* date);
  bool SetLastUpdate(const char* date);

  const char* GetTimeBalanceInMinutes();
  const char* GetFlexInMinutes();
  const char* GetDateTimeForLatestPeriodTransmittedToPayroll();
  const char* GetLastDateCompletePeriod();
  unsigned int GetNumberOfRegistrations();
  const char* GetType(unsigned int i);
  const char* GetDate(unsigned int i);
  const char* GetNoOfMinutes(unsigned int i);
  const char* GetPercentOfDay(unsigned int i);
  const char* GetComment(unsigned int i);
  const char* GetJSonResult();

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText employeeId;
  ZUKRText fromDate;
  ZUKRText toDate;
  ZUKRText lastUpdate;
  ZUKROwned<zukr::Record> registrations;  // CDownloadRegistrationsResult

 private:
  const char* _Balance(int member);
  const char* _RowText(unsigned int i, int member);
};

// Work schedules sent up, built bottom-up: days into the current week, weeks into the current
// set, the set into the current regular days, day groups into the current schedule, the
// schedule into the list.
class ZUKRCOMM_EXPORT CUploadWorkSchedulesList : public CTCBase {
 public:
  CUploadWorkSchedulesList();
  CUploadWorkSchedulesList(const CUploadWorkSchedulesList& other);
  CUploadWorkSchedulesList& operator=(const CUploadWorkSchedulesList& other);
  ~CUploadWorkSchedulesList() override;

  bool SetId(const char* id);
  bool SetName(const char* name);
  bool SetExternalId(const char* id);
  bool SetScheduleType(int type);
  bool SetIsActive(bool active);
  bool SetIsFullTime(bool fullTime);
  bool SetConsiderWorkTimeAdjustments(bool consider);
  int SetMinutesToWorkFullTime(int minutes);
  int SetWorkingDaysFullTime(const char* days);
  bool SetIrregularDaysMinutesToWorkFullTime(int minutes);
  bool SetIrregularDaysMinutesToWorkPartTime(int minutes);
  bool SetIrregularDaysWorkingDaysFullTime(const char* days);
  bool SetIrregularDaysWorkingDaysPartTime(const char* days);
  bool SetPeriodIndexDay(int index);
  bool SetWeekIndex(int index);
  bool SetDayIndex(int index);
  bool SetAverageMinutesToWork(int minutes);

  int AddWorkDay();
  int AddWorkWeek();
  int AddRegularDays();
  bool AddIrregularDays();
  int AddWorkSchedule();

  int GetNoOfWorkSchedulesToUpload();
  const char* GetWorkScheduleId(unsigned int i);
  const char* GetWorkScheduelName(unsigned int i);
  const char* GetExternalId(unsigned int i);

 protected:
  void _InitWorkSchedule();
  void _InitRegularDays();
  void _InitIrregularDays();
  void _InitWorkDay();
  void _InitWorkWeek();
  void _InitSeason();
  int _PreCall() override;
  int _Call() override;

  std::unique_ptr<zukr::timeclockapi::CUploadWorkSchedules> workSchedules;
  std::unique_ptr<zukr::timeclockapi::CUploadWorkSchedule> currentWorkSchedule;
  std::unique_ptr<zukr::timeclockapi::CUploadRegularDays> currentRegularDays;
  std::unique_ptr<zukr::timeclockapi::CUploadIrregularDays> currentIrregularDays;
  std::unique_ptr<zukr::timeclockapi::CUploadWorkScheduleWorkDay> currentWorkDay;
  std::unique_ptr<zukr::timeclockapi::CUploadWorkScheduleWorkWeek> currentWorkWeek;
  std::unique_ptr<zukr::timeclockapi::CUploadWorkScheduleWorkWeeks> currentWorkWeeks;
  ZUKROwned<std::vector<zukr::Record>> uploadResults;

 private:
  const char* _ResultText(unsigned int i, int member);
};

// The work schedules the service holds, with their regular and irregular days.
class ZUKRCOMM_EXPORT CDownloadWorkschedulesFromZu : public CTCBase {
 public:
  CDownloadWorkschedulesFromZu();
  CDownloadWorkschedulesFromZu(const CDownloadWorkschedulesFromZu& other);
  CDownloadWorkschedulesFromZu& operator=(const CDownloadWorkschedulesFromZu& other);
  ~CDownloadWorkschedulesFromZu() override;

  // Whatever follows "workschedules" in the URL (a query beginning with "?"), used as given.
  bool SetWorkSchedulesQueryParams(const char* params);

  const char* GetLastSyncDate();
  unsigned int GetNumberOfWorkSchedules();
  const char* GetName(unsigned int i);
  const char* GetWorkscheduleId(unsigned int i);
  const char* GetExternalId(unsigned int i);
  int GetScheduleType(unsigned int i);
  bool GetIsActive(unsigned int i);
  bool GetIsFullTime(unsigned int i);
  bool GetConsiderNonWorkingDays(unsigned int i);
  bool GetNotCompleteFromPayroll(unsigned int i);
  int GetMinutesToWorkFullTimeRegular(unsigned int i);
  const char* GetWorkingDaysFullTimeRegular(unsigned int i);
  const char* GetIdFullTimeRegular(unsigned int i);
  int GetNumberOfWeeksRegular(unsigned int i);
  int GetMinutesToWorkFullTimeIrregular(unsigned int i);
  const char* GetWorkingDaysFullTimeIrregular(unsigned int i);
  int GetMinutesToWorkPartTimeIrregular(unsigned int i);
  const char* GetWorkingDaysPartTimeIrregular(unsigned int i);
  int PeriodIndexRegular(unsigned int i, unsigned int w, unsigned int d);
  int AverageMinutesToWorkRegular(unsigned int i, unsigned int w, unsigned int dayIndex, unsigned int periodIndex);
  int GetWorkWeeksDayTEST(unsigned int i, unsigned int w, unsigned int d);

 protected:
  int _Call() override;

  ZUKROwned<zukr::Record> workScheduleList;  // WorkScheduleListRecord
  ZUKRText workSchedulesQueryParams;

 private:
  const zukr::Record* _Schedule(unsigned int i) const;
  const zukr::Record* _Week(unsigned int i, unsigned int w) const;
  const char* _Text(unsigned int i, int member);
  const char* _DaysText(unsigned int i, int member);
  int _Int(unsigned int i, int member);
  bool _Bool(unsigned int i, int member);
};

// Pairs of a schedule id and its external id sent up.
class ZUKRCOMM_EXPORT CUpdateWorkSchedulesExternalIdList : public CTCBase {
 public:
  CUpdateWorkSchedulesExternalIdList();
  CUpdateWorkSchedulesExternalIdList(const CUpdateWorkSchedulesExternalIdList& other);
  CUpdateWorkSchedulesExternalIdList& operator=(const CUpdateWorkSchedulesExternalIdList& other);
  ~CUpdateWorkSchedulesExternalIdList() override;

  bool SetId(const char* id);
  bool SetExternalId(const char* id);
  // -1 no current row, 30 id unset or shorter than 32 bytes, 31 the same for the external id.
  int Add();

 protected:
  void _InitWorkScheduleExternalId();
  int _PreCall() override;
  int _Call() override;

  std::unique_ptr<zukr::BatchRecords> rows;       // CUploadWorkSchedulesExternalIds
  std::unique_ptr<zukr::BatchRecord> currentRow;  // CUploadWorkschedulesExternalId
};

// One employee of the upload's answer (texts library wide text, UTF-8).
struct CUploadEmployeeResult {
  std::string userId;
  std::string employeeNo;
  bool isValid = false;
  ZUKROwned<CValidationErrorList> errors;  // only for a row that is not valid
};

struct CUploadEmployeeListResult {
  std::vector<CUploadEmployeeResult> rows;
};

// Employees sent up with their work schedules; the answer tells per employee whether it was taken.
class ZUKRCOMM_EXPORT CUploadEmployeesList : public CTCBase {
 public:
  CUploadEmployeesList();
  CUploadEmployeesList(const CUploadEmployeesList& other);
  CUploadEmployeesList& operator=(const CUploadEmployeesList& other);
  ~CUploadEmployeesList() override;

  bool SetUserId(const char* id);
  bool SetEmployeeNo(const char* number);
  bool SetTypeOfPayment(int type);
  bool SetCollectiveAgreementType(int type);
  bool SetUsesTimeClock(bool uses);
  bool SetUsesPaySlip(bool uses);
  bool SetPaySlipStartDate(const char* date);
  bool SetHolidayRemainingUnpayed(const char* days);
  bool SetHolidayRemainingPayed(const char* days);
  bool SetHolidayRemainingSaved(const char* days);
  bool SetHolidayRemainingAdvance(const char* days);
  bool SetCategory(int category);
  bool SetTimeClockStartDate(const char* date);
  bool SetLastLockedDeviationDate(const char* date);
  bool SetEmployedUntilDate(const char* date);
  bool SetUsesWorkingTimeAccountOrReserve(bool uses);
  bool SetWorkingTimeAccountOrReserveCalcMethod(int method);
  bool SetUsesHolidayDays(int uses);
  bool SetCompensationTimeBalanceInMinutes(int minutes);
  bool SetWTATimeBankBalanceInMinutes(int minutes);
  bool SetPersonalNumber(const char* number);

  bool SetWorkScheduleId(const char* id);
  bool SetActiveSince(const char* date);
  bool SetWorkWeekCycleStart(int start);
  bool SetExternalId(const char* id);

  int AddWorkSchedule();
  int AddEmployee();

  unsigned int GetNumberOfEmployees() const;
  const char* GetEmployeeUserGuid(unsigned int i);
  const char* GetEmployeeNo(unsigned int i);
  bool HasError(unsigned int i);
  const char* GetEmployeeErrorDescription(unsigned int i);

 protected:
  void _InitEmployee();
  void _InitEmployeeWorkSchedule();
  int _PreCall() override;
  int _Call() override;

  std::unique_ptr<zukr::timeclockapi::CUploadEmployees> employees;
  std::unique_ptr<zukr::timeclockapi::CUploadEmployee> currentEmployee;
  std::unique_ptr<zukr::BatchRecord> currentEmployeeWorkSchedule;
  ZUKROwned<CUploadEmployeeListResult> uploadResult;

 private:
  bool _SetEmployeeText(int field, const char* text);
  bool _SetEmployeeInt(int field, int value);
  bool _SetScheduleText(int field, const char* text);
  bool _SetScheduleInt(int field, int value);
};

// The employees the service holds, with the work schedules assigned to each.
class ZUKRCOMM_EXPORT CDownloadEmployeesList : public CTCBase {
 public:
  CDownloadEmployeesList();
  CDownloadEmployeesList(const CDownloadEmployeesList& other);
  CDownloadEmployeesList& operator=(const CDownloadEmployeesList& other);
  ~CDownloadEmployeesList() override;

  // Whatever follows "employeesettings" in the URL (a query beginning with "?"), used as given.
  bool SetEmployeesQueryParams(const char* params);

  const char* GetLastSyncDate();
  unsigned int GetNumberOfEmployees();
  const char* GetUserId(unsigned int i);
  const char* GetFirstName(unsigned int i);
  const char* GetLastName(unsigned int i);
  const char* GetEmployeeNo(unsigned int i);
  const char* GetUserEmail(unsigned int i);
  int GetWorkScheduleList(unsigned int i);
  unsigned int GetNumberOfWorkSchedules(unsigned int i);
  const char* GetWorkScheduleId(unsigned int i, unsigned int j);
  const char* GetActiveSince(unsigned int i, unsigned int j);
  int GetWorkWeekCycleStart(unsigned int i, unsigned int j);
  const char* GetExternalId(unsigned int i, unsigned int j);

 protected:
  int _Call() override;

  ZUKRText employeesQueryParams;
  ZUKROwned<zukr::Record> employeeList;  // CDownLoadEmployeeListResult

 private:
  const zukr::Record* _Employee(unsigned int i) const;
  const zukr::Record* _WorkSchedule(unsigned int i, unsigned int j) const;
};

}  // namespace ZUKR_TimeClockApi
