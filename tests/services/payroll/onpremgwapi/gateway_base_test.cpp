// The gateway's login, its error record and the course every operation shares.
#include "gateway_fixture.h"

namespace gateway_test {
namespace {

using ZUKR_OnPremGWApi::CGetAGIValidation;
using ZUKR_OnPremGWApi::CGWBilformanPing;

TEST_F(GatewayTest, CustomerIdThenUserThenPasswordThenBaseUrlAndNothingSent) {
  CGWBilformanPing op;
  EXPECT_EQ(op.Call(), 998);
  op.SetCustomerId(kCustomer);
  EXPECT_EQ(op.Call(), 999);
  op.SetUsername(kUser);
  EXPECT_EQ(op.Call(), 997);
  ASSERT_TRUE(op.SetPassword(kPassword, false));
  env.SetBaseUrl(kSection, "");
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GatewayTest, BasicLoginOfTheUtf8CredentialsAndNoOtherLoginHeader) {
  CGWBilformanPing op;
  LogIn(op, "a&b=c");
  server.Enqueue(Response::Json(200, R"({"message":"pong \u00e5"})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetPing(), "pong \xE5");

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  // The customer id is one query value, whatever it holds.
  EXPECT_EQ(request.target, "/bilforman/ping?customerId=a%26b%3Dc");
  EXPECT_EQ(request.HeaderValue("Authorization"), ExpectedBasic());
  EXPECT_EQ(request.HeaderCount("Authorization"), 1u);
  for (const char* header : {"ApiToken", "ProgramName", "ProgramVersion", "CustomerId", "Content-Type"})
    EXPECT_FALSE(request.HasHeader(header)) << header;
  EXPECT_TRUE(LogHas("ZUKR_OnPremGWApi::CGWBilformanPing::_Call();HttpStatus: 200"));
  ExpectNoSecretInLog();
}

TEST_F(GatewayTest, RefusedLoginRemovesThePassword) {
  CGWBilformanPing op;
  LogIn(op);
  server.Enqueue(Response::Json(401, R"({"Message":"nope"})", "Unauthorized"));
  EXPECT_EQ(op.Call(), 979);
  EXPECT_STREQ(op.GetErrorMessage(0), "nope");
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(server.RequestCount(), 1u);
  ExpectNoSecretInLog();
}

TEST_F(GatewayTest, MovedServiceIsLookedUpAgain) {
  directory.Enqueue(DirectoryEntry("BaseUrl.VeskGateway", "http://127.0.0.1:1/gw"));

  CGWBilformanPing op;
  LogIn(op);
  server.Enqueue(Response::Json(404, R"({})"));
  EXPECT_EQ(op.Call(), 985);
  EXPECT_EQ(directory.LastRequest().target, "/services/SE/BaseUrl.VeskGateway");
  char stored[128] = {};
  ZUKR_OnPremGWApi::ZUKRGWAPIMiscFunc::GetBaseUrl(stored, sizeof stored);
  EXPECT_STREQ(stored, "http://127.0.0.1:1/gw/");
}

TEST_F(GatewayTest, ErrorRecordCodeAndMessage) {
  struct Case {
    const char* body;
    int code;
    const char* message;
  } cases[] = {
      // One digit, ':' and a text: the digit is the code, the text the message.
      {R"({"message":"7:Fel i filen","felkod":0})", 7, "Fel i filen"},
      {R"({"message":"7:Fel i filen"})", 7, "Fel i filen"},
      {R"({"message":"3:"})", 3, ""},
      // Two digits do not count, nor does a code already given.
      {R"({"message":"12:Fel"})", 0, "12:Fel"},
      {R"({"message":"7:Fel","felkod":5})", 5, "7:Fel"},
      // "Kod" wins over "felkod".
      {R"({"Kod":42,"felkod":5,"message":"x"})", 42, "x"},
      {R"({"Kod":0,"felkod":5})", 5, ""},
      // The first non-empty of Message, felmeddelande, meddelandeTillAnvandare, message.
      {R"({"Message":"M","felmeddelande":"F","meddelandeTillAnvandare":"T","message":"m"})", 0, "M"},
      {R"({"Message":"","felmeddelande":"F","meddelandeTillAnvandare":"T","message":"m"})", 0, "F"},
      {R"({"meddelandeTillAnvandare":"T","message":"m"})", 0, "T"},
      {R"({"message":"m\u00f6"})", 0, "m\xF6"},
      // Only JSON numbers are codes.
      {R"({"felkod":"12","Kod":"3","message":"s"})", 0, "s"},
      {R"({"felkod":1e20})", INT_MIN, ""},
      {R"([1,2])", 0, ""},
  };
  for (const Case& c : cases) {
    CGetAGIValidation op(1);
    LogIn(op);
    server.Enqueue(Response::Json(400, c.body));
    EXPECT_EQ(op.Call(), 400) << c.body;
    EXPECT_EQ(op.GetErrorCode(), c.code) << c.body;
    EXPECT_STREQ(op.GetErrorMessage(986), c.message) << c.body;
  }
}

TEST_F(GatewayTest, EachErrorAnswerReplacesTheRecord) {
  CGetAGIValidation op(1);
  // No record yet: the Swedish text of the code the host passes.
  EXPECT_EQ(op.GetErrorCode(), 0);
  const std::string text986 = ZUKRestBase::GetErrorText(986, 1053);
  EXPECT_EQ(op.GetErrorMessage(986), text986);
  LogIn(op);

  server.Enqueue(Response::Json(500, R"({"felkod":9,"felmeddelande":"Tidigare fel"})"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_EQ(op.GetErrorCode(), 9);
  // A success and a refused call keep the record.
  server.Enqueue(Response::Json(200, R"({"status":"OK"})"));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetErrorCode(), 9);
  // An error answer that is no JSON leaves none: an earlier failure's message is not shown for it.
  server.Enqueue(Response::Text(502, "<html>Bad gateway</html>", "text/html"));
  EXPECT_EQ(op.Call(), 502);
  EXPECT_EQ(op.GetErrorCode(), 0);
  EXPECT_EQ(op.GetErrorMessage(986), text986);
  EXPECT_TRUE(LogHas("ZUKR_OnPremGWApi::CGetAGIValidation::_Call() [extract_json_error]"));
}

TEST_F(GatewayTest, TransportFailureKeepsResultAndRecord) {
  CGetAGIValidation op(1);
  LogIn(op);
  server.Enqueue(Response::Json(200, R"({"status":"Klar"})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(400, R"({"felkod":4})"));
  ASSERT_EQ(op.Call(), 400);
  server.Enqueue(Response::NotHttp());
  const int code = op.Call();
  EXPECT_GE(code, 893);
  EXPECT_LE(code, 899);
  EXPECT_STREQ(op.GetStatus(), "Klar");
  EXPECT_EQ(op.GetErrorCode(), 4);
}

TEST_F(GatewayTest, SettingsClassReadsAndWritesTheSection) {
  ZUKR_OnPremGWApi::ZUKRGWAPIMiscFunc::SetBaseUrl("http://127.0.0.1:2/gw");
  char buffer[64] = {};
  ZUKR_OnPremGWApi::ZUKRGWAPIMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:2/gw/");
}

}  // namespace
}  // namespace gateway_test
