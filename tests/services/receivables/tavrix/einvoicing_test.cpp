// The e-invoicing client: the checks of each operation, the requests (authorization,
// customer id in the query), the results, and the failed answers whose description
// names the failure.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace tavrix_test {
namespace {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServiceFixture;
using ZUKR_Tavrix::CActivate;
using ZUKR_Tavrix::CGetActivationStatus;
using ZUKR_Tavrix::CGetIxtoken;
using ZUKR_Tavrix::CGetPriceList;
using ZUKR_Tavrix::ZUKRTXMiscFunc;

class Tavrix : public ServiceFixture {
 protected:
  Tavrix() : ServiceFixture("TavrixApi", "BaseUrl.Tavrix.Api") {}

  template <class Operation>
  static void Authorize(Operation& op, const char* customerId = "4711") {
    op.SetAuthorizationType("Bearer");
    op.SetAuthorization("cred-secret-99");
    op.SetCustomerId(customerId);
  }
};

TEST_F(Tavrix, AuthenticatedOperationsCheckTypeAuthorizationCustomerAndBaseUrlInOrder) {
  const std::vector<std::function<ZUKR_Tavrix::ZUKRTXRestApiToken*()>> makers = {
      [] { return new CGetIxtoken; },
      [] { return new CGetActivationStatus; },
      [] {
        auto* op = new CActivate;
        op->SetRegistrationId("R1");
        return op;
      },
  };
  for (const auto& make : makers) {
    std::unique_ptr<ZUKR_Tavrix::ZUKRTXRestApiToken> op(make());
    ClearBaseUrl();
    EXPECT_EQ(op->Call(), 994);
    op->SetCustomerId("4711");
    op->SetAuthorization("x");
    EXPECT_EQ(op->Call(), 994);
    op->SetAuthorizationType("Bearer");
    op->SetAuthorization("");
    EXPECT_EQ(op->Call(), 988);
    op->SetAuthorization("x");
    op->SetCustomerId("");
    EXPECT_EQ(op->Call(), 998);
    op->SetCustomerId("4711");
    EXPECT_EQ(op->Call(), 986);
    env.SetBaseUrl("TavrixApi", server.Url());
    EXPECT_EQ(op->Call(), 0);
  }
  CActivate activate;
  EXPECT_EQ(activate.Call(), 994);  // the registration id comes before everything
  Authorize(activate);
  EXPECT_EQ(activate.Call(), 994);
  EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(Tavrix, PriceListChecksItsOwnInputsAndSendsNoAuthorization) {
  CGetPriceList op;
  Authorize(op);  // set, but the price list does not authenticate
  ClearBaseUrl();
  EXPECT_EQ(op.Call(), 994);
  op.SetMarket("SE");
  EXPECT_EQ(op.Call(), 993);
  EXPECT_EQ(directory.RequestCount(), 0u);
  op.SetLanguage("sv");
  EXPECT_EQ(op.Call(), 986);
  env.SetBaseUrl("TavrixApi", server.Url());

  CGetPriceList bare;
  bare.SetMarket("SE");
  bare.SetLanguage("sv");
  server.Enqueue(Response::Json(200, R"({"PriceList":[{"Order":3,"Id":"E1","Description":"\u0141\u00e4s",
      "UnitPrice":1.25},{"Order":"4"}]})"));
  ASSERT_EQ(bare.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/price/list");
  EXPECT_FALSE(request.HasHeader("Authorization"));
  EXPECT_EQ(web::json::value::parse(request.body), web::json::value::parse(R"({"Market":"SE","Language":"sv"})"));
  ASSERT_EQ(bare.GetNumberOfPrices(), 2u);
  EXPECT_EQ(bare.GetOrder(0), 3);
  EXPECT_STREQ(bare.GetId(0), "E1");
  EXPECT_STREQ(bare.GetDesription(0), "L\xE4s");
  EXPECT_DOUBLE_EQ(bare.GetUnitPrice(0), 1.25);
  EXPECT_EQ(bare.GetOrder(1), 0);
  EXPECT_EQ(bare.GetUnitPrice(1), 0.0);
  EXPECT_EQ(bare.GetId(2), nullptr);
  EXPECT_EQ(bare.GetUnitPrice(2), 0.0);

  server.Enqueue(Response::Json(200, "{}"));
  ASSERT_EQ(bare.Call(), 0);
  EXPECT_EQ(bare.GetNumberOfPrices(), 0u);
  ASSERT_EQ(op.Call(), 0);  // the first one, authorization set: none sent either
  EXPECT_FALSE(server.LastRequest().HasHeader("Authorization"));
}

TEST_F(Tavrix, IxTokenRequestAndResult) {
  CGetIxtoken op;
  Authorize(op);
  EXPECT_EQ(op.GetIxToken(), nullptr);
  EXPECT_EQ(op.GetValidMinutes(), 0);
  server.Enqueue(Response::Json(200, R"({"IxToken":"ix-1","ValidTo":"2026-12-29T16:00:00","ValidMinutes":45})"));
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/api/v1/employee/ixtoken?customerId=4711");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer cred-secret-99");
  EXPECT_FALSE(request.HasHeader("ApiToken"));
  EXPECT_STREQ(op.GetIxToken(), "ix-1");
  EXPECT_STREQ(op.GetValidTo(), "2026-12-29T16:00:00");
  EXPECT_EQ(op.GetValidMinutes(), 45);

  // A failed answer keeps the result; a second success with a string for the minutes gives 0.
  server.Enqueue(Response::Json(401, R"({"ErrorDescription":"Unauthorized"})"));
  EXPECT_EQ(op.Call(), 979);
  EXPECT_STREQ(op.GetIxToken(), "ix-1");
  server.Enqueue(Response::Json(200, R"({"IxToken":"ix-2","ValidMinutes":"45"})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetIxToken(), "ix-2");
  EXPECT_STREQ(op.GetValidTo(), "");
  EXPECT_EQ(op.GetValidMinutes(), 0);
  server.Enqueue(Response::Text(200, "ix-3", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetIxToken(), nullptr);
  EXPECT_TRUE(LogHas("ZUKR_Tavrix::CGetIxtoken::_Call() [extract_json]"));
  EXPECT_FALSE(LogHas("cred-secret-99"));
}

TEST_F(Tavrix, ActivationBodyAndStatus) {
  CActivate activate;
  Authorize(activate);
  activate.SetRegistrationId("REG-1");
  server.Enqueue(Response::Text(200, "not json at all", "text/plain"));  // not read
  ASSERT_EQ(activate.Call(), 0);
  RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/customer/activation?customerId=4711");
  EXPECT_EQ(web::json::value::parse(request.body), web::json::value::parse(R"({"RegistrationId":"REG-1"})"));
  activate.SetSearchId("S-9");
  ASSERT_EQ(activate.Call(), 0);
  EXPECT_EQ(web::json::value::parse(server.LastRequest().body),
            web::json::value::parse(R"({"RegistrationId":"REG-1","SearchId":"S-9"})"));

  CGetActivationStatus status;
  Authorize(status);
  EXPECT_EQ(status.GetCustomerId(), nullptr);
  server.Enqueue(Response::Json(200, R"({"CustomerId":"4711","IsActivated":true})"));
  ASSERT_EQ(status.Call(), 0);
  request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/api/v1/customer/activationstatus?customerId=4711");
  EXPECT_STREQ(status.GetCustomerId(), "4711");
  EXPECT_TRUE(status.GetIsActivated());
  server.Enqueue(Response::Json(200, R"({"CustomerId":1,"IsActivated":"true"})"));
  ASSERT_EQ(status.Call(), 0);
  EXPECT_STREQ(status.GetCustomerId(), "");
  EXPECT_FALSE(status.GetIsActivated());
}

TEST_F(Tavrix, ACustomerIdIsOneQueryValue) {
  CGetIxtoken op;
  Authorize(op, "A&B C=\xE5");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/api/v1/employee/ixtoken?customerId=A%26B%20C%3D%C3%A5");
}

struct FailureCase {
  const char* name;
  Response answer;
  int code;
  const char* reasonPhrase;
};

TEST_F(Tavrix, FailedAnswersMapByTheirDescription) {
  const std::vector<FailureCase> cases = {
      {"description naming the customer", Response::Json(400, R"({"ErrorDescription":"CustomerTxNotFound"})"), 972,
       "CustomerTxNotFound"},
      {"description Unauthorized", Response::Json(401, R"({"ErrorDescription":"Unauthorized"})", "Nope"), 979,
       "Unauthorized"},
      {"text answer with the phrase Unauthorized", Response::Text(401, "denied", "text/plain", "Unauthorized"), 979,
       "Unauthorized"},
      {"JSON without a description", Response::Json(401, R"({"Message":"x"})", "Unauthorized"), 401, ""},
      {"text 500", Response::Text(500, "<html/>", "text/html", "Internal Server Error"), 500, "Internal Server Error"},
      {"bare 401 without a Content-Type", Response::Status(401, "Unauthorized"), 979, "Unauthorized"},
      {"broken JSON keeps the phrase", Response::Json(403, "{", "CustomerNotActivated"), 972, "CustomerNotActivated"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    CGetActivationStatus op;
    Authorize(op);
    server.Enqueue(Response::Json(200, R"({"CustomerId":"kept"})"));
    ASSERT_EQ(op.Call(), 0);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.code);
    EXPECT_EQ(op.HttpStatus(), c.answer.status);
    EXPECT_STREQ(op.ReasonPhrase(), c.reasonPhrase);
    EXPECT_STREQ(op.GetCustomerId(), "kept");
  }
  EXPECT_TRUE(LogHas("CustomerTxNotFound"));  // the JSON error body is logged
}

TEST_F(Tavrix, ATransportFailureClearsTheEarlierStatusAndARefusedInputKeepsIt) {
  CGetIxtoken op;
  Authorize(op);
  server.Enqueue(Response::Json(400, R"({"ErrorDescription":"CustomerTxNotFound"})"));
  EXPECT_EQ(op.Call(), 972);
  op.SetCustomerId("");
  EXPECT_EQ(op.Call(), 998);
  EXPECT_EQ(op.HttpStatus(), 400);
  EXPECT_STREQ(op.ReasonPhrase(), "CustomerTxNotFound");

  op.SetCustomerId("4711");
  server.Enqueue(Response::WithFault(zukr::test::Fault::ResetBeforeAnswer));
  const int code = op.Call();
  EXPECT_GE(code, 893);
  EXPECT_LE(code, 899);
  EXPECT_EQ(op.HttpStatus(), 0);
  EXPECT_EQ(op.ReasonPhrase(), nullptr);
}

TEST_F(Tavrix, A404WithoutAKnownDescriptionReResolvesTheBaseUrl) {
  LoopbackServer moved;
  CGetIxtoken op;
  Authorize(op);
  server.Enqueue(Response::Json(404, "{}"));
  EXPECT_EQ(op.Call(), 404);
  server.Enqueue(Response::Json(404, "{}"));
  directory.Enqueue(DirectoryEntry(moved.Url()));
  EXPECT_EQ(op.Call(), 985);
  EXPECT_EQ(IniBaseUrl(), moved.Url());
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(moved.RequestCount(), 1u);
}

TEST_F(Tavrix, SettingsClassReadsAndWritesTheSection) {
  ZUKRTXMiscFunc::SetBaseUrl("http://127.0.0.1:1/tx");
  char buffer[64] = {};
  ZUKRTXMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:1/tx/");
}

}  // namespace
}  // namespace tavrix_test
