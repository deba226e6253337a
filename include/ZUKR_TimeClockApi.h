// The time-clock service's on-premises interface: the API token, company settings,
// compensation multipliers and time adjustments, work-day overrides and time registrations,
// with the validation errors of a failed call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"

namespace zukr {
struct Record;
namespace quillomigration {
class BatchRecord;
class BatchRecords;
}  // namespace quillomigration
namespace timeclockapi {
struct Access;
struct RowUploadKind;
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

  std::unique_ptr<zukr::quillomigration::BatchRecords> rows;
  std::unique_ptr<zukr::quillomigration::BatchRecord> currentRow;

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

}  // namespace ZUKR_TimeClockApi
