// The signing service: login, requests, raw results and the document status.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/asyncrt_utils.h>
#include <cpprest/json.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "support/credential_fixture.h"

namespace {

using namespace ZUKR_Sign;
using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

constexpr const char* kSection = "Sign";

using zukr::test::BasicAuthorization;

class Signing : public zukr::test::CredentialFixture {
 protected:
  Signing() : CredentialFixture(kSection) {}
};

// Each call supplies one thing more, so the codes show the order of the checks: base URL (986),
// customer (998), user (999), password (997). None of these calls may reach the server.
TEST_F(Signing, BaseUrlFirstThenCustomerUserPassword) {
  env.SetBaseUrl(kSection, "");
  CHasAccessToOrganization op;
  EXPECT_EQ(op.Call(), 986);  // before any input check
  env.SetBaseUrl(kSection, server.Url());
  EXPECT_EQ(op.Call(), 998);
  op.SetCustomerId("C-1");
  EXPECT_EQ(op.Call(), 999);
  op.SetUsername("user");
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// The setters take Windows-1252 text, and the credentials are turned into UTF-8 before the Base64
// step. The byte E4 becomes C3 A4, and 80, the euro sign, becomes E2 82 AC.
TEST_F(Signing, BasicOfTheUtf8CredentialsAndTheCustomerId) {
  struct Case {
    const char* user;
    const char* password;
    std::string utf8;
  } cases[] = {{"user", "password", "user:password"},
               {"P\xE4r", "h\xE9mlig\x80", "P\xC3\xA4r:h\xC3\xA9mlig\xE2\x82\xAC"}};
  for (const Case& c : cases) {
    CHasAccessToOrganization op;
    op.SetCustomerId("C-1");
    op.SetUsername(c.user);
    ASSERT_TRUE(op.SetPassword(c.password, false));
    server.Enqueue(Response::Text(200, "true", "application/json"));
    ASSERT_EQ(op.Call(), 0);
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.HeaderValue("Authorization"), BasicAuthorization(c.utf8));
    EXPECT_EQ(request.HeaderValue("CustomerId"), "C-1");
    EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
    EXPECT_FALSE(request.HasHeader("ApiToken"));
    // Dropping the first six characters, "Basic ", leaves the Base64 part alone, so it is found in
    // the log even if it was written without the scheme. The plain password is looked for as well.
    ExpectNotLogged({BasicAuthorization(c.utf8).substr(6), c.password});
  }
}

// The operations have different types and setters, so each case builds its own one and hands it
// over as the common base class.
TEST_F(Signing, RequestsAsTheServiceSeesThem) {
  using Make = std::function<std::unique_ptr<ZUKRCredentialOperation>()>;
  struct Case {
    Make make;
    const char* method;
    const char* target;
    const char* body;
  } cases[] = {
      {[] {
         // The number is escaped as a query value: & becomes %26, = becomes %3D and the space %20.
         // Unescaped, the & would start a second parameter. The hyphen in the later case stays as
         // it is.
         auto op = std::make_unique<CHasAccessToOrganization>();
         op->SetOrgNo("55&66=7 8");
         return op;
       },
       "GET", "/hasaccesstoorganization?organizationNumber=55%2666%3D7%208", ""},
      {[] { return std::make_unique<CHasAccessToOrganization>(); }, "GET", "/hasaccesstoorganization", ""},
      {[] {
         auto op = std::make_unique<CRequestAccessToOrganization>();
         op->SetOrgNo("556677-8899");
         return op;
       },
       "GET", "/requestaccesstoorganization?organizationNumber=556677-8899", ""},
      {[] {
         // A null number counts as not set, so the whole query is left out and no empty parameter
         // is sent.
         auto op = std::make_unique<CRequestAccessToOrganization>();
         op->SetOrgNo(nullptr);
         return op;
       },
       "GET", "/requestaccesstoorganization", ""},
      {[] {
         auto op = std::make_unique<CCreateSignDocument>();
         // The host's JSON is not parsed and written again: its odd spacing must survive, and only
         // the encoding changes, from E5 to C3 A5. Without any JSON the body is an empty object.
         op->SetSerializedJson("{ \"name\" : \"Avtal \xE5r\" ,\"n\":1 }");
         return op;
       },
       "POST", "/createdocument", "{ \"name\" : \"Avtal \xC3\xA5r\" ,\"n\":1 }"},
      {[] { return std::make_unique<CCreateSignDocument>(); }, "POST", "/createdocument", "{}"},
      {[] {
         // The id is part of the path, so / and ? have to be escaped. Otherwise "a/b?c" would be
         // read as two path segments and a query.
         auto op = std::make_unique<CGetDocumentStatus>();
         op->SetDocumentSubmissionId("a/b?c");
         return op;
       },
       "GET", "/getdocumentstatus/a%2Fb%3Fc", ""},
      {[] { return std::make_unique<CGetDocumentStatus>(); }, "GET", "/getdocumentstatus/", ""},
  };
  for (const Case& c : cases) {
    std::unique_ptr<ZUKRCredentialOperation> op = c.make();
    LogIn(*op);
    // An empty object suits all the operations: those with a raw result take any text, and the
    // document status accepts missing members.
    server.Enqueue(Response::Json(200, "{}"));
    ASSERT_EQ(op->Call(), 0) << c.target;
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.method, c.method) << c.target;
    EXPECT_EQ(request.target, c.target);
    EXPECT_EQ(request.body, c.body) << c.target;
    EXPECT_EQ(request.HeaderValue("CustomerId"), "C-1") << c.target;
  }
  const std::string log = env.Log();
  for (const char* name :
       {"CHasAccessToOrganization", "CRequestAccessToOrganization", "CCreateSignDocument", "CGetDocumentStatus"})
    EXPECT_NE(log.find(std::string("ZUKR_Sign::") + name + "::_Call();HttpStatus: 200"), std::string::npos) << name;
}

TEST_F(Signing, RawResultWhateverItsContentType) {
  CHasAccessToOrganization op;
  // Null means that there is no result yet, which differs from a result that is an empty text.
  EXPECT_EQ(op.GetResult(), nullptr);
  LogIn(op);
  // UTF-8 "Åtkomst: ja" labelled as HTML without a charset: read back as its Windows-1252 letter.
  server.Enqueue(Response::Text(200, "\xC3\x85tkomst: ja", "text/html"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetResult(), "\xC5tkomst: ja");
  // A type that is no text at all is read too.
  server.Enqueue(Response::Text(200, "true", "application/octet-stream"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetResult(), "true");
  // A failure keeps the result.
  server.Enqueue(Response::Text(400, "bad", "text/plain", "BadRequest"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_STREQ(op.GetResult(), "true");
  // Bytes that are no UTF-8 cannot be read: 898, no result.
  server.Enqueue(Response::Text(200, "\xFF\xFE bad", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetResult(), nullptr);
  // The log names the step that failed in brackets, which tells an unreadable body from an error
  // status.
  EXPECT_TRUE(LogHas("ZUKR_Sign::CHasAccessToOrganization::_Call() [extract_string]"));
}

// After a 401 the stored password is gone, so the second call stops at the password check (997)
// and nothing more is sent. The host must set the password again before it can retry.
TEST_F(Signing, RefusedLoginRemovesThePassword) {
  CCreateSignDocument op;
  LogIn(op);
  server.Enqueue(Response::Json(401, "{}", "Unauthorized"));
  EXPECT_EQ(op.Call(), 979);
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(server.RequestCount(), 1u);
}

// Here a 404 makes the operation ask the directory for the base URL. The new one is stored with a
// slash added at its end, and 985 tells the host to call again. Nothing has to listen at the new
// address, since the test only reads it back.
TEST_F(Signing, MovedServiceIsLookedUpAgain) {
  directory.Enqueue(DirectoryEntry("BaseUrl.KorvanaSign.Api.V1", "http://127.0.0.1:1/sign"));
  CGetDocumentStatus op;
  LogIn(op);
  server.Enqueue(Response::Json(404, "{}"));
  EXPECT_EQ(op.Call(), 985);
  char stored[128] = {};
  ZUKRSignMiscFunc::GetBaseUrl(stored, sizeof stored);
  EXPECT_STREQ(stored, "http://127.0.0.1:1/sign/");
}

// The getters tell two kinds of nothing apart. Null means that there is no record or no invitation
// at that index, while an empty text means that the invitation exists but lacks the member.
TEST_F(Signing, DocumentStatusRecord) {
  CGetDocumentStatus op;
  EXPECT_EQ(op.GetDocumentName(), nullptr);
  EXPECT_EQ(op.GetDocumentStatus(), nullptr);
  EXPECT_EQ(op.GetHttpStatusCodeType(), nullptr);
  EXPECT_EQ(op.GetHttpStatusCode(), 0);
  EXPECT_EQ(op.GetNumberOfDocumentStatusResponses(), 0u);
  EXPECT_EQ(op.GetEmail(0), nullptr);
  LogIn(op);
  op.SetDocumentSubmissionId("d1");
  server.Enqueue(Response::Json(200, R"({"documentName":"Avtal \u00e5r","status":"Pending","httpStatusCode":200,
      "httpStatusCodeType":"OK","invitationStatuses":[
        {"signedByEmail":"a@example.invalid","status":"Signed","signedOnDate":"2024-05-01"},
        {"signedByEmail":"b@example.invalid","status":"Waiting"},
        7]})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetDocumentName(), "Avtal \xE5r");
  EXPECT_STREQ(op.GetDocumentStatus(), "Pending");
  EXPECT_STREQ(op.GetHttpStatusCodeType(), "OK");
  EXPECT_EQ(op.GetHttpStatusCode(), 200);
  // The element 7 is counted too, so indexes 0 to 2 are valid and follow the service's array.
  // Index 3 is the first one past the end.
  ASSERT_EQ(op.GetNumberOfDocumentStatusResponses(), 3u);
  EXPECT_STREQ(op.GetEmail(0), "a@example.invalid");
  EXPECT_STREQ(op.GetStatus(0), "Signed");
  EXPECT_STREQ(op.GetSignDate(0), "2024-05-01");
  EXPECT_STREQ(op.GetSignDate(1), "");
  EXPECT_STREQ(op.GetEmail(2), "");  // a non-object element is an empty invitation
  EXPECT_EQ(op.GetEmail(3), nullptr);
  EXPECT_EQ(op.GetStatus(3), nullptr);
  EXPECT_EQ(op.GetSignDate(3), nullptr);
}

TEST_F(Signing, DocumentStatusOddAnswers) {
  struct Case {
    const char* body;
    int code;
    unsigned int invitations;
    int httpStatusCode;
  } cases[] = {
      {R"({"status":"Done"})", 0, 0, 0},
      {R"({"invitationStatuses":{"status":"x"}})", 0, 0, 0},
      {R"({"invitationStatuses":null,"httpStatusCode":"200"})", 0, 0, 0},
      {R"({"httpStatusCode":2.5})", 0, 0, 2},
      {R"({"httpStatusCode":1e20})", 0, 0, INT_MIN},
      {R"([1,2])", 0, 0, 0},
  };
  for (const Case& c : cases) {
    CGetDocumentStatus op;
    LogIn(op);
    server.Enqueue(Response::Json(200, c.body));
    EXPECT_EQ(op.Call(), c.code) << c.body;
    EXPECT_EQ(op.GetNumberOfDocumentStatusResponses(), c.invitations) << c.body;
    EXPECT_EQ(op.GetHttpStatusCode(), c.httpStatusCode) << c.body;
    EXPECT_EQ(op.GetEmail(0), nullptr) << c.body;
  }
  CGetDocumentStatus op;
  LogIn(op);
  server.Enqueue(Response::Json(200, R"({"documentName":"x"})"));
  ASSERT_EQ(op.Call(), 0);
  // Unlike the raw results, which accept HTML, the status has to arrive as JSON. The failed read
  // also drops the record from the call before, so the name is null again.
  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetDocumentName(), nullptr);
  EXPECT_TRUE(LogHas("ZUKR_Sign::CGetDocumentStatus::_Call() [extract_string]"));
}

}  // namespace
