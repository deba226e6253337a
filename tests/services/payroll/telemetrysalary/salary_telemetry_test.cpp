// Payroll telemetry: the status check and the metrics upload.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using ZUKR_TelemetrySalary::CCheckStatus;
using ZUKR_TelemetrySalary::CUploadMetrics;

// Checks the two telemetry operations, a status query by GET and a metrics upload by POST, neither
// of which takes a login. Inputs go in through the constructor, and Call sends them to the
// section's base address. Statuses outside the two hundreds come back unchanged as the result, and
// a success needs no JSON body. When no HTTP answer arrives, the result is a code from a separate
// range.
class SalaryTelemetry : public zukr::test::ServiceFixture {
 protected:
  SalaryTelemetry() : ServiceFixture("Telemetry") {}

  static void ExpectNoLoginHeaders(const RecordedRequest& request) {
    for (const char* header : {"Authorization", "ApiToken", "ProgramName", "ProgramVersion", "CustomerId"})
      EXPECT_FALSE(request.HasHeader(header)) << header;
  }
};

TEST_F(SalaryTelemetry, InputsThenBaseUrlAndNothingSent) {
  // A null first input gives 994 and an empty second one 993; the upload has a single input and
  // uses 994 for it.
  EXPECT_EQ(CCheckStatus(nullptr, "1").Call(), 994);
  EXPECT_EQ(CCheckStatus("Lön", "").Call(), 993);
  EXPECT_EQ(CUploadMetrics("").Call(), 994);
  env.SetBaseUrl("Telemetry", "");
  // The inputs are valid from here on, so 986 can only come from the emptied address.
  EXPECT_EQ(CCheckStatus("a", "1").Call(), 986);
  EXPECT_EQ(CUploadMetrics("{}").Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(SalaryTelemetry, StatusQueryCarriesBothValuesEncoded) {
  CCheckStatus op("L\xF6n&Co", "24.1 beta=2");
  server.Enqueue(Response::Json(200, R"({"enabled":true})"));
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  // Left unencoded, the & in the application name would start a new parameter. It becomes %26, the
  // = becomes %3D, the space %20, and the byte F6 the UTF-8 pair %C3%B6.
  EXPECT_EQ(request.target, "/status/salarytelemetry?application=L%C3%B6n%26Co&applicationversion=24.1%20beta%3D2");
  ExpectNoLoginHeaders(request);
  EXPECT_TRUE(LogHas("ZUKR_TelemetrySalary::CCheckStatus::_Call();HttpStatus: 200"));
  // Each Call sends the same request again.
  server.Enqueue(Response::Status(204));
  // A 204 has no body to read and still counts as success.
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, request.target);
}

TEST_F(SalaryTelemetry, StatusOutsideTwoHundredsIsTheResult) {
  struct Case {
    int status;
    const char* reason;
    int code;
  } cases[] = {
      {401, "Unauthorized", 401}, {500, "CustomerNoAccess", 500}, {404, "Not Found", 404}, {302, "Found", 302}};
  for (const Case& c : cases) {
    server.Enqueue(Response::Json(c.status, "{}", c.reason));
    // A fresh operation for each row, so the status and reason read below cannot be left over from
    // the row before.
    CCheckStatus op("a", "1");
    EXPECT_EQ(op.Call(), c.code) << c.status;
    EXPECT_EQ(op.HttpStatus(), c.status);
    EXPECT_STREQ(op.ReasonPhrase(), c.reason);
  }
}

TEST_F(SalaryTelemetry, NotFoundAsksNoDirectory) {
  server.Enqueue(Response::Json(404, "{}"));
  EXPECT_EQ(CUploadMetrics("{}").Call(), 404);
  // A 404 is simply returned; it starts no lookup of a new address.
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(SalaryTelemetry, UploadSendsTheHostsTextByteForByte) {
  // Not JSON, with a Windows-1252 letter: sent as it is, in UTF-8.
  CUploadMetrics op("metrics: \xE5\xE4\xF6 {");
  // An HTML answer proves that the body of a success is not parsed, as parsing would make the call
  // fail.
  server.Enqueue(Response::Text(201, "<html>ok</html>", "text/html"));
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/salarytelemetry/v1");
  EXPECT_EQ(request.body, "metrics: \xC3\xA5\xC3\xA4\xC3\xB6 {");
  EXPECT_EQ(request.HeaderCount("Content-Type"), 1u);
  EXPECT_EQ(request.HeaderValue("Content-Type"), "application/json");
  ExpectNoLoginHeaders(request);
  EXPECT_TRUE(LogHas("ZUKR_TelemetrySalary::CUploadMetrics::_Call();HttpStatus: 201"));
}

TEST_F(SalaryTelemetry, TransportFailureIsTheRunnersCode) {
  server.Enqueue(Response::NotHttp());
  const int code = CUploadMetrics("{}").Call();
  // The reply is not HTTP, so there is no status to return. Only the range 893 to 899 is fixed
  // here, not the exact code.
  EXPECT_GE(code, 893);
  EXPECT_LE(code, 899);
}

TEST_F(SalaryTelemetry, SettingsClassReadsAndWritesTheSection) {
  ZUKR_TelemetrySalary::ZUKRTEMiscFunc::SetBaseUrl("http://127.0.0.1:2/te");
  char buffer[64] = {};
  ZUKR_TelemetrySalary::ZUKRTEMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  // The setter's text had no final slash; the getter returns it with one.
  EXPECT_STREQ(buffer, "http://127.0.0.1:2/te/");
}

}  // namespace
