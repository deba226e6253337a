// The company's migration status and its settings sent up and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CDownloadCompanySettingsFromZu;
using ZUKR_TimeClockApi::CUploadCompanySettings;

// Sends the company's settings up with PUT, reads them back with GET, and reads the migration
// status. Two tables pair each numeric or on/off setter with its JSON key, and the tests loop over
// them to build the expected body, so a new setting belongs in a table as well as in the class.
// Operations pass through Ready before Call, except where a missing program setup is the point.
// Getters are checked before an answer, after one, and after failures.
class CompanySettings : public TimeClockTest {};

// Every int input with its key, in setter order.
struct Input {
  // Called as (op.*input.set)(value); the outer parentheses are required because a call binds
  // tighter than the member-pointer operator.
  bool (CUploadCompanySettings::*set)(int);
  const char* key;
};
// These 14 entries drive the default body, the key mapping and the check on negative values, and
// their count is also the expected number of requests in that last test.
const std::vector<Input> kPeriodsAndMethods = {
    {&CUploadCompanySettings::SetHolidayIntermittentMethod, "HolidayIntermittentMethod"},
    {&CUploadCompanySettings::SetWorkingTimeAccountOrReserveCalcMethod, "WorkingTimeAccountOrReserveCalcMethod"},
    {&CUploadCompanySettings::SetPeriodOfSalaryMonth_Worker, "PeriodOfSalaryMonth_Worker"},
    {&CUploadCompanySettings::SetPeriodOfSalaryMonth_SalariedEmployee, "PeriodOfSalaryMonth_SalariedEmployee"},
    {&CUploadCompanySettings::SetPeriodOfSalaryHour_Worker, "PeriodOfSalaryHour_Worker"},
    {&CUploadCompanySettings::SetPeriodOfSalaryHour_SalariedEmployee, "PeriodOfSalaryHour_SalariedEmployee"},
    {&CUploadCompanySettings::SetPeriodOfDeviationMonth_SalariedEmployee, "PeriodOfDeviationMonth_SalariedEmployee"},
    {&CUploadCompanySettings::SetPeriodOfDeviationToDayMonth_SalariedEmployee,
     "PeriodOfDeviationToDayMonth_SalariedEmployee"},
    {&CUploadCompanySettings::SetPeriodOfDeviationHour_SalariedEmployee, "PeriodOfDeviationHour_SalariedEmployee"},
    {&CUploadCompanySettings::SetPeriodOfDeviationToDayHour_SalariedEmployee,
     "PeriodOfDeviationToDayHour_SalariedEmployee"},
    {&CUploadCompanySettings::SetPeriodOfDeviationToDayMonth_Worker, "PeriodOfDeviationToDayMonth_Worker"},
    {&CUploadCompanySettings::SetPeriodOfDeviationMonth_Worker, "PeriodOfDeviationMonth_Worker"},
    {&CUploadCompanySettings::SetPeriodOfDeviationHour_Worker, "PeriodOfDeviationHour_Worker"},
    {&CUploadCompanySettings::SetPeriodOfDeviationToDayHour_Worker, "PeriodOfDeviationToDayHour_Worker"},
};
// A separate type, because a pointer to a setter taking bool cannot be held in the int version
// above.
struct Flag {
  bool (CUploadCompanySettings::*set)(bool);
  const char* key;
};
// These go out as the numbers 0 and 1, not as JSON true and false.
const std::vector<Flag> kFlags = {
    {&CUploadCompanySettings::SetUsesTimeClock, "UsesTimeClock"},
    {&CUploadCompanySettings::SetUsesPaySlip, "UsesPaySlip"},
    {&CUploadCompanySettings::SetUsesWorkingTimeAccountOrReserve, "UsesWorkingTimeAccountOrReserve"},
};

TEST_F(CompanySettings, AFreshUploadSendsSeventeenZerosAndTheProgramVersion) {
  CUploadCompanySettings op;
  Ready(op).SetCompanyRegistrationNumber("556677-8899");
  // No answer is queued in this test; the server's own default is enough for Call to succeed.
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "PUT");
  EXPECT_EQ(request.target, "/api/onprem/v1/companysettings");
  web::json::value expected = web::json::value::object();
  for (const Input& input : kPeriodsAndMethods) expected[input.key] = web::json::value::number(0);
  for (const Flag& flag : kFlags) expected[flag.key] = web::json::value::number(0);
  expected[U("ExeFileVersion")] = web::json::value::string("24.1");
  EXPECT_EQ(Parse(request.body), expected);
  // 14 numbers, 3 flags and the program version make 18 keys. This guards the tables, since the
  // expected body is built from them.
  EXPECT_EQ(expected.size(), 18u);
}

TEST_F(CompanySettings, EachInputGoesToItsKeyAsANumber) {
  CUploadCompanySettings op;
  Ready(op).SetCompanyRegistrationNumber("556677-8899");
  web::json::value expected = web::json::value::object();
  // Counting from 2 gives the 14 inputs the distinct values 2 to 15, so two swapped keys would
  // show, and none equals the default 0 or a set flag's 1.
  int value = 2;
  for (const Input& input : kPeriodsAndMethods) {
    EXPECT_TRUE((op.*input.set)(value));
    expected[input.key] = web::json::value::number(value++);
  }
  expected[U("HolidayIntermittentMethod")] = web::json::value::number(1);  // any nonzero method goes as 1
  for (const Flag& flag : kFlags) {
    EXPECT_TRUE((op.*flag.set)(true));
    expected[flag.key] = web::json::value::number(1);
  }
  expected[U("ExeFileVersion")] = web::json::value::string("24.1");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body), expected);

  // Values can be taken back between calls: the same operation now sends 0 for these two and keeps
  // the rest.
  op.SetUsesPaySlip(false);
  op.SetHolidayIntermittentMethod(0);
  ASSERT_EQ(op.Call(), 0);
  const web::json::value body = Parse(server.LastRequest().body);
  EXPECT_EQ(body.at(U("UsesPaySlip")), web::json::value::number(0));
  EXPECT_EQ(body.at(U("HolidayIntermittentMethod")), web::json::value::number(0));
  EXPECT_TRUE(body.at(U("UsesTimeClock")).is_number());
}

TEST_F(CompanySettings, ARegistrationNumberAndNoNegativeValueAreRequired) {
  {
    CUploadCompanySettings op;
    EXPECT_EQ(Ready(op).Call(), 991);
    // A null number is treated like one that was never set.
    op.SetCompanyRegistrationNumber(nullptr);
    EXPECT_EQ(op.Call(), 991);
  }
  for (const Input& input : kPeriodsAndMethods) {
    SCOPED_TRACE(input.key);
    CUploadCompanySettings op;
    Ready(op).SetCompanyRegistrationNumber("556677-8899");
    (op.*input.set)(-1);
    // One negative value is enough to stop the call before sending. This holds for the holiday
    // method too, although other nonzero values of it are sent as 1.
    EXPECT_EQ(op.Call(), 991);
    (op.*input.set)(0);
    // Correcting the value on the same operation is enough, so an earlier refusal leaves nothing
    // behind.
    EXPECT_EQ(op.Call(), 0);
  }
  // Ready is left out on purpose, so the program setup is missing too and the order of the checks
  // becomes visible.
  CUploadCompanySettings noName;
  noName.SetCompanyRegistrationNumber("556677-8899");
  noName.SetHolidayIntermittentMethod(-3);
  EXPECT_EQ(noName.Call(), 991);  // before the program checks
  // One request for each table entry, from the call with 0; the refused calls sent nothing.
  EXPECT_EQ(server.RequestCount(), kPeriodsAndMethods.size());
}

TEST_F(CompanySettings, TheAnswerIsReadBackByBothOperations) {
  const char* answer = R"({"name":"Bolaget \u00c5","companyRegistrationNumber":"556677-8899","id":"g-1"})";
  CUploadCompanySettings up;
  Ready(up).SetCompanyRegistrationNumber("556677-8899");
  CDownloadCompanySettingsFromZu down;
  Ready(down);
  // Before an answer the upload's getters return null while the download's return empty texts, so
  // callers must handle the two classes differently.
  EXPECT_EQ(up.GetName(), nullptr);
  EXPECT_EQ(up.GetRegistrationNumber(), nullptr);
  EXPECT_EQ(up.GetGuid(), nullptr);
  EXPECT_STREQ(down.GetName(), "");
  EXPECT_STREQ(down.GetCompanyRegistrationNumber(), "");
  EXPECT_STREQ(down.GetCompanyGuid(), "");

  // Queued twice because each call uses up one answer, first the upload's and then the download's.
  server.Enqueue(Response::Json(200, answer));
  server.Enqueue(Response::Json(200, answer));
  ASSERT_EQ(up.Call(), 0);
  ASSERT_EQ(down.Call(), 0);
  EXPECT_EQ(server.LastRequest().method, "GET");
  EXPECT_EQ(server.LastRequest().target, "/api/onprem/v1/companysettings");
  EXPECT_STREQ(up.GetName(), "Bolaget \xC5");
  EXPECT_STREQ(up.GetRegistrationNumber(), "556677-8899");
  EXPECT_STREQ(up.GetGuid(), "g-1");
  EXPECT_STREQ(down.GetName(), "Bolaget \xC5");
  EXPECT_STREQ(down.GetCompanyRegistrationNumber(), "556677-8899");
  EXPECT_STREQ(down.GetCompanyGuid(), "g-1");
  // The log names this operation with a second part, CGetCompanysettings, so a search for the
  // class name followed directly by _Call would miss it.
  EXPECT_TRUE(LogHas("CDownloadCompanySettingsFromZu::CGetCompanysettings:_Call();HttpStatus: 200"));

  // A failure keeps the result; an unreadable success drops it.
  server.Enqueue(Response::Json(500, "{}"));
  EXPECT_EQ(down.Call(), 500);
  EXPECT_STREQ(down.GetCompanyGuid(), "g-1");
  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  EXPECT_EQ(up.Call(), 898);
  // Null again, as before the first answer; an empty text would mean an answer without the key.
  EXPECT_EQ(up.GetGuid(), nullptr);

  // A number or null where a text is expected reads as empty: 5 does not become "5", and the
  // earlier name and id are replaced.
  server.Enqueue(Response::Json(200, R"({"name":5,"id":null})"));
  ASSERT_EQ(down.Call(), 0);
  EXPECT_STREQ(down.GetName(), "");
  EXPECT_STREQ(down.GetCompanyGuid(), "");
}

TEST_F(CompanySettings, MigrationStatusIsEmptyUntilAnswered) {
  ZUKR_TimeClockApi::CCompanyMigrationStatus op;
  EXPECT_STREQ(op.GetCompanyMigrationStatus(), "");
  server.Enqueue(Response::Json(200, R"({"migrationStatus":"InProgress"})"));
  ASSERT_EQ(Ready(op).Call(), 0);
  EXPECT_STREQ(op.GetCompanyMigrationStatus(), "InProgress");
  server.Enqueue(Response::Json(200, R"({"migrationStatus":3})"));
  ASSERT_EQ(op.Call(), 0);
  // The status 3 is no text, so the result is empty, neither "3" nor the earlier "InProgress".
  EXPECT_STREQ(op.GetCompanyMigrationStatus(), "");
}

}  // namespace
}  // namespace timeclock_test
