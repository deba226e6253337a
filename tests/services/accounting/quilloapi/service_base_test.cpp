// The service base shared by every operation of the online accounting API: the checks
// before anything is sent, the Authorization header, the error record and its
// translation, the handling of unreadable answers, and the re-resolution of the URL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"

namespace quillo_test {
namespace {

using ZUKR_QuilloApi::CGetCompanySettings;
using ZUKR_QuilloApi::CGetUnits;
using ZUKR_QuilloApi::ZUKRFJMiscFunc;

class ServiceBase : public QuilloTest {};

TEST_F(ServiceBase, MissingInputsAndBaseUrlFailBeforeAnythingIsSent) {
  {
    CGetCompanySettings op;
    EXPECT_EQ(op.Call(), 994);
    op.SetAuthorizationType("");
    op.SetAuthorization("x");
    EXPECT_EQ(op.Call(), 994);
  }
  {
    CGetCompanySettings op;
    op.SetAuthorizationType("Bearer");
    EXPECT_EQ(op.Call(), 988);
    op.SetAuthorization(nullptr);
    EXPECT_EQ(op.Call(), 988);
  }
  {
    SetIniValue("QuilloApi", "BaseUrl", "");  // and the directory knows no URL either
    CGetCompanySettings op;
    Authorize(op);
    EXPECT_EQ(op.Call(), 986);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ServiceBase, SendsTheSchemeABlankAndTheCredentialsAndKeepsThemOutOfTheLog) {
  CGetCompanySettings op;
  op.SetAuthorizationType("Bearer");
  op.SetAuthorization("c2VjcmV0LWNyZWRlbnRpYWxz");
  ASSERT_EQ(op.Call(), 0);
  RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/v2/companysettings");
  EXPECT_EQ(request.HeaderCount("Authorization"), 1u);
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer c2VjcmV0LWNyZWRlbnRpYWxz");
  EXPECT_FALSE(request.HasHeader("ApiToken"));
  EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
  EXPECT_EQ(op.HttpStatus(), 200);
  EXPECT_STREQ(op.ReasonPhrase(), "OK");

  const std::string log = LogText();
  EXPECT_NE(log.find("ZUKR_QuilloApi::CGetCompanySettings::_Call();HttpStatus: 200 ReasonPhrase: OK;" + server.Url() +
                     "companysettings"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("c2VjcmV0LWNyZWRlbnRpYWxz"), std::string::npos);
}

struct ErrorCase {
  const char* name;
  Response answer;
  int expected;   // Call()
  int errorCode;  // GetErrorCode() afterwards
  bool record;    // an error record is there (GetDeveloperErrorMessage not null)
};

TEST_F(ServiceBase, TranslatesTheServiceErrorCodesByOneTable) {
  auto coded = [](int status, const std::string& code) {
    return Response::Json(status, R"({"ErrorCode":)" + code + R"(,"DeveloperErrorMessage":"why","ErrorId":"e-1"})");
  };
  const std::vector<ErrorCase> cases = {
      {"2000", coded(400, "2000"), 955, 2000, true},
      {"3000", coded(400, "3000"), 666, 3000, true},
      {"3001", coded(400, "3001"), 950, 3001, true},
      {"4003", coded(400, "4003"), 954, 4003, true},
      {"4004", coded(400, "4004"), 953, 4004, true},
      {"4005", coded(400, "4005"), 951, 4005, true},
      {"4007", coded(403, "4007"), 973, 4007, true},
      {"4010", coded(503, "4010"), 952, 4010, true},
      {"4011", coded(403, "4011"), 973, 4011, true},
      {"5000", coded(500, "5000"), 900, 5000, true},
      {"5001", coded(500, "5001"), 900, 5001, true},
      {"5002", coded(500, "5002"), 900, 5002, true},
      {"unmapped 4006", coded(409, "4006"), 409, 4006, true},
      {"code as a string", coded(400, R"("4007")"), 400, 0, true},
      {"HTML body", Response::Text(502, "<html><body>Bad gateway</body></html>", "text/html"), 502, 0, false},
      {"empty body", Response::Status(400), 400, 0, true},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    server.Reset();
    server.Enqueue(c.answer);
    CGetCompanySettings op;
    Authorize(op);
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(op.HttpStatus(), c.answer.status);
    EXPECT_EQ(op.GetErrorCode(), c.errorCode);
    EXPECT_EQ(op.GetDeveloperErrorMessage() != nullptr, c.record);
    EXPECT_EQ(op.GetErrorId() != nullptr, c.record);
  }
}

TEST_F(ServiceBase, ErrorRecordDescribesTheLastFailedAnswer) {
  CGetCompanySettings op;
  Authorize(op);
  EXPECT_EQ(op.GetErrorCode(), 0);
  EXPECT_EQ(op.GetDeveloperErrorMessage(), nullptr);

  server.Enqueue(Response::Json(400, R"({"ErrorCode":4007})"));
  EXPECT_EQ(op.Call(), 973);
  EXPECT_EQ(op.GetErrorCode(), 4007);
  EXPECT_STREQ(op.GetDeveloperErrorMessage(), "");
  EXPECT_STREQ(op.GetErrorId(), "");

  server.Enqueue(Response::Json(400, R"({"ErrorCode":2000,"DeveloperErrorMessage":"F\u00e4lt","ErrorId":"x7"})"));
  EXPECT_EQ(op.Call(), 955);
  server.Enqueue(Response::Json(200, R"({"Name":"AB"})"));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetName(), "AB");
  // A later success leaves the record of the failure in place.
  EXPECT_EQ(op.GetErrorCode(), 2000);
  EXPECT_STREQ(op.GetDeveloperErrorMessage(), "F\xE4lt");  // in the ANSI code page
  EXPECT_STREQ(op.GetErrorId(), "x7");

  // An error answer that cannot be read drops the old record.
  server.Enqueue(Response::Text(500, "<html>oops</html>", "text/html"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_EQ(op.GetErrorCode(), 0);
  EXPECT_EQ(op.GetDeveloperErrorMessage(), nullptr);
  EXPECT_STREQ(op.GetName(), "AB");  // an error answer leaves the result
}

TEST_F(ServiceBase, UnreadableSuccessGives898AndNoResult) {
  const std::vector<std::pair<const char*, Response>> cases = {
      {"not a JSON content type", Response::Text(200, R"({"Name":"New"})", "text/plain")},
      {"HTML", Response::Text(200, "<html></html>", "text/html")},
      {"JSON type, broken text", Response::Json(200, R"({"Name":)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    CGetCompanySettings op;
    Authorize(op);
    server.Enqueue(Response::Json(200, R"({"Name":"Old","VatPeriod":4})"));
    ASSERT_EQ(op.Call(), 0);
    ASSERT_STREQ(op.GetName(), "Old");
    server.Enqueue(c.second);
    EXPECT_EQ(op.Call(), 898);
    EXPECT_EQ(op.HttpStatus(), 200);
    EXPECT_EQ(op.GetName(), nullptr);
    EXPECT_EQ(op.GetVatPeriod(), -1);
  }
  EXPECT_NE(LogText().find("ZUKR_QuilloApi::CGetCompanySettings::_Call() [extract_json]"), std::string::npos);
}

TEST_F(ServiceBase, EmptySuccessBodyReadsAsJsonNull) {
  CGetCompanySettings op;
  Authorize(op);
  server.Enqueue(Response::Status(200));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetName(), "");
  EXPECT_EQ(op.GetVatPeriod(), 0);
  EXPECT_EQ(op.GetNumberOfActivatedModules(), 0u);
}

TEST_F(ServiceBase, TransportFailureLeavesResultAndErrorRecord) {
  CGetCompanySettings op;
  Authorize(op);
  server.Enqueue(Response::Json(400, R"({"ErrorCode":4004})"));
  EXPECT_EQ(op.Call(), 953);
  server.Enqueue(Response::Json(200, R"({"Name":"Kept"})"));
  EXPECT_EQ(op.Call(), 0);

  server.Enqueue(Response::WithFault(zukr::test::Fault::ResetBeforeAnswer));
  const int code = op.Call();
  EXPECT_GE(code, 893);
  EXPECT_LE(code, 899);
  EXPECT_EQ(op.HttpStatus(), 0);
  EXPECT_STREQ(op.GetName(), "Kept");
  EXPECT_EQ(op.GetErrorCode(), 4004);
}

// Status lines that the REST SDK passes on with a code no status line can carry; before
// they were refused, status 0 read as a successful call.
TEST_F(ServiceBase, StatusLineWithoutAThreeDigitCodeIsAnInvalidAnswer) {
  CGetCompanySettings op;
  Authorize(op);
  server.Enqueue(Response::Json(200, R"({"Name":"Kept"})"));
  ASSERT_EQ(op.Call(), 0);
  const std::string headers = "\r\nContent-Length: 0\r\n\r\n";
  const std::string answers[] = {
      "HTTP/1.1 42 X" + headers, "HTTP/1.1 2OO OK" + headers, "HTTP/1.1 -200 OK" + headers,
      std::string("HTTP/1nt\x02\0\0\0\0\0\0\0ent-Length: 0\r\n\r\n", 33),  // status 0
  };
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer);
    server.Enqueue(Response::NotHttp(answer));
    EXPECT_EQ(op.Call(), 893);
    EXPECT_EQ(op.HttpStatus(), 0);
    EXPECT_STREQ(op.GetName(), "Kept");
  }
  EXPECT_NE(LogText().find("Invalid HTTP status line code: 12152"), std::string::npos);
}

TEST_F(ServiceBase, CopiesOwnTheirInputsAndRecords) {
  CGetCompanySettings source;
  Authorize(source);
  server.Enqueue(Response::Json(400, R"({"ErrorCode":4010,"ErrorId":"first"})"));
  EXPECT_EQ(source.Call(), 952);

  CGetCompanySettings copy(source);
  CGetCompanySettings assigned;
  assigned = source;
  server.Enqueue(Response::Json(400, R"({"ErrorCode":2000,"ErrorId":"second"})"));
  EXPECT_EQ(source.Call(), 955);
  source.SetAuthorization("");

  for (CGetCompanySettings* op : {&copy, &assigned}) {
    EXPECT_EQ(op->GetErrorCode(), 4010);
    EXPECT_STREQ(op->GetErrorId(), "first");
    EXPECT_EQ(op->Call(), 0);  // the copy kept its own credentials and makes its own client
  }
  EXPECT_EQ(source.Call(), 988);
}

TEST_F(ServiceBase, A404WithAnUnmappedCodeGives985WhenTheDirectoryNamesAnotherUrl) {
  LoopbackServer moved;
  CGetUnits op;
  Authorize(op);
  server.Enqueue(Response::Json(404, R"({"ErrorCode":4006})"));
  directory.Enqueue(Entry(kServiceId, moved.Url()));
  EXPECT_EQ(op.Call(), 985);
  ASSERT_EQ(directory.RequestCount(), 1u);
  EXPECT_EQ(directory.LastRequest().target, "/services/SE/BaseUrl.quillo.Api");
  EXPECT_EQ(IniValue("QuilloApi", "BaseUrl"), moved.Url());

  // The host calls again and reaches the new address; the same answer again keeps the status.
  moved.Enqueue(Response::Json(404, R"({"ErrorCode":4006})"));
  directory.Enqueue(Entry(kServiceId, moved.Url()));
  EXPECT_EQ(op.Call(), 404);
  EXPECT_EQ(moved.RequestCount(), 1u);
  EXPECT_EQ(directory.RequestCount(), 2u);
}

TEST_F(ServiceBase, A404WithCode3000DoesNotAskTheDirectory) {
  CGetUnits op;
  Authorize(op);
  server.Enqueue(Response::Json(404, R"({"ErrorCode":3000})"));
  directory.Enqueue(Entry(kServiceId, "http://127.0.0.1:9/elsewhere"));
  EXPECT_EQ(op.Call(), 666);
  EXPECT_EQ(directory.RequestCount(), 0u);
  EXPECT_EQ(IniValue("QuilloApi", "BaseUrl"), server.Url());
}

TEST_F(ServiceBase, AnEmptyIniKeyIsFilledFromTheDirectory) {
  SetIniValue("QuilloApi", "BaseUrl", "");
  std::string url = server.Url();
  url.pop_back();  // the directory's answer gets its trailing "/"
  directory.Enqueue(Entry(kServiceId, url));
  CGetUnits op;
  Authorize(op);
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(IniValue("QuilloApi", "BaseUrl"), server.Url());
  EXPECT_EQ(LastRequest().target, "/v2/units");
}

TEST_F(ServiceBase, SettingsClassReadsAndWritesTheSectionsBaseUrl) {
  ZUKRFJMiscFunc::SetBaseUrl("http://127.0.0.1:9/x");
  EXPECT_EQ(IniValue("QuilloApi", "BaseUrl"), "http://127.0.0.1:9/x/");
  char buffer[64] = {};
  ZUKRFJMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:9/x/");
  char small[8];
  ZUKRFJMiscFunc::GetBaseUrl(small, sizeof small);
  EXPECT_STREQ(small, "http://");
}

TEST_F(ServiceBase, CommunicationSwitchedOffSendsNothing) {
  CGetUnits op;
  ZUKRMiscFunc::DisableCommunication(true);
  EXPECT_EQ(op.Call(), 0);
  ZUKRMiscFunc::DisableCommunication(false);
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace quillo_test
