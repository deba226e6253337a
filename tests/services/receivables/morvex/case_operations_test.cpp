// The operations on one case and the case list: each request as the server saw it, the
// checks in their order, the answers, and the query values kept whole.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "services/receivables/morvex/morvex_fixture.h"

namespace morvex_test {
namespace {

using namespace ZUKR_Morvex;

// The query value of name in a request target, percent-decoded as a server does.
std::string QueryValue(const std::string& target, const std::string& name) {
  const std::size_t query = target.find('?');
  if (query == std::string::npos) return "<none>";
  std::string rest = target.substr(query + 1);
  std::size_t found = 0;
  std::string value = "<none>";
  // The bound is <= so that an empty last piece is still looked at. For "a=1&b=2" (7 characters)
  // the pieces start at 0 and 4; the second ends at 7, start becomes 8 and the loop stops.
  for (std::size_t start = 0; start <= rest.size();) {
    std::size_t end = rest.find('&', start);
    if (end == std::string::npos) end = rest.size();
    const std::string pair = rest.substr(start, end - start);
    // The '=' is part of the comparison, so "caseId" does not match a parameter "caseIdentity=1".
    // Letter case counts too: "paymentDate" would not find "PaymentDate".
    if (pair.compare(0, name.size() + 1, name + "=") == 0) {
      ++found;
      value.clear();
      const std::string raw = pair.substr(name.size() + 1);
      for (std::size_t i = 0; i < raw.size(); ++i) {
        // An escape is decoded only when two characters follow the '%'. In "%2B" (size 3) i + 2 is
        // 2, so it becomes '+'; a cut-off "%2" at the end stays as it is. The two digits are
        // skipped by i += 2 and the loop's own ++i.
        if (raw[i] == '%' && i + 2 < raw.size()) {
          value.push_back(static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16)));
          i += 2;
        } else {
          // A bare '+' reads as a space, as in form encoding. A time offset sent unescaped as
          // "+02:00" would therefore come back as " 02:00" and fail the comparison.
          value.push_back(raw[i] == '+' ? ' ' : raw[i]);
        }
      }
    }
    start = end + 1;
  }
  if (found == 0) return "<none>";
  // A parameter sent twice does not pass as its last value: it gives "<2 values>", which no
  // expected value in these tests equals.
  return found == 1 ? value : "<" + std::to_string(found) + " values>";
}

// Unless a test enqueues something else, a request here is answered with 200 and the full case. An
// enqueued response is taken before this handler, which is how single calls are made to fail.
class MorvexCaseOperations : public MorvexTest {
 protected:
  void SetUp() override {
    MorvexTest::SetUp();
    server.SetHandler([](const RecordedRequest&) { return Response::Json(200, kFullCase); });
  }
};

// One row of the request table. The factory returns the base class pointer, so operations of
// different types fit one vector. It sets the inputs only; the loop adds the program data.
struct RequestCase {
  const char* name;
  std::function<std::unique_ptr<ZUKRCReturnsCaseInfo>()> make;
  const char* method;
  const char* target;
  const char* body;  // null: none
};

// The GET and PUT operations put their inputs in the query and the POST operations put them in a
// JSON body. The target is compared as one string, so the order of the parameters and the letter
// case of their names are fixed as well.
TEST_F(MorvexCaseOperations, EachRequestAsTheServerSawIt) {
  const std::vector<RequestCase> cases = {
      {"get",
       [] {
         auto op = std::make_unique<CGetCase>();
         op->SetCaseId("A1");
         return op;
       },
       "GET", "/api/v1/case/GetCase?caseId=A1", nullptr},
      {"cancel",
       [] {
         auto op = std::make_unique<CCancelCase>();
         op->SetCaseId("A1");
         return op;
       },
       "PUT", "/api/v1/case/CancelCase?caseId=A1", nullptr},
      {"subsequent monitoring",
       [] {
         auto op = std::make_unique<CSendToSubsequentMonitoring>();
         op->SetCaseId("A1");
         return op;
       },
       "PUT", "/api/v1/case/SendToSubsequentMonitoring?caseId=A1", nullptr},
      {"enforcement authority, case id only",
       [] {
         // With no organisation number set, the body must lack the key altogether; an empty
         // "OrganisationNumber" would make the comparison fail.
         auto op = std::make_unique<CSendToEnforcementAuthority>();
         op->SetCaseId("A1");
         return op;
       },
       "POST", "/api/v1/case/SendToEnforcementAuthority", R"({"CaseId":"A1"})"},
      {"enforcement authority with organisation number",
       [] {
         auto op = std::make_unique<CSendToEnforcementAuthority>();
         op->SetCaseId("A1");
         op->SetOrganisationNumber("556677-8899");
         return op;
       },
       "POST", "/api/v1/case/SendToEnforcementAuthority", R"({"CaseId":"A1","OrganisationNumber":"556677-8899"})"},
      {"debt collection",
       [] {
         auto op = std::make_unique<CSendToDebtCollection>();
         op->SetCaseId("A1");
         op->SetOrganisationNumber("556677-8899");
         return op;
       },
       "POST", "/api/v1/case/SendToDebtCollection", R"({"CaseId":"A1","OrganisationNumber":"556677-8899"})"},
      {"due date",
       [] {
         auto op = std::make_unique<CUpdateDueDate>();
         op->SetCaseId("A1");
         op->SetNewDueDate("2024-05-31");
         return op;
       },
       "PUT", "/api/v1/case/UpdateDueDate?caseId=A1&newDueDate=2024-05-31", nullptr},
      {"payment",
       [] {
         auto op = std::make_unique<CRegisterPayment>();
         op->SetCaseId("A1");
         op->SetPaymentDate("2024-06-01");
         // Amounts travel as text with two decimals, so 250.0 is expected as "250.00" in the
         // query.
         op->SetPaidAmount(250.0);
         return op;
       },
       "PUT", "/api/v1/case/RegisterPayment?caseId=A1&PaymentDate=2024-06-01&PaidAmount=250.00", nullptr},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZUKRCReturnsCaseInfo> op = c.make();
    // Without the program data the call would stop with 994 and send nothing.
    Identify(*op);
    // A fatal check, because after a failed call LastRequest() would not show the request of this
    // operation.
    ASSERT_EQ(op->Call(), 0);
    EXPECT_STREQ(op->GetId(), "case-1");  // every one answers with the case
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.target, c.target);
    EXPECT_EQ(request.HeaderValue("ApiToken"), "tok-4711");
    if (c.body) {
      // Both sides are parsed first, so differences in spacing do not matter. The raw text is
      // printed only when the check fails.
      EXPECT_EQ(web::json::value::parse(request.body), web::json::value::parse(c.body)) << request.body;
    } else {
      EXPECT_TRUE(request.body.empty()) << request.body;
    }
  }
}

// One row of the check table. Each call builds its own operation, so no input leaks from one row
// into the next.
struct CheckCase {
  const char* name;
  std::function<int()> call;
  int expected;
};

// Where a row leaves out more than one input, the code it expects shows which check runs first.
// The codes are shared between operations: 992 stands for a missing case id here and also for the
// missing time of the case list.
TEST_F(MorvexCaseOperations, ChecksComeInTheirOrder) {
  // NaN compares false with every number, so a plain "amount <= 0" would let it through. The row
  // with this value makes sure it is refused with 990 all the same.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A null argument means that the setter is not called at all. The rows using this helper fix the
  // order: with nothing set the date is reported (991), with only the date set the amount comes
  // next (990), and a good amount leads to the case id (992). An amount must be finite and above
  // zero.
  auto payment = [](const char* caseId, const char* date, double amount, bool program = true) {
    CRegisterPayment op;
    if (program) Identify(op);
    if (caseId) op.SetCaseId(caseId);
    if (date) op.SetPaymentDate(date);
    op.SetPaidAmount(amount);
    return op.Call();
  };
  const std::vector<CheckCase> cases = {
      {"get without case id",
       [] {
         CGetCase op;
         Identify(op);
         return op.Call();
       },
       992},
      {"cancel without case id",
       [] {
         CCancelCase op;
         Identify(op);
         return op.Call();
       },
       992},
      {"monitoring without case id",
       [] {
         CSendToSubsequentMonitoring op;
         Identify(op);
         return op.Call();
       },
       992},
      {"enforcement without case id",
       [] {
         CSendToEnforcementAuthority op;
         Identify(op);
         return op.Call();
       },
       992},
      {"case id before program data",
       [] {
         // Both the case id and the program data are missing; 992 shows that the case id is
         // checked first. The next row sets the id and gets 994.
         CGetCase op;
         return op.Call();
       },
       992},
      {"program data after the case id",
       [] {
         CGetCase op;
         op.SetCaseId("A1");
         return op.Call();
       },
       994},
      {"debt collection with a case id only",
       [] {
         // Unlike the enforcement authority, which accepts a case id alone, debt collection needs
         // the organisation number and answers 991 without it.
         CSendToDebtCollection op;
         Identify(op);
         op.SetCaseId("A1");
         return op.Call();
       },
       991},
      {"debt collection without case id",
       [] {
         CSendToDebtCollection op;
         Identify(op);
         op.SetOrganisationNumber("1");
         return op.Call();
       },
       992},
      {"due date missing first",
       [] {
         // The date and the case id are both missing, and 991 shows that the date is checked
         // first. Once the date is set, as in the next row, the case id is reported with 992.
         CUpdateDueDate op;
         Identify(op);
         return op.Call();
       },
       991},
      {"due date without case id",
       [] {
         CUpdateDueDate op;
         Identify(op);
         op.SetNewDueDate("2024-05-31");
         return op.Call();
       },
       992},
      {"payment date first", [&] { return payment(nullptr, nullptr, 0.0); }, 991},
      {"payment of 0.0", [&] { return payment(nullptr, "2024-06-01", 0.0); }, 990},
      {"payment negative", [&] { return payment("A1", "2024-06-01", -10.0); }, 990},
      {"payment NaN", [&] { return payment("A1", "2024-06-01", nan); }, 990},
      {"payment infinite", [&] { return payment("A1", "2024-06-01", std::numeric_limits<double>::infinity()); }, 990},
      {"payment without case id", [&] { return payment(nullptr, "2024-06-01", 1.0); }, 992},
      {"payment without program data", [&] { return payment("A1", "2024-06-01", 1.0, false); }, 994},
      {"case list without time",
       [] {
         CGetCases op;
         Identify(op);
         return op.Call();
       },
       992},
      {"case list without program data",
       [] {
         CGetCases op;
         op.SetChangedSinceUtc("2024-01-01");
         return op.Call();
       },
       994},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.expected);
  }
  // No row may reach the server: a failed check ends the call before anything is sent.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MorvexCaseOperations, QueryValuesArriveAsSet) {
  CUpdateDueDate due;
  Identify(due);
  // The id holds characters with a meaning in a query. Sent unescaped, its '&' would end the
  // value, and QueryValue would return "A".
  due.SetCaseId("A&B 1=2");
  due.SetNewDueDate("2024-05-31T00:00:00+02:00");
  ASSERT_EQ(due.Call(), 0);
  std::string target = server.LastRequest().target;
  EXPECT_EQ(QueryValue(target, "caseId"), "A&B 1=2") << target;
  EXPECT_EQ(QueryValue(target, "newDueDate"), "2024-05-31T00:00:00+02:00") << target;
  // The raw target is counted, not the decoded one: the '&' inside the case id must be escaped,
  // which leaves just the one between the two parameters.
  EXPECT_EQ(std::count(target.begin(), target.end(), '&'), 1) << target;  // two parameters, no more

  CRegisterPayment payment;
  Identify(payment);
  payment.SetCaseId("A&B 1=2");
  payment.SetPaymentDate("2024-06-01T10:00:00+02:00");
  // The third decimal is rounded, not cut off: 1234.567 must arrive as "1234.57".
  payment.SetPaidAmount(1234.567);
  ASSERT_EQ(payment.Call(), 0);
  target = server.LastRequest().target;
  EXPECT_EQ(QueryValue(target, "caseId"), "A&B 1=2");
  EXPECT_EQ(QueryValue(target, "PaymentDate"), "2024-06-01T10:00:00+02:00");
  EXPECT_EQ(QueryValue(target, "PaidAmount"), "1234.57");

  CGetCases cases;
  Identify(cases);
  cases.SetChangedSinceUtc("2024-01-01T00:00:00+02:00");
  // The handler's answer is a single case object, which the case list refuses with 898, so this
  // call needs a list of its own.
  server.Enqueue(Response::Json(200, "[]"));
  ASSERT_EQ(cases.Call(), 0);
  target = server.LastRequest().target;
  // rfind with position 0 can match only at the start, which makes this a test for the prefix.
  EXPECT_EQ(target.rfind("/api/v1/case/GetCases?changedSinceUtc=", 0), 0u) << target;
  EXPECT_EQ(QueryValue(target, "changedSinceUtc"), "2024-01-01T00:00:00+02:00") << target;
}

TEST_F(MorvexCaseOperations, AFailedCaseCallKeepsTheEarlierCaseAndFillsTheErrorRecord) {
  CGetCase op;
  Identify(op);
  op.SetCaseId("A1");
  ASSERT_EQ(op.Call(), 0);
  // The third argument decides the result: "CaseNotFound" becomes 959 instead of the plain status
  // 404. Below, "NotAllowedForCurrentState" turns a 409 into 958.
  server.Enqueue(
      Response::Json(404, R"({"CorrelationId":"c-9","ErrorDescription":"Inget \u00e4rende"})", "CaseNotFound"));
  EXPECT_EQ(op.Call(), 959);
  EXPECT_STREQ(op.GetId(), "case-1");
  // The answer carries the letter as a JSON escape, and the getter returns it as the single
  // Windows-1252 byte E4.
  EXPECT_STREQ(op.GetErrorDescription(), "Inget \xE4rende");
  EXPECT_EQ(directory.RequestCount(), 0u);

  // This operation has had no successful call, so there is no earlier case to keep and its id
  // stays null.
  CCancelCase cancel;
  Identify(cancel);
  cancel.SetCaseId("A1");
  server.Enqueue(Response::Json(409, "{}", "NotAllowedForCurrentState"));
  EXPECT_EQ(cancel.Call(), 958);
  EXPECT_EQ(cancel.GetId(), nullptr);
}

// The first index is the row in the list and the second the entry within that row's history or
// bank transactions. An index past the end gives null for texts and zero for numbers and counts,
// as the checks below show for both levels.
TEST_F(MorvexCaseOperations, CaseListRowsAndTheirEntries) {
  CGetCases op;
  Identify(op);
  op.SetChangedSinceUtc("2024-01-01");
  EXPECT_EQ(op.GetNumberOfCaseInfo(), 0u);
  EXPECT_EQ(op.GetId(0), nullptr);

  server.Enqueue(Response::Json(200, "[]"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfCaseInfo(), 0u);

  // The full case is wrapped into an array beside a second one that has only an id and a state, so
  // the two rows can be told apart and the second has no entries.
  server.Enqueue(
      Response::Json(200, std::string("[") + kFullCase + R"(,{"Id":"case-2","State":{"MainStateCode":9}}])"));
  ASSERT_EQ(op.Call(), 0);
  ASSERT_EQ(op.GetNumberOfCaseInfo(), 2u);
  EXPECT_STREQ(op.GetId(0), "case-1");
  EXPECT_STREQ(op.GetId(1), "case-2");
  EXPECT_EQ(op.GetMainStateCode(0), 3);
  EXPECT_EQ(op.GetMainStateCode(1), 9);
  EXPECT_STREQ(op.GetMainStateDescription(0), "P\xE5minnelse");
  EXPECT_DOUBLE_EQ(op.GetCurrentInterest(0), 12.75);
  EXPECT_TRUE(op.GetLastActionSuccessful(0));
  EXPECT_EQ(op.GetNumberOfHistory(0), 2u);
  EXPECT_EQ(op.GetHistory_StatusOrderNumber(0, 1), 6);
  EXPECT_STREQ(op.GetHistory_MainStateDescription(0, 0), "Registrerad");
  EXPECT_EQ(op.GetHistory_MainStateDescription(1, 0), nullptr);  // a row without history
  // Row 0 has two history entries, 0 and 1, so entry 2 is the first one past the end.
  EXPECT_EQ(op.GetHistory_MainStateDescription(0, 2), nullptr);
  EXPECT_EQ(op.GetNumberOfBankTransactions(0), 1u);
  EXPECT_STREQ(op.GetBankTransaction_Reference(0, 0), "OCR-1");
  EXPECT_DOUBLE_EQ(op.GetBankTransaction_AmountInterest(0, 0), 3.5);
  EXPECT_EQ(op.GetBankTransaction_Reference(0, 1), nullptr);
  EXPECT_EQ(op.GetNumberOfErrors(0), 0u);
  // Past the last row.
  EXPECT_EQ(op.GetId(2), nullptr);
  EXPECT_EQ(op.GetNumberOfHistory(5), 0u);
  EXPECT_EQ(op.GetNumberOfErrors(5), 0u);
  EXPECT_EQ(op.GetError_ErrorCode(5, 0), 0);
  EXPECT_EQ(op.GetCurrentInterest(5), 0.0);

  // A failed call keeps the list; a second success replaces it.
  server.Enqueue(Response::Json(500, "{}"));
  // With no error text beside the status, the HTTP status itself is the return code.
  EXPECT_EQ(op.Call(), 500);
  EXPECT_EQ(op.GetNumberOfCaseInfo(), 2u);
  server.Enqueue(Response::Json(200, R"([{"Id":"case-3","State":{}}])"));
  ASSERT_EQ(op.Call(), 0);
  // The count goes from 2 to 1, not to 3: rows are not added to those of the earlier call.
  ASSERT_EQ(op.GetNumberOfCaseInfo(), 1u);
  EXPECT_STREQ(op.GetId(0), "case-3");
}

TEST_F(MorvexCaseOperations, CaseListAnswersThatAreNoList) {
  struct Case {
    const char* name;
    Response answer;
    int code;
  };
  Response empty = Response::Status(200);
  // JSON null and an empty body count as a successful list without rows, while another JSON type
  // gives 898. One element without "State" makes the whole list fail; the valid row before it is
  // not kept either.
  const std::vector<Case> cases = {
      {"an object", Response::Json(200, kFullCase), 898},
      {"a case without State", Response::Json(200, R"([{"Id":"a","State":{}},{"Id":"b"}])"), 898},
      {"a number", Response::Json(200, "5"), 898},
      {"null", Response::Json(200, "null"), 0},
      {"an empty body without Content-Type", empty, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGetCases op;
    Identify(op);
    op.SetChangedSinceUtc("2024-01-01");
    // A first good call puts one row in the list. The count of 0 afterwards then proves that the
    // second answer removed it, in contrast to a status of 500, which leaves the rows in place.
    server.Enqueue(Response::Json(200, R"([{"Id":"old","State":{}}])"));
    ASSERT_EQ(op.Call(), 0);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.code);
    EXPECT_EQ(op.GetNumberOfCaseInfo(), 0u);
    EXPECT_EQ(op.GetId(0), nullptr);
  }
  // Looked up once after the loop, so it shows that at least one of the unreadable answers was
  // logged with the method and the step that failed.
  EXPECT_TRUE(LogHas("ZUKR_Morvex::CGetCases::_Call() [extract_json]"));
}

}  // namespace
}  // namespace morvex_test
