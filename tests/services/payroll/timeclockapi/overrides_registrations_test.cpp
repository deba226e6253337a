// Work-day overrides per employee and one employee's time registrations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CDownloadRegistrations;
using ZUKR_TimeClockApi::CDownloadWorkDayOverride;

// Covers two downloads: one builds its address from an employee id and dates, the other appends a
// query text as given. Each test prepares an operation with Ready, queues an answer where the
// server's default one is not enough, calls, and reads the result by index. Results stay in the
// operation between calls, so the order of the queued answers matters: for registrations a failed
// status keeps the earlier result, while for both downloads an unreadable answer clears it.
class Downloads : public TimeClockTest {};

// The end date has no null case, because Call refuses to run until it has been set; the other two
// dates are optional.
struct TargetCase {
  const char* name;
  const char* employeeId;
  const char* fromDate;  // null: not set
  const char* toDate;
  const char* lastUpdate;  // null: not set
  const char* target;
};

// The id is encoded as a single path segment, so a slash, question mark or hash in it cannot
// change the path: a/../b becomes a%2F..%2Fb. In the dates +, & and = are encoded, while the
// colons of a time stay.
TEST_F(Downloads, RegistrationsTargetHoldsTheIdAsOneSegmentAndTheDatesAsQuery) {
  // An empty FromDate or LastUpdate is left out of the query, but an empty ToDate is still sent as
  // "ToDate=".
  const std::vector<TargetCase> cases = {
      {"dates", "e-1", "2024-01-01", "2024-01-31", "2024-02-01T10:00:00",
       "/api/onprem/v1/timeregistrations/e-1?FromDate=2024-01-01&ToDate=2024-01-31&LastUpdate=2024-02-01T10:00:00"},
      {"only the end date", "Anna Berg", nullptr, "2024-01-31", nullptr,
       "/api/onprem/v1/timeregistrations/Anna%20Berg?ToDate=2024-01-31"},
      {"a slash stays in its segment", "a/../b", nullptr, "x", nullptr,
       "/api/onprem/v1/timeregistrations/a%2F..%2Fb?ToDate=x"},
      {"a time offset", "e?1#2", "", "2024-01-31T00:00:00+01:00", "",
       "/api/onprem/v1/timeregistrations/e%3F1%232?ToDate=2024-01-31T00:00:00%2B01:00"},
      {"an empty end date", "e", nullptr, "", nullptr, "/api/onprem/v1/timeregistrations/e?ToDate="},
      {"query characters in a date", "e", "a&b=c", "d", nullptr,
       "/api/onprem/v1/timeregistrations/e?FromDate=a%26b%3Dc&ToDate=d"},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new operation for each case, so that no optional date stays set from the case before.
    CDownloadRegistrations op;
    Ready(op).SetEmployeeId(c.employeeId);
    if (c.fromDate) op.SetFromDate(c.fromDate);
    op.SetToDate(c.toDate);
    if (c.lastUpdate) op.SetLastUpdate(c.lastUpdate);
    ASSERT_EQ(op.Call(), 0);
    EXPECT_EQ(server.LastRequest().method, "GET");
    EXPECT_EQ(server.LastRequest().target, c.target);
  }
  // The logged address puts the path straight after the base URL, without the /api/onprem/v1 that
  // the request target has. The text looked for comes from the case with the empty end date.
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CDownloadRegistrations:_Call();HttpStatus: 200 ReasonPhrase: OK;" +
                     server.Url() + "/timeregistrations/e?ToDate="));
}

// A missing employee id gives 994, also when the end date is missing too; 993 comes up once the id
// is set.
TEST_F(Downloads, RegistrationsNeedAnEmployeeAndAnEndDate) {
  CDownloadRegistrations op;
  Ready(op);
  EXPECT_EQ(op.Call(), 994);
  op.SetToDate("2024-01-31");
  EXPECT_EQ(op.Call(), 994);
  CDownloadRegistrations noEnd;
  Ready(noEnd).SetEmployeeId(nullptr);  // set, even empty
  EXPECT_EQ(noEnd.Call(), 993);
  // Null counts as a set end date as well. The request then goes out with no id segment and an
  // empty ToDate, and it is the one call of the four that reaches the server.
  noEnd.SetToDate(nullptr);
  EXPECT_EQ(noEnd.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/api/onprem/v1/timeregistrations?ToDate=");
  EXPECT_EQ(server.RequestCount(), 1u);
}

// Values are taken from JSON strings; a number or null in a text field gives an empty text and
// does not fail the call.
TEST_F(Downloads, RegistrationsAreReadAsTexts) {
  CDownloadRegistrations op;
  Ready(op).SetEmployeeId("e");
  op.SetToDate("d");
  // Before the first answer the totals are empty texts, while the raw result and the row getters
  // give null.
  EXPECT_STREQ(op.GetTimeBalanceInMinutes(), "");
  EXPECT_STREQ(op.GetLastDateCompletePeriod(), "");
  EXPECT_EQ(op.GetJSonResult(), nullptr);
  EXPECT_EQ(op.GetNumberOfRegistrations(), 0u);
  EXPECT_EQ(op.GetType(0), nullptr);
  // Each element of calculationResults counts as a row whatever its type, so the 7 makes a third
  // row with empty texts.
  server.Enqueue(Response::Json(200, R"({"timeBalanceInMinutes":"120","flexInMinutes":"-30",
      "dateTimeForLatestPeriodTransmittedToPayroll":"2024-01-31T12:00:00","lastDateCompletePeriod":"2024-01-31",
      "calculationResults":[
        {"type":"Arbete","date":"2024-01-02","noOfMinutes":"480","percentOfDay":"100","comment":"K\u00f6r"},
        {"type":"Sjuk","date":"2024-01-03","noOfMinutes":240,"percentOfDay":50.0,"comment":null},
        7]})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetTimeBalanceInMinutes(), "120");
  EXPECT_STREQ(op.GetFlexInMinutes(), "-30");
  EXPECT_STREQ(op.GetDateTimeForLatestPeriodTransmittedToPayroll(), "2024-01-31T12:00:00");
  EXPECT_STREQ(op.GetLastDateCompletePeriod(), "2024-01-31");
  ASSERT_EQ(op.GetNumberOfRegistrations(), 3u);
  EXPECT_STREQ(op.GetType(0), "Arbete");
  EXPECT_STREQ(op.GetDate(0), "2024-01-02");
  EXPECT_STREQ(op.GetNoOfMinutes(0), "480");
  EXPECT_STREQ(op.GetPercentOfDay(0), "100");
  // The answer's U+00F6 comes out as the single byte F6 of the host's code page. The r can follow
  // the escape directly because it is no hex digit.
  EXPECT_STREQ(op.GetComment(0), "K\xF6r");
  EXPECT_STREQ(op.GetNoOfMinutes(1), "");  // a number in a text field
  EXPECT_STREQ(op.GetPercentOfDay(1), "");
  EXPECT_STREQ(op.GetComment(1), "");
  EXPECT_STREQ(op.GetType(2), "");  // an element that is no object
  EXPECT_EQ(op.GetType(3), nullptr);
  // Empty but not null: null is what the getter gives before the first answer and after an
  // unreadable one.
  EXPECT_STREQ(op.GetJSonResult(), "");

  // An object where the list should be gives no rows, and the call still succeeds.
  server.Enqueue(Response::Json(200, R"({"calculationResults":{"type":"x"}})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfRegistrations(), 0u);
  server.Enqueue(Response::Json(400, "{}"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_STREQ(op.GetJSonResult(), "");  // a failure keeps the result
  // A success status with a body that is not JSON gives 898 and, unlike the 400 above, drops the
  // earlier result.
  server.Enqueue(Response::Text(200, "x", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetJSonResult(), nullptr);
  EXPECT_STREQ(op.GetFlexInMinutes(), "");
}

// The caller supplies the question mark and the encoding. The %2B must come out unchanged;
// encoding it once more would make it %252B.
TEST_F(Downloads, OverridesAppendTheQueryTextAsGiven) {
  CDownloadWorkDayOverride op;
  ASSERT_EQ(Ready(op).Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/api/onprem/v1/workdayoverrides");
  op.SetEmployeesQueryParams("?userIds=a,b&since=2024-01-01T00:00:00%2B01:00");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target,
            "/api/onprem/v1/workdayoverrides?userIds=a,b&since=2024-01-01T00:00:00%2B01:00");
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CDownloadWorkDayOverride:_Call();HttpStatus: 200"));
}

// Minutes are cut to an unsigned 16-bit value without an error, so a caller cannot tell a wrapped
// number from a real one.
TEST_F(Downloads, OverridesKeepMinutesAsSixteenBits) {
  CDownloadWorkDayOverride op;
  Ready(op);
  EXPECT_EQ(op.GetLastSyncDate(), nullptr);
  EXPECT_EQ(op.GetNumberOfEmployeesWithWorkDayOverrides(), 0u);
  // The second and third employee have no usable override list, one holding an object and one
  // nothing at all, yet both count as employees, with 0 overrides.
  server.Enqueue(Response::Json(200, R"({"lastUpdate":"2024-02-01",
      "employeeWorkDayOverrides":[
        {"userId":"u-1","workDayOverrides":[
          {"minutesToWork":480,"date":"2024-01-02","isDeleted":true},
          {"minutesToWork":70000,"isDeleted":"true"},
          {"minutesToWork":-1},
          {"minutesToWork":"480"},
          {"date":"d"},
          {"minutesToWork":1e300},
          {"minutesToWork":-1e300},
          {"minutesToWork":18446744073709551616},
          {"minutesToWork":4294967776},
          {"minutesToWork":479.9}]},
        {"userId":"u-2","workDayOverrides":{"minutesToWork":1}},
        {"userId":"u-3"}]})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetLastSyncDate(), "2024-02-01");
  ASSERT_EQ(op.GetNumberOfEmployeesWithWorkDayOverrides(), 3u);
  EXPECT_STREQ(op.GetUserId(0), "u-1");
  ASSERT_EQ(op.GetNumberOfWorkDayOverrides(0), 10u);
  // Whole numbers keep their low 16 bits: 70000 - 65536 = 4464, -1 becomes 65535, and 4294967776
  // is 2^32 + 480, which leaves 480. The fraction of 479.9 is dropped. A text, a missing value,
  // and numbers as large as 2^64 or 1e300 in either direction give 0.
  const int minutes[] = {480, 4464, 65535, 0, 0, 0, 0, 0, 480, 479};
  for (unsigned int j = 0; j < 10; ++j) EXPECT_EQ(op.GetMinutesToWork(0, j), minutes[j]) << j;
  EXPECT_STREQ(op.GetDate(0, 0), "2024-01-02");
  EXPECT_TRUE(op.GetIsDeleted(0, 0));
  EXPECT_FALSE(op.GetIsDeleted(0, 1));  // the string "true"
  EXPECT_STREQ(op.GetDate(0, 1), "");
  EXPECT_EQ(op.GetNumberOfWorkDayOverrides(1), 0u);
  EXPECT_EQ(op.GetNumberOfWorkDayOverrides(2), 0u);
  EXPECT_EQ(op.GetNumberOfWorkDayOverrides(3), 0u);
  EXPECT_EQ(op.GetUserId(3), nullptr);
  EXPECT_EQ(op.GetDate(0, 10), nullptr);
  // Past the end the minutes are 0, which is also a possible real value, so loops have to go by
  // the count.
  EXPECT_EQ(op.GetMinutesToWork(0, 10), 0);
  EXPECT_FALSE(op.GetIsDeleted(5, 0));

  // Copied before the unreadable answer, which clears the original; the last check would fail if
  // the two shared their result.
  CDownloadWorkDayOverride copy(op);
  server.Enqueue(Response::Text(200, "[", "application/json"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetLastSyncDate(), nullptr);
  EXPECT_EQ(op.GetNumberOfEmployeesWithWorkDayOverrides(), 0u);
  EXPECT_EQ(copy.GetMinutesToWork(0, 1), 4464);  // the copy keeps its own result
}

}  // namespace
}  // namespace timeclock_test
