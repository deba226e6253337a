// The company-expense service: tokens from its OAuth endpoint and the expense-report exports.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <memory>
#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace {

using namespace ZUKR_CEApi;
using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

constexpr const char* kSection = "CompanyExpense";

class CompanyExpense : public zukr::test::ServiceFixture {
 protected:
  CompanyExpense() : ServiceFixture(kSection) {}

  static void Prepare(ZUKRCEApiBase& op) {
    op.SetProgramName("Lon");
    op.SetProgramVersion("1.0");
    op.SetApiToken("tok");
  }

  static void ExpectNoLoginHeaders(const RecordedRequest& request) {
    for (const char* header : {"Authorization", "ApiToken", "ProgramName", "ProgramVersion"})
      EXPECT_FALSE(request.HasHeader(header)) << header;
  }
};

std::string Text(const char* text) { return text ? text : "(null)"; }

// ---- Tokens --------------------------------------------------------------------------

TEST_F(CompanyExpense, TokenBodiesOfBothGrants) {
  CGetTokenFromAuthorizationCode byCode("c1");
  server.Enqueue(Response::Json(201, R"({"access_token":"a","expires_in":3600,"token_type":"bearer"})"));
  ASSERT_EQ(byCode.Call(), 0);
  RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/oauth/token");
  EXPECT_EQ(web::json::value::parse(request.body),
            web::json::value::parse(R"({"code":"c1","grant_type":"authorization_code"})"));
  ExpectNoLoginHeaders(request);
  EXPECT_STREQ(byCode.GetToken(), "a");
  EXPECT_EQ(byCode.GetTokenExpiresIn(), 3600);
  EXPECT_STREQ(byCode.GetRefreshToken(), "");  // present record, no "refresh_token"

  CGetTokenFromRefreshToken byRefresh("r1");
  ASSERT_EQ(byRefresh.Call(), 0);
  EXPECT_EQ(web::json::value::parse(server.LastRequest().body),
            web::json::value::parse(R"({"refresh_token":"r1","grant_type":"refresh_token"})"));
}

TEST_F(CompanyExpense, AGrantIsRequiredAndABaseUrl) {
  EXPECT_EQ(CGetTokenFromRefreshToken(nullptr).Call(), 994);
  EXPECT_EQ(CGetTokenFromAuthorizationCode("").Call(), 994);
  env.SetBaseUrl(kSection, "");
  CGetTokenFromAuthorizationCode op("c");
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(op.GetToken(), nullptr);
  EXPECT_EQ(op.GetRefreshToken(), nullptr);
  EXPECT_EQ(op.GetTokenExpiresIn(), -1);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CompanyExpense, FailedTokenAnswers) {
  const struct {
    Response answer;
    int result;
  } cases[] = {
      {Response::Json(400, R"({"error":"invalid_grant"})"), 971},
      {Response::Json(400, R"({"error":"invalid_request"})"), 400},
      {Response::Text(400, "bad", "text/plain"), 400},
      {Response::Json(401, R"({"error":"invalid_grant"})"), 401},
      {Response::Json(500, "{}"), 500},
      {Response::Text(200, "<html/>", "text/html"), 898},
  };
  CGetTokenFromAuthorizationCode op("c");
  server.Enqueue(Response::Json(200, R"({"access_token":"first","refresh_token":"r"})"));
  ASSERT_EQ(op.Call(), 0);
  for (const auto& c : cases) {
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.result) << c.answer.body;
    EXPECT_STREQ(op.GetToken(), "first");  // only a success replaces the token
  }
  // The answer of this call decides: an unreadable 400 after an "invalid_grant" one is 400.
  server.Enqueue(Response::Json(400, R"({"error":"invalid_grant"})"));
  EXPECT_EQ(op.Call(), 971);
  server.Enqueue(Response::Text(400, "not json", "text/plain"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_TRUE(LogHas("ZUKR_CEApi::CGetToken::_Call() [extract_json_error]"));
  EXPECT_FALSE(LogHas("first"));
}

// ---- Report exports ----------------------------------------------------------------------

TEST_F(CompanyExpense, ListRequestAndRows) {
  CGetOutlayIds op("4/2");
  Prepare(op);
  EXPECT_EQ(op.GetNumberOfOutlayIds(), 0u);
  EXPECT_EQ(op.GetOutlayId(0), nullptr);
  server.Enqueue(Response::Json(200, R"({"exports":[
      {"id":"e1","name":"March","dateCreated":"2026-03-01","lastUpdated":"2026-03-02","integrationPluginName":"p"},
      {"id":7,"name":"April"}]})"));
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.target,
            "/admin/organizations/externalid/4%2F2/exports?max=100&offset=0&sort=dateCreated&order=desc");
  EXPECT_EQ(request.HeaderValue("X-Quibly-ApiVersion"), "3");
  EXPECT_EQ(request.HeaderValue("X-Quibly-AuthenticationToken"), "tok");
  ExpectNoLoginHeaders(request);

  ASSERT_EQ(op.GetNumberOfOutlayIds(), 2u);
  EXPECT_EQ(Text(op.GetOutlayId(0)), "e1");
  EXPECT_EQ(Text(op.GetOutlayName(0)), "March");
  EXPECT_EQ(Text(op.GetOutlayDateCreated(0)), "2026-03-01");
  EXPECT_EQ(Text(op.GetOutlayLastUpdated(0)), "2026-03-02");
  EXPECT_EQ(Text(op.GetOutlayIntegrationPluginName(0)), "p");
  EXPECT_EQ(Text(op.GetOutlayId(1)), "");  // a number is no text
  EXPECT_EQ(op.GetOutlayId(2), nullptr);

  server.Enqueue(Response::Json(401, "{}"));
  EXPECT_EQ(op.Call(), 971);
  EXPECT_EQ(op.GetNumberOfOutlayIds(), 2u);  // a failure keeps the list
}

TEST_F(CompanyExpense, ListAnswersOfOtherShapes) {
  const struct {
    const char* body;
    int result;
    unsigned rows;
  } cases[] = {
      {"{}", 0, 0},
      {R"({"exports":{"id":"x"}})", 0, 0},
      {R"({"exports":[1,"x",null]})", 0, 3},
      {R"({"exports":null})", 0, 0},
  };
  for (const auto& c : cases) {
    CGetOutlayIds op("42");
    Prepare(op);
    server.Enqueue(Response::Json(200, c.body));
    EXPECT_EQ(op.Call(), c.result) << c.body;
    EXPECT_EQ(op.GetNumberOfOutlayIds(), c.rows) << c.body;
  }
  CGetOutlayIds op("42");
  Prepare(op);
  server.Enqueue(Response::Text(200, "x", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_TRUE(LogHas("ZUKR_CEApi::CGetOutlayIds::_Call() [extract_json]"));
}

TEST_F(CompanyExpense, ReportTextIsReadBackInTheHostsCodePage) {
  CGetOutlayReport op("r/1");
  Prepare(op);
  EXPECT_STREQ(op.GetOutlayReport(), "");
  server.Enqueue(Response::Text(200, "Utl\xC3\xA4gg \xE2\x82\xAC", "text/plain; charset=utf-8"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/admin/expensereportsexport/r%2F1");
  EXPECT_STREQ(op.GetOutlayReport(), "Utl\xE4gg \x80");
  server.Enqueue(Response::Text(200, "x", "text/plain; charset=klingon"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_STREQ(op.GetOutlayReport(), "");
}

TEST_F(CompanyExpense, ChecksAndStatusCodesOfBothOperations) {
  const struct {
    const char* id;
    const char* name;
    const char* version;
    int result;
  } checks[] = {{"", "", "", 994}, {"42", "", "1", 994}, {"42", "n", "", 993}};
  for (const auto& c : checks) {
    CGetOutlayIds list(c.id);
    CGetOutlayReport report(c.id);
    for (ZUKRCEApiBase* op : {static_cast<ZUKRCEApiBase*>(&list), static_cast<ZUKRCEApiBase*>(&report)}) {
      op->SetProgramName(c.name);
      op->SetProgramVersion(c.version);
      EXPECT_EQ(op->Call(), c.result);
    }
  }
  EXPECT_EQ(server.RequestCount(), 0u);

  const struct {
    int status;
    int list;
    int report;
  } statuses[] = {{400, 978, 400}, {401, 971, 971}, {500, 500, 500}};
  for (const auto& s : statuses) {
    CGetOutlayIds list("42");
    CGetOutlayReport report("7");
    Prepare(list);
    Prepare(report);
    server.Enqueue(Response::Json(s.status, "{}"));
    EXPECT_EQ(list.Call(), s.list) << s.status;
    server.Enqueue(Response::Json(s.status, "{}"));
    EXPECT_EQ(report.Call(), s.report) << s.status;
  }
}

TEST_F(CompanyExpense, AnUnsetTokenGoesOutEmptyAndRenewSendsNothing) {
  CGetOutlayIds op("42");
  op.SetProgramName("n");
  op.SetProgramVersion("1");
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  ASSERT_TRUE(request.HasHeader("X-Quibly-AuthenticationToken"));
  EXPECT_EQ(request.HeaderValue("X-Quibly-AuthenticationToken"), "");

  CRenewToken renew;
  EXPECT_EQ(renew.Call(), 994);
  Prepare(renew);
  EXPECT_EQ(renew.Call(), 600);
  env.SetBaseUrl(kSection, "");
  EXPECT_EQ(renew.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 1u);
}

}  // namespace
