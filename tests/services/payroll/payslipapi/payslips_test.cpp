// Payslip upload and deletion.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <memory>
#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using ZUKR_PayslipApi::CDeletePayslips;
using ZUKR_PayslipApi::CUploadPayslip;
using ZUKR_PayslipApi::ZUKRPayslipApiBase;

// Runs the payslip upload and deletion through their common base class against the loopback
// server. Authorization type and value are set first, an answer is queued, and Call then sends the
// host's JSON with the company and user ids as headers. The tests check the order of the input
// checks, the bytes on the wire, and how result text and error text are held separately across
// calls. A gateway failure also brings in the directory server.
class Payslips : public zukr::test::ServiceFixture {
 protected:
  Payslips() : ServiceFixture("Payslip") {}

  // Both halves are needed before Call; they are joined with a space into "Bearer tok-123" in the
  // request.
  static void Authorize(ZUKRPayslipApiBase& op) {
    EXPECT_TRUE(op.SetAuthorizationType("Bearer"));
    EXPECT_TRUE(op.SetAuthorization("tok-123"));
  }
};

TEST_F(Payslips, InputsThenAuthorizationThenBaseUrlAndNothingSent) {
  // The first row lacks both the company id and the authorization, and its 994 shows that the id
  // is tested first, since a missing value alone gives 988. A missing authorization type also
  // gives 994, so that code alone does not tell which input was absent.
  struct Case {
    const char* cid;
    const char* uid;
    const char* json;
    bool authorizationType;
    bool authorization;
    bool baseUrl;
    int code;
  } cases[] = {
      {"", "u", "{}", false, false, true, 994},  // the company id before the authorization
      {nullptr, "u", "{}", true, true, true, 994}, {"c", "", "{}", true, true, true, 993},
      {"c", "u", "", true, true, true, 992},       {"c", "u", "{}", false, true, true, 994},
      {"c", "u", "{}", true, false, true, 988},    {"c", "u", "{}", true, true, false, 986},
  };
  for (const Case& c : cases) {
    // Set again for each row, because a row may empty the address and the next one must not
    // inherit that.
    env.SetBaseUrl("Payslip", c.baseUrl ? server.Url() : "");
    CUploadPayslip upload(c.cid, c.uid, c.json, true);
    CDeletePayslips remove(c.cid, c.uid, c.json);
    // The casts give both list elements one pointer type; with two different types the braced list
    // could not be deduced.
    for (ZUKRPayslipApiBase* op :
         {static_cast<ZUKRPayslipApiBase*>(&upload), static_cast<ZUKRPayslipApiBase*>(&remove)}) {
      if (c.authorizationType) op->SetAuthorizationType("Bearer");
      if (c.authorization) op->SetAuthorization("tok");
      EXPECT_EQ(op->Call(), c.code);
    }
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(Payslips, RequestsAsTheServiceSeesThem) {
  struct Case {
    // A factory lets one table hold operations of different classes and constructors, and builds a
    // fresh one for each row.
    std::function<std::unique_ptr<ZUKRPayslipApiBase>()> make;
    const char* method;
    const char* target;
  } cases[] = {
      {[] { return std::make_unique<CUploadPayslip>("c 1", "u\xE5", "[{\"namn\":\"\xC5sa\"}]", true); }, "POST",
       "/api/v1/Payslip/simple/bulk"},
      {[] { return std::make_unique<CUploadPayslip>("c 1", "u\xE5", "[{\"namn\":\"\xC5sa\"}]", false); }, "POST",
       "/api/v1/Payslip/detailed/bulk"},
      {[] { return std::make_unique<CDeletePayslips>("c 1", "u\xE5", "[{\"namn\":\"\xC5sa\"}]"); }, "DELETE",
       "/api/v1/Payslip/delayed"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<ZUKRPayslipApiBase> op = c.make();
    Authorize(*op);
    server.Enqueue(Response::Json(200, R"({"ok":true})"));
    ASSERT_EQ(op->Call(), 0) << c.target;
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.target, c.target);
    // The Windows-1252 byte C5 goes out as the UTF-8 pair C3 85. The user id header is converted
    // in the same way, from E5 to C3 A5.
    EXPECT_EQ(request.body, "[{\"namn\":\"\xC3\x85sa\"}]");
    EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer tok-123");
    EXPECT_EQ(request.HeaderValue("cid"), "c 1");
    EXPECT_EQ(request.HeaderValue("uid"), "u\xC3\xA5");
    EXPECT_EQ(request.HeaderCount("Content-Type"), 1u);
    EXPECT_EQ(request.HeaderValue("Content-Type"), "application/json;charset=UTF-8");
    EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
    // Company and user travel as cid and uid, so none of these other headers may appear.
    for (const char* header : {"ApiToken", "ProgramName", "ProgramVersion", "CustomerId"})
      EXPECT_FALSE(request.HasHeader(header)) << header;
  }
  const std::string log = env.Log();
  EXPECT_NE(log.find("ZUKR_PayslipApi::CUploadPayslip:_Call();HttpStatus: 200"), std::string::npos);
  EXPECT_NE(log.find("ZUKR_PayslipApi::CDeletePayslips:_Call();HttpStatus: 200"), std::string::npos);
  // The token is sent in a header but must not reach the log.
  EXPECT_EQ(log.find("tok-123"), std::string::npos);
}

TEST_F(Payslips, AnswersKeptApart) {
  CUploadPayslip op("c", "u", "[]", true);
  // Before the first call both texts are empty strings, not null, so a host can read them at once.
  EXPECT_STREQ(op.GetResultBody(), "");
  EXPECT_STREQ(op.GetErrorJsonBody(), "");
  Authorize(op);

  server.Enqueue(Response::Json(200, R"({ "accepted" : 2, "namn":"\u00c5sa" })"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetResultBody(), "{\"accepted\":2,\"namn\":\"\xC5sa\"}");
  EXPECT_STREQ(op.GetErrorJsonBody(), "");

  server.Enqueue(Response::Json(401, R"({"error":"expired"})"));
  // Status 401 is mapped to 971, and only the error text changes; the result of the earlier
  // success stays.
  EXPECT_EQ(op.Call(), 971);
  EXPECT_STREQ(op.GetErrorJsonBody(), R"({"error":"expired"})");
  EXPECT_STREQ(op.GetResultBody(), "{\"accepted\":2,\"namn\":\"\xC5sa\"}");

  server.Enqueue(Response::Json(400, R"({"error":"bad"})", "CustomerNoAccess"));
  EXPECT_EQ(op.Call(), 400);  // the reason phrase is not mapped
  EXPECT_STREQ(op.GetErrorJsonBody(), R"({"error":"bad"})");

  server.Enqueue(Response::Text(500, "<html>oops</html>", "text/html"));
  EXPECT_EQ(op.Call(), 500);
  // An error answer that is no JSON clears the error text, so the text of the previous 400 does
  // not linger.
  EXPECT_STREQ(op.GetErrorJsonBody(), "");

  // A success answer that is no JSON keeps the error text and leaves no result.
  server.Enqueue(Response::Json(400, R"({"error":"bad"})"));
  EXPECT_EQ(op.Call(), 400);
  server.Enqueue(Response::Text(200, "OK", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_STREQ(op.GetResultBody(), "");
  EXPECT_STREQ(op.GetErrorJsonBody(), R"({"error":"bad"})");
  EXPECT_TRUE(LogHas("ZUKR_PayslipApi::CUploadPayslip:_Call() [extract_json]"));
}

TEST_F(Payslips, MovedServiceIsLookedUpAgain) {
  // Queued before the call, because the 502 makes Call itself ask the directory for the service's
  // address. The caller then gets 985 instead of 502.
  directory.Enqueue(DirectoryEntry("BaseUrl.Payslip", "http://127.0.0.1:1/ps"));
  CDeletePayslips op("c", "u", "[]");
  Authorize(op);
  server.Enqueue(Response::Json(502, "{}"));
  EXPECT_EQ(op.Call(), 985);
  EXPECT_EQ(directory.LastRequest().target, "/services/SE/BaseUrl.Payslip");
}

TEST_F(Payslips, SettingsClassReadsAndWritesTheSection) {
  ZUKR_PayslipApi::ZUKRCEAPIMiscFunc::SetBaseUrl("http://127.0.0.1:2/ps");
  char buffer[64] = {};
  ZUKR_PayslipApi::ZUKRCEAPIMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  // The address is written without a final slash and read back with one. Its 22 characters and the
  // terminator fit the 64-byte buffer.
  EXPECT_STREQ(buffer, "http://127.0.0.1:2/ps/");
}

}  // namespace
