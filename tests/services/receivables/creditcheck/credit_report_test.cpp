// Credit reports and complaints: the six kinds as paths and subject keys, and the report's
// three levels read with each index checked at its own level.
#include <string>
#include <vector>

#include "services/receivables/creditcheck/creditcheck_fixture.h"

namespace creditcheck_test {
namespace {

using ZUKR_CreditCheck::CGetCC;

// Checks CGetCC from both ends: what the constructor's flags and the subject put into the request,
// and what the getters make of the answer. A test prepares an operation, calls it with a subject
// and reads the recorded request or the getters. The operation keeps its last report and error
// record between calls, so the steps inside a test depend on their order: a failed or refused call
// is judged by what it leaves of the earlier answer.
class CreditReport : public CreditCheckTest {};

struct KindCase {
  // The flags stand in the order of the constructor's arguments. For a person bankId changes
  // nothing, so those rows come in pairs with one operation; for a company it adds the BankID
  // ending.
  bool complaint, person, bankId;
  const char* operation;
  const char* subjectKey;
};

TEST_F(CreditReport, TheConstructorChoosesTheOperationAndTheSubjectKey) {
  const std::vector<KindCase> cases = {
      {false, false, false, "CreditCheckForCompany", "CompleteCompanyNumber"},
      {true, false, false, "ComplaintForCompany", "CompleteCompanyNumber"},
      {false, false, true, "CreditCheckForCompanyBankID", "CompleteCompanyNumber"},
      {true, false, true, "ComplaintForCompanyBankID", "CompleteCompanyNumber"},
      {false, true, false, "CreditCheckForPersonBankID", "EncryptedPersonNumber"},
      {false, true, true, "CreditCheckForPersonBankID", "EncryptedPersonNumber"},
      {true, true, false, "ComplaintForPersonBankID", "EncryptedPersonNumber"},
      {true, true, true, "ComplaintForPersonBankID", "EncryptedPersonNumber"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.operation);
    CGetCC op(c.complaint, c.person, c.bankId);
    Prepare(op);
    op.SubjectIdNumber(L"\u0141-5561234567");
    ASSERT_EQ(op.Call(), 0);
    EXPECT_EQ(LastRequest().target, std::string("/") + c.operation + "?customerId=C%201%262");
    const web::json::value body = LastBody();
    // Three common texts and the subject key make four; a second subject key or a customer id
    // repeated in the body would make five.
    EXPECT_EQ(body.size(), 4u);
    EXPECT_EQ(body.at(c.subjectKey).as_string(), "\xC5\x81-5561234567");
  }
}

TEST_F(CreditReport, TheReportIsReadLevelByLevel) {
  // Two tables, three records and four fields: the counts differ so that an index checked against
  // the wrong level shows. Record 2 is valid although there is no table 2, and field 3 is valid
  // although there is no record 3.
  const std::string fields = R"([{"Value":"v0","Name":"n0","Label":"l0","IsInternal":true},
      {"Value":"v1","Name":"n1","Label":"l1","IsInternal":"true"},{"Value":2,"Name":null},{}])";
  const std::string answer = R"({"Tables":[{"Name":"First","Label":"Ett","IsInternal":"true"},
      {"Name":"Second","Label":"Tv\u00e5","IsInternal":true,"Records":[{"Fields":)" +
                             fields + R"(},{"Fields":)" + fields + R"(},{"Fields":)" + fields + "}]}]}";
  server.Enqueue(Response::Json(200, answer));
  CGetCC op(false, false, false);
  Prepare(op);
  op.SubjectIdNumber(L"5561234567");
  ASSERT_EQ(op.Call(), 0);

  EXPECT_EQ(op.GetNumberOfTables(), 2u);
  EXPECT_STREQ(op.Table_Name(0), L"First");
  EXPECT_FALSE(op.Table_IsInternal(0));     // a string
  EXPECT_EQ(op.GetNumberOfRecords(0), 0u);  // no "Records"
  EXPECT_STREQ(op.Table_Label(1), L"Tv\u00e5");
  EXPECT_TRUE(op.Table_IsInternal(1));
  EXPECT_EQ(op.GetNumberOfRecords(1), 3u);
  EXPECT_EQ(op.GetNumberOfFields(1, 2), 4u);
  EXPECT_STREQ(op.Field_Value(1, 2, 0), L"v0");
  EXPECT_STREQ(op.Field_Name(1, 2, 1), L"n1");
  EXPECT_STREQ(op.Field_Label(1, 0, 1), L"l1");
  EXPECT_TRUE(op.Field_IsInternal(1, 1, 0));
  EXPECT_FALSE(op.Field_IsInternal(1, 1, 1));  // a string
  EXPECT_STREQ(op.Field_Value(1, 0, 2), L"");  // a number
  EXPECT_STREQ(op.Field_Name(1, 0, 3), L"");

  // Out of range at each level.
  EXPECT_STREQ(op.Table_Name(2), L"");
  EXPECT_FALSE(op.Table_IsInternal(2));
  EXPECT_EQ(op.GetNumberOfRecords(2), 0u);
  EXPECT_EQ(op.GetNumberOfFields(1, 3), 0u);
  EXPECT_EQ(op.GetNumberOfFields(2, 0), 0u);
  EXPECT_STREQ(op.Field_Value(1, 3, 0), L"");
  EXPECT_STREQ(op.Field_Value(1, 2, 4), L"");
  EXPECT_STREQ(op.Field_Label(2, 0, 0), L"");
  EXPECT_FALSE(op.Field_IsInternal(1, 2, 4));

  // A transport failure leaves no report.
  server.Enqueue(Response::WithFault(zukr::test::Fault::CloseBeforeAnswer));
  // The connection closes without an answer, so the report read above must be gone and not pass
  // for the result of this call.
  EXPECT_NE(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfTables(), 0u);
  EXPECT_STREQ(op.Table_Name(0), L"");
}

TEST_F(CreditReport, AnErrorAnswerKeepsItsRecordAndReport) {
  // The body is parsed under a failed status too: error number 33 decides the result 905, and the
  // table next to it stays readable.
  server.Enqueue(Response::Json(400, R"({"errorCode":33,"Message":"Inte tillg\u00e4nglig","Tables":[{"Name":"T"}]})"));
  CGetCC op(false, true, false);
  Prepare(op);
  op.SubjectIdNumber(L"enc");
  EXPECT_EQ(op.Call(), 905);
  EXPECT_EQ(op.GetErr_ErrorCode(), 33);
  EXPECT_STREQ(op.GetErr_Message(), L"Inte tillg\u00e4nglig");
  EXPECT_EQ(op.GetNumberOfTables(), 1u);

  // A 991 leaves the report, the status and the reason phrase as they were.
  op.SubjectIdNumber(nullptr);
  EXPECT_EQ(op.Call(), 991);
  EXPECT_EQ(op.HttpStatus(), 400);
  EXPECT_STREQ(op.ReasonPhrase(), "Bad Request");
  EXPECT_EQ(op.GetNumberOfTables(), 1u);
}

}  // namespace
}  // namespace creditcheck_test
