// The employees read back with their work schedules.
#include <gtest/gtest.h>

#include <string>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CDownloadEmployeesList;

// Downloads the employee list and reads it through getters taking an employee index and, for
// schedules, a second index within that employee. One large answer mixes complete, partial and
// malformed elements to fix what each getter returns for them. Later answers on the same operation
// show when the list is kept, replaced or dropped.
class EmployeeDownload : public TimeClockTest {};

TEST_F(EmployeeDownload, EmployeesAndTheirSchedulesAreRead) {
  CDownloadEmployeesList op;
  EXPECT_EQ(op.GetLastSyncDate(), nullptr);
  EXPECT_EQ(op.GetWorkScheduleList(0), 0);
  EXPECT_EQ(op.GetNumberOfWorkSchedules(0), 0u);
  // The host supplies the question mark itself; the text is appended to the path as it stands.
  Ready(op).SetEmployeesQueryParams("?changedSince=2024-01-01");
  server.Enqueue(Response::Json(200, R"({"lastDateToGetEmployees":"2024-03-01",
    "employees":[
      {"userId":"u-1","firstName":"\u00c5sa","lastName":"Berg","employeeNo":"7","email":"asa@example.se",
       "employeeWorkSchedules":[
         {"workScheduleId":"ws-1","activeSince":"2024-01-01","workWeekCycleStart":3,"ExternalId":"EXT-1"},
         {"workScheduleId":"ws-2","workWeekCycleStart":-1,"externalId":"lower"},
         {"workWeekCycleStart":65539},
         {"workWeekCycleStart":1e300},
         {"workWeekCycleStart":"4"},
         7]},
      {"userId":"u-2","employeeWorkSchedules":{"workScheduleId":"x"}},
      5]})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/api/onprem/v1/employeesettings?changedSince=2024-01-01");
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CDownloadEmployeesList:_Call();HttpStatus: 200"));
  EXPECT_STREQ(op.GetLastSyncDate(), "2024-03-01");
  ASSERT_EQ(op.GetNumberOfEmployees(), 3u);
  EXPECT_STREQ(op.GetUserId(0), "u-1");
  EXPECT_STREQ(op.GetFirstName(0), "\xC5sa");
  EXPECT_STREQ(op.GetLastName(0), "Berg");
  EXPECT_STREQ(op.GetEmployeeNo(0), "7");
  EXPECT_STREQ(op.GetUserEmail(0), "asa@example.se");
  // An employee without this key gives an empty text, while an index past the end gives null, as
  // with GetUserId(3) below.
  EXPECT_STREQ(op.GetFirstName(1), "");
  EXPECT_STREQ(op.GetUserId(2), "");  // an element that is no object
  EXPECT_EQ(op.GetUserId(3), nullptr);
  // The bare 5 still counts as an employee and gives 1 although it holds no schedules; only an
  // index past the end gives 0.
  EXPECT_EQ(op.GetWorkScheduleList(2), 1);
  EXPECT_EQ(op.GetWorkScheduleList(3), 0);

  ASSERT_EQ(op.GetNumberOfWorkSchedules(0), 6u);
  EXPECT_STREQ(op.GetWorkScheduleId(0, 0), "ws-1");
  EXPECT_STREQ(op.GetActiveSince(0, 0), "2024-01-01");
  EXPECT_STREQ(op.GetExternalId(0, 0), "EXT-1");
  EXPECT_STREQ(op.GetExternalId(0, 1), "");  // "externalId" is not the key
  EXPECT_STREQ(op.GetActiveSince(0, 1), "");
  // Numbers wrap to 16 unsigned bits: -1 becomes 65535, and 65539 is 65536 + 3 and becomes 3. The
  // huge 1e300, the text "4" and the element that is no object all give 0.
  const int cycleStarts[] = {3, 65535, 3, 0, 0, 0};
  for (unsigned int j = 0; j < 6; ++j) EXPECT_EQ(op.GetWorkWeekCycleStart(0, j), cycleStarts[j]) << j;
  EXPECT_EQ(op.GetWorkScheduleId(0, 6), nullptr);
  EXPECT_EQ(op.GetWorkWeekCycleStart(0, 6), 0);
  EXPECT_EQ(op.GetNumberOfWorkSchedules(1), 0u);  // an object where the list stands
  EXPECT_EQ(op.GetActiveSince(1, 0), nullptr);
  EXPECT_EQ(op.GetNumberOfWorkSchedules(5), 0u);
  // A bad employee index is caught before the schedule index is used, giving null here and a count
  // of 0 above.
  EXPECT_EQ(op.GetWorkScheduleId(5, 0), nullptr);

  server.Enqueue(Response::Json(404, "{}"));
  EXPECT_EQ(op.Call(), 404);
  // The failed call leaves the earlier employees readable.
  EXPECT_STREQ(op.GetUserId(0), "u-1");
  server.Enqueue(Response::Json(200, R"({"employees":null})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfEmployees(), 0u);
  // This answer parsed, so it replaces everything: the list is empty and the missing date is an
  // empty text, not null.
  EXPECT_STREQ(op.GetLastSyncDate(), "");
  server.Enqueue(Response::Text(200, "<p>", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  // An unreadable success drops the whole answer, which puts the date back to null as before the
  // first call.
  EXPECT_EQ(op.GetLastSyncDate(), nullptr);
}

}  // namespace
}  // namespace timeclock_test
