// The company operations of the debt-collection service: the API token from the user's
// credentials, whether the company is registered, and its registration or update.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <functional>
#include <string>
#include <vector>

#include "services/receivables/morvex/morvex_fixture.h"

namespace morvex_test {
namespace {

using ZUKR_Morvex::CGetApiToken;
using ZUKR_Morvex::CIsCompanyRegistered;
using ZUKR_Morvex::CRegisterCompany;
using ZUKR_Morvex::CUpdateCompany;

// Windows-1252: "Åsa" and "lösenord€".
const char kUser[] = "\xC5sa";
const char kPassword[] = "l\xF6senord\x80";
// The same password in UTF-8: F6 becomes C3 B6 and 80 becomes E2 82 AC. The euro sign matters,
// because byte 80 stands for it in Windows-1252 but not in Latin-1, so a conversion from Latin-1
// would fail here.
const char kPasswordUtf8[] = "l\xC3\xB6senord\xE2\x82\xAC";
const char kToken[] = "mx-token-0815";

class MorvexCompany : public MorvexTest {
 protected:
  // The operation is given the customer and the user name only. The password is stored separately
  // under that user name, and the call has to find it there.
  void LogIn(CGetApiToken& op) {
    op.SetCustomerId("C-17");
    op.SetUsername(kUser);
    StorePassword(kUser, kPassword);
  }

  // A template, so that registration and update are filled with the same inputs. The program data
  // is left out on purpose of the callers: a test that wants a request to be sent calls Identify
  // itself.
  template <class Company>
  static void FillRequired(Company& op) {
    op.SetUser_Name("Eva");
    op.SetUser_Email("eva@example.se");
    op.SetCity("Lund");
    op.SetCompanyName("Bolaget AB");
    op.SetCountryCode("SE");
    op.SetZipCode("22100");
    op.SetOrganisationNumber("556677-8899");
    op.SetBankgiroNumber("123-4567");
  }
};

TEST_F(MorvexCompany, TokenRequestSendsTheCredentialsInItsBody) {
  CGetApiToken op;
  LogIn(op);
  EXPECT_EQ(op.GetApiToken(), nullptr);
  server.Enqueue(Response::Json(200, std::string(R"({"ApiToken":")") + kToken + R"("})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetApiToken(), kToken);

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/company/GetApiToken");
  const web::json::value body = web::json::value::parse(request.body);
  ASSERT_TRUE(body.is_object());
  // Exactly three keys: an additional one in the body would fail here.
  EXPECT_EQ(body.size(), 3u);
  EXPECT_EQ(body.at(U("CustomerId")).as_string(), "C-17");
  EXPECT_EQ(body.at(U("Username")).as_string(), "\xC3\x85sa");
  EXPECT_EQ(body.at(U("Password")).as_string(), kPasswordUtf8);

  const std::string log = env.Log();
  // This comes first because the checks after it look for text that must be absent, and an empty
  // log would pass them without proving anything.
  EXPECT_NE(log.find("ZUKR_Morvex::CGetApiToken::_Call()"), std::string::npos);
  EXPECT_EQ(log.find(kPasswordUtf8), std::string::npos);
  EXPECT_EQ(log.find(kPassword), std::string::npos);
  EXPECT_EQ(log.find(kToken), std::string::npos);
}

// One operation is used throughout, and each step supplies what the step before was missing. The
// order is base URL (986), customer (998), user name (999) and stored password (997); only the
// last call gets through to the server.
TEST_F(MorvexCompany, TokenRequestChecksBaseUrlCustomerUserAndPasswordInOrder) {
  CGetApiToken op;
  ClearBaseUrl();
  EXPECT_EQ(op.Call(), 986);  // before any input is looked at
  env.SetBaseUrl("Morvex", server.Url());
  EXPECT_EQ(op.Call(), 998);
  op.SetCustomerId("C1");
  EXPECT_EQ(op.Call(), 999);
  op.SetUsername("nobody");
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(server.RequestCount(), 0u);
  StorePassword("nobody", "pw");
  EXPECT_EQ(op.Call(), 0);
}

// The refused login (979) deletes the stored password, so the second call stops with 997, the code
// for a missing password. The request count of 1 confirms that it was not sent.
TEST_F(MorvexCompany, LoginFailureRemovesTheRememberedPassword) {
  CGetApiToken op;
  LogIn(op);
  server.Enqueue(Response::Json(401, R"({"ErrorDescription":"Wrong"})", "Unauthorized"));
  EXPECT_EQ(op.Call(), 979);
  EXPECT_STREQ(op.GetErrorDescription(), "Wrong");
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(MorvexCompany, TokenAnswerWithoutTokenGivesEmptyTextAndAFailureKeepsIt) {
  CGetApiToken op;
  LogIn(op);
  server.Enqueue(Response::Json(200, R"({"Other":1})"));
  ASSERT_EQ(op.Call(), 0);
  // Null would mean that no token answer was read. Here one was read without the key, so the text
  // is there but empty.
  ASSERT_NE(op.GetApiToken(), nullptr);
  EXPECT_STREQ(op.GetApiToken(), "");

  server.Enqueue(Response::Json(200, R"({"ApiToken":"t1"})"));
  ASSERT_EQ(op.Call(), 0);
  // An error status leaves the token of the earlier success in place.
  server.Enqueue(Response::Json(500, "{}"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_STREQ(op.GetApiToken(), "t1");
  server.Enqueue(Response::Text(200, "t2", "text/plain"));
  EXPECT_EQ(op.Call(), 898);  // an unreadable success leaves no token
  EXPECT_EQ(op.GetApiToken(), nullptr);
}

// Only a JSON true gives true. The text "true", the number 1, a missing key and an array all give
// false, yet the call itself still returns 0, so a false result alone does not tell why.
TEST_F(MorvexCompany, IsRegisteredReadsOnlyAJsonBoolean) {
  struct Case {
    const char* body;
    bool expected;
  };
  const Case cases[] = {
      {R"({"IsRegistered":true})", true},
      {R"({"IsRegistered":false})", false},
      {R"({"IsRegistered":"true"})", false},
      {R"({"IsRegistered":1})", false},
      {R"({})", false},
      {R"([true])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // A new operation for each body, so that a true from an earlier row cannot carry over.
    CIsCompanyRegistered op;
    Identify(op);
    EXPECT_FALSE(op.GetIsRegistered());
    server.Enqueue(Response::Json(200, c.body));
    ASSERT_EQ(op.Call(), 0);
    EXPECT_EQ(op.GetIsRegistered(), c.expected);
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/api/v1/company/IsCompanyRegistered");
    EXPECT_TRUE(request.body.empty());
  }
}

// Each case clears one input of a complete company: the code of the first failing check.
TEST_F(MorvexCompany, CompanyChecksComeInOrderBeforeTheProgramData) {
  using Setter = bool (CRegisterCompany::*)(const char*);
  struct Case {
    std::vector<Setter> cleared;
    int expected;
  };
  // User inputs give 992, company inputs 991 and a missing giro number 990. The rows with two
  // cleared inputs show the order: email and city together give 992, so the user is checked before
  // the company.
  const std::vector<Case> cases = {
      {{&CRegisterCompany::SetUser_Name}, 992},
      {{&CRegisterCompany::SetUser_Email}, 992},
      {{&CRegisterCompany::SetCity}, 991},
      {{&CRegisterCompany::SetCompanyName}, 991},
      {{&CRegisterCompany::SetCountryCode}, 991},
      {{&CRegisterCompany::SetZipCode}, 991},
      {{&CRegisterCompany::SetOrganisationNumber}, 991},
      {{&CRegisterCompany::SetBankgiroNumber}, 990},
      {{&CRegisterCompany::SetBankgiroNumber, &CRegisterCompany::SetCity}, 991},  // the giro check is last
      {{&CRegisterCompany::SetUser_Email, &CRegisterCompany::SetCity}, 992},
      {{&CRegisterCompany::SetUser_Phone, &CRegisterCompany::SetUser_Fax, &CRegisterCompany::SetUser_Mobile,
        &CRegisterCompany::SetAddresslineMain, &CRegisterCompany::SetAddresslineCo},
       994},  // optional texts: no check; then the program name
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE(n);
    // Identify is not called, so a company that passes its own checks still ends with 994. The
    // last row relies on this to show that the optional texts are not checked.
    CRegisterCompany op;
    FillRequired(op);
    // An empty text counts as not set, which is how a filled input is taken back.
    for (Setter clear : cases[n].cleared) (op.*clear)("");
    EXPECT_EQ(op.Call(), cases[n].expected);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MorvexCompany, RegistrationBodyHoldsTheSetTextsAtTheirPlaces) {
  CRegisterCompany op;
  Identify(op);
  FillRequired(op);
  // Takes back the bankgiro number from FillRequired. The expected body has no such key, so a
  // cleared text is left out and not sent empty.
  op.SetBankgiroNumber("");
  op.SetPlusgiroNumber("98765-4");  // a plusgiro number alone passes
  op.SetUser_Phone("046-111");
  op.SetUser_Fax("046-222");
  // The literal is split after the F6 byte because the next letter, b, is also a hex digit and
  // would be read as part of the escape.
  op.SetCompanyName(
      "\xC5hus M\xF6"
      "bler AB");  // Windows-1252
  server.Enqueue(Response::Status(200));
  ASSERT_EQ(op.Call(), 0);

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/company/RegisterCompany");
  const web::json::value expected = web::json::value::parse(
      "{\"User\":{\"Name\":\"Eva\",\"Phone\":\"046-111\",\"Fax\":\"046-222\",\"Email\":\"eva@example.se\"},"
      "\"PlusgiroNumber\":\"98765-4\",\"City\":\"Lund\",\"CompanyName\":\"\xC3\x85hus M\xC3\xB6"
      "bler AB\","
      "\"CountryCode\":\"SE\",\"ZipCode\":\"22100\",\"OrganisationNumber\":\"556677-8899\"}");
  EXPECT_EQ(LastBody(), expected) << request.body;
}

TEST_F(MorvexCompany, UpdateSendsTheSameBodyByPut) {
  CUpdateCompany op;
  Identify(op);
  FillRequired(op);
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "PUT");
  EXPECT_EQ(request.target, "/api/v1/company/UpdateCompany");
  const web::json::value body = LastBody();
  // Only name and email were set, so the "User" object holds those two; phone, fax and mobile
  // leave no keys.
  EXPECT_EQ(body.at(U("User")).size(), 2u);
  EXPECT_EQ(body.at(U("BankgiroNumber")).as_string(), "123-4567");
  EXPECT_FALSE(body.has_field(U("PlusgiroNumber")));
  EXPECT_EQ(op.Call(), 0);  // inputs stay for the next call
  // The raw text is compared, so both calls must produce the same bytes.
  EXPECT_EQ(server.LastRequest().body, request.body);
}

TEST_F(MorvexCompany, SuccessAnswersOfTheRegistration) {
  struct Case {
    Response answer;
    int expected;
  };
  Response noType = Response::Status(200);
  noType.body = "{\"a\":1}";
  // What counts is whether the body can be read, not what it says. Text declared as text/plain and
  // broken JSON both give 898 although the status is 200, while an empty body and a status of 201
  // with any readable JSON are successes.
  const Case cases[] = {
      {Response::Status(200), 0},
      {Response::Json(201, R"({"Id":5})"), 0},
      {noType, 0},  // no Content-Type: not read as JSON, no failure
      {Response::Text(200, "OK", "text/plain"), 898},
      {Response::Json(200, "{broken"), 898},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.body);
    CRegisterCompany op;
    Identify(op);
    FillRequired(op);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.expected);
  }
  EXPECT_TRUE(LogHas("ZUKR_Morvex::CRegisterCompany::_Call() [extract_json]"));
}

}  // namespace
}  // namespace morvex_test
