// Work schedules sent up: the body the builder makes, the result rows and the schedules'
// error descriptions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/payroll/timeclockapi/timeclock_fixture.h"
#include "support/temp_dir.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CUploadWorkSchedulesList;

// Builds work schedules step by step, sends them to a loopback server and compares the body, the
// result rows and the error texts with what is expected. Setters fill the current values, and the
// Add calls move finished parts upwards: days into a week, weeks into the regular days, and those
// into a schedule on the list that Call sends. Fixture, Schedule and Body make the expected JSON,
// while Sent makes the call and gives the actual one. The later tests queue answers and check
// which rows and errors survive the next call, and that copies carry a half-built state.
web::json::value Fixture(const char* name) {
  return Parse(zukr::test::ReadFileBytes(std::string(ZUKR_SOURCE_DIR) +
                                         "/tests/services/payroll/timeclockapi/fixtures/" + name));
}

// The schedule object as a fresh one goes out, with the given members changed (null removes one).
web::json::value Schedule(std::vector<std::pair<const char*, web::json::value>> changes) {
  // These four members go out even when the builder was given only a name, so a changed default
  // shows up in nearly every expected body.
  web::json::value schedule = web::json::value::object();
  schedule[U("ScheduleType")] = web::json::value::number(0);
  schedule[U("IsActive")] = web::json::value::boolean(true);
  schedule[U("IsFullTime")] = web::json::value::boolean(true);
  schedule[U("ConsiderWorkTimeAdjustments")] = web::json::value::boolean(false);
  for (auto& change : changes) {
    // Null is the mark for removal, so this helper can't express a member that is sent as a JSON
    // null.
    if (change.second.is_null())
      schedule.erase(change.first);
    else
      schedule[change.first] = change.second;
  }
  return schedule;
}

// Array comparison depends on order, so the schedules must be listed in the order they were added.
web::json::value Body(std::vector<web::json::value> schedules) {
  web::json::value body = web::json::value::object();
  body[U("workScheduleList")] = web::json::value::array(std::move(schedules));
  return body;
}

// The day that AddWorkDay makes when no day setter was called: all four members are sent as 0,
// none is left out.
const web::json::value kZeroDay = Parse(R"({"WeekIndex":0,"DayIndex":0,"AverageMinutesToWork":0,"PeriodIndex":0})");

class ScheduleUpload : public TimeClockTest {
 protected:
  // Sends what the builder holds and gives the body that went out.
  web::json::value Sent(CUploadWorkSchedulesList& op) {
    // No answer is queued here, so the call gets the server's own reply, which has to count as
    // success.
    EXPECT_EQ(op.Call(), 0);
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/onprem/v1/workschedulespayroll");
    // Comparing parsed values keeps the tests independent of spacing in the text.
    return Parse(request.body);
  }
};

// Works from the inside out, because each Add call collects only what is already waiting one level
// below. Adding the regular days before the weeks, for example, would send them without those
// weeks.
void BuildTwoWeekSchedule(CUploadWorkSchedulesList& op) {
  // Each row holds period index, week index, day index and minutes: {0, 1, 2, 450} is day 2 of
  // week 1 with 450 minutes.
  const int days[][4] = {{0, 1, 1, 480}, {0, 1, 2, 450}};
  for (const auto& day : days) {
    op.SetPeriodIndexDay(day[0]);
    op.SetWeekIndex(day[1]);
    op.SetDayIndex(day[2]);
    op.SetAverageMinutesToWork(day[3]);
    EXPECT_EQ(op.AddWorkDay(), 0);
  }
  // Closes the first week with its two days, 480 and 450 minutes; the day added next starts the
  // second week.
  EXPECT_EQ(op.AddWorkWeek(), 0);
  op.SetPeriodIndexDay(1);
  op.SetWeekIndex(2);
  op.SetDayIndex(5);
  op.SetAverageMinutesToWork(300);
  op.AddWorkDay();
  op.AddWorkWeek();
  EXPECT_EQ(op.SetMinutesToWorkFullTime(2280), 0);
  EXPECT_EQ(op.SetWorkingDaysFullTime("4.5"), 0);
  EXPECT_EQ(op.AddRegularDays(), 0);
  // Success is reported in two ways: the Add calls for days, weeks, regular days and schedules
  // give 0, as do the two full-time setters above, while the irregular-day calls and the schedule
  // setters give true.
  EXPECT_TRUE(op.SetIrregularDaysMinutesToWorkFullTime(2400));
  EXPECT_TRUE(op.SetIrregularDaysMinutesToWorkPartTime(1200));
  EXPECT_TRUE(op.SetIrregularDaysWorkingDaysFullTime("5"));
  EXPECT_TRUE(op.SetIrregularDaysWorkingDaysPartTime("2.5"));
  EXPECT_TRUE(op.AddIrregularDays());
  EXPECT_TRUE(op.SetId("sched-1"));
  EXPECT_TRUE(op.SetName("Tv\xE5veckors"));
  EXPECT_TRUE(op.SetExternalId("EXT-1"));
  EXPECT_TRUE(op.SetScheduleType(1));
  EXPECT_TRUE(op.SetIsFullTime(false));
  EXPECT_TRUE(op.SetConsiderWorkTimeAdjustments(true));
  EXPECT_EQ(op.AddWorkSchedule(), 0);
}

TEST_F(ScheduleUpload, ATwoWeekScheduleGoesOutAsTheFixture) {
  CUploadWorkSchedulesList op;
  BuildTwoWeekSchedule(Ready(op));
  EXPECT_EQ(op.GetNoOfWorkSchedulesToUpload(), 1);
  EXPECT_EQ(Sent(op), Fixture("two_week_schedule.json"));
  // Nothing empties the list: a second call sends everything again.
  op.SetName("B");
  // The finished schedule is no longer current, so the name B began a new one with default values
  // and nothing from the first.
  op.AddWorkSchedule();
  web::json::value expected = Fixture("two_week_schedule.json");
  // Writing to index 1 makes the array of one schedule grow by one.
  expected[U("workScheduleList")][1] = Schedule({{"Name", web::json::value::string("B")}});
  EXPECT_EQ(Sent(op), expected);
}

struct BodyCase {
  const char* name;
  // Gets an operation that already has its program name, version and token, and only adds
  // schedules to it.
  std::function<void(CUploadWorkSchedulesList&)> build;
  web::json::value body;
};

TEST_F(ScheduleUpload, EachBuildingStepShowsInTheBody) {
  // Regular days added with nothing waiting are still sent, with 0 weeks and an empty list instead
  // of a missing member.
  const web::json::value emptyRegular =
      Parse(R"({"NumberOfWeeks":0,"WorkingDaysFullTime":"","MinutesToWorkFullTime":0,"WorkWeeks":[]})");
  const web::json::value emptyIrregular = Parse(
      R"({"MinutesToWorkFullTime":0,"MinutesToWorkPartTime":0,"WorkingDaysFullTime":"","WorkingDaysPartTime":""})");
  // NumberOfWeeks counts weeks and not days: two days closed into one week give 1.
  web::json::value twoZeroDays = Parse(R"({"NumberOfWeeks":1,"WorkingDaysFullTime":"","MinutesToWorkFullTime":0})");
  twoZeroDays[U("WorkWeeks")] = web::json::value::array({Parse(R"({"WeekIndex":0})")});
  twoZeroDays[U("WorkWeeks")][0][U("WorkDays")] = web::json::value::array({kZeroDay, kZeroDay});

  const std::vector<BodyCase> cases = {
      {"a name alone",
       [](auto& op) {
         op.SetName("A");
         op.AddWorkSchedule();
       },
       Body({Schedule({{"Name", web::json::value::string("A")}})})},
      {"the type 2 is left out, 1 goes",
       [](auto& op) {
         // Types outside 0 and 1, here 2 and -1, remove the member altogether; they don't fall
         // back to the default 0. Each schedule starts afresh, so the 2 doesn't affect the 1 that
         // follows.
         op.SetScheduleType(2);
         op.AddWorkSchedule();
         op.SetScheduleType(1);
         op.AddWorkSchedule();
         op.SetScheduleType(-1);
         op.AddWorkSchedule();
       },
       Body({Schedule({{"ScheduleType", web::json::value::null()}}),
             Schedule({{"ScheduleType", web::json::value::number(1)}}),
             Schedule({{"ScheduleType", web::json::value::null()}})})},
      {"empty texts are left out",
       [](auto& op) {
         // An empty or null text adds no member, yet the setter call still starts a schedule;
         // without one AddWorkSchedule would add nothing.
         op.SetId("");
         op.SetExternalId(nullptr);
         op.AddWorkSchedule();
       },
       Body({Schedule({})})},
      {"two bare days in one week",
       [](auto& op) {
         op.AddWorkDay();
         op.AddWorkDay();
         op.AddWorkWeek();
         op.AddRegularDays();
         op.AddWorkSchedule();
       },
       Body({Schedule({{"RegularDays", twoZeroDays}})})},
      {"regular days without weeks",
       [](auto& op) {
         op.AddRegularDays();
         op.AddWorkSchedule();
       },
       Body({Schedule({{"RegularDays", emptyRegular}})})},
      {"irregular days first",
       [](auto& op) {
         // Irregular days can start a schedule by themselves, and all their members go out even
         // when none was set.
         op.AddIrregularDays();
         op.AddWorkSchedule();
       },
       Body({Schedule({{"IrregularDays", emptyIrregular}})})},
      {"a second AddRegularDays replaces the first",
       [](auto& op) {
         // The first AddRegularDays takes the waiting week with it. The second finds no weeks, so
         // the result has the new 60 minutes and 0 weeks; the two are not merged.
         op.AddWorkDay();
         op.AddWorkWeek();
         op.AddRegularDays();
         op.SetMinutesToWorkFullTime(60);
         op.AddRegularDays();
         op.AddWorkSchedule();
       },
       Body({Schedule({{"RegularDays", Parse(R"({"NumberOfWeeks":0,"WorkingDaysFullTime":"",
                                                 "MinutesToWorkFullTime":60,"WorkWeeks":[]})")}})})},
      {"unlinked days and weeks go to the next schedule",
       [](auto& op) {
         // Days, weeks and irregular values wait in the builder until AddRegularDays or
         // AddIrregularDays links them. The first schedule closes without either call and goes out
         // with its name alone, while the week with day 3 and the 10 minutes stay for the second.
         op.SetDayIndex(3);
         op.AddWorkDay();
         op.AddWorkWeek();  // not attached to the first schedule
         op.SetIrregularDaysMinutesToWorkFullTime(10);
         op.SetName("first");
         op.AddWorkSchedule();
         op.AddWorkSchedule();  // no current schedule: nothing added
         op.SetName("second");
         op.AddRegularDays();
         op.AddIrregularDays();
         op.AddWorkSchedule();
       },
       Body({Schedule({{"Name", web::json::value::string("first")}}),
             Schedule({{"Name", web::json::value::string("second")},
                       {"RegularDays", Parse(R"({"NumberOfWeeks":1,"WorkingDaysFullTime":"","MinutesToWorkFullTime":0,
                                  "WorkWeeks":[{"WeekIndex":0,"WorkDays":[
                                  {"WeekIndex":0,"DayIndex":3,"AverageMinutesToWork":0,"PeriodIndex":0}]}]})")},
                       {"IrregularDays", Parse(R"({"MinutesToWorkFullTime":10,"MinutesToWorkPartTime":0,
                                                  "WorkingDaysFullTime":"","WorkingDaysPartTime":""})")}})})},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new operation for each case, since parts left waiting or schedules already listed would
    // show in the next body.
    CUploadWorkSchedulesList op;
    c.build(Ready(op));
    EXPECT_EQ(Sent(op), c.body);
  }
}

TEST_F(ScheduleUpload, ResultRowsAreReadUpToTheSchedulesSent) {
  CUploadWorkSchedulesList op;
  // With no schedule on the list the call gives 956 and never reaches the server, as the request
  // count of 0 below confirms.
  EXPECT_EQ(Ready(op).Call(), 956);
  EXPECT_EQ(op.GetNoOfWorkSchedulesToUpload(), 0);
  EXPECT_EQ(op.GetWorkScheduleId(0), nullptr);
  op.AddWorkSchedule();  // no current schedule: still nothing to send
  EXPECT_EQ(op.Call(), 956);
  EXPECT_EQ(server.RequestCount(), 0u);
  op.SetName("A");
  op.AddWorkSchedule();
  op.SetName("B");
  op.AddWorkSchedule();
  EXPECT_EQ(op.GetNoOfWorkSchedulesToUpload(), 2);

  // Three rows answer two schedules. The third is not reachable even though it has an id, because
  // the index is also held against the number sent.
  server.Enqueue(Response::Json(200, R"([{"model":{"id":"i1","name":"A","externalId":"e1"}},
      {"model":{"id":"i2","name":"B","externalId":"e2"}},{"model":{"id":"i3"}}])"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetWorkScheduleId(0), "i1");
  EXPECT_STREQ(op.GetWorkScheduelName(1), "B");
  EXPECT_STREQ(op.GetExternalId(1), "e2");
  EXPECT_EQ(op.GetWorkScheduleId(2), nullptr);  // beyond the schedules sent

  // The other bound: two schedules are on the list but only one row came back, so index 1 gives
  // null.
  server.Enqueue(Response::Json(200, R"([{"model":{"id":"only"}}])"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetWorkScheduleId(0), "only");
  EXPECT_EQ(op.GetWorkScheduleId(1), nullptr);  // beyond the rows

  // Rows without a usable model still count as rows and give "". Null therefore means there is no
  // such row, and "" that the row has no such text.
  server.Enqueue(Response::Json(200, R"([{"id":"no model"},{"model":7}])"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetWorkScheduleId(0), "");
  EXPECT_STREQ(op.GetExternalId(1), "");

  server.Enqueue(
      Response::Json(400, R"([{"isValid":false,"model":{"externalId":"e","name":"n"},"errors":{"Name":[]}}])"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_STREQ(op.GetWorkScheduleId(0), "");  // the rows of the last success stay
  // One failing schedule with one key and no details already counts as 2.
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 2u);

  // A success clears the errors of the call before, and an answer that is no list replaces the old
  // rows with none.
  server.Enqueue(Response::Json(200, R"({"model":{"id":"i1"}})"));
  ASSERT_EQ(op.Call(), 0);  // no list: no rows
  EXPECT_EQ(op.GetWorkScheduleId(0), nullptr);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);

  // A 200 that can't be read gives 898 and leaves no rows, whereas the 400 above kept them.
  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetWorkScheduleId(0), nullptr);
}

TEST_F(ScheduleUpload, ARefusalBeforeAnythingIsSentKeepsTheErrorList) {
  CUploadWorkSchedulesList op;
  Ready(op).SetName("A");
  op.AddWorkSchedule();
  server.Enqueue(Response::Json(400, R"([{"isValid":false,"model":{"externalId":"e","name":"n"},"errors":{"K":[]}}])"));
  EXPECT_EQ(op.Call(), 400);
  // The copy must carry the errors of the last call, and the assignment below the schedules to
  // upload.
  CUploadWorkSchedulesList fresh(op);  // a copy keeps the list; the builder too
  EXPECT_EQ(fresh.GetNumberOfValidationErrors(), 2u);
  CUploadWorkSchedulesList empty;
  empty = op;
  EXPECT_EQ(empty.GetNoOfWorkSchedulesToUpload(), 1);

  CUploadWorkSchedulesList none;
  Ready(none);
  server.Enqueue(Response::Json(400, "{}"));
  // Nothing is on the list, so the call ends with 956 before the queued 400 is fetched and no
  // errors come from it.
  EXPECT_EQ(none.Call(), 956);
  EXPECT_EQ(none.GetNumberOfValidationErrors(), 0u);
}

struct DescriptionCase {
  const char* name;
  // Sent back as it stands; where there is a description, it repeats this text unchanged after its
  // last heading, so spacing in the answer matters.
  const char* answer;
  const char* description;  // null: no list
};

TEST_F(ScheduleUpload, TheDescriptionNamesEachFailingSchedule) {
  // In the first case E1 has two keys and gives two blocks; Id has an empty list, so its block
  // ends after the key line. E2 is valid and is skipped although it has errors, and the number 7
  // is written like a text. A model without texts still gives the parentheses, " ()", but an entry
  // with no model at all gives neither name nor parentheses.
  const std::vector<DescriptionCase> cases = {
      {"two failing schedules",
       R"([{"isValid":false,"model":{"externalId":"E1","name":"Dag"},"errors":{"Name":[{"errorKey":"Long","attemptedValue":"x"}],"Id":[]}},{"isValid":true,"model":{"externalId":"E2","name":"Ok"},"errors":{"X":[]}},{"isValid":false,"model":{"name":"Natt","externalId":"E3"},"errors":{"Type":[{"errorKey":"Range","attemptedValue":7}]}}])",
       "ValidationErrors:"
       "\r\n\r\nSalSysScheduleGuid: E1 (Dag)\r\nKey: Name \r\nError: Long\r\nAttemptedValue: x"
       "\r\n\r\nSalSysScheduleGuid: E1 (Dag)\r\nKey: Id "
       "\r\n\r\nSalSysScheduleGuid: E3 (Natt)\r\nKey: Type \r\nError: Range\r\nAttemptedValue: 7"
       "\r\n\r\nComplete error description:\r\n"
       R"([{"isValid":false,"model":{"externalId":"E1","name":"Dag"},"errors":{"Name":[{"errorKey":"Long","attemptedValue":"x"}],"Id":[]}},{"isValid":true,"model":{"externalId":"E2","name":"Ok"},"errors":{"X":[]}},{"isValid":false,"model":{"name":"Natt","externalId":"E3"},"errors":{"Type":[{"errorKey":"Range","attemptedValue":7}]}}])"},
      {"no external id, a name that is no text",
       R"([{"isValid":false,"model":{"name":5},"errors":{"A":[]}},{"isValid":false,"model":{"externalId":null,"name":"N"},"errors":{"B":[]}}])",
       "ValidationErrors:\r\n\r\nSalSysScheduleGuid:  ()\r\nKey: A \r\n\r\nSalSysScheduleGuid:  (N)\r\nKey: B "
       "\r\n\r\nComplete error description:\r\n"
       R"([{"isValid":false,"model":{"name":5},"errors":{"A":[]}},{"isValid":false,"model":{"externalId":null,"name":"N"},"errors":{"B":[]}}])"},
      {"a validity that is no boolean is passed over, errors that are no object give nothing",
       R"([{"isValid":"false","model":{"externalId":"a","name":"b"},"errors":{"A":[]}},{"isValid":false,"errors":[1]},{"isValid":false,"errors":{"C":[]}}])",
       "ValidationErrors:\r\n\r\nSalSysScheduleGuid: \r\nKey: C "
       "\r\n\r\nComplete error description:\r\n"
       R"([{"isValid":"false","model":{"externalId":"a","name":"b"},"errors":{"A":[]}},{"isValid":false,"errors":[1]},{"isValid":false,"errors":{"C":[]}}])"},
      {"an object", R"({"errors":{"A":[]}})",
       "ValidationErrors:\r\n\r\nComplete error description:\r\n{\"errors\":{\"A\":[]}}"},
      {"no JSON", "oops", nullptr},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    CUploadWorkSchedulesList op;
    // Only there to get a schedule onto the list; with an empty one the call would give 956 and
    // the answer would never be read.
    Ready(op).AddIrregularDays();
    op.AddWorkSchedule();
    server.Enqueue(Response::Text(422, c.answer, "application/json"));
    EXPECT_EQ(op.Call(), 422);
    // An answer that is no JSON still returns its status 422, but there is no description to read.
    if (c.description)
      EXPECT_STREQ(op.GetErrorDescription(), c.description);
    else
      EXPECT_EQ(op.GetErrorDescription(), nullptr);
  }
}

TEST_F(ScheduleUpload, ACopyOfAHalfBuiltListIsItsOwn) {
  // Held by pointer so that the source can be destroyed before the copy is used; a part shared
  // between the two would then be gone.
  auto source = std::make_unique<CUploadWorkSchedulesList>();
  Ready(*source);
  // Half of the fixture's schedule: the first week and the second week's day are current.
  const int days[][4] = {{0, 1, 1, 480}, {0, 1, 2, 450}};
  for (const auto& day : days) {
    source->SetPeriodIndexDay(day[0]);
    source->SetWeekIndex(day[1]);
    source->SetDayIndex(day[2]);
    source->SetAverageMinutesToWork(day[3]);
    source->AddWorkDay();
  }
  source->AddWorkWeek();
  // These values are set but AddWorkDay is not called, so the copy has to take over loose setter
  // values as well as the waiting week, the schedule's id and the irregular minutes.
  source->SetPeriodIndexDay(1);
  source->SetWeekIndex(2);
  source->SetDayIndex(5);
  source->SetAverageMinutesToWork(300);
  source->SetId("sched-1");
  source->SetIrregularDaysMinutesToWorkFullTime(2400);

  CUploadWorkSchedulesList copy(*source);
  source.reset();
  // Turns the copied values into a day: period 1, week 2, day 5, 300 minutes. None of them is set
  // again on the copy.
  copy.AddWorkDay();
  copy.AddWorkWeek();
  copy.SetMinutesToWorkFullTime(2280);
  copy.SetWorkingDaysFullTime("4.5");
  copy.AddRegularDays();
  copy.SetIrregularDaysMinutesToWorkPartTime(1200);
  copy.SetIrregularDaysWorkingDaysFullTime("5");
  copy.SetIrregularDaysWorkingDaysPartTime("2.5");
  copy.AddIrregularDays();
  copy.SetName("Tv\xE5veckors");
  copy.SetExternalId("EXT-1");
  copy.SetScheduleType(1);
  copy.SetIsFullTime(false);
  copy.SetConsiderWorkTimeAdjustments(true);
  copy.AddWorkSchedule();
  // The same fixture as for a schedule built in one go, so a part lost in copying shows as a
  // difference.
  EXPECT_EQ(Sent(copy), Fixture("two_week_schedule.json"));
}

}  // namespace
}  // namespace timeclock_test
