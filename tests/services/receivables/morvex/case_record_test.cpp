// The case record that the case operations answer with: every getter on one full case,
// and the answers that are odd, incomplete or unreadable.
#include <gtest/gtest.h>

#include <string>

#include "services/receivables/morvex/morvex_fixture.h"

namespace morvex_test {
namespace {

using ZUKR_Morvex::CGetCase;

// GoogleTest builds a new fixture for each test, so op starts without a record every time. SetUp
// gives it the program data and a case id, which leaves the answer as the only thing that varies.
class MorvexCaseRecord : public MorvexTest {
 protected:
  void SetUp() override {
    MorvexTest::SetUp();
    Identify(op);
    op.SetCaseId("case-1");
  }
  // Queues one answer and makes the call that uses it up, then returns the code of that call.
  // Calling it again on the same op shows what a later answer does to the record already held.
  int Answer(const std::string& body) {
    server.Enqueue(Response::Json(200, body));
    return op.Call();
  }

  CGetCase op;
};

TEST_F(MorvexCaseRecord, EveryGetterReadsItsKeyOfAFullCase) {
  ASSERT_EQ(Answer(kFullCase), 0);
  EXPECT_STREQ(op.GetId(), "case-1");
  EXPECT_STREQ(op.GetInvoiceNumber(), "F-100");
  EXPECT_DOUBLE_EQ(op.GetCurrentInterest(), 12.75);
  EXPECT_STREQ(op.GetCurrentInterestUntil(), "2026-12-31");
  EXPECT_DOUBLE_EQ(op.GetCostAmountRemaining(), 450.5);
  EXPECT_TRUE(op.GetLastActionSuccessful());
  EXPECT_STREQ(op.GetLastChangeDateUtc(), "2026-12-10T12:00:00Z");
  EXPECT_EQ(op.GetMainStateCode(), 3);
  EXPECT_EQ(op.GetSubStateCode(), 31);
  EXPECT_STREQ(op.GetMainStateDescription(), "P\xE5minnelse");
  EXPECT_STREQ(op.GetSubStateDescription(), "Skickad");
  EXPECT_STREQ(op.GetEnteredStateUtc(), "2026-12-01T10:00:00Z");
  EXPECT_EQ(op.GetStatusOrderNumber(), 7);

  // A fatal check, since the entry checks below make sense only when both entries are there.
  ASSERT_EQ(op.GetNumberOfHistory(), 2u);
  EXPECT_EQ(op.GetHistory_MainStateCode(1), 2);
  EXPECT_EQ(op.GetHistory_SubStateCode(0), 11);
  EXPECT_STREQ(op.GetHistory_MainStateDescription(0), "Registrerad");
  EXPECT_STREQ(op.GetHistory_SubStateDescription(1), "Klar");
  EXPECT_STREQ(op.GetHistory_EnteredStateUtc(1), "2026-11-15T09:00:00Z");
  EXPECT_EQ(op.GetHistory_StatusOrderNumber(0), 5);
  // Entry 2 is one past the last: numbers give 0 and texts give null, not an empty text.
  EXPECT_EQ(op.GetHistory_MainStateCode(2), 0);
  EXPECT_EQ(op.GetHistory_MainStateDescription(2), nullptr);

  ASSERT_EQ(op.GetNumberOfBankTransactions(), 1u);
  EXPECT_STREQ(op.GetBankTransaction_TransactionDate(0), "2026-12-10");
  EXPECT_STREQ(op.GetBankTransaction_Reference(0), "OCR-1");
  EXPECT_DOUBLE_EQ(op.GetBankTransaction_AmountCapital(0), 100.25);
  EXPECT_DOUBLE_EQ(op.GetBankTransaction_AmountInterest(0), 3.5);
  EXPECT_EQ(op.GetBankTransaction_Reference(5), nullptr);
  EXPECT_EQ(op.GetBankTransaction_AmountCapital(1), 0.0);

  // The error list has no source: an "Errors" key of the answer is not it.
  EXPECT_EQ(op.GetNumberOfErrors(), 0u);
  EXPECT_EQ(op.GetError_ErrorCode(0), 0);
  EXPECT_EQ(op.GetError_ErrorDescription(0), nullptr);
  EXPECT_EQ(op.GetError_ItemOrderNumber(0), 0);
}

// Null texts mean that no record is held. Once one is held, a key missing from it gives an empty
// text instead, so a caller can tell the two apart.
TEST_F(MorvexCaseRecord, BeforeAnyCallTextsAreNullAndNumbersZero) {
  EXPECT_EQ(op.GetId(), nullptr);
  EXPECT_EQ(op.GetMainStateDescription(), nullptr);
  EXPECT_EQ(op.GetLastChangeDateUtc(), nullptr);
  EXPECT_EQ(op.GetCurrentInterest(), 0.0);
  EXPECT_EQ(op.GetMainStateCode(), 0);
  EXPECT_FALSE(op.GetLastActionSuccessful());
  EXPECT_EQ(op.GetNumberOfHistory(), 0u);
  EXPECT_EQ(op.GetNumberOfBankTransactions(), 0u);
  EXPECT_EQ(op.GetNumberOfErrors(), 0u);
}

TEST_F(MorvexCaseRecord, AStateOfNullOrOtherTypesGivesDefaults) {
  // The "State" key has to be there, but its value may be null. The 9 stands beside it at the top
  // level and must not be picked up, because the state getters read inside "State".
  ASSERT_EQ(Answer(R"({"State":null,"MainStateCode":9})"), 0);
  EXPECT_EQ(op.GetMainStateCode(), 0);
  EXPECT_STREQ(op.GetMainStateDescription(), "");
  EXPECT_STREQ(op.GetId(), "");  // a missing key of a held record: empty text
  EXPECT_EQ(op.GetNumberOfHistory(), 0u);
  EXPECT_EQ(op.GetHistory_MainStateCode(0), 0);

  // Values are not converted from text: "3", "12.5" and "true" give 0, 0.0 and false. The number
  // 4.0 does count as the integer 4, and a null list counts as an empty one.
  ASSERT_EQ(Answer(R"({"Id":"x","State":{"MainStateCode":"3","SubStateCode":4.0},"CurrentInterest":"12.5",
      "LastActionSuccessful":"true","StateHistory":[5,{"MainStateCode":2}],"BankTransactions":null})"),
            0);
  EXPECT_EQ(op.GetMainStateCode(), 0);
  EXPECT_EQ(op.GetSubStateCode(), 4);
  EXPECT_EQ(op.GetCurrentInterest(), 0.0);
  EXPECT_FALSE(op.GetLastActionSuccessful());
  ASSERT_EQ(op.GetNumberOfHistory(), 2u);  // an element that is no object is an entry of defaults
  EXPECT_EQ(op.GetHistory_MainStateCode(0), 0);
  // The entry exists, so its text is empty; a position past the end would give null.
  EXPECT_STREQ(op.GetHistory_MainStateDescription(0), "");
  EXPECT_EQ(op.GetHistory_MainStateCode(1), 2);
  EXPECT_EQ(op.GetNumberOfBankTransactions(), 0u);
}

// Such an answer costs the caller the record held so far. A call that fails with an error status
// is different: it keeps the earlier case.
TEST_F(MorvexCaseRecord, AnswersThatAreNoCaseGive898AndNoRecord) {
  const char* const answers[] = {
      "{}",                                          // no "State"
      "[]",                                          // no object
      R"({"Id":"x","State":{},"StateHistory":{}})",  // an object where a list stands
      R"({"Id":"x","State":{},"BankTransactions":{"a":1}})",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    // The full case is loaded again before each bad answer. Otherwise the null id would prove
    // nothing from the second round on, as the record would already be gone.
    ASSERT_EQ(Answer(kFullCase), 0);
    EXPECT_EQ(Answer(answer), 898);
    EXPECT_EQ(op.GetId(), nullptr);
    EXPECT_EQ(op.GetNumberOfHistory(), 0u);
  }
  // Checked after the loop, so one logged failure among the four is enough to pass.
  EXPECT_TRUE(LogHas("ZUKR_Morvex::CGetCase::_Call() [extract_json]"));
}

}  // namespace
}  // namespace morvex_test
