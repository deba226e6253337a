// Onboarding: the link of a 200 or 202 answer, 409 as "registered already", and the details
// body of the continuation.
#include <set>
#include <string>
#include <vector>

#include "services/receivables/factoring/factoring_fixture.h"

namespace factoring_test {
namespace {

using ZUKR_Factoring::CContinueOnboarding;
using ZUKR_Factoring::CStartOnboarding;

class Onboarding : public FactoringTest {};

struct AnswerCase {
  const char* name;
  Response answer;
  int expected;
  bool already;
  const wchar_t* url;
};

TEST_F(Onboarding, TheAnswerGivesALinkOrSaysTheCompanyIsRegistered) {
  const std::vector<AnswerCase> cases = {
      {"409", Response::Json(409, R"({"url":"https://x/ignored"})"), 0, true, L""},
      {"202 with a link", Response::Json(202, R"({"url":"https://onboard.example/s/1?\u00e5"})"), 0, false,
       L"https://onboard.example/s/1?\u00e5"},
      {"200 without a link", Response::Json(200, R"({"other":1})"), 0, false, L""},
      {"200 link not a text", Response::Json(200, R"({"url":5})"), 0, false, L""},
      {"202 not JSON", Response::Text(202, "<html/>", "text/html"), 898, false, L""},
      {"not onboarded", Response::Json(401, R"({"title":"CustomerNotOnboardedException"})"), 960, false, L""},
      {"201", Response::Json(201, R"({"url":"u"})"), 900, false, L""},
  };
  CStartOnboarding op;  // one object: each answer describes only the last call
  Authorize(op);
  EXPECT_STREQ(op.URL(), L"");
  EXPECT_FALSE(op.AlreadyOnboarded());
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(op.AlreadyOnboarded(), c.already);
    EXPECT_STREQ(op.URL(), c.url);
  }
  const RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/Onboarding/StartOnboarding");
  EXPECT_EQ(request.body, "");
}

TEST_F(Onboarding, A409ThenA200OnTheSameObject) {
  CContinueOnboarding op;
  Authorize(op);
  server.Enqueue(Response::Status(409));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_TRUE(op.AlreadyOnboarded());
  server.Enqueue(Response::Json(200, R"({"url":"https://next"})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_FALSE(op.AlreadyOnboarded());
  EXPECT_STREQ(op.URL(), L"https://next");
  EXPECT_EQ(LastRequest().target, "/api/v1/Onboarding/ContinueOnboarding");
}

TEST_F(Onboarding, TheDetailsBodyHoldsItsEightKeysAlways) {
  const std::set<std::string> keys = {"CountryCode", "BankAccount1", "BankAccount2", "Ssn",
                                      "FirstName",   "LastName",     "Email",        "Phone"};
  CContinueOnboarding op;
  Authorize(op);
  ASSERT_EQ(op.Call(), 0);
  web::json::value body = LastBody();
  std::set<std::string> sent;
  for (const auto& member : body.as_object()) {
    sent.insert(member.first);
    EXPECT_EQ(member.second.as_string(), "") << member.first;
  }
  EXPECT_EQ(sent, keys);

  op.CountryCode(L"SE");
  op.BankAccount1(L"1234-5");
  op.BankAccount2(L"6789-0");
  op.ContactSSN(L"19121212-1212");
  op.BirthPlace(L"G\u00f6teborg");  // kept, not sent
  op.FirstName(L"\u0141ukasz");
  op.LastName(L"Berg");
  op.Email(L"a@b.se");
  op.Phone(L"+46 70");
  ASSERT_EQ(op.Call(), 0);
  body = LastBody();
  EXPECT_EQ(body.size(), keys.size());
  EXPECT_EQ(body.at(U("CountryCode")).as_string(), "SE");
  EXPECT_EQ(body.at(U("BankAccount1")).as_string(), "1234-5");
  EXPECT_EQ(body.at(U("BankAccount2")).as_string(), "6789-0");
  EXPECT_EQ(body.at(U("Ssn")).as_string(), "19121212-1212");
  EXPECT_EQ(body.at(U("FirstName")).as_string(), "\xC5\x81ukasz");
  EXPECT_EQ(body.at(U("LastName")).as_string(), "Berg");
  EXPECT_EQ(body.at(U("Email")).as_string(), "a@b.se");
  EXPECT_EQ(body.at(U("Phone")).as_string(), "+46 70");
  EXPECT_EQ(LastRequest().body.find("teborg"), std::string::npos);
}

}  // namespace
}  // namespace factoring_test
