// The annual-report submission service: requests, the version check without login and the
// validation record.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "ZUKRComm.h"
#include "support/credential_fixture.h"

namespace {

using namespace ZUKR_Orbel;
using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

// Calls the submission operations against a loopback server and compares method, path, body and
// headers, then result codes and parsed answers. Six of the seven operations need a login, which
// LogIn gives them before Call; the version check needs an address alone. The address is checked
// first, then the credentials one by one, and nothing is sent while one is missing.
constexpr const char* kSection = "Orbel";

class Submission : public zukr::test::CredentialFixture {
 protected:
  Submission() : CredentialFixture(kSection) {}
};

TEST_F(Submission, RequestsAsTheServiceSeesThem) {
  using Make = std::function<std::unique_ptr<ZUKRestBase>()>;
  // Holds a maker and not an object, so each row gets a fresh operation right before its call.
  // Rows without a setter show the defaults, such as an empty JSON object as body.
  struct Case {
    Make make;
    const char* method;
    const char* target;
    const char* body;
    bool login;
  } cases[] = {
      {[] {
         auto op = std::make_unique<CPreview>();
         // The byte \xC5 of the host's code page must arrive as the two UTF-8 bytes \xC3\x85.
         op->SetSerializedJson("{\"rapport\":\"\xC5r 2024\"}");
         return op;
       },
       "POST", "/preview", "{\"rapport\":\"\xC3\x85r 2024\"}", true},
      {[] { return std::make_unique<CPreview>(); }, "POST", "/preview", "{}", true},
      {[] {
         auto op = std::make_unique<CValidate>();
         // The space after the comma shows that the text is passed on as given, not parsed and
         // written anew.
         op->SetSerializedJson("[1, 2]");
         return op;
       },
       "POST", "/validate-towards-bolagsverket", "[1, 2]", true},
      {[] { return std::make_unique<CCreateSubmission>(); }, "POST", "/submission", "{}", true},
      {[] {
         auto op = std::make_unique<CGetSubmissionStatus>();
         op->SetSubmissionId("s/1");
         return op;
       },
       "GET", "/submission/s%2F1", "", true},
      {[] {
         auto op = std::make_unique<CAcceptAgreement>();
         op->SetVersion("2.1");
         return op;
       },
       "PUT", "/validate-towards-bolagsverket/accept/2.1", "", true},
      {[] {
         auto op = std::make_unique<CAcceptAgreementSubmission>();
         // With its slash encoded the id stays one path segment and cannot climb out of
         // /submission/accept/.
         op->SetSubmissionId("../x");
         return op;
       },
       "PUT", "/submission/accept/..%2Fx", "", true},
      {[] { return std::make_unique<CAcceptAgreementSubmission>(); }, "PUT", "/submission/accept/", "", true},
      {[] { return std::make_unique<CCheckPlentaVersion>(); }, "GET",
       "/supportedversions/checkplentaversion?taxonomyVersion=&templateVersion=", "", false},
      {[] {
         auto op = std::make_unique<CCheckPlentaVersion>();
         op->SetTaxonomyVersion("2.1&x=1");
         op->SetTemplateVersion("k2 a");
         return op;
       },
       "GET", "/supportedversions/checkplentaversion?taxonomyVersion=2.1%26x%3D1&templateVersion=k2%20a", "", false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<ZUKRestBase> op = c.make();
    // The cast to a reference throws if the operation takes no credentials, so the login flag has
    // to be right for each row.
    if (c.login) LogIn(dynamic_cast<ZUKRCredentialOperation&>(*op));
    server.Enqueue(Response::Json(200, "{}"));
    ASSERT_EQ(op->Call(), 0) << c.target;
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.method, c.method) << c.target;
    EXPECT_EQ(request.target, c.target);
    EXPECT_EQ(request.body, c.body) << c.target;
    EXPECT_EQ(request.HasHeader("Authorization"), c.login) << c.target;
    EXPECT_EQ(request.HasHeader("CustomerId"), c.login) << c.target;
    if (c.login) {
      EXPECT_EQ(request.HeaderValue("CustomerId"), "C-1");
    }
  }
  const std::string log = env.Log();
  for (const char* name : {"CPreview", "CValidate", "CCreateSubmission", "CGetSubmissionStatus", "CAcceptAgreement",
                           "CAcceptAgreementSubmission", "CCheckPlentaVersion"})
    EXPECT_NE(log.find(std::string("ZUKR_Orbel::") + name + "::_Call();HttpStatus: 200"), std::string::npos) << name;
}

TEST_F(Submission, VersionCheckNeedsOnlyTheBaseUrlAndKeepsThePassword) {
  env.SetBaseUrl(kSection, "");
  CCheckPlentaVersion check;
  EXPECT_EQ(check.Call(), 986);
  env.SetBaseUrl(kSection, server.Url());
  server.Enqueue(Response::Text(200, "supported", "text/plain"));
  EXPECT_EQ(check.Call(), 0);
  EXPECT_STREQ(check.GetResult(), "supported");

  // "Unauthorized" is a token failure here, and no stored password is touched.
  CPreview preview;
  // Logged in before the 401 below, so that there is a password which the version check could
  // lose.
  LogIn(preview);
  server.Enqueue(Response::Json(401, "{}", "Unauthorized"));
  EXPECT_EQ(check.Call(), 971);
  EXPECT_STREQ(check.GetResult(), "supported");
  server.Enqueue(Response::Text(200, "ok", "text/plain"));
  // Success without a new login proves that the password is still there.
  EXPECT_EQ(preview.Call(), 0);

  // The same answer to an operation with a login gives 979 and costs it the password: the next
  // call stops at 997, the result for a missing password.
  server.Enqueue(Response::Json(401, "{}", "Unauthorized"));
  EXPECT_EQ(preview.Call(), 979);
  EXPECT_EQ(preview.Call(), 997);
}

TEST_F(Submission, CredentialOrderAndNothingSent) {
  env.SetBaseUrl(kSection, "");
  // At each step the later inputs are missing too, so the codes show the order of the checks:
  // address 986, customer id 998, user name 999, password 997.
  CAcceptAgreement op;
  EXPECT_EQ(op.Call(), 986);
  env.SetBaseUrl(kSection, server.Url());
  EXPECT_EQ(op.Call(), 998);
  op.SetCustomerId("C");
  EXPECT_EQ(op.Call(), 999);
  op.SetUsername("u");
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(Submission, FailedCallKeepsThePreviousResult) {
  CCreateSubmission op;
  LogIn(op);
  server.Enqueue(Response::Json(400, "{}", "Something"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_EQ(op.GetResult(), nullptr);
  // A 201 counts as success and gives 0; its text then outlives the refused call after it.
  server.Enqueue(Response::Json(201, R"({"id":"s1"})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetResult(), R"({"id":"s1"})");
  server.Enqueue(Response::Json(400, "{}", "Something"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_STREQ(op.GetResult(), R"({"id":"s1"})");
}

TEST_F(Submission, MovedServiceIsLookedUpAgain) {
  // The address comes without a closing slash and is read back with one.
  directory.Enqueue(DirectoryEntry("BaseUrl.Orbel.Api.V1", "http://127.0.0.1:1/orbel"));
  CCheckPlentaVersion op;
  server.Enqueue(Response::Json(404, "{}"));
  EXPECT_EQ(op.Call(), 985);
  char stored[128] = {};
  ZUKROrbelMiscFunc::GetBaseUrl(stored, sizeof stored);
  EXPECT_STREQ(stored, "http://127.0.0.1:1/orbel/");
}

TEST_F(Submission, ValidationRecord) {
  CValidate op;
  // Before the first answer the getters must work without a record: texts are null, numbers 0,
  // flags false, and index 0 is already out of range.
  EXPECT_EQ(op.GetNumberOfValidationResponses(), 0u);
  EXPECT_EQ(op.GetCode(0), nullptr);
  EXPECT_EQ(op.GetType(0), 0);
  EXPECT_EQ(op.GetErrorCode(), 0);
  EXPECT_EQ(op.GetErrorMessage(), nullptr);
  EXPECT_EQ(op.GetErrorDetails(), nullptr);
  EXPECT_FALSE(op.IsUserAgreementAccepted());
  EXPECT_EQ(op.GetUserAgreementVersion(), nullptr);
  EXPECT_EQ(op.GetUserAgreementText(), nullptr);
  LogIn(op);
  server.Enqueue(Response::Json(200, R"({"error":3,"userAgreementAccepted":true,"errorDetails":"d",
      "errorMessage":"Fel \u00e5r","userAgreementVersion":"2.1","userAgreementText":"Villkor",
      "results":[{"code":"R1","text":"Saknas","type":2},{"code":"R2"},"x"]})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetErrorCode(), 3);
  EXPECT_TRUE(op.IsUserAgreementAccepted());
  EXPECT_STREQ(op.GetErrorDetails(), "d");
  EXPECT_STREQ(op.GetErrorMessage(), "Fel \xE5r");
  EXPECT_STREQ(op.GetUserAgreementVersion(), "2.1");
  EXPECT_STREQ(op.GetUserAgreementText(), "Villkor");
  ASSERT_EQ(op.GetNumberOfValidationResponses(), 3u);
  EXPECT_STREQ(op.GetCode(0), "R1");
  EXPECT_STREQ(op.GetText(0), "Saknas");
  EXPECT_EQ(op.GetType(0), 2);
  // A field missing from an existing entry is an empty text; an index past the end gives null.
  EXPECT_STREQ(op.GetText(1), "");
  EXPECT_EQ(op.GetType(1), 0);
  EXPECT_STREQ(op.GetCode(2), "");
  EXPECT_EQ(op.GetCode(3), nullptr);
  EXPECT_EQ(op.GetText(3), nullptr);
  EXPECT_EQ(op.GetType(3), 0);

  // A 200 that is no JSON drops the whole record, so the message read above is gone.
  server.Enqueue(Response::Text(200, "ok", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetErrorMessage(), nullptr);
  EXPECT_TRUE(LogHas("ZUKR_Orbel::CValidate::_Call() [extract_string]"));
}

TEST_F(Submission, ValidationMistypedFields) {
  // A field of the wrong type counts as missing and does not fail the call: "3" gives error 0, the
  // number 1 is not true, and an object in place of the list gives no results. A fraction is cut,
  // 2.5 to 2.
  struct Case {
    const char* body;
    int error;
    bool accepted;
    unsigned int results;
    int type0;
  } cases[] = {
      {R"({"error":"3","userAgreementAccepted":"true"})", 0, false, 0, 0},
      {R"({"error":2.5,"userAgreementAccepted":1,"results":{"code":"x"}})", 2, false, 0, 0},
      {R"({"error":1e20,"results":null})", INT_MIN, false, 0, 0},
      {R"({"results":[{"type":"2"},{"type":1e20}]})", 0, false, 2, 0},
      {R"({"results":[{"type":-4}]})", 0, false, 1, -4},
  };
  for (const Case& c : cases) {
    CValidate op;
    LogIn(op);
    server.Enqueue(Response::Json(200, c.body));
    ASSERT_EQ(op.Call(), 0) << c.body;
    EXPECT_EQ(op.GetErrorCode(), c.error) << c.body;
    EXPECT_EQ(op.IsUserAgreementAccepted(), c.accepted) << c.body;
    EXPECT_EQ(op.GetNumberOfValidationResponses(), c.results) << c.body;
    EXPECT_EQ(op.GetType(0), c.type0) << c.body;
  }
}

}  // namespace
