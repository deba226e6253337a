// The work schedules read back: every getter over one full answer, the fallbacks, the decimal
// comma of the working days and the single-day getters.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "services/payroll/timeclockapi/timeclock_fixture.h"
#include "support/temp_dir.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CDownloadWorkschedulesFromZu;
using W = CDownloadWorkschedulesFromZu;

// Reads work schedules back from a loopback server and checks what the getters give before a call,
// over a full answer, past the end of the list and after failed calls. A test queues an answer,
// calls the operation and then reads it, because the getters work on what the last readable answer
// left in the operation. The first two tests share one fixture file, so their expected numbers
// belong to its four schedules and must change together with it.
std::string FullAnswer() {
  return zukr::test::ReadFileBytes(std::string(ZUKR_SOURCE_DIR) +
                                   "/tests/services/payroll/timeclockapi/fixtures/work_schedules_download.json");
}

class ScheduleDownload : public TimeClockTest {};

// Member pointers let one loop run all getters of a kind; the position in values is the index
// handed to the getter.
struct TextGetter {
  const char* (W::*get)(unsigned int);
  const char* values[4];  // schedules 0 to 3 of the fixture; null: a null pointer
};
struct IntGetter {
  int (W::*get)(unsigned int);
  int values[4];
  // Given for an index outside the list. It is kept per getter because GetScheduleType answers -1
  // there, while the other number getters answer 0.
  int fallback;
};
struct BoolGetter {
  bool (W::*get)(unsigned int);
  bool values[4];
};

TEST_F(ScheduleDownload, EveryGetterReadsItsKeyAndFallsBackPastTheEnd) {
  // Schedule 0 has all texts. Inside the list a text that can't be given is "", never null, so
  // callers can tell it from an index past the end. \xE5 is one byte, so the names come back in a
  // single-byte encoding and not in UTF-8.
  const std::vector<TextGetter> texts = {
      {&W::GetName, {"Dag \xE5ttatimmar", "", "Bara", ""}},
      {&W::GetWorkscheduleId, {"ws-1", "", "", ""}},
      {&W::GetExternalId, {"EXT-1", "", "", ""}},
      {&W::GetWorkingDaysFullTimeRegular, {"4,5", "", "", ""}},
      {&W::GetIdFullTimeRegular, {"full.1", "", "", ""}},
      {&W::GetWorkingDaysFullTimeIrregular, {"1,5.2", "", "", ""}},
      {&W::GetWorkingDaysPartTimeIrregular, {"5", "", "", ""}},
  };
  // Schedule 2 expects INT_MIN from two of the getters and 0 from the rest, so an in-range number
  // can differ from the fallback.
  const std::vector<IntGetter> ints = {
      {&W::GetScheduleType, {1, 0, 0, 0}, -1},
      {&W::GetMinutesToWorkFullTimeRegular, {2280, 0, 0, 0}, 0},
      {&W::GetNumberOfWeeksRegular, {3, 0, INT_MIN, 0}, 0},
      {&W::GetMinutesToWorkFullTimeIrregular, {2400, 0, INT_MIN, 0}, 0},
      {&W::GetMinutesToWorkPartTimeIrregular, {1200, 0, 0, 0}, 0},
  };
  const std::vector<BoolGetter> bools = {
      {&W::GetIsActive, {true, false, false, false}},
      {&W::GetIsFullTime, {true, false, false, false}},
      {&W::GetConsiderNonWorkingDays, {true, false, false, false}},
      {&W::GetNotCompleteFromPayroll, {true, false, false, false}},
  };

  CDownloadWorkschedulesFromZu op;
  // Takes op by reference and so checks its state at the moment of the call: index 0 before
  // anything is loaded, 4 and 5 afterwards.
  auto expectFallbacks = [&](unsigned int i) {
    for (const TextGetter& g : texts) EXPECT_EQ((op.*g.get)(i), nullptr);
    for (const IntGetter& g : ints) EXPECT_EQ((op.*g.get)(i), g.fallback);
    for (const BoolGetter& g : bools) EXPECT_FALSE((op.*g.get)(i));
  };
  EXPECT_EQ(op.GetLastSyncDate(), nullptr);
  EXPECT_EQ(op.GetNumberOfWorkSchedules(), 0u);
  expectFallbacks(0);

  server.Enqueue(Response::Json(200, FullAnswer()));
  ASSERT_EQ(Ready(op).Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/api/onprem/v1/workschedules");
  EXPECT_STREQ(op.GetLastSyncDate(), "2024-03-01T08:00:00");
  ASSERT_EQ(op.GetNumberOfWorkSchedules(), 4u);
  for (unsigned int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    for (const TextGetter& g : texts) EXPECT_STREQ((op.*g.get)(i), g.values[i]);
    for (const IntGetter& g : ints) EXPECT_EQ((op.*g.get)(i), g.values[i]);
    for (const BoolGetter& g : bools) EXPECT_EQ((op.*g.get)(i), g.values[i]);
  }
  // With four schedules, 4 is the first index past the end and catches a bound that is off by one.
  expectFallbacks(4);
  expectFallbacks(5);
  EXPECT_TRUE(LogHas("CDownloadWorkSchedulesFromZu::CDownloadWorkschedulesFromZu::_Call;HttpStatus: 200"));
}

TEST_F(ScheduleDownload, SingleDaysAreFoundByPositionOrByTheirIndexes) {
  CDownloadWorkschedulesFromZu op;
  EXPECT_EQ(op.PeriodIndexRegular(0, 0, 0), 0);
  EXPECT_EQ(op.AverageMinutesToWorkRegular(0, 0, 3, 1), 0);
  server.Enqueue(Response::Json(200, FullAnswer()));
  ASSERT_EQ(Ready(op).Call(), 0);
  // The arguments are positions of schedule, week and day. Day 5, week 7 and schedule 9 each miss
  // on their own and give 0, which a caller can't tell from a stored 0.
  EXPECT_EQ(op.PeriodIndexRegular(0, 0, 1), 1);
  EXPECT_EQ(op.PeriodIndexRegular(0, 0, 5), 0);
  EXPECT_EQ(op.PeriodIndexRegular(0, 7, 0), 0);
  EXPECT_EQ(op.PeriodIndexRegular(9, 0, 0), 0);
  // Only the last argument differs in these three calls: 0 finds 100, 1 finds 200 and 2 finds no
  // day, which gives 0.
  EXPECT_EQ(op.AverageMinutesToWorkRegular(0, 0, 3, 0), 100);
  EXPECT_EQ(op.AverageMinutesToWorkRegular(0, 0, 3, 1), 200);
  EXPECT_EQ(op.AverageMinutesToWorkRegular(0, 0, 3, 2), 0);
  EXPECT_EQ(op.AverageMinutesToWorkRegular(0, 1, 3, 0), 0);
  EXPECT_EQ(op.AverageMinutesToWorkRegular(2, 0, 0, 0), 0);  // weeks that are no list
  for (unsigned int i : {0u, 1u, 9u}) EXPECT_EQ(op.GetWorkWeeksDayTEST(i, 0, 0), 0);
}

TEST_F(ScheduleDownload, TheQueryTextIsAppendedAndAFailureKeepsTheList) {
  CDownloadWorkschedulesFromZu op;
  // The text goes behind the path unchanged, so the caller supplies the question mark too.
  Ready(op).SetWorkSchedulesQueryParams("?since=2024-01-01&active=true");
  server.Enqueue(Response::Json(200, R"({"workScheduleList":[{"name":"A"}]})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/api/onprem/v1/workschedules?since=2024-01-01&active=true");
  EXPECT_STREQ(op.GetLastSyncDate(), "");  // absent
  EXPECT_EQ(op.GetNumberOfWeeksRegular(0), 0);
  EXPECT_STREQ(op.GetIdFullTimeRegular(0), "");  // no regular days: empty, not null

  // An HTTP error is returned as its status and leaves the earlier list readable.
  server.Enqueue(Response::Json(500, "{}"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_STREQ(op.GetName(0), "A");
  // An object in place of the list still counts as success: it gives no schedules, but the date
  // beside it is read.
  server.Enqueue(Response::Json(200, R"({"lastDateToGetWorkSchedules":"d","workScheduleList":{"name":"x"}})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfWorkSchedules(), 0u);
  EXPECT_STREQ(op.GetLastSyncDate(), "d");
  // A 200 whose body can't be parsed drops the earlier answer, unlike the 500 above; the date is
  // null again, as before the first call.
  server.Enqueue(Response::Text(200, "{", "application/json"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetLastSyncDate(), nullptr);
}

}  // namespace
}  // namespace timeclock_test
