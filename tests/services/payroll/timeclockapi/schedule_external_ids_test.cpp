// The external ids of the service's work schedules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CUpdateWorkSchedulesExternalIdList;

// Covers the upload that pairs a work schedule's id with an external id. Add checks the lengths of
// both before it moves the current row into the list, and a refused row stays current so that it
// can be corrected. Call sends the whole list each time. A success answer is not read at all,
// while a failed one is parsed for validation errors.
class ExternalIds : public TimeClockTest {};

struct AddCase {
  const char* name;
  const char* id;          // null: not set
  const char* externalId;  // null: not set
  int expected;
};

// Add returns -1 without a current row, 30 for an id under 32 bytes and 31 for an external id
// under 32 bytes. There is no upper limit at 32: the id of 100 bytes is accepted.
TEST_F(ExternalIds, AddChecksBothIdsInBytesOfTheHostCodePage) {
  const std::string id32(32, 'a');
  const std::string id31(31, 'a');
  // 31 letters and one non-ASCII letter: 32 bytes in the host's code page, 33 in UTF-8.
  const std::string nonAscii31 = std::string(30, 'b') + "\xE5";
  // This one has 32 bytes in the code page and passes; the one above has 31 and is refused,
  // although its UTF-8 form would be 32 bytes long.
  const std::string nonAscii32 = std::string(31, 'b') + "\xE5";
  const std::string long100(100, 'c');
  // The cases hold pointers into the strings above, which therefore have to stay alive and
  // unchanged until the loop ends.
  const std::vector<AddCase> cases = {
      {"nothing set", nullptr, nullptr, -1},
      {"no id", nullptr, id32.c_str(), 30},
      {"an empty id", "", id32.c_str(), 30},
      {"an id of 31 bytes", id31.c_str(), id32.c_str(), 30},
      {"no external id", id32.c_str(), nullptr, 31},
      {"an external id of 31 bytes", id32.c_str(), id31.c_str(), 31},
      {"31 bytes with a non-ASCII letter", id32.c_str(), nonAscii31.c_str(), 31},
      {"32 bytes with a non-ASCII letter", nonAscii32.c_str(), nonAscii32.c_str(), 0},
      {"long ids", long100.c_str(), id32.c_str(), 0},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.name);
    CUpdateWorkSchedulesExternalIdList op;
    if (c.id) op.SetId(c.id);
    if (c.externalId) op.SetExternalId(c.externalId);
    EXPECT_EQ(op.Add(), c.expected);
  }
}

TEST_F(ExternalIds, ARefusedRowStaysCurrentAndEveryCallSendsAllRows) {
  const std::string id(32, 'i');
  const std::string ext(32, 'e');
  CUpdateWorkSchedulesExternalIdList op;
  Ready(op);
  EXPECT_EQ(op.Call(), 956);
  EXPECT_EQ(server.RequestCount(), 0u);
  op.SetId("short");
  op.SetExternalId(ext.c_str());
  EXPECT_EQ(op.Add(), 30);
  // Correcting just the refused field is enough for the next Add to succeed.
  op.SetId(id.c_str());
  EXPECT_EQ(op.Add(), 0);  // the external id set before the refusal stays
  EXPECT_EQ(op.Add(), -1);
  ASSERT_EQ(op.Call(), 0);
  RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "PUT");
  EXPECT_EQ(request.target, "/api/onprem/v1/workschedulespayroll");
  web::json::value row = web::json::value::object();
  row[U("Id")] = web::json::value::string(id);
  row[U("ExternalId")] = web::json::value::string(ext);
  EXPECT_EQ(Parse(request.body), web::json::value::array({row}));
  // The class name in this log text has no "List" at its end, unlike the class itself.
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CUpdateWorkSchedulesExternalId::_Call();HttpStatus: 200"));

  op.SetId(id.c_str());  // set, never added: not sent
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body), web::json::value::array({row}));
}

// A refused Add still creates the list, so Call sends "[]" where a fresh operation would give 956.
TEST_F(ExternalIds, ALoneRefusedAddSendsAnEmptyListAndTheAnswerIsNotRead) {
  CUpdateWorkSchedulesExternalIdList op;
  Ready(op);
  EXPECT_EQ(op.Add(), -1);
  // HTML with status 200 gives 0 here, not 898, because the body of a success is not parsed.
  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().body, "[]");
  server.Enqueue(Response::Status(204));
  EXPECT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(400, R"({"errors":{"Id":[{"errorKey":"Unknown","attemptedValue":"x"}]}})"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_STREQ(op.GetValidationError_Key(0), "Id");
  // The status is still returned when the error body cannot be parsed, but the "Id" entry of the
  // answer before is gone.
  server.Enqueue(Response::Text(400, "<html/>", "text/html"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CUpdateWorkSchedulesExternalId::_Call() [extract_error]"));

  // The copy takes over the empty list too; without one its Call would end in 956.
  CUpdateWorkSchedulesExternalIdList copy(op);
  EXPECT_EQ(copy.Call(), 0);
  EXPECT_EQ(server.LastRequest().body, "[]");
}

}  // namespace
}  // namespace timeclock_test
