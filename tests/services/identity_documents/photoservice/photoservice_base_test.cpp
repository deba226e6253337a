// What every scanned-document operation shares: headers, the checks before a request, the
// error map (only 200 is success), the service's message and log id in the log, and the
// statuses after which the base URL is asked for again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/identity_documents/photoservice/photo_fixture.h"

namespace photo_test {
namespace {

using ZUKR_PhotoService::ZUKRCountDocuments;
using ZUKR_PhotoService::ZUKRDeleteDocument;

class PhotoBase : public PhotoTest {};

// ErrorBody("X") gives {"error":{"code":"X","message":"m-X","logId":"l-X"}}, with all three texts
// the error reader insists on. The code is pasted in without escaping, so it must hold no quote or
// backslash.
std::string ErrorBody(const std::string& code) {
  return R"({"error":{"code":")" + code + R"(","message":"m-)" + code + R"(","logId":"l-)" + code + R"("}})";
}

// Wide header texts must go out as UTF-8: the single character U+00F6 arrives as the two bytes C3
// B6. No answer is queued, so the server's default one is used, which a count accepts as success.
TEST_F(PhotoBase, HeadersAsSent) {
  ZUKRCountDocuments op(L"c\u00f6mpany-1", L"Bokf\u00f6ring", L"24.1");
  Authorize(op);
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/integration/v1/document/search");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer cGhvdG8tc2VjcmV0");
  EXPECT_EQ(request.HeaderValue("CompanyId"), "c\xC3\xB6mpany-1");
  EXPECT_EQ(request.HeaderValue("ProgramName"), "Bokf\xC3\xB6ring");
  EXPECT_EQ(request.HeaderValue("ProgramVersion"), "24.1");
  EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
  EXPECT_FALSE(request.HasHeader("ApiToken"));
  EXPECT_FALSE(request.HasHeader("CustomerId"));

  // Empty texts send no header at all.
  ZUKRCountDocuments bare(nullptr, L"", nullptr);
  Authorize(bare);
  ASSERT_EQ(bare.Call(), 0);
  const RecordedRequest second = LastRequest();
  for (const char* header : {"CompanyId", "CustomerId", "ProgramName", "ProgramVersion", "ApiToken"})
    EXPECT_FALSE(second.HasHeader(header)) << header;
  // The loop above checks only the headers it names. This one catches any other header that goes
  // out with an empty value.
  for (const auto& header : second.headers) EXPECT_FALSE(header.second.empty()) << header.first;

  const std::string log = env.Log();
  EXPECT_NE(log.find("ZUKR_PhotoService::ZUKRCountDocuments::_Call();HttpStatus: 200 ReasonPhrase: OK;" + server.Url() +
                     "document/search"),
            std::string::npos)
      << log;
  // The log names the operation, the status and the full URL, but the token must not appear in it.
  EXPECT_EQ(log.find("cGhvdG8tc2VjcmV0"), std::string::npos);
}

// One object is completed step by step, so each code also shows the order of the checks. With
// neither text set the answer is 994, so the type is checked before the token (988), and the base
// URL (986) comes last. An empty text and a null one both count as missing.
TEST_F(PhotoBase, MissingAuthorizationOrBaseUrlSendsNothing) {
  ZUKRDeleteDocument op(L"c", L"p", L"v", L"doc-1");
  EXPECT_EQ(op.Call(), 994);
  op.SetAuthorizationType("");
  op.SetAuthorization("x");
  EXPECT_EQ(op.Call(), 994);
  op.SetAuthorizationType("Bearer");
  op.SetAuthorization(nullptr);
  EXPECT_EQ(op.Call(), 988);
  op.SetAuthorization("x");
  env.SetBaseUrl(kSection, "");
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
}

struct MapCase {
  int status;
  std::string contentType;
  std::string body;
  int expected;
};

// Each status has its own fallback. A 401 becomes 971 unless the code names the company header
// (974), even when the body can't be read. A 403 becomes 900 unless a known code arrives as JSON
// with all three texts. Codes are matched by case, so "employee_not_found" gives 900 and not 977.
// For 404 and 503 the body plays no part, and the remaining statuses, 201 and 204 among them, give
// 900.
TEST_F(PhotoBase, ErrorMapAsOneTable) {
  const std::string json = "application/json";
  const std::vector<MapCase> cases = {
      {401, json, ErrorBody("TOKEN_EXPIRED"), 971},
      {401, json, ErrorBody("MISSING_USER_ID"), 971},
      {401, json, ErrorBody("INVALID_COMPANY_ID_HEADER"), 974},
      {401, json, ErrorBody("SOMETHING_ELSE"), 971},
      {401, json, ErrorBody("token_expired"), 971},
      {401, "text/html", "<html>login</html>", 971},
      {401, json, "not json", 971},
      {403, json, ErrorBody("EMPLOYEE_NOT_ACTIVE"), 973},
      {403, json, ErrorBody("EMPLOYEE_NOT_ADMINISTRATOR"), 973},
      {403, json, ErrorBody("EMPLOYEE_NOT_FOUND"), 977},
      {403, json, ErrorBody("KORVANA_SCANNER_SERVICE_NOT_ACTIVE_FOR_COMPANY"), 974},
      {403, json, ErrorBody("employee_not_found"), 900},
      {403, json, ErrorBody("UNKNOWN"), 900},
      {403, "text/html", ErrorBody("EMPLOYEE_NOT_FOUND"), 900},                      // JSON sent as HTML: no name
      {403, json, R"({"error":{"code":"EMPLOYEE_NOT_FOUND","message":"m"}})", 900},  // not all three texts
      {403, json, R"({"error":{"code":"EMPLOYEE_NOT_FOUND","message":"m","logId":7}})", 900},
      {403, json, R"({"error":"EMPLOYEE_NOT_FOUND"})", 900},
      {403, json, R"({"error":["EMPLOYEE_NOT_FOUND"]})", 900},
      {403, json, R"(["EMPLOYEE_NOT_FOUND"])", 900},
      {404, json, ErrorBody("TOKEN_EXPIRED"), 666},
      {404, "text/plain", "", 666},
      {503, json, ErrorBody("X"), 503},
      {400, json, ErrorBody("TOKEN_EXPIRED"), 900},
      {409, json, "{}", 900},
      {500, "text/plain", "boom", 900},
      {201, json, R"({"TotalCount":3})", 900},
      {204, "text/plain", "", 900},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.contentType + " " + c.body);
    ZUKRCountDocuments op(L"c", L"p", L"v");
    Authorize(op);
    // The reason is made from the status, such as "Reason 403", so the check below can only pass
    // if the phrase comes from the answer itself and not from a built-in table.
    Response answer = Response::Text(c.status, c.body, c.contentType, "Reason " + std::to_string(c.status));
    server.Enqueue(answer);
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(op.HttpStatus(), c.status);
    EXPECT_STREQ(op.ReasonPhrase(), ("Reason " + std::to_string(c.status)).c_str());
    // -1 means that no count was read. In the 201 row the body does hold "TotalCount":3, so this
    // also shows that the body of a failed call is not used.
    EXPECT_EQ(op.TotalCount(), -1);
  }
  EXPECT_EQ(directory.RequestCount(), 0u);  // a 404 asks no directory
}

TEST_F(PhotoBase, MessageThenLogIdAreLoggedAfterTheHttpLine) {
  ZUKRCountDocuments op(L"c", L"p", L"v");
  Authorize(op);
  server.Enqueue(
      Response::Json(401, R"({"error":{"code":"TOKEN_EXPIRED","message":"Token f\u00f6r gammal","logId":"log-77"}})"));
  EXPECT_EQ(op.Call(), 971);
  const std::string log = env.Log();
  const std::string context = "ZUKR_PhotoService::ZUKRCountDocuments::_Call();";
  const std::size_t http = log.find(context + "HttpStatus: 401");
  const std::size_t message = log.find(context + "Token f\xF6r gammal\n");
  const std::size_t logId = log.find(context + "log-77\n");
  ASSERT_NE(http, std::string::npos) << log;
  ASSERT_NE(message, std::string::npos) << log;
  ASSERT_NE(logId, std::string::npos) << log;
  EXPECT_LT(http, message);
  EXPECT_LT(message, logId);
  EXPECT_STREQ(op.ReasonPhrase(), "Unauthorized");  // the service's message goes only to the log
}

TEST_F(PhotoBase, RedirectsAndBadGatewayAskTheDirectoryAgain) {
  for (int status : {301, 302, 502}) {
    SCOPED_TRACE(status);
    // The count of directory requests has to start from zero for each status, or the check for
    // exactly one request would fail in the second round.
    directory.Reset();
    server.Enqueue(Response::Json(status, ErrorBody("X")));
    ZUKRCountDocuments op(L"c", L"p", L"v");
    Authorize(op);
    EXPECT_EQ(op.Call(), status);  // the directory knows no other URL
    EXPECT_EQ(directory.RequestCount(), 1u);

    LoopbackServer moved;
    directory.Enqueue(DirectoryEntry(moved.Url()));
    server.Enqueue(Response::Json(status, "{}"));
    // A new URL is stored and reported as 985, but the request is not repeated within the same
    // call. The host has to call again, and the single request seen by the moved server comes from
    // that second call.
    EXPECT_EQ(op.Call(), 985);
    EXPECT_EQ(IniBaseUrl(), moved.Url());
    EXPECT_EQ(op.Call(), 0);
    EXPECT_EQ(moved.RequestCount(), 1u);
    // The moved server ends with this round, so the setting must point back to the fixture's
    // server before the next status is tried.
    env.SetBaseUrl(kSection, server.Url());
  }
}

TEST_F(PhotoBase, CopiesKeepTheirOwnTexts) {
  ZUKRCountDocuments source(L"c-1", L"p", L"v");
  Authorize(source);
  ZUKRCountDocuments copy(source);
  // The target starts with other texts, so the assignment has to replace them and not just fill in
  // empty ones.
  ZUKRCountDocuments assigned(L"other", nullptr, nullptr);
  assigned = source;
  // Clearing the source's token after copying shows that nothing is shared: the source now fails
  // with 988 while both copies still send theirs.
  source.SetAuthorization("");
  EXPECT_EQ(source.Call(), 988);
  for (ZUKRCountDocuments* op : {&copy, &assigned}) {
    ASSERT_EQ(op->Call(), 0);
    EXPECT_EQ(LastRequest().HeaderValue("CompanyId"), "c-1");
  }
}

}  // namespace
}  // namespace photo_test
