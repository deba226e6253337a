// Employees sent up with their work schedules, and the answer per employee.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CUploadEmployeesList;

// Builds an employee list through setters, calls it against the test server and compares the
// recorded request body with expected JSON. Two Add steps decide what goes out: AddWorkSchedule
// hands the current schedule to the current employee, and AddEmployee then puts that employee in
// the list that Call sends. The later tests queue answers on the server and read them back by row
// index. The last one copies an operation in the middle of this sequence, when it holds finished
// rows, pending ones and a parsed answer.
class EmployeeUpload : public TimeClockTest {
 protected:
  // Comparing parsed values keeps key order and spacing out of the comparison. EXPECT is used
  // since the ASSERT macros return without a value and do not compile in a function that returns
  // one; after a failed call the last request is therefore still read.
  web::json::value Sent(CUploadEmployeesList& op) {
    EXPECT_EQ(op.Call(), 0);
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.target, "/api/onprem/v1/employeesettings");
    return Parse(request.body);
  }
};

// An employee with only the user id set, as it goes out.
web::json::value BareEmployee(const char* userId) {
  web::json::value e = web::json::value::object();
  // These ten keys go out as empty strings and the ten in the next loop as the number 0, even when
  // their setters were not called. EmployeeWorkSchedules is absent here because it depends on
  // AddWorkSchedule.
  for (const char* key : {"EmployeeNo", "PaySlipStartDate", "HolidayRemainingUnpayed", "HolidayRemainingPayed",
                          "HolidayRemainingSaved", "HolidayRemainingAdvance", "TimeClockStartDate",
                          "LastLockedDeviationDate", "EmployedUntilDate", "PersonalNumber"})
    e[key] = web::json::value::string("");
  for (const char* key : {"TypeOfPayment", "CollectiveAgreementType", "UsesTimeClock", "UsesPaySlip", "Category",
                          "UsesWorkingTimeAccountOrReserve", "WorkingTimeAccountOrReserveCalcMethod", "UsesHolidayDays",
                          "CompensationTimeBalanceInMinutes", "WorkingTimeAccountOrReserveBalanceInMinutes"})
    e[key] = web::json::value::number(0);
  e[U("UserId")] = web::json::value::string(userId);
  return e;
}

// The body is compared as a whole, so a missing, additional or wrongly typed key fails the test,
// for example true in place of 1 for UsesTimeClock.
TEST_F(EmployeeUpload, OneBodyWithEveryKeyAndType) {
  CUploadEmployeesList op;
  Ready(op);
  EXPECT_TRUE(op.SetUserId("u-1"));
  op.SetEmployeeNo("7");
  op.SetTypeOfPayment(2);
  op.SetCollectiveAgreementType(3);
  op.SetUsesTimeClock(true);
  op.SetUsesPaySlip(false);
  op.SetPaySlipStartDate("2024-01-01");
  op.SetHolidayRemainingUnpayed("1.5");
  op.SetHolidayRemainingPayed("20");
  op.SetHolidayRemainingSaved("3");
  op.SetHolidayRemainingAdvance("0");
  op.SetCategory(4);
  op.SetTimeClockStartDate("2024-02-01");
  op.SetLastLockedDeviationDate("2024-01-31");
  // A null date goes out as an empty string, the same as a date that was not set, and not as JSON
  // null.
  op.SetEmployedUntilDate(nullptr);
  op.SetUsesWorkingTimeAccountOrReserve(true);
  op.SetWorkingTimeAccountOrReserveCalcMethod(5);
  op.SetUsesHolidayDays(2);
  op.SetCompensationTimeBalanceInMinutes(-30);
  // The key differs from the setter's name: the 90 goes out as
  // WorkingTimeAccountOrReserveBalanceInMinutes.
  op.SetWTATimeBankBalanceInMinutes(90);
  op.SetPersonalNumber("19800101-1234");
  EXPECT_TRUE(op.SetWorkScheduleId("ws-1"));
  op.SetActiveSince("2024-01-01");
  op.SetWorkWeekCycleStart(2);
  // One byte in the host's code page; the body has to carry it as the character U+00C5, because
  // the bare byte would not be valid JSON text.
  op.SetExternalId("EXT-\xC5");
  // Schedule first, then employee: the schedule is attached to whichever employee is current at
  // this moment.
  EXPECT_EQ(op.AddWorkSchedule(), 0);
  EXPECT_EQ(op.AddEmployee(), 0);

  const web::json::value expected = Parse(R"([{"UserId":"u-1","EmployeeNo":"7","TypeOfPayment":2,
      "CollectiveAgreementType":3,"UsesTimeClock":1,"UsesPaySlip":0,"PaySlipStartDate":"2024-01-01",
      "HolidayRemainingUnpayed":"1.5","HolidayRemainingPayed":"20","HolidayRemainingSaved":"3",
      "HolidayRemainingAdvance":"0","Category":4,"TimeClockStartDate":"2024-02-01",
      "LastLockedDeviationDate":"2024-01-31","EmployedUntilDate":"","UsesWorkingTimeAccountOrReserve":1,
      "WorkingTimeAccountOrReserveCalcMethod":5,"UsesHolidayDays":2,"CompensationTimeBalanceInMinutes":-30,
      "WorkingTimeAccountOrReserveBalanceInMinutes":90,"PersonalNumber":"19800101-1234",
      "EmployeeWorkSchedules":[{"Workscheduleid":"ws-1","ActiveSince":"2024-01-01","WorkWeekCycleStart":2,
                                "ExternalId":"EXT-\u00c5"}]}])");
  EXPECT_EQ(Sent(op), expected);
}

TEST_F(EmployeeUpload, WorkSchedulesBelongToTheEmployeeCurrentWhenAdded) {
  CUploadEmployeesList op;
  Ready(op);
  // 956 means that there is no employee to send. The refused AddEmployee does not change that, and
  // none of these calls reaches the server.
  EXPECT_EQ(op.Call(), 956);
  EXPECT_EQ(op.AddEmployee(), -1);
  EXPECT_EQ(op.Call(), 956);
  op.SetWorkScheduleId("ws-carried");  // no current employee yet
  // The refusal must leave the schedule pending, because u-2 receives it below.
  EXPECT_EQ(op.AddWorkSchedule(), -1);
  op.SetUserId("u-1");
  op.AddEmployee();  // no AddWorkSchedule: no list at all
  op.SetUserId("u-2");
  EXPECT_EQ(op.AddWorkSchedule(), 0);   // the schedule set before goes to this employee
  EXPECT_EQ(op.AddWorkSchedule(), -1);  // no current schedule: the list stays
  op.AddEmployee();
  op.SetUserId("u-3");
  // Even a refused AddWorkSchedule has an effect once an employee is current: u-3 sends an empty
  // EmployeeWorkSchedules array, while u-1, without such a call, sends no key at all.
  EXPECT_EQ(op.AddWorkSchedule(), -1);  // an empty list
  op.AddEmployee();
  EXPECT_EQ(server.RequestCount(), 0u);

  web::json::value second = BareEmployee("u-2");
  second[U("EmployeeWorkSchedules")] =
      Parse(R"([{"Workscheduleid":"ws-carried","ActiveSince":"","WorkWeekCycleStart":0,"ExternalId":""}])");
  web::json::value third = BareEmployee("u-3");
  third[U("EmployeeWorkSchedules")] = web::json::value::array();
  const web::json::value expected = web::json::value::array({BareEmployee("u-1"), second, third});
  EXPECT_EQ(Sent(op), expected);
  EXPECT_EQ(Sent(op), expected);  // a second call resends all
}

// One operation goes through several answers in turn, so each block relies on the rows the block
// before it left.
TEST_F(EmployeeUpload, TheAnswerTellsPerEmployeeWhatWasWrong) {
  CUploadEmployeesList op;
  Ready(op).SetUserId("U1");
  op.AddEmployee();
  EXPECT_EQ(op.GetNumberOfEmployees(), 0u);
  // A row that does not exist also gives false, here and for index 4 below, so a caller has to
  // check the row count before taking false for success.
  EXPECT_FALSE(op.HasError(0));
  EXPECT_EQ(op.GetEmployeeErrorDescription(0), nullptr);

  // Two of the four rows have no boolean isValid, one lacking it and one giving it as text. Both
  // count as failed, since just a boolean true clears a row.
  server.Enqueue(Response::Json(200, R"([
      {"isValid":true,"model":{"userId":"U1","employeeNo":"7"}},
      {"isValid":false,"model":{"userId":"U2","employeeNo":"8"},
       "errors":{"EmployeeNo":[{"errorKey":"E","attemptedValue":""}],"Category":[{"errorKey":"F","attemptedValue":9}]}},
      {"model":{"userId":"U3"}},
      {"isValid":"true","model":{}}])"));
  ASSERT_EQ(op.Call(), 0);
  ASSERT_EQ(op.GetNumberOfEmployees(), 4u);
  EXPECT_FALSE(op.HasError(0));
  EXPECT_STREQ(op.GetEmployeeUserGuid(0), "U1");
  EXPECT_STREQ(op.GetEmployeeNo(0), "7");
  // A row without errors still gives this head with empty id and key. Row 1 starts with the same
  // head and then adds one block per error.
  EXPECT_STREQ(op.GetEmployeeErrorDescription(0), "\r\n\r\nEmployeeUserGuid: \r\nKey: ");
  EXPECT_TRUE(op.HasError(1));
  // The entries keep the answer's order (EmployeeNo before Category).
  EXPECT_STREQ(op.GetEmployeeErrorDescription(1),
               "\r\n\r\nEmployeeUserGuid: \r\nKey: "
               "\r\n\r\nEmployeeUserGuid: \r\nKey: EmployeeNo \r\nError: E\r\nAttemptedValue: "
               "\r\n\r\nEmployeeUserGuid: \r\nKey: Category \r\nError: F\r\nAttemptedValue: 9");
  EXPECT_TRUE(op.HasError(2));  // no "isValid"
  EXPECT_TRUE(op.HasError(3));  // "isValid" that is no boolean
  EXPECT_STREQ(op.GetEmployeeNo(3), "");
  EXPECT_EQ(op.GetEmployeeUserGuid(4), nullptr);
  EXPECT_FALSE(op.HasError(4));

  // The validation errors of a failed call are kept apart from the rows, so both can be read after
  // this call.
  server.Enqueue(Response::Json(400, R"({"errors":{"X":[]}})"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_EQ(op.GetNumberOfEmployees(), 4u);  // the rows of the last success stay
  EXPECT_STREQ(op.GetValidationError_Key(0), "X");

  // One row without a model spoils the whole answer: the valid first row is not kept either, and
  // the count falls from 4 to 0.
  server.Enqueue(Response::Json(200, R"([{"isValid":true,"model":{"userId":"U1"}},{"isValid":true}])"));
  EXPECT_EQ(op.Call(), 898);  // a row without a model
  EXPECT_EQ(op.GetNumberOfEmployees(), 0u);
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CUploadEmployeesList::_Call() [extract_json]"));
  server.Enqueue(Response::Json(200, R"([7])"));
  EXPECT_EQ(op.Call(), 898);
  // An object in place of the array is taken as an answer without rows, while an array with a
  // wrong element gives 898.
  server.Enqueue(Response::Json(200, R"({"rows":[]})"));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfEmployees(), 0u);
}

// When copied, the source holds u-1 as an added employee, u-2 and ws-2 as pending parts, and the
// rows of an answer. The copies have to take over all of these.
TEST_F(EmployeeUpload, ACopyOfAHalfBuiltListIsItsOwn) {
  auto source = std::make_unique<CUploadEmployeesList>();
  Ready(*source).SetUserId("u-1");
  source->SetWorkScheduleId("ws-1");
  source->AddWorkSchedule();
  source->AddEmployee();
  source->SetUserId("u-2");
  source->SetWorkScheduleId("ws-2");
  server.Enqueue(Response::Json(200, R"([{"isValid":false,"model":{"userId":"u-1"},"errors":{"A":[]}}])"));
  ASSERT_EQ(source->Call(), 0);

  CUploadEmployeesList copy(*source);
  CUploadEmployeesList assigned;
  assigned = *source;
  // With the source destroyed, a copy that shared memory with it would read freed data in the loop
  // below.
  source.reset();
  for (CUploadEmployeesList* op : {&copy, &assigned}) {
    EXPECT_TRUE(op->HasError(0));
    EXPECT_STREQ(op->GetEmployeeErrorDescription(0),
                 "\r\n\r\nEmployeeUserGuid: \r\nKey: \r\n\r\nEmployeeUserGuid: \r\nKey: A ");
    // Finishing the pending parts on each copy in turn also shows that the two copies do not share
    // a list: each one sends two employees, not three.
    op->AddWorkSchedule();
    op->AddEmployee();
    const web::json::value body = Sent(*op);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body.at(1).at(U("UserId")).as_string(), "u-2");
    EXPECT_EQ(body.at(1).at(U("EmployeeWorkSchedules")).at(0).at(U("Workscheduleid")).as_string(), "ws-2");
    EXPECT_EQ(body.at(0).at(U("EmployeeWorkSchedules")).size(), 1u);
  }
}

}  // namespace
}  // namespace timeclock_test
