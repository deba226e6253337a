// The credential check of the economic overview service.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace {

using zukr::test::LoopbackServer;
using zukr::test::Parse;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using ZUKR_EconomicOverview::CCheckCredentials;

// Runs the credential check against a loopback server and compares the JSON it sends, the code it
// returns and the state it keeps. Each test prepares an operation, queues an answer where it needs
// a certain one, calls, and then reads the getter, the recorded request or the log. State inside
// one operation matters: the permission and the password outlive a call, so the order of queued
// answers is part of what is tested.
constexpr const char* kSection = "Eco";
// Windows-1252 "Pär" and "hemlig€"; the password as it travels (UTF-8 in JSON).
const char kUser[] = "P\xE4r";
const char kPassword[] = "hemlig\x80";
// Nine bytes against seven in kPassword, so a body sent without conversion cannot compare equal.
const char kPasswordUtf8[] = "hemlig\xE2\x82\xAC";

class CheckCredentials : public zukr::test::ServiceFixture {
 protected:
  CheckCredentials() : ServiceFixture(kSection) {}

  // The ASSERT inside leaves only this helper when it fails, and the test goes on. The application
  // name and version stay unset here.
  static void Prepare(CCheckCredentials& op) {
    op.SetCustomerId("4711");
    op.SetUsername(kUser);
    ASSERT_TRUE(op.SetPassword(kPassword, false));
  }

  // An empty log would pass the search without proving anything, so it fails first. The six ASCII
  // letters are the same in Windows-1252 and UTF-8, which lets one search find either form.
  void ExpectNoPasswordInLog() {
    const std::string log = env.Log();
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find("hemlig"), std::string::npos);
  }
};

TEST_F(CheckCredentials, BodyCarriesTheFiveTextsWithTheDecryptedPassword) {
  CCheckCredentials op;
  Prepare(op);
  op.SetApplicationName("Bokf\xF6ring");
  op.SetApplicationVersion("24.1");
  server.Enqueue(Response::Json(200, R"({"UploadPermission":true})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_TRUE(op.GetUploadPermission());

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/Integrations/Integration/CheckCredentials");
  for (const char* header : {"Authorization", "ApiToken", "ProgramName", "ProgramVersion", "CustomerId"}) {
    EXPECT_FALSE(request.HasHeader(header)) << header;
  }
  // The whole object is compared, so an extra member fails as surely as a missing one.
  web::json::value expected = web::json::value::object();
  expected[U("ApplicationName")] = web::json::value::string("Bokf\xC3\xB6ring");
  expected[U("ApplicationVersion")] = web::json::value::string("24.1");
  expected[U("OnlineCustomerId")] = web::json::value::string("4711");
  expected[U("OnlineUsername")] = web::json::value::string("P\xC3\xA4r");
  expected[U("OnlinePassword")] = web::json::value::string(kPasswordUtf8);
  EXPECT_EQ(Parse(request.body), expected);
  EXPECT_TRUE(LogHas("ZUKR_EconomicOverview::CCheckCredentials::_Call();HttpStatus: 200"));
  ExpectNoPasswordInLog();
}

TEST_F(CheckCredentials, ApplicationTextsAreAlwaysSent) {
  CCheckCredentials op;
  Prepare(op);
  op.SetApplicationVersion(nullptr);
  ASSERT_EQ(op.Call(), 0);
  web::json::value body = Parse(server.LastRequest().body);
  // Counted before the lookups below, because operator[] on a non-const object adds a key that is
  // absent.
  EXPECT_EQ(body.size(), 5u);
  EXPECT_EQ(body[U("ApplicationName")].as_string(), "");
  EXPECT_EQ(body[U("ApplicationVersion")].as_string(), "");
}

TEST_F(CheckCredentials, UploadPermissionIsReadFromABooleanOnly) {
  struct Case {
    const char* body;
    bool permission;
  } cases[] = {
      {R"({"UploadPermission":true})", true},
      {R"({"UploadPermission":false})", false},
      {R"({})", false},
      {R"({"UploadPermission":null})", false},
      {R"({"UploadPermission":"true"})", false},
      {R"({"UploadPermission":1})", false},
      {R"([true])", false},
  };
  for (const Case& c : cases) {
    // A new operation for each body, since a permission left from the case before could hide a
    // wrong reading.
    CCheckCredentials op;
    Prepare(op);
    server.Enqueue(Response::Json(200, c.body));
    EXPECT_EQ(op.Call(), 0) << c.body;
    EXPECT_EQ(op.GetUploadPermission(), c.permission) << c.body;
  }

  CCheckCredentials op;
  EXPECT_FALSE(op.GetUploadPermission());
  Prepare(op);
  server.Enqueue(Response::Json(200, R"({"UploadPermission":true})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(500, R"({"UploadPermission":false})"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_TRUE(op.GetUploadPermission());  // a failure keeps the earlier answer
  server.Enqueue(Response::Text(200, "yes", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_FALSE(op.GetUploadPermission());  // an unreadable success leaves none
  EXPECT_TRUE(LogHas("ZUKR_EconomicOverview::CCheckCredentials::_Call() [extract_json]"));
  ExpectNoPasswordInLog();
}

// Each step supplies one missing input and the code moves on to the next: 986 without a base URL,
// 998 without a customer id (unset or empty), 999 without a user, 997 without a password.
TEST_F(CheckCredentials, BaseUrlThenCustomerIdThenUserThenPassword) {
  env.SetBaseUrl(kSection, "");
  CCheckCredentials op;
  EXPECT_EQ(op.Call(), 986);
  // The same operation sees the new address, so it is not fixed at construction.
  env.SetBaseUrl(kSection, server.Url());
  EXPECT_EQ(op.Call(), 998);
  op.SetCustomerId("");
  EXPECT_EQ(op.Call(), 998);
  op.SetCustomerId("4711");
  EXPECT_EQ(op.Call(), 999);
  op.SetUsername("eve");
  EXPECT_EQ(op.Call(), 997);
  ASSERT_TRUE(op.SetPassword("pw", false));
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(CheckCredentials, RefusedLoginRemovesTheStoredPassword) {
  CCheckCredentials op;
  Prepare(op);
  server.Enqueue(Response::Json(401, R"({})", "Unauthorized"));
  EXPECT_EQ(op.Call(), 979);
  // 997 is the code for no password, and the request count stays at 1: the second call stops
  // before sending.
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(server.RequestCount(), 1u);

  CCheckCredentials other;
  Prepare(other);
  server.Enqueue(Response::Json(403, R"({})", "CustomerNoAccess"));
  EXPECT_EQ(other.Call(), 974);
  server.Enqueue(Response::Json(200, R"({})"));
  EXPECT_EQ(other.Call(), 0);  // only a refused login removes the password
  ExpectNoPasswordInLog();
}

TEST_F(CheckCredentials, MovedServiceIsLookedUpAgain) {
  directory.Enqueue(DirectoryEntry("BaseUrl.Eco", "http://127.0.0.1:1/eco"));

  CCheckCredentials op;
  Prepare(op);
  server.Enqueue(Response::Json(301, R"({})"));
  // The call still fails after a successful lookup; the new address is stored, with a slash added
  // at its end.
  EXPECT_EQ(op.Call(), 985);
  EXPECT_EQ(directory.LastRequest().target, "/services/SE/BaseUrl.Eco");
  char stored[128] = {};
  ZUKR_EconomicOverview::ZUKREOMiscFunc::GetBaseUrl(stored, sizeof stored);
  EXPECT_STREQ(stored, "http://127.0.0.1:1/eco/");
}

TEST_F(CheckCredentials, SettingsClassReadsAndWritesTheSection) {
  ZUKR_EconomicOverview::ZUKREOMiscFunc::SetBaseUrl("http://127.0.0.1:2/eco");
  char buffer[64] = {};
  ZUKR_EconomicOverview::ZUKREOMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:2/eco/");
}

}  // namespace
