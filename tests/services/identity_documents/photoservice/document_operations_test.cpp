// Operations on one document: the link and content type, the lock flag and the deletion,
// with the id as one encoded path segment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/identity_documents/photoservice/photo_fixture.h"

namespace photo_test {
namespace {

using ZUKR_PhotoService::ZUKRDeleteDocument;
using ZUKR_PhotoService::ZUKRGetDocumentURL;
using ZUKR_PhotoService::ZUKRPutDocument;

class DocumentOperations : public PhotoTest {};

TEST_F(DocumentOperations, LinkRequestsAndAnswers) {
  ZUKRGetDocumentURL op(L"c", L"p", L"v");
  Authorize(op);
  EXPECT_EQ(Wide(op.GetDocumentURL()), L"(null)");
  struct Case {
    const wchar_t* id;
    const char* target;
  };
  for (const Case& c : std::vector<Case>{
           {L"abc", "/api/integration/v1/document/abc?fields=fileUrl&fields=contentType"},
           {L"a/b c", "/api/integration/v1/document/a%2Fb%20c?fields=fileUrl&fields=contentType"},
           {L"..", "/api/integration/v1/document/%2E%2E?fields=fileUrl&fields=contentType"},
           {L"x?y#z", "/api/integration/v1/document/x%3Fy%23z?fields=fileUrl&fields=contentType"},
           {L"", "/api/integration/v1/document/?fields=fileUrl&fields=contentType"},
       }) {
    SCOPED_TRACE(c.target);
    op.SetDocumentId(c.id);
    ASSERT_EQ(op.Call(), 0);
    const RecordedRequest request = LastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, c.target);
    EXPECT_TRUE(request.body.empty());
  }

  struct AnswerCase {
    Response answer;
    int expected;
    std::wstring url;
    std::wstring contentType;
  };
  const std::vector<AnswerCase> answers = {
      {Response::Json(200, R"({"fileUrl":"u"})"), 0, L"u", L"(null)"},
      {Response::Json(200, R"({"fileUrl":"https://f/\u00e5","contentType":"application/pdf"})"), 0, L"https://f/\u00e5",
       L"application/pdf"},
      {Response::Json(200, R"({"fileUrl":1,"contentType":null})"), 0, L"(null)", L"(null)"},
      {Response::Json(200, R"(["u"])"), 0, L"(null)", L"(null)"},
      {Response::Json(404, R"({"fileUrl":"u"})"), 666, L"(null)", L"(null)"},
      {Response::Text(200, R"({"fileUrl":"u"})", "text/html"), 898, L"(null)", L"(null)"},
      {Response::Json(202, R"({"fileUrl":"u"})"), 900, L"(null)", L"(null)"},
  };
  op.SetDocumentId(L"abc");
  for (const AnswerCase& c : answers) {
    SCOPED_TRACE(c.answer.body);
    server.Enqueue(Response::Json(200, R"({"fileUrl":"old","contentType":"old"})"));
    ASSERT_EQ(op.Call(), 0);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(Wide(op.GetDocumentURL()), c.url);
    EXPECT_EQ(Wide(op.GetContentType()), c.contentType);
  }
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(DocumentOperations, LockBodiesCollectEveryEntry) {
  struct Case {
    std::vector<bool> locks;
    const char* body;
  };
  const std::vector<Case> cases = {
      {{}, R"({"fields":[],"metadata":{}})"},
      {{true}, R"({"fields":["isLocked"],"metadata":{"isLocked":true}})"},
      {{true, false}, R"({"fields":["isLocked","isLocked"],"metadata":{"isLocked":false}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    ZUKRPutDocument op(L"c", L"p", L"v", L"doc 1/2");
    Authorize(op);
    for (bool lock : c.locks) op.SetIsLocked(lock);
    ASSERT_EQ(op.Call(), 0);
    RecordedRequest request = LastRequest();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.target, "/api/integration/v1/document/doc%201%2F2");
    EXPECT_EQ(BodyOf(request), web::json::value::parse(c.body));
    ASSERT_EQ(op.Call(), 0);  // the entries stay
    EXPECT_EQ(BodyOf(LastRequest()), web::json::value::parse(c.body));
  }
}

TEST_F(DocumentOperations, OnlyTwoHundredIsSuccess) {
  struct Case {
    Response answer;
    int expected;
  };
  const std::vector<Case> cases = {
      {Response::Json(200, "{}"), 0},
      {Response::Text(200, "not json", "text/plain"), 0},  // nothing is read
      {Response::Status(204), 900},
      {Response::Json(404, R"({"error":{"code":"X","message":"m","logId":"l"}})"), 666},
      {Response::Json(403, R"({"error":{"code":"EMPLOYEE_NOT_FOUND","message":"m","logId":"l"}})"), 977},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.status);
    ZUKRDeleteDocument remove(L"c", L"p", L"v", L"doc-1");
    ZUKRPutDocument put(L"c", L"p", L"v", L"doc-1");
    Authorize(remove);
    Authorize(put);
    server.Enqueue(c.answer);
    EXPECT_EQ(remove.Call(), c.expected);
    const RecordedRequest request = LastRequest();
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.target, "/api/integration/v1/document/doc-1");
    server.Enqueue(c.answer);
    EXPECT_EQ(put.Call(), c.expected);
  }
  EXPECT_EQ(directory.RequestCount(), 0u);
  EXPECT_TRUE(LogHas("ZUKR_PhotoService::ZUKRDeleteDocument::_Call();HttpStatus: 204"));
}

TEST_F(DocumentOperations, EmptyIdsAreRefusedAfterTheBaseChecks) {
  ZUKRPutDocument put(L"c", L"p", L"v", nullptr);
  ZUKRDeleteDocument remove(L"c", L"p", L"v", L"");
  EXPECT_EQ(put.Call(), 994);
  EXPECT_EQ(remove.Call(), 994);
  Authorize(put);
  Authorize(remove);
  put.SetIsLocked(true);
  EXPECT_EQ(put.Call(), 666);
  EXPECT_EQ(remove.Call(), 666);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(directory.RequestCount(), 0u);
}

}  // namespace
}  // namespace photo_test
