// The list uploads of compensation-time multipliers and work-day time adjustments.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CUploadCompensationTimeMultiplier;
using ZUKR_TimeClockApi::CUploadWorkDayTimeAdjustment;

// Covers two uploads that collect rows and send them as one JSON array. Setters fill a current
// row, the Add method moves it into the list, and Call sends the list without emptying it. A row
// that was filled but not added stays current and is left out of the body. The tests look at which
// fields a row sends, at this add and send cycle, at copies, and at how answers are treated.
class RowUploads : public TimeClockTest {};

// The fill has to call at least one setter, even with an empty value, since Add returns -1 when
// there is no current row.
struct MultiplierCase {
  const char* name;
  std::function<void(CUploadCompensationTimeMultiplier&)> fill;  // then one Add
  const char* row;                                               // the row as sent
};

// The multiplier is sent unless it is negative, so a row with just a text still carries the 0.
// Texts are sent when they are not empty. With -5 and two empty texts nothing remains, and the row
// goes out as {}.
TEST_F(RowUploads, MultiplierRowsSendOnlyWhatTheirRulesLetThrough) {
  const std::vector<MultiplierCase> cases = {
      {"a fresh row: the multiplier 0", [](auto& op) { op.SetMultiplier(0); }, R"({"Multiplier":0})"},
      {"a text alone", [](auto& op) { op.SetCompensation("Komp"); }, R"({"Multiplier":0,"Compensation":"Komp"})"},
      {"negative and empty texts left out",
       [](auto& op) {
         op.SetMultiplier(-5);
         op.SetCompensation("");
         op.SetDiscriminator(nullptr);
       },
       "{}"},
      {"everything",
       [](auto& op) {
         op.SetMultiplier(150);
         // The code page byte C5 becomes the two UTF-8 bytes C3 85 in the body.
         op.SetCompensation("Komp \xC5");
         op.SetDiscriminator("OB1");
       },
       "{\"Multiplier\":150,\"Compensation\":\"Komp \xC3\x85\",\"Discriminator\":\"OB1\"}"},
  };
  for (const MultiplierCase& c : cases) {
    SCOPED_TRACE(c.name);
    CUploadCompensationTimeMultiplier op;
    Ready(op);
    c.fill(op);
    EXPECT_EQ(op.AddCompensationTimeMultiplier(), 0);
    ASSERT_EQ(op.Call(), 0);
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.target, "/api/onprem/v1/compensationtimemultiplier");
    EXPECT_EQ(Parse(request.body), Parse(std::string("[") + c.row + "]"));
  }
}

// Hours is a text here, so "-2.5" goes out quoted and not as a number.
TEST_F(RowUploads, AdjustmentRowsSendTheirTextsAsTheyAre) {
  CUploadWorkDayTimeAdjustment op;
  Ready(op).SetCodedDay("MIDSOMMAR");
  EXPECT_EQ(op.AddWorkDayTimeAdjustment(), 0);
  op.SetHours("-2.5");
  op.SetAnualDate("12-24");
  op.SetNotes("Julafton");
  // An empty text leaves the key out; MIDSOMMAR from the first row must not come back in the
  // second.
  op.SetCodedDay("");
  EXPECT_EQ(op.AddWorkDayTimeAdjustment(), 0);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/api/onprem/v1/timeadjustments");
  EXPECT_EQ(Parse(server.LastRequest().body),
            Parse(R"([{"CodedDay":"MIDSOMMAR"},{"Hours":"-2.5","AnualDate":"12-24","Notes":"Julafton"}])"));
}

TEST_F(RowUploads, OnlyAddedRowsAreSentAndEveryCallSendsThemAll) {
  CUploadCompensationTimeMultiplier op;
  Ready(op);
  // The refused Add leaves an empty list behind, and Call still answers 956 without sending
  // anything.
  EXPECT_EQ(op.AddCompensationTimeMultiplier(), -1);  // no current row
  EXPECT_EQ(op.Call(), 956);                          // a list, but no row
  op.SetMultiplier(2);
  EXPECT_EQ(op.Call(), 956);  // set, never added
  EXPECT_EQ(server.RequestCount(), 0u);

  EXPECT_EQ(op.AddCompensationTimeMultiplier(), 0);
  EXPECT_EQ(op.AddCompensationTimeMultiplier(), -1);  // the row went with the first Add
  op.SetMultiplier(7);                                // filled but not added: not sent
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body), Parse(R"([{"Multiplier":2}])"));
  // The row with 7 outlived the call in between, so it can be added now and follows the 2 that was
  // sent before.
  EXPECT_EQ(op.AddCompensationTimeMultiplier(), 0);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body), Parse(R"([{"Multiplier":2},{"Multiplier":7}])"));

  CUploadWorkDayTimeAdjustment fresh;
  EXPECT_EQ(Ready(fresh).Call(), 956);
}

// The source is copied with one added and one pending row. Adding the pending row on each copy has
// to give exactly these two rows, which fails if the copies share a list.
TEST_F(RowUploads, CopiesOwnTheirRows) {
  auto source = std::make_unique<CUploadWorkDayTimeAdjustment>();
  Ready(*source).SetNotes("first");
  source->AddWorkDayTimeAdjustment();
  source->SetNotes("pending");
  CUploadWorkDayTimeAdjustment copy(*source);
  CUploadWorkDayTimeAdjustment assigned;
  assigned = *source;
  // Destroying the source first exposes a copy that still points into it.
  source.reset();
  for (CUploadWorkDayTimeAdjustment* op : {&copy, &assigned}) {
    EXPECT_EQ(op->AddWorkDayTimeAdjustment(), 0);
    ASSERT_EQ(op->Call(), 0);
    EXPECT_EQ(Parse(server.LastRequest().body), Parse(R"([{"Notes":"first"},{"Notes":"pending"}])"));
  }
}

TEST_F(RowUploads, AnswersAreCheckedButNotRead) {
  CUploadCompensationTimeMultiplier op;
  Ready(op).SetMultiplier(1);
  op.AddCompensationTimeMultiplier();
  // An answer with status 204 has no body to parse and must not end in 898 as the HTML answer
  // does.
  server.Enqueue(Response::Status(204));
  EXPECT_EQ(op.Call(), 0);
  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CUploadCompensationTimeMultiplier::_Call() [extract_json]"));
  // Errors in array form name their row through the model's id. The attempted value is the number
  // 1 in the answer and the text "1" from the getter.
  server.Enqueue(Response::Json(
      400, R"([{"model":{"id":"m-1"},"errors":{"Multiplier":[{"errorKey":"Range","attemptedValue":1}]}}])"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_STREQ(op.GetErrorId(0), "m-1");
  EXPECT_STREQ(op.GetValidationError_AttemptedValue(0, 0), "1");
}

}  // namespace
}  // namespace timeclock_test
