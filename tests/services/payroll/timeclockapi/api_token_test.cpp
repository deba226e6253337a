// The API token: a Basic login with the user's stored password, and what a refused login does.
#include <gtest/gtest.h>

#include <string>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CGetApiToken;

// Windows-1252: "Åsa" and "lösenord€".
const char kUser[] = "\xC5sa";
// The last byte, 80, is the euro sign in Windows-1252 and three bytes in UTF-8, so it shows which
// conversion is used. A hex escape swallows all hex digits after it, so text following one must
// not begin with 0-9 or a-f.
const char kPassword[] = "l\xF6senord\x80";
// Base64 of the UTF-8 text "Åsa:lösenord€".
const char kBasic[] = "Basic w4DsUTeug2VyBE8wulHirxn=";

// Logs in with a password kept in a store outside the operation, so tests can set it through one
// object and use it through another. A refused login empties that store entry, which later calls
// in the same test then notice.
class ApiToken : public TimeClockTest {
 protected:
  // The temporary operation is gone on return, yet the password stays available under the user
  // name. A failed assertion leaves only this helper, not the calling test.
  static void StorePassword(const char* user, const char* password) {
    CGetApiToken op;
    op.SetUsername(user);
    ASSERT_TRUE(op.SetPassword(password, false));
  }
  static void LogIn(CGetApiToken& op) {
    op.SetCustomerId("C-17");
    op.SetUsername(kUser);
    StorePassword(kUser, kPassword);
  }
  void ExpectNoSecretInLog() const {
    // The Base64 text is searched without its "=" padding, so it is found even if logged unpadded.
    // Password and token are looked for in UTF-8 or Windows-1252 bytes as they could have been
    // written.
    ExpectNotLogged({kPassword, "l\xC3\xB6senord", "w4DsUTeug2VyBE8wulHirxn", "t\xC3\xA5ken-1"});
  }
};

TEST_F(ApiToken, PostsTheCustomerIdWithBasicCredentialsAndNoProgramHeaders) {
  CGetApiToken op;
  LogIn(op);
  // Null means that no answer has been read yet; an answer without a token gives an empty text
  // instead.
  EXPECT_EQ(op.GetApiToken(), nullptr);
  server.Enqueue(Response::Json(200, R"({"token":"t\u00e5ken-1"})"));
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/onprem/v1/token/");
  EXPECT_EQ(Parse(request.body), Parse(R"({"OnlineCustomerID":"C-17"})"));
  EXPECT_EQ(request.HeaderValue("Authorization"), kBasic);
  EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
  EXPECT_FALSE(request.HasHeader("ApiToken"));
  EXPECT_FALSE(request.HasHeader("ProgramName"));
  EXPECT_FALSE(request.HasHeader("ProgramVersion"));
  EXPECT_STREQ(op.GetApiToken(), "t\xE5ken-1");
  EXPECT_TRUE(
      LogHas("ZUKR_TimeClockApi::CGetApiToken::_Call();HttpStatus: 200 ReasonPhrase: OK;" + server.Url() + "token/"));
  ExpectNoSecretInLog();

  server.Enqueue(Response::Json(200, R"({"other":1})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetApiToken(), "");  // no "token": empty, not null
}

TEST_F(ApiToken, InputsAreCheckedInOrderBeforeAnyRequest) {
  CGetApiToken op;
  // One operation is completed step by step, so each code shows the next missing input: customer
  // id 998, user name 999, stored password 997, base address 986.
  EXPECT_EQ(op.Call(), 998);
  op.SetCustomerId("C1");
  EXPECT_EQ(op.Call(), 999);
  op.SetUsername("nobody");
  EXPECT_EQ(op.Call(), 997);
  StorePassword("nobody", "secret");
  env.SetBaseUrl(kSection, "");
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ApiToken, ARefusedLoginRemovesThePasswordAndKeepsTheEarlierToken) {
  CGetApiToken op;
  LogIn(op);
  server.Enqueue(Response::Json(200, R"({"token":"first"})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(401, R"({"errors":{"K":[]}})", "Unauthorized"));
  // The 401 gives 979 and deletes the stored password, which is why the next call stops at 997
  // without a third request.
  EXPECT_EQ(op.Call(), 979);
  EXPECT_STREQ(op.GetApiToken(), "first");
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);  // the answer is not parsed
  EXPECT_EQ(op.Call(), 997);                        // the password is gone
  EXPECT_EQ(server.RequestCount(), 2u);

  // Other failures keep it.
  StorePassword(kUser, kPassword);
  server.Enqueue(Response::Json(403, "{}", "CustomerNoAccess"));
  EXPECT_EQ(op.Call(), 974);
  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  // A success that cannot be read drops the token, unlike the refused login above, which kept it.
  EXPECT_EQ(op.GetApiToken(), nullptr);
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CGetApiToken::_Call() [extract_json]"));
  server.Enqueue(Response::Json(200, R"({"token":"second"})"));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetApiToken(), "second");
  ExpectNoSecretInLog();
}

}  // namespace
}  // namespace timeclock_test
